// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrTkrEdc: the edit form of one rate type (MI_TKR): code, whether it is the default type offered
// first by the exchange-rate form (the database keeps one default), and remarks.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class CheckBoxEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrTkrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrTkrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrTkrEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::CheckBoxEdit *ckDomyslny = nullptr;
    vyn::widgets::TextEdit *edUwagi = nullptr;
};

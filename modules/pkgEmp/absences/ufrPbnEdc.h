// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPbnEdc: the edit form of an absence reason (POWODY_NIEOBECNOSCI, MI_PBN): a code of up to three
// characters and its description.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPbnEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPbnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPbnEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
};

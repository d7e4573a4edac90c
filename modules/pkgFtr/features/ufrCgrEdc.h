// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrCgrEdc: the edit form of one feature group (MI_CGR): its name, at most 50 characters.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class TextEdit;
}   // namespace vyn::widgets

class TfrCgrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrCgrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrCgrEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edNazwa = nullptr;
};

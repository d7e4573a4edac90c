// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrJmEdc: the edit form of one unit of measure (MI_JM): its symbol, fixed once saved and stored as
// the unit's code too, and its description.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class TextEdit;
}   // namespace vyn::widgets

class TfrJmEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrJmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrJmEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;

    vyn::widgets::TextEdit *edSymbol = nullptr;
    vyn::widgets::TextEdit *edOpis = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrEilEdc: the edit form of a quantity done (ETAPY_ILOSCI, MI_EIL): only the quantity is bound;
// the registration and the activity items stay hidden. LogEil opens it in its own transaction.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
}   // namespace vyn::widgets

class TfrEilEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrEilEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrEilEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::CalcEdit *edIlosc = nullptr;
    vyn::widgets::ButtonEdit *edFk_Eil_Ecz = nullptr;
    vyn::widgets::ButtonEdit *edFk_Eil_Czn = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMdnEdc: the edit form of one usage-table data row: only its quantity is shown; the symbol,
// component and variable it belongs to are bound but hidden and not editable.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrMdnEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrMdnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;

    vyn::widgets::CalcEdit *edMdn_Zuzycie_Ilosc = nullptr;
    vyn::widgets::ButtonEdit *edFk_Mpz = nullptr;
    vyn::widgets::ButtonEdit *edFk_Src = nullptr;
    vyn::widgets::TextEdit *edZmienna = nullptr;
};

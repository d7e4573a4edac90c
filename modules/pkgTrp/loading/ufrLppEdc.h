// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrLppEdc: the edit form of one loaded item of a waybill (MI_LPP): its product (chosen from the
// stock of the waybill's loading warehouse, fixed once the item exists) with its unit, and the
// quantity. The waybill comes from the values and is not shown.

#include "uxfrEdycja.h"

class QLabel;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
}   // namespace vyn::widgets

class TfrLppEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrLppEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrLppEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;
    // The product's unit beside the quantity.
    void edFk_PrdChange();
    // Button 0: the product chosen from the stock of the waybill's warehouse (cancelling keeps it).
    void edFk_PrdPropertiesButtonClick(int przycisk);

    TvynEditId2 *Produkt() const { return m_produkt; }

    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::ButtonEdit *edFk_Lpe = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    QLabel *laJm = nullptr;

private:
    TvynEditId2 *m_produkt = nullptr;
    TvynEditId2 *m_list = nullptr;
};

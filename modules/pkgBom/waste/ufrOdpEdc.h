// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrOdpEdc: the edit form of a waste row: the product (chosen again through the list of waste
// products; a cancelled choice keeps it), its quantity with the product's unit beside it, a note.

#include "uxfrEdycja.h"

class QLabel;
class QPushButton;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class LabelEdit;
class MemoEdit;
}   // namespace vyn::widgets

class TfrOdpEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrOdpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void BeforeShow() override;
    void btPrdClick();
    void edFk_Odp_PrdChange();
    void edFk_Odp_PrdPropertiesButtonClick(int indeks);

    vyn::widgets::LabelEdit *laFk_Odp_Rcp = nullptr;
    vyn::widgets::ButtonEdit *edFk_Odp_Prd = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    QLabel *laJm = nullptr;
    QPushButton *btPrd = nullptr;

private:
    TvynEditId2 *m_produkt = nullptr;
};

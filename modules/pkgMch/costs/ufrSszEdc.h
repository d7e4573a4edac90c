// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSszEdc: the edit form of an order's cost row: its type (fixed once saved), the amount, the
// activity of the order and, by type, the employee (type 1) or the part (type 2). The order and
// the planned/real flag come preset from the list and stay hidden.

#include "uxfrEdycja.h"

class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class LabelEdit;
}   // namespace vyn::widgets

class TfrSszEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrSszEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // Shows the employee for type 1, the part for type 2, neither for another type.
    void cbFk_Ssz_SstPropertiesChange();
    void beFk_Ssz_PrcPropertiesButtonClick(int przycisk);
    void beFk_Ssz_SdzPropertiesButtonClick(int przycisk);
    void beFk_Ssz_PrdPropertiesButtonClick(int przycisk);

    vyn::widgets::ComboBoxEdit *cbFk_Ssz_Sst = nullptr;
    vyn::widgets::ButtonEdit *beFk_Ssz_Prc = nullptr;
    vyn::widgets::CalcEdit *ceKoszt = nullptr;
    vyn::widgets::ButtonEdit *beFk_Ssz_Sdz = nullptr;
    vyn::widgets::ButtonEdit *beFk_Ssz_Prd = nullptr;
    vyn::widgets::LabelEdit *laFk_Ssz_Srw = nullptr;
    vyn::widgets::LabelEdit *laRzeczywisty = nullptr;

private:
    int typ() const;

    TvynComboBoxId2 *m_typ = nullptr;
    TvynEditId2 *m_pracownik = nullptr;
    TvynEditId2 *m_czynnosc = nullptr;
    TvynEditId2 *m_czesc = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrdIloscDlg (DI_PRD_ILOSC): the quantity, recipe, warehouse and date of a kitting, or of a
// de-kitting with "_@RODZAJ_OPERACJI" = "1". The values map brings FK_PRD and MGZ_ID and takes back
// ILOSC, RECEPTURA, MGZ_ID and DATA_OPERACJI. The label beside the quantity shows the largest
// quantity that can be processed; choosing a recipe proposes its default batch size.

#include "uxfrDialog.h"

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class DateEdit;
}   // namespace vyn::widgets

class TfrPrdIloscDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrPrdIloscDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPrdIloscDlg() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    int SprawdzPoprawnosc() override;
    void AfterCreate() override;

    // The maximum of the procedure on the label: "Max: " and "bez ograniczeń" below 0, else the number.
    void SetMax();
    // The chosen recipe's default batch size, a whole number other than 0, as the quantity.
    void UstawIlosc();
    void cbRecepturaPropertiesChange();
    void cbMagazynPropertiesChange();

    bool Gotowy() const { return m_gotowy; }

    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::ComboBoxEdit *cbMagazyn = nullptr;
    vyn::widgets::ComboBoxEdit *cbReceptura = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    vyn::widgets::DateEdit *dtDataOperacji = nullptr;
    QLabel *lclJm = nullptr;
    QLabel *lclMax = nullptr;

private:
    bool rozbior() const;
    QString produkt() const;

    bool m_gotowy = false;
    TvynEditId2 *m_produkt = nullptr;
    TvynComboBoxId2 *m_magazyn = nullptr;
    TvynComboBoxId2 *m_receptura = nullptr;
};

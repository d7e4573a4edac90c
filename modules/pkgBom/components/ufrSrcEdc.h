// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSrcEdc: the edit form of a recipe component (MI_SRC), a raw material or a group of raw
// materials. One box holds the quantity or the formula (a text that is no number 0 or above);
// a definable product's recipe may take a formula from the formula list and usage tables for its
// variables. The group's position among the variants' columns (PEG_KPR) is the database's, never
// written here.

#include "uxfrEdycja.h"

class QLabel;
class QPushButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class LabelEdit;
class LayoutGroup;
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrSrcEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrSrcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    // The quantity box becomes ILOSC (a number 0 or above) or WZOR (any other text); an unticked
    // automatic choice stores FK_SRC_UZUPELNIJ 0, no stage the null marker; PEG_KPR is left out.
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    // 1 the unit label, 2 the automatic-choice list, 3 the automatic-choice box, 4 the price
    // groups, 5 the default raw material cleared, 6 the quantity box from the stored row.
    void ControlsDep(int sekcja);

    void edId_KprChange();
    void edId_PrdChange();
    void ckUzupelnij_AutomatycznieClick();
    void edId_PrdPropertiesButtonClick(int indeks);
    void edId_KprPropertiesButtonClick(int indeks);
    void edFk_Prd_DomyslnyPropertiesButtonClick(int indeks);
    void btUzyjWzorClick();
    void btMacierzClick();

    vyn::widgets::ButtonEdit *edFk_Rcp = nullptr;
    vyn::widgets::TextEdit *edOpis = nullptr;
    vyn::widgets::ButtonEdit *edId_Prd = nullptr;
    vyn::widgets::CheckBoxEdit *ckKategoria_Prd = nullptr;
    vyn::widgets::ButtonEdit *edId_Kpr = nullptr;
    vyn::widgets::LabelEdit *laPeg_Kpr = nullptr;
    vyn::widgets::CheckBoxEdit *ckGrupy_Cenowe = nullptr;
    vyn::widgets::CheckBoxEdit *ckGrupy_Cenowe_Zasady = nullptr;
    vyn::widgets::CheckBoxEdit *ckUzupelnij_Automatycznie = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Src_Uzupelnij = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Top = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prd_Domyslny = nullptr;
    vyn::widgets::CheckBoxEdit *ckPrzepisz_partie = nullptr;
    vyn::widgets::RadioGroupEdit *rgUzycie_Zamiennika = nullptr;
    vyn::widgets::TextEdit *edIlosc = nullptr;
    vyn::widgets::TextEdit *edTyp = nullptr;
    QLabel *laJm = nullptr;
    QPushButton *btUzyjWzor = nullptr;
    QPushButton *btMacierz = nullptr;
    vyn::widgets::LayoutGroup *lcgOpcje = nullptr;

private:
    void zbuduj();
    void polacz();
    bool grupa() const;
    int receptura() const;
    // The recipe's row of its view (with its unit and the group's definable flag); read once.
    const TMapa &rekordReceptury();
    void brakDomyslnego();
    // Section 3 without clearing: the combo follows the box, the default's picker the opposite.
    void stanUzupelniania();

    TvynEditId2 *m_receptura = nullptr;
    TvynEditId2 *m_surowiec = nullptr;
    TvynEditId2 *m_kategoria = nullptr;
    TvynEditId2 *m_domyslny = nullptr;
    TvynComboBoxId2 *m_uzupelnij = nullptr;
    TvynComboBoxId2 *m_etap = nullptr;
    TMapa m_receptury;
    bool m_recepturaWczytana = false;
};

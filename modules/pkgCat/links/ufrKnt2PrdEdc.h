// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKnt2PrdEdc: the edit form of a contractor-product link: the product (never editable), the
// supplier (fixed from the contractor side), the supplier's codes, the unit it sells in with its
// conversion to the product's base unit (hidden for the base unit itself, stored 1/1 then), order
// multiple, minimum delivery and lead time, the contract price, the contact person (its list
// follows the supplier, "BRAK" first) with its telephone, and the default-supplier flag, which an
// existing default link cannot clear.

#include "uCatUlamek.h"
#include "uxfrEdycja.h"

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class DateEdit;
class LabelEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrKnt2PrdEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKnt2PrdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    // 1 the fraction type, 2 the contact persons of the supplier, 3 the conversion row by the unit.
    void ControlsDep(int sekcja);

    void edFk_KntPropertiesButtonClick(int przycisk);
    void cbFk_JmPropertiesChange();
    void cbFk_OknPropertiesChange();

    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::ButtonEdit *edFk_Knt = nullptr;
    vyn::widgets::CheckBoxEdit *ckDomyslny = nullptr;
    vyn::widgets::TextEdit *edKod_U_Dostawcy = nullptr;
    vyn::widgets::TextEdit *edKod_Kreskowy = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Jm = nullptr;
    cat::Ulamek ulamek;
    vyn::widgets::CalcEdit *ceZamawiac_Po = nullptr;
    vyn::widgets::CalcEdit *ceMinimalna_Wielkosc_Dostawy = nullptr;
    vyn::widgets::CalcEdit *ceCzas_Realizacji_Dostawy = nullptr;
    vyn::widgets::CalcEdit *ceCena_Katalogowa = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Wlt = nullptr;
    vyn::widgets::DateEdit *dtData_Wprowadzenia_Ceny_Katalog = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Okn = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::CheckBoxEdit *ckDziesietny = nullptr;
    vyn::widgets::LabelEdit *laFk_Okn = nullptr;
    QLabel *lclPrzelicznik = nullptr;
    QLabel *laJm_Bazowa = nullptr;
    QLabel *laJmZamawiac = nullptr;
    QLabel *laJmMinimalna = nullptr;
    QLabel *laTelefon = nullptr;

    TvynEditId2 *Produkt() const { return m_produkt; }
    TvynEditId2 *Kontrahent() const { return m_kontrahent; }
    TvynComboBoxId2 *Kontakt() const { return m_kontakt; }
    TvynComboBoxId2 *Jednostka() const { return m_jednostka; }

private:
    bool odKontrahenta() const;
    QString jmProduktu() const;

    TvynEditId2 *m_produkt = nullptr;
    TvynEditId2 *m_kontrahent = nullptr;
    TvynComboBoxId2 *m_jednostka = nullptr;
    TvynComboBoxId2 *m_waluta = nullptr;
    TvynComboBoxId2 *m_kontakt = nullptr;
};

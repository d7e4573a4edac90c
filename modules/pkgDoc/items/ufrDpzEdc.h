// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDpzEdc: the edit form of one line of a trade or warehouse document. The user picks the unit,
// enters the quantity (or an amount from which the quantity follows), sees the sale price of the
// document's price list and changes it, enters a discount and sees the prices net and gross, the VAT
// of one unit, the stock available in the document's warehouse and a warning for a negative or too
// low margin; the name and VAT rate of the product can be changed for this document only. The save
// checks the available stock first, then validates and writes through LogDpz in one transaction.
//
// The values of a change run the rules that depend on them, as the user's change would: a price
// set from the base-unit price runs the price rule, a quantity from an amount the base quantity, the
// price after discount the margin. The base-unit price is recomputed from a unit only once the
// form is filled (the ready flag).
//
// Parameters: "SPRZEDAZ" "1" (sale mode: quantity and unit fixed, no stock check), "KLONUJ" "1"
// (a copy of the line of the id), "BFLST_REFRESH" "1" (refresh the open list of MI_DPZZO after a save).

#include "uxfrEdycja.h"

#include <memory>

class QLabel;
class QPushButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class DateEdit;
class LabelEdit;
class LayoutGroup;
class TextEdit;
}   // namespace vyn::widgets

class TfrDpzEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrDpzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDpzEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void BeforeShow() override;
    void Refresh() override;
    int Zatwierdz() override;
    void WczytajWartosci(TMapa *wartosci) override;

    // The rules by section: 1 prices, 2 price list, 3 quantity from an amount, 4 margin, 5 unit chosen,
    // 6 base quantity, 7 price from the base-unit price, 8 base-unit price. Another number is an error.
    void ControlsDep(int sekcja);
    void UstawKontrolki();
    void Controls();
    void WczytajStan();

    void FormShow();
    void btIloscClick();
    void btZmienNazweClick();
    void btZmienStawkeVatClick();
    void meIlosc_JmKeyUp(int klawisz);

    int IdCennika() const;
    int IdProduktu() const;

    vyn::widgets::ButtonEdit *edFk_Dew = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::ButtonEdit *edFk_Cnn = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Svt = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Jm = nullptr;
    vyn::widgets::TextEdit *edJm_Kod = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Jm = nullptr;
    vyn::widgets::CheckBoxEdit *ckCena_Brutto = nullptr;
    vyn::widgets::CalcEdit *meCena_Sprzedazy = nullptr;
    vyn::widgets::CalcEdit *meRabat = nullptr;
    vyn::widgets::TextEdit *edPrd_Nazwa = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Licznik = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Mianownik = nullptr;
    vyn::widgets::LabelEdit *laJm_Bazowa_Kod = nullptr;
    vyn::widgets::LabelEdit *laCena_Jm_Bazowa = nullptr;
    vyn::widgets::CheckBoxEdit *ckRealizacja = nullptr;
    vyn::widgets::DateEdit *dtTermin_Realizacji = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    vyn::widgets::TextEdit *meStan = nullptr;
    vyn::widgets::CalcEdit *meCena_Z_Rabatem = nullptr;
    vyn::widgets::CalcEdit *meCena_Sprzedazy_NB = nullptr;
    vyn::widgets::CalcEdit *meCena_Z_Rabatem_NB = nullptr;
    vyn::widgets::CalcEdit *meKwota_Vat = nullptr;
    QLabel *imgMarzaUjemna = nullptr;
    QLabel *imgMarzaPonizej = nullptr;
    QLabel *lliWaluta = nullptr;
    QLabel *lliWaluta2 = nullptr;
    QLabel *lliWaluta3 = nullptr;
    QLabel *lliWaluta4 = nullptr;
    QLabel *lliWaluta5 = nullptr;
    QPushButton *btZmienNazwe = nullptr;
    QPushButton *btZmienStawkeVat = nullptr;
    QPushButton *btIlosc = nullptr;
    vyn::widgets::LayoutGroup *lcgSprzedaz = nullptr;
    vyn::widgets::LayoutGroup *lcgCenaSprzedazyNetto = nullptr;
    vyn::widgets::LayoutGroup *lcgCenaSprzedazyBrutto = nullptr;
    vyn::widgets::LayoutGroup *lcgVat = nullptr;
    vyn::widgets::LayoutGroup *lcgTerminRealizacji = nullptr;
    // The product's stock-control and service flags as Controls sets them.
    bool ckKontroluj_Stan = false;
    bool ckUsluga = false;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    QString dokument(const char *kolumna) const;
    QString produkt(const char *kolumna) const;
    QString cennik(const char *kolumna) const;
    double stawkaVat() const;
    double licznik() const;
    double mianownik() const;
    bool cenaBrutto() const;
    bool przyciskIlosciWidoczny() const;
    // The stock of the product in the document's warehouse (LogPrd's StanProduktu; 0 without it).
    double stan() const;

    TvynEditId2 *m_dokument = nullptr;
    TvynEditId2 *m_produkt = nullptr;
    TvynComboBoxId2 *m_stawka = nullptr;
    // Bound to no column: the form owns them.
    std::unique_ptr<TvynEditId2> m_cennik;
    std::unique_ptr<TvynComboBoxId2> m_jednostka;
    bool m_gotowy = false;
};

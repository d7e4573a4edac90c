// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPbfEdc: the edit form of one receipt line. The user enters the quantity and purchase price in a
// unit of delivery of the product (those of no contractor and of the document's contractor) and in
// the document's currency; the form shows them in the base unit and the base currency, proposes the
// unit, the VAT rate and the price of a new line (the evidence price of a final product on a "PW"
// document, else the last purchase price), shows the supplier's code and the exchange rate, and
// saves the base quantity with the line, handing it back under "__ILOSC_CALKOWITA". A line linked to
// a purchase-invoice line keeps its quantity and unit; the completion date shows on orders only.

#include "uxfrEdycja.h"

#include <memory>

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
class LayoutGroup;
class LayoutItem;
class TextEdit;
}   // namespace vyn::widgets

class TfrPbfEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPbfEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPbfEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void BeforeShow() override;
    int Zatwierdz() override;
    void WczytajWartosci(TMapa *wartosci) override;

    void Kontrolki();
    // Base quantity Q × L / M; base price round6(P × K) × round4(M / L); a factor or rate of 0 is 1.
    void Przelicz();
    // 1 the unit's factors, 2 the product's name and supplier's code, 3 the price proposal.
    void ControlsDep(int sekcja);
    QString ZwrocDkmKod(const QString &idDkm) const;
    void RefreshFromFrame(const TMapa &mapa);
    void FormShow();

    vyn::widgets::ButtonEdit *edProdukt = nullptr;
    vyn::widgets::TextEdit *edPrd_Nazwa = nullptr;
    vyn::widgets::TextEdit *edKod_U_Dostawcy = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Jm = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Jm = nullptr;
    vyn::widgets::CalcEdit *meCena_Zakupu_Jm = nullptr;
    QLabel *laJm = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Svt = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    QLabel *laJm_Bazowa_Kod = nullptr;
    vyn::widgets::CalcEdit *meCena_Zakupu = nullptr;
    QLabel *laJm_Bazowa_Kod2 = nullptr;
    vyn::widgets::TextEdit *edKurs = nullptr;
    vyn::widgets::CheckBoxEdit *ckKaucja = nullptr;
    vyn::widgets::CheckBoxEdit *ckRealizacja = nullptr;
    vyn::widgets::DateEdit *dtTermin_Realizacji = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Licznik = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Mianownik = nullptr;
    vyn::widgets::CalcEdit *meKwl_Kurs = nullptr;
    vyn::widgets::CalcEdit *meRabat = nullptr;
    vyn::widgets::TextEdit *edJm_Kod = nullptr;
    vyn::widgets::ButtonEdit *edFk_Dew = nullptr;
    vyn::widgets::LayoutGroup *lcgTerminRealizacji = nullptr;
    bool JmUstawiona = false;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString dokument(const char *kolumna) const;
    QString produkt(const char *kolumna) const;
    QString jednostka(const char *kolumna) const;
    QString warunekJednostek() const;
    double cenaOstatniegoZakupu() const;

    TvynEditId2 *m_dokument = nullptr;
    TvynEditId2 *m_produkt = nullptr;
    TvynComboBoxId2 *m_stawka = nullptr;
    TvynComboBoxId2 *m_jednostka = nullptr;
    bool m_pokazany = false;
    bool m_jednostkaDomyslna = false;
    vyn::widgets::LayoutItem *m_pozycjaCeny = nullptr;
};

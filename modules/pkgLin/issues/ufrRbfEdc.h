// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRbfEdc: the edit form of one issue or sale line. The user enters the quantity in a unit of
// issue of the product, the net or gross sale price (as the document's price list has it), the
// discount and the VAT rate; the form shows the quantity in the base unit, the disposable stock,
// the prices in the other tax basis with the VAT per unit and the margin, and may tie the line to a
// service order and a machine or take its quantity from meter readings. A second tab lists the
// product's sales history. Confirming checks the quantity against the disposable stock of a
// stock-controlled product (the line's own reservation counted in) and saves the discount negated.

#include "uxfrEdycja.h"

#include <memory>

class QLabel;
class QPushButton;
class QToolButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class LabelEdit;
class LayoutGroup;
class TextEdit;
}   // namespace vyn::widgets

class TfrRbfEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrRbfEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRbfEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void BeforeShow() override;
    // The disposable stock of a stock-controlled product ("usługa" and "niestanowy" stay).
    void Refresh() override;
    int Zatwierdz() override;
    void WczytajWartosci(TMapa *wartosci) override;

    void Controls();
    void UstawKontrolki();
    void WczytajStan();
    // 1 prices and VAT, 2 price list, 3 quantity from an amount, 4 margin, 5 unit chosen, 6 base
    // quantity, 7 price from the base-unit price, 8 base-unit price.
    void ControlsDep(int sekcja);
    void FormShow();
    void btIloscClick();
    void btZmienStawkeVatClick();
    void btZmienNazweClick();
    void edFkSrwPropertiesButtonClick(int przycisk);
    void edFkMszPropertiesButtonClick(int przycisk);
    void sbLicznikiClick();
    bool DokumentPowiazany() const { return m_powiazany; }
    int Cennik() const;
    int Maszyna() const;
    int Zlecenie() const;
    double Marza() const { return m_marza; }

    vyn::widgets::ButtonEdit *edProdukt = nullptr;
    vyn::widgets::TextEdit *edPrd_Nazwa = nullptr;
    QPushButton *btZmienNazwe = nullptr;
    vyn::widgets::LayoutGroup *lcgZakladki = nullptr;
    QWidget *paHistoriaSprzedazy = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Jm = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Jm = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    vyn::widgets::LabelEdit *laJm_Bazowa_Kod = nullptr;
    QPushButton *btIlosc = nullptr;
    QToolButton *sbLiczniki = nullptr;
    vyn::widgets::TextEdit *meStan = nullptr;
    vyn::widgets::LayoutGroup *lcgSprzedaz = nullptr;
    vyn::widgets::LayoutGroup *lcgCeny = nullptr;
    vyn::widgets::LayoutGroup *lcgCeny_NB = nullptr;
    vyn::widgets::CalcEdit *meCena_Sprzedazy = nullptr;
    vyn::widgets::CalcEdit *meRabat = nullptr;
    vyn::widgets::CalcEdit *meCena_Z_Rabatem = nullptr;
    vyn::widgets::CalcEdit *meCena_Sprzedazy_NB = nullptr;
    vyn::widgets::CalcEdit *meCena_Z_Rabatem_NB = nullptr;
    QLabel *lclWaluta = nullptr;
    QLabel *lclWaluta2 = nullptr;
    QLabel *lclWaluta3 = nullptr;
    QLabel *lclWaluta4 = nullptr;
    QLabel *lclWaluta5 = nullptr;
    QLabel *imgMarzaUjemna = nullptr;
    QLabel *imgMarzaPonizej = nullptr;
    vyn::widgets::LayoutGroup *lcgVat = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Svt = nullptr;
    QPushButton *btZmienStawkeVat = nullptr;
    vyn::widgets::CalcEdit *meKwota_Vat = nullptr;
    vyn::widgets::LayoutGroup *lcgUtrzymanie = nullptr;
    vyn::widgets::ButtonEdit *edFkSrw = nullptr;
    vyn::widgets::ButtonEdit *edFkMsz = nullptr;
    vyn::widgets::CheckBoxEdit *ckKaucja = nullptr;
    vyn::widgets::ButtonEdit *edFk_Dew = nullptr;
    vyn::widgets::ButtonEdit *edFk_Cnn = nullptr;
    vyn::widgets::TextEdit *edJm_Kod = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Licznik = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Mianownik = nullptr;
    vyn::widgets::LabelEdit *laCena_Jm_Bazowa = nullptr;
    vyn::widgets::CheckBoxEdit *ckCena_Brutto = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    // The keypad's plus released in the quantity: the quantity from the amount typed.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zbuduj();
    void zbudujCeny();
    void polacz();
    QString dokument(const char *kolumna) const;
    QString produkt(const char *kolumna) const;
    QString cennik(const char *kolumna) const;
    void historiaSprzedazy();
    double stanProduktu() const;
    double przydzial() const;

    TvynEditId2 *m_dokument = nullptr;
    TvynEditId2 *m_produkt = nullptr;
    TvynEditId2 *m_maszyna = nullptr;
    TvynEditId2 *m_zlecenie = nullptr;
    TvynComboBoxId2 *m_stawka = nullptr;
    std::unique_ptr<TvynEditId2> m_cennik;
    std::unique_ptr<TvynComboBoxId2> m_jednostka;
    bool m_gotowy = false;
    bool m_kontrolujStan = false;
    bool m_usluga = false;
    bool m_powiazany = false;
    bool m_pokazany = false;
    double m_marza = 0.0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDpzDsEdc: the form that corrects the purchase price and the VAT rate of a stored line of a
// receipt document. It shows the price per line unit in the document's currency, the price per base
// unit in the base currency (the factor ratio rounded to 4 places times the price at the document's
// rate rounded to 6), the exchange rate and the supplier's code of the product. A final product
// received on a "PW" document with an evidence price has its price locked.
//
// The save writes CENA_WALUTA, FK_SVT, FK_DEW and CENA_ZAKUPU (the shown price per base unit), so
// that the line's two purchase prices agree; nothing else of the line.

#include "uxfrEdycja.h"

#include <memory>

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class LayoutGroup;
class LayoutItem;
class TextEdit;
}   // namespace vyn::widgets

class TfrDpzDsEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrDpzDsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDpzDsEdc() override;

    // Throws when the line id names no stored line: the opener then reports failure.
    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void WczytajWartosci(TMapa *wartosci) override;

    void Przelicz();
    // Section 1: the evidence price of a final product on a "PW" document; only once the form is ready.
    void ControlsDep(int sekcja);
    // KOD of the document kind; empty when there is none.
    QString ZwrocDkmKod(const QString &id) const;

    vyn::widgets::ButtonEdit *edFk_Dew = nullptr;
    vyn::widgets::ButtonEdit *edProdukt = nullptr;
    vyn::widgets::TextEdit *edPrd_Nazwa = nullptr;
    vyn::widgets::CalcEdit *meCena_Waluta = nullptr;
    vyn::widgets::TextEdit *edJm_Kod = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Licznik = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Mianownik = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Svt = nullptr;
    vyn::widgets::CalcEdit *meCena_Zakupu = nullptr;
    vyn::widgets::CalcEdit *meKwl_Kurs = nullptr;
    vyn::widgets::TextEdit *edKurs = nullptr;
    vyn::widgets::TextEdit *edKod_U_Dostawcy = nullptr;
    vyn::widgets::LayoutGroup *lcgCena = nullptr;
    vyn::widgets::LayoutItem *lciKurs = nullptr;
    QLabel *lliJm = nullptr;
    QLabel *lliJm_Bazowa_Kod2 = nullptr;

private:
    QString dokument(const char *kolumna) const;
    QString produkt(const char *kolumna) const;

    TvynEditId2 *m_dokument = nullptr;
    TvynComboBoxId2 *m_stawka = nullptr;
    std::unique_ptr<TvynEditId2> m_produkt;   // bound to no column
};

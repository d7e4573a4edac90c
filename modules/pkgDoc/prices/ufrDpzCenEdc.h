// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDpzCenEdc (MI_DPZCEN, saved through the line logic of MI_DPZ): the purchase price of one
// receipt line: the price per line unit in the document's currency and, worked out from it, the
// price per base unit in the base currency (at the document's rate, 1 when it has none) and the
// base quantity. The line's unit and expiry date are shown, never changed; only the two prices
// are saved. The value map must name the line's product (FK_PRD), else the form is not made.

#include "uxfrEdycja.h"

#include <memory>

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class DateEdit;
class LayoutItem;
class TextEdit;
}   // namespace vyn::widgets

class TfrDpzCenEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrDpzCenEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDpzCenEdc() override;

    // Throws when FK_PRD of the value map is missing or not a number.
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    void Przelicz();
    void Kontrolki() {}
    void meIlosc_JmExit() { Przelicz(); }
    void meCena_Zakupu_JmExit() { Przelicz(); }

    vyn::widgets::ButtonEdit *edFk_Dew = nullptr;
    vyn::widgets::ButtonEdit *edProdukt = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Jm = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Jm = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    vyn::widgets::CalcEdit *meCena_Zakupu_Jm = nullptr;
    vyn::widgets::CalcEdit *meCena_Zakupu = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Licznik = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Mianownik = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Svt = nullptr;
    vyn::widgets::DateEdit *dtTermin_Waznosci = nullptr;
    vyn::widgets::TextEdit *edKurs = nullptr;
    vyn::widgets::TextEdit *edJm_Kod = nullptr;
    vyn::widgets::CalcEdit *meKwl_Kurs = nullptr;
    vyn::widgets::LayoutItem *lciKurs = nullptr;
    QLabel *lliWaluta_Jm = nullptr;
    QLabel *lliPln_Jm = nullptr;

private:
    QString dokument(const char *kolumna) const;
    QString linia(const char *kolumna) const;

    TvynEditId2 *m_dokument = nullptr;
    TvynEditId2 *m_produkt = nullptr;
    TvynComboBoxId2 *m_stawka = nullptr;
    TMapa m_linia;   // the stored line, for what is shown and not bound
};

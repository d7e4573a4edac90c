// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPbfZakKorEdc: the edit form of one line of a purchase correction, " · KOREKTA POZYCJI · ".
// Filled from the purchase-correction view (MI_PBFZAKKOR), it shows the corrected line's price,
// discount, price after discount and VAT rate beside the values after the correction, and saves
// into the receipt line through the receipt-line logic exactly the price, the rate and the discount.
// Discounts are stored negative and shown positive. The kind of the line's correction decides what
// may change: a price or discount correction (2) the price group, any other the VAT rate only.

#include "uxfrEdycja.h"

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class LabelEdit;
class LayoutGroup;
class LayoutItem;
class TextEdit;
}   // namespace vyn::widgets

class TfrPbfZakKorEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPbfZakKorEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPbfZakKorEdc() override;

    void PrzypiszKontrolki() override;
    // Exactly CENA_ZAKUPU_JM, FK_SVT and RABAT (the shown discount negated).
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // 1 the price after discount before the correction, 2 after it: P + P × (−R) × 0.01.
    void ControlsDep(int sekcja);
    void FormShow();
    void meCena_Zakupu_JmPropertiesChange();
    void meRabatPropertiesChange();

    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::ButtonEdit *edFk_Dew = nullptr;
    vyn::widgets::TextEdit *edPrd_Nazwa = nullptr;
    vyn::widgets::LabelEdit *laJm_Kod = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Jm = nullptr;
    vyn::widgets::LayoutGroup *lcgLewa = nullptr;
    vyn::widgets::LayoutGroup *lcgPrawa = nullptr;
    vyn::widgets::LayoutGroup *lcgCena = nullptr;
    vyn::widgets::LayoutGroup *lcgVat = nullptr;
    vyn::widgets::CalcEdit *meCena_Waluta_Przed = nullptr;
    vyn::widgets::CalcEdit *meRabat_Przed = nullptr;
    vyn::widgets::CalcEdit *meCena_Z_Rabatem_Przed = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Svt_Przed = nullptr;
    vyn::widgets::CalcEdit *meCena_Zakupu_Jm = nullptr;
    vyn::widgets::CalcEdit *meRabat = nullptr;
    vyn::widgets::CalcEdit *meCena_Z_Rabatem = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Svt = nullptr;
    QLabel *laWlt1 = nullptr;
    QLabel *laWlt2 = nullptr;
    QLabel *laWlt3 = nullptr;
    QLabel *laWlt4 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void zbuduj();
    // The kind of the line's correction (KOREKTA of its receipt-line row).
    int rodzajKorekty() const;

    TvynEditId2 *m_produkt = nullptr;
    TvynEditId2 *m_dokument = nullptr;
    TvynComboBoxId2 *m_stawkaPrzed = nullptr;
    TvynComboBoxId2 *m_stawka = nullptr;
    vyn::widgets::LayoutItem *m_pozycjaCenyZRabatem = nullptr;
    bool m_pokazany = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPbfKorEdc: the edit form of one return line of a receipt's correction, " · KOREKTA ILOŚCI · ".
// It is filled from the return view (MI_PBFKOR) and saves into the receipt line through the
// receipt-line logic: the returned quantity in the base unit, the same in the line's unit
// (ILOSC × M ÷ L of the line's factors, 0 counting as 1) and the correction document, and hands the
// returned quantity back under "__ILOSC_CALKOWITA" for the batch step.

#include "uxfrEdycja.h"

class QLabel;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class LabelEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPbfKorEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPbfKorEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPbfKorEdc() override;

    void PrzypiszKontrolki() override;
    // Exactly ILOSC, FK_DEW and ILOSC_JM.
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::TextEdit *edPrd_Nazwa = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Wydana = nullptr;
    vyn::widgets::LabelEdit *laJm_Bazowa_Kod = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    QLabel *laJm_Bazowa_Kod2 = nullptr;
    vyn::widgets::TextEdit *edNumer_Seryjny = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Licznik = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Mianownik = nullptr;
    vyn::widgets::ButtonEdit *edFk_Dew = nullptr;
    vyn::widgets::ButtonEdit *edFk_Dpz_ = nullptr;

private:
    TvynEditId2 *m_produkt = nullptr;
    TvynEditId2 *m_dokument = nullptr;
    TvynEditId2 *m_pozycja = nullptr;
};

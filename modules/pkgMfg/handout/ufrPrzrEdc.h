// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrzrEdc: one hand-out, consumption or return of a raw material by a worker (MI_PRZR). The type and
// the warehouse are fixed once saved; an inactive worker is refused at the picker; the item picker sets
// the order picker to the item's order; no order or item is stored as NULL.

#include "uxfrEdycja.h"

class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class DateEdit;
class LabelEdit;
class RadioGroupEdit;
class TimeEdit;
}   // namespace vyn::widgets

class TfrPrzrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPrzrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPrzrEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;
    void WczytajWartosci(TMapa *wartosci) override;

    void edFk_Przr_PrcPropertiesButtonClick(int przycisk);
    void edFk_Przr_PrdPropertiesButtonClick(int przycisk);
    void edFk_Przr_ZprPropertiesButtonClick(int przycisk);
    void edFk_Przr_ZprpzPropertiesButtonClick(int przycisk);

    vyn::widgets::RadioGroupEdit *rgTyp = nullptr;
    vyn::widgets::ButtonEdit *edFk_Przr_Prc = nullptr;
    vyn::widgets::ButtonEdit *edFk_Przr_Prd = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Przr_Mgz = nullptr;
    vyn::widgets::ButtonEdit *edFk_Przr_Zpr = nullptr;
    vyn::widgets::ButtonEdit *edFk_Przr_Zprpz = nullptr;
    vyn::widgets::DateEdit *dtData = nullptr;
    vyn::widgets::TimeEdit *dtCzas = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    vyn::widgets::LabelEdit *laTemp_Id = nullptr;
    // The pickers, owned by the form's bindings.
    TvynEditId2 *Pracownik = nullptr;
    TvynEditId2 *Surowiec = nullptr;
    TvynComboBoxId2 *Magazyn = nullptr;
    TvynEditId2 *Zlecenie = nullptr;
    TvynEditId2 *Pozycja = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrWetEdc: the edit form of a product's stage: its group and/or object, kind, time, cost and, for
// a cyclic stage, its cycle; the product is carried, not shown. A cleared picker saves NULL.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class LabelEdit;
class RadioGroupEdit;
}   // namespace vyn::widgets

class TfrWetEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrWetEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    // The cycle shown for a cyclic stage.
    void AfterCreate() override;
    void WczytajWartosci(TMapa *wartosci) override;

    // The cycle shows for a cyclic stage only.
    void rgRodzajPropertiesChange();
    void edFk_Wet_GmsPropertiesButtonClick(int przycisk);
    void edFk_Wet_MszPropertiesButtonClick(int przycisk);

    vyn::widgets::ButtonEdit *edFk_Wet_Gms = nullptr;
    vyn::widgets::ButtonEdit *edFk_Wet_Msz = nullptr;
    vyn::widgets::RadioGroupEdit *rgRodzaj = nullptr;
    vyn::widgets::CalcEdit *edCzas = nullptr;
    vyn::widgets::CalcEdit *edKoszt = nullptr;
    vyn::widgets::CalcEdit *edCykl = nullptr;
    vyn::widgets::LabelEdit *laFk_Wet_Wrb = nullptr;

private:
    TvynEditId2 *m_grupa = nullptr;
    TvynEditId2 *m_obiekt = nullptr;
};

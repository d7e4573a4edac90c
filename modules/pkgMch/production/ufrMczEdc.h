// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMczEdc: the edit form of a machine time slot: its order (shown, not changed), group, machine,
// planned minutes and, while "Zaplanowane" is ticked, its start and end. Unticked, the slot is saved
// without start and end and so is no longer placed; a cleared picker saves NULL.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class DateEdit;
class TimeEdit;
}   // namespace vyn::widgets

class TfrMczEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrMczEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    // "Zaplanowane" ticked for a slot with both its start and end.
    void AfterCreate() override;
    void BeforeShow() override;

    // The start and end show while "Zaplanowane" is ticked.
    void ckPlanPropertiesChange();
    void edFk_Mcz_GmsPropertiesButtonClick(int przycisk);
    void edFk_Mcz_MszPropertiesButtonClick(int przycisk);

    vyn::widgets::ButtonEdit *edFk_Mcz_Zln = nullptr;
    vyn::widgets::ButtonEdit *edFk_Mcz_Gms = nullptr;
    vyn::widgets::ButtonEdit *edFk_Mcz_Msz = nullptr;
    vyn::widgets::CalcEdit *edCzas = nullptr;
    vyn::widgets::CheckBoxEdit *ckPlan = nullptr;
    vyn::widgets::DateEdit *dtData_Od = nullptr;
    vyn::widgets::TimeEdit *dtCzas_Od = nullptr;
    vyn::widgets::DateEdit *dtData_Do = nullptr;
    vyn::widgets::TimeEdit *dtCzas_Do = nullptr;

private:
    void pokazOkres(bool widoczny);

    TvynEditId2 *m_zlecenie = nullptr;
    TvynEditId2 *m_grupa = nullptr;
    TvynEditId2 *m_maszyna = nullptr;
};

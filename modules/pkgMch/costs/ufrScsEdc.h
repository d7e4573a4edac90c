// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrScsEdc: the edit form of a work time: the employee, either a period (start and end, from which
// the minutes follow) or minutes alone, the result and remarks; the activity is shown, not changed.
// Saved, it records the workstation and a time of no order stores no order.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class DateEdit;
class LabelEdit;
class LayoutGroup;
class MemoEdit;
class RadioGroupEdit;
class TimeEdit;
}   // namespace vyn::widgets

class TfrScsEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrScsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // A period while the start is ticked, minutes otherwise.
    void ckOdPropertiesChange();
    void edFk_Scs_PrcPropertiesButtonClick(int przycisk);

    vyn::widgets::CheckBoxEdit *ckOd = nullptr;
    vyn::widgets::DateEdit *dtData_Od = nullptr;
    vyn::widgets::TimeEdit *dtCzas_Od = nullptr;
    vyn::widgets::CheckBoxEdit *ckDo = nullptr;
    vyn::widgets::DateEdit *dtData_Do = nullptr;
    vyn::widgets::TimeEdit *dtCzas_Do = nullptr;
    vyn::widgets::LabelEdit *laFk_Scs_Srw = nullptr;
    vyn::widgets::ButtonEdit *edFk_Scs_Prc = nullptr;
    vyn::widgets::ButtonEdit *edFk_Scs_Sdz = nullptr;
    vyn::widgets::CalcEdit *edCzas = nullptr;
    vyn::widgets::RadioGroupEdit *rgWynik = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::MemoEdit *meCzynnosc = nullptr;
    vyn::widgets::LabelEdit *laCzynnosc = nullptr;
    vyn::widgets::LayoutGroup *lcgCzas = nullptr;

private:
    TvynEditId2 *m_pracownik = nullptr;
    TvynEditId2 *m_czynnosc = nullptr;
};

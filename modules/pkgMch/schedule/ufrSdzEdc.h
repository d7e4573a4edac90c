// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSdzEdc: the edit form of a scheduled activity (MI_SDZ), opened with the identifier of the
// activities' logic (MI_SRWDZL) so that it saves through that logic object. The object and the
// activity are shown read-only (they come from the caller when adding, from the record when
// editing); the planned time can be typed only while adding; the planned day defaults to the
// application's date. The result and the execution date travel hidden.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class DateEdit;
class LayoutGroup;
class RadioGroupEdit;
class TimeEdit;
}   // namespace vyn::widgets

class TfrSdzEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrSdzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrSdzEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    void ckDataChange();

    vyn::widgets::ButtonEdit *edFk_Sdz_Msz = nullptr;
    vyn::widgets::ButtonEdit *edFk_Sdz_Dzl = nullptr;
    vyn::widgets::CalcEdit *edCzas_Planowany = nullptr;
    vyn::widgets::LayoutGroup *lcgCzas = nullptr;
    vyn::widgets::DateEdit *dtData_Planowana = nullptr;
    vyn::widgets::RadioGroupEdit *rgWynik = nullptr;
    vyn::widgets::CheckBoxEdit *ckData = nullptr;
    vyn::widgets::DateEdit *dtData = nullptr;
    vyn::widgets::TimeEdit *dtGodzina = nullptr;

private:
    TvynEditId2 *m_obiekt = nullptr;   // bindings owned by Kontrolki
    TvynEditId2 *m_czynnosc = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrLpeDataDlg (DI_LPE): the date and time of a vehicle's departure with its planned return, or of
// its return, and remarks. TYP "0" captions the departure, "1" shows the return alone (the second
// date row hidden, still read back); any other TYP keeps the form's captions. Confirmed, the values
// map holds exactly DATA1, CZAS1, DATA2, CZAS2 and UWAGI (an emptied date the null marker); cancelled,
// it stays as it was. Nothing is checked.

#include "uxfrDialog.h"

namespace vyn::widgets {
class DateEdit;
class LayoutItem;
class MemoEdit;
class TimeEdit;
}   // namespace vyn::widgets

class TfrLpeDataDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrLpeDataDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrLpeDataDlg() override;

    void PrzypiszKontrolki() override;
    int SprawdzPoprawnosc() override;
    void AfterCreate() override;

    vyn::widgets::DateEdit *dtData1 = nullptr;
    vyn::widgets::TimeEdit *dtCzas1 = nullptr;
    vyn::widgets::DateEdit *dtData2 = nullptr;
    vyn::widgets::TimeEdit *dtCzas2 = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::LayoutItem *lciData1 = nullptr;
    vyn::widgets::LayoutItem *lciData2 = nullptr;
    vyn::widgets::LayoutItem *lciUwagi = nullptr;
};

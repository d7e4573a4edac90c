// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The period filter of the plug-in's activity lists: a period box over the named date ranges and the
// two dated bounds "Od" and "Do" on the list's filter bar, and the restriction of a date column by
// the ticked bounds (dates as short date texts):
//
//     m_okres = mch::FiltrOkresu(*this, dzien);          // constructor
//     mch::WarunkiOkresu(*this, m_okres, "DATA_PLANOWANA");   // DodajWarunki

#include <map>

class QCheckBox;
class QDate;
class QDateEdit;
class QString;
using TAppMapa = std::map<QString, QString>;
class TxfmListaBazowa;

namespace vyn::widgets {
class ComboBoxEdit;
}

namespace mch {

struct TFiltrOkresu
{
    vyn::widgets::ComboBoxEdit *cbPcz = nullptr;
    QCheckBox *ckOd = nullptr;
    QDateEdit *dtOd = nullptr;
    QCheckBox *ckDo = nullptr;
    QDateEdit *dtDo = nullptr;
};

// "Za okres", the period box and the bounds (unticked, both on the day) first on the shown filter bar.
TFiltrOkresu FiltrOkresu(TxfmListaBazowa &lista, const QDate &dzien);
// Both bounds ticked and set to the dates; both unticked (dates kept) without dates.
void UstawOkres(const TFiltrOkresu &okres, bool daty, const QDate &od, const QDate &do_);
// Among the list's per-refresh conditions: the column from the start's date, up to the end's date,
// each while its box is ticked.
void WarunkiOkresu(TxfmListaBazowa &lista, const TFiltrOkresu &okres, const QString &kolumna);
// What the print of the work to do takes of the bounds: DATA_OD and DATA_DO (short date texts), each
// only while its box is ticked.
TAppMapa DatyWydruku(const TFiltrOkresu &okres);
// The whole period of that number around today (this week Monday to Sunday, this month and year to
// their last day); false, the dates untouched, for a number the fixed rule does not compute.
bool DatyCalegoOkresu(int numer, QDate &od, QDate &do_);

}   // namespace mch

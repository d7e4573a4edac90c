// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxDateTimeManager.h"

#include "Convert.h"
#include "Regional.h"

namespace {

// Turns a range code into two bounds around BaseDateTime. GetStrDates seeds both bounds, lets
// GetDates pick one GetDti method by Range, and formats the result. Week and day ranges shift the
// base itself, while month and year ranges build new dates through the helpers here. Where a
// period may still be running, endOr chooses its end. Nothing is cached, so a changed field takes
// effect at the next call.
QDateTime midnight(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0));
}

// The month `back` months before (year, month), the year carried.
void stepBack(int &year, int &month, int back)
{
    // Counting months from year 0 with January as 0 makes the borrow across years a plain
    // division: 2024-02 back 3 is 24288 + 1 - 3 = 24286, so year 2023, remainder 10, month 11.
    const int index = year * 12 + (month - 1) - back;
    year = index / 12;
    month = index % 12 + 1;
}

QDateTime firstOfMonth(int year, int month)
{
    return midnight(year, month, 1);
}

QDateTime lastOfMonth(int year, int month)
{
    // The number of days in the month is also its last day's number, so leap years need no case
    // here.
    return midnight(year, month, QDate(year, month, 1).daysInMonth());
}

}   // namespace

TxDateTimeManager::TxDateTimeManager() : BaseDateTime(QDateTime::currentDateTime())
{}

TxDateTimeManager::TxDateTimeManager(int range, const QString &extraText, const QString &dateFormat,
                                     bool futureDateTime, bool extraFlag, const QDateTime &base)
    : Range(range),
      ExtraText(extraText),
      DateFormat(dateFormat),
      FutureDateTime(futureDateTime),
      ExtraFlag(extraFlag),
      BaseDateTime(base)
{}

TxDateTimeManager::TxDateTimeManager(const QString &rangeText, const QString &extraText, const QString &dateFormat,
                                     bool futureDateTime, bool extraFlag, const QDateTime &base)
    : TxDateTimeManager(vyn::rtl::StrToIntDef(rangeText, 0), extraText, dateFormat, futureDateTime, extraFlag, base)
{}

int TxDateTimeManager::weekday() const
{
    // Qt numbers Monday 1 to Sunday 7; the week offsets below depend on it.
    return BaseDateTime.date().dayOfWeek();
}

void TxDateTimeManager::GetDates(QDateTime &start, QDateTime &end) const
{
    switch (Range) {
    case 1: GetDtiToday(start, end); break;
    case 2: GetDtiThisWeek(start, end); break;
    case 3: GetDtiThisMonth(start, end); break;
    case 4: GetDtiThisYear(start, end); break;
    case 5: GetDtiLastWeek(start, end); break;
    case 6: GetDtiLastAndCurrentWeek(start, end); break;
    case 7: GetDtiLastNoOfMonths(start, end, 1); break;
    case 8: GetDtiLastAndCurrentMonth(start, end); break;
    case 9: GetDtiLastNoOfMonths(start, end, 3); break;
    case 10: GetDtiLastNoOfMonths(start, end, 6); break;
    case 11: GetDtiLastNoOfMonths(start, end, 9); break;
    case 12: GetDtiLastYear(start, end); break;
    case 13: GetDtiLastNoOfDays(start, end, 7); break;
    case 14: GetDtiLastNoOfDays(start, end, 14); break;
    case 15: GetDtiLastNoOfDays(start, end, 30); break;
    case 16: GetDtiLastNoOfMonthsAndCurent(start, end, 2); break;
    case 17: GetDtiLastNoOfMonthsAndCurent(start, end, 3); break;
    case 18: GetDtiLastNoOfMonthsAndCurent(start, end, 6); break;
    case 19: GetDtiLastNoOfMonthsAndCurent(start, end, 9); break;
    default: break;
    }
}

void TxDateTimeManager::GetStrDates(QString &start, QString &end) const
{
    // GetDates writes nothing for an unknown code, so both bounds need a valid value beforehand to
    // be formatted.
    QDateTime from = vyn::rtl::fromTDateTime(0);
    QDateTime to = from;
    GetDates(from, to);
    const auto text = [this](const QDateTime &value) {
        return DateFormat.isEmpty() ? vyn::rtl::DateToStr(value.date()) : vyn::rtl::FormatDateTime(DateFormat, value);
    };
    start = text(from);
    end = text(to);
}

void TxDateTimeManager::GetDtiToday(QDateTime &start, QDateTime &end) const
{
    // Both bounds are the same moment, and the future flag plays no part.
    start = BaseDateTime;
    end = BaseDateTime;
}

void TxDateTimeManager::GetDtiThisWeek(QDateTime &start, QDateTime &end) const
{
    const int w = weekday();
    // On a Wednesday w is 3: the start lies 2 days back, the week's end 4 days ahead.
    start = BaseDateTime.addDays(-(w - 1));
    end = endOr(BaseDateTime.addDays(7 - w));
}

void TxDateTimeManager::GetDtiThisMonth(QDateTime &start, QDateTime &end) const
{
    const QDate b = BaseDateTime.date();
    start = firstOfMonth(b.year(), b.month());
    // For a base of 2024-02-15 10:30 this is 2024-02-29 00:00 with the future flag, otherwise the
    // base.
    end = endOr(lastOfMonth(b.year(), b.month()));
}

void TxDateTimeManager::GetDtiThisYear(QDateTime &start, QDateTime &end) const
{
    const int year = BaseDateTime.date().year();
    start = midnight(year, 1, 1);
    end = endOr(midnight(year, 12, 31));
}

void TxDateTimeManager::GetDtiLastWeek(QDateTime &start, QDateTime &end) const
{
    const int w = weekday();
    // Seven days back is the same weekday, so w still fits. That week is over, hence no endOr.
    const QDateTime weekAgo = BaseDateTime.addDays(-7);
    start = weekAgo.addDays(-(w - 1));
    end = weekAgo.addDays(7 - w);
}

void TxDateTimeManager::GetDtiLastAndCurrentWeek(QDateTime &start, QDateTime &end) const
{
    const int w = weekday();
    start = BaseDateTime.addDays(-7 - (w - 1));
    end = endOr(BaseDateTime.addDays(7 - w));
}

void TxDateTimeManager::GetDtiLastAndCurrentMonth(QDateTime &start, QDateTime &end) const
{
    GetDtiLastNoOfMonthsAndCurent(start, end, 1);
}

void TxDateTimeManager::GetDtiLastYear(QDateTime &start, QDateTime &end) const
{
    const int year = BaseDateTime.date().year() - 1;
    start = midnight(year, 1, 1);
    end = midnight(year, 12, 31);
}

void TxDateTimeManager::GetDtiLastNoOfDays(QDateTime &start, QDateTime &end, int n) const
{
    // The base's day is one of the n: 7 days ending on the 15th start on the 9th.
    start = BaseDateTime.addDays(-(n - 1));
    end = BaseDateTime;
}

void TxDateTimeManager::GetDtiLastNoOfMonths(QDateTime &start, QDateTime &end, int n) const
{
    int year = BaseDateTime.date().year();
    int month = BaseDateTime.date().month();
    // year and month are moved in place, so the end must be taken between the two steps. For May
    // 2024 and n = 3 the end is 30 April and the start 1 February.
    stepBack(year, month, 1);
    end = lastOfMonth(year, month);
    stepBack(year, month, n - 1);
    start = firstOfMonth(year, month);
}

void TxDateTimeManager::GetDtiLastNoOfMonthsAndCurent(QDateTime &start, QDateTime &end, int n) const
{
    int year = BaseDateTime.date().year();
    int month = BaseDateTime.date().month();
    // Taken before stepBack overwrites the current month. With n = 2 in May the start is 1 March,
    // three calendar months in all.
    end = endOr(lastOfMonth(year, month));
    stepBack(year, month, n);
    start = firstOfMonth(year, month);
}

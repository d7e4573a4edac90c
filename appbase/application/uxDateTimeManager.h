// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxDateTimeManager: a numbered date range (the NUMER of a PRZEDZIALY_CZASOWE row) as a start and an
// end, computed from a base moment. A short-lived local object:
//     TxDateTimeManager m(numer, QString(), QString(), false, true, QDateTime::currentDateTime());
//     QString od, do_; m.GetStrDates(od, do_);
// Weeks run from Monday to Sunday. Bounds reached by whole days keep the base's time of day; bounds
// on a calendar date (first or last of a month, 1 January, 31 December) are at 00:00. Without the
// future flag a range that contains the base ends at the base itself.
//
// Codes: 1 today, 2 this week, 3 this month, 4 this year, 5 last week, 6 last and this week, 7 last
// month, 8 last and this month, 9/10/11 the last 3/6/9 months, 12 last year, 13/14/15 the last
// 7/14/30 days, 16..19 this and the 2/3/6/9 months before. Any other code leaves the outputs alone.

#include "pkgAppBase_export.h"

#include <QDateTime>
#include <QString>

class PKGAPPBASE_EXPORT TxDateTimeManager
{
public:
    // No range, now.
    TxDateTimeManager();
    TxDateTimeManager(int range, const QString &extraText, const QString &dateFormat, bool futureDateTime,
                      bool extraFlag, const QDateTime &base);
    // The range read from text as a decimal integer, 0 when it is not one.
    TxDateTimeManager(const QString &rangeText, const QString &extraText, const QString &dateFormat,
                      bool futureDateTime, bool extraFlag, const QDateTime &base);

    void SetFutureDateTime(bool future) { FutureDateTime = future; }

    void GetDates(QDateTime &start, QDateTime &end) const;
    // Both texts of day 0 (1899-12-30) unless the range sets them; DateFormat (FormatDateTime) when
    // set, else the short date.
    void GetStrDates(QString &start, QString &end) const;

    void GetDtiToday(QDateTime &start, QDateTime &end) const;
    void GetDtiThisWeek(QDateTime &start, QDateTime &end) const;
    void GetDtiThisMonth(QDateTime &start, QDateTime &end) const;
    void GetDtiThisYear(QDateTime &start, QDateTime &end) const;
    void GetDtiLastWeek(QDateTime &start, QDateTime &end) const;
    void GetDtiLastAndCurrentWeek(QDateTime &start, QDateTime &end) const;
    void GetDtiLastAndCurrentMonth(QDateTime &start, QDateTime &end) const;
    void GetDtiLastYear(QDateTime &start, QDateTime &end) const;
    void GetDtiLastNoOfDays(QDateTime &start, QDateTime &end, int n) const;
    void GetDtiLastNoOfMonths(QDateTime &start, QDateTime &end, int n) const;
    void GetDtiLastNoOfMonthsAndCurent(QDateTime &start, QDateTime &end, int n) const;

    int Range = 0;
    QString ExtraText;
    QString DateFormat;
    bool FutureDateTime = false;
    bool ExtraFlag = true;
    QDateTime BaseDateTime;

private:
    // The end of a range that contains the base: the period's end with the future flag, else the base.
    QDateTime endOr(const QDateTime &periodEnd) const { return FutureDateTime ? periodEnd : BaseDateTime; }
    int weekday() const;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The date-range manager's nineteen ranges and the period choices of LogCommon, for fixed moments.
#include "uLogCommon.h"
#include "uxDateTimeManager.h"

#include <gtest/gtest.h>

#include <ostream>

// Pins down how a numeric period code and a base moment turn into a start and an end, first
// through TxDateTimeManager and then through LogCommon::UstawDatyDlaOkresu. The two follow
// different rules for the same codes, so each has its own table of expected values. Base moments
// are fixed texts parsed by one helper, which keeps the results independent of the day of the run
// except where a period ends at today. This printer makes failed comparisons readable down to the
// millisecond; it stays outside the unnamed namespace so that Google Test finds it by the
// namespace of QDateTime.
inline void PrintTo(const QDateTime &d, std::ostream *os)
{
    *os << d.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toStdString();
}

namespace {

// The text must match the pattern in full, milliseconds included; anything else gives an invalid
// QDateTime instead of an error.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

// Moments are kept as plain text, so the table is constant data and parsing happens inside the
// test.
struct RangeCase
{
    const char *base;
    int code;
    // Lets a range that is still running reach its natural end instead of stopping at the base.
    // For code 3 on 15 May the end moves from 15 May 14:30 to 31 May 00:00. Ranges already over,
    // such as code 5, come out the same either way.
    bool future;
    // Ranges counted in days or weeks keep the base's time of day, while those aligned to months
    // or years start at midnight. On Wednesday 15 May at 14:30, code 2 starts on Monday 13 May at
    // 14:30, but code 3 on 1 May at 00:00.
    const char *start;
    // The last day is included, yet a month's end is its last day at 00:00, not the last moment of
    // that day.
    const char *end;
};

// Wednesday 15 May 2024 14:30 unless the base says otherwise.
const RangeCase kRanges[] = {
    {"2024-05-15 14:30:00.000", 1, false, "2024-05-15 14:30:00.000", "2024-05-15 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 2, false, "2024-05-13 14:30:00.000", "2024-05-15 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 2, true, "2024-05-13 14:30:00.000", "2024-05-19 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 3, false, "2024-05-01 00:00:00.000", "2024-05-15 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 3, true, "2024-05-01 00:00:00.000", "2024-05-31 00:00:00.000"},
    {"2024-05-15 14:30:00.000", 4, false, "2024-01-01 00:00:00.000", "2024-05-15 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 4, true, "2024-01-01 00:00:00.000", "2024-12-31 00:00:00.000"},
    {"2024-05-15 14:30:00.000", 5, false, "2024-05-06 14:30:00.000", "2024-05-12 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 5, true, "2024-05-06 14:30:00.000", "2024-05-12 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 6, false, "2024-05-06 14:30:00.000", "2024-05-15 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 6, true, "2024-05-06 14:30:00.000", "2024-05-19 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 7, true, "2024-04-01 00:00:00.000", "2024-04-30 00:00:00.000"},
    {"2024-05-15 14:30:00.000", 8, false, "2024-04-01 00:00:00.000", "2024-05-15 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 8, true, "2024-04-01 00:00:00.000", "2024-05-31 00:00:00.000"},
    {"2024-05-15 14:30:00.000", 9, false, "2024-02-01 00:00:00.000", "2024-04-30 00:00:00.000"},
    {"2024-05-15 14:30:00.000", 10, false, "2023-11-01 00:00:00.000", "2024-04-30 00:00:00.000"},
    {"2024-05-15 14:30:00.000", 11, false, "2023-08-01 00:00:00.000", "2024-04-30 00:00:00.000"},
    {"2024-05-15 14:30:00.000", 12, true, "2023-01-01 00:00:00.000", "2023-12-31 00:00:00.000"},
    {"2024-05-15 14:30:00.000", 13, false, "2024-05-09 14:30:00.000", "2024-05-15 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 14, true, "2024-05-02 14:30:00.000", "2024-05-15 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 15, false, "2024-04-16 14:30:00.000", "2024-05-15 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 16, false, "2024-03-01 00:00:00.000", "2024-05-15 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 16, true, "2024-03-01 00:00:00.000", "2024-05-31 00:00:00.000"},
    {"2024-05-15 14:30:00.000", 17, false, "2024-02-01 00:00:00.000", "2024-05-15 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 18, false, "2023-11-01 00:00:00.000", "2024-05-15 14:30:00.000"},
    {"2024-05-15 14:30:00.000", 19, true, "2023-08-01 00:00:00.000", "2024-05-31 00:00:00.000"},
    // January: the previous month lies in the previous year
    {"2024-01-15 08:00:00.000", 7, false, "2023-12-01 00:00:00.000", "2023-12-31 00:00:00.000"},
    {"2024-01-15 08:00:00.000", 8, false, "2023-12-01 00:00:00.000", "2024-01-15 08:00:00.000"},
    {"2024-01-15 08:00:00.000", 9, false, "2023-10-01 00:00:00.000", "2023-12-31 00:00:00.000"},
    // a leap February
    {"2024-03-10 08:00:00.000", 7, false, "2024-02-01 00:00:00.000", "2024-02-29 00:00:00.000"},
    // Monday 13 May: the week starts on the base's own date
    {"2024-05-13 09:15:00.000", 2, true, "2024-05-13 09:15:00.000", "2024-05-19 09:15:00.000"},
    {"2024-05-13 09:15:00.000", 5, false, "2024-05-06 09:15:00.000", "2024-05-12 09:15:00.000"},
    // Sunday 19 May: the future end of this week is the base itself
    {"2024-05-19 18:00:00.000", 2, true, "2024-05-13 18:00:00.000", "2024-05-19 18:00:00.000"},
    {"2024-05-19 18:00:00.000", 6, false, "2024-05-06 18:00:00.000", "2024-05-19 18:00:00.000"},
};

// Runs each row through a fresh manager, with the base passed in so that the clock plays no part.
// Code 9 shows the month arithmetic: from 15 May it covers the three full months before, 1
// February to 30 April.
TEST(TxDateTimeManager, RangesForFixedMoments)
{
    for (const RangeCase &c : kRanges) {
        // The rows share the same two expectations, so the trace is what tells which row failed.
        SCOPED_TRACE(testing::Message() << c.base << " code " << c.code << (c.future ? " future" : ""));
        TxDateTimeManager m(c.code, QString(), QString(), c.future, true, at(c.base));
        QDateTime start, end;
        m.GetDates(start, end);
        EXPECT_EQ(start, at(c.start));
        EXPECT_EQ(end, at(c.end));
    }
}

// An unknown number and a text that is no number are treated alike: GetDates writes nothing, so a
// caller keeps whatever its variables held.
TEST(TxDateTimeManager, CodesOutsideTheTableLeaveOutputsAlone)
{
    const QDateTime base = at("2024-05-15 14:30:00.000");
    // A recognisable value put in both outputs beforehand; if GetDates wrote anything else, even
    // an invalid date, the comparison would show it.
    const QDateTime mark = at("2001-02-03 04:05:06.000");
    for (const QString &range :
         {QStringLiteral("20"), QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("-1")}) {
        TxDateTimeManager m(range, QString(), QString(), true, true, base);
        QDateTime start = mark, end = mark;
        m.GetDates(start, end);
        EXPECT_EQ(start, mark) << range.toStdString();
        EXPECT_EQ(end, mark);
        // The text variant behaves differently for the same codes: it does write its outputs, and
        // both get 1899-12-30 rather than staying empty.
        QString from, to;
        m.GetStrDates(from, to);
        EXPECT_EQ(from, QStringLiteral("1899-12-30"));
        EXPECT_EQ(to, QStringLiteral("1899-12-30"));
    }
}

// With an empty third argument the texts come out as year-month-day; otherwise that argument is
// the format.
TEST(TxDateTimeManager, TextsInShortDateOrGivenFormat)
{
    const QDateTime base = at("2024-05-15 14:30:00.000");
    QString from, to;
    TxDateTimeManager(QStringLiteral("8"), QString(), QString(), false, true, base).GetStrDates(from, to);
    EXPECT_EQ(from, QStringLiteral("2024-04-01"));
    EXPECT_EQ(to, QStringLiteral("2024-05-15"));
    // In this format "mm" is the month and "nn" the minutes, unlike the Qt patterns used elsewhere
    // here. Code 13 counts the base as one of its seven days, hence 9 May and not 8 May.
    TxDateTimeManager(QStringLiteral("13"), QString(), QStringLiteral("dd.mm.yyyy hh:nn"), false, true, base)
        .GetStrDates(from, to);
    EXPECT_EQ(from, QStringLiteral("09.05.2024 14:30"));
    EXPECT_EQ(to, QStringLiteral("15.05.2024 14:30"));

    TxDateTimeManager later(3, QString(), QString(), false, true, base);
    // Setting the flag after construction must still count: the end becomes 31 May although the
    // manager was built with the flag off.
    later.SetFutureDateTime(true);
    later.GetStrDates(from, to);
    EXPECT_EQ(to, QStringLiteral("2024-05-31"));
}

// The period choices of the lists differ from the ranges above: whole days, ends at the last
// millisecond, no future flag, and 14 and 15 end at today.
TEST(LogCommonOkresy, PeriodsForFixedMoments)
{
    // Taken from the clock, because codes 14 and 15 end at the current day's midnight whatever the
    // base is.
    const QDateTime today = QDateTime(QDate::currentDate(), QTime(0, 0));
    struct Case
    {
        const char *d;
        int code;
        // Held as QDateTime rather than text, since an expected end may be the computed value
        // above.
        QDateTime start;
        QDateTime end;
    };
    // Code 13 goes back seven full days here, to 8 May 14:30, one day earlier than the manager's
    // range of the same code. Codes 1, 13, 14 and 15 keep the base's time at the start; the other
    // codes listed start at midnight.
    const Case cases[] = {
        {"2024-05-15 14:30:00.000", 1, at("2024-05-15 14:30:00.000"), at("2024-05-15 14:30:00.000")},
        {"2024-05-15 14:30:00.000", 2, at("2024-05-13 00:00:00.000"), at("2024-05-19 23:59:59.999")},
        {"2024-05-15 14:30:00.000", 3, at("2024-05-01 00:00:00.000"), at("2024-05-31 23:59:59.999")},
        {"2024-05-15 14:30:00.000", 4, at("2024-01-01 00:00:00.000"), at("2024-12-31 23:59:59.999")},
        {"2024-05-15 14:30:00.000", 6, at("2024-05-06 00:00:00.000"), at("2024-05-19 23:59:59.999")},
        {"2024-05-15 14:30:00.000", 8, at("2024-04-01 00:00:00.000"), at("2024-05-31 23:59:59.999")},
        {"2024-05-15 14:30:00.000", 12, at("2023-01-01 00:00:00.000"), at("2023-12-31 23:59:59.999")},
        {"2024-05-15 14:30:00.000", 13, at("2024-05-08 14:30:00.000"), at("2024-05-15 14:30:00.000")},
        {"2024-05-15 14:30:00.000", 14, at("2024-05-01 14:30:00.000"), today},
        {"2024-05-15 14:30:00.000", 15, at("2024-04-15 14:30:00.000"), today},
        {"2024-05-15 14:30:00.000", 16, at("2024-03-01 00:00:00.000"), at("2024-05-31 23:59:59.999")},
        {"2024-05-15 14:30:00.000", 17, at("2024-02-01 00:00:00.000"), at("2024-05-31 23:59:59.999")},
        {"2024-05-15 14:30:00.000", 18, at("2023-11-01 00:00:00.000"), at("2024-05-31 23:59:59.999")},
        {"2024-05-15 14:30:00.000", 19, at("2023-08-01 00:00:00.000"), at("2024-05-31 23:59:59.999")},
        {"2024-01-10 10:00:00.000", 8, at("2023-12-01 00:00:00.000"), at("2024-01-31 23:59:59.999")},
        {"2024-05-13 10:00:00.000", 2, at("2024-05-13 00:00:00.000"), at("2024-05-19 23:59:59.999")},
        {"2024-05-19 10:00:00.000", 6, at("2024-05-06 00:00:00.000"), at("2024-05-19 23:59:59.999")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " code " << c.code);
        QDateTime from, to;
        LogCommon::UstawDatyDlaOkresu(at(c.d), c.code, from, to);
        EXPECT_EQ(from, c.start);
        EXPECT_EQ(to, c.end);
    }
    // Codes without a period must leave both outputs untouched, so a caller has to give them
    // values first. Codes 5, 7 and 9 are among them, although the manager has ranges for these.
    const QDateTime mark = at("2001-02-03 04:05:06.000");
    for (const int code : {0, 5, 7, 9, 20}) {
        QDateTime from = mark, to = mark;
        LogCommon::UstawDatyDlaOkresu(at("2024-05-15 14:30:00.000"), code, from, to);
        EXPECT_EQ(from, mark) << code;
        EXPECT_EQ(to, mark) << code;
    }
}

}   // namespace

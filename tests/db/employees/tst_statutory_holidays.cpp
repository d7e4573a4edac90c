// SPDX-License-Identifier: GPL-3.0-or-later
// The statutory holidays a new database holds: the fixed days and the moving ones of Easter, with
// the days added by later laws, for the years the work calendar generates.

#include "DictionarySession.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct HolidayYear
{
    int year;
    int days;
    const char *moving;   // Easter Sunday, Easter Monday, Pentecost, Corpus Christi
};

const HolidayYear kYears[] = {
    {2000, 12, "2000-04-23,2000-04-24,2000-06-11,2000-06-22"},
    {2010, 12, "2010-04-04,2010-04-05,2010-05-23,2010-06-03"},
    {2011, 13, "2011-04-24,2011-04-25,2011-06-12,2011-06-23"},
    {2024, 13, "2024-03-31,2024-04-01,2024-05-19,2024-05-30"},
    {2025, 14, "2025-04-20,2025-04-21,2025-06-08,2025-06-19"},
    {2038, 14, "2038-04-25,2038-04-26,2038-06-13,2038-06-24"},
    {2099, 14, "2099-04-12,2099-04-13,2099-05-31,2099-06-11"},
};

}   // namespace

TEST(StatutoryHolidays, EachYearHoldsItsFixedAndMovingDays)
{
    DictionarySession s;
    for (const HolidayYear &y : kYears) {
        SCOPED_TRACE(y.year);
        const QString year = QString::number(y.year);
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || '/' || COUNT(DISTINCT DZIEN) FROM DNI_WOLNE WHERE ROK = ")
                          + year + QStringLiteral(" AND EXTRACT(YEAR FROM DZIEN) = ") + year),
                  QString::number(y.days) + u'/' + QString::number(y.days));
        EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(D, ',') FROM (SELECT CAST(DZIEN AS VARCHAR(10)) AS D FROM "
                                         "DNI_WOLNE WHERE ROK = ")
                          + year
                          + QStringLiteral(" AND UWAGI IN ('Wielkanoc', 'Poniedziałek Wielkanocny', 'Zielone "
                                           "Świątki', 'Boże Ciało') ORDER BY DZIEN)")),
                  QLatin1String(y.moving));
        // Easter is a Sunday, Corpus Christi a Thursday.
        EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(EXTRACT(WEEKDAY FROM DZIEN), ',') FROM (SELECT DZIEN FROM "
                                         "DNI_WOLNE WHERE ROK = ")
                          + year + QStringLiteral(" AND UWAGI IN ('Wielkanoc', 'Boże Ciało') ORDER BY DZIEN)")),
                  QStringLiteral("0,4"));
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || ':' || MIN(ROK) || ':' || MAX(ROK) FROM DNI_WOLNE")),
              QStringLiteral("1364:2000:2099"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DNI_WOLNE WHERE DZIEN IN ('2024-12-24', '2010-01-06')")),
              QStringLiteral("0"));
}

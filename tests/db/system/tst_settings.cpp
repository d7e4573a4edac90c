// SPDX-License-Identifier: GPL-3.0-or-later
// What a new database holds, the system constants and advanced settings as the login copies
// them, the server's date, the formula variables view and the time intervals.

#include "DictionarySession.h"
#include "uvynTable.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The row as the login copies it: by key 1 through the table record, every column under its name.
TvynRecord rowOne(DictionarySession &s, const char *table)
{
    // The result of the select is not checked here. If key 1 is missing, the record stays without
    // its columns, and the callers fail when they look for them.
    TvynRecord row;
    s.table(QLatin1String(table)).SelectRecordPk(&row, QStringLiteral("1"), true);
    return row;
}

}   // namespace

TEST(NewDatabase, HoldsOneRowOfEachOneRowTableAndNoUserOrPassword)
{
    DictionarySession s;
    // An empty condition counts the whole table, so the result 1 also rules out a second row
    // beside the one with key 1.
    for (const char *table : {"KONFIGURACJA", "STALE_SYSTEMOWE", "USTAWIENIA"})
        EXPECT_EQ(s.table(QLatin1String(table)).RecordCount(QString()), 1) << table;
    for (const char *table : {"UZYTKOWNICY", "UZYTKOWNICY_UPRAWNIENIA", "UZYTKOWNICY_ROLE", "KOMPUTERY", "LOGOWANIA"})
        EXPECT_EQ(s.table(QLatin1String(table)).RecordCount(QString()), 0) << table;
    EXPECT_GT(s.table(QStringLiteral("UPRAWNIENIA")).RecordCount(QString()), 0);
    // No secret comes with the database.
    const TvynRecord configuration = rowOne(s, "KONFIGURACJA");
    for (const char *column : {"SMTP_PASSWORD", "MYSQL_PASSWORD", "HOL_HASLO", "SMTP_LOGIN", "HOL_LOGIN"})
        EXPECT_EQ(configuration.at(QLatin1String(column)), QString()) << column;
}

TEST(SystemConstants, RowOneHoldsAnIntegerInEveryColumnAndNamesNoUser)
{
    DictionarySession s;
    const TvynRecord row = rowOne(s, "STALE_SYSTEMOWE");
    const vyn::dict::Record *record = sysdict::findRecord(QStringLiteral("STALE_SYSTEMOWE"));
    // An assertion rather than an expectation, because the pointer is used right below and a table
    // without a described record would give null.
    ASSERT_TRUE(record);
    // The record's columns, and the extra ones db/PENDING.md lists (the schema check holds those).
    EXPECT_GE(row.size(), record->columns.size());
    for (const vyn::dict::Column &c : record->columns)
        EXPECT_NE(row.find(QLatin1String(c.name)), row.end()) << c.name;
    // Goes over what the table returned, not over the described columns, so the extra columns are
    // held to the same rule. An empty value fails as well, since toInt reports failure for empty
    // text.
    for (const auto &[column, value] : row) {
        bool whole = false;
        value.toInt(&whole);
        EXPECT_TRUE(whole) << column.toStdString() << " = " << value.toStdString();
    }
    // These constants would name a user by key; 0 fits a new database, which has no users to point
    // to.
    for (const char *user : {"UZT_ADMIN", "UZT_VYN", "UZT_PRODUKCJA"})
        EXPECT_EQ(row.at(QLatin1String(user)), QStringLiteral("0")) << user;
}

TEST(AdvancedSettings, RowOneHasEverySwitchOffAndItsKeyGenerator)
{
    DictionarySession s;
    const TvynRecord row = rowOne(s, "USTAWIENIA");
    const vyn::dict::Record *record = sysdict::findRecord(QStringLiteral("USTAWIENIA"));
    ASSERT_TRUE(record);
    // Equal here, where the system constants allow more: a column added to the table without its
    // entry in the record fails this line.
    EXPECT_EQ(row.size(), record->columns.size());
    // The names are plain character pointers, so one side is wrapped in a string view; comparing
    // them directly would compare addresses.
    for (const vyn::dict::Column &c : record->columns)
        EXPECT_EQ(row.at(QLatin1String(c.name)), QLatin1String(std::string_view(c.name) == "ID" ? "1" : "0")) << c.name;
    // Asking for the next number proves that the generator exists. Generators work outside
    // transactions in Firebird, so the number stays used even if the session's work is dropped.
    EXPECT_FALSE(s.value(QStringLiteral("SELECT GEN_ID(G_UST_ID, 1) FROM RDB$DATABASE")).isEmpty());
}

// The expression stands where a column name normally does. The table holds one row, so the select
// returns one value.
TEST(ServerDate, IsSelectedFromTheSystemConstantsTable)
{
    DictionarySession s;
    TvynTable &constants = s.table(QStringLiteral("STALE_SYSTEMOWE"));
    QString date;
    QString timestamp;
    ASSERT_GT(constants.SelectFieldWhere(date, QStringLiteral("CURRENT_DATE"), QString()), 0);
    ASSERT_GT(constants.SelectFieldWhere(timestamp, QStringLiteral("CURRENT_TIMESTAMP"), QString()), 0);

    const QDate today = QDate::fromString(date, Qt::ISODate);
    ASSERT_TRUE(today.isValid()) << date.toStdString();
    // One day of difference is allowed, because midnight can pass between the server's answer and
    // the local clock's.
    EXPECT_LE(std::abs(today.daysTo(QDate::currentDate())), 1);
    // The first 19 characters are the date and the time to the second. Fractions or a zone that
    // may follow would not fit the format and would make the value invalid.
    const QDateTime now = QDateTime::fromString(timestamp.left(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    ASSERT_TRUE(now.isValid()) << timestamp.toStdString();
    // Two minutes leave room for a slow run, but not for a different time zone: the server and the
    // test must share their local time.
    EXPECT_LE(std::abs(now.secsTo(QDateTime::currentDateTime())), 120);
}

TEST(FormulaVariables, TheViewListsTheNamedSlotsWithStableNumbers)
{
    DictionarySession s;
    // Three kinds of slot: ZM1 with a name and a description, ZM2 with an empty name, ZM3 with a
    // name and no description set.
    TvynRecord values{{QStringLiteral("ZM1"), QStringLiteral("DL")},
                      {QStringLiteral("ZM1_OPIS"), QStringLiteral("Długość")},
                      {QStringLiteral("ZM2"), QString()},
                      {QStringLiteral("ZM3"), QStringLiteral("SZ")}};
    QString field;
    ASSERT_EQ(s.table(QStringLiteral("KONFIGURACJA")).UpdatePk(&values, field, QStringLiteral("1"), false, true), 1);

    TvynRecordSet rows;
    s.view(QStringLiteral("V_ZMIENNE")).SelectRecordSet(&rows, QString(), QStringLiteral("ID"), true);
    // The slot with the empty name is left out. Any other slot that is filled in a new database
    // would change this count too.
    ASSERT_EQ(rows.size(), 2u);
    // The whole record is compared, so a column added to the view fails here even if the four
    // values stay right.
    EXPECT_EQ(rows[0],
              (TvynRecord{{QStringLiteral("ID"), QStringLiteral("1")},
                          {QStringLiteral("ZMIENNA"), QStringLiteral("DL")},
                          {QStringLiteral("OPIS"), QStringLiteral("Długość")},
                          {QStringLiteral("ZMIENNA_OPIS"), QStringLiteral("DL (Długość)")}}));
    // The number is that of the slot, not the position in the list: the second row is 3 because
    // slot 2 is skipped. Clearing one name therefore does not renumber the others.
    EXPECT_EQ(rows[1].at(QStringLiteral("ID")), QStringLiteral("3"));
    EXPECT_EQ(rows[1].at(QStringLiteral("ZMIENNA_OPIS")), QStringLiteral("SZ"));

    // A variable's number by its name, as the recipes module asks for it.
    TvynView &variables = s.view(QStringLiteral("V_ZMIENNE"));
    const TvynRecord byName{{QStringLiteral("ZMIENNA"), QStringLiteral("SZ")}};
    QString id;
    // The condition is built by the view from the record's fields, so the search by name takes the
    // same path as any other filter.
    variables.SelectFieldWhere(id, QStringLiteral("ID"), variables.MakeWhere(&byName, QString()));
    EXPECT_EQ(id, QStringLiteral("3"));
    const TvynRecord unknown{{QStringLiteral("ZMIENNA"), QStringLiteral("XX")}};
    EXPECT_FALSE(variables.RecExists(variables.MakeWhere(&unknown, QString())));
    EXPECT_TRUE(s.refusals().isEmpty()) << s.refusals().join(QLatin1Char('\n')).toStdString();
}

// Keys start at 1 and range numbers at 0, so key 1 holds number 0 and key 20 holds number 19. Code
// that goes from one to the other has to shift by one.
TEST(TimeIntervals, KeyNPlusOneHoldsRangeNumberNWithAName)
{
    DictionarySession s;
    TvynTable &intervals = s.table(QStringLiteral("PRZEDZIALY_CZASOWE"));
    EXPECT_EQ(intervals.RecordCount(QString()), 20);
    QSet<QString> names;
    for (int key = 1; key <= 20; ++key) {
        TvynRecord row;
        ASSERT_GT(intervals.SelectRecordPk(&row, QString::number(key), true), 0) << key;
        EXPECT_EQ(row.at(QStringLiteral("NUMER")), QString::number(key - 1)) << key;
        EXPECT_FALSE(row.at(QStringLiteral("OPIS")).isEmpty()) << key;
        names.insert(row.at(QStringLiteral("OPIS")));
    }
    // A set drops repeated names, so 20 entries left from 20 rows mean that no two intervals share
    // a name.
    EXPECT_EQ(names.size(), 20);
    // The user settings' default key: no limit.
    EXPECT_EQ(s.value(QStringLiteral("SELECT NUMER FROM PRZEDZIALY_CZASOWE WHERE ID = 1")), QStringLiteral("0"));
}

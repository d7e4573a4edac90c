// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance records as data, and writes through them with the table layer's required and
// unique checks on the database the program creates.

#include "Convert.h"
#include "DictionaryBuild.h"
#include "DictionarySession.h"
#include "RecordTestSupport.h"
#include "uvynTable.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace vyn::dict;
using sysdict::columnOf;
using sysdict::insert;
using sysdict::key;
using sysdict::record;

namespace {

// What a form writes for an integer left empty; the table layer refuses "" for a number column.
const QString kNull = QStringLiteral("_@NULL");

// Fills the columns a form would send, so that the insert passes the required check, and returns
// the key, or an empty string when the insert does not answer a positive number. With the default
// batch the object has none, so many such objects can stand side by side.
QString machine(DictionarySession &s, const QString &code, const QString &batch = kNull)
{
    const QString id = key(s, "G_MSZ_ID");
    TvynRecord values{{QStringLiteral("ID"), id},
                      {QStringLiteral("KOD"), code},
                      {QStringLiteral("FK_KNT_PRODUCENT"), QStringLiteral("1")},
                      {QStringLiteral("UZT_ID"), QStringLiteral("0")},
                      {QStringLiteral("DOPUSZCZENIE_UDT"), QStringLiteral("0")},
                      {QStringLiteral("RODZAJ"), QStringLiteral("0")},
                      {QStringLiteral("WARTOSC"), QStringLiteral("0")},
                      {QStringLiteral("CENA_ZAKUPU"), QStringLiteral("0")},
                      {QStringLiteral("FK_MSZ_WLT_CENA_ZAKUPU"), QStringLiteral("1")},
                      {QStringLiteral("FK_MSZ_WLT_WARTOSC"), QStringLiteral("1")},
                      {QStringLiteral("FK_MSZ_PRT"), batch}};
    return insert(s, "MASZYNY", values) > 0 ? id : QString();
}

// Builds the values without inserting them, so a test can change a column first or pass a kind
// that must be refused. A new key is drawn on each call, so two records never clash on ID.
TvynRecord activity(DictionarySession &s, const QString &kind)
{
    return {{QStringLiteral("ID"), key(s, "G_DZL_ID")},
            {QStringLiteral("KOD"), QString()},
            {QStringLiteral("OPIS"), QString()},
            {QStringLiteral("RODZAJ"), kind},
            {QStringLiteral("FK_DZL_PRC"), kNull},
            {QStringLiteral("PRIORYTET"), kNull},
            {QStringLiteral("FK_DZL_OJD"), QStringLiteral("0")}};
}

}   // namespace

TEST(MaintenanceRecords, SpotTable)
{
    // One expected record: its identifier and number of columns. The count catches a column added
    // to or dropped from the record even when no test names it.
    struct Spot
    {
        const char *table;
        const char *identifier;
        std::size_t columns;
    };
    const Spot spots[] = {
        {"MASZYNY", "MI_MSZ", 48},   {"MSZ_2_PRD", "MI_M2P", 4},       {"SERWIS_DZIALANIA", "MI_SRWDZL", 12},
        {"DZIALANIA", "MI_DZL", 24}, {"LICZNIKI_WPISY", "MI_LWP", 11}, {"GRUPY_DZIALAN", "MI_GDZ", 3}};
    for (const Spot &spot : spots) {
        SCOPED_TRACE(spot.table);
        const Record &r = record(spot.table);
        EXPECT_EQ(r.kind, RecordKind::Table);
        EXPECT_STREQ(r.identifier.text, spot.identifier);
        EXPECT_STREQ(r.key, "ID");
        EXPECT_EQ(r.columns.size(), spot.columns);
    }
    // The table has just four columns, and UZT_ID has to be one of them.
    EXPECT_NE(columnOf("MSZ_2_PRD", "UZT_ID"), nullptr);

    // No record stands under MI_SDZ: the service-order activities are MI_SRWDZL's.
    for (std::span<const Record> file : allRecords())
        for (const Record &r : file)
            EXPECT_STRNE(r.identifier.text, "MI_SDZ") << r.name;

    struct Flags
    {
        const char *table;
        const char *column;
        FieldType type;
        bool required;
        const char *caption;
    };
    // WARTOSC stands here twice on purpose: a required number in MASZYNY and an optional text in
    // MASZYNY_CECHY_WARTOSCI, so type and flag belong to the table and not to the column name. Two
    // captions are just the column name, once with its underscore turned into a space.
    const Flags flags[] = {{"MASZYNY", "ROK_PRODUKCJI", tDate, false, "Rok produkcji"},
                           {"MASZYNY", "WARTOSC", tNum, true, "WARTOSC"},
                           {"MASZYNY_CECHY_WARTOSCI", "WARTOSC", tText, false, "Wartość"},
                           {"SERWIS_CZESCI", "ILOSC", tNum, true, "Ilość"},
                           {"DZIALANIA", "POWIADOMIENIA_OKRES", tInt, true, "POWIADOMIENIA OKRES"}};
    for (const Flags &f : flags) {
        SCOPED_TRACE(std::string(f.table) + "." + f.column);
        const Column *c = columnOf(f.table, f.column);
        // ASSERT ends the test here, because the next lines read through the pointer.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->type, f.type);
        EXPECT_EQ(c->required, f.required);
        // Both sides are decoded as UTF-8, since captions such as "Wartość" hold letters outside
        // ASCII.
        EXPECT_EQ(QString::fromUtf8(c->caption), QString::fromUtf8(f.caption));
    }

    // Column names are matched exactly, letter case included.
    EXPECT_EQ(fieldMap(record("MASZYNY").columns).count(QStringLiteral("Kod")), 0u);
    // KOD is a column of MASZYNY but not of MASZYNY_CECHY, whose rows carry NAZWA.
    EXPECT_EQ(fieldMap(record("MASZYNY_CECHY").columns).count(QStringLiteral("KOD")), 0u);
}

TEST(MaintenanceWrites, RequiredKindOfAnActivityWhileItsOptionalColumnsMayStayEmpty)
{
    DictionarySession s;
    // The required column is refused in both spellings of empty, the empty text and the null
    // marker.
    for (const QString &kind : {QString(), kNull}) {
        QString field;
        // -102 is the answer for a missing required value, and the name of the refused column
        // comes back through the last argument.
        EXPECT_EQ(insert(s, "DZIALANIA", activity(s, kind), &field), -102) << kind.toStdString();
        EXPECT_EQ(field, QStringLiteral("RODZAJ"));
    }
    // An empty FK_DZL_PRC or PRIORYTET passes, as "" or as the null marker, and is stored as NULL.
    for (const QString &empty : {QString(), kNull}) {
        // The kind is valid this time, so the two columns set below are the only thing under test.
        TvynRecord values = activity(s, QStringLiteral("1"));
        values[QStringLiteral("FK_DZL_PRC")] = empty;
        values[QStringLiteral("PRIORYTET")] = empty;
        EXPECT_GT(insert(s, "DZIALANIA", values), 0) << empty.toStdString();
    }
    // The refused records above also had both columns empty, so a count of exactly 2 shows as well
    // that they left no row behind.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DZIALANIA WHERE FK_DZL_PRC IS NULL AND PRIORYTET IS NULL")),
              QStringLiteral("2"));
}

TEST(MaintenanceWrites, UniqueBatchOfAnObjectAndDocumentLineOfACostRow)
{
    DictionarySession s;
    const QString first = machine(s, QStringLiteral("M-1"), QStringLiteral("500"));
    ASSERT_FALSE(first.isEmpty());
    QString field;
    // WARTOSC, a required column, is missing from this record, yet the expected answer is the
    // unique code -103 and not -102. The batch 500 is the one the first object already holds.
    TvynRecord second{{QStringLiteral("ID"), key(s, "G_MSZ_ID")},
                      {QStringLiteral("KOD"), QStringLiteral("M-2")},
                      {QStringLiteral("FK_MSZ_PRT"), QStringLiteral("500")}};
    EXPECT_EQ(insert(s, "MASZYNY", second, &field), -103);
    EXPECT_EQ(field, QStringLiteral("FK_MSZ_PRT"));
    // Two objects without a batch both pass, because NULL is not counted as a repeated value.
    EXPECT_FALSE(machine(s, QStringLiteral("M-3")).isEmpty());
    EXPECT_FALSE(machine(s, QStringLiteral("M-4")).isEmpty());

    // The service order and the cost type come first, as the cost rows below refer to both by key.
    const QString order = key(s, "G_SRW_ID");
    ASSERT_GT(insert(s, "SERWIS",
                     {{QStringLiteral("ID"), order},
                      {QStringLiteral("NUMER"), QStringLiteral("1")},
                      {QStringLiteral("TYP"), QStringLiteral("0")},
                      {QStringLiteral("FK_SRW_MSZ"), first},
                      {QStringLiteral("UZT_ID"), QStringLiteral("0")},
                      {QStringLiteral("STATUS"), QStringLiteral("0")}}),
              0);
    const QString type = key(s, "G_SST_ID");
    ASSERT_GT(insert(s, "SERWIS_SZCZEGOLY_TYPY",
                     {{QStringLiteral("ID"), type},
                      {QStringLiteral("KOD"), QStringLiteral("CZESCI")},
                      {QStringLiteral("SYSTEMOWY"), QStringLiteral("0")}}),
              0);
    // Each call draws a new ID and leaves the other values alike, so the document line is the one
    // thing that can make two rows clash.
    const auto costRow = [&](const QString &line) {
        return TvynRecord{{QStringLiteral("ID"), key(s, "G_SSZ_ID")},
                          {QStringLiteral("FK_SSZ_SRW"), order},
                          {QStringLiteral("KOSZT"), QStringLiteral("12")},
                          {QStringLiteral("FK_SSZ_SST"), type},
                          {QStringLiteral("AUTOMAT"), QStringLiteral("1")},
                          {QStringLiteral("RZECZYWISTY"), QStringLiteral("1")},
                          {QStringLiteral("FK_SSZ_DPZ"), line}};
    };
    EXPECT_GT(insert(s, "SERWIS_SZCZEGOLY", costRow(QStringLiteral("77"))), 0);
    EXPECT_EQ(insert(s, "SERWIS_SZCZEGOLY", costRow(QStringLiteral("77")), &field), -103);
    EXPECT_EQ(field, QStringLiteral("FK_SSZ_DPZ"));
    // Rows without a document line may repeat, as with the batch of an object: the unique check
    // passes over NULL.
    EXPECT_GT(insert(s, "SERWIS_SZCZEGOLY", costRow(kNull)), 0);
    EXPECT_GT(insert(s, "SERWIS_SZCZEGOLY", costRow(kNull)), 0);
}

TEST(MaintenanceWrites, MetersShareCodesAndKeepTheTimeOfAReadingButPlansKeepTheDay)
{
    DictionarySession s;
    const QString object = machine(s, QStringLiteral("M-10"));
    ASSERT_FALSE(object.isEmpty());
    QStringList meters;
    // Both meters belong to the same object and carry the code MTH, so the second insert would
    // fail if the code had to be unique.
    for (int i = 0; i < 2; ++i) {
        meters << key(s, "G_LCZ_ID");
        EXPECT_GT(insert(s, "LICZNIKI",
                         {{QStringLiteral("ID"), meters.last()},
                          {QStringLiteral("FK_LCZ_MSZ"), object},
                          {QStringLiteral("KOD"), QStringLiteral("MTH")},
                          {QStringLiteral("FK_LCZ_JM"), QStringLiteral("1")},
                          {QStringLiteral("RODZAJ"), QStringLiteral("0")},
                          {QStringLiteral("SYSTEMOWY"), QStringLiteral("0")},
                          {QStringLiteral("LCZ_KOSZT"), QStringLiteral("0")}}),
                  0);
    }

    const QString reading = key(s, "G_LWP_ID");
    // The time goes in as the text DateTimeToStr makes, the same way the table layer gets it from
    // a caller, so the check below covers writing the text and reading it back in the layer.
    ASSERT_GT(
        insert(s, "LICZNIKI_WPISY",
               {{QStringLiteral("ID"), reading},
                {QStringLiteral("FK_LWP_LCZ"), meters.first()},
                {QStringLiteral("DATA"), vyn::rtl::DateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(14, 25, 36)))},
                {QStringLiteral("STAN"), QStringLiteral("1250")},
                {QStringLiteral("ZEROWANIE"), QStringLiteral("0")},
                {QStringLiteral("LWP_KOSZT"), QStringLiteral("0")}}),
        0);
    // The time is compared as seconds of the day, 14:25:36 being 51936, which avoids any text
    // format. EXTRACT gives seconds with a fraction, hence the cast to a whole number.
    EXPECT_EQ(s.value(QStringLiteral("SELECT EXTRACT(HOUR FROM DATA) * 3600 + EXTRACT(MINUTE FROM DATA) * 60 + "
                                     "CAST(EXTRACT(SECOND FROM DATA) AS INTEGER) FROM LICZNIKI_WPISY WHERE ID = ")
                      + reading),
              QString::number(14 * 3600 + 25 * 60 + 36));

    // The record is kept in a variable because the plan row below needs the key that activity drew
    // for it.
    const TvynRecord values = activity(s, QStringLiteral("0"));
    const QString action = values.at(QStringLiteral("ID"));
    ASSERT_GT(insert(s, "DZIALANIA", values), 0);
    const QString plan = key(s, "G_DPL_ID");
    ASSERT_GT(insert(s, "DZIALANIA_PLAN",
                     {{QStringLiteral("ID"), plan},
                      {QStringLiteral("FK_DPL_MSZ"), object},
                      {QStringLiteral("FK_DPL_DZL"), action},
                      {QStringLiteral("DATA_PLANOWANA"), vyn::rtl::DateToStr(QDate(2024, 3, 5))},
                      {QStringLiteral("CZAS_PLANOWANY"), QStringLiteral("0")},
                      {QStringLiteral("CZAS_RZECZYWISTY"), QStringLiteral("0")}}),
              0);
    // A column's type is not in RDB$RELATION_FIELDS itself; that table names the domain in
    // RDB$FIELD_SOURCE, and the join reads the type from RDB$FIELDS.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
                               "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'DZIALANIA_PLAN' "
                               "AND RF.RDB$FIELD_NAME = 'DATA_PLANOWANA'")),
        QStringLiteral("12"));   // DATE: no time of day
    // The day alone is checked, which would show a date whose day and month were swapped: 5 March
    // would come back as the 3rd.
    EXPECT_EQ(s.value(QStringLiteral("SELECT EXTRACT(DAY FROM DATA_PLANOWANA) FROM DZIALANIA_PLAN WHERE ID = ") + plan),
              QStringLiteral("5"));
}

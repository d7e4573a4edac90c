// SPDX-License-Identifier: GPL-3.0-or-later
// What the database does for maintained objects: the blank object's defaults, feature values that
// follow the object's group, keys of link rows, the object list's register row, and the period
// units with the date function that moves a date by them.

#include "DictionarySession.h"

#include <gtest/gtest.h>

namespace {

// The object's feature ids with a value row, in order, as "id,id".
QString featuresOf(DictionarySession &s, const QString &object)
{
    // LIST promises no order of its own, so the derived table sorts the rows first. An object
    // without value rows gives an empty text, which is what the "to no group" step compares with.
    return s.value(QStringLiteral("SELECT LIST(FK_MCC, ',') FROM (SELECT FK_MCC FROM MASZYNY_CECHY_WARTOSCI "
                                  "WHERE FK_MSZ = %1 ORDER BY FK_MCC)")
                       .arg(object));
}

QString newGroup(DictionarySession &s, const QString &name)
{
    // The key is drawn before the insert, so the caller gets it without reading the row back.
    const QString id = s.value(QStringLiteral("SELECT NEXT VALUE FOR G_GMS_ID FROM RDB$DATABASE"));
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (%1, '%2')").arg(id, name)));
    return id;
}

QString newFeature(DictionarySession &s, const QString &group)
{
    // ID is left to the database, so the new key has to be read back as the highest one. That
    // holds while keys rise and nobody else adds features; the tests also rely on the rise when
    // they expect a1, a2, a3 in this order.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO MASZYNY_CECHY (NAZWA, FK_GMS) VALUES ('cecha', %1)").arg(group)));
    return s.value(QStringLiteral("SELECT MAX(ID) FROM MASZYNY_CECHY"));
}

// A blank object: only its code and group (NULL for none); its ID.
QString blankObject(DictionarySession &s, const QString &code, const QString &group = QStringLiteral("NULL"))
{
    // The code is pasted between quotes and the group without them, so the default text NULL
    // becomes the SQL keyword. A code must therefore hold no apostrophe.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO MASZYNY (KOD, FK_GMS) VALUES ('%1', %2)").arg(code, group)));
    // The row is found again by its code, so codes must differ within one session.
    return s.value(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = '%1'").arg(code));
}

TEST(MachineObjects, ABlankObjectTakesTheUnspecifiedProducerTheBaseCurrencyAndZeros)
{
    DictionarySession s;
    const QString id = blankObject(s, QStringLiteral("PUSTY"));
    ASSERT_FALSE(id.isEmpty());
    // The expected ids are read from row 1 of STALE_SYSTEMOWE instead of being written here. One
    // NULL among the joined columns would turn the whole text NULL, so a default that is not
    // filled fails the comparison too.
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_KNT_PRODUCENT || ',' || FK_MSZ_WLT_CENA_ZAKUPU || ',' || "
                                     "FK_MSZ_WLT_WARTOSC || ',' || RODZAJ || ',' || DOPUSZCZENIE_UDT || ',' || "
                                     "UZT_ID || ',' || CAST(WARTOSC AS INTEGER) || ',' || CAST(CENA_ZAKUPU AS INTEGER) "
                                     "FROM MASZYNY WHERE ID = %1")
                          .arg(id)),
              s.value(QStringLiteral("SELECT KNT_NIEOKRESLONY || ',' || WLT_PODSTAWOWA || ',' || WLT_PODSTAWOWA "
                                     "|| ',0,0,0,0,0' FROM STALE_SYSTEMOWE WHERE ID = 1")));
    // Given values stay.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO MASZYNY (KOD, RODZAJ, FK_MSZ_WLT_WARTOSC, WARTOSC) "
                                     "VALUES ('BUDYNEK', 3, 2, 12.5)")));
    // Multiplying by 10 before the cast keeps the fraction visible: 12.5 becomes 125, while a
    // value cut to 12 would show as 120.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT RODZAJ || ',' || FK_MSZ_WLT_WARTOSC || ',' || CAST(10 * WARTOSC AS INTEGER) FROM MASZYNY "
                  "WHERE KOD = 'BUDYNEK'")),
              QStringLiteral("3,2,125"));
}

TEST(MachineObjects, FeatureValuesFollowTheObjectsGroup)
{
    DictionarySession s;
    const QString a = newGroup(s, QStringLiteral("A"));
    const QString b = newGroup(s, QStringLiteral("B"));
    const QString a1 = newFeature(s, a);
    const QString a2 = newFeature(s, a);
    const QString b1 = newFeature(s, b);

    const QString object = blankObject(s, QStringLiteral("Z GRUPA"), a);
    const QString other = blankObject(s, QStringLiteral("INNY"), a);
    EXPECT_EQ(featuresOf(s, object), a1 + u',' + a2);
    // The mark 'x' lets the steps below tell rows that were kept from rows that were made again,
    // since new ones start empty.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE MASZYNY_CECHY_WARTOSCI SET WARTOSC = 'x' WHERE FK_MSZ = %1").arg(object)));

    // Rewriting the same group keeps the values; any change leaves only empty ones.
    struct Step
    {
        const char *what;
        QString group;
        QString features;
        const char *filled;
    };
    // The steps run in order on one object, each from the state the last one left. The two filled
    // rows survive the first step, give way to one empty row of b, then to none, and going back to
    // a brings two empty rows, not the old 'x'.
    const Step steps[] = {
        {"same group kept", a, a1 + u',' + a2, "2"},
        {"to another group", b, b1, "0"},
        {"to no group", QStringLiteral("NULL"), QString(), "0"},
        {"from no group", a, a1 + u',' + a2, "0"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // NAZWA is written along with the group, so the first step is an update of the row that
        // leaves FK_GMS at its old value.
        ASSERT_TRUE(
            s.run(QStringLiteral("UPDATE MASZYNY SET FK_GMS = %1, NAZWA = 'n' WHERE ID = %2").arg(step.group, object)));
        EXPECT_EQ(featuresOf(s, object), step.features);
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_CECHY_WARTOSCI WHERE FK_MSZ = %1 "
                                         "AND WARTOSC IS NOT NULL")
                              .arg(object)),
                  QLatin1String(step.filled));
    }

    // A feature added to a group later reaches every object of the group; moved, it follows.
    const QString a3 = newFeature(s, a);
    EXPECT_EQ(featuresOf(s, object), a1 + u',' + a2 + u',' + a3);
    // This object was not updated after its insert, so its new row can only come from adding the
    // feature.
    EXPECT_EQ(featuresOf(s, other), a1 + u',' + a2 + u',' + a3);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE MASZYNY_CECHY SET FK_GMS = %1 WHERE ID = %2").arg(b, a3)));
    EXPECT_EQ(featuresOf(s, object), a1 + u',' + a2);
}

TEST(MachineObjects, LinkRowsInsertedWithoutKeyTakeOne)
{
    DictionarySession s;
    const QString object = blankObject(s, QStringLiteral("LINKI"));
    const QString other = blankObject(s, QStringLiteral("LINKI2"));
    const QString links[] = {
        QStringLiteral("INSERT INTO MASZYNY_POWIAZANIA (FK_MPW_MSZ, FK_MPW_MSZ_POWIAZANA) VALUES (%1, %2)"),
        QStringLiteral("INSERT INTO MASZYNY_ZAMIENNIKI (FK_MZM_MSZ, FK_MZM_MSZ_ZAMIENNIK) VALUES (%1, %2)"),
        QStringLiteral("INSERT INTO MASZYNY_PRACOWNICY (FK_MPR_MSZ, FK_MPR_PRC) VALUES (%1, 1)"),
        QStringLiteral("INSERT INTO MSZ_2_PRD (FK_M2P_MSZ, FK_M2P_PRD) VALUES (%1, 1)"),
    };
    for (const QString &sql : links) {
        SCOPED_TRACE(sql.toStdString());
        // The last two statements have a single placeholder, and QString::arg complains about an
        // argument without a place, so the second id is passed only where %2 occurs.
        EXPECT_TRUE(s.run(sql.contains(QLatin1String("%2")) ? sql.arg(object, other) : sql.arg(object)));
    }
    EXPECT_TRUE(s.refusals().isEmpty()) << s.refusals().join(u'\n').toStdString();
}

TEST(MachineObjects, TheObjectListCarriesAttachmentsAndPhotos)
{
    DictionarySession s;
    EXPECT_EQ(s.value(QStringLiteral("SELECT MI_TABELA || ',' || ZALACZNIKI || ',' || ZDJECIA FROM EWIDENCJA "
                                     "WHERE MI = 186")),
              QStringLiteral("186,1,1"));
}

TEST(MachineObjects, PeriodUnitsMoveDatesWithMonthEndsClamped)
{
    DictionarySession s;
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID || ' ' || NAZWA, ';') FROM (SELECT ID, NAZWA FROM "
                                     "OKRESY_JEDNOSTKI ORDER BY ID)")),
              QStringLiteral("1 Dzień;2 Tydzień;3 Miesiąc;4 Rok"));
    // The count is kept as text because it is pasted into the SQL as it stands, which lets a row
    // pass NULL or a negative number.
    struct Move
    {
        const char *date;
        const char *count;
        const char *unit;
        const char *expected;   // "" for NULL
    };
    // The unit is an id from the list above. 31 January plus one month stops at 28 February, or at
    // 29 in the leap year 2024, and 29 February 2024 plus one year gives 28 February 2025. Unit 9
    // does not exist and a NULL count has no result, so both give NULL.
    const Move moves[] = {
        {"2026-03-30", "3", "1", "2026-04-02"},  {"2026-03-30", "2", "2", "2026-04-13"},
        {"2026-01-31", "1", "3", "2026-02-28"},  {"2024-01-31", "1", "3", "2024-02-29"},
        {"2026-03-31", "-1", "3", "2026-02-28"}, {"2024-02-29", "1", "4", "2025-02-28"},
        {"2026-05-15", "0", "3", "2026-05-15"},  {"2026-05-15", "1", "9", ""},
        {"2026-05-15", "NULL", "1", ""},
    };
    for (const Move &m : moves) {
        SCOPED_TRACE(std::string(m.date) + " + " + m.count + " x " + m.unit);
        // COALESCE turns a NULL date into the empty text of the table, so valid and refused moves
        // go through the same comparison.
        EXPECT_EQ(
            s.value(QStringLiteral("SELECT COALESCE(CAST(F_DATA_PLUS_OKRESY(DATE '%1', %2, %3) AS VARCHAR(10)), '') "
                                   "FROM RDB$DATABASE")
                        .arg(QLatin1String(m.date), QLatin1String(m.count), QLatin1String(m.unit))),
            QLatin1String(m.expected));
    }
}

}   // namespace

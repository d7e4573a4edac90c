// SPDX-License-Identifier: GPL-3.0-or-later
// Waybills numbered by their kind: number and code by the kind's format with the loading
// warehouse, per year, a code another waybill holds passed over; a kind locked elsewhere refused
// with nothing written; the kind's next number counting waybills.

#include "TestDatabase.h"
#include "TransportDbSupport.h"

namespace {

// A kind numbered per year as the built-in "LPR" is ("%S %N/%G/%R"), its signature the code.
QString kind(DictionarySession &s, const QString &code)
{
    return trpdb::add(s, "G_DKM_ID",
                      QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, RODZAJ, KIERUNEK, "
                                     "FK_DKM_DGR, FORMAT, AUTONUMEROWANIE, NUMERACJA) VALUES (%1, '")
                          + code + QStringLiteral("', '") + code
                          + QStringLiteral("', 'Test', 8, 0, 1, 6, '%S %N/%G/%R', 1, 0)"));
}

// A waybill of the kind in warehouse 1 ("MG") issued on the date, unnumbered unless a code is given.
QString waybill(DictionarySession &s, const QString &dkm, const QString &tsm, const char *date,
                const QString &code = QString())
{
    return trpdb::add(s, "G_LPE_ID",
                      QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ, "
                                     "DATA_WYSTAWIENIA, KOD) VALUES (%1, %2, %3, 1, 1, '%4', %5)")
                          .arg(QStringLiteral("%1"), dkm, tsm, QLatin1String(date),
                               code.isEmpty() ? QStringLiteral("NULL") : u'\'' + code + u'\''));
}

// The procedure's answer (it has no dictionary record: called as the program calls it, by name).
int call(DictionarySession &s, const char *procedure, const QString &key)
{
    return s
        .value(QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS BEGIN EXECUTE PROCEDURE %1(%2) "
                              "RETURNING_VALUES :R; SUSPEND; END")
                   .arg(QLatin1String(procedure), key))
        .toInt();
}

int number(DictionarySession &s, const QString &lpe)
{
    return call(s, "P_LPE_NUMERUJ", lpe);
}

QString stored(DictionarySession &s, const QString &lpe)
{
    return s.value(QStringLiteral("SELECT NUMER || '|' || COALESCE(KOD, '') FROM LISTY_PRZEWOZOWE_EWIDENCJA "
                                  "WHERE ID = ")
                   + lpe);
}

}   // namespace

TEST(WaybillNumbering, NumbersAndCodesOfTheKind)
{
    DictionarySession s(TestDatabase::instance().openAttachment());
    const QString dkm = kind(s, QStringLiteral("LPN1"));
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-NUMERY"));
    // A waybill whose code was typed by hand holds "LPN1 3/MG/2025" without a number.
    waybill(s, dkm, tsm, "2025-06-01", QStringLiteral("LPN1 3/MG/2025"));
    const struct
    {
        const char *name;
        const char *date;
        int result;
        const char *after;
    } cases[] = {
        {"the first of the year", "2025-03-01", 1, "1|LPN1 1/MG/2025"},
        {"the next", "2025-04-01", 2, "2|LPN1 2/MG/2025"},
        {"a code held by another waybill passed over", "2025-05-01", 4, "4|LPN1 4/MG/2025"},
        {"a new year starts at 1", "2026-01-02", 1, "1|LPN1 1/MG/2026"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString lpe = waybill(s, dkm, tsm, c.date);
        EXPECT_EQ(number(s, lpe), c.result);
        EXPECT_EQ(stored(s, lpe), QLatin1String(c.after));
    }
    // The kind's next number counts the waybills as it counts headers.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT F_DKM_NUMER_NASTEPNY(%1, '2025-12-31', 1, '') FROM RDB$DATABASE").arg(dkm)),
        QStringLiteral("5"));
    EXPECT_EQ(number(s, QStringLiteral("0")), 0);
    EXPECT_EQ(number(s, QStringLiteral("987654321")), -911);
}

TEST(WaybillNumbering, AKindLockedElsewhereLeavesTheWaybillUnnumbered)
{
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    const QString dkm = kind(first, QStringLiteral("LPN2"));
    const QString tsm = trpdb::vehicle(first, QStringLiteral("TSM-BLOKADA"));
    const QString lpe = waybill(first, dkm, tsm, "2025-03-01");
    ASSERT_TRUE(first.tech().CommitTrans());
    first.tech().StartTrans();
    // Committed for the second connection to see: taken away again when the case ends.
    const struct Sprzatanie
    {
        DictionarySession &s;
        const QString &dkm, &tsm, &lpe;
        ~Sprzatanie()
        {
            s.tech().RollbackTrans();
            s.tech().StartTrans();
            EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + lpe));
            EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY WHERE ID = ") + dkm));
            EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM TABOR_SAMOCHODOWY WHERE ID = ") + tsm));
            EXPECT_TRUE(s.tech().CommitTrans());
            s.tech().StartTrans();
        }
    } sprzatanie{first, dkm, tsm, lpe};
    EXPECT_EQ(call(first, "P_DKM_ZABLOKUJ", dkm), 1);
    EXPECT_EQ(number(second, lpe), -110);
    EXPECT_EQ(stored(second, lpe), QStringLiteral("-1|"));
    EXPECT_TRUE(first.tech().CommitTrans());
    first.tech().StartTrans();
    EXPECT_EQ(number(second, lpe), 1);
    EXPECT_EQ(stored(second, lpe), QStringLiteral("1|LPN2 1/MG/2025"));
    second.tech().RollbackTrans();
    second.tech().StartTrans();
}

// The kind's next number over a history of headers and waybills whose numbers of a later year lie
// above those of an earlier one: the highest number of the date's period only (year, month, day or
// none), of the series and of the warehouse when those count apart, headers and waybills together.
TEST(WaybillNumbering, TheNextNumberIsTheHighestOfItsScope)
{
    DictionarySession s(TestDatabase::instance().openAttachment());
    const QString dkm = kind(s, QStringLiteral("LPN3"));
    const QString drugi = stockdb::warehouse(s, QStringLiteral("LPN3-M2"));
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-ZAKRES"));
    const struct
    {
        const char *date;
        int number;
        const char *series;   // NULL for none
        bool second;          // in the second warehouse
        bool onWaybill;
    } history[] = {
        {"2024-03-05", 7, nullptr, false, false}, {"2024-03-20", 3, "A", true, false},
        {"2024-11-02", 5, "A", false, false},     {"2024-03-25", 9, "A", true, true},
        {"2024-03-06", 0, nullptr, false, false}, {"2025-01-10", 40, nullptr, false, false},
        {"2025-03-15", 41, nullptr, true, false}, {"2025-03-16", 44, nullptr, true, true},
    };
    for (const auto &h : history) {
        const QString series = h.series ? u'\'' + QLatin1String(h.series) + u'\'' : QStringLiteral("NULL");
        const QString mgz = h.second ? drugi : QStringLiteral("1");
        if (h.onWaybill)
            trpdb::add(s, "G_LPE_ID",
                       QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ, "
                                      "DATA_WYSTAWIENIA, NUMER, SERIA, KOD) VALUES (%1, %2, %3, 1, %4, '%5', %6, %7, "
                                      "'LPN3-L%1')")
                           .arg(QStringLiteral("%1"), dkm, tsm, mgz, QLatin1String(h.date), QString::number(h.number),
                                series));
        else
            trpdb::add(
                s, "G_DEW_ID",
                QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                               "DATA_WYSTAWIENIA, NUMER, SERIA) VALUES (%1, 'LPN3-D%1', %2, %3, 1, 1, '%4', %5, "
                               "%6)")
                    .arg(QStringLiteral("%1"), dkm, mgz, QLatin1String(h.date), QString::number(h.number), series));
    }
    struct Case
    {
        const char *name;
        int period;   // NUMERACJA: 0 year, 1 month, 2 day, 9 none
        int seriesApart, warehousesApart;
        const char *date;
        bool second;
        const char *series;
        int next;
    };
    const Case cases[] = {
        {"a year below a later year's numbers", 0, 0, 0, "2024-06-01", false, "", 10},
        {"the later year", 0, 0, 0, "2025-02-01", false, "", 45},
        {"a year without headers", 0, 0, 0, "2026-01-01", false, "", 1},
        {"a month with a waybill", 1, 0, 0, "2024-03-10", false, "", 10},
        {"a month with one header", 1, 0, 0, "2024-11-30", false, "", 6},
        {"an empty month", 1, 0, 0, "2024-12-01", false, "", 1},
        {"a day", 2, 0, 0, "2024-03-05", false, "", 8},
        {"a day of a number 0 only", 2, 0, 0, "2024-03-06", false, "", 1},
        {"no period", 9, 0, 0, "2019-01-01", false, "", 45},
        {"the series A apart", 0, 1, 0, "2024-06-01", false, "A", 10},
        {"no series apart", 0, 1, 0, "2024-06-01", false, "", 8},
        {"the second warehouse apart", 0, 0, 1, "2024-06-01", true, "", 10},
        {"the first warehouse apart", 0, 0, 1, "2024-06-01", false, "", 8},
        {"the second warehouse's later year", 0, 0, 1, "2025-06-01", true, "", 45},
        {"the first warehouse's later year", 0, 0, 1, "2025-06-01", false, "", 41},
        {"series and warehouse apart", 0, 1, 1, "2024-06-01", false, "A", 6},
        {"a series without numbers, no period", 9, 1, 0, "2024-06-01", false, "B", 1},
    };
    const auto check = [&](const Case &c) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY SET NUMERACJA = %1, NUMERACJA_SERII_ODDZIELNA = %2, "
                                         "NUMERACJA_MAGAZYNOW_ODDZIELNA = %3 WHERE ID = %4")
                              .arg(c.period)
                              .arg(c.seriesApart)
                              .arg(c.warehousesApart)
                              .arg(dkm)));
        EXPECT_EQ(s.value(QStringLiteral("SELECT F_DKM_NUMER_NASTEPNY(%1, '%2', %3, '%4') FROM RDB$DATABASE")
                              .arg(dkm, QLatin1String(c.date), c.second ? drugi : QStringLiteral("1"),
                                   QLatin1String(c.series)))
                      .toInt(),
                  c.next);
    };
    for (const auto &c : cases)
        check(c);
    // A later year of 120 headers numbered 101..220 in the first warehouse, so that more numbers
    // of other periods lie above an earlier period's than are looked at one by one.
    ASSERT_TRUE(s.run(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 101; BEGIN WHILE (I <= 220) DO BEGIN "
                                     "INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                     "DATA_WYSTAWIENIA, NUMER) VALUES (NEXT VALUE FOR G_DEW_ID, 'LPN3-P' || :I, %1, 1, "
                                     "1, 1, '2026-06-01', :I); I = I + 1; END END")
                          .arg(dkm)));
    const Case below[] = {
        {"a year below a later year's 120 numbers", 0, 0, 0, "2024-06-01", false, "", 10},
        {"the year between", 0, 0, 0, "2025-02-01", false, "", 45},
        {"the later year", 0, 0, 0, "2026-02-01", false, "", 221},
        {"a month below them", 1, 0, 0, "2024-03-10", false, "", 10},
        {"the second warehouse below them", 0, 0, 1, "2024-06-01", true, "", 10},
        {"the series A below them", 0, 1, 0, "2024-06-01", false, "A", 10},
        {"no period", 9, 0, 0, "2019-01-01", false, "", 221},
        {"no period, the second warehouse", 9, 0, 1, "2019-01-01", true, "", 45},
    };
    for (const auto &c : below)
        check(c);
    // A kind of no numbered header or waybill starts at its first number.
    const QString nowy = kind(s, QStringLiteral("LPN4"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY SET NUMER_POCZATKOWY = 12 WHERE ID = ") + nowy));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT F_DKM_NUMER_NASTEPNY(%1, '2024-06-01', 1, '') FROM RDB$DATABASE").arg(nowy))
            .toInt(),
        12);
}

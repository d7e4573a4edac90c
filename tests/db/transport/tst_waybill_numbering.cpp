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
    const QString lpe = waybill(first, dkm, trpdb::vehicle(first, QStringLiteral("TSM-BLOKADA")), "2025-03-01");
    ASSERT_TRUE(first.tech().CommitTrans());
    first.tech().StartTrans();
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

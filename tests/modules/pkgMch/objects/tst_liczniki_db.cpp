// SPDX-License-Identifier: GPL-3.0-or-later
// What the database does for meters and readings: the system meter of each object, a reading's
// defaults, and the states the meter views compute after resets, in key order.

#include "LogikaTestSupport.h"

#include <QDateTime>

namespace {

using namespace logika_test;

// Only reads: 0 means the object has no system meter, while zProcedury() would make one. MAX keeps
// the result to a single row, so duplicates don't show here and the tests count them separately.
int licznikSystemowy(int obiekt)
{
    return ile(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM LICZNIKI WHERE FK_LCZ_MSZ = %1 AND SYSTEMOWY = 1")
                   .arg(obiekt));
}

// The system meter P_LCZ_SYSTEMOWY gives for the object (making it when missing).
int zProcedury(int obiekt)
{
    // The block turns the procedure's return value into a row that a plain query can fetch;
    // without SUSPEND it would return no row.
    return wartosc(QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS BEGIN "
                                  "EXECUTE PROCEDURE P_LCZ_SYSTEMOWY %1 RETURNING_VALUES :R; SUSPEND; END")
                       .arg(obiekt))
        .toInt();
}

// Adds a meter in the unit with key 1 and leaves SYSTEMOWY to the database. The code is put
// between quotes as it stands, so it must not contain an apostrophe.
int licznikLicznikiDb(int obiekt, const char *kod, int rodzaj, double koszt = 0)
{
    // The key is drawn before the insert so that the same number can be written and returned.
    const int id = nowyKlucz("G_LCZ_ID");
    wykonaj(
        QStringLiteral(
            "INSERT INTO LICZNIKI (ID, FK_LCZ_MSZ, KOD, FK_LCZ_JM, RODZAJ, LCZ_KOSZT) VALUES (%1, %2, '%3', 1, %4, %5)")
            .arg(id)
            .arg(obiekt)
            .arg(QLatin1String(kod))
            .arg(rodzaj)
            .arg(koszt));
    return id;
}

// A reading written as the program writes it: no DATA, ZEROWANIE or LWP_KOSZT unless given.
int odczytLicznikiDb(int licznik, double stan, const QString &dodatkowe = QString(),
                     const QString &wartosci = QString())
{
    const int id = nowyKlucz("G_LWP_ID");
    // Both extra texts are spliced into the statement, so each must begin with a comma and they
    // must match in number and order: ", DATA, ZEROWANIE" goes with ", '2024-03-01', 0". Left
    // empty, they leave the three basic columns.
    wykonaj(QStringLiteral("INSERT INTO LICZNIKI_WPISY (ID, FK_LWP_LCZ, STAN%1) VALUES (%2, %3, %4%5)")
                .arg(dodatkowe)
                .arg(id)
                .arg(licznik)
                .arg(stan)
                .arg(wartosci));
    return id;
}

TEST(LicznikiBaza, KazdyObiektMaJedenLicznikSystemowyWMinutach)
{
    const int maszyna = obiekt(QStringLiteral("DB-SYS-1"));
    // Read from the table before the procedure is first called, so the meter must already exist
    // once obiekt() returns.
    const int systemowy = licznikSystemowy(maszyna);
    ASSERT_GT(systemowy, 0);
    // No SYSTEMOWY condition here: a new object has no meters besides the system one.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM LICZNIKI WHERE FK_LCZ_MSZ = %1").arg(maszyna)), 1);
    // A null in any joined part makes the whole text null, so this one comparison also proves that
    // all four values are filled.
    EXPECT_EQ(wartosc(QStringLiteral(
                          "SELECT L.RODZAJ || '|' || J.KOD || '|' || J.SYMBOL || '|' || J.SYSTEMOWY FROM LICZNIKI L "
                          "JOIN JM J ON J.ID = L.FK_LCZ_JM WHERE L.ID = %1")
                          .arg(systemowy))
                  .toString(),
              QStringLiteral("1|MINUTA|min|1"));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM JM WHERE KOD = 'MINUTA'")), 1);

    // The procedure makes none for an object that has one; an object whose meter (and the unit)
    // went gets both again, once.
    EXPECT_EQ(zProcedury(maszyna), systemowy);
    wykonaj(QStringLiteral("DELETE FROM LICZNIKI WHERE ID = %1").arg(systemowy));
    // Renamed, not deleted: the code MINUTA becomes free, while meters that point at the old unit
    // row keep a valid FK_LCZ_JM.
    wykonaj(QStringLiteral("UPDATE JM SET KOD = 'MINUTA-STARA' WHERE KOD = 'MINUTA'"));
    const int nowy = zProcedury(maszyna);
    // A higher key shows that a new row was made; the next call must return that same row.
    EXPECT_GT(nowy, systemowy);
    EXPECT_EQ(zProcedury(maszyna), nowy);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM LICZNIKI WHERE FK_LCZ_MSZ = %1 AND SYSTEMOWY = 1").arg(maszyna)),
              1);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM JM WHERE KOD = 'MINUTA'")), 1);

    // Its kind, unit and mark stay whatever an update writes; an ordinary meter never becomes one.
    wykonaj(
        QStringLiteral("UPDATE LICZNIKI SET RODZAJ = 0, FK_LCZ_JM = 1, SYSTEMOWY = 0, KOD = 'Godziny' WHERE ID = %1")
            .arg(nowy));
    // The new KOD in the same update is accepted, so the statement as a whole is not refused;
    // RODZAJ and SYSTEMOWY keep their 1.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT RODZAJ || '|' || SYSTEMOWY || '|' || KOD FROM LICZNIKI WHERE ID = %1").arg(nowy))
            .toString(),
        QStringLiteral("1|1|Godziny"));
    const int zwykly = licznikLicznikiDb(maszyna, "Zwykly", 0);
    wykonaj(QStringLiteral("UPDATE LICZNIKI SET SYSTEMOWY = 1, RODZAJ = 1 WHERE ID = %1").arg(zwykly));
    // RODZAJ may change from 0 to 1 on an ordinary meter; only the SYSTEMOWY mark is held at 0.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT RODZAJ || '|' || SYSTEMOWY FROM LICZNIKI WHERE ID = %1").arg(zwykly)).toString(),
        QStringLiteral("1|0"));
}

TEST(LicznikiBaza, OdczytBezDatyKosztuIZerowaniaDostajeDomyslne)
{
    const int maszyna = obiekt(QStringLiteral("DB-DOM-1"));
    const int l = licznikLicznikiDb(maszyna, "Kosztowny", 0, 12.5);
    // Taken from the database's clock, not the program's, so that a difference between the two
    // cannot upset the comparison with DATA below.
    const QDateTime przed = wartosc(QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE")).toDateTime();
    const int zwykly = odczytLicznikiDb(l, 3);
    const int wlasny = odczytLicznikiDb(l, 2, QStringLiteral(", LWP_KOSZT, DATA, ZEROWANIE"),
                                        QStringLiteral(", 4, '2020-01-02 03:04', 1"));
    // The reading named no cost, so 12.5 comes from its meter.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT LWP_KOSZT || '|' || ZEROWANIE FROM LICZNIKI_WPISY WHERE ID = %1").arg(zwykly))
            .toString(),
        QStringLiteral("12.5000|0"));
    EXPECT_GE(wartosc(QStringLiteral("SELECT DATA FROM LICZNIKI_WPISY WHERE ID = %1").arg(zwykly)).toDateTime(), przed);
    // Given values win over the defaults: cost 4 stands although the meter has 12.5.
    EXPECT_EQ(
        wartosc(
            QStringLiteral(
                "SELECT LWP_KOSZT || '|' || ZEROWANIE || '|' || CAST(DATA AS DATE) FROM LICZNIKI_WPISY WHERE ID = %1")
                .arg(wlasny))
            .toString(),
        QStringLiteral("4.0000|1|2020-01-02"));
}

TEST(LicznikiBaza, StanyPoOstatnimZerowaniuWKolejnosciKluczy)
{
    const int maszyna = obiekt(QStringLiteral("DB-STAN-1"));
    const int l = licznikLicznikiDb(maszyna, "Przebieg", 0);
    // Readings in key order with their dates out of order; the third is a reset.
    const struct
    {
        // stan is the amount entered, biezacy the state expected after it: 5, 5+3=8, reset to 0,
        // 0+2=2, 2+4=6. In date order the reset would come fourth and the last state would be 5,
        // so the data tells the two orders apart.
        double stan;
        const char *data;
        bool zerowanie;
        double biezacy;
    } odczyty[] = {
        {5, "2024-03-01", false, 5}, {3, "2024-01-01", false, 8}, {0, "2024-02-01", true, 0},
        {2, "2023-12-01", false, 2}, {4, "2024-01-15", false, 6},
    };
    QList<int> klucze;
    // Inserted in array order, so the keys rise with the index and klucze[i] belongs to
    // odczyty[i].
    for (const auto &o : odczyty)
        klucze << odczytLicznikiDb(l, o.stan, QStringLiteral(", DATA, ZEROWANIE"),
                                   QStringLiteral(", '%1', %2").arg(QLatin1String(o.data)).arg(o.zerowanie ? 1 : 0));
    for (int i = 0; i < klucze.size(); ++i)
        EXPECT_DOUBLE_EQ(
            wartosc(QStringLiteral("SELECT STAN_BIEZACY FROM V_LICZNIKI_WPISY WHERE ID = %1").arg(klucze[i]))
                .toDouble(),
            odczyty[i].biezacy)
            << i;
    // The last and previous readings also go by key: 4 of 2024-01-15 and 2 of 2023-12-01, although
    // the latest date, 2024-03-01, belongs to the first reading.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT STAN || '|' || ODCZYT_OSTATNI || '|' || CAST(DATA AS DATE) || '|' || "
                                     "ODCZYT_POPRZEDNI || '|' || "
                                     "CAST(DATA_POPRZEDNIA AS DATE) FROM V_LICZNIKI WHERE ID = %1")
                          .arg(l))
                  .toString(),
              QStringLiteral("6.0000|4.0000|2024-01-15|2.0000|2023-12-01"));
    // A meter without readings stands at 0.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT STAN FROM V_LICZNIKI WHERE ID = %1").arg(licznikLicznikiDb(maszyna, "Nowy", 0)))
            .toDouble(),
        0.0);
}

}   // namespace

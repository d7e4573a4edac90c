// SPDX-License-Identifier: GPL-3.0-or-later
// Plan generation against a reference written apart as statements over sets, created in the test
// database: each run of a scripted history (periods in parts, regenerations after edits,
// overlapping, one-day and empty periods, the check run) is made by both, the reference's changes
// undone, and the plan rows compared, with what the plan list and the schedule list show.

#include "PlanTestSupport.h"
#include "SrwTestSupport.h"

#include <gtest/gtest.h>

using namespace plan_test;

namespace {

// The rows a run leaves, written as statements over sets: the period's plan rows beyond the
// oldest ones that match their day (its time, no real time, as many as the day is planned) go, the
// days get the rows they lack, and a day of an object and activity without an activity row gets a
// schedule row. The work table keeps each step's reads apart from its writes. The reference keeps
// every schedule row stored, as the generation did before it showed them from the plan: it first
// stores the rows the schedule shows from the plan.
const char *const kWzorTabela =
    "CREATE GLOBAL TEMPORARY TABLE T_TEST_DPL_ROBOCZA (RODZAJ INTEGER, ID INTEGER, "
    "MSZ INTEGER, DZL INTEGER, DZIEN DATE, CZAS INTEGER, ILE INTEGER) ON COMMIT DELETE ROWS";
const char *const kWzor = R"SQL(
CREATE OR ALTER PROCEDURE P_TEST_DPL_WZOR (PI_OD DATE, PI_DO DATE, PI_SPRAWDZ INTEGER) RETURNS (PO_WYNIK INTEGER) AS
DECLARE N INTEGER;
DECLARE ZEROWE INTEGER;
BEGIN
    IF (PI_SPRAWDZ IS DISTINCT FROM 0) THEN
    BEGIN
        SELECT COUNT(*), COUNT(IIF(PO_CZAS = 0, 1, NULL)) FROM P_DPL_TERMINY(:PI_OD, :PI_DO) INTO :N, :ZEROWE;
        PO_WYNIK = IIF(ZEROWE > 0, -2041, N);
        EXIT;
    END
    PO_WYNIK = 1;
    IF (PI_OD IS NULL OR PI_DO IS NULL OR PI_OD > PI_DO) THEN
        EXIT;
    FOR SELECT ID FROM V_SERWIS_DZIALANIA WHERE ID < 0 INTO :N DO
        EXECUTE PROCEDURE P_SDZ_UTRWAL(:N) RETURNING_VALUES :N;
    DELETE FROM T_TEST_DPL_ROBOCZA;
    INSERT INTO T_TEST_DPL_ROBOCZA (RODZAJ, MSZ, DZL, DZIEN, CZAS, ILE)
    SELECT 0, PO_MSZ_ID, PO_DZL_ID, PO_DATA, MAX(PO_CZAS), COUNT(*) FROM P_DPL_TERMINY(:PI_OD, :PI_DO) GROUP BY 2, 3, 4;
    INSERT INTO T_TEST_DPL_ROBOCZA (RODZAJ, ID)
    SELECT 1, P.ID FROM DZIALANIA_PLAN P
    WHERE P.DATA_PLANOWANA BETWEEN :PI_OD AND :PI_DO
      AND NOT (P.CZAS_RZECZYWISTY = 0 AND EXISTS (
          SELECT 1 FROM T_TEST_DPL_ROBOCZA T
          WHERE T.RODZAJ = 0 AND T.MSZ = P.FK_DPL_MSZ AND T.DZL = P.FK_DPL_DZL AND T.DZIEN = P.DATA_PLANOWANA
            AND T.CZAS = P.CZAS_PLANOWANY
            AND T.ILE > (SELECT COUNT(*) FROM DZIALANIA_PLAN Q
                         WHERE Q.FK_DPL_MSZ = P.FK_DPL_MSZ AND Q.FK_DPL_DZL = P.FK_DPL_DZL
                           AND Q.DATA_PLANOWANA = P.DATA_PLANOWANA AND Q.CZAS_PLANOWANY = P.CZAS_PLANOWANY
                           AND Q.CZAS_RZECZYWISTY = 0 AND Q.ID < P.ID)));
    DELETE FROM DZIALANIA_PLAN WHERE ID IN (SELECT ID FROM T_TEST_DPL_ROBOCZA WHERE RODZAJ = 1);
    INSERT INTO T_TEST_DPL_ROBOCZA (RODZAJ, MSZ, DZL, DZIEN, CZAS, ILE)
    SELECT 2, T.MSZ, T.DZL, T.DZIEN, T.CZAS,
           T.ILE - (SELECT COUNT(*) FROM DZIALANIA_PLAN P
                    WHERE P.FK_DPL_MSZ = T.MSZ AND P.FK_DPL_DZL = T.DZL AND P.DATA_PLANOWANA = T.DZIEN)
    FROM T_TEST_DPL_ROBOCZA T WHERE T.RODZAJ = 0;
    INSERT INTO DZIALANIA_PLAN (ID, FK_DPL_MSZ, FK_DPL_DZL, DATA_PLANOWANA, CZAS_PLANOWANY, CZAS_RZECZYWISTY)
    SELECT NEXT VALUE FOR G_DPL_ID, T.MSZ, T.DZL, T.DZIEN, T.CZAS, 0
    FROM T_TEST_DPL_ROBOCZA T JOIN LICZBY_KOLEJNE K ON K.N < T.ILE WHERE T.RODZAJ = 2;
    INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_SRW, FK_SDZ_DZL, FK_SDZ_MSZ, WYKONANO, GLOWNE, STAN_LICZNIKA,
                                  DATA_PLANOWANA, CZAS_PLANOWANY, REALIZACJA)
    SELECT NEXT VALUE FOR G_SRWDZL_ID, NULL, T.DZL, T.MSZ, 0, 0, 0, T.DZIEN, T.CZAS, 0
    FROM T_TEST_DPL_ROBOCZA T
    WHERE T.RODZAJ = 0 AND NOT EXISTS (SELECT 1 FROM SERWIS_DZIALANIA S
                                       WHERE S.FK_SDZ_MSZ = T.MSZ AND S.FK_SDZ_DZL = T.DZL AND S.DATA_PLANOWANA = T.DZIEN);
END)SQL";

// The plan rows and what the plan list and the schedule list show (V_DZIALANIA_PLAN,
// V_SERWIS_DZIALANIA: every column they show), rows of the test's objects, "+" for a plan key the run
// gave (keys differ between the two runs), the rows ordered by content: what one run left, comparable
// with the other's. The reference stores the schedule rows, the generation shows them from the plan:
// the schedule is compared by what it shows, without its keys.
const char *const kStan = R"SQL(
    SELECT LIST(W, ';') FROM (
        SELECT 'LP|' || MSZ_KOD || '|' || MSZ_NAZWA || '|' || DZL_KOD || '|' || DZL_OPIS || '|'
               || COALESCE(DATA_PLANOWANA, '-') || '|' || CZAS_PLANOWANY || '|' || CZAS_RZECZYWISTY || '|'
               || COALESCE(GMS_NAZWA, '-') || '|' || COALESCE(GDZ_NAZWA, '-') || '|' || COALESCE(LMS_KOD, '-') || '|'
               || IIF(ID > :G_DPL, '+', CAST(ID AS VARCHAR(12))) AS W
        FROM V_DZIALANIA_PLAN WHERE FK_DPL_MSZ BETWEEN :MSZ_OD AND :MSZ_DO
        UNION ALL
        SELECT 'LS|' || MSZ_KOD || '|' || MSZ_NAZWA || '|' || DZL_KOD || '|' || DZL_OPIS || '|'
               || COALESCE(DATA_PLANOWANA, '-') || '|' || COALESCE(DATA, '-') || '|' || CZAS_PLANOWANY || '|'
               || CZAS_RZECZYWISTY || '|' || CZAS_RZECZYWISTY_MAX || '|' || KOSZT_PRACOWNIKOW || '|'
               || COALESCE(PRACOWNICY_PRZYDZIELENI, '-') || '|' || REALIZACJA || '|' || WYKONANO || '|' || SDZ_TXT
               || '|' || STAN_LICZNIKA || '|' || COALESCE(LMS_KOD, '-') || '|' || COALESCE(GMS_NAZWA, '-') || '|'
               || COALESCE(GDZ_NAZWA, '-') || '|' || COALESCE(SRW_NUMER, '-')
        FROM V_SERWIS_DZIALANIA WHERE FK_SDZ_MSZ BETWEEN :MSZ_OD AND :MSZ_DO
        UNION ALL
        SELECT 'P|' || FK_DPL_MSZ || '|' || FK_DPL_DZL || '|' || COALESCE(DATA_PLANOWANA, '-') || '|'
               || CZAS_PLANOWANY || '|' || CZAS_RZECZYWISTY || '|' || IIF(ID > :G_DPL, '+', CAST(ID AS VARCHAR(12))) AS W
        FROM DZIALANIA_PLAN WHERE FK_DPL_MSZ BETWEEN :MSZ_OD AND :MSZ_DO
        ORDER BY 1) AS Q (W)
    INTO :STAN)SQL";

// Runs the reference and the generator over the same state, the reference's changes undone: the
// rows before, then "answer#rows" of the reference and of the generator; the generator's changes stay.
QStringList przebiegi(const QString &od, const QString &do_, int sprawdz, int mszOd, int mszDo)
{
    const QString stan = QLatin1String(kStan);
    const QString blok =
        QStringLiteral(
            "EXECUTE BLOCK RETURNS (W BLOB SUB_TYPE TEXT) AS\n"
            "DECLARE G_DPL INTEGER; DECLARE G_SDZ INTEGER; DECLARE MSZ_OD INTEGER = %4; DECLARE MSZ_DO INTEGER = %5;\n"
            "DECLARE WYNIK INTEGER; DECLARE STAN BLOB SUB_TYPE TEXT; DECLARE WZOR BLOB SUB_TYPE TEXT;\n"
            "DECLARE PRZED BLOB SUB_TYPE TEXT;\n"
            "BEGIN\n"
            "  G_DPL = GEN_ID(G_DPL_ID, 0); G_SDZ = GEN_ID(G_SRWDZL_ID, 0);\n"
            "  %6;\n"
            "  PRZED = COALESCE(STAN, '');\n"
            "  BEGIN\n"
            "    EXECUTE PROCEDURE P_TEST_DPL_WZOR(%1, %2, %3) RETURNING_VALUES :WYNIK;\n"
            "    %6;\n"
            "    WZOR = WYNIK || '#' || COALESCE(STAN, '');\n"
            "    EXCEPTION E_TEST_DPL_COFNIJ;\n"
            "    WHEN EXCEPTION E_TEST_DPL_COFNIJ DO WYNIK = NULL;\n"
            "  END\n"
            "  EXECUTE PROCEDURE P_DPL_GENERUJ(%1, %2, %3) RETURNING_VALUES :WYNIK;\n"
            "  %6;\n"
            "  W = PRZED || '##' || WZOR || '##' || WYNIK || '#' || COALESCE(STAN, '');\n"
            "  SUSPEND;\n"
            "END")
            .arg(od, do_)
            .arg(sprawdz)
            .arg(mszOd)
            .arg(mszDo)
            .arg(stan);
    return wartosc(blok).toString().split(QStringLiteral("##"));
}

QDate koniecMiesiaca(const QDate &d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

class PlanGenerowanie : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { logika_test::aplikacja(); }
};

}   // namespace

TEST_F(PlanGenerowanie, EveryRunWritesTheRowsOfTheReferenceOverSets)
{
    wykonaj(QLatin1String(kWzorTabela));
    wykonaj(QLatin1String(kWzor));
    wykonaj(QStringLiteral("CREATE OR ALTER EXCEPTION E_TEST_DPL_COFNIJ 'undo'"));
    const QDate dzis = plan_test::dzis();
    const int pierwszyPlan = nowyKlucz("G_DPL_ID");
    const int pierwszyHarmonogram = nowyKlucz("G_SRWDZL_ID");
    const int a = logika_test::obiekt(QStringLiteral("GEN-A"));
    const int b = logika_test::obiekt(QStringLiteral("GEN-B"));
    const int c = logika_test::obiekt(QStringLiteral("GEN-C"));
    const int bez = logika_test::obiekt(QStringLiteral("GEN-BEZ"));   // no activity
    const int mies = dzialanie({.kod = QStringLiteral("GEN-MIES"),
                                .godziny = 2,
                                .coIleOkresow = 1,
                                .jednostka = 3,
                                .start = koniecMiesiaca(dzis.addMonths(-2))});   // month ends
    const int tyg = dzialanie({.kod = QStringLiteral("GEN-TYG"),
                               .godziny = 0,
                               .minuty = 45,
                               .coIleOkresow = 2,
                               .jednostka = 2,
                               .start = dzis.addDays(5)});   // starts within the period
    const int dni3 = dzialanie({.kod = QStringLiteral("GEN-3D"),
                                .godziny = 1,
                                .minuty = 30,
                                .coIleOkresow = 3,
                                .jednostka = 1,
                                .start = dzis.addDays(-99)});   // from before the period, due on its first day
    const int rok = dzialanie({.kod = QStringLiteral("GEN-ROK"),
                               .coIleOkresow = 1,
                               .jednostka = 4,
                               .start = QDate(2024, 2, 29)});   // leap day
    const int lcz = dzialanie({.kod = QStringLiteral("GEN-LCZ"), .godziny = 1, .coIleJednostek = 1000});
    const int oba = dzialanie({.kod = QStringLiteral("GEN-OBA"),
                               .coIleOkresow = 1,
                               .jednostka = 3,
                               .start = dzis,
                               .coIleJednostek = 1000});   // today twice: the period and the meter
    const int zero =
        dzialanie({.kod = QStringLiteral("GEN-ZERO"), .godziny = 0, .coIleOkresow = 1, .jednostka = 2, .start = dzis});
    const int nieakt = dzialanie(
        {.kod = QStringLiteral("GEN-NIEAKT"), .coIleOkresow = 1, .jednostka = 1, .start = dzis, .nieaktywne = true});
    const int pozniej =
        dzialanie({.kod = QStringLiteral("GEN-POZN"), .coIleOkresow = 1, .jednostka = 3, .start = dzis.addDays(200)});
    for (const int o : {a, b, c})
        for (const int d : {mies, tyg, dni3, rok, lcz, oba, zero, nieakt, pozniej})
            powiaz(o, d);
    for (const int o : {a, b, c}) {
        const int licznik = licznikSystemowy(o);
        odczyt(licznik, 100 * o % 700, dzis.addDays(-20));
        odczyt(licznik, 1000 + 50 * (o % 5), dzis.addDays(-10));
        odczyt(licznik, 900, dzis);
    }
    // B: its order has the monthly activity on a due day, the 3-day one was executed on one.
    wykonaj(QStringLiteral("INSERT INTO SERWIS_DZIALANIA (FK_SDZ_SRW, FK_SDZ_DZL, DATA_PLANOWANA) VALUES (%1, %2, %3)")
                .arg(srw_test::zlecenie(b))
                .arg(mies)
                .arg(sqlData(koniecMiesiaca(dzis.addMonths(1)))));
    wykonanie(b, dni3, dzis.addDays(6), 1500);
    wykonaj(QStringLiteral("UPDATE SERWIS_DZIALANIA SET DATA_PLANOWANA = %1 WHERE FK_SDZ_MSZ = %2 AND FK_SDZ_DZL = %3")
                .arg(sqlData(dzis.addDays(6)))
                .arg(b)
                .arg(dni3));
    // Plan rows before the first run: one as it will be planned, one with another time, one with a
    // real time, one of an activity not planned, a day twice, and rows outside the period.
    const auto wiersz = planWiersz;
    wiersz(a, dni3, dzis.addDays(3), 90, 0);
    wiersz(a, dni3, dzis.addDays(6), 60, 0);
    wiersz(b, dni3, dzis.addDays(9), 90, 30);
    wiersz(a, nieakt, dzis.addDays(2), 60, 0);
    wiersz(c, dni3, dzis.addDays(12), 90, 0);
    wiersz(c, dni3, dzis.addDays(12), 90, 0);
    wiersz(a, mies, dzis.addDays(-3), 120, 0);
    wiersz(a, mies, dzis.addDays(500), 120, 0);

    const auto d = [](const QDate &x) { return sqlData(x); };
    const int mszOd = std::min({a, b, c, bez});
    const int mszDo = std::max({a, b, c, bez});
    QString poprzedni;   // the rows the last run left
    const auto porownaj = [&](const QString &od, const QString &do_, int sprawdz, const char *krok) {
        const QStringList wyniki = przebiegi(od, do_, sprawdz, mszOd, mszDo);
        if (wyniki.size() != 3) {
            ADD_FAILURE() << krok;
            return std::make_pair(QString(), false);
        }
        EXPECT_EQ(wyniki.at(2).toStdString(), wyniki.at(1).toStdString()) << krok;
        poprzedni = wyniki.at(2).section(u'#', 1);
        return std::make_pair(wyniki.at(2).section(u'#', 0, 0), poprzedni != wyniki.at(0));
    };
    const auto nowe = [&] { return int(poprzedni.count(QStringLiteral("|+"))); };

    // The check run: the zero-time activity refuses, then the days are counted; nothing written.
    EXPECT_EQ(porownaj(d(dzis), d(dzis.addDays(130)), 1, "check").first, QStringLiteral("-2041"));
    wykonaj(QStringLiteral("UPDATE DZIALANIA SET GODZINA = 0, MINUTA = 20 WHERE ID = %1").arg(zero));
    EXPECT_GT(porownaj(d(dzis), d(dzis.addDays(130)), 1, "check counts").first.toInt(), 100);

    // The first run, in two parts as the dialog runs it.
    EXPECT_EQ(porownaj(d(dzis), d(dzis.addDays(91)), 0, "first part").first, QStringLiteral("1"));
    EXPECT_GT(nowe(), 100);
    EXPECT_EQ(porownaj(d(dzis.addDays(92)), d(dzis.addDays(130)), 0, "second part").first, QStringLiteral("1"));
    EXPECT_FALSE(porownaj(d(dzis), d(dzis.addDays(130)), 0, "unchanged").second);

    // Edits, then the whole period again.
    wykonaj(QStringLiteral("DELETE FROM MASZYNY_DZIALANIA WHERE FK_MDZ_MSZ = %1 AND FK_MDZ_DZL = %2").arg(b).arg(dni3));
    wykonaj(QStringLiteral("UPDATE MASZYNY SET DATA_WYCOFANIA = CURRENT_DATE WHERE ID = %1").arg(c));
    wykonaj(QStringLiteral("UPDATE DZIALANIA SET GODZINA = 3 WHERE ID = %1").arg(mies));
    wykonaj(QStringLiteral("UPDATE DZIALANIA_PLAN SET CZAS_PLANOWANY = 5 WHERE FK_DPL_MSZ = %1 AND FK_DPL_DZL = %2 "
                           "AND DATA_PLANOWANA = %3")
                .arg(a)
                .arg(tyg)
                .arg(d(dzis.addDays(5))));
    wykonaj(QStringLiteral("UPDATE DZIALANIA_PLAN SET CZAS_RZECZYWISTY = 15 WHERE FK_DPL_MSZ = %1 AND FK_DPL_DZL = %2 "
                           "AND DATA_PLANOWANA = %3")
                .arg(a)
                .arg(dni3)
                .arg(d(dzis.addDays(30))));
    wykonanie(a, lcz, dzis, 1200);
    wiersz(a, oba, dzis, 60, 0);   // a third row of a day planned twice
    EXPECT_TRUE(porownaj(d(dzis), d(dzis.addDays(130)), 0, "after edits").second);

    // Overlapping, one day, then periods that plan nothing.
    EXPECT_TRUE(porownaj(d(dzis.addDays(60)), d(dzis.addDays(420)), 0, "overlapping").second);
    EXPECT_GT(nowe(), 100);
    porownaj(d(dzis.addDays(3)), d(dzis.addDays(3)), 0, "one day");
    EXPECT_FALSE(porownaj(d(dzis.addDays(10)), d(dzis.addDays(5)), 0, "ends before it starts").second);
    EXPECT_FALSE(porownaj(QStringLiteral("NULL"), d(dzis.addDays(5)), 0, "no start").second);
    EXPECT_FALSE(porownaj(d(dzis), QStringLiteral("NULL"), 0, "no end").second);
    EXPECT_EQ(porownaj(d(dzis), d(dzis.addDays(400)), 1, "check at the end").first.toInt(),
              ile(QStringLiteral("SELECT COUNT(*) FROM P_DPL_TERMINY(%1, %2)").arg(d(dzis), d(dzis.addDays(400)))));

    // The lists of the later tests show the plan of their own fixtures only.
    wykonaj(QStringLiteral("UPDATE DZIALANIA SET NIEAKTYWNE = 1 WHERE KOD STARTING WITH 'GEN-'"));
    wykonaj(QStringLiteral("DELETE FROM DZIALANIA_PLAN WHERE ID > %1").arg(pierwszyPlan));
    wykonaj(QStringLiteral("DELETE FROM SERWIS_DZIALANIA WHERE ID > %1 AND FK_SDZ_SRW IS NULL AND WYKONANO = 0")
                .arg(pierwszyHarmonogram));
}

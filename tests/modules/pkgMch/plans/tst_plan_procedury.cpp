// SPDX-License-Identifier: GPL-3.0-or-later
// What the database does for activity plans and notifications: due days, meter thresholds and
// their forecast, the plan and schedule rows of a period, and notifications of periods and meters.

#include "PlanTestSupport.h"
#include "SrwTestSupport.h"

#include <gtest/gtest.h>

using namespace plan_test;

namespace {

// Expects a yyyy-MM-dd literal. A string that does not parse gives an invalid QDate, whose text is
// empty, so a typing error in a table of cases surfaces as a failed comparison and not as a crash.
QDate dzien(const char *iso)
{
    return QDate::fromString(QLatin1String(iso), Qt::ISODate);
}

// "day|minutes" of the plan rows (or "day|minutes|key" of the order-less rows the schedule shows) of
// an object, by day.
QStringList plan(int obiekt, int dzialanie)
{
    // The concatenation makes each row one comparable string. In SQL a NULL operand makes the
    // whole string NULL, so a row without a planned time cannot pass for a row of zero minutes.
    return wiersze(QStringLiteral("SELECT DATA_PLANOWANA || '|' || CZAS_PLANOWANY FROM DZIALANIA_PLAN "
                                  "WHERE FK_DPL_MSZ = %1 AND FK_DPL_DZL = %2 ORDER BY DATA_PLANOWANA")
                       .arg(obiekt)
                       .arg(dzialanie));
}

// Reads the schedule through its view, limited to rows that belong to no order (FK_SDZ_SRW is
// NULL) and are not executed. A due day that an order already covers is therefore absent here
// while plan() still lists it. The key comes last, so a caller can compare whole rows to prove
// that they were kept, or cut it off with bezKlucza().
QStringList harmonogram(int obiekt, int dzialanie)
{
    return wiersze(QStringLiteral("SELECT DATA_PLANOWANA || '|' || CZAS_PLANOWANY || '|' || ID FROM V_SERWIS_DZIALANIA "
                                  "WHERE FK_SDZ_MSZ = %1 AND FK_SDZ_DZL = %2 AND FK_SDZ_SRW IS NULL AND WYKONANO = 0 "
                                  "ORDER BY DATA_PLANOWANA")
                       .arg(obiekt)
                       .arg(dzialanie));
}

// The rows without their keys: "day|minutes" (a row of the plan the schedule shows gets a key of its
// own once stored).
QStringList bezKlucza(QStringList wiersze)
{
    // Keeps fields 0 and 1, so "2026-01-31|60|17" becomes "2026-01-31|60". The list was passed by
    // value, so the caller's rows keep their keys and can still be compared in full.
    for (QString &w : wiersze)
        w = w.section(u'|', 0, 1);
    return wiersze;
}

// Builds the expected text in the form plan() reads back, which relies on the database writing a
// DATE as yyyy-mm-dd when it is concatenated. 2026-01-31 with 120 minutes gives "2026-01-31|120".
QString wpis(const QDate &d, int minuty)
{
    return d.toString(Qt::ISODate) + u'|' + QString::number(minuty);
}

// The last argument selects the kind of run. With 0 the procedure writes the plan and answers 1;
// with 1 it writes nothing and answers how many plan rows it would make, or a negative code when
// it objects to the plan. The two dates go in with one arg() call and the number with a second
// one, which fills the remaining %3.
QString generuj(const QDate &od, const QDate &do_, int sprawdz)
{
    return QStringLiteral("P_DPL_GENERUJ(%1, %2, %3)").arg(sqlData(od), sqlData(do_)).arg(sprawdz);
}

class PlanProcedury : public ::testing::Test
{
protected:
    // GoogleTest calls this once before the first test of the fixture and not before each test, so
    // the tests share what it sets up.
    static void SetUpTestSuite() { logika_test::aplikacja(); }
};

}   // namespace

// Each due day is counted from the start day in whole steps, not from the due day before it. That
// is why a plan started on 31 January gives 28 February and then 31 March: stepping on from 28
// February would lose the month end for good. The answer is the first such day strictly after the
// given one, or the start day itself when no day is given.
TEST_F(PlanProcedury, DueDaysMoveTheStartDayByWholeStepsAndKeepMonthEnds)
{
    // Units are 1 for days, 2 for weeks, 3 for months and 4 for years. Two months from 2026-01-31
    // after 15 June means three steps, 31 July. The yearly leap-day plan gives 28 February in 2025
    // and returns to 29 February in 2028. The last two cases, a step of 0 and an unknown unit,
    // have no due day.
    const struct
    {
        const char *start;
        int coIle;
        int jednostka;
        const char *po;   // nullptr: no day before
        const char *termin;
    } przypadki[] = {
        {"2026-01-31", 1, 3, nullptr, "2026-01-31"},
        {"2026-01-31", 1, 3, "2025-12-01", "2026-01-31"},
        {"2026-01-31", 1, 3, "2026-01-31", "2026-02-28"},
        {"2026-01-31", 1, 3, "2026-02-28", "2026-03-31"},
        {"2026-01-31", 2, 3, "2026-06-15", "2026-07-31"},
        {"2026-01-15", 1, 3, "2027-03-15", "2027-04-15"},
        {"2026-03-02", 2, 2, "2026-03-16", "2026-03-30"},
        {"2026-03-02", 3, 1, "2026-03-03", "2026-03-05"},
        {"2024-02-29", 1, 4, "2025-01-01", "2025-02-28"},
        {"2024-02-29", 1, 4, "2027-03-01", "2028-02-29"},
        {"2026-01-31", 0, 3, nullptr, ""},
        {"2026-01-31", 1, 9, nullptr, ""},
    };
    for (const auto &p : przypadki) {
        // NULL has to reach the function as an SQL keyword and not as a quoted date, so it is put
        // into the statement as text.
        const QString po = p.po ? sqlData(dzien(p.po)) : QStringLiteral("NULL");
        const QVariant v = wartosc(QStringLiteral("SELECT F_DZL_TERMIN_PO(%1, %2, %3, %4) FROM RDB$DATABASE")
                                       .arg(sqlData(dzien(p.start)))
                                       .arg(p.coIle)
                                       .arg(p.jednostka)
                                       .arg(po));
        // A NULL answer turns into an invalid QDate and then into an empty string, which is what
        // the cases with an empty expected day compare against.
        EXPECT_EQ(v.toDate().toString(Qt::ISODate), QLatin1String(p.termin))
            << p.start << " after " << (p.po ? p.po : "-");
    }

    // Thresholds lie at od + k * coIle with k starting at 1, and the answer is the first one
    // strictly above the given state. With od 500 and a step of 1000 they are 1500, 2500 and 3500,
    // so 2700 gives 3500. A state of exactly 6000 moves on to 12000, a NULL state counts like 0,
    // and a step of 0 gives NULL, read back as an empty string.
    const struct
    {
        double od, coIle;
        const char *po;
        const char *prog;
    } progi[] = {
        {0, 6000, "NULL", "6000"},  {0, 6000, "0", "6000"},      {0, 6000, "5999", "6000"},
        {0, 6000, "6000", "12000"}, {500, 1000, "2700", "3500"}, {0, 0, "10", ""},
    };
    for (const auto &p : progi)
        EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(F_DZL_PROG_PO(%1, %2, %3) AS INTEGER) FROM RDB$DATABASE")
                              .arg(p.od)
                              .arg(p.coIle)
                              .arg(QLatin1String(p.po)))
                      .toString(),
                  QLatin1String(p.prog))
            << p.po;
}

// Covers one object with four kinds of activity (monthly, meter-driven, zero-time and inactive)
// and a second, withdrawn object. It also fixes the answers of the check run next to those of the
// writing run.
TEST_F(PlanProcedury, ThePeriodGetsItsDueDaysAndMeterForecastAndASecondRunChangesNothing)
{
    const QDate dzis = plan_test::dzis();
    const QDate od = dzis;
    const QDate do_ = dzis.addDays(30);
    const int obiekt = logika_test::obiekt(QStringLiteral("PLAN-1"));
    // The 15th exists in every month, so the expected days below can be made by adding one month
    // at a time without any clamping at month ends. The period covers 31 days counting both ends,
    // so it holds at least one 15th whatever day the test runs on, and the expected list is not
    // empty.
    const QDate start(dzis.addMonths(-2).year(), dzis.addMonths(-2).month(), 15);
    const int miesieczne = dzialanie(
        {.kod = QStringLiteral("PLAN-MIES"), .godziny = 2, .coIleOkresow = 1, .jednostka = 3, .start = start});
    const int licznikowe =
        dzialanie({.kod = QStringLiteral("PLAN-LCZ"), .godziny = 1, .minuty = 30, .coIleJednostek = 6000});
    const int zerowe =
        dzialanie({.kod = QStringLiteral("PLAN-ZERO"), .godziny = 0, .coIleOkresow = 1, .jednostka = 2, .start = dzis});
    const int nieaktywne = dzialanie({.kod = QStringLiteral("PLAN-NIEAKT"),
                                      .godziny = 1,
                                      .coIleOkresow = 1,
                                      .jednostka = 1,
                                      .start = dzis,
                                      .nieaktywne = true});
    for (const int d : {miesieczne, licznikowe, zerowe, nieaktywne})
        powiaz(obiekt, d);
    // 4200 minutes so far, 3600 of them over the last 60 days: 60 a day, 6000 in 30 days.
    const int licznik = licznikSystemowy(obiekt);
    // Readings are increments and not absolute states, so the state is their sum, 600 + 1800 +
    // 1800 = 4200. The first reading only opens the time span and is left out of the advance: 3600
    // over 60 days. The missing 1800 minutes then take 30 days, which is exactly the last day of
    // the period and so also tests that the end is included.
    odczyt(licznik, 600, dzis.addDays(-60));
    odczyt(licznik, 1800, dzis.addDays(-30));
    odczyt(licznik, 1800, dzis);
    // A withdrawn object plans nothing.
    const int wycofany = logika_test::obiekt(QStringLiteral("PLAN-WYC"));
    wykonaj(QStringLiteral("UPDATE MASZYNY SET DATA_WYCOFANIA = CURRENT_DATE WHERE ID = %1").arg(wycofany));
    powiaz(wycofany, miesieczne);

    QStringList miesiace;
    for (QDate d = start; d <= do_; d = d.addMonths(1))
        if (d >= od)
            miesiace << wpis(d, 120);
    // The weekly activity starts on the first day of the period, so its days are 0, 7, 14, 21 and
    // 28 days on, five rows of zero minutes.
    QStringList zeroweDni;
    for (QDate d = od; d <= do_; d = d.addDays(7))
        zeroweDni << wpis(d, 0);

    // The check run answers this code as long as an activity with no planned time falls due in the
    // period. The writing run below does not refuse such an activity; it stores its rows with 0
    // minutes.
    EXPECT_EQ(procedura(generuj(od, do_, 1)), -2041);
    EXPECT_TRUE(plan(obiekt, miesieczne).isEmpty()) << "a check run writes nothing";

    // The second pass must find the plan of the first and leave the same rows, without adding a
    // second set for days already planned.
    for (int przebieg = 0; przebieg < 2; ++przebieg) {
        EXPECT_EQ(procedura(generuj(od, do_, 0)), 1);
        EXPECT_EQ(plan(obiekt, miesieczne), miesiace);
        EXPECT_EQ(plan(obiekt, licznikowe), QStringList{wpis(dzis.addDays(30), 90)});
        EXPECT_EQ(plan(obiekt, zerowe), zeroweDni);
        EXPECT_TRUE(plan(obiekt, nieaktywne).isEmpty());
        EXPECT_TRUE(plan(wycofany, miesieczne).isEmpty());
    }
    const QStringList harmonogramPo = harmonogram(obiekt, miesieczne);
    EXPECT_EQ(harmonogramPo.size(), miesiace.size());
    // The separator is part of the compared prefix, so 120 minutes cannot match a row of 1200. The
    // key after it is ignored here.
    for (int i = 0; i < harmonogramPo.size(); ++i)
        EXPECT_TRUE(harmonogramPo.at(i).startsWith(miesiace.at(i) + u'|')) << harmonogramPo.at(i).toStdString();
    EXPECT_EQ(harmonogram(obiekt, licznikowe).size(), 1);

    // A third run keeps the schedule rows it made before (same keys).
    EXPECT_EQ(procedura(generuj(od, do_, 0)), 1);
    EXPECT_EQ(harmonogram(obiekt, miesieczne), harmonogramPo);

    // Without the zero-time activity the check answers the number of days it would plan.
    wykonaj(QStringLiteral("UPDATE DZIALANIA SET NIEAKTYWNE = 1 WHERE ID = %1").arg(zerowe));
    // Counts the stored rows of every object in the period. The rows of the activity just made
    // inactive are still among them, because no writing run has followed the change, so its five
    // days are subtracted before the count is compared with the check run's answer.
    const int wszystkie =
        ile(QStringLiteral("SELECT COUNT(*) FROM DZIALANIA_PLAN WHERE DATA_PLANOWANA BETWEEN %1 AND %2")
                .arg(sqlData(od), sqlData(do_)));
    EXPECT_EQ(procedura(generuj(od, do_, 1)), wszystkie - zeroweDni.size());
    // A period that ends before it starts plans nothing and replaces nothing.
    EXPECT_EQ(procedura(generuj(do_, od, 1)), 0);
    // The answer 1 means that the run went through, not that rows were written; the next line
    // shows that the earlier plan is untouched.
    EXPECT_EQ(procedura(generuj(do_, od, 0)), 1);
    EXPECT_EQ(plan(obiekt, miesieczne), miesiace);
}

// Separates the two things the forecast needs: the state, which is the sum of all readings since
// the last reset, and the daily advance, which comes from the last 90 days and needs at least two
// readings on different days.
TEST_F(PlanProcedury, AMeterActivityIsForecastFromItsLastExecutionAndNotWithoutTwoReadings)
{
    const QDate dzis = plan_test::dzis();
    const int obiekt = logika_test::obiekt(QStringLiteral("PLAN-2"));
    const int licznikowe = dzialanie({.kod = QStringLiteral("PLAN-LCZ2"), .godziny = 1, .coIleJednostek = 1000});
    powiaz(obiekt, licznikowe);
    const int licznik = licznikSystemowy(obiekt);
    // The reading is too old to count for the daily advance, yet its 2500 minutes still belong to
    // the state. Without it the state would end at 1100 and not at 3600.
    odczyt(licznik, 2500, dzis.addDays(-200));   // outside the 90 days
    odczyt(licznik, 100, dzis.addDays(-10));
    // Reads the due days straight from P_DPL_TERMINY, so this test sees the forecast itself
    // without running P_DPL_GENERUJ. The procedure answers for all objects, hence the filter on
    // this one.
    const auto dni = [&] {
        return wiersze(QStringLiteral("SELECT PO_DATA FROM P_DPL_TERMINY(%1, %2) WHERE PO_MSZ_ID = %3 ORDER BY PO_DATA")
                           .arg(sqlData(dzis), sqlData(dzis.addDays(25)))
                           .arg(obiekt));
    };
    EXPECT_TRUE(dni().isEmpty()) << "one reading in the window: no forecast";

    // 1000 over the last ten days, 100 a day; state 3600. Never executed: 1000 to 3000 are reached,
    // planned once today; then 4000, 5000 and 6000 four, fourteen and twenty-four days on.
    odczyt(licznik, 1000, dzis);
    const auto za = [&](int n) { return dzis.addDays(n).toString(Qt::ISODate); };
    // The distances are (4000 - 3600) / 100 = 4 days, and then 10 days for each further 1000. The
    // threshold of 7000 would come after 34 days, beyond the 25 asked for.
    EXPECT_EQ(dni(), (QStringList{za(0), za(4), za(14), za(24)}));
    // Executed at 3600: the next threshold is 4000.
    wykonanie(obiekt, licznikowe, dzis.addDays(-1), 3600);
    EXPECT_EQ(dni(), (QStringList{za(4), za(14), za(24)}));
}

// The reminder point is the threshold less its lead, 6000 - 600 = 5400. The readings are chosen to
// stand one minute below it and then exactly on it, so an off-by-one comparison would fail one of
// the two checks.
TEST_F(PlanProcedury, AReadingPastTheThresholdLessItsLeadMakesOneMeterNotification)
{
    const QDate dzis = plan_test::dzis();
    const int obiekt = logika_test::obiekt(QStringLiteral("PWD-LCZ"));
    const int licznikowe = dzialanie({.kod = QStringLiteral("PWD-LCZ"), .coIleJednostek = 6000, .jednostekPrzed = 600});
    powiaz(obiekt, licznikowe);
    const int licznik = licznikSystemowy(obiekt);
    const QString generujMsz = QStringLiteral("P_PWD_GENERUJ_MSZ(%1)").arg(obiekt);

    odczyt(licznik, 5399, dzis);
    // The run answers 1 although it has nothing to notify; whether a notification was made can
    // only be seen in the table.
    EXPECT_EQ(procedura(generujMsz), 1);
    EXPECT_TRUE(powiadomienia(obiekt, licznikowe).isEmpty());

    odczyt(licznik, 1, dzis);
    EXPECT_EQ(procedura(generujMsz), 1);
    // The arguments are the day, the meter threshold and the kind, 1 for a meter and 0 for a
    // period. A fourth argument of 1 stands for a closed notification. The stored value is the
    // threshold of 6000, not the state of 5400 that triggered it.
    const QStringList jedno{powiadomienie(dzis, 6000, 1)};
    EXPECT_EQ(powiadomienia(obiekt, licznikowe), jedno);
    EXPECT_EQ(
        ile(QStringLiteral("SELECT COUNT(*) FROM POWIADOMIENIA WHERE FK_PWD_MSZ = %1 AND DATA_DODANIA IS NOT NULL")
                .arg(obiekt)),
        1);

    // The state is now 6100, past the threshold itself and not just its lead, and the notification
    // still open must keep the run from adding another.
    odczyt(licznik, 700, dzis);
    EXPECT_EQ(procedura(generujMsz), 1);
    EXPECT_EQ(powiadomienia(obiekt, licznikowe), jedno) << "never a second open one";

    // Closed, the threshold counts as handled: the next is 12000.
    wykonaj(QStringLiteral("UPDATE POWIADOMIENIA SET STATUS = 1 WHERE FK_PWD_MSZ = %1").arg(obiekt));
    // Although the activity was not executed and the state of 6100 is above 6000, closing is
    // enough to move on. The next reminder point is 12000 - 600 = 11400, so this run adds nothing.
    EXPECT_EQ(procedura(generujMsz), 1);
    EXPECT_EQ(powiadomienia(obiekt, licznikowe), QStringList{powiadomienie(dzis, 6000, 1, 1)});
    odczyt(licznik, 5000, dzis);   // 11100 < 12000 - 600
    EXPECT_EQ(procedura(QStringLiteral("P_PWD_GENERUJ")), 1);
    EXPECT_EQ(powiadomienia(obiekt, licznikowe).size(), 1);
    // 11100 + 300 = 11400 lands exactly on the second reminder point. This time the run over all
    // objects makes the notification, so both procedures have to follow the same rule.
    odczyt(licznik, 300, dzis);
    EXPECT_EQ(procedura(QStringLiteral("P_PWD_GENERUJ")), 1);
    EXPECT_EQ(powiadomienia(obiekt, licznikowe),
              (QStringList{powiadomienie(dzis, 6000, 1, 1), powiadomienie(dzis, 12000, 1)}));
    // The view must carry the codes of the object and the activity and the name of the kind of
    // work, and it must show closed notifications as well as open ones: one of the two rows is
    // closed.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM V_POWIADOMIENIA WHERE FK_PWD_MSZ = %1 AND MSZ_KOD = 'PWD-LCZ' "
                                 "AND DZL_KOD = 'PWD-LCZ' AND RODZAJ_CZYNNOSCI = 'przegląd'")
                      .arg(obiekt)),
              2);
}

// A notification is made once the due day less its lead days is today or earlier. The due day is
// the first one of the weekly grid after the last execution, or the start day if there was none.
// For T2 that is 3 - 2 = 1 day from now, so nothing yet; for T3 it is 3 - 3 = 0, so today.
TEST_F(PlanProcedury, APeriodicActivityIsNotifiedWithinItsLeadDaysAfterItsLastExecution)
{
    const QDate dzis = plan_test::dzis();
    // All days are offsets from today, which keeps the cases valid on whatever day the test runs.
    // 99 marks a missing value and must not be used as a real offset. For T5 the grid is -14, -7,
    // 0, and the first day after the execution at -1 is today.
    const struct
    {
        const char *kod;
        int startOd;   // start day from today; weekly from there
        int dniPrzed;
        int wykonanoOd;   // execution day from today; 99: none
        int terminOd;     // due day of the notification from today; 99: none
    } przypadki[] = {
        {"PWD-T1", 3, 5, 99, 3},       // first due day within its lead
        {"PWD-T2", 3, 2, 99, 99},      // not yet
        {"PWD-T3", 3, 3, 99, 3},       // lead day is today
        {"PWD-T4", -14, 0, 99, -14},   // never executed: overdue since its start
        {"PWD-T5", -14, 0, -1, 0},     // executed yesterday: due today
        {"PWD-T6", -14, 0, 0, 99},     // executed today: next week
        {"PWD-T7", -14, 7, 0, 7},      // ... which its lead reaches
    };
    // Keeps the keys in the order of the table, so an index means the same case in both. The check
    // after the loop depends on it as well: index 3 is PWD-T4.
    std::vector<std::pair<int, int>> pary;
    for (const auto &p : przypadki) {
        const int obiekt = logika_test::obiekt(QLatin1String(p.kod));
        const int d = dzialanie({.kod = QLatin1String(p.kod),
                                 .coIleOkresow = 1,
                                 .jednostka = 2,
                                 .start = dzis.addDays(p.startOd),
                                 .dniPrzed = p.dniPrzed});
        powiaz(obiekt, d);
        if (p.wykonanoOd != 99)
            wykonanie(obiekt, d, dzis.addDays(p.wykonanoOd));
        pary.emplace_back(obiekt, d);
    }
    // The second pass shows that an open notification is not repeated, and that cases with nothing
    // due stay empty.
    for (int przebieg = 0; przebieg < 2; ++przebieg) {
        EXPECT_EQ(procedura(QStringLiteral("P_PWD_GENERUJ")), 1);
        for (size_t i = 0; i < std::size(przypadki); ++i) {
            const auto &p = przypadki[i];
            const QStringList oczekiwane =
                p.terminOd == 99 ? QStringList() : QStringList{powiadomienie(dzis.addDays(p.terminOd), 0, 0)};
            EXPECT_EQ(powiadomienia(pary[i].first, pary[i].second), oczekiwane) << p.kod << " run " << przebieg;
        }
    }

    // A closed notification of an overdue day brings the following due day, not the same one again.
    wykonaj(QStringLiteral("UPDATE POWIADOMIENIA SET STATUS = 1 WHERE FK_PWD_MSZ = %1").arg(pary[3].first));
    EXPECT_EQ(procedura(QStringLiteral("P_PWD_GENERUJ")), 1);
    EXPECT_EQ(powiadomienia(pary[3].first, pary[3].second),
              (QStringList{powiadomienie(dzis.addDays(-14), 0, 0, 1), powiadomienie(dzis.addDays(-7), 0, 0)}));
}

// A reset does not remove older readings; it makes the state start again from itself. The steps
// walk forward over a reset and then back, so every insert, edit and delete has to bring the state
// into line, including the delete of the reset itself.
TEST_F(PlanProcedury, AMetersStateFollowsItsReadingsFromTheLastReset)
{
    const int obiekt = logika_test::obiekt(QStringLiteral("LCZ-STAN"));
    const int licznik = licznikSystemowy(obiekt);
    // Joins the answers of two functions, which must agree after every step. The single arg() call
    // fills both uses of %1. A meter without readings has to give "0/0": a NULL from either
    // function would make the whole string NULL.
    const auto stan = [licznik] {
        return wartosc(QStringLiteral(
                           "SELECT CAST(F_LCZ_STAN(%1) AS INTEGER) || '/' || CAST(F_LCZ_SUMA_WPISOW(%1) AS INTEGER) "
                           "FROM RDB$DATABASE")
                           .arg(licznik))
            .toString();
    };
    const auto ostatni = [licznik] {
        return QString::number(
            ile(QStringLiteral("SELECT MAX(ID) FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = %1").arg(licznik)));
    };
    EXPECT_EQ(stan(), QStringLiteral("0/0"));
    odczyt(licznik, 100, dzis());
    odczyt(licznik, 200, dzis());
    EXPECT_EQ(stan(), QStringLiteral("300/300"));
    wykonaj(QStringLiteral("INSERT INTO LICZNIKI_WPISY (ID, FK_LWP_LCZ, DATA, STAN, ZEROWANIE) "
                           "VALUES (NEXT VALUE FOR G_LWP_ID, %1, CURRENT_TIMESTAMP, 0, 1)")
                .arg(licznik));
    // The key has to be taken now, while the reset is the newest row, because ostatni() returns
    // the highest key and moves on with the next reading.
    const QString zerowanie = ostatni();
    EXPECT_EQ(stan(), QStringLiteral("0/0"));
    odczyt(licznik, 50, dzis());
    EXPECT_EQ(stan(), QStringLiteral("50/50"));
    wykonaj(QStringLiteral("UPDATE LICZNIKI_WPISY SET STAN = 70 WHERE ID = %1").arg(ostatni()));
    EXPECT_EQ(stan(), QStringLiteral("70/70"));
    wykonaj(QStringLiteral("DELETE FROM LICZNIKI_WPISY WHERE ID = %1").arg(ostatni()));
    EXPECT_EQ(stan(), QStringLiteral("0/0"));
    // With the reset gone, the 100 and 200 entered before it count again. The 50 that was edited
    // to 70 was deleted a step earlier, so the sum is 300.
    wykonaj(QStringLiteral("DELETE FROM LICZNIKI_WPISY WHERE ID = %1").arg(zerowanie));
    EXPECT_EQ(stan(), QStringLiteral("300/300"));
}

// The running totals of the readings against the sums of the readings themselves, and the forecast
// through them against the forecast that reads every reading of the 90-day window, on a history of
// readings in day order, out of it, with resets, equal times, edits, deletes and moves.
TEST_F(PlanProcedury, MeterForecastsFromRunningTotalsEqualTheSumsOfTheReadings)
{
    // The forecast of an object read reading by reading: "state|advance|last day" ("-" for NULL).
    const auto wzorzec = [](int obiekt) {
        return wartosc(
                   QStringLiteral(
                       "EXECUTE BLOCK RETURNS (W VARCHAR(200)) AS "
                       "DECLARE V_LCZ INTEGER; DECLARE V_OD INTEGER; DECLARE V_N INTEGER; DECLARE V_SUMA "
                       "NUMERIC(18,4); "
                       "DECLARE V_PIERWSZY INTEGER; DECLARE V_PIERWSZA DATE; DECLARE V_DO DATE; "
                       "DECLARE V_PRZYROST DOUBLE PRECISION; "
                       "BEGIN "
                       "  V_LCZ = F_MSZ_LICZNIK_SYSTEMOWY(%1); "
                       "  V_OD = F_LCZ_OSTATNIE_ZEROWANIE(V_LCZ); "
                       "  SELECT COUNT(*), SUM(STAN), MIN(ID), MIN(CAST(DATA AS DATE)), MAX(CAST(DATA AS DATE)) "
                       "  FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = :V_LCZ AND ID >= :V_OD "
                       "    AND DATA >= DATEADD(-90 DAY TO CURRENT_DATE) "
                       "  INTO :V_N, :V_SUMA, :V_PIERWSZY, :V_PIERWSZA, :V_DO; "
                       "  IF (V_N > 1 AND V_DO > V_PIERWSZA) THEN "
                       "  BEGIN "
                       "    SELECT :V_SUMA - STAN FROM LICZNIKI_WPISY WHERE ID = :V_PIERWSZY INTO :V_SUMA; "
                       "    V_PRZYROST = CAST(V_SUMA AS DOUBLE PRECISION) / DATEDIFF(DAY FROM V_PIERWSZA TO V_DO); "
                       "  END "
                       "  W = F_LCZ_SUMA_WPISOW(V_LCZ) || '|' || COALESCE(CAST(V_PRZYROST AS VARCHAR(40)), '-') || '|' "
                       "      || COALESCE(CAST(V_DO AS VARCHAR(10)), '-'); "
                       "  SUSPEND; "
                       "END")
                       .arg(obiekt))
            .toString();
    };
    // Writes the procedure's answer in exactly the form of wzorzec(), with the same casts and "-"
    // for NULL, so the two can be compared as plain strings.
    const auto prognoza = [](int obiekt) {
        return wartosc(QStringLiteral("SELECT PO_STAN || '|' || COALESCE(CAST(PO_PRZYROST AS VARCHAR(40)), '-') || '|' "
                                      "|| COALESCE(CAST(PO_DATA AS VARCHAR(10)), '-') FROM P_MSZ_LICZNIK_PROGNOZA(%1)")
                           .arg(obiekt))
            .toString();
    };
    // Readings whose total is not the sum of the meter's readings up to them by key, and whether the
    // meter's row names its last reading, that reading's total and day, and its order of days.
    const auto bledneSumy = [](int licznik) {
        return ile(QStringLiteral("SELECT COUNT(*) FROM LICZNIKI_WPISY W WHERE W.FK_LWP_LCZ = %1 "
                                  "AND W.SUMA_NARASTAJACO <> (SELECT SUM(X.STAN) FROM LICZNIKI_WPISY X "
                                  "WHERE X.FK_LWP_LCZ = W.FK_LWP_LCZ AND X.ID <= W.ID)")
                       .arg(licznik));
    };
    // Answers 1 when the meter's row in LICZNIKI_STANY agrees with its readings. The left join and
    // IS NOT DISTINCT FROM let NULL match NULL. ROSNACE must be 1 only if each higher key has a
    // strictly later time, so equal or missing times make it 0.
    const auto ostatni = [](int licznik) {
        return ile(QStringLiteral("SELECT COUNT(*) FROM LICZNIKI_STANY S LEFT JOIN LICZNIKI_WPISY W ON W.ID = "
                                  "(SELECT MAX(ID) FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = S.FK_LCS_LCZ) "
                                  "WHERE S.FK_LCS_LCZ = %1 AND S.OSTATNI_WPIS IS NOT DISTINCT FROM W.ID "
                                  "AND S.DATA_OSTATNIA IS NOT DISTINCT FROM W.DATA "
                                  "AND S.SUMA_NARASTAJACO IS NOT DISTINCT FROM W.SUMA_NARASTAJACO "
                                  "AND S.ROSNACE = IIF(EXISTS (SELECT 1 FROM LICZNIKI_WPISY A JOIN LICZNIKI_WPISY B "
                                  "  ON B.FK_LWP_LCZ = A.FK_LWP_LCZ AND B.ID > A.ID WHERE A.FK_LWP_LCZ = S.FK_LCS_LCZ "
                                  "  AND (B.DATA <= A.DATA OR A.DATA IS NULL OR B.DATA IS NULL)), 0, 1)")
                       .arg(licznik));
    };
    const auto rosnace = [](int licznik) {
        return ile(QStringLiteral("SELECT ROSNACE FROM LICZNIKI_STANY WHERE FK_LCS_LCZ = %1").arg(licznik));
    };
    // `ile` readings of `stan` + (n mod 7) * 10, a day apart from `odDni` days ago on, at `godzina`.
    const auto odczyty = [](int licznik, int odDni, int ile, int godzina) {
        wykonaj(QStringLiteral("EXECUTE BLOCK AS DECLARE N INTEGER = 0; BEGIN WHILE (N < %3) DO BEGIN "
                               "INSERT INTO LICZNIKI_WPISY (ID, FK_LWP_LCZ, DATA, STAN, ZEROWANIE) VALUES "
                               "(NEXT VALUE FOR G_LWP_ID, %1, DATEADD(%4 HOUR TO CAST(DATEADD(:N - %2 DAY TO "
                               "CURRENT_DATE) AS TIMESTAMP)), 5 + MOD(:N, 7) * 10, 0); N = N + 1; END END")
                    .arg(licznik)
                    .arg(odDni)
                    .arg(ile)
                    .arg(godzina));
    };
    // The date is an SQL expression and goes into the statement as it stands, which allows times
    // relative to the server's clock or a subquery. Passing a key in place of the generator's next
    // value puts a reading before existing ones in key order.
    const auto wpisz = [](int licznik, const QString &data, int stan, int zerowanie = 0,
                          const QString &klucz = QStringLiteral("NEXT VALUE FOR G_LWP_ID")) {
        wykonaj(QStringLiteral("INSERT INTO LICZNIKI_WPISY (ID, FK_LWP_LCZ, DATA, STAN, ZEROWANIE) "
                               "VALUES (%1, %2, %3, %4, %5)")
                    .arg(klucz)
                    .arg(licznik)
                    .arg(data)
                    .arg(stan)
                    .arg(zerowanie));
    };
    const auto ostatniKlucz = [](int licznik) {
        return ile(QStringLiteral("SELECT MAX(ID) FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = %1").arg(licznik));
    };

    struct Licznik
    {
        int obiekt;
        int licznik;
    };
    std::vector<Licznik> liczniki;
    for (const char *kod : {"SUM-A", "SUM-B", "SUM-C", "SUM-D", "SUM-E", "SUM-F"}) {
        const int obiekt = logika_test::obiekt(QLatin1String(kod));
        liczniki.push_back({obiekt, licznikSystemowy(obiekt)});
    }
    // Runs after every step over all six meters, not just the changed one, so a change that spills
    // over to another meter shows too. The order flag is compared for the listed meters, given by
    // their index. A meter without readings is not required to have a matching row in
    // LICZNIKI_STANY, hence the count first.
    const auto sprawdz = [&](const char *krok, std::initializer_list<std::pair<int, int>> oczekiwaneRosnace) {
        for (const Licznik &l : liczniki) {
            EXPECT_EQ(bledneSumy(l.licznik), 0) << krok << ", meter " << l.licznik;
            if (ile(QStringLiteral("SELECT COUNT(*) FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = %1").arg(l.licznik)) > 0) {
                EXPECT_EQ(ostatni(l.licznik), 1) << krok << ", meter " << l.licznik;
            }
            EXPECT_EQ(prognoza(l.obiekt), wzorzec(l.obiekt)) << krok << ", object " << l.obiekt;
        }
        for (const auto &[i, oczekiwane] : oczekiwaneRosnace)
            EXPECT_EQ(rosnace(liczniki[size_t(i)].licznik), oczekiwane) << krok << ", meter " << i;
    };
    const int a = liczniki[0].licznik;
    const int b = liczniki[1].licznik;
    const int c = liczniki[2].licznik;
    const int d = liczniki[3].licznik;
    const int e = liczniki[4].licznik;
    const int f = liczniki[5].licznik;
    const int niski = nowyKlucz("G_LWP_ID");   // a key below every reading written after it

    sprawdz("no readings", {});
    odczyty(a, 149, 120, 8);   // days in order through today, a reset between
    // The reset is dated at noon, four hours after that day's reading at 8, and the next reading
    // follows the day after, so the order of days still matches the order of keys.
    wpisz(a, QStringLiteral("DATEADD(12 HOUR TO CAST(DATEADD(-30 DAY TO CURRENT_DATE) AS TIMESTAMP))"), 0, 1);
    odczyty(a, 29, 30, 8);
    odczyty(b, 60, 61, 8);
    wpisz(c, QStringLiteral("DATEADD(-120 DAY TO CURRENT_TIMESTAMP)"), 0, 1);   // a reset before the window
    odczyty(c, 110, 100, 9);
    odczyty(d, 30, 20, 7);
    odczyty(e, 200, 111, 8);   // one reading in the window
    odczyty(f, 300, 100, 8);   // none in the window
    sprawdz("in day order", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});

    // Each meter gets a different disturbance. For a, 18:00 follows today's reading at 8:00, so
    // the order holds. For b, the newest key gets an old day, and for d an equal time, which both
    // break it. For e, the low key goes with the earliest day, so the order holds, but the totals
    // of all its later keys have to grow by 25.
    wpisz(a, QStringLiteral("DATEADD(18 HOUR TO CAST(CURRENT_DATE AS TIMESTAMP))"), 35);
    wpisz(b, QStringLiteral("DATEADD(-45 DAY TO CURRENT_TIMESTAMP)"), 400);   // a reading dated back
    wpisz(d, QStringLiteral("(SELECT MAX(DATA) FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = %1)").arg(d), 15);   // same time
    wpisz(e, QStringLiteral("DATEADD(-250 DAY TO CURRENT_TIMESTAMP)"), 25, 0, QString::number(niski));     // a low key
    sprawdz("a reading dated back, equal times, a low key", {{0, 1}, {1, 0}, {3, 0}, {4, 1}});

    // The newest key of b is the reading dated back. Once it is gone the rest is in order again,
    // so the flag has to return to 1 and not stay at 0.
    wykonaj(QStringLiteral("DELETE FROM LICZNIKI_WPISY WHERE ID = %1").arg(ostatniKlucz(b)));
    // The edited days lie on both sides of the reset of a and include the reset row, so the totals
    // have to be corrected across it.
    wykonaj(QStringLiteral("UPDATE LICZNIKI_WPISY SET STAN = STAN + 100 WHERE FK_LWP_LCZ = %1 "
                           "AND DATA BETWEEN DATEADD(-50 DAY TO CURRENT_DATE) AND DATEADD(-15 DAY TO CURRENT_DATE)")
                .arg(a));
    // One hour moves the reading from 9:00 to 10:00 on the same day, which leaves the order of
    // days as it was.
    wykonaj(QStringLiteral("UPDATE LICZNIKI_WPISY SET DATA = DATEADD(1 HOUR TO DATA) WHERE FK_LWP_LCZ = %1 "
                           "AND DATA BETWEEN DATEADD(-20 DAY TO CURRENT_DATE) AND DATEADD(-19 DAY TO CURRENT_DATE)")
                .arg(c));
    // A total written by a plain UPDATE must not survive: the check that follows expects the true
    // sums for f again.
    wykonaj(
        QStringLiteral("UPDATE LICZNIKI_WPISY SET SUMA_NARASTAJACO = 999, UWAGI = 'x' WHERE FK_LWP_LCZ = %1").arg(f));
    sprawdz("the reading dated back deleted, states and a time edited, totals written from outside",
            {{1, 1}, {2, 1}, {5, 1}});

    // The moved reading keeps its key. That key is lower than all those of c, because the readings
    // of a were written first, while its day is later than most of theirs. So c loses its order,
    // and the reading falls before the reset of c in key order.
    wykonaj(QStringLiteral("UPDATE LICZNIKI_WPISY SET FK_LWP_LCZ = %1 WHERE ID = (SELECT MIN(ID) FROM LICZNIKI_WPISY "
                           "WHERE FK_LWP_LCZ = %2 AND DATA >= DATEADD(-30 DAY TO CURRENT_DATE))")
                .arg(c)
                .arg(a));
    wykonaj(QStringLiteral("DELETE FROM LICZNIKI_WPISY WHERE ID = %1").arg(ostatniKlucz(a)));
    wykonaj(QStringLiteral("DELETE FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = %1 AND DATA >= DATEADD(-80 DAY TO "
                           "CURRENT_DATE) AND DATA < DATEADD(-70 DAY TO CURRENT_DATE)")
                .arg(c));
    // An emptied meter counts as being in order again: the flag of d was 0 since the equal times
    // and is expected to be 1.
    wykonaj(QStringLiteral("DELETE FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = %1").arg(d));
    sprawdz("a reading moved to another meter, the last and some in the middle deleted, a meter emptied",
            {{0, 1}, {2, 0}, {3, 1}});

    // A meter deleted takes its readings and its row along.
    const int dodatkowy = nowyKlucz("G_LCZ_ID");
    // A second meter on the object of a, not marked as its system meter, so neither its readings
    // nor its removal may change that object's forecast. The last check of the test looks at this.
    wykonaj(QStringLiteral("INSERT INTO LICZNIKI (ID, FK_LCZ_MSZ, KOD, RODZAJ, SYSTEMOWY) VALUES (%1, %2, 'DOD', 1, 0)")
                .arg(dodatkowy)
                .arg(liczniki[0].obiekt));
    odczyty(dodatkowy, 20, 21, 8);
    EXPECT_EQ(bledneSumy(dodatkowy), 0);
    EXPECT_EQ(ostatni(dodatkowy), 1);
    wykonaj(QStringLiteral("DELETE FROM LICZNIKI WHERE ID = %1").arg(dodatkowy));
    // Neither count can be negative, so a sum of 0 means that both tables are clear of the meter.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = %1").arg(dodatkowy))
                  + ile(QStringLiteral("SELECT COUNT(*) FROM LICZNIKI_STANY WHERE FK_LCS_LCZ = %1").arg(dodatkowy)),
              0);
    sprawdz("another meter of an object deleted", {{0, 1}});
}

// Compares the due days of a period with a plain loop from the start day. The cases stress month
// ends, a start long before, within or after the period, and a period of 13 years at a step of
// three days.
TEST_F(PlanProcedury, APeriodPlansEveryWholeStepFromTheStartDayAcrossMonthEndsAndLongPeriods)
{
    const struct
    {
        const char *kod;
        const char *start;
        int coIle;
        int jednostka;
        const char *od;
        const char *do_;
    } przypadki[] = {
        {"OKR-31", "2026-01-31", 1, 3, "2027-01-15", "2027-06-30"},        // month ends
        {"OKR-2M", "2025-08-31", 2, 3, "2025-12-01", "2026-09-01"},        // across the year
        {"OKR-29L", "2024-02-29", 1, 4, "2025-01-01", "2029-12-31"},       // leap day
        {"OKR-TYG", "2026-05-20", 2, 2, "2026-05-01", "2026-08-01"},       // starts within the period
        {"OKR-DLUGI", "2020-01-01", 3, 1, "2021-01-01", "2034-01-01"},     // a period of more than one part
        {"OKR-STARY", "1990-03-31", 1, 3, "2030-01-01", "2030-12-31"},     // started long before
        {"OKR-POZNIEJ", "2031-01-01", 1, 3, "2030-01-01", "2030-12-31"},   // starts after the period
    };
    for (const auto &p : przypadki) {
        const QDate start = dzien(p.start);
        const QDate od = dzien(p.od);
        const QDate do_ = dzien(p.do_);
        const int obiekt = logika_test::obiekt(QLatin1String(p.kod));
        powiaz(obiekt,
               dzialanie(
                   {.kod = QLatin1String(p.kod), .coIleOkresow = p.coIle, .jednostka = p.jednostka, .start = start}));
        QStringList oczekiwane;
        for (int k = 0;; ++k) {
            // The offset is multiplied out from the start day for every k, because adding a month
            // to the previous result would turn 31 January into 28 February and then 28 March. For
            // OKR-31 the expected days are 31 January, 28 February, 31 March, 30 April, 31 May and
            // 30 June.
            const int n = k * p.coIle;
            const QDate d = p.jednostka == 1 ? start.addDays(n)
                : p.jednostka == 2           ? start.addDays(7 * n)
                : p.jednostka == 3           ? start.addMonths(n)
                                             : start.addYears(n);
            // The loop's only way out, so a case needs a step above 0. Days before the period are
            // stepped over; for OKR-POZNIEJ the first day is already past the end and the expected
            // list stays empty.
            if (d > do_)
                break;
            if (d >= od)
                oczekiwane << d.toString(Qt::ISODate);
        }
        EXPECT_EQ(
            wiersze(QStringLiteral("SELECT PO_DATA FROM P_DPL_TERMINY(%1, %2) WHERE PO_MSZ_ID = %3 ORDER BY PO_DATA")
                        .arg(sqlData(od), sqlData(do_))
                        .arg(obiekt)),
            oczekiwane)
            << p.kod;
    }
}

// Three objects share one activity and the one in the middle is changed, which shows that a run
// over all of them touches only the rows that differ.
TEST_F(PlanProcedury, OneRunMatchesTheRowsOfEveryObjectAndAnOrdersActivityStandsForTheScheduleRow)
{
    const QDate dzis = plan_test::dzis();
    const QDate od = dzis;
    // 40 days hold today and the same day next month, at most 31 days on, but never the one after
    // it, so two due days are expected on any day of the year.
    const QDate do_ = dzis.addDays(40);
    const int dzl = dzialanie({.kod = QStringLiteral("SCAL"), .coIleOkresow = 1, .jednostka = 3, .start = dzis});
    const int a = logika_test::obiekt(QStringLiteral("SCAL-A"));
    const int b = logika_test::obiekt(QStringLiteral("SCAL-B"));
    const int c = logika_test::obiekt(QStringLiteral("SCAL-C"));
    for (const int o : {a, b, c})
        powiaz(o, dzl);
    // B's order has the activity on the second due day already.
    wykonaj(QStringLiteral("INSERT INTO SERWIS_DZIALANIA (FK_SDZ_SRW, FK_SDZ_DZL, DATA_PLANOWANA) VALUES (%1, %2, %3)")
                .arg(srw_test::zlecenie(b))
                .arg(dzl)
                .arg(sqlData(dzis.addMonths(1))));
    const QStringList dni{wpis(dzis, 60), wpis(dzis.addMonths(1), 60)};
    const auto klucze = [](int obiekt) {
        return wiersze(QStringLiteral("SELECT ID FROM DZIALANIA_PLAN WHERE FK_DPL_MSZ = %1 ORDER BY ID").arg(obiekt));
    };

    EXPECT_EQ(procedura(generuj(od, do_, 0)), 1);
    for (const int o : {a, b, c})
        EXPECT_EQ(plan(o, dzl), dni) << o;
    EXPECT_EQ(harmonogram(a, dzl).size(), 2);
    EXPECT_EQ(harmonogram(b, dzl).size(), 1) << "the order's row stands for the second day";
    EXPECT_EQ(harmonogram(c, dzl).size(), 2);

    // B no longer has the activity: its plan rows of the period go, its schedule row stays (stored
    // now, the same day and minutes), and the rows of the objects before and after it keep their keys.
    const QStringList kluczeA = klucze(a);
    const QStringList kluczeC = klucze(c);
    const QStringList harmonogramB = harmonogram(b, dzl);
    wykonaj(QStringLiteral("DELETE FROM MASZYNY_DZIALANIA WHERE FK_MDZ_MSZ = %1").arg(b));
    EXPECT_EQ(procedura(generuj(od, do_, 0)), 1);
    EXPECT_TRUE(plan(b, dzl).isEmpty());
    // The keys are cut off because the schedule row gets one of its own when it is stored, so only
    // the day and the minutes can be expected to stay the same.
    EXPECT_EQ(bezKlucza(harmonogram(b, dzl)), bezKlucza(harmonogramB));
    EXPECT_EQ(klucze(a), kluczeA);
    EXPECT_EQ(klucze(c), kluczeC);
}

// A plan row survives a run when its day, activity, planned time and real time match what the run
// works out; otherwise it is replaced and gets a new key. Comparing keys tells a kept row from one
// that was deleted and written again with the same values.
TEST_F(PlanProcedury, ARegenerationKeepsTheRowsOfUnchangedDaysAndReplacesTheOthers)
{
    const QDate dzis = plan_test::dzis();
    const QDate od = dzis;
    const QDate do_ = dzis.addDays(20);
    const int obiekt = logika_test::obiekt(QStringLiteral("REGEN"));
    // Monthly from today and every 1000 minutes of a meter at 100 a day and state 1100: today twice
    // (the day of the period and the threshold reached), then 2000 and 3000 nine and nineteen days on.
    const int oba = dzialanie(
        {.kod = QStringLiteral("REGEN-OBA"), .coIleOkresow = 1, .jednostka = 3, .start = dzis, .coIleJednostek = 1000});
    powiaz(obiekt, oba);
    const int licznik = licznikSystemowy(obiekt);
    odczyt(licznik, 100, dzis.addDays(-10));
    odczyt(licznik, 1000, dzis);
    // This activity is not linked to the object, so a plan row of it inside the period is a
    // leftover that the next run has to remove.
    const int inne = dzialanie({.kod = QStringLiteral("REGEN-INNE")});
    const auto wiersz = [&](const QDate &d, int dzialanie, int czas, int rzeczywisty) {
        planWiersz(obiekt, dzialanie, d, czas, rzeczywisty);
    };
    wiersz(dzis.addDays(-5), oba, 60, 0);   // before the period: kept
    const auto klucze = [&] {
        return wiersze(
            QStringLiteral("SELECT DATA_PLANOWANA || '|' || CZAS_PLANOWANY || '|' || CZAS_RZECZYWISTY || '|' || ID "
                           "FROM DZIALANIA_PLAN WHERE FK_DPL_MSZ = %1 ORDER BY DATA_PLANOWANA, ID")
                .arg(obiekt));
    };
    // Cuts off just the last field. The rows here have four fields and the real time must stay in
    // the comparison, so bezKlucza(), which keeps two, would hide a wrong one.
    const auto bezKluczy = [&] {
        QStringList w = klucze();
        for (QString &s : w)
            s.truncate(s.lastIndexOf(u'|'));
        return w;
    };
    const QString przed = wpis(dzis.addDays(-5), 60) + QStringLiteral("|0");
    const QStringList plan{przed, wpis(dzis, 60) + QStringLiteral("|0"), wpis(dzis, 60) + QStringLiteral("|0"),
                           wpis(dzis.addDays(9), 60) + QStringLiteral("|0"),
                           wpis(dzis.addDays(19), 60) + QStringLiteral("|0")};

    EXPECT_EQ(procedura(generuj(od, do_, 0)), 1);
    EXPECT_EQ(bezKluczy(), plan);
    const QStringList harmonogramPo = harmonogram(obiekt, oba);
    // Five plan rows give four schedule rows, because the two for today fall on one day: five days
    // ago, today, and nine and nineteen days on.
    EXPECT_EQ(harmonogramPo.size(), 4) << "one schedule row a day, and the plan row written before the period";

    // Unchanged, the rows stay as they are.
    const QStringList pierwsze = klucze();
    EXPECT_EQ(procedura(generuj(od, do_, 0)), 1);
    EXPECT_EQ(klucze(), pierwsze);

    // An edited time, a real time and a row of another activity go; the rest keep their keys.
    wykonaj(QStringLiteral("UPDATE DZIALANIA_PLAN SET CZAS_PLANOWANY = 5 WHERE FK_DPL_MSZ = %1 AND DATA_PLANOWANA = %2")
                .arg(obiekt)
                .arg(sqlData(dzis.addDays(9))));
    // Changes just one of the two equal rows of today, the one with the lower key, so the run has
    // to replace one row and leave its twin.
    wykonaj(
        QStringLiteral("UPDATE DZIALANIA_PLAN SET CZAS_RZECZYWISTY = 30 WHERE ID = (SELECT MIN(ID) FROM DZIALANIA_PLAN "
                       "WHERE FK_DPL_MSZ = %1 AND DATA_PLANOWANA = %2)")
            .arg(obiekt)
            .arg(sqlData(dzis)));
    wiersz(dzis.addDays(3), inne, 45, 0);
    EXPECT_EQ(procedura(generuj(od, do_, 0)), 1);
    EXPECT_EQ(bezKluczy(), plan);
    const QStringList po = klucze();
    // Positions 0 and 4 are the row before the period and the one nineteen days on, which nobody
    // touched. Position 3 is the row with the edited time. The two rows of today are not compared
    // by position, because the new key of the replaced one changes their order.
    EXPECT_EQ(po.at(0), pierwsze.at(0));
    EXPECT_EQ(po.at(4), pierwsze.at(4));
    EXPECT_NE(po.at(3), pierwsze.at(3));
    EXPECT_EQ(bezKlucza(harmonogram(obiekt, oba)), bezKlucza(harmonogramPo));

    // No longer meter-driven: today once.
    wykonaj(QStringLiteral("UPDATE DZIALANIA SET POWIADOMIENIA_LICZNIK = 0 WHERE ID = %1").arg(oba));
    EXPECT_EQ(procedura(generuj(od, do_, 0)), 1);
    const QStringList ostatnie = klucze();
    EXPECT_EQ(bezKluczy(), (QStringList{przed, wpis(dzis, 60) + QStringLiteral("|0")}));

    // Without a start or an end nothing is planned or replaced.
    EXPECT_EQ(procedura(QStringLiteral("P_DPL_GENERUJ(NULL, %1, 0)").arg(sqlData(do_))), 1);
    EXPECT_EQ(procedura(QStringLiteral("P_DPL_GENERUJ(%1, NULL, 1)").arg(sqlData(od))), 0);
    EXPECT_EQ(klucze(), ostatnie);
}

namespace {

// The rows kept for the notification run: "object|activity|meter|open|due values" by pair, the due
// values only where no notification is open (they need not hold while one is).
QStringList terminy()
{
    return wiersze(QStringLiteral(
        "SELECT FK_MDT_MSZ || '|' || FK_MDT_DZL || '|' || COALESCE(FK_MDT_LCZ, '-') || '|' || OTWARTE || '|' || "
        "IIF(OTWARTE = 0, COALESCE(TERMIN, '-') || '|' || COALESCE(TERMIN_PRZYPOMNIENIE, '-') || '|' || "
        "COALESCE(CAST(PROG AS INTEGER), '-') || '|' || COALESCE(CAST(PROG_PRZYPOMNIENIE AS INTEGER), '-'), '') "
        "FROM MASZYNY_DZIALANIA_TERMINY ORDER BY FK_MDT_MSZ, FK_MDT_DZL"));
}

// The same rows worked out again from their sources for every link.
QStringList terminyOdNowa()
{
    wykonaj(QStringLiteral("DELETE FROM MASZYNY_DZIALANIA_TERMINY"));
    wykonaj(QStringLiteral("EXECUTE BLOCK AS DECLARE M INTEGER; DECLARE D INTEGER; BEGIN "
                           "FOR SELECT FK_MDZ_MSZ, FK_MDZ_DZL FROM MASZYNY_DZIALANIA INTO :M, :D DO "
                           "EXECUTE PROCEDURE P_MDT_LICZ(:M, :D); END"));
    return terminy();
}

}   // namespace

TEST_F(PlanProcedury, TheDueRowsOfTheNotificationRunFollowEveryChangeOfTheirSources)
{
    const QDate dzis = plan_test::dzis();
    const int a = logika_test::obiekt(QStringLiteral("MDT-A"));
    const int b = logika_test::obiekt(QStringLiteral("MDT-B"));
    const int okresowe = dzialanie(
        {.kod = QStringLiteral("MDT-O"), .coIleOkresow = 1, .jednostka = 3, .start = dzis.addDays(-40), .dniPrzed = 3});
    const int licznikowe = dzialanie({.kod = QStringLiteral("MDT-L"), .coIleJednostek = 6000, .jednostekPrzed = 600});
    powiaz(a, okresowe);
    powiaz(a, licznikowe);
    powiaz(b, okresowe);
    const int licznikA = licznikSystemowy(a);
    odczyt(licznikA, 5500, dzis);
    ASSERT_EQ(terminy(), terminyOdNowa());
    // Makes sure that the comparison is about something: two empty lists would also be equal. The
    // three rows are the two activities of A and the one of B, each with a meter and a due day or
    // threshold.
    ASSERT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_DZIALANIA_TERMINY WHERE FK_MDT_MSZ IN (%1, %2) "
                                 "AND FK_MDT_LCZ IS NOT NULL AND (TERMIN IS NOT NULL OR PROG IS NOT NULL)")
                      .arg(a)
                      .arg(b)),
              3);

    // A piece of a WHERE clause that picks the executions by object and activity when the
    // statement runs, so it also finds rows that an earlier change created or moved.
    const auto pary = [](int obiekt, int dzl) {
        return QStringLiteral("FK_SDZ_MSZ = %1 AND FK_SDZ_DZL = %2").arg(obiekt).arg(dzl);
    };
    const QString wykonanieO = pary(a, okresowe);
    const QString wykonanieL = pary(a, licznikowe);
    // The changes build on each other and must keep this order. After the meter's execution is
    // moved to the periodic activity, that pair has two rows, one with WYKONANO 0 and one with 2,
    // so the removal names the 2. Likewise the notification is first made, then closed, moved to B
    // and removed there.
    const struct
    {
        const char *zmiana;
        QString sql;
    } zmiany[] = {
        {"execution added",
         QStringLiteral("INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_DZL, FK_SDZ_MSZ, WYKONANO, DATA) VALUES "
                        "(NEXT VALUE FOR G_SRWDZL_ID, %1, %2, 1, %3)")
             .arg(okresowe)
             .arg(a)
             .arg(sqlData(dzis.addDays(-5)))},
        {"execution's day changed",
         QStringLiteral("UPDATE SERWIS_DZIALANIA SET DATA = %1 WHERE %2").arg(sqlData(dzis.addDays(-2)), wykonanieO)},
        {"execution's result taken back",
         QStringLiteral("UPDATE SERWIS_DZIALANIA SET WYKONANO = 0 WHERE %1").arg(wykonanieO)},
        {"execution of the meter's activity",
         QStringLiteral(
             "INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_DZL, FK_SDZ_MSZ, WYKONANO, DATA, STAN_LICZNIKA) VALUES "
             "(NEXT VALUE FOR G_SRWDZL_ID, %1, %2, 2, %3, 6500)")
             .arg(licznikowe)
             .arg(a)
             .arg(sqlData(dzis))},
        {"execution moved to the other activity",
         QStringLiteral("UPDATE SERWIS_DZIALANIA SET FK_SDZ_DZL = %1 WHERE %2").arg(okresowe).arg(wykonanieL)},
        {"execution removed", QStringLiteral("DELETE FROM SERWIS_DZIALANIA WHERE %1 AND WYKONANO = 2").arg(wykonanieO)},
        {"notifications made", QStringLiteral("EXECUTE PROCEDURE P_PWD_GENERUJ")},
        {"notifications closed", QStringLiteral("UPDATE POWIADOMIENIA SET STATUS = 1 WHERE FK_PWD_MSZ = %1").arg(a)},
        {"notification moved to the other object",
         QStringLiteral("UPDATE POWIADOMIENIA SET FK_PWD_MSZ = %1 WHERE FK_PWD_MSZ = %2 AND FK_PWD_DZL = %3")
             .arg(b)
             .arg(a)
             .arg(okresowe)},
        {"notification removed", QStringLiteral("DELETE FROM POWIADOMIENIA WHERE FK_PWD_MSZ = %1").arg(b)},
        {"closed notification added",
         QStringLiteral(
             "INSERT INTO POWIADOMIENIA (ID, DATA, STAN_LICZNIKA, RODZAJ, STATUS, FK_PWD_DZL, FK_PWD_MSZ) VALUES "
             "(NEXT VALUE FOR G_PWD_ID, %1, 12000, 1, 1, %2, %3)")
             .arg(sqlData(dzis))
             .arg(licznikowe)
             .arg(a)},
        {"the activity's step and lead changed",
         QStringLiteral("UPDATE DZIALANIA SET CO_ILE_OKRESOW = 2, PRZYPOMNIJ_DNI_PRZED = 10 WHERE ID = %1")
             .arg(okresowe)},
        {"the meter's threshold changed",
         QStringLiteral(
             "UPDATE DZIALANIA SET POWIADOMIENIA_LICZNIK_OD = 100, PRZYPOMNIJ_JEDNOSTEK_PRZED = 50 WHERE ID = %1")
             .arg(licznikowe)},
        {"activity made inactive", QStringLiteral("UPDATE DZIALANIA SET NIEAKTYWNE = 1 WHERE ID = %1").arg(licznikowe)},
        {"activity active again", QStringLiteral("UPDATE DZIALANIA SET NIEAKTYWNE = 0 WHERE ID = %1").arg(licznikowe)},
        {"object withdrawn",
         QStringLiteral("UPDATE MASZYNY SET DATA_WYCOFANIA = %1 WHERE ID = %2").arg(sqlData(dzis)).arg(b)},
        {"system meter moved to the other object",
         QStringLiteral("UPDATE LICZNIKI SET FK_LCZ_MSZ = %1 WHERE ID = %2").arg(b).arg(licznikA)},
        {"link moved to another activity",
         QStringLiteral("UPDATE MASZYNY_DZIALANIA SET FK_MDZ_DZL = %1 WHERE FK_MDZ_MSZ = %2 AND FK_MDZ_DZL = %3")
             .arg(licznikowe)
             .arg(b)
             .arg(okresowe)},
        {"link removed",
         QStringLiteral("DELETE FROM MASZYNY_DZIALANIA WHERE FK_MDZ_MSZ = %1 AND FK_MDZ_DZL = %2")
             .arg(a)
             .arg(okresowe)},
    };
    for (const auto &z : zmiany) {
        wykonaj(z.sql);
        // Read first, because terminyOdNowa() deletes the rows that are being tested.
        const QStringList utrzymane = terminy();
        EXPECT_EQ(utrzymane, terminyOdNowa()) << z.zmiana;
    }
    // Left are the meter activity of A and the one that B's link was moved to. B is withdrawn by
    // then, so a row is kept for each link, even for an object that plans nothing.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_DZIALANIA_TERMINY WHERE FK_MDT_MSZ IN (%1, %2)")
                      .arg(a)
                      .arg(b)),
              2);
}

// Two transactions overlap on one thread: the second runs while the first has made its
// notification but not committed it. The second must not wait for the first, because the commit
// that would release it comes later in this same function.
TEST_F(PlanProcedury, TwoRunsAtOnceMakeOneNotificationOfAPair)
{
    const QDate dzis = plan_test::dzis();
    const int obiekt = logika_test::obiekt(QStringLiteral("PWD-RAZEM"));
    const int d = dzialanie({.kod = QStringLiteral("PWD-RAZEM"), .coIleOkresow = 1, .jednostka = 2, .start = dzis});
    powiaz(obiekt, d);
    const QString sql = QStringLiteral("EXECUTE PROCEDURE P_PWD_GENERUJ_MSZ(%1)").arg(obiekt);

    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction pierwszy(db);
    vyn::fb::FbTransaction drugi(db);
    ASSERT_TRUE(db.execute(pierwszy, sql)) << db.lastError().toString().toStdString();
    // The second run has to succeed without an error, leaving out the pair that is held. A lock
    // conflict passed on to the caller would fail here.
    EXPECT_TRUE(db.execute(drugi, sql)) << "the second run leaves the pair the first holds: "
                                        << db.lastError().toString().toStdString();
    // The second commits first, while the first is still open, so its commit must not depend on
    // the other's outcome. The single notification found afterwards is dated today, the start day
    // of the weekly activity.
    ASSERT_TRUE(drugi.commit());
    ASSERT_TRUE(pierwszy.commit());
    EXPECT_EQ(powiadomienia(obiekt, d), QStringList{powiadomienie(dzis, 0, 0)});
}

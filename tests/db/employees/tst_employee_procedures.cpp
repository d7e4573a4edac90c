// SPDX-License-Identifier: GPL-3.0-or-later
// The employee and calendar procedures on the database the program creates: terminal rights, the
// generator of template days, the colours, the copy of a template, the clone of an employee, the
// template of an employee and the assignment of reservations; the writes read back from a second
// connection.

#include "EmployeeSupport.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "ProdDictSupport.h"
#include "uAppLog.h"
#include "uLogCommon.h"

using namespace sysdict;
using employees_db::Session;
using employees_db::templateDays;

namespace {

// The rights of the terminal's subtree used here: UPR_TRM and three of its leaves.
constexpr const char *kTerminal = "119";
constexpr const char *kHold = "121";     // UPR_TRM_WST
constexpr const char *kResume = "122";   // UPR_TRM_WZN

// The procedure's four inputs as text. The steps below show how the last two combine: a leaf ends
// up as PI_AKTYWNE says, while for the whole subtree PI_STAN 0 grants, 1 revokes and only 2
// follows PI_AKTYWNE.
TvynRecord rightCall(const QString &employee, const char *right, int active, int state)
{
    return {{QStringLiteral("PI_PRC_ID"), employee},
            {QStringLiteral("PI_UPR"), QLatin1String(right)},
            {QStringLiteral("PI_AKTYWNE"), QString::number(active)},
            {QStringLiteral("PI_STAN"), QString::number(state)}};
}

// The keys of the employee's active rights, ascending and comma-separated. A revoked right can
// keep its row with AKTYWNE = 0, so the filter is needed to tell the two apart.
QString activeRights(const QString &employee)
{
    // LIST promises no order of its own, so the rows are sorted in the inner query. LIST over no
    // rows is null, which COALESCE turns into an empty text for an employee without active rights.
    return QStringLiteral("SELECT COALESCE(LIST(FK_UPR, ','), '') FROM (SELECT FK_UPR FROM PRACOWNICY_UPRAWNIENIA "
                          "WHERE ID = %1 AND AKTYWNE = 1 ORDER BY FK_UPR)")
        .arg(employee);
}

}   // namespace

// Steps through granting and revoking on one employee, comparing the complete list of active
// rights each time, so a right touched by mistake shows up as well as one that was missed.
TEST(EmployeeProcedures, TerminalRightsOfALeafAndOfTheSubtree)
{
    Session t;
    const QString prc = t.employee(QStringLiteral("PRC-UPR"));
    // The terminal's subtree: UPR_TRM, its leaves and the stage details' leaves, 11 rights.
    const QString all = t.s.value(QStringLiteral(
        "SELECT LIST(ID, ',') FROM (SELECT ID FROM UPRAWNIENIA WHERE KOD STARTING WITH 'UPR_TRM' ORDER BY ID)"));
    // Eleven keys are joined by ten commas. The test stops here if the branch has another size,
    // since the later steps take this list as their expected value.
    ASSERT_EQ(all.count(u',') + 1, 11);

    // The order matters: each step starts from the rights the previous one left. Before the fourth
    // step right 122 is still active, so the grant of the branch must also cope with a leaf
    // already held; a second active row for it would appear twice in the list.
    const struct
    {
        const char *right;
        int active, state;
        // An empty QString stands for no active right; Qt compares a null and an empty string as
        // equal.
        QString granted;   // the active rights afterwards
    } steps[] = {
        {kHold, 1, 0, QLatin1String(kHold)},
        {kHold, 0, 1, QString()},
        {kResume, 1, 0, QLatin1String(kResume)},
        {kTerminal, 0, 0, all},   // none of the branch held: granted
        {kTerminal, 1, 1, {}},    // all held: revoked
        {kTerminal, 1, 2, all},   // some held: as asked
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(std::string(step.right) + " " + std::to_string(step.state));
        EXPECT_EQ(run(t.s, "P_UPDATE_PRC_UPR", rightCall(prc, step.right, step.active, step.state)),
                  QStringLiteral("1"));
        // Read in the session that made the call, so the change is visible here before it is
        // committed.
        EXPECT_EQ(t.s.value(activeRights(prc)), step.granted);
    }
    t.commit();
    EXPECT_EQ(Session::seen(activeRights(prc)), all);

    // An unknown employee or right: refused, nothing written.
    EXPECT_EQ(run(t.s, "P_UPDATE_PRC_UPR", rightCall(QStringLiteral("-7"), kHold, 1, 0)), QStringLiteral("-240"));
    // The employee exists here and only the right is unknown; the code is the same as for an
    // unknown employee.
    EXPECT_EQ(run(t.s, "P_UPDATE_PRC_UPR", rightCall(prc, "999999", 1, 0)), QStringLiteral("-240"));
    EXPECT_EQ(t.s.value(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY_UPRAWNIENIA WHERE ID = -7 OR FK_UPR = 999999")),
              QStringLiteral("0"));
}

// The program's own test of a terminal right reads the real view.
TEST(EmployeeProcedures, TheTerminalRightTestFollowsTheRows)
{
    proddict::application();
    MessageRecorder messages{MessageRecorder::Expecting};
    Session t;
    const QString prc = t.employee(QStringLiteral("PRC-TRM"));
    // The call below runs in AppDM's transaction, not in this session's, so the employee has to be
    // committed before it can be found there.
    t.commit();
    // PI_STAN stays 2, so PI_AKTYWNE alone decides. The third case grants again after the
    // revocation, when a row for the right may already exist.
    const struct
    {
        int active;
        bool held;
    } cases[] = {{1, true}, {0, false}, {1, true}};
    for (const auto &c : cases) {
        TAppMapa in{{QStringLiteral("PI_PRC_ID"), prc},
                    {QStringLiteral("PI_UPR"), QLatin1String(kHold)},
                    {QStringLiteral("PI_AKTYWNE"), QString::number(c.active)},
                    {QStringLiteral("PI_STAN"), QStringLiteral("2")}};
        TAppMapa out;
        ASSERT_EQ(AppLog::SPExecute(IDX("SPI_P_UPDATE_PRC_UPR"), &in, &out), 1);
        EXPECT_EQ(LogCommon::UprawnienieTerminal(QStringLiteral("UPR_TRM_WST"), prc, QString()), c.held);
        // This leaf is not granted in any of the cases, so its answer must stay false while its
        // neighbour changes.
        EXPECT_FALSE(LogCommon::UprawnienieTerminal(QStringLiteral("UPR_TRM_WZN"), prc, QString()));
        // The write belongs to the program's transaction, so it is committed there; t.commit()
        // would not make it visible to seen.
        AppDM->DbT->CommitTrans();
        EXPECT_EQ(Session::seen(activeRights(prc)), c.held ? QLatin1String(kHold) : QString());
    }
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

// ---- template days -------------------------------------------------------------------------------

namespace {

// One call of the generator and what it must leave in the template. For a refused call the rows
// are those of marchTemplate, unchanged.
struct Generation
{
    // The pattern has one 0 or 1 for each weekday, Monday first: 1111100 over 4-15 March chooses
    // 4-8 and 11-15. Five characters, or a letter among the seven, give -736, as does a stop
    // before the start.
    const char *start, *stop, *pattern;
    // With holidays 1 the days off are chosen even under an all-zero pattern. Kind and period thin
    // out the days: 3/2 keeps every second calendar week (1-3, 11-17 and 25-31 March), 2/3 every
    // third day (4, 7 and 10 March), 4/3 every third month; 0/0 keeps them all.
    int holidays, kind, period;
    int result;
    // New runs cut the older row rather than remove it: 4-8 March written over 1-10 leaves 1-3 and
    // 9-10 on either side.
    const char *rows;   // the template's rows afterwards
};

// March 2024: the 1st a Friday, the 4th a Monday; the template holds 1-10 March, 6 March is a day off.
const Generation kGenerations[] = {
    {"2024-03-04", "2024-03-08", "1111100", 0, 0, 0, 1, "01.03-03.03,04.03-08.03,09.03-10.03"},
    {"2024-03-04", "2024-03-15", "1111100", 0, 0, 0, 1, "01.03-03.03,04.03-08.03,09.03-10.03,11.03-15.03"},
    // The holidays are the test's 6 March and the database's own Easter Sunday, 31 March.
    {"2024-03-01", "2024-03-31", "0000000", 1, 0, 0, 1, "01.03-05.03,06.03-06.03,07.03-10.03,31.03-31.03"},
    {"2024-03-01", "2024-03-31", "1111111", 0, 3, 2, 1, "01.03-03.03,04.03-10.03,11.03-17.03,25.03-31.03"},
    {"2024-03-04", "2024-03-10", "1111111", 0, 2, 3, 1,
     "01.03-03.03,04.03-04.03,05.03-06.03,07.03-07.03,08.03-09.03,"
     "10.03-10.03"},
    {"2024-03-05", "2024-03-04", "1111100", 0, 0, 0, -736, "01.03-10.03"},
    {"2024-03-04", "2024-03-08", "11111", 0, 0, 0, -736, "01.03-10.03"},
    {"2024-03-04", "2024-03-08", "11111x0", 0, 0, 0, -736, "01.03-10.03"},
};

// The inputs the cases do not vary are fixed here. Status, note, starting hour and colour are read
// back by the generator test, so a change here must be made there too.
TvynRecord generation(const QString &templ, const char *start, const char *stop, const char *pattern, int holidays,
                      int kind, int period)
{
    return {{QStringLiteral("PI_DATA_START"), QLatin1String(start)},
            {QStringLiteral("PI_DATA_STOP"), QLatin1String(stop)},
            {QStringLiteral("PI_ID_KSZ"), templ},
            {QStringLiteral("PI_STATUS"), QStringLiteral("0")},
            {QStringLiteral("PI_UWAGI"), QStringLiteral("zmiana")},
            {QStringLiteral("PI_DNI"), QLatin1String(pattern)},
            {QStringLiteral("PI_SWIETA"), QString::number(holidays)},
            {QStringLiteral("PI_GODZINA_OD"), QStringLiteral("08:00:00")},
            {QStringLiteral("PI_GODZINA_DO"), QStringLiteral("16:00:00")},
            {QStringLiteral("PI_KOLOR"), QStringLiteral("65280")},
            {QStringLiteral("PI_RODZAJ_OKRESU"), QString::number(kind)},
            {QStringLiteral("PI_OKRES"), QString::number(period)}};
}

// A template holding one row over 1-10 March 2024 in colour 255, with 6 March a day off.
QString marchTemplate(Session &t)
{
    const QString kps = t.templ(QStringLiteral("SZABLON-MARZEC"));
    // The template's key is concatenated, not passed to arg, because %1 has to survive until add
    // replaces it with the generator's key. The row is added after its template, so the cleanup
    // deletes it first.
    t.add("G_KSZ_ID", "KALENDARZ_PRACY_SZCZEGOLY",
          QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, FK_KSZ_KPS, STATUS, DZIEN, DZIEN_DO) "
                         "VALUES (%1, ")
              + kps + QStringLiteral(", 1, '2024-03-01', '2024-03-10')"));
    // 6 March 2024 is a Wednesday. With holidays 0 it has no effect: the run 4-8 March passes over
    // it in one piece.
    t.add("G_DWL_ID", "DNI_WOLNE",
          QStringLiteral("INSERT INTO DNI_WOLNE (ID, DZIEN, ROK) VALUES (%1, '2024-03-06', 2024)"));
    return kps;
}

}   // namespace

TEST(EmployeeProcedures, TheGeneratorWritesRunsOfChosenDaysOverTheOlderOnes)
{
    for (const Generation &g : kGenerations) {
        SCOPED_TRACE(std::string(g.start) + ".." + g.stop + " " + g.pattern + " " + std::to_string(g.kind) + "/"
                     + std::to_string(g.period));
        // A session for each case: its destructor removes the template and the day off before the
        // next case inserts the same ones again.
        Session t;
        const QString kps = marchTemplate(t);
        TvynRecord out;
        EXPECT_EQ(run(t.s, "P_KND_GENERUJ_DNI",
                      generation(kps, g.start, g.stop, g.pattern, g.holidays, g.kind, g.period), &out),
                  QString::number(g.result));
        t.s.clearRefusals();
        // The generator takes keys that add never saw, so its rows are deleted by template.
        // Registered last, this statement runs first, while the template still exists.
        t.forget(QStringLiteral("DELETE FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = ") + kps);
        t.commit();
        // Checked for refused calls too: the row 1-10 March still whole shows that nothing was
        // written before the refusal.
        EXPECT_EQ(Session::seen(templateDays(kps)), QLatin1String(g.rows));
        if (g.result > 0) {
            // The first row written, with the day's data.
            EXPECT_EQ(
                Session::seen(QStringLiteral("SELECT STATUS || '|' || UWAGI || '|' || GODZINA_OD || '|' || "
                                             "KOLOR_ZAZNACZANIA || '|' || MOD(ID, 2) FROM KALENDARZ_PRACY_SZCZEGOLY "
                                             "WHERE ID = ")
                              + out[QStringLiteral("PO_KSZ_ID")]),
                QStringLiteral("0|zmiana|08:00:00.0000|65280|1"));
            // PO_KSZ_ID is the lowest key among the new rows. The colour 65280 separates them from
            // what is left of the older row.
            EXPECT_EQ(
                out[QStringLiteral("PO_KSZ_ID")],
                Session::seen(QStringLiteral("SELECT MIN(ID) FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = %1 "
                                             "AND KOLOR_ZAZNACZANIA = 65280")
                                  .arg(kps)));
        }
    }
}

// Counts months from the start date: with period 3 from January, only January, April, July and
// October get rows, and with only Mondays chosen no two days join into a longer run.
TEST(EmployeeProcedures, TheMonthPeriodKeepsEveryThirdMonth)
{
    Session t;
    const QString kps = t.templ(QStringLiteral("SZABLON-ROK"));
    t.forget(QStringLiteral("DELETE FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = ") + kps);
    EXPECT_EQ(run(t.s, "P_KND_GENERUJ_DNI", generation(kps, "2024-01-01", "2024-12-31", "1000000", 0, 4, 3)),
              QStringLiteral("1"));
    t.commit();
    // DISTINCT is needed because a month holds several rows. In the count that follows, Firebird's
    // WEEKDAY is 1 for Monday, and both numbers being equal means that no row falls on another day
    // or spans more than one.
    EXPECT_EQ(Session::seen(QStringLiteral("SELECT LIST(M, ',') FROM (SELECT DISTINCT EXTRACT(MONTH FROM DZIEN) AS M "
                                           "FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = %1 ORDER BY 1)")
                                .arg(kps)),
              QStringLiteral("1,4,7,10"));
    // Every row one Monday: 5 in January, April and July, 4 in October.
    EXPECT_EQ(
        Session::seen(QStringLiteral("SELECT COUNT(*) || '|' || SUM(IIF(EXTRACT(WEEKDAY FROM DZIEN) = 1 AND "
                                     "DZIEN = DZIEN_DO, 1, 0)) FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = ")
                      + kps),
        QStringLiteral("19|19"));
}

// Run as the calendars run it: the two outputs in the map, the rows committed.
TEST(EmployeeProcedures, TheGeneratorAnswersThroughTheOutputMap)
{
    proddict::application();
    MessageRecorder messages{MessageRecorder::Expecting};
    Session t;
    const QString kps = marchTemplate(t);
    t.forget(QStringLiteral("DELETE FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = ") + kps);
    t.commit();
    // The range starts the day after the older row ends, so that row must stay whole and the new
    // one stand beside it, not merged with it.
    const TvynRecord call = generation(kps, "2024-03-11", "2024-03-15", "1111100", 0, 0, 0);
    TAppMapa in(call.begin(), call.end());
    TAppMapa out;
    EXPECT_EQ(AppLog::SPExecute(IDX("SPI_P_KND_GENERUJ_DNI"), &in, &out), 1);
    AppDM->DbT->CommitTrans();
    // Presence is checked before the value is read, because operator[] would insert a missing key
    // itself.
    EXPECT_EQ(out.count(QStringLiteral("PO_WYNIK")) + out.count(QStringLiteral("PO_KSZ_ID")), 2u);
    EXPECT_GT(out[QStringLiteral("PO_KSZ_ID")].toInt(), 0);
    EXPECT_EQ(Session::seen(templateDays(kps)), QStringLiteral("01.03-10.03,11.03-15.03"));
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

// Follows two templates through the colour list, the copy and the assignment to an employee, with
// the calls that must change nothing made where a wrong write would still be noticed.
TEST(EmployeeProcedures, ColoursCopiesAndTheEmployeesTemplate)
{
    Session t;
    const QString src = t.templ(QStringLiteral("SZABLON-ZRODLO"));
    const QString dest = t.templ(QStringLiteral("SZABLON-CEL"));
    // Covers the rows inserted below and those the copy writes, none of which go through add.
    t.forget(QStringLiteral("DELETE FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS IN (%1, %2)").arg(src, dest));
    // The date fills both %2 places, so each row is a single day.
    const QString day = QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, FK_KSZ_KPS, DZIEN, DZIEN_DO, "
                                       "KOLOR_ZAZNACZANIA) VALUES (NEXT VALUE FOR G_KSZ_ID, %1, '%2', '%2', %3)");
    // The colour 255 occurs on two days, so the list of colours must name it only once.
    const std::pair<const char *, const char *> days[] = {
        {"2024-03-01", "255"}, {"2024-03-02", "65280"}, {"2024-03-03", "255"}};
    for (const auto &[date, colour] : days)
        ASSERT_TRUE(t.s.runBesideLedger(day.arg(src, QLatin1String(date), QLatin1String(colour))));
    // The target starts with a row of its own, which shows both that the calls without effect
    // leave it alone and that the real copy replaces it.
    ASSERT_TRUE(t.s.runBesideLedger(day.arg(dest, QStringLiteral("2024-04-01"), QStringLiteral("1"))));

    TvynRecord out;
    EXPECT_EQ(run(t.s, "P_KND_KOLORY_ZAZNACZANIA", {{QStringLiteral("PI_ID_KPS"), src}}, &out), QStringLiteral("1"));
    EXPECT_EQ(out[QStringLiteral("PO_LISTA_KOLOROW")], QStringLiteral("255,65280"));

    const QString copy = QStringLiteral("SELECT LIST(T, ',') FROM (SELECT DZIEN || ':' || KOLOR_ZAZNACZANIA AS T "
                                        "FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = %1 ORDER BY DZIEN)");
    // Taken before any copy, so it serves as the expected value for the source afterwards and for
    // the target once copied.
    const QString source = t.s.value(copy.arg(src));
    // The same template both ways and an unknown source change nothing.
    const std::pair<QString, QString> unchanged[] = {{src, src}, {QStringLiteral("-3"), dest}};
    for (const auto &[from, to] : unchanged)
        t.s.execute(QStringLiteral("P_KSZ_KOPIUJ"),
                    {{QStringLiteral("PI_ID_KPS_SRC"), from}, {QStringLiteral("PI_ID_KPS_DEST"), to}});
    EXPECT_EQ(t.s.value(copy.arg(src)), source);
    EXPECT_EQ(t.s.value(copy.arg(dest)), QStringLiteral("2024-04-01:1"));
    // The target must now match the source exactly, so its row of 1 April has to be gone.
    t.s.execute(QStringLiteral("P_KSZ_KOPIUJ"),
                {{QStringLiteral("PI_ID_KPS_SRC"), src}, {QStringLiteral("PI_ID_KPS_DEST"), dest}});

    // The employee's template: an unknown key changes nothing.
    const QString prc = t.employee(QStringLiteral("PRC-SZABLON"));
    // The valid template comes first: were 0 or -9 accepted, it would overwrite the assignment and
    // the check below would fail.
    for (const QString &kps : {dest, QStringLiteral("0"), QStringLiteral("-9")})
        t.s.execute(QStringLiteral("P_PRC_SZABLON_PRACY"),
                    {{QStringLiteral("PI_ID_PRC"), prc}, {QStringLiteral("PI_ID_KPS"), kps}});
    t.commit();
    EXPECT_EQ(Session::seen(copy.arg(dest)), source);
    EXPECT_EQ(Session::seen(QStringLiteral("SELECT FK_PRC_KPS FROM PRACOWNICY WHERE ID = ") + prc), dest);
    // The unknown keys were passed over silently: they left no refusal in the session either.
    EXPECT_EQ(t.s.refusals().size(), 0) << t.s.lastRefusal().toStdString();
}

// Without PO_WYNIK the calendars' call answers -1 and shows nothing, and the work is kept.
TEST(EmployeeProcedures, ProceduresWithoutAResultAnswerMinusOneSilently)
{
    proddict::application();
    MessageRecorder messages{MessageRecorder::Expecting};
    Session t;
    const QString src = marchTemplate(t);
    const QString dest = t.templ(QStringLiteral("SZABLON-KOPIA"));
    const QString prc = t.employee(QStringLiteral("PRC-KOPIA"));
    t.forget(QStringLiteral("DELETE FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = ") + dest);
    t.commit();
    TAppMapa copy{{QStringLiteral("PI_ID_KPS_SRC"), src}, {QStringLiteral("PI_ID_KPS_DEST"), dest}};
    EXPECT_EQ(AppLog::SPExecute(IDX("SPI_P_KSZ_KOPIUJ"), &copy), -1);
    TAppMapa assign{{QStringLiteral("PI_ID_PRC"), prc}, {QStringLiteral("PI_ID_KPS"), dest}};
    EXPECT_EQ(AppLog::SPExecute(IDX("SPI_P_PRC_SZABLON_PRACY"), &assign), -1);
    // The -1 answers do not stand for a failure here, so the transaction is committed and both
    // writes must be found afterwards.
    AppDM->DbT->CommitTrans();
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(Session::seen(templateDays(dest)), QStringLiteral("01.03-10.03"));
    EXPECT_EQ(Session::seen(QStringLiteral("SELECT FK_PRC_KPS FROM PRACOWNICY WHERE ID = ") + prc), dest);
}

// Gives the source an active right, an inactive one, a group membership and a leave, then checks
// which of them reach the new employee.
TEST(EmployeeProcedures, TheCloneTakesTerminalRightsAndMembershipsOnly)
{
    Session t;
    const QString src = t.employee(QStringLiteral("PRC-WZOR"));
    const QString copy = t.employee(QStringLiteral("PRC-KLON"));
    const QString agr =
        t.add("G_AGR_ID", "AKORDY_GRUPY", QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD) VALUES (%1, 'A')"));
    ASSERT_EQ(run(t.s, "P_UPDATE_PRC_UPR", rightCall(src, kHold, 1, 0)), QStringLiteral("1"));
    // For a leaf PI_AKTYWNE 0 leaves an inactive row, which the clone must carry over as inactive:
    // the 122:0 expected below.
    ASSERT_EQ(run(t.s, "P_UPDATE_PRC_UPR", rightCall(src, kResume, 0, 0)), QStringLiteral("1"));
    ASSERT_TRUE(t.s.runBesideLedger(QStringLiteral("INSERT INTO AKORDY_PRACOWNICY (ID, FK_APR_AGR, FK_APR_PRC) "
                                                   "VALUES (NEXT VALUE FOR G_APR_ID, %1, %2)")
                                        .arg(agr, src)));
    // The leave is there only to be left behind; without it the zero expected for the copy would
    // prove nothing.
    ASSERT_TRUE(t.s.runBesideLedger(QStringLiteral("INSERT INTO URLOPY (ID, FK_PRC, ILOSC_DNI) "
                                                   "VALUES (NEXT VALUE FOR G_URP_ID, %1, 3)")
                                        .arg(src)));
    const TvynRecord clone{{QStringLiteral("PI_ID_PRC_SRC"), src}, {QStringLiteral("PI_ID_PRC_NEW"), copy}};
    // On success the answer is the new employee's key, not 1 as in the other procedures.
    EXPECT_EQ(run(t.s, "P_PRC_KLONUJ", clone), copy);
    EXPECT_EQ(run(t.s, "P_PRC_KLONUJ", clone), copy);   // again: nothing twice
    EXPECT_EQ(run(t.s, "P_PRC_KLONUJ",
                  {{QStringLiteral("PI_ID_PRC_SRC"), QStringLiteral("-4")}, {QStringLiteral("PI_ID_PRC_NEW"), copy}}),
              QStringLiteral("-736"));
    t.commit();
    // The inactive rows are listed too, and a right copied by both runs would appear twice.
    EXPECT_EQ(Session::seen(QStringLiteral("SELECT LIST(FK_UPR || ':' || AKTYWNE, ',') FROM (SELECT FK_UPR, AKTYWNE "
                                           "FROM PRACOWNICY_UPRAWNIENIA WHERE ID = %1 ORDER BY FK_UPR)")
                                .arg(copy)),
              QStringLiteral("121:1,122:0"));
    // One arg fills both %1 places, and RDB$DATABASE serves as a table of one row. A missing
    // membership would make LIST null and with it the whole text, while a doubled one would repeat
    // the group's key.
    EXPECT_EQ(Session::seen(QStringLiteral("SELECT (SELECT LIST(FK_APR_AGR) FROM AKORDY_PRACOWNICY WHERE FK_APR_PRC = "
                                           "%1) || '|' || (SELECT COUNT(*) FROM URLOPY WHERE FK_PRC = %1) FROM "
                                           "RDB$DATABASE")
                                .arg(copy)),
              agr + QStringLiteral("|0"));
}

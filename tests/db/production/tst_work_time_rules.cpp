// SPDX-License-Identifier: GPL-3.0-or-later
// What the database keeps of work-time registrations: their defaults, time and quantity, one open
// registration of a worker on a stage (also from two connections at once), and the terminal's
// identification conditions. Every check reads through a connection of its own.
#include "DictionarySession.h"
#include "FbAttachment.h"
#include "ProdDictSupport.h"
#include "TestDatabase.h"
#include "TwoWorkstations.h"
#include "employees/EmployeeSupport.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <utility>

namespace worktime {

using employees_db::Session;

// Runs work-time statements against a real database and compares what the tables and procedures
// then return with literal values. Most tests build their parent rows with committedStage, change
// them through a Session, commit, and read back with seen on another connection, so a check placed
// before the commit would miss the change. The two-connection test adds a pair of competing
// transactions on top of those committed rows. The last test works differently: it keeps its rows
// and its procedure calls in one DictionarySession and commits nothing itself.
class WorkTimeRules : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
};

// An order with one item and one stage at a work centre of a type of its own, committed.
struct Stage
{
    // Keys as text, ready to be spliced into SQL. The group is the one that the work centre's type
    // refers to; the order's own FK_GPR is a fixed 1, so the two must not be confused.
    QString zpr, item, stage, centre, group;
};

// Inserts parents before children, because each statement embeds the key returned by an earlier
// one: group, type, centre, then order, item, stage. The tag goes into the codes, so each test
// passes its own to keep its rows apart from those of the others.
Stage committedStage(Session &t, const QString &tag)
{
    Stage st;
    st.group = t.add("G_GPR_ID", "GRUPY_PRACOWNIKOW",
                     QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD) VALUES (%1, 'GPR-ECZ-") + tag
                         + QStringLiteral("')"));
    const QString tgn = t.add("G_TGN_ID", "TYPY_GNIAZD",
                              QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, ") + st.group
                                  + QStringLiteral(", 'TGN-ECZ-") + tag + QStringLiteral("')"));
    st.centre = t.add("G_GPRD_ID", "GNIAZDA_PRODUKCYJNE",
                      QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, FK_TGN) VALUES (%1, 'GPD-ECZ-") + tag
                          + QStringLiteral("', ") + tgn + u')');
    st.zpr = t.add("G_ZPR_ID", "ZLECENIE_PRODUKCYJNE",
                   QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (%1, 1, ")
                       + proddict::OrderKind + QStringLiteral(", 1, 'ZP-ECZ-") + tag + QStringLiteral("')"));
    st.item = t.add("G_ZPRPZ_ID", "ZLECENIE_PRODUKCYJNE_POZYCJE",
                    QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC) "
                                   "VALUES (%1, ")
                        + st.zpr + QStringLiteral(", 'P-ECZ-") + tag + QStringLiteral("', 10)"));
    st.stage = t.add("G_EPR_ID", "ETAPY_PRODUKCJI",
                     QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, FK_GPD) VALUES (%1, ")
                         + st.item + QStringLiteral(", 1, 'E-ECZ', ") + st.centre + u')');
    // Deleted in reverse: the registrations and assignments before the stage.
    t.forget(QStringLiteral("DELETE FROM ETAPY_CZASY WHERE FK_ECZ_ZPR = ") + st.zpr);
    // Tests insert assignments and registrations without registering them one by one. These two
    // deletions find them by the order's key, so such a row is only cleaned up if its order column
    // is filled.
    t.forget(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_ZPR = ") + st.zpr);
    // Other connections can refer to these rows only once they are committed.
    t.commit();
    return st;
}

// Sees committed data only, so callers commit their own changes first.
QString seen(const QString &sql)
{
    return Session::seen(sql);
}

// Follows one registration through its whole life: defaults on insert, moved moments, quantity
// rows and deletion. Each part starts from the state the previous one left, so the parts cannot be
// reordered.
TEST_F(WorkTimeRules, ARegistrationKeepsItsStartTimeAndQuantity)
{
    Session t;
    const Stage st = committedStage(t, QStringLiteral("R"));
    const QString worker = t.employee(QStringLiteral("ECZ-R"));
    t.commit();
    // Inserted with only the worker and the stage: the rest comes from the stage and the moment.
    const QString ecz =
        proddict::add(t.s, "G_ECZ_ID",
                      QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR) VALUES (%1, ") + worker
                          + u',' + st.stage + u')');
    t.commit();
    // One string carries all the defaults. A NULL key would make the whole concatenation NULL and
    // fail the comparison, while a missing start shows as '-'. The casts fix two decimals, so zero
    // reads as "0.00".
    const QString row =
        QStringLiteral(
            "SELECT FK_ECZ_ZPRPZ || ' ' || FK_ECZ_ZPR || ' ' || IIF(DATA_START IS NULL, "
            "'-', 'start') || ' ' || CAST(CAST(CZAS AS NUMERIC(18,2)) AS VARCHAR(20)) || ' ' || CAST(CAST(ILOSC AS "
            "NUMERIC(18,2)) AS VARCHAR(20)) FROM ETAPY_CZASY WHERE ID = ")
        + ecz;
    EXPECT_EQ(seen(row), st.item + u' ' + st.zpr + QStringLiteral(" start 0.00 0.00"));
    // The exact start moment is unknown to the test, so up to a minute may pass between the insert
    // and this read.
    EXPECT_EQ(
        seen(QStringLiteral("SELECT IIF(DATEDIFF(SECOND FROM DATA_START TO CURRENT_TIMESTAMP) < 60, 'now', '-') FROM "
                            "ETAPY_CZASY WHERE ID = ")
             + ecz),
        QStringLiteral("now"));

    // A second open registration of the worker on the stage is refused; another worker's is not.
    EXPECT_FALSE(t.s.run(QStringLiteral("INSERT INTO ETAPY_CZASY (FK_ECZ_PRC, FK_ECZ_EPR) VALUES (") + worker + u','
                         + st.stage + u')'));
    // One change to the same registration, whether the database takes it, and the hours expected
    // afterwards. A refused step expects the hours of the step before it.
    struct Step
    {
        const char *set;
        bool accepted;
        const char *czas;
    };
    // Start and stop moments moved one by one: CZAS follows as hours, a stop before the start is refused.
    const Step steps[] = {
        {"DATA_START = '2026-03-02 08:00', DATA_STOP = '2026-03-02 09:30'", true, "1.50"},
        {"DATA_STOP = '2026-03-02 08:00'", true, "0.00"},
        {"DATA_STOP = '2026-03-02 07:59:59'", false, "0.00"},
        {"DATA_START = '2026-03-02 06:00'", true, "2.00"},
        {"DATA_STOP = NULL", true, "0.00"},
        {"DATA_STOP = '2026-03-02 14:15'", true, "8.25"},
    };
    // The steps accumulate. 08:00 to 09:30 gives 1.50, and a stop equal to the start is allowed
    // and gives 0.00. One second earlier is refused, so the stop stays at 08:00 and moving the
    // start to 06:00 gives 2.00. Clearing the stop returns the hours to 0.00, and the last stop,
    // 14:15, is measured from 06:00, which gives 8.25.
    for (const Step &step : steps) {
        SCOPED_TRACE(step.set);
        EXPECT_EQ(t.s.run(QStringLiteral("UPDATE ETAPY_CZASY SET %1 WHERE ID = %2").arg(QLatin1String(step.set), ecz)),
                  step.accepted);
        // Commits after a refused step too, so that the read below shows what the refusal left in
        // place.
        t.commit();
        EXPECT_EQ(
            seen(QStringLiteral("SELECT CAST(CAST(CZAS AS NUMERIC(18,2)) AS VARCHAR(20)) FROM ETAPY_CZASY WHERE ID = ")
                 + ecz),
            QLatin1String(step.czas));
    }
    // Closed, the worker may open the next one.
    EXPECT_TRUE(t.s.run(QStringLiteral("INSERT INTO ETAPY_CZASY (FK_ECZ_PRC, FK_ECZ_EPR) VALUES (") + worker + u','
                        + st.stage + u')'));
    t.commit();

    // The quantity is the sum of its quantity rows, inserted, changed, moved and deleted.
    const QString quantity =
        QStringLiteral("SELECT CAST(CAST(ILOSC AS NUMERIC(18,2)) AS VARCHAR(20)) FROM ETAPY_CZASY WHERE ID = ") + ecz;
    // The key is kept because this row is changed and deleted below, while the 2.5 row stays
    // untouched: 4 + 2.5 gives 6.50.
    const QString eil = proddict::add(t.s, "G_EIL_ID",
                                      QStringLiteral("INSERT INTO ETAPY_ILOSCI (ID, FK_EIL_ECZ, ILOSC) VALUES (%1, ")
                                          + ecz + QStringLiteral(", 4)"));
    EXPECT_TRUE(t.s.run(QStringLiteral("INSERT INTO ETAPY_ILOSCI (FK_EIL_ECZ, ILOSC) VALUES (") + ecz
                        + QStringLiteral(", 2.5)")));
    t.commit();
    EXPECT_EQ(seen(quantity), QStringLiteral("6.50"));
    EXPECT_TRUE(t.s.run(QStringLiteral("UPDATE ETAPY_ILOSCI SET ILOSC = 10 WHERE ID = ") + eil));
    // Writing the total directly is accepted as a statement but must not stick: after the row
    // change above the sum is 10 + 2.5, so 12.50 is expected and not 99.
    EXPECT_TRUE(t.s.run(QStringLiteral("UPDATE ETAPY_CZASY SET ILOSC = 99 WHERE ID = ") + ecz));
    t.commit();
    EXPECT_EQ(seen(quantity), QStringLiteral("12.50"));
    EXPECT_TRUE(t.s.run(QStringLiteral("DELETE FROM ETAPY_ILOSCI WHERE ID = ") + eil));
    t.commit();
    EXPECT_EQ(seen(quantity), QStringLiteral("2.50"));
    // The 2.5 row still hangs on the registration here, so the deletion has to succeed with a
    // child present and take that child with it.
    EXPECT_TRUE(t.s.run(QStringLiteral("DELETE FROM ETAPY_CZASY WHERE ID = ") + ecz));
    t.commit();
    EXPECT_EQ(seen(QStringLiteral("SELECT COUNT(*) FROM ETAPY_ILOSCI WHERE FK_EIL_ECZ = ") + ecz), QStringLiteral("0"));
}

// Two workstations start worker A on one stage at once: one open registration.
TEST_F(WorkTimeRules, TwoConnectionsStartingOneWorkerLeaveOneOpenRegistration)
{
    Session t;
    const Stage st = committedStage(t, QStringLiteral("C"));
    const QString worker = t.employee(QStringLiteral("ECZ-C"));
    t.commit();
    // Created after the commit above, since both connections need to find the worker and the
    // stage.
    TwoWorkstations w;
    const QString insert =
        QStringLiteral("INSERT INTO ETAPY_CZASY (FK_ECZ_PRC, FK_ECZ_EPR) VALUES (%1, %2)").arg(worker, st.stage);
    ASSERT_TRUE(w.one.execute(w.first, insert));
    // The first insert is not committed yet, so a plain query in the second transaction would not
    // show it. The refusal must still come now, and the call must return while the first
    // transaction is open, because the same thread commits it further down.
    EXPECT_FALSE(w.two.execute(w.second, insert));
    ASSERT_TRUE(w.second.rollback());
    ASSERT_TRUE(w.first.commit());
    // A new transaction begun after the first one's commit: the same insert is now refused against
    // a committed row, not a pending one.
    w.second.start();
    EXPECT_FALSE(w.two.execute(w.second, insert));
    ASSERT_TRUE(w.second.rollback());
    // Counting by stage is enough, as this worker is the only one registered on it.
    EXPECT_EQ(
        seen(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE DATA_STOP IS NULL AND FK_ECZ_EPR = ") + st.stage),
        QStringLiteral("1"));
}

// The identification conditions over the workstation's switches: a worker of the work centre's
// group, one of another group, one assigned to a stage there.
TEST_F(WorkTimeRules, IdentificationConditionsFollowTheWorkstationSwitches)
{
    Session t;
    const Stage st = committedStage(t, QStringLiteral("K"));
    const QString own = t.employee(QStringLiteral("ECZ-K1"), QStringLiteral(", FK_GPR"), u", " + st.group);
    const QString other = t.employee(QStringLiteral("ECZ-K2"));
    const QString assigned = t.employee(QStringLiteral("ECZ-K3"));
    // The order's key is written explicitly, and the cleanup set up by committedStage finds the
    // assignment through it.
    proddict::add(t.s, "G_PPR_ID",
                  QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_EPR, FK_PPR_ZPRPZ, "
                                 "FK_PPR_ZPR) VALUES (%1, ")
                      + assigned + u',' + st.stage + u',' + st.item + u',' + st.zpr + u')');
    const QString kmp = t.s.addWorkstation(QStringLiteral("KMP-ECZ"));
    t.forget(QStringLiteral("DELETE FROM KOMPUTERY WHERE ID = ") + kmp);
    t.commit();
    struct Case
    {
        const char *switches;   // ZGODNOSC_PRACOWNIKA, ZGODNOSC_GNIAZDA, NIEZGODNOSC_GRUP_PRACOWNIKOW
        const char *results;    // own group, other group, assigned, own group without a work centre
    };
    // With all switches off everyone passes, even without a work centre. The first switch alone
    // leaves only the assigned worker. The second also admits the centre's own group, but not when
    // the centre is 0. The third admits the other group at the centre, while a call without a
    // centre is still refused with -1730.
    const Case cases[] = {
        {"0, 0, 0", "1 1 1 1"},
        {"1, 0, 0", "-1730 -1730 1 -1730"},
        {"1, 1, 0", "1 -1730 1 -1730"},
        {"1, 1, 1", "1 1 1 -1730"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.switches);
        const QStringList v = QString::fromLatin1(c.switches).split(QStringLiteral(", "));
        ASSERT_TRUE(t.s.runBesideLedger(QStringLiteral("UPDATE KOMPUTERY SET ZGODNOSC_PRACOWNIKA = %1, "
                                                       "ZGODNOSC_GNIAZDA = %2, NIEZGODNOSC_GRUP_PRACOWNIKOW = %3 "
                                                       "WHERE ID = %4")
                                            .arg(v.at(0), v.at(1), v.at(2), kmp)));
        // The procedure is called from another connection, which sees the new switches only after
        // this commit.
        t.commit();
        DictionarySession other2(TestDatabase::instance().openAttachment());
        QStringList got;
        // The order must match the columns of the results string, because the answers are joined
        // in this sequence.
        const std::pair<QString, QString> calls[] = {
            {own, st.centre}, {other, st.centre}, {assigned, st.centre}, {own, QStringLiteral("0")}};
        for (const auto &[prc, gpd] : calls) {
            TvynRecord out;
            other2.execute(QStringLiteral("P_KMP_WARUNKI_IDENTYFIKACJI"),
                           {{QStringLiteral("PI_KMP_ID"), kmp},
                            {QStringLiteral("PI_PRC_ID"), prc},
                            {QStringLiteral("PI_GPD_ID"), gpd}},
                           &out);
            got << out[QStringLiteral("PO_WYNIK")];
        }
        EXPECT_EQ(got.join(u' '), QLatin1String(c.results));
    }
    // Runs with the switches of the last case, 1, 1, 1, still set, and checks the group the
    // procedure hands back along with its verdict.
    TvynRecord out;
    t.s.execute(QStringLiteral("P_KMP_WARUNKI_IDENTYFIKACJI"),
                {{QStringLiteral("PI_KMP_ID"), kmp},
                 {QStringLiteral("PI_PRC_ID"), own},
                 {QStringLiteral("PI_GPD_ID"), st.centre}},
                &out);
    EXPECT_EQ(out[QStringLiteral("PO_GPR_ID")], st.group);
}

// Whether a moment may bound a registration of a worker on a stage: not in the future, not strictly
// inside another of his registrations there, and with readings checked, while he was present.
TEST_F(WorkTimeRules, TheMomentTestRefusesTheFutureOverlapsAndAbsence)
{
    DictionarySession s;
    const auto keys = proddict::productionRows(s, QStringLiteral("ZP-TEST-RCP"));
    const QString stage = keys.at(QStringLiteral("@EPR"));
    const QString worker =
        proddict::add(s, "G_PRC_ID", QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'PRC-TEST-RCP')"));
    // The start is quoted in the template but the stop is not, so that a caller can pass NULL for
    // an open registration. A caller giving a moment has to bring its own quotes.
    const QString registration = QStringLiteral("INSERT INTO ETAPY_CZASY (FK_ECZ_PRC, FK_ECZ_EPR, DATA_START, "
                                                "DATA_STOP) VALUES (%1, %2, '%3', %4)");
    ASSERT_TRUE(s.run(
        registration.arg(worker, stage, QStringLiteral("2026-03-02 08:00"), QStringLiteral("'2026-03-02 10:00'"))));
    // Another stage and another worker do not count.
    ASSERT_TRUE(s.run(registration.arg(QStringLiteral("1"), stage, QStringLiteral("2026-03-02 11:00"),
                                       QStringLiteral("'2026-03-02 13:00'"))));
    // Entry 07:00, exit 15:00, entry again 16:00 (present since).
    const QString reading = QStringLiteral("INSERT INTO ODCZYTY (ID, DATACZAS_RJS, TYP, KOD_RJS, KOD_KRT, FK_ODC_PRC) "
                                           "VALUES (NEXT VALUE FOR G_ODC_ID, '%1', %2, ' ', ' ', %3)");
    // Kind 0 is an entry and 1 an exit, which makes the worker present from 07:00 to 15:00 and
    // again from 16:00 with no end.
    for (const auto &[moment, kind] :
         {std::pair{"2026-03-02 07:00", "0"}, std::pair{"2026-03-02 15:00", "1"}, std::pair{"2026-03-02 16:00", "0"}}) {
        ASSERT_TRUE(s.run(reading.arg(QLatin1String(moment), QLatin1String(kind), worker)));
    }
    struct Case
    {
        const char *what;
        QString moment;
        const char *readings;
        int result;
    };
    // Bounds are inclusive on the allowed side: 08:00 and 10:00 touch the registration without
    // overlapping it, and the exit moment 15:00 still counts as present. The 15:30 pair differs
    // only in the readings flag, so the change from 1 to -1770 comes from the presence check
    // alone.
    const Case cases[] = {
        {"a moment after now", QStringLiteral("2099-01-01 08:00"), "0", -1750},
        {"strictly inside his registration", QStringLiteral("2026-03-02 09:00"), "0", -1760},
        {"equal to its stop", QStringLiteral("2026-03-02 10:00"), "0", 1},
        {"equal to its start", QStringLiteral("2026-03-02 08:00"), "0", 1},
        {"inside another worker's registration", QStringLiteral("2026-03-02 12:00"), "0", 1},
        {"between an exit and the next entry, readings not checked", QStringLiteral("2026-03-02 15:30"), "0", 1},
        {"between an exit and the next entry", QStringLiteral("2026-03-02 15:30"), "1", -1770},
        {"before any reading", QStringLiteral("2026-03-02 06:00"), "1", -1770},
        {"between an entry and the next exit", QStringLiteral("2026-03-02 12:00"), "1", 1},
        {"at the exit", QStringLiteral("2026-03-02 15:00"), "1", 1},
        {"after the last entry while present", QStringLiteral("2026-03-02 17:00"), "1", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TvynRecord out;
        const TvynRecord in = {{QStringLiteral("PI_PRC_ID"), worker},
                               {QStringLiteral("PI_EPR_ID"), stage},
                               {QStringLiteral("PI_DATA"), c.moment},
                               {QStringLiteral("PI_SPRAWDZ_ODCZYTY"), QLatin1String(c.readings)}};
        EXPECT_EQ(s.execute(QStringLiteral("P_TEST_RCP"), in, &out), c.result);
    }
    // An open registration runs to the server's moment: a moment an hour ago lies inside it.
    ASSERT_TRUE(s.run(registration.arg(worker, stage, QStringLiteral("2026-03-03 08:00"), QStringLiteral("NULL"))));
    // The moment is taken from the test machine's clock, and the hour's margin absorbs a small
    // difference from the server's. It has to fall after the start on 2026-03-03 08:00 to lie
    // inside. Readings are not checked, so only the overlap can refuse it.
    TvynRecord out;
    EXPECT_EQ(s.execute(QStringLiteral("P_TEST_RCP"),
                        {{QStringLiteral("PI_PRC_ID"), worker},
                         {QStringLiteral("PI_EPR_ID"), stage},
                         {QStringLiteral("PI_DATA"),
                          QDateTime::currentDateTime().addSecs(-3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                         {QStringLiteral("PI_SPRAWDZ_ODCZYTY"), QStringLiteral("0")}},
                        &out),
              -1760);
}

}   // namespace worktime

// SPDX-License-Identifier: GPL-3.0-or-later
// Workers assigned to production stages over one scripted history on an order of two items of three
// stages (limits 1, 0 and 2, each stage at a work centre of its own): every step is committed and then
// read back through a connection of its own, the stages' assignees and workers as a picture, and the
// four invariants over every stage of the history's orders.
#include "DictionarySession.h"
#include "ProdDictSupport.h"
#include "TestDatabase.h"
#include "employees/EmployeeSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace assignments {

using employees_db::Session;

// Both tests run on this fixture, which holds no data of its own. Each test opens its own Session
// and builds its own orders, workers and codes, so neither needs rows left by the other.
class AssignmentRules : public ::testing::Test
{
protected:
    // GoogleTest calls this once before the first test of the suite, so proddict::application()
    // has run before either test opens a Session.
    static void SetUpTestSuite() { proddict::application(); }
};

// An order at 2 whose items (of 10 each) follow one technology; per stage LP its work centre.
struct Order
{
    // The item and stage numbers used by the helpers count from 1, while both vectors count from
    // 0: item 2 is items[1] and the work centre of LP 3 is centres[2].
    QString id;
    std::vector<QString> items;
    std::vector<QString> centres;
};

// `limits` has one entry per stage in LP order, and 0 means no limit. The rows are made from the
// order down to the technology, then the items, because each refers to keys made before it. `tag`
// goes into the codes, so a test can build several orders side by side. The order returned is
// already committed and can be read from another connection.
Order approvedOrder(Session &t, const QString &tag, int items, std::initializer_list<int> limits)
{
    Order o;
    DictionarySession &s = t.s;
    o.id = t.add("G_ZPR_ID", "ZLECENIE_PRODUKCYJNE",
                 QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS) "
                                "VALUES (%1, 1, ")
                     + proddict::OrderKind + QStringLiteral(", 1, 'ZP-PPR-") + tag + QStringLiteral("', 1)"));
    const QString prd =
        t.add("G_PRD_ID", "PRODUKTY",
              QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'PPR-P-") + tag + QStringLiteral("')"));
    // Cleanup statements run in reverse order of registration. This one is registered after the
    // product was added, so the rows referring to the product go before anything registered
    // earlier.
    t.forget(QStringLiteral("DELETE FROM STANY WHERE FK_PRD = ") + prd);
    const QString tgn = t.add("G_TGN_ID", "TYPY_GNIAZD",
                              QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, 1, 'TGN-PPR-") + tag
                                  + QStringLiteral("')"));
    const QString otc = t.add("G_OTC_ID", "OPERACJA_TECHNOLOGICZNA",
                              QStringLiteral("INSERT INTO OPERACJA_TECHNOLOGICZNA (ID, FK_TGN, KOD) VALUES (%1, ") + tgn
                                  + QStringLiteral(", 'OTC-PPR-") + tag + QStringLiteral("')"));
    const QString tpr = t.add("G_TPR_ID", "TECHNOLOGIA_PRODUKCJI",
                              QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (%1, 1, "
                                             "'TPR-PPR-")
                                  + tag + QStringLiteral("')"));
    // The argument "%1" puts the placeholder back into the text: arg() with several strings
    // replaces them in one pass, so tpr and prd are filled in here and %1 stays for the key that
    // t.add supplies.
    const QString rcp = t.add("G_RCP_ID", "RECEPTURY",
                              QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD) VALUES (%1, %2, %3)")
                                  .arg(QStringLiteral("%1"), tpr, prd));
    t.forget(QStringLiteral("DELETE FROM NORMY_CZASOWE WHERE FK_RCP = ") + rcp);
    std::vector<QString> tops;
    int lp = 0;
    // Limits {1, 0, 2} give three operations E1, E2 and E3 with KOLEJNOSC 1 to 3, and one work
    // centre for each. The centres share one type (FK_TGN) and just the first is marked DOMYSLNE,
    // so stages do not end up on different centres by themselves; the update after P_ZPR_1TO2 puts
    // them there.
    for (int limit : limits) {
        ++lp;
        o.centres.push_back(
            t.add("G_GPRD_ID", "GNIAZDA_PRODUKCYJNE",
                  QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, FK_TGN, DOMYSLNE) VALUES "
                                 "(%1, 'GPD-PPR-%2-%3', %4, %5)")
                      .arg(QStringLiteral("%1"), tag, QString::number(lp), tgn, QString::number(lp == 1 ? 1 : 0))));
        // %4 occurs twice and takes lp both times: for the third stage of order A the values end
        // in 'E3', 3, 2. The keys are kept in LP order because tops[i] and centres[i] are paired
        // later.
        tops.push_back(t.add("G_TOP_ID", "TECHNOLOGIE_OPERACJE",
                             QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD, KOLEJNOSC, "
                                            "LICZBA_PRACOWNIKOW) VALUES (%1, %2, %3, 'E%4', %4, %5)")
                                 .arg(QStringLiteral("%1"), tpr, otc, QString::number(lp), QString::number(limit))));
    }
    TvynRecord out;
    // The lot text keeps codes apart between items and orders: item 2 of order A gets
    // 'NSR-PPR-A-2' and 'P-A-2'.
    for (int i = 1; i <= items; ++i) {
        const QString lot = QStringLiteral("%1-%2").arg(tag).arg(i);
        const QString nsr = t.add("G_NSR_ID", "NUMERY_SERYJNE",
                                  QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, "
                                                 "'NSR-PPR-")
                                      + lot + QStringLiteral("', ") + prd + u')');
        const QString item = sysdict::key(s, "G_ZPRPZ_ID");
        // The item is inserted without its order. P_ZPRPZ_ROZDZIEL_ILOSC below is the call that
        // receives both the item and the order's key, so it has to come after this insert and
        // before P_ZPR_1TO2.
        EXPECT_TRUE(s.runBesideLedger(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, "
                                                     "NUMER_PARTII, ZPRPZ_ILOSC, FK_ZPRPZ_RCP) VALUES (%1, %2, "
                                                     "'P-%3', 10, %4)")
                                          .arg(item, nsr, lot, rcp)));
        // Registered ahead of the four statements below, so it runs after them: assignments go
        // first, then ETAPY_CZASY, ZUZYCIE_SUROWCOW and the stages, and the item last. Selecting
        // by FK_NSR covers any item row with this serial number, not just the key made here.
        t.forget(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = ") + nsr);
        // Deleted in reverse: the stage rows after what refers to them.
        t.forget(QStringLiteral("DELETE FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ = ") + item);
        t.forget(QStringLiteral("DELETE FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ = ") + item);
        t.forget(QStringLiteral("DELETE FROM ETAPY_CZASY WHERE FK_ECZ_ZPRPZ = ") + item);
        t.forget(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_ZPRPZ = ") + item);
        s.execute(QStringLiteral("P_ZPRPZ_ROZDZIEL_ILOSC"),
                  {{QStringLiteral("PI_ZPRPZ_ID"), item},
                   {QStringLiteral("PI_ILOSC"), QStringLiteral("0")},
                   {QStringLiteral("PI_ZPR_ID"), o.id},
                   {QStringLiteral("PI_UZT_ID"), QStringLiteral("0")}},
                  &out);
        EXPECT_EQ(out[QStringLiteral("PO_WYNIK")], QStringLiteral("1"));
        o.items.push_back(item);
    }
    // Called once, after the loop, so that it works on an order that already has its full set of
    // items.
    s.execute(QStringLiteral("P_ZPR_1TO2"), {{QStringLiteral("PI_ZPR_ID"), o.id}}, &out);
    EXPECT_EQ(out[QStringLiteral("PO_WYNIK")], QStringLiteral("1"));
    // Each stage at the work centre of its LP.
    for (size_t i = 0; i < tops.size(); ++i)
        EXPECT_TRUE(s.runBesideLedger(
            QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_GPD = %1 WHERE FK_EPR_TOP = %2").arg(o.centres[i], tops[i])));
    // The updates above select by operation, so one statement moves that stage for all items of
    // the order: tops[1] puts 1.2 and 2.2 at centres[1]. The commit comes last because picture()
    // and invariants() read through other connections, which see committed rows only.
    t.commit();
    return o;
}

// Both `item` and `lp` count from 1. An item number outside the order makes at() throw instead of
// reading another item's stage.
QString stageOf(DictionarySession &s, const Order &o, int item, int lp)
{
    return s.value(QStringLiteral("SELECT ID FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ = %1 AND LP = %2")
                       .arg(o.items.at(size_t(item - 1)))
                       .arg(lp));
}

// "item.LP[worker]assignees" for every stage, read through a connection of its own: workers by their
// codes without "AS-" (the stage's worker "-" when unspecified), a group's assignment marked "g", a
// terminal's "t".
QString picture(const Order &o)
{
    // A new connection sees none of the caller's uncommitted work, so a step must be committed
    // before this is called; otherwise the picture shows the state before it.
    DictionarySession c(TestDatabase::instance().openAttachment());
    const QString name = QStringLiteral("REPLACE(P.KOD, 'AS-', '')");
    QStringList stages;
    for (size_t i = 0; i < o.items.size(); ++i) {
        // The stages of an item come back as one string, for example "1|W1|501;2|W1|502", which is
        // split into LP, worker code and stage key. The inner ORDER BY sets the order of the list.
        // A stage worker whose code does not start with AS- reads "-", which covers the
        // unspecified worker.
        const QString rows =
            c.value(QStringLiteral("SELECT LIST(T, ';') FROM (SELECT E.LP || '|' || COALESCE((SELECT ") + name
                    + QStringLiteral(" FROM PRACOWNICY P WHERE P.ID = E.FK_PRC AND P.KOD STARTING "
                                     "WITH 'AS-'), '-') || '|' || E.ID AS T FROM ETAPY_PRODUKCJI E "
                                     "WHERE E.FK_ZPRPZ = ")
                    + o.items[i] + QStringLiteral(" ORDER BY E.LP)"));
        for (const QString &row : rows.split(u';', Qt::SkipEmptyParts)) {
            const QStringList f = row.split(u'|');
            // The suffixes come from two columns: the letter from POCHODZENIE_PRZYDZIALU and "*"
            // from a filled FK_PPR_AGR. W2 assigned through the group reads "W2g*", W1 through the
            // group at a terminal "W1t*", W5 alone at a terminal "W5t", and a plain assignment
            // just "W4". Sorting by KOD makes the text independent of the order in which the rows
            // were written.
            const QString who = c.value(
                QStringLiteral("SELECT LIST(W, ',') FROM (SELECT TRIM(") + name
                + QStringLiteral(" || DECODE(A.POCHODZENIE_PRZYDZIALU, 1, 'g', 2, 't', '') || IIF(A.FK_PPR_AGR IS "
                                 "NULL, '', '*')) AS W FROM PRZYDZIAL_PRACOWNIKOW A JOIN PRACOWNICY P ON P.ID = "
                                 "A.FK_PPR_PRC WHERE A.FK_PPR_EPR = ")
                + f.at(2) + QStringLiteral(" ORDER BY P.KOD)"));
            // A stage without assignees ends at the bracket, as in "1.1[-]". The stage's worker
            // and its assignees are shown separately because they can differ: "2.3[-]W2g*" has an
            // assignee but no specified worker.
            stages << QStringLiteral("%1.%2[%3]%4").arg(i + 1).arg(f.at(0), f.at(1), who);
        }
    }
    return stages.join(u' ');
}

// A1..A4 over the orders' stages through a connection of its own; A4 for the rows above `lastBefore`.
void invariants(const QStringList &orders, const QString &lastBefore)
{
    // Each query below counts the rows that break a rule, so the expected answer is 0 throughout.
    // EXPECT lets the remaining rules be checked after one has failed.
    DictionarySession c(TestDatabase::instance().openAttachment());
    const QString in = orders.join(u',');
    // Grouped by stage and worker without regard to ZAKONCZONO, so a finished and an open
    // assignment of one worker on one stage also count as two.
    EXPECT_EQ(c.value(QStringLiteral("SELECT COUNT(*) FROM (SELECT A.FK_PPR_EPR FROM PRZYDZIAL_PRACOWNIKOW A WHERE "
                                     "A.FK_PPR_ZPR IN (%1) GROUP BY A.FK_PPR_EPR, A.FK_PPR_PRC HAVING COUNT(*) > 1)")
                          .arg(in)),
              QStringLiteral("0"))
        << "A1: a worker twice on a stage";
    // Stages with limit 0 are left out, and only open assignments (ZAKONCZONO = 0) use up a place:
    // with a limit of 2, two open and one finished pass, three open do not.
    EXPECT_EQ(c.value(QStringLiteral("SELECT COUNT(*) FROM ETAPY_PRODUKCJI E JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON "
                                     "I.ID = E.FK_ZPRPZ JOIN TECHNOLOGIE_OPERACJE T ON T.ID = E.FK_EPR_TOP WHERE "
                                     "I.FK_ZPR IN (%1) AND T.LICZBA_PRACOWNIKOW > 0 AND T.LICZBA_PRACOWNIKOW < (SELECT "
                                     "COUNT(*) FROM PRZYDZIAL_PRACOWNIKOW A WHERE A.FK_PPR_EPR = E.ID AND "
                                     "A.ZAKONCZONO = 0)")
                          .arg(in)),
              QStringLiteral("0"))
        << "A2: a stage over its limit";
    // 0 and the key in PRC_NIEOKRESLONY both stand for no specified worker and need no assignment.
    // Any other worker on the stage must have a row on that same stage, finished or not.
    EXPECT_EQ(c.value(QStringLiteral("SELECT COUNT(*) FROM ETAPY_PRODUKCJI E JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON "
                                     "I.ID = E.FK_ZPRPZ WHERE I.FK_ZPR IN (%1) AND E.FK_PRC NOT IN (0, (SELECT FIRST 1 "
                                     "PRC_NIEOKRESLONY FROM STALE_SYSTEMOWE)) AND NOT EXISTS (SELECT 1 FROM "
                                     "PRZYDZIAL_PRACOWNIKOW A WHERE A.FK_PPR_EPR = E.ID AND A.FK_PPR_PRC = E.FK_PRC)")
                          .arg(in)),
              QStringLiteral("0"))
        << "A3: a stage's worker not among its assignees";
    // A finished stage keeps the assignments it had, as 2.1 keeps W1, so older rows must not
    // count. The ID bound limits the check to the rows added by the latest step.
    EXPECT_EQ(c.value(QStringLiteral("SELECT COUNT(*) FROM PRZYDZIAL_PRACOWNIKOW A JOIN ETAPY_PRODUKCJI E ON E.ID = "
                                     "A.FK_PPR_EPR WHERE A.FK_PPR_ZPR IN (%1) AND A.ID > %2 AND E.ZAKONCZONY = 1")
                          .arg(in, lastBefore)),
              QStringLiteral("0"))
        << "A4: an assignment made on a finished stage";
}

// An absent or non-numeric PO_WYNIK reads as 0, the same number as a call that assigned nobody;
// the steps expecting 0 are therefore also held to an unchanged picture.
int call(DictionarySession &s, const char *procedure, TvynRecord in)
{
    TvynRecord out;
    s.execute(QLatin1String(procedure), std::move(in), &out);
    return out[QStringLiteral("PO_WYNIK")].toInt();
}

// The steps form one chain: each starts from the state the earlier ones left, so moving, adding or
// removing one changes the expected pictures of those after it.
TEST_F(AssignmentRules, OneHistoryKeepsTheRulesAfterEveryStep)
{
    Session t;
    DictionarySession &s = t.s;
    // Keys by short code. The lambdas look workers up with operator[], which adds an empty key for
    // an unknown code, so each code used in a step must be entered here first.
    std::map<QString, QString> worker;
    for (const char *code : {"W1", "W2", "W3", "W4", "W5"})
        worker[QLatin1String(code)] = t.employee(QStringLiteral("AS-") + QLatin1String(code));
    // The two extra arguments extend the column list and the value list, each beginning with its
    // comma. W6 gets NIEAKTYWNY = 1, and SYS below gets SYSTEMOWY = 1.
    worker[QStringLiteral("W6")] =
        t.employee(QStringLiteral("AS-W6"), QStringLiteral(", NIEAKTYWNY"), QStringLiteral(", 1"));
    worker[QStringLiteral("SYS")] =
        t.employee(QStringLiteral("AS-SYS"), QStringLiteral(", SYSTEMOWY"), QStringLiteral(", 1"));
    const QString group =
        t.add("G_AGR_ID", "AKORDY_GRUPY", QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD) VALUES (%1, 'AS-G')"));
    // W6 and SYS are members too, so the group steps also show that they are passed over. W4 and
    // W5 stay outside, so their assignments can come only from steps naming them.
    for (const char *member : {"W1", "W2", "W3", "W6", "SYS"})
        EXPECT_TRUE(s.runBesideLedger(QStringLiteral("INSERT INTO AKORDY_PRACOWNICY (ID, FK_APR_AGR, FK_APR_PRC) "
                                                     "VALUES (NEXT VALUE FOR G_APR_ID, %1, %2)")
                                          .arg(group, worker[QLatin1String(member)])));
    t.forget(QStringLiteral("DELETE FROM AKORDY_PRACOWNICY WHERE FK_APR_AGR = ") + group);
    const Order a = approvedOrder(t, QStringLiteral("A"), 2, {1, 0, 2});
    // One item with two stages of limit 1. W5 is put on both before the history begins, which
    // leaves no room for the group.
    const Order full = approvedOrder(t, QStringLiteral("B"), 1, {1, 1});
    const QString prcNo = s.value(QStringLiteral("SELECT FIRST 1 PRC_NIEOKRESLONY FROM STALE_SYSTEMOWE"));
    const QString workstation = s.addWorkstation(QStringLiteral("AS-KMP"));
    t.forget(QStringLiteral("DELETE FROM KOMPUTERY WHERE ID = ") + workstation);
    // The result 2 is one assignment per stage. ASSERT stops the test here because the later
    // refusal of the group on this order means something only if both stages are full.
    ASSERT_EQ(
        call(s, "P_PPR_PRZYDZIEL_ZPR",
             {{QStringLiteral("PI_ZPR_ID"), full.id}, {QStringLiteral("PI_PRC_ID"), worker[QStringLiteral("W5")]}}),
        2);
    t.commit();

    const auto onOrder = [&](const Order &o, const char *who) {
        return TvynRecord{{QStringLiteral("PI_ZPR_ID"), o.id},
                          {QStringLiteral("PI_PRC_ID"), worker[QLatin1String(who)]}};
    };
    const auto groupOnOrder = [&](const Order &o) {
        return TvynRecord{{QStringLiteral("PI_ZPR_ID"), o.id}, {QStringLiteral("PI_AGR_ID"), group}};
    };
    // `item` and `centreOfLp` count from 1, and centreOfLp 0 passes no work centre. A null `who`
    // sends the group in PI_AGR_ID instead of a worker in PI_PRC_ID, so the procedure called must
    // match. The items and centres are those of order `a`.
    const auto onItem = [&](int item, const char *who, int centreOfLp, bool atTerminal) {
        TvynRecord in{
            {QStringLiteral("PI_ZPRPZ_ID"), a.items.at(size_t(item - 1))},
            {QStringLiteral("PI_KMP_ID"), atTerminal ? workstation : QStringLiteral("0")},
            {QStringLiteral("PI_GPD_ID"), centreOfLp ? a.centres.at(size_t(centreOfLp - 1)) : QStringLiteral("0")}};
        if (who)
            in[QStringLiteral("PI_PRC_ID")] = worker[QLatin1String(who)];
        else
            in[QStringLiteral("PI_AGR_ID")] = group;
        return in;
    };
    // A direct write of a stage's worker, as the stage form and the terminal make it.
    const auto setWorker = [&](int item, int lp, const QString &who) {
        return s.runBesideLedger(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_PRC = %1 WHERE ID = %2")
                                     .arg(who, stageOf(s, a, item, lp)))
            ? 1
            : -1;
    };
    // Two calls for one stage: first quantity 0 with PI_START 1, then quantity 10, the item's
    // whole quantity, with PI_START 0. The first answer other than 1 is returned at once, so a
    // result of 1 means both calls succeeded.
    const auto finishStage = [&](int item, int lp) {
        for (const auto &[quantity, start] : {std::pair{"0", "1"}, std::pair{"10", "0"}}) {
            TvynRecord out;
            s.execute(QStringLiteral("P_ZPRPZ_ZMIEN_ETAP"),
                      {{QStringLiteral("PI_ZPRPZ_ID"), a.items.at(size_t(item - 1))},
                       {QStringLiteral("PI_UZT_ID"), proddict::UserId},
                       {QStringLiteral("PI_PRC_ID"), QStringLiteral("0")},
                       {QStringLiteral("PI_SYMULACJA"), QStringLiteral("0")},
                       {QStringLiteral("PI_KMP_ID"), QStringLiteral("0")},
                       {QStringLiteral("PI_EPR_ID"), stageOf(s, a, item, lp)},
                       {QStringLiteral("PI_ILOSC"), QLatin1String(quantity)},
                       {QStringLiteral("PI_GPD_ID"), QStringLiteral("0")},
                       {QStringLiteral("PI_START"), QLatin1String(start)}},
                      &out);
            if (out[QStringLiteral("PO_WYNIK")] != u"1")
                return out[QStringLiteral("PO_WYNIK")].toInt();
        }
        return 1;
    };

    // The starting point of the history: six stages with neither worker nor assignee, which also
    // shows that building the order assigns nobody.
    const QString before = picture(a);
    EXPECT_EQ(before, QStringLiteral("1.1[-] 1.2[-] 1.3[-] 2.1[-] 2.2[-] 2.3[-]"));
    const struct
    {
        const char *what;
        std::function<int()> run;
        // For the assigning procedures this is the number of assignments made. W1 on the order
        // gives 2 items x 3 stages = 6. The group then also gives 6: W1 is already there and fills
        // the first stage, W2 and W3 join the unlimited second, and the third has one place left
        // for W2, so 3 per item. W4 on item 2 gives 2, as stage 2.1 is finished. -1801 is the
        // answer when the stages in question are full.
        int result;
        // Must remain a reference: the map of last pictures is keyed by the address of the order,
        // and a copy held here would have an address that is not in it.
        const Order &order;
        const char *after;   // the order's picture; null: unchanged
    } steps[] = {
        {"W1 on the order", [&] { return call(s, "P_PPR_PRZYDZIEL_ZPR", onOrder(a, "W1")); }, 6, a,
         "1.1[W1]W1 1.2[W1]W1 1.3[W1]W1 2.1[W1]W1 2.2[W1]W1 2.3[W1]W1"},
        {"W1 on the order again", [&] { return call(s, "P_PPR_PRZYDZIEL_ZPR", onOrder(a, "W1")); }, 0, a, nullptr},
        {"group G on the order", [&] { return call(s, "P_AGR_PRZYDZIEL_ZPR", groupOnOrder(a)); }, 6, a,
         "1.1[W1]W1 1.2[W1]W1,W2g*,W3g* 1.3[W1]W1,W2g* 2.1[W1]W1 2.2[W1]W1,W2g*,W3g* 2.3[W1]W1,W2g*"},
        {"group G on an order whose stages are full",
         [&] { return call(s, "P_AGR_PRZYDZIEL_ZPR", groupOnOrder(full)); }, -1801, full, "1.1[W5]W5 1.2[W5]W5"},
        {"W4 on item 1 at the work centre of stage 2",
         [&] { return call(s, "P_PPR_PRZYDZIEL", onItem(1, "W4", 2, false)); }, 1, a,
         "1.1[W1]W1 1.2[W1]W1,W2g*,W3g*,W4 1.3[W1]W1,W2g* 2.1[W1]W1 2.2[W1]W1,W2g*,W3g* 2.3[W1]W1,W2g*"},
        {"W4 on item 1 at the work centre of stage 1, which is full",
         [&] { return call(s, "P_PPR_PRZYDZIEL", onItem(1, "W4", 1, false)); }, -1801, a, nullptr},
        {"stage 2.3 handed to the unspecified worker", [&] { return setWorker(2, 3, prcNo); }, 1, a,
         "1.1[W1]W1 1.2[W1]W1,W2g*,W3g*,W4 1.3[W1]W1,W2g* 2.1[W1]W1 2.2[W1]W1,W2g*,W3g* 2.3[-]W2g*"},
        {"stage 2.1 finished", [&] { return finishStage(2, 1); }, 1, a, nullptr},
        {"W4 on item 2 without a work centre", [&] { return call(s, "P_PPR_PRZYDZIEL", onItem(2, "W4", 0, false)); }, 2,
         a, "1.1[W1]W1 1.2[W1]W1,W2g*,W3g*,W4 1.3[W1]W1,W2g* 2.1[W1]W1 2.2[W1]W1,W2g*,W3g*,W4 2.3[W4]W2g*,W4"},
        {"an inactive worker on the order", [&] { return call(s, "P_PPR_PRZYDZIEL_ZPR", onOrder(a, "W6")); }, 0, a,
         nullptr},
        {"a system worker on an item", [&] { return call(s, "P_PPR_PRZYDZIEL", onItem(1, "SYS", 0, false)); }, 0, a,
         nullptr},
        {"stage 1.3 given to W5: he takes W1's place", [&] { return setWorker(1, 3, worker[QStringLiteral("W5")]); }, 1,
         a, "1.1[W1]W1 1.2[W1]W1,W2g*,W3g*,W4 1.3[W5]W2g*,W5 2.1[W1]W1 2.2[W1]W1,W2g*,W3g*,W4 2.3[W4]W2g*,W4"},
        {"stage 1.1 handed to the unspecified worker", [&] { return setWorker(1, 1, prcNo); }, 1, a,
         "1.1[-] 1.2[W1]W1,W2g*,W3g*,W4 1.3[W5]W2g*,W5 2.1[W1]W1 2.2[W1]W1,W2g*,W3g*,W4 2.3[W4]W2g*,W4"},
        {"group G at a terminal on item 1 at the work centre of stage 1",
         [&] { return call(s, "P_AGR_PRZYDZIEL_ZPRPZ", onItem(1, nullptr, 1, true)); }, 1, a,
         "1.1[W1]W1t* 1.2[W1]W1,W2g*,W3g*,W4 1.3[W5]W2g*,W5 2.1[W1]W1 2.2[W1]W1,W2g*,W3g*,W4 2.3[W4]W2g*,W4"},
        {"stage 1.1 given to W5 while W1's terminal assignment fills it",
         [&] { return setWorker(1, 1, worker[QStringLiteral("W5")]); }, -1, a, nullptr},
        {"W5 at a terminal on item 2 at the work centre of stage 2",
         [&] { return call(s, "P_PPR_PRZYDZIEL", onItem(2, "W5", 2, true)); }, 1, a,
         "1.1[W1]W1t* 1.2[W1]W1,W2g*,W3g*,W4 1.3[W5]W2g*,W5 2.1[W1]W1 2.2[W1]W1,W2g*,W3g*,W4,W5t 2.3[W4]W2g*,W4"},
        {"W4 at a terminal on item 1 at the work centre of stage 3, which is full",
         [&] { return call(s, "P_PPR_PRZYDZIEL", onItem(1, "W4", 3, true)); }, -1801, a, nullptr},
    };
    // Both orders need an entry before the loop, since a step with a null `after` is compared with
    // the last picture of its own order.
    std::map<const Order *, QString> last{{&a, before}, {&full, picture(full)}};
    for (const auto &st : steps) {
        SCOPED_TRACE(st.what);
        // Taken before the step runs, so that rows with a greater ID are the ones the step added.
        // COALESCE gives 0 for an empty table, which keeps the comparison in A4 valid.
        const QString lastId = s.value(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM PRZYDZIAL_PRACOWNIKOW"));
        EXPECT_EQ(st.run(), st.result);
        // Committed after refused steps as well, so that anything such a step might have left
        // behind would appear in the picture.
        t.commit();
        const QString now = picture(st.order);
        EXPECT_EQ(now, st.after ? QString::fromLatin1(st.after) : last[&st.order]);
        // Stored even when the comparison failed, so one wrong step is not reported again by the
        // following steps that expect no change.
        last[&st.order] = now;
        // Both orders are checked after each step, though the picture covers only the step's own,
        // so a rule broken on the other order is noticed too.
        invariants({a.id, full.id}, lastId);
    }
    // The system worker never reached a stage through the group either.
    EXPECT_EQ(Session::seen(QStringLiteral("SELECT COUNT(*) FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_PRC IN (%1, %2)")
                                .arg(worker[QStringLiteral("W6")], worker[QStringLiteral("SYS")])),
              QStringLiteral("0"));
}

// The rules hold for any writer: a direct second row of a worker on a stage, or one over the limit, is
// refused by the database and leaves the stage as it was.
TEST_F(AssignmentRules, DirectWritesAreRefused)
{
    Session t;
    DictionarySession &s = t.s;
    const QString w1 = t.employee(QStringLiteral("AS-D1"));
    const QString w2 = t.employee(QStringLiteral("AS-D2"));
    // One item with one stage of limit 1, so a single open assignment is enough to fill it.
    const Order o = approvedOrder(t, QStringLiteral("D"), 1, {1});
    const QString stage = stageOf(s, o, 1, 1);
    // Writes the row without any of the assigning procedures, so a refusal can come only from the
    // database's own rules on the table. The item and order keys match the stage, which leaves the
    // worker and the finished flag as the things that vary.
    const auto insert = [&](const QString &who, int finished) {
        return s.runBesideLedger(
            QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_EPR, "
                           "FK_PPR_ZPRPZ, FK_PPR_ZPR, ZAKONCZONO) VALUES (NEXT VALUE FOR G_PPR_ID, "
                           "%1, %2, %3, %4, %5)")
                .arg(who, stage, o.items.front(), o.id, QString::number(finished)));
    };
    // The writes build on each other. The first row of w1 takes the only place; w1 is then refused
    // both open and finished, since a worker may stand on a stage once whatever the flag. An open
    // w2 would make 2 open against a limit of 1, while a finished w2 takes no place and is
    // accepted.
    const struct
    {
        const char *what;
        QString who;
        int finished;
        bool accepted;
    } writes[] = {
        {"the first worker", w1, 0, true},
        {"the same worker again", w1, 0, false},
        {"the same worker again, finished", w1, 1, false},
        {"a second worker over the limit of 1", w2, 0, false},
        {"a second worker whose assignment is finished", w2, 1, true},
    };
    for (const auto &w : writes) {
        SCOPED_TRACE(w.what);
        EXPECT_EQ(insert(w.who, w.finished), w.accepted);
    }
    // Reopening the finished one would put the stage over its limit.
    EXPECT_FALSE(s.runBesideLedger(
        QStringLiteral("UPDATE PRZYDZIAL_PRACOWNIKOW SET ZAKONCZONO = 0 WHERE FK_PPR_EPR = %1 AND FK_PPR_PRC = %2")
            .arg(stage, w2)));
    t.commit();
    // Lists worker and flag in the order of insertion. Exactly two rows, w1 open and w2 still
    // finished, show that the refused inserts left nothing behind and that the refused update did
    // not change the flag.
    EXPECT_EQ(Session::seen(QStringLiteral("SELECT LIST(FK_PPR_PRC || ':' || ZAKONCZONO) FROM (SELECT FK_PPR_PRC, "
                                           "ZAKONCZONO FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_EPR = %1 ORDER BY ID)")
                                .arg(stage)),
              QStringLiteral("%1:0,%2:1").arg(w1, w2));
}

}   // namespace assignments

// SPDX-License-Identifier: GPL-3.0-or-later
// The stages of a technology and their predecessor links as the database keeps them: positions
// 1..n moved one place and closed up after a delete, the candidates offered as a stage's
// predecessor, the links refused because they would close a cycle, and the copy of a technology.
#include "ProdDictSupport.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <map>
#include <set>
#include <vector>

namespace {

// Drives the stage procedures and constraints of a live database through a DictionarySession that
// each test opens for itself. The helpers build a technology by plain inserts, then link, move or
// query its stages and boil the outcome down to short strings such as "B:1 A:2 C:3", which the
// tests compare whole. Stages are addressed by key in SQL and by name in the expectations; Routing
// carries the mapping between the two. Within a test the rows accumulate, so later checks depend
// on the moves and links made before them.
class TechnologyRules : public ::testing::Test
{
protected:
    // googletest calls this once, before the first test of the suite, so the application is there
    // before any session is opened.
    static void SetUpTestSuite() { proddict::application(); }
};

// A technology of the built-in product group with stages of the built-in operation, named as given.
struct Routing
{
    // Keys stay text because they are spliced into SQL; only the random run turns them into
    // numbers.
    QString id;
    std::map<QString, QString> stage;   // name -> key
};

// The inserts give no KOLEJNOSC, so the positions come from the database. The tests count on
// insertion order: A, B, C start as 1, 2, 3. A code or name goes between quotes as it stands and
// must hold no apostrophe.
Routing routing(DictionarySession &s, const QString &code, const QStringList &stages)
{
    Routing r;
    // The text is joined with + and not with arg(), which would fill the %1 that has to reach
    // proddict::add for the new key.
    r.id = proddict::add(s, "G_TPR_ID",
                         QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (%1, 1, '") + code
                             + QStringLiteral("')"));
    for (const QString &name : stages)
        r.stage[name] =
            proddict::add(s, "G_TOP_ID",
                          QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD) VALUES (%1, ")
                              + r.id + QStringLiteral(", 1, '") + name + QStringLiteral("')"));
    return r;
}

// The successor comes first, the predecessor second: link(s, B, A) makes A precede B. False means
// that the database refused the row.
bool link(DictionarySession &s, const QString &successor, const QString &predecessor)
{
    return s.run(QStringLiteral("INSERT INTO OPERACJE_POWIAZANIA (FK_OPW_TOP, FK_OPW_TOP_POPRZEDNIK) VALUES (%1, %2)")
                     .arg(successor, predecessor));
}

// The stages' names in their order and their positions, "A:1 B:2".
QString orderTechnologyRules(DictionarySession &s, const QString &technology)
{
    // The inner query sorts before LIST joins the rows. ID breaks ties, so repeated positions
    // still give a stable text.
    return s.value(QStringLiteral("SELECT LIST(KOD || ':' || KOLEJNOSC, ' ') FROM (SELECT KOD, KOLEJNOSC FROM "
                                  "TECHNOLOGIE_OPERACJE WHERE FK_TPR = %1 ORDER BY KOLEJNOSC, ID)")
                       .arg(technology));
}

// Whether the positions are exactly 1..n.
bool closedUp(DictionarySession &s, const QString &technology)
{
    // Three conditions together: 1, 3, 3 fails on the distinct count (2 against 3), 1, 2, 4 on the
    // maximum (4 against 3), and 2, 3 on the minimum. A technology without stages passes, since
    // the defaults 1 and 0 agree with a count of 0.
    return s.value(QStringLiteral("SELECT IIF(COUNT(*) = COUNT(DISTINCT KOLEJNOSC) AND COALESCE(MIN(KOLEJNOSC), 1) = 1 "
                                  "AND COALESCE(MAX(KOLEJNOSC), 0) = COUNT(*), 1, 0) FROM TECHNOLOGIE_OPERACJE "
                                  "WHERE FK_TPR = %1")
                       .arg(technology))
        == QStringLiteral("1");
}

// Hands back the procedure's own result. The tests expect 1 for a stage moved, 0 for one already
// at that end, -1472 for a change of 2 or 0, and -1471 for an unknown stage.
int move(DictionarySession &s, const QString &stage, int change)
{
    return s.execute(QStringLiteral("P_TOP_KOLEJNOSC"),
                     {{QStringLiteral("PI_TOP_ID"), stage}, {QStringLiteral("PI_ZMIANA"), QString::number(change)}});
}

// The candidates as the names of the routing's stages, in the list's order; "0" kept as it comes.
QString candidates(DictionarySession &s, const Routing &r, const QString &stage, int *result = nullptr)
{
    TvynRecord out;
    const int w = s.execute(QStringLiteral("P_TOP_NASTEPNIKI"), {{QStringLiteral("PI_TOP_ID"), stage}}, &out);
    if (result)
        *result = w;
    QStringList names;
    // Keys are looked up among this routing's stages only. One that is not found stays a bare
    // number in the text, so a candidate from another technology would show up as a mismatch.
    for (const QString &key : out[QStringLiteral("PO_TOP_ID_LIST")].split(u'\n', Qt::SkipEmptyParts)) {
        QString name = key;
        for (const auto &[n, k] : r.stage)
            if (k == key)
                name = n;
        names << name;
    }
    return names.join(u' ');
}

TEST_F(TechnologyRules, AStageMovesOnePlaceOverPositionsClosedUpFirst)
{
    DictionarySession s;
    const Routing r =
        routing(s, QStringLiteral("KOL-1"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    struct Step
    {
        const char *stage;
        int change;
        int result;
        const char *order;
    };
    // The steps run on the same rows, each starting from the order the previous one left. A
    // refused step repeats the order before it, which proves that nothing moved.
    const Step steps[] = {
        {"B", -1, 1, "B:1 A:2 C:3"}, {"B", -1, 0, "B:1 A:2 C:3"},   // the first moved up
        {"C", 1, 0, "B:1 A:2 C:3"},                                 // the last moved down
        {"A", 1, 1, "B:1 C:2 A:3"},  {"A", 2, -1472, "B:1 C:2 A:3"}, {"A", 0, -1472, "B:1 C:2 A:3"},
    };
    for (const Step &st : steps) {
        SCOPED_TRACE(std::string(st.stage) + " " + std::to_string(st.change));
        EXPECT_EQ(move(s, r.stage.at(QLatin1String(st.stage)), st.change), st.result);
        EXPECT_EQ(orderTechnologyRules(s, r.id), QLatin1String(st.order));
        EXPECT_TRUE(closedUp(s, r.id));
    }
    EXPECT_EQ(move(s, QStringLiteral("999999"), 1), -1471);

    // Positions left by hand with a gap and a repeat (1, 3, 3: A before C by key) are numbered again
    // before the move.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE TECHNOLOGIE_OPERACJE SET KOLEJNOSC = IIF(KOD = 'B', 1, 3) WHERE FK_TPR = ")
                      + r.id));
    // Renumbering 1, 3, 3 gives B:1 A:2 C:3, and moving C up then swaps it with A. Without the
    // renumbering, C and A would share a position and there would be nothing to swap.
    EXPECT_EQ(move(s, r.stage.at(QStringLiteral("C")), -1), 1);
    EXPECT_EQ(orderTechnologyRules(s, r.id), QStringLiteral("B:1 C:2 A:3"));
    EXPECT_TRUE(closedUp(s, r.id));

    // Deleting the middle stage closes the positions up; a technology deleted whole takes its stages.
    ASSERT_TRUE(
        s.run(QStringLiteral("DELETE FROM TECHNOLOGIE_OPERACJE WHERE ID = ") + r.stage.at(QStringLiteral("A"))));
    EXPECT_EQ(orderTechnologyRules(s, r.id), QStringLiteral("B:1 C:2"));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM TECHNOLOGIA_PRODUKCJI WHERE ID = ") + r.id));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = ") + r.id),
              QStringLiteral("0"));
}

TEST_F(TechnologyRules, CandidatesNeverCloseACycleAndTheDatabaseRefusesOneThatWould)
{
    DictionarySession s;
    const Routing r = routing(s, QStringLiteral("GRAF-1"),
                              {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    // at() throws on a mistyped name, where operator[] would add an empty key and send it to the
    // database.
    const auto k = [&](const char *n) { return r.stage.at(QLatin1String(n)); };
    ASSERT_TRUE(link(s, k("B"), k("A")));
    ASSERT_TRUE(link(s, k("C"), k("B")));

    struct Case
    {
        const char *stage;
        const char *offered;
    };
    const Case cases[] = {
        {"C", "A D"},   // not C itself, not its direct predecessor B
        {"B", "D"},     // A precedes it, C follows it
        {"A", "D"},     // B and C follow it
        {"D", "A B C"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stage);
        int result = 0;
        EXPECT_EQ(candidates(s, r, k(c.stage), &result), QLatin1String(c.offered));
        EXPECT_EQ(result, 1);
    }
    // A lone stage has nothing to offer, yet the call succeeds: result 1 with the list "0". An
    // unknown stage is told apart by a negative result.
    int result = 0;
    const Routing single = routing(s, QStringLiteral("GRAF-2"), {QStringLiteral("S")});
    EXPECT_EQ(candidates(s, single, single.stage.at(QStringLiteral("S")), &result), QStringLiteral("0"));
    EXPECT_EQ(result, 1);
    candidates(s, r, QStringLiteral("999999"), &result);
    EXPECT_LT(result, 0);

    struct Insert
    {
        QString successor, predecessor;
        bool accepted;
        const char *exception;
    };
    // Rows run in order and accepted links stay. The graph starts as A before B before C, so
    // making C precede A would close A, B, C, A. The refused rows come first and are judged
    // against those two links alone.
    const Insert inserts[] = {
        {k("A"), k("C"), false, "E_OPW_CYKL"},
        {k("A"), k("B"), false, "E_OPW_CYKL"},
        {k("A"), k("A"), false, "E_OPW_TEN_SAM_ETAP"},
        {k("A"), single.stage.at(QStringLiteral("S")), false, "E_OPW_INNA_TECHNOLOGIA"},
        {k("D"), k("A"), true, ""},
        {k("D"), k("A"), true, ""},   // the same pair twice
        {k("C"), k("A"), true, ""},   // A already precedes C through B
    };
    for (const Insert &i : inserts) {
        SCOPED_TRACE(i.exception);
        // Cleared for each row, so that the refusal read below belongs to this insert and not to
        // an earlier one.
        s.clearRefusals();
        EXPECT_EQ(link(s, i.successor, i.predecessor), i.accepted);
        if (!i.accepted) {
            EXPECT_TRUE(s.lastRefusal().contains(QLatin1String(i.exception))) << s.lastRefusal().toStdString();
        }
    }
    // A link of the graph changed so that it would close a cycle is refused as an insert is.
    EXPECT_FALSE(s.run(QStringLiteral("UPDATE OPERACJE_POWIAZANIA SET FK_OPW_TOP_POPRZEDNIK = %1 WHERE FK_OPW_TOP = %2 "
                                      "AND FK_OPW_TOP_POPRZEDNIK = %3")
                           .arg(k("C"), k("B"), k("A"))));
}

// Whether the links among the stages hold no cycle: stages without predecessors removed until none
// is left (an independent walk, not the database's).
bool acyclic(const std::vector<int> &stages, const std::vector<std::pair<int, int>> &links)
{
    // Holds for each stage the number of links whose predecessor has not been removed yet.
    std::map<int, int> predecessors;
    for (int st : stages)
        predecessors[st] = 0;
    // A pair stored twice counts twice here and is taken off twice below, so duplicates do not
    // distort the result.
    for (const auto &[succ, pred] : links)
        ++predecessors[succ];
    std::vector<int> ready;
    for (const auto &[st, n] : predecessors)
        if (n == 0)
            ready.push_back(st);
    size_t removed = 0;
    while (!ready.empty()) {
        const int st = ready.back();
        ready.pop_back();
        ++removed;
        // The count reaches 0 once, at the last link, so a stage is queued once. With A before B
        // before C, removing A frees B and B frees C.
        for (const auto &[succ, pred] : links)
            if (pred == st && --predecessors[succ] == 0)
                ready.push_back(succ);
    }
    // Stages on a cycle, or behind one, never reach 0 and stay uncounted. With C also preceding A
    // nothing is ready at the start, and 0 is not 3.
    return removed == predecessors.size();
}

TEST_F(TechnologyRules, ARandomRunOfLinksLeavesEveryGraphAcyclicAndEveryCandidateAccepted)
{
    DictionarySession s;
    std::vector<Routing> routings;
    for (int t = 0; t < 2; ++t) {
        QStringList names;
        for (int i = 0; i < 8; ++i)
            names << QStringLiteral("E%1").arg(i);
        routings.push_back(routing(s, QStringLiteral("LOS-%1").arg(t), names));
    }
    // Stages of both technologies go into one pool of 16, so the blind draws also yield self links
    // and pairs across technologies.
    std::vector<int> all;
    for (const Routing &r : routings)
        for (const auto &[n, key] : r.stage)
            all.push_back(key.toInt());

    // A fixed seed repeats the same draws on each run, which keeps a failure reproducible.
    QRandomGenerator random(20261229);
    int offeredAndRefused = 0, offered = 0;
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int successor = all[random.bounded(int(all.size()))];
        int predecessor = all[random.bounded(int(all.size()))];
        // Even attempts take the predecessor from the offered list, odd ones keep the blind draw,
        // which the database may rightly refuse.
        const bool fromCandidates = attempt % 2 == 0;
        if (fromCandidates) {
            TvynRecord out;
            s.execute(QStringLiteral("P_TOP_NASTEPNIKI"), {{QStringLiteral("PI_TOP_ID"), QString::number(successor)}},
                      &out);
            const QStringList list = out[QStringLiteral("PO_TOP_ID_LIST")].split(u'\n', Qt::SkipEmptyParts);
            // "0" stands for no candidate and is not a stage key, so there is nothing to link.
            if (list == QStringList{QStringLiteral("0")})
                continue;
            predecessor = list[random.bounded(int(list.size()))].toInt();
            ++offered;
        }
        const bool accepted = link(s, QString::number(successor), QString::number(predecessor));
        // Only a refused candidate counts as an error; refusals of blind draws are expected.
        offeredAndRefused += fromCandidates && !accepted ? 1 : 0;
    }
    // Keeps the next check from passing merely because nothing was ever offered.
    EXPECT_GT(offered, 0);
    EXPECT_EQ(offeredAndRefused, 0);

    const QString rows =
        s.value(QStringLiteral("SELECT LIST(FK_OPW_TOP || ':' || FK_OPW_TOP_POPRZEDNIK, ' ') FROM "
                               "OPERACJE_POWIAZANIA O JOIN TECHNOLOGIE_OPERACJE T ON T.ID = O.FK_OPW_TOP "
                               "WHERE T.FK_TPR IN (%1, %2)")
                    .arg(routings[0].id, routings[1].id));
    std::vector<std::pair<int, int>> links;
    // "12:7" becomes the pair (12, 7), successor first, the order acyclic() reads.
    for (const QString &pair : rows.split(u' ', Qt::SkipEmptyParts))
        links.emplace_back(pair.section(u':', 0, 0).toInt(), pair.section(u':', 1, 1).toInt());
    // With few links the graph could hardly hold a cycle, and the check below would prove little.
    EXPECT_GT(links.size(), 10u);
    EXPECT_TRUE(acyclic(all, links));
}

// The link query filters both ends by the copy's key. A copied link still ending at a source stage
// would therefore be missing from "B<A C<B".
TEST_F(TechnologyRules, ACopyTakesTheStagesInOrderAndTheLinksBetweenTheNewStages)
{
    DictionarySession s;
    const Routing r =
        routing(s, QStringLiteral("KOPIA-1"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // NOWY is set to 1 on the source so that the 0 expected in the copy shows a reset, while OPIS
    // has to arrive unchanged.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE TECHNOLOGIE_OPERACJE SET NOWY = 1, OPIS = 'opis ' || KOD WHERE FK_TPR = ")
                      + r.id));
    ASSERT_TRUE(link(s, r.stage.at(QStringLiteral("B")), r.stage.at(QStringLiteral("A"))));
    ASSERT_TRUE(link(s, r.stage.at(QStringLiteral("C")), r.stage.at(QStringLiteral("B"))));
    const QString before = orderTechnologyRules(s, r.id);

    const int copy = s.execute(QStringLiteral("P_TPR_KLONUJ"), {{QStringLiteral("PI_TPR_ID"), r.id}});
    // On success the result is the key of the new technology, on failure a negative code. ASSERT
    // stops here because the queries below are built on that key.
    ASSERT_GT(copy, r.id.toInt());
    const QString c = QString::number(copy);
    EXPECT_EQ(s.value(QStringLiteral("SELECT KOD || ':' || SYSTEMOWY FROM TECHNOLOGIA_PRODUKCJI WHERE ID = ") + c),
              QStringLiteral("KOPIA-1:0"));
    EXPECT_EQ(orderTechnologyRules(s, c), before);
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(OPIS || ':' || NOWY, ' ') FROM (SELECT OPIS, NOWY FROM "
                                     "TECHNOLOGIE_OPERACJE WHERE FK_TPR = %1 ORDER BY KOLEJNOSC)")
                          .arg(c)),
              QStringLiteral("opis A:0 opis B:0 opis C:0"));
    // The links of the copy join its own stages, named as the source's.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(NK || '<' || PK, ' ') FROM (SELECT N.KOD, P.KOD FROM "
                                     "OPERACJE_POWIAZANIA O JOIN TECHNOLOGIE_OPERACJE N ON N.ID = O.FK_OPW_TOP "
                                     "JOIN TECHNOLOGIE_OPERACJE P ON P.ID = O.FK_OPW_TOP_POPRZEDNIK "
                                     "WHERE N.FK_TPR = %1 AND P.FK_TPR = %1 ORDER BY N.KOLEJNOSC) X (NK, PK)")
                          .arg(c)),
              QStringLiteral("B<A C<B"));
    // The source must come out untouched: same order, and still two links, so none of the copied
    // ones was hung on its stages.
    EXPECT_EQ(orderTechnologyRules(s, r.id), before);
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM OPERACJE_POWIAZANIA O JOIN TECHNOLOGIE_OPERACJE T ON "
                                     "T.ID = O.FK_OPW_TOP WHERE T.FK_TPR = ")
                      + r.id),
              QStringLiteral("2"));

    // Counted before the failing call, so the comparison shows that an unknown source leaves no
    // half-made technology behind.
    const QString technologies = s.value(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIA_PRODUKCJI"));
    EXPECT_EQ(s.execute(QStringLiteral("P_TPR_KLONUJ"), {{QStringLiteral("PI_TPR_ID"), QStringLiteral("999999")}}),
              -1473);
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIA_PRODUKCJI")), technologies);
}

}   // namespace

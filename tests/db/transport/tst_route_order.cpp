// SPDX-License-Identifier: GPL-3.0-or-later
// The order of a route's stops: renumbering a route and moving one stop, as tables of positions
// before, the call and positions after; unknown keys; two workstations reordering one route.

#include "TestDatabase.h"
#include "TransportDbSupport.h"

namespace {

struct Trasa
{
    QString trs;
    QStringList stops;   // in the order the positions were given
};

// A route whose stops stand at the given positions (written directly, as any client may leave them).
Trasa route(DictionarySession &s, const QString &code, const QList<int> &positions)
{
    Trasa t{trpdb::route(s, code), {}};
    const QString mjs = trpdb::place(s, code);
    for (int p : positions) {
        const QString tpz = trpdb::stop(s, t.trs, mjs, QStringLiteral("1"));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE TRASY_POZYCJE SET KOLEJNOSC = %1 WHERE ID = %2").arg(p).arg(tpz)));
        t.stops << tpz;
    }
    return t;
}

// The stops' positions in the order they were made.
QString positions(DictionarySession &s, const Trasa &t)
{
    QStringList p;
    for (const QString &tpz : t.stops)
        p << s.value(QStringLiteral("SELECT KOLEJNOSC FROM TRASY_POZYCJE WHERE ID = ") + tpz);
    return p.join(u' ');
}

int renumber(DictionarySession &s, const QString &trs)
{
    return s.execute(QStringLiteral("P_TPZ_USTAW_KOLEJNOSC"), {{QStringLiteral("PI_ID_TRS"), trs}});
}

int move(DictionarySession &s, const QString &tpz, int position)
{
    return s.execute(QStringLiteral("P_TPZ_ZMIEN_KOLEJNOSC"),
                     {{QStringLiteral("PI_ID_TPZ"), tpz}, {QStringLiteral("PI_KOLEJNOSC"), QString::number(position)}});
}

}   // namespace

TEST(RouteOrder, RenumberingAndMovingLeaveOneToN)
{
    struct Case
    {
        const char *name;
        QList<int> before;
        int stop;       // index of the stop moved, -1: the route renumbered
        int position;   // asked for
        int result;
        const char *after;
    };
    const Case cases[] = {
        {"the last stop moved to the front", {1, 2, 3}, 2, 1, 1, "2 3 1"},
        {"the first stop moved to the middle", {1, 2, 3}, 0, 2, 1, "2 1 3"},
        {"the first stop moved up", {1, 2, 3}, 0, 0, 1, "1 2 3"},
        {"the last stop moved past the end", {1, 2, 3}, 2, 9, 1, "1 2 3"},
        {"the last stop moved down by one", {1, 2, 3}, 2, 4, 1, "1 2 3"},
        {"a move over gaps and a new stop", {2, 5, -1}, 2, 1, 1, "2 3 1"},
        {"equal positions and a new stop renumbered by key", {1, 1, -1}, -1, 0, 3, "1 2 3"},
        {"gaps closed", {2, 5, 7}, -1, 0, 3, "1 2 3"},
        {"a new stop without a position", {0, 1, 2}, -1, 0, 3, "3 1 2"},
        {"one stop", {4}, -1, 0, 1, "1"},
    };
    DictionarySession s;
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Trasa t = route(s, QStringLiteral("TPZ-KOL-%1").arg(++n), c.before);
        const int result = c.stop < 0 ? renumber(s, t.trs) : move(s, t.stops[c.stop], c.position);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(positions(s, t), QLatin1String(c.after));
    }
}

TEST(RouteOrder, ARouteWithoutStopsAndUnknownKeys)
{
    DictionarySession s;
    const Trasa empty = route(s, QStringLiteral("TPZ-PUSTA"), {});
    EXPECT_EQ(renumber(s, empty.trs), 1);
    EXPECT_EQ(renumber(s, QStringLiteral("987654")), -1326);
    const Trasa t = route(s, QStringLiteral("TPZ-NIEZNANY"), {2, 1});
    EXPECT_EQ(move(s, QStringLiteral("987654"), 1), -1326);
    EXPECT_EQ(positions(s, t), QStringLiteral("2 1"));   // nothing touched
}

TEST(RouteOrder, TwoWorkstationsReorderingOneRoute)
{
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    const Trasa t = route(first, QStringLiteral("TPZ-DWA"), {1, 2, 3, 4});
    first.tech().CommitTrans();
    first.tech().StartTrans();
    // The first moves a stop and has not committed: the second's move on the route waits for the
    // route's row and is refused, its positions untouched.
    EXPECT_EQ(move(first, t.stops[3], 1), 1);
    EXPECT_LT(move(second, t.stops[0], 4), 1);
    second.tech().RollbackTrans();
    second.tech().StartTrans();
    EXPECT_TRUE(first.tech().CommitTrans());
    first.tech().StartTrans();
    // Then the second's move runs on the committed order.
    EXPECT_EQ(move(second, t.stops[0], 4), 1);
    EXPECT_TRUE(second.tech().CommitTrans());
    second.tech().StartTrans();
    EXPECT_EQ(positions(first, t), QStringLiteral("4 2 3 1"));
    EXPECT_EQ(first.value(QStringLiteral("SELECT LIST(KOLEJNOSC, ' ') FROM (SELECT KOLEJNOSC FROM TRASY_POZYCJE "
                                         "WHERE FK_TRS = %1 ORDER BY KOLEJNOSC)")
                              .arg(t.trs)),
              QStringLiteral("1 2 3 4"));
}

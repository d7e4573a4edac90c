// SPDX-License-Identifier: GPL-3.0-or-later
// What approving a customer order makes in production: each serial unit of a detail with a recipe
// gets its unattached production item with the recipe's components and their lines on one RPR
// document; the return to draft takes them away again. Checked through a connection of its own
// after each commit.

#include "OrdersDbSupport.h"
#include "RecordTestSupport.h"
#include "TestDatabase.h"
#include "employees/EmployeeSupport.h"

#include <functional>

using employees_db::Session;

namespace ordprod {

// A customer order of three lines: two units of a product with a recipe of two components (3 and 1
// for 2 products), one unit of a product whose detail names no recipe, and a line without a detail.
struct Order
{
    QString zo, rcp, made, plain, unitA, unitB, unitPlain, c1, c2;
};

QString product(Session &t, const QString &code)
{
    const QString id =
        t.add("G_PRD_ID", "PRODUKTY", QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, '") + code + u"')");
    t.forget(QStringLiteral("DELETE FROM STANY WHERE FK_PRD = ") + id);
    return id;
}

// A serial unit of a detail (removed by the seed's cleanup, after the order).
QString unit(Session &t, const QString &zsz, const QString &prd, const QString &code)
{
    const QString id = sysdict::key(t.s, "G_NSR_ID");
    EXPECT_TRUE(t.s.runBesideLedger(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_ZSZ, FK_PRD) "
                                                   "VALUES (%1, '%2', %3, %4)")
                                        .arg(id, code, zsz, prd)));
    return id;
}

Order seed(Session &t)
{
    DictionarySession &s = t.s;
    Order o;
    const QString tag = sysdict::key(s, "G_PRD_ID");
    o.made = product(t, QStringLiteral("ZOP-W") + tag);
    o.plain = product(t, QStringLiteral("ZOP-H") + tag);
    o.c1 = QStringLiteral("ZOP-S1") + tag;
    o.c2 = QStringLiteral("ZOP-S2") + tag;
    const QString c1 = product(t, o.c1), c2 = product(t, o.c2);
    const QString tpr = t.add("G_TPR_ID", "TECHNOLOGIA_PRODUKCJI",
                              QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (%1, 1, "
                                             "'TPR-ZOP%1')"));
    o.rcp = t.add("G_RCP_ID", "RECEPTURY",
                  QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, ILOSC_PRODUKTU) VALUES (%1, ") + tpr + u','
                      + o.made + QStringLiteral(", 2)"));
    for (const auto &[prd, q] : {std::pair{c1, "3"}, std::pair{c2, "1"}})
        EXPECT_TRUE(s.runBesideLedger(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, "
                                                     "ILOSC) VALUES (NEXT VALUE FOR G_SRC_ID, %1, %2, %3)")
                                          .arg(o.rcp, prd, QLatin1String(q))));

    o.zo = stockdb::header(s, "ZO", QStringLiteral(", STATUS"), QStringLiteral(", 1"));
    // Cleanup runs backwards: the order goes first, through the return to draft its deletion runs
    // (which takes the items and RPR documents), then its units.
    t.forget(QStringLiteral("DELETE FROM NUMERY_SERYJNE WHERE NUMER_SERYJNY LIKE 'ZOP-_") + tag + u'\'');
    t.forget(QStringLiteral("EXECUTE PROCEDURE P_DEW_USUN(") + o.zo + u')');
    const QString withRecipe = orddb::detail(s, orddb::line(s, o.zo, o.made, QStringLiteral("2")), o.rcp);
    const QString withoutRecipe = orddb::detail(s, orddb::line(s, o.zo, o.plain, QStringLiteral("1")));
    orddb::line(s, o.zo, o.made, QStringLiteral("1"));
    o.unitA = unit(t, withRecipe, o.made, QStringLiteral("ZOP-A") + tag);
    o.unitB = unit(t, withRecipe, o.made, QStringLiteral("ZOP-B") + tag);
    o.unitPlain = unit(t, withoutRecipe, o.plain, QStringLiteral("ZOP-C") + tag);
    t.commit();
    return o;
}

int approve(DictionarySession &s, const QString &dew)
{
    return s.execute(QStringLiteral("P_DEW_1TO2"), {{"PI_DEW_ID", dew}, {"PI_DATA_ZATWIERDZENIA", "_@NULL"}});
}

// "order status|items|components|unit's order" of one unit: each item as "FK_ZPR:STATUS:quantity:R
// for the recipe:Z for the order", each component as "product=norm/line quantity@line's document kind".
QString unitState(const Order &o, const QString &nsr, const std::function<QString(const QString &)> &read)
{
    return read(QStringLiteral("SELECT (SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1) || '|' || "
                               "COALESCE((SELECT LIST(COALESCE(I.FK_ZPR, 0) || ':' || I.STATUS || ':' || "
                               "CAST(I.ZPRPZ_ILOSC AS INTEGER) || ':' || IIF(I.FK_ZPRPZ_RCP = %3, 'R', '?') || ':' || "
                               "IIF(I.FK_ZPRPZ_DEW_ZAMOWIENIE = %1, 'Z', '?')) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I "
                               "WHERE I.FK_NSR = %2), '') || '|' || "
                               "COALESCE((SELECT LIST(C, ',') FROM (SELECT P.KOD || '=' || CAST(Z.ILOSC_RECEPTURA AS "
                               "NUMERIC(18,2)) || '/' || CAST(L.ILOSC AS NUMERIC(18,2)) || '@' || K.KOD AS C "
                               "FROM ZUZYCIE_SUROWCOW Z JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = Z.FK_ZSR_ZPRPZ "
                               "JOIN PRODUKTY P ON P.ID = Z.RD_FK_PRD JOIN DOKUMENTY_POZYCJE L ON L.ID = Z.FK_DPZ "
                               "JOIN DOKUMENTY_EWIDENCJA E ON E.ID = L.FK_DEW JOIN DOKUMENTY K ON K.ID = E.FK_DKM "
                               "WHERE I.FK_NSR = %2 ORDER BY P.KOD)), '') || '|' || "
                               "(SELECT FK_DEW_ZAMOWIENIE FROM NUMERY_SERYJNE WHERE ID = %2) FROM RDB$DATABASE")
                    .arg(o.zo, nsr, o.rcp));
}

// The RPR documents made for the order, and their lines.
QString documents(const Order &o, const std::function<QString(const QString &)> &read)
{
    return read(QStringLiteral("SELECT COUNT(DISTINCT E.ID) || ':' || COUNT(L.ID) FROM DOKUMENTY_EWIDENCJA E "
                               "JOIN DOKUMENTY K ON K.ID = E.FK_DKM AND K.KOD = 'RPR' "
                               "LEFT JOIN DOKUMENTY_POZYCJE L ON L.FK_DEW = E.ID WHERE E.FK_DEW_ZRODLO_ = ")
                + o.zo);
}

TEST(OrderProduction, ApprovalMakesOneUnattachedItemPerUnitAndTheReturnToDraftTakesThemAway)
{
    Session t;
    const Order o = seed(t);
    const auto seen = [](const QString &sql) { return Session::seen(sql); };
    // One unit takes 3 / 2 of the first component and 1 / 2 of the second.
    const QString planned = QStringLiteral("2|0:1:1:R:Z|%1=1.50/1.50@RPR,%2=0.50/0.50@RPR|").arg(o.c1, o.c2) + o.zo;
    const struct
    {
        const char *step;
        const char *procedure;
        int result;
        QString unit, plain, documents;
    } steps[] = {
        {"approved", "P_DEW_1TO2", 1, planned, QStringLiteral("2|||0"), QStringLiteral("1:4")},
        {"back to draft", "P_DEW_2TO1", 1, QStringLiteral("1|||") + o.zo, QStringLiteral("1|||0"),
         QStringLiteral("0:0")},
        // Approved again: again one item per unit, not a second one.
        {"approved again", "P_DEW_1TO2", 1, planned, QStringLiteral("2|||0"), QStringLiteral("1:4")},
    };
    for (const auto &c : steps) {
        SCOPED_TRACE(c.step);
        TvynRecord in{{QStringLiteral("PI_DEW_ID"), o.zo}};
        if (QLatin1String(c.procedure) == QLatin1String("P_DEW_1TO2"))
            in[QStringLiteral("PI_DATA_ZATWIERDZENIA")] = QStringLiteral("_@NULL");
        ASSERT_EQ(t.s.execute(QLatin1String(c.procedure), in), c.result) << t.s.lastRefusal().toStdString();
        t.commit();
        EXPECT_EQ(unitState(o, o.unitA, seen), c.unit);
        EXPECT_EQ(unitState(o, o.unitB, seen), c.unit);
        // A detail without a recipe gets no item.
        EXPECT_EQ(unitState(o, o.unitPlain, seen), c.plain);
        EXPECT_EQ(documents(o, seen), c.documents);
        // Unattached items plan nothing yet.
        EXPECT_EQ(seen(QStringLiteral("SELECT LIST(STATUS_PRODUKCJI || ':' || CAST(RD_ILOSC_ZAPLANOWANA AS INTEGER)) "
                                      "FROM NUMERY_SERYJNE WHERE ID IN (%1, %2)")
                           .arg(o.unitA, o.unitB)),
                  QStringLiteral("0:0,0:0"));
    }
}

// A refusal of the document maker while the first unit's item is already written: the approval answers
// it and nothing of it stays.
TEST(OrderProduction, ARefusedApprovalWritesNothing)
{
    Session t;
    const Order o = seed(t);
    DictionarySession &s = t.s;
    ASSERT_TRUE(s.runBesideLedger(QStringLiteral("UPDATE STALE_SYSTEMOWE SET MGZ_PRODUKCYJNY = -7 WHERE ID = 1")));
    EXPECT_EQ(approve(s, o.zo), -1326);
    const auto here = [&s](const QString &sql) { return s.value(sql); };
    EXPECT_EQ(unitState(o, o.unitA, here), QStringLiteral("1|||0"));
    EXPECT_EQ(unitState(o, o.unitPlain, here), QStringLiteral("1|||0"));
    EXPECT_EQ(documents(o, here), QStringLiteral("0:0"));
}

// A line made in production whose detail has no units gets them at the approval, one per whole unit:
// numbered by the detail's generated numbers, a number another unit already holds passed over, else
// "NS" and the unit's key; each unit gets its unattached item, and a second approval adds none.
TEST(OrderProduction, ApprovalNumbersTheUnitsOfALineThatHasNone)
{
    Session t;
    const Order o = seed(t);
    DictionarySession &s = t.s;
    const QString tag = o.c1.mid(QStringLiteral("ZOP-S1").size());
    const QString numbered = orddb::detail(s, orddb::line(s, o.zo, o.made, QStringLiteral("2")), o.rcp);
    const QString bare = orddb::detail(s, orddb::line(s, o.zo, o.made, QStringLiteral("2.5")), o.rcp);
    // The first generated number is taken by unit A already.
    for (const auto &[numer, licznik] :
         {std::pair{QString(QStringLiteral("ZOP-A") + tag), 1}, std::pair{QString(QStringLiteral("ZOP-G") + tag), 2}})
        ASSERT_TRUE(s.runBesideLedger(QStringLiteral("INSERT INTO NSR_ZSZ (ID, NUMER_SERYJNY, FK_ZSZ, NSR_NUMER) "
                                                     "VALUES (NEXT VALUE FOR G_NSRZSZ_ID, '%1', %2, %3)")
                                          .arg(numer, numbered)
                                          .arg(licznik)));
    t.commit();
    const auto units = [&](const QString &zsz) {
        return Session::seen(
            QStringLiteral("SELECT LIST(N, ',') FROM (SELECT N.NUMER_SERYJNY || ':' || N.FK_DEW_ZAMOWIENIE || ':' || "
                           "N.FK_PRD || ':' || (SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.FK_NSR = "
                           "N.ID AND I.FK_ZPR IS NULL) AS N FROM NUMERY_SERYJNE N WHERE N.FK_ZSZ = %1 ORDER BY N.ID)")
                .arg(zsz));
    };
    const QString tail = u':' + o.zo + u':' + o.made + QStringLiteral(":1");
    for (const char *step : {"approved", "approved again"}) {
        SCOPED_TRACE(step);
        ASSERT_EQ(approve(s, o.zo), 1) << s.lastRefusal().toStdString();
        t.commit();
        const QStringList gole = units(bare).split(u',');
        ASSERT_EQ(gole.size(), 2) << units(bare).toStdString();
        for (const QString &u : gole)
            EXPECT_TRUE(u.startsWith(QStringLiteral("NS")) && u.endsWith(tail)) << u.toStdString();
        // The planning lists offer them (their conditions on V_NUMERY_SERYJNE).
        EXPECT_EQ(Session::seen(QStringLiteral("SELECT COUNT(*) FROM V_NUMERY_SERYJNE WHERE ID IN (SELECT ID FROM "
                                               "NUMERY_SERYJNE WHERE FK_ZSZ IN (%1, %2)) AND "
                                               "POZOSTALO_DO_ZAPLANOWANIA > 0 AND STATUS_ETYKIETY <> 1 AND FK_ZPR "
                                               "IS NULL")
                                    .arg(numbered, bare)),
                  QStringLiteral("4"));
        const QString first = gole.front().section(u':', 0, 0);
        EXPECT_EQ(units(numbered), QStringLiteral("ZOP-G%1%2,NS%3%2").arg(tag, tail).arg(first.mid(2).toInt() - 1));
        if (QLatin1String(step) == QLatin1String("approved")) {
            ASSERT_EQ(s.execute(QStringLiteral("P_DEW_2TO1"), {{QStringLiteral("PI_DEW_ID"), o.zo}}), 1);
        }
        t.commit();
    }
    // The units of no known number go with the order's return to draft.
    ASSERT_EQ(s.execute(QStringLiteral("P_DEW_2TO1"), {{QStringLiteral("PI_DEW_ID"), o.zo}}), 1);
    ASSERT_TRUE(s.runBesideLedger(QStringLiteral("DELETE FROM NUMERY_SERYJNE WHERE FK_ZSZ IN (%1, %2) AND "
                                                 "NUMER_SERYJNY STARTING WITH 'NS'")
                                      .arg(numbered, bare)));
    t.commit();
}

}   // namespace ordprod

// SPDX-License-Identifier: GPL-3.0-or-later
// The kept columns that the serial-number and item lists read instead of reckoning them per row:
// through one history of writes to serial numbers and their items (added, attached, split, moved,
// renumbered, renamed, deleted), after every step the kept columns equal what the items give, and
// the two views show what they showed when they reckoned them.
#include "DictionarySession.h"
#include "ProdDictSupport.h"
#include "TestDatabase.h"
#include "employees/EmployeeSupport.h"

#include <gtest/gtest.h>

namespace {

using employees_db::Session;

class OrderItemSort : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
};

// The serial numbers `nsr` (a list of keys) whose kept columns differ from their items, and the
// items of those serial numbers (or with the batch `partia`) whose sort text differs from the views'
// serial number: both 0 when everything is kept.
QString differences(const QString &nsr, const QString &partia)
{
    DictionarySession o(TestDatabase::instance().openAttachment());
    const QString serials =
        o.value(QStringLiteral(
                    "SELECT COUNT(*) FROM NUMERY_SERYJNE N WHERE N.ID IN (%1) AND ("
                    "N.RD_POZOSTALO <> COALESCE((SELECT SUM(I.ZPRPZ_ILOSC) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I"
                    " WHERE I.FK_NSR = N.ID AND I.FK_ZPR IS NULL), 0)"
                    " OR N.RD_FK_ZPRPZ_ZLECENIE IS DISTINCT FROM (SELECT MIN(I.ID) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I"
                    " WHERE I.FK_NSR = N.ID AND I.FK_ZPR IS NOT NULL)"
                    " OR N.RD_FK_ZPRPZ_WOLNA IS DISTINCT FROM (SELECT MIN(I.ID) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I"
                    " WHERE I.FK_NSR = N.ID AND I.FK_ZPR IS NULL)"
                    " OR N.RD_NUMER_SERYJNY_SORT IS DISTINCT FROM UPPER(N.NUMER_SERYJNY))")
                    .arg(nsr));
    const QString items = o.value(
        QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I JOIN V_ZLECENIE_PRODUKCYJNE_POZYCJE V"
                       " ON V.ID = I.ID JOIN V_ZPRPZ_ZAMOWIENIE Q ON Q.ID = I.ID"
                       " WHERE (I.FK_NSR IN (%1) OR I.NUMER_PARTII STARTING WITH '%2')"
                       " AND (I.RD_NUMER_SERYJNY_SORT IS DISTINCT FROM UPPER(Q.NUMER_SERYJNY)"
                       " OR V.NUMER_SERYJNY IS DISTINCT FROM Q.NUMER_SERYJNY"
                       " OR V.RD_NUMER_SERYJNY_SORT IS DISTINCT FROM I.RD_NUMER_SERYJNY_SORT)")
            .arg(nsr, partia));
    return serials + u':' + items;
}

// What the serial-number view shows of `nsr`: to plan, its order, its item, planning, the sort text.
QString shown(const QString &nsr)
{
    return Session::seen(
        QStringLiteral("SELECT CAST(POZOSTALO_DO_ZAPLANOWANIA AS INTEGER) || ':' || COALESCE(FK_ZPR, 0) || ':' ||"
                       " FK_ZPRPZ || ':' || PLANOWANIE || ':' || RD_NUMER_SERYJNY_SORT FROM V_NUMERY_SERYJNE"
                       " WHERE ID = ")
        + nsr);
}

// Two serial numbers named `a` and `b` and an order `kod` at 1 for a test's items; at the end the
// items of both and those `innePozycje` names are deleted first, then the order and the numbers.
struct NumeryIZlecenie
{
    QString a, b, zpr;
};

NumeryIZlecenie dwaNumeryIZlecenie(Session &t, const char *a, const char *b, const char *kod,
                                   const QString &innePozycje = QStringLiteral("1 = 0"))
{
    const auto numer = [&t](const char *nazwa) {
        return t.add("G_NSR_ID", "NUMERY_SERYJNE",
                     QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, '%2')")
                         .arg(QStringLiteral("%1"), QLatin1String(nazwa)));
    };
    NumeryIZlecenie n{numer(a), numer(b), QString()};
    n.zpr = t.add("G_ZPR_ID", "ZLECENIE_PRODUKCYJNE",
                  QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS) VALUES "
                                 "(%1, 1, ")
                      + proddict::OrderKind + QStringLiteral(", 1, '%1', 1)").arg(QLatin1String(kod)));
    t.forget(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR IN (%1, %2) OR %3")
                 .arg(n.a, n.b, innePozycje));
    return n;
}

// One step of a history: run and committed.
void krok(Session &t, const QString &sql)
{
    EXPECT_TRUE(t.s.run(sql)) << sql.toStdString();
    t.commit();
}

TEST_F(OrderItemSort, KeptColumnsFollowEveryWriteOfSerialNumbersAndItems)
{
    Session t;
    DictionarySession &s = t.s;
    const auto [a, b, zpr] = dwaNumeryIZlecenie(t, "nsr-sort-a", "Nsr-Sort-B", "ZP-SORT",
                                                QStringLiteral("NUMER_PARTII STARTING WITH 'p-sort'"));
    const QString both = a + u',' + b;
    t.commit();
    EXPECT_EQ(differences(both, QStringLiteral("p-sort")), QStringLiteral("0:0"));
    EXPECT_EQ(shown(a), QStringLiteral("0:0:0:0:NSR-SORT-A"));

    const auto item = [&](const QString &nsr, const char *partia, const char *ilosc) {
        const QString id = sysdict::key(s, "G_ZPRPZ_ID");
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, NUMER_PARTII, "
                                         "ZPRPZ_ILOSC) VALUES (%1, %2, '%3', %4)")
                              .arg(id, nsr, QLatin1String(partia), QLatin1String(ilosc))));
        return id;
    };
    const QString i1 = item(a, "p-sort-1", "10");
    const QString loose = item(QStringLiteral("0"), "p-sort-luzna", "1");
    t.commit();
    EXPECT_EQ(differences(both, QStringLiteral("p-sort")), QStringLiteral("0:0"));
    EXPECT_EQ(shown(a), QStringLiteral("10:0:%1:1:NSR-SORT-A").arg(i1));
    EXPECT_EQ(Session::seen(QStringLiteral("SELECT RD_NUMER_SERYJNY_SORT FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ")
                            + loose),
              QStringLiteral("P-SORT-LUZNA"));

    // Each step, committed, then checked: what it changed and that nothing else drifted.
    struct Krok
    {
        const char *nazwa;
        QString sql;
        QString widokA;   // V_NUMERY_SERYJNE of a after the step
    };
    const QString i2 = sysdict::key(s, "G_ZPRPZ_ID");
    const std::vector<Krok> kroki = {
        {"a second unattached item",
         QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, NUMER_PARTII, "
                        "ZPRPZ_ILOSC) VALUES (%1, %2, 'p-sort-2', 4)")
             .arg(i2, a),
         QStringLiteral("14:0:%1:1:NSR-SORT-A").arg(i1)},
        {"the first attached",
         QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPR = %1 WHERE ID = %2").arg(zpr, i1),
         QStringLiteral("4:0:%1:1:NSR-SORT-A").arg(i1)},
        {"the rest attached",
         QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPR = %1 WHERE ID = %2").arg(zpr, i2),
         QStringLiteral("0:%1:%2:0:NSR-SORT-A").arg(zpr, i1)},
        {"a quantity changed",
         QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ZPRPZ_ILOSC = 3, FK_ZPR = NULL "
                        "WHERE ID = ")
             + i2,
         QStringLiteral("3:0:%1:1:NSR-SORT-A").arg(i1)},
        {"an item moved to b",
         QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_NSR = %1 WHERE ID = %2").arg(b, i2),
         QStringLiteral("0:%1:%2:0:NSR-SORT-A").arg(zpr, i1)},
        {"a batch number changed",
         QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET NUMER_PARTII = 'p-sort-x' "
                        "WHERE ID = ")
             + loose,
         QStringLiteral("0:%1:%2:0:NSR-SORT-A").arg(zpr, i1)},
        {"a written sort text replaced",
         QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET RD_NUMER_SERYJNY_SORT "
                        "= 'ZZZ' WHERE ID = ")
             + i1,
         QStringLiteral("0:%1:%2:0:NSR-SORT-A").arg(zpr, i1)},
        {"a renumbered", QStringLiteral("UPDATE NUMERY_SERYJNE SET NUMER_SERYJNY = 'nsr-sort-a2' WHERE ID = ") + a,
         QStringLiteral("0:%1:%2:0:NSR-SORT-A2").arg(zpr, i1)},
        {"the attached item deleted", QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ") + i1,
         QStringLiteral("0:0:0:0:NSR-SORT-A2")},
    };
    for (const Krok &k : kroki) {
        SCOPED_TRACE(k.nazwa);
        krok(t, k.sql);
        EXPECT_EQ(differences(both, QStringLiteral("p-sort")), QStringLiteral("0:0"));
        EXPECT_EQ(shown(a), k.widokA);
    }
    EXPECT_EQ(shown(b), QStringLiteral("3:0:%1:1:NSR-SORT-B").arg(i2));

    // b deleted: its item shows (and sorts by) its batch number; a serial number added under the
    // key the item names gives it its number again and counts the item.
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM NUMERY_SERYJNE WHERE ID = ") + b));
    t.commit();
    const QString sortB = QStringLiteral("SELECT V.NUMER_SERYJNY || ':' || V.RD_NUMER_SERYJNY_SORT FROM "
                                         "V_ZLECENIE_PRODUKCYJNE_POZYCJE V WHERE V.ID = ")
        + i2;
    EXPECT_EQ(Session::seen(sortB), QStringLiteral("p-sort-2:P-SORT-2"));
    EXPECT_EQ(differences(both, QStringLiteral("p-sort")), QStringLiteral("0:0"));
    EXPECT_TRUE(
        s.run(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, 'nsr-sort-b2')").arg(b)));
    t.commit();
    EXPECT_EQ(Session::seen(sortB), QStringLiteral("nsr-sort-b2:NSR-SORT-B2"));
    EXPECT_EQ(shown(b), QStringLiteral("3:0:%1:1:NSR-SORT-B2").arg(i2));
    EXPECT_EQ(differences(both, QStringLiteral("p-sort")), QStringLiteral("0:0"));
}

// The figures a serial number keeps of its items: "to plan:order item:free item:planned:status".
QString keptFigures(DictionarySession &s, const QString &nsr)
{
    return s.value(QStringLiteral("SELECT CAST(RD_POZOSTALO AS INTEGER) || ':' || COALESCE(RD_FK_ZPRPZ_ZLECENIE, 0) || "
                                  "':' || COALESCE(RD_FK_ZPRPZ_WOLNA, 0) || ':' || CAST(RD_ILOSC_ZAPLANOWANA AS "
                                  "INTEGER) || ':' || STATUS_PRODUKCJI FROM NUMERY_SERYJNE WHERE ID = ")
                   + nsr);
}

// Through a history of item writes that each change only what one set of kept figures follows (the
// status, the key, the batch) or both, the kept figures after every step are what both procedures
// give when run again over the items: one pass per write misses nothing either set needs.
TEST_F(OrderItemSort, KeptFiguresEqualAFreshRecountAfterEveryWrite)
{
    Session t;
    DictionarySession &s = t.s;
    const auto [c, d, zpr] = dwaNumeryIZlecenie(t, "nsr-pass-c", "nsr-pass-d", "ZP-PASS");
    const QString i1 = sysdict::key(s, "G_ZPRPZ_ID");
    const QString i2 = sysdict::key(s, "G_ZPRPZ_ID");
    const QString i3 = sysdict::key(s, "G_ZPRPZ_ID");
    const QString poz = QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ");
    const struct
    {
        const char *nazwa;
        QString sql;
        QString c;   // the kept figures of c after the step
    } kroki[] = {
        {"an unattached item",
         QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, NUMER_PARTII, ZPRPZ_ILOSC) "
                        "VALUES (%1, %2, 'p-pass-1', 10)")
             .arg(i1, c),
         QStringLiteral("10:0:%1:0:0").arg(i1)},
        {"a second item on the order",
         QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC) "
                        "VALUES (%1, %2, %3, 'p-pass-2', 4)")
             .arg(i2, c, zpr),
         QStringLiteral("10:%1:%2:4:1").arg(i2, i1)},
        {"the order's item started (its status only)", poz + QStringLiteral("STATUS = 2 WHERE ID = ") + i2,
         QStringLiteral("10:%1:%2:4:2").arg(i2, i1)},
        {"the order's item finished", poz + QStringLiteral("STATUS = 4 WHERE ID = ") + i2,
         QStringLiteral("10:%1:%2:4:4").arg(i2, i1)},
        {"the unattached item's batch (neither set)", poz + QStringLiteral("NUMER_PARTII = 'p-pass' WHERE ID = ") + i1,
         QStringLiteral("10:%1:%2:4:4").arg(i2, i1)},
        {"the unattached item's quantity", poz + QStringLiteral("ZPRPZ_ILOSC = 6 WHERE ID = ") + i1,
         QStringLiteral("6:%1:%2:4:4").arg(i2, i1)},
        {"the unattached item attached", poz + QStringLiteral("FK_ZPR = %1 WHERE ID = %2").arg(zpr, i1),
         QStringLiteral("0:%1:0:10:2").arg(i1)},
        {"the finished item under a new key (its key only)", poz + QStringLiteral("ID = %1 WHERE ID = %2").arg(i3, i2),
         QStringLiteral("0:%1:0:10:2").arg(i1)},
        {"an item moved to d with its status", poz + QStringLiteral("FK_NSR = %1, STATUS = 3 WHERE ID = %2").arg(d, i1),
         QStringLiteral("0:%1:0:4:4").arg(i3)},
        {"the finished item deleted", QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ") + i3,
         QStringLiteral("0:0:0:0:0")},
    };
    for (const auto &k : kroki) {
        SCOPED_TRACE(k.nazwa);
        krok(t, k.sql);
        const QString kept = keptFigures(s, c) + u'|' + keptFigures(s, d);
        EXPECT_EQ(keptFigures(s, c), k.c);
        for (const QString &nsr : {c, d})
            for (const char *proc : {"P_NSR_STATUS_PRODUKCJI", "P_NSR_POZYCJE"})
                EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE %1(%2)").arg(QLatin1String(proc), nsr)));
        EXPECT_EQ(keptFigures(s, c) + u'|' + keptFigures(s, d), kept);
        s.tech().RollbackTrans();
        s.tech().StartTrans();
    }
    EXPECT_EQ(keptFigures(s, d), QStringLiteral("0:%1:0:6:3").arg(i1));
}

}   // namespace

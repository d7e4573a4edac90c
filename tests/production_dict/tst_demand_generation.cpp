// SPDX-License-Identifier: GPL-3.0-or-later
// One login's material demand generated from the demand lines of production items and approved
// customer orders written through their tables, set against the stock and the supplier orders; the
// figures checked against sums over the lines view and against the fixture's own numbers.
#include "ProdDictSupport.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace demand_generation_test {

const QString kNull = QStringLiteral("_@NULL");
const QString kLogin = QStringLiteral("901");
const QString kOtherLogin = QStringLiteral("902");

// Products A, B, C with demand and N without. Production: order Z0 (status 0) with an item using A 2
// and B 1 (state 0); order Z1 (status 1, week 5) with an item using A 3 (state 1) and one in
// production using C 4 and A 1 (state 2). Customer orders, approved: ZA (week 23) with lines A 4 (1 of
// it reserved) and C 3, ZB (week 24) with B 5. Stock of A: 10 in warehouse 1 (1 reserved by ZA),
// 5 in warehouse 10 (2 reserved); approved supplier orders still bring 5 of A to warehouse 1 and 2
// to warehouse 10.
QString run(DictionarySession &s, const QString &login, const char *zo, const QString &customerOrder,
            const char *unplanned, const char *planned, const char *started, const QString &productionOrder,
            const QString &week, const char *warehouse)
{
    return sysdict::run(s, "P_ZPT_GENERUJ_ZAPOTRZEBOWANIE",
                        {{QStringLiteral("PI_LGW_ID"), login},
                         {QStringLiteral("PI_ZPT_ZO"), QLatin1String(zo)},
                         {QStringLiteral("PI_DEW_ID_ZAMOWIENIE"), customerOrder},
                         {QStringLiteral("PI_ZPT_ZPRPZ_NIEZAPLANOWANA"), QLatin1String(unplanned)},
                         {QStringLiteral("PI_ZPT_ZPRPZ_ZAPLANOWANA"), QLatin1String(planned)},
                         {QStringLiteral("PI_ZPT_ZPRPZ_ROZPOCZETA"), QLatin1String(started)},
                         {QStringLiteral("PI_FK_ZPR"), productionOrder},
                         {QStringLiteral("PI_DEW_TYDZIEN_PRODUKCYJNY"), week},
                         {QStringLiteral("PI_MGZ_ID"), QLatin1String(warehouse)}});
}

// Every kind of demand, no restriction, all warehouses.
QString runAll(DictionarySession &s, const QString &login)
{
    return run(s, login, "1", kNull, "1", "1", "1", kNull, kNull, "0");
}

struct Fixture
{
    DictionarySession &s;
    std::map<QString, QString> keys = proddict::productionRows(s, QStringLiteral("ZP-GEN"));
    QString a = sysdict::product(s, QStringLiteral("GEN-A"));
    QString b = sysdict::product(s, QStringLiteral("GEN-B"));
    QString c = sysdict::product(s, QStringLiteral("GEN-C"));
    QString n = sysdict::product(s, QStringLiteral("GEN-N"));
    QString z0{}, z1{}, za{}, zb{};

    QString products() const { return QStringList{a, b, c, n}.join(u','); }

    QString component(const QString &prd)
    {
        return proddict::add(
            s, "G_SRC_ID",
            QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, ILOSC) VALUES "
                           "(%1, ")
                + keys.at(QStringLiteral("@RCP")) + u',' + prd + QStringLiteral(", 1)"));
    }
    QString order(const char *code, int status, int week)
    {
        return proddict::add(
            s, "G_ZPR_ID",
            QStringLiteral(
                "INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS, TYDZIEN_PRODUKCYJNY) "
                "VALUES (%1, 1, ")
                + keys.at(QStringLiteral("@DKM")) + QStringLiteral(", 1, '") + QLatin1String(code)
                + QStringLiteral("', ") + QString::number(status) + u',' + QString::number(week) + u')');
    }
    // An item at that status and production week, using each (component, quantity).
    void item(const QString &zpr, int status, int week, const std::vector<std::pair<QString, int>> &uses)
    {
        const QString id = proddict::add(
            s, "G_ZPRPZ_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, STATUS, "
                           "FK_ZPRPZ_RCP, ZAMOWIENIE_TYDZIEN_PRODUKCYJNY) VALUES (%1, ")
                + zpr + QStringLiteral(", 'P', 10, ") + QString::number(status) + u',' + keys.at(QStringLiteral("@RCP"))
                + u',' + QString::number(week) + u')');
        for (const auto &[src, quantity] : uses)
            EXPECT_TRUE(
                s.run(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_ZSR_SRC, ILOSC_ZUZYTA) "
                                     "VALUES (NEXT VALUE FOR G_ZSR_ID, %1, %2, %3)")
                          .arg(id, src, QString::number(quantity))));
    }
    QString line(const QString &dew, const QString &prd, int quantity, int realised = 0)
    {
        return proddict::add(
            s, "G_DPZ_ID",
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                           "ILOSC_JM, RD_ILOSC_ZREALIZOWANA) VALUES (%1, ")
                + dew + u',' + prd + QStringLiteral(", 1, 'P', ") + QString::number(quantity) + u','
                + QString::number(quantity) + u',' + QString::number(realised) + u')');
    }
    // A document of that kind in the warehouse, approved as the ledger lets it, with the set columns.
    QString approved(const char *kind, int warehouse, const QString &set)
    {
        const QString dew = proddict::document(s, kind);
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_MGZ = %1 WHERE ID = %2")
                              .arg(QString::number(warehouse), dew)));
        return dew + u'|' + set;
    }
    void approve(const QString &dewAndSet)
    {
        const QString dew = dewAndSet.section(u'|', 0, 0);
        EXPECT_EQ(s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(dew)), QStringLiteral("1"));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2%1 WHERE ID = %2")
                              .arg(dewAndSet.section(u'|', 1), dew)));
    }

    void setUp()
    {
        const QString srcA = component(a), srcB = component(b), srcC = component(c);
        z0 = order("ZP-GEN-0", 0, 0);
        z1 = order("ZP-GEN-1", 1, 5);
        item(z0, 1, 0, {{srcA, 2}, {srcB, 1}});
        item(z1, 1, 5, {{srcA, 3}});
        item(z1, 2, 5, {{srcC, 4}, {srcA, 1}});

        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC, ILOSC_REZ) VALUES "
                                         "(NEXT VALUE FOR G_STN_ID, %1, 1, 10, 0)")
                              .arg(a)));
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC, ILOSC_REZ) VALUES "
                                         "(NEXT VALUE FOR G_STN_ID, %1, 10, 5, 2)")
                              .arg(a)));
        const QString orderA = approved("ZO", 1, QStringLiteral(", TYDZIEN = 23"));
        const QString orderB = approved("ZO", 1, QStringLiteral(", TYDZIEN = 24"));
        za = orderA.section(u'|', 0, 0);
        zb = orderB.section(u'|', 0, 0);
        const QString reservedLine = line(za, a, 4);
        line(za, c, 3);
        line(zb, b, 5);
        approve(orderA);
        approve(orderB);
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES "
                                         "(NEXT VALUE FOR G_RZW_ID, %1, 1)")
                              .arg(reservedLine)));

        const QString supply1 = approved("ZD", 1, QString());
        line(supply1.section(u'|', 0, 0), a, 6, 1);
        const QString supply10 = approved("ZD", 10, QString());
        line(supply10.section(u'|', 0, 0), a, 2);
        approve(supply1);
        approve(supply10);
    }

    QString generate(const QString &login, const char *zo, const QString &customerOrder, const char *unplanned,
                     const char *planned, const char *started, const QString &productionOrder, const QString &week,
                     const char *warehouse)
    {
        return run(s, login, zo, customerOrder, unplanned, planned, started, productionOrder, week, warehouse);
    }
    QString generateAll(const QString &login = kLogin) { return runAll(s, login); }

    // The login's rows of the fixture's products as "code:needed:customer:production:unreserved".
    QString rows(const QString &login = kLogin)
    {
        return s.value(
            QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT SUBSTRING(P.KOD FROM 5) || ':' || "
                           "CAST(Z.ILOSC_POTRZEBNA AS INTEGER) || ':' || CAST(Z.ILOSC_POTRZEBNA_ZO AS INTEGER) "
                           "|| ':' || CAST(Z.ILOSC_POTRZEBNA_RPR AS INTEGER) || ':' || "
                           "CAST(Z.ILOSC_NIEZAREZERWOWANA AS INTEGER) AS R FROM ZAPOTRZEBOWANIE Z JOIN "
                           "PRODUKTY P ON P.ID = Z.FK_ZPT_PRD WHERE Z.FK_ZPT_LGW = %1 AND P.ID IN (%2) "
                           "ORDER BY P.KOD)")
                .arg(login, products()));
    }
    // The same figures summed over the lines view under the condition, and those the login holds.
    QString lineSums(const QString &condition)
    {
        return s.value(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT ID || ':' || SUM(ILOSC_POTRZEBNA) || ':' || "
                                      "SUM(ILOSC_POTRZEBNA_ZO) || ':' || SUM(ILOSC_POTRZEBNA_RPR) || ':' || "
                                      "SUM(ILOSC_NIEZAREZERWOWANA) || ':' || (SUM(ILOSC_POTRZEBNA) - "
                                      "SUM(ILOSC_NIEZAREZERWOWANA)) AS R FROM V_ZAPOTRZEBOWANIE_STANY WHERE ID IN (%1) "
                                      "AND %2 GROUP BY ID ORDER BY ID)")
                           .arg(products(), condition));
    }
    QString heldSums()
    {
        return s.value(
            QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT FK_ZPT_PRD || ':' || ILOSC_POTRZEBNA || ':' || "
                           "ILOSC_POTRZEBNA_ZO || ':' || ILOSC_POTRZEBNA_RPR || ':' || ILOSC_NIEZAREZERWOWANA "
                           "|| ':' || ILOSC_ZAREZERWOWANA AS R FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = %1 AND "
                           "FK_ZPT_PRD IN (%2) ORDER BY FK_ZPT_PRD)")
                .arg(kLogin, products()));
    }
    // What the rules hold of every row of the login: one row per product, reserved and unreserved
    // making the need, the customer and production parts within it.
    void expectInvariants()
    {
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT FK_ZPT_PRD) FROM ZAPOTRZEBOWANIE WHERE "
                                         "FK_ZPT_LGW = ")
                          + kLogin),
                  QStringLiteral("0"));
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = %1 AND "
                                         "(ILOSC_ZAREZERWOWANA + ILOSC_NIEZAREZERWOWANA <> ILOSC_POTRZEBNA OR "
                                         "ILOSC_POTRZEBNA_ZO + ILOSC_POTRZEBNA_RPR > ILOSC_POTRZEBNA)")
                              .arg(kLogin)),
                  QStringLiteral("0"));
    }
    // The stock figures of A as "free:reserved:ordered".
    QString stockOfA()
    {
        return s.value(
            QStringLiteral("SELECT CAST(ILOSC_RAZEM AS INTEGER) || ':' || CAST(ILOSC_REZ_RAZEM AS INTEGER) || "
                           "':' || CAST(ILOSC_ZAMOWIONA_RAZEM AS INTEGER) FROM ZAPOTRZEBOWANIE WHERE "
                           "FK_ZPT_LGW = %1 AND FK_ZPT_PRD = %2")
                .arg(kLogin, a));
    }
    QString otherLoginsRow()
    {
        return s.value(QStringLiteral("SELECT LIST(FK_ZPT_PRD || ':' || ILOSC_POTRZEBNA || ':' || ILOSC_RAZEM) FROM "
                                      "ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = ")
                       + kOtherLogin);
    }
};

class DemandGeneration : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
};

TEST_F(DemandGeneration, EachFilterTakesItsLinesAndEveryFigureIsTheLinesSum)
{
    DictionarySession s;
    Fixture f{s};
    f.setUp();
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ZAPOTRZEBOWANIE (FK_ZPT_LGW, FK_ZPT_PRD, ILOSC_POTRZEBNA, "
                                     "ILOSC_RAZEM) VALUES (%1, %2, 77, 3)")
                          .arg(kOtherLogin, f.b)));
    // An earlier row of the login on a product without demand goes.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ZAPOTRZEBOWANIE (FK_ZPT_LGW, FK_ZPT_PRD, ILOSC_POTRZEBNA) VALUES "
                                     "(%1, %2, 5)")
                          .arg(kLogin, f.n)));
    const QString otherBefore = f.otherLoginsRow();
    ASSERT_FALSE(otherBefore.isEmpty());

    const QString all = QStringLiteral("ZPRPZ_STATUS IN (-1, 0, 1, 2)");
    const struct
    {
        const char *name;
        const char *zo, *unplanned, *planned, *started;
        QString customerOrder, productionOrder, week;
        QString condition;
        const char *rows;
    } cases[] = {
        {"every filter", "1", "1", "1", "1", kNull, kNull, kNull, all, "A:10:4:6:9 B:6:5:1:6 C:7:3:4:7"},
        {"no customer orders", "0", "1", "1", "1", kNull, kNull, kNull, QStringLiteral("ZPRPZ_STATUS IN (0, 1, 2)"),
         "A:6:0:6:6 B:1:0:1:1 C:4:0:4:4"},
        // The list's rule without "Rezerwacja dla produkcji": the statuses "0", order and week NULL.
        {"no production", "1", "0", "0", "0", kNull, kNull, kNull, QStringLiteral("ZPRPZ_STATUS = -1"),
         "A:4:4:0:3 B:5:5:0:5 C:3:3:0:3"},
        {"unplanned only", "0", "1", "0", "0", kNull, kNull, kNull, QStringLiteral("ZPRPZ_STATUS = 0"),
         "A:2:0:2:2 B:1:0:1:1"},
        {"started only", "0", "0", "0", "1", kNull, kNull, kNull, QStringLiteral("ZPRPZ_STATUS = 2"),
         "A:1:0:1:1 C:4:0:4:4"},
        {"one customer order", "1", "1", "1", "1", f.za, kNull, kNull,
         all + QStringLiteral(" AND DEW_ID_ZAMOWIENIE = ") + f.za, "A:4:4:0:3 C:3:3:0:3"},
        {"one production order", "1", "1", "1", "1", kNull, f.z1, kNull, all + QStringLiteral(" AND FK_ZPR = ") + f.z1,
         "A:4:0:4:4 C:4:0:4:4"},
        {"one week", "1", "1", "1", "1", kNull, kNull, QStringLiteral("5"),
         all + QStringLiteral(" AND DEW_TYDZIEN_PRODUKCYJNY = 5"), "A:4:0:4:4 C:4:0:4:4"},
        {"a customer order's week", "1", "1", "1", "1", kNull, kNull, QStringLiteral("24"),
         all + QStringLiteral(" AND DEW_TYDZIEN_PRODUKCYJNY = 24"), "B:5:5:0:5"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(f.generate(kLogin, k.zo, k.customerOrder, k.unplanned, k.planned, k.started, k.productionOrder,
                             k.week, "0"),
                  QStringLiteral("1"));
        EXPECT_EQ(f.rows(), QLatin1String(k.rows));
        EXPECT_EQ(f.heldSums(), f.lineSums(k.condition));
        f.expectInvariants();
        EXPECT_EQ(f.otherLoginsRow(), otherBefore);
    }

    // The stock of every warehouse for 0, else of the chosen one, each against the tables.
    const struct
    {
        const char *warehouse;
        const char *stock;
        const char *where;
    } warehouses[] = {
        {"0", "12:3:7", "1 = 1"},
        {"1", "9:1:5", "FK_MGZ = 1"},
        {"10", "3:2:2", "FK_MGZ = 10"},
    };
    for (const auto &w : warehouses) {
        SCOPED_TRACE(w.warehouse);
        EXPECT_EQ(f.generate(kLogin, "1", kNull, "1", "1", "1", kNull, kNull, w.warehouse), QStringLiteral("1"));
        EXPECT_EQ(f.stockOfA(), QLatin1String(w.stock));
        EXPECT_EQ(
            s.value(QStringLiteral("SELECT CAST(SUM(ILOSC - ILOSC_REZ - ILOSC_REZ_PARTIE) AS INTEGER) || ':' || "
                                   "CAST(SUM(ILOSC_REZ + ILOSC_REZ_PARTIE) AS INTEGER) FROM STANY WHERE FK_PRD = %1 "
                                   "AND %2")
                        .arg(f.a, QLatin1String(w.where))),
            f.stockOfA().section(u':', 0, 1));
        EXPECT_EQ(f.rows(), QStringLiteral("A:10:4:6:9 B:6:5:1:6 C:7:3:4:7"));
    }
    // The supplier-order dialog's "Stan całkowity": free and reserved of A in all warehouses,
    // the stock of both.
    ASSERT_EQ(f.generateAll(), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(ILOSC_RAZEM + ILOSC_REZ_RAZEM AS INTEGER) FROM ZAPOTRZEBOWANIE "
                                     "WHERE FK_ZPT_LGW = %1 AND FK_ZPT_PRD = %2")
                          .arg(kLogin, f.a)),
              QStringLiteral("15"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST_F(DemandGeneration, NoDemandLeavesNoRowsAndAMissingLoginChangesNothing)
{
    DictionarySession s;
    Fixture f{s};
    f.setUp();
    ASSERT_EQ(f.generateAll(), QStringLiteral("1"));
    ASSERT_EQ(f.generateAll(kOtherLogin), QStringLiteral("1"));
    const QString count = QStringLiteral("SELECT COUNT(*) || ':' || SUM(ILOSC_POTRZEBNA) FROM ZAPOTRZEBOWANIE");
    const QString before = s.value(count);

    // Refused without a login: a code the procedure-message table words, nothing changed.
    EXPECT_EQ(f.generate(kNull, "1", kNull, "1", "1", "1", kNull, kNull, "0"), QStringLiteral("-736"));
    EXPECT_EQ(s.value(count), before);

    // Nothing wanted: success and no row of the login; the other login keeps its set.
    EXPECT_EQ(f.generate(kLogin, "0", kNull, "0", "0", "0", kNull, kNull, "0"), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = ") + kLogin),
              QStringLiteral("0"));
    EXPECT_EQ(f.rows(kOtherLogin), QStringLiteral("A:10:4:6:9 B:6:5:1:6 C:7:3:4:7"));
    // A customer order without demand lines of its own takes none.
    EXPECT_EQ(f.generate(kLogin, "1", f.keys.at(QStringLiteral("@ZO")), "1", "1", "1", kNull, kNull, "0"),
              QStringLiteral("1"));
    EXPECT_EQ(f.rows(), QString());

    // One row per login and product, whoever writes it.
    ASSERT_EQ(f.generateAll(), QStringLiteral("1"));
    EXPECT_FALSE(s.runBesideLedger(
        QStringLiteral("INSERT INTO ZAPOTRZEBOWANIE (FK_ZPT_LGW, FK_ZPT_PRD) VALUES (%1, %2)").arg(kLogin, f.a)));
    EXPECT_TRUE(s.lastRefusal().contains(QStringLiteral("UQ_ZPT_LGW_PRD"))) << s.lastRefusal().toStdString();
}

// Two workstations: another login generates beside this one's open run; the same login twice at once
// is refused for the second, which keeps the set the first writes.
TEST_F(DemandGeneration, RunsAtOnceKeepTheirLoginsApartAndNeverDoubleOne)
{
    // Committed rows of both logins that each run replaces; removed at the end.
    struct Cleanup
    {
        ~Cleanup()
        {
            DictionarySession c;
            c.runBesideLedger(
                QStringLiteral("DELETE FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW IN (%1, %2)").arg(kLogin, kOtherLogin));
            c.tech().CommitTrans();
        }
    } cleanup;
    {
        DictionarySession seed;
        for (const QString &login : {kLogin, kOtherLogin})
            ASSERT_TRUE(seed.runBesideLedger(QStringLiteral("INSERT INTO ZAPOTRZEBOWANIE (FK_ZPT_LGW, FK_ZPT_PRD, "
                                                            "ILOSC_POTRZEBNA) VALUES (%1, 1, 9)")
                                                 .arg(login)));
        seed.tech().CommitTrans();
    }
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    Fixture f{first};
    f.setUp();

    ASSERT_EQ(f.generateAll(), QStringLiteral("1"));
    EXPECT_EQ(runAll(second, kOtherLogin), QStringLiteral("1"));
    EXPECT_EQ(second.refusals().size(), 0) << second.lastRefusal().toStdString();
    EXPECT_EQ(f.rows(), QStringLiteral("A:10:4:6:9 B:6:5:1:6 C:7:3:4:7"));
    EXPECT_EQ(
        first.value(QStringLiteral("SELECT COUNT(*) FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = %1 AND FK_ZPT_PRD = 1")
                        .arg(kLogin)),
        QStringLiteral("0"));
    // The other login's run does not reach into this one's rows, nor this one into the other's.
    EXPECT_EQ(first.value(QStringLiteral("SELECT COUNT(*) FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = ") + kOtherLogin),
              QStringLiteral("1"));

    // The same login at once: the second run is refused whole and sees the committed row unchanged.
    second.clearRefusals();
    EXPECT_NE(runAll(second, kLogin), QStringLiteral("1"));
    EXPECT_EQ(second.value(QStringLiteral("SELECT COUNT(*) || ':' || SUM(ILOSC_POTRZEBNA) FROM ZAPOTRZEBOWANIE WHERE "
                                          "FK_ZPT_LGW = ")
                           + kLogin),
              QStringLiteral("1:9.0000"));
    second.tech().RollbackTrans();
    second.tech().StartTrans();
    f.expectInvariants();
    EXPECT_EQ(f.rows(), QStringLiteral("A:10:4:6:9 B:6:5:1:6 C:7:3:4:7"));
    EXPECT_EQ(first.refusals().size(), 0) << first.lastRefusal().toStdString();
}

}   // namespace demand_generation_test

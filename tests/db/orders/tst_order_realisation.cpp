// SPDX-License-Identifier: GPL-3.0-or-later
// What the database keeps of an order's realisation: the ordered and realised quantities of its
// lines over the documents that name them, and what a customer order's return to draft withdraws
// from production and transport.

#include "OrdersDbSupport.h"
#include "RecordTestSupport.h"
#include "TestDatabase.h"
#include "transport/TransportDbSupport.h"

using namespace sysdict;
using namespace orddb;

namespace ordreal {

// A line of `dew` naming order line `zamowiona`: `ilosc_jm` units of `przelicznik` base units each.
QString naming(DictionarySession &s, const QString &dew, const QString &prd, const QString &zamowiona, int iloscJm,
               int przelicznik = 1)
{
    return add(s, "G_DPZ_ID",
               QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                              "JM_PRZELICZNIK_LICZNIK, CENA_WALUTA, JM_KOD, JM_BAZOWA_KOD, FK_DPZ_ZAMOWIENIE_) VALUES "
                              "(%1, %2, %3, 1, 'P', %4, %5, %6, 10, 'J', 'SZT', %7)")
                   .arg(QStringLiteral("%1"), dew, prd, QString::number(iloscJm * przelicznik),
                        QString::number(iloscJm), QString::number(przelicznik), zamowiona));
}

QString realised(DictionarySession &s, const QString &dpz)
{
    return s.value(QStringLiteral("SELECT CAST(RD_ILOSC_ZREALIZOWANA AS INTEGER) FROM DOKUMENTY_POZYCJE WHERE ID = ")
                   + dpz);
}

TEST(OrderRealisation, RealisedQuantityFollowsTheDocumentsNamingTheLine)
{
    DictionarySession s;
    const QString prd = keptProduct(s, QStringLiteral("ZR-") + key(s, "G_PRD_ID"));
    const QString zd = stockdb::header(s, "ZD");
    const QString zamowiona = line(s, zd, prd, QStringLiteral("10"));
    approveOrder(s, zd);
    const QString pz1 = stockdb::header(s, "PZ"), pz2 = stockdb::header(s, "PZ"), wz = stockdb::header(s, "WZ");
    const QString l1 = naming(s, pz1, prd, zamowiona, 4);
    naming(s, pz2, prd, zamowiona, 3);
    // An issue is of the other direction: it never realises a supplier order.
    naming(s, wz, prd, zamowiona, 5);
    const struct
    {
        const char *name;
        QString sql;
        const char *realised;
    } steps[] = {
        {"an approved receipt of 4 and a draft of 3", vyn::test::ZatwierdzBezKsiegowania(pz1), "4"},
        {"the second approved", vyn::test::ZatwierdzBezKsiegowania(pz2), "7"},
        {"an issue naming it approved", vyn::test::ZatwierdzBezKsiegowania(wz), "7"},
        {"the first back to draft", vyn::test::StatusBezKsiegowania(pz1, 1), "3"},
        {"its line deleted", QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = ") + l1, "3"},
    };
    for (const auto &c : steps) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(s.run(c.sql)) << s.lastRefusal().toStdString();
        EXPECT_EQ(realised(s, zamowiona), QLatin1String(c.realised));
    }

    // A customer order's line realised by an issue in base units: one box of 12.
    const QString zo = stockdb::header(s, "ZO");
    const QString zamowionaZo = line(s, zo, prd, QStringLiteral("24"));
    approveOrder(s, zo);
    const QString wydanie = stockdb::header(s, "WZ");
    naming(s, wydanie, prd, zamowionaZo, 1, 12);
    EXPECT_EQ(realised(s, zamowionaZo), QStringLiteral("0"));
    ASSERT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(wydanie)));
    EXPECT_EQ(realised(s, zamowionaZo), QStringLiteral("12"));
}

TEST(OrderRealisation, OrderedQuantityFollowsTheLineWhileNotApproved)
{
    DictionarySession s;
    const QString prd = keptProduct(s, QStringLiteral("ZQ-") + key(s, "G_PRD_ID"));
    const QString zo = stockdb::header(s, "ZO");
    const QString dpz = line(s, zo, prd, QStringLiteral("5"));
    const QString zamowiono =
        QStringLiteral("SELECT CAST(ILOSC_ZAMOWIONA AS INTEGER) FROM DOKUMENTY_POZYCJE WHERE ID = ") + dpz;
    EXPECT_EQ(s.value(zamowiono), QStringLiteral("5"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 6, ILOSC_JM = 6 WHERE ID = ") + dpz));
    EXPECT_EQ(s.value(zamowiono), QStringLiteral("6"));
    // A line of another group keeps its own.
    const QString wz = stockdb::header(s, "WZ");
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(ILOSC_ZAMOWIONA AS INTEGER) FROM DOKUMENTY_POZYCJE WHERE ID = ")
                      + line(s, wz, prd, QStringLiteral("3"))),
              QStringLiteral("0"));
}

// An approved customer order back to draft: its units' production items and waybill rows go, its
// pro forma is deleted; a unit beyond planning refuses all of it.
TEST(OrderRealisation, CustomerOrderBackToDraftWithdrawsItsPlans)
{
    DictionarySession s;
    const QString prd = keptProduct(s, QStringLiteral("ZP-") + key(s, "G_PRD_ID"));
    const QString tpr = add(
        s, "G_TPR_ID", QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (%1, 1, 'ZP%1')"));
    const QString rcp = add(s, "G_RCP_ID",
                            QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD) VALUES (%1, %2, %3)")
                                .arg(QStringLiteral("%1"), tpr, prd));
    const auto zamowienie = [&](int produkcja) {
        struct
        {
            QString zo, nsr, lpe, proforma;
        } z;
        z.zo = stockdb::header(s, "ZO", QStringLiteral(", STATUS"), QStringLiteral(", 1"));
        const QString zsz = detail(s, line(s, z.zo, prd, QStringLiteral("1")), rcp);
        z.nsr = trpdb::unit(s, prd, QStringLiteral("ZP-") + key(s, "G_NSR_ID"));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_ZSZ = %1 WHERE ID = %2").arg(zsz, z.nsr)));
        // The approval makes the unit's unattached item; then the unit's planning state.
        EXPECT_EQ(s.execute(QStringLiteral("P_DEW_1TO2"), {{"PI_DEW_ID", z.zo}, {"PI_DATA_ZATWIERDZENIA", "_@NULL"}}),
                  1);
        EXPECT_TRUE(s.run(
            QStringLiteral("UPDATE NUMERY_SERYJNE SET STATUS_PRODUKCJI = %1 WHERE ID = %2").arg(produkcja).arg(z.nsr)));
        z.lpe = trpdb::waybill(s, trpdb::vehicle(s, QStringLiteral("ZP") + z.nsr));
        trpdb::loaded(s, z.lpe, z.nsr);
        z.proforma = stockdb::header(s, "FPF");
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, "
                                         "RODZAJ_POWIAZANIA) VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, 9)")
                              .arg(z.zo, z.proforma)));
        return z;
    };
    // "status:production:transport:items:waybill rows:pro formas" of the order and its unit.
    const auto state = [&](const auto &z) {
        return s.value(
            QStringLiteral("SELECT E.STATUS || ':' || N.STATUS_PRODUKCJI || ':' || N.STATUS_TRANSPORTU || ':' "
                           "|| (SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = N.ID) || ':' "
                           "|| (SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_POZYCJE WHERE FK_NSR = N.ID) || ':' "
                           "|| (SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = %3) "
                           "FROM DOKUMENTY_EWIDENCJA E, NUMERY_SERYJNE N WHERE E.ID = %1 AND N.ID = %2")
                .arg(z.zo, z.nsr, z.proforma));
    };
    const auto planned = zamowienie(1);
    EXPECT_EQ(state(planned), QStringLiteral("2:1:1:1:1:1"));
    TvynRecord out;
    EXPECT_EQ(s.execute(QStringLiteral("P_DEW_2TO1"), {{"PI_DEW_ID", planned.zo}}, &out), 1);
    EXPECT_EQ(state(planned), QStringLiteral("1:0:0:0:0:0"));

    const auto started = zamowienie(2);
    const QString before = state(started);
    EXPECT_EQ(s.execute(QStringLiteral("P_DEW_2TO1"), {{"PI_DEW_ID", started.zo}}, &out), -1601);
    EXPECT_EQ(state(started), before);
}

}   // namespace ordreal

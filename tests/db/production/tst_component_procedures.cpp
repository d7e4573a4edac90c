// SPDX-License-Identifier: GPL-3.0-or-later
// The components of production items as their forms change them: the consumption correction spread
// over several items to the last decimal with the lines and reservations following, a component
// added beside another, and the contractor of an item's issue documents. Refusals change nothing.
#include "DictionarySession.h"
#include "TestDatabase.h"
#include "stock/LedgerSupport.h"

#include <gtest/gtest.h>

namespace {

using stockdb::Ledger;

// Material R1 with 20 in stock in warehouse 1 and a second material R2; three items at 2 each using 2
// of R1 (a line of 2 on the RPR document, reserved 2 from free stock) and one using 1 of R2.
struct Components
{
    // Members are initialised in declaration order, so s has to stay ahead of l, and l ahead of
    // r1, r2 and rpr, whose initialisers already call through it.
    DictionarySession &s;
    Ledger l{s};
    QString r1 = l.kept();
    QString r2 = l.kept();
    QString rpr = l.doc("RPR");
    // The three lists run parallel: index i of each belongs to the same item. R2's component and
    // its line are in none of them, which is why state() leaves them out.
    QStringList items, zsr, lines;

    // The setup checks with EXPECT because ASSERT cannot be used in a constructor. A failed step
    // is reported, but the constructor runs on with what it has.
    explicit Components(DictionarySession &session) : s(session)
    {
        // This receipt is the stock the reservations draw on: three of 2 leave 14 of the 20 free.
        l.posted("PZ", r1, "20");
        for (int i = 0; i < 3; ++i) {
            // The %1 is left in the text for stockdb::add to fill with the new key. It stands
            // twice, so each item's batch number carries its own key.
            items << stockdb::add(s, "G_ZPRPZ_ID",
                                  QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, NUMER_PARTII, "
                                                 "ZPRPZ_ILOSC) VALUES (%1, 'KOR-%1', 1)"));
            // At status 2 the procedures accept changes to the item. The refusal tests move an
            // item to 4 to have it turned down.
            EXPECT_TRUE(
                s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 2 WHERE ID = ") + items.last()));
            lines << stockdb::item(s, rpr, r1, QStringLiteral("2"));
            // The reservation points to the line by key, so it has to come after the line is
            // appended. It names no batch.
            EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (NEXT VALUE "
                                             "FOR G_RZW_ID, %1, 2)")
                                  .arg(lines.last())));
            zsr << component(items.last(), lines.last(), "2", "2");
        }
        // Added after the loop, so this component sorts last by ID and its note closes the text of
        // notes(). Its line holds no reservation.
        component(items.first(), stockdb::item(s, rpr, r2, QStringLiteral("1")), "1", "1");
    }

    QString component(const QString &item, const QString &line, const char *norm, const char *used)
    {
        // The multi-argument arg() substitutes in one pass, so giving "%1" for the first place
        // puts the marker back for stockdb::add to fill with the key. The note 'stare' is the
        // starting value that shows whether a correction wrote its reason.
        return stockdb::add(s, "G_ZSR_ID",
                            QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_RECEPTURA, "
                                           "ILOSC_ZUZYTA, UWAGI) VALUES (%1, %2, %3, %4, %5, 'stare')")
                                .arg(QStringLiteral("%1"), item, line, QLatin1String(norm), QLatin1String(used)));
    }

    // Returns the procedure's own result: 1 when the correction was made, a negative code when it
    // was refused. An empty material means R1. A reason other than 0 sends both its number and the
    // text "Rozsypano"; 0 sends a null text.
    int correct(const QString &total, const QString &list, int reason = 0, int reserve = 0,
                const QString &material = QString())
    {
        TvynRecord out;
        return s.execute(QStringLiteral("P_ZSR_KOREKTA"),
                         {{"PI_PRZYCZYNA", reason ? QStringLiteral("Rozsypano") : QString()},
                          {"PI_PRD_ID", material.isEmpty() ? r1 : material},
                          {"PI_ZPRPZ_ID_LIST", list},
                          {"PI_ILOSC", total},
                          {"PI_PRZYCZYNA_KOREKTY", QString::number(reason)},
                          {"PI_REZERWACJA", QString::number(reserve)}},
                         &out);
    }
    // The list opens with a 0 before the three keys. A bare key without it is accepted too, as the
    // call for items[1] alone shows.
    QString all() const { return QStringLiteral("0,") + items.join(u','); }

    // "consumption/line/reserved" of R1's components in order, and their notes.
    QString state()
    {
        // The casts fix four decimals so that the texts compare exactly. COALESCE matters: a line
        // without reservations would make the whole concatenation NULL, and LIST would drop that
        // component. The inner ORDER BY gives LIST its order.
        return s.value(
            QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT CAST(Z.ILOSC_ZUZYTA AS NUMERIC(18,4)) || '/' "
                           "|| CAST(D.ILOSC AS NUMERIC(18,4)) || '/' || CAST(COALESCE((SELECT SUM(R.RZW_ILOSC) "
                           "FROM REZERWACJE R WHERE R.FK_RZW_DPZ = D.ID), 0) AS NUMERIC(18,4)) AS X FROM "
                           "ZUZYCIE_SUROWCOW Z JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_DPZ WHERE Z.ID IN (%1) "
                           "ORDER BY Z.ID)")
                .arg(zsr.join(u',')));
    }
    QString notes()
    {
        // Selected by item and not by zsr, so R2's component is included and there are four notes.
        return s.value(QStringLiteral("SELECT LIST(UWAGI, ' ') FROM (SELECT UWAGI FROM ZUZYCIE_SUROWCOW WHERE "
                                      "FK_ZSR_ZPRPZ IN (%1) ORDER BY ID)")
                           .arg(items.join(u',')));
    }
    // Taken before and after a refused call, this text shows a change in the quantities,
    // reservations or notes, or in the ledger snapshot of either material.
    QString everything() { return state() + u'#' + notes() + u'#' + l.snapshot(r1) + u'#' + l.snapshot(r2); }
};

}   // namespace

TEST(ComponentProcedures, TheCorrectionSpreadsTheNewTotalToTheLastDecimal)
{
    DictionarySession s;
    Components c(s);
    EXPECT_EQ(c.correct(QStringLiteral("9"), c.all(), 1), 1);
    // 9 over three equal consumptions of 2 is 3 each. The reservations stay at 2 because the call
    // did not ask for them to follow.
    EXPECT_EQ(c.state(), QStringLiteral("3.0000/3.0000/2.0000 3.0000/3.0000/2.0000 3.0000/3.0000/2.0000"));
    // The reason reaches R1's components only (R2's is the last row).
    EXPECT_EQ(c.notes(), QStringLiteral("Rozsypano Rozsypano Rozsypano stare"));
    // Equal shares of 10: the rest on the last.
    EXPECT_EQ(c.correct(QStringLiteral("10"), c.all()), 1);
    // 10 / 3 rounds to 3.3333, and three of those make 9.9999; the missing 0.0001 goes to the
    // third component.
    EXPECT_EQ(c.state(), QStringLiteral("3.3333/3.3333/2.0000 3.3333/3.3333/2.0000 3.3334/3.3334/2.0000"));
    // Reason 0 leaves the notes alone: this is still the text of the first correction.
    EXPECT_EQ(c.notes(), QStringLiteral("Rozsypano Rozsypano Rozsypano stare"));
    // In proportion to the consumption 3 : 3 : 1, a total of 1: the shares' rounding makes 1.0001, the
    // largest share that comes last gives the 0.0001 back.
    for (const auto &[key, used] : {std::pair{c.zsr[0], "3"}, std::pair{c.zsr[1], "3"}, std::pair{c.zsr[2], "1"}}) {
        ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET ILOSC_ZUZYTA = %1 WHERE ID = %2")
                              .arg(QLatin1String(used), key)));
    }
    // 3/7 rounds to 0.4286 twice and 1/7 to 0.1429, 1.0001 together. The second 0.4286 is the last
    // of the largest shares, so it becomes 0.4285.
    EXPECT_EQ(c.correct(QStringLiteral("1"), c.all()), 1);
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(CAST(ILOSC_ZUZYTA AS NUMERIC(18,4)), ' ') FROM (SELECT ILOSC_ZUZYTA "
                                     "FROM ZUZYCIE_SUROWCOW WHERE ID IN (%1) ORDER BY ID)")
                          .arg(c.zsr.join(u','))),
              QStringLiteral("0.4286 0.4285 0.1429"));
    // The lines shrank with them and released what they held above.
    EXPECT_EQ(c.state(), QStringLiteral("0.4286/0.4286/0.4286 0.4285/0.4285/0.4285 0.1429/0.1429/0.1429"));
    // By the norms when nothing was consumed: 2 + 2 + 2 of 3. Setting the consumption to 0 emptied the
    // lines, which released their reservations.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET ILOSC_ZUZYTA = 0 WHERE ID IN (%1)").arg(c.zsr.join(u','))));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET ILOSC_RECEPTURA = 4 WHERE ID = ") + c.zsr[0]));
    // With a consumption of 0 everywhere there is no proportion to keep, so the norms 4 : 2 : 2
    // decide: 4 x 4/8 = 2, then 1 and 1.
    EXPECT_EQ(c.correct(QStringLiteral("4"), c.all()), 1);
    EXPECT_EQ(c.state(), QStringLiteral("2.0000/2.0000/0.0000 1.0000/1.0000/0.0000 1.0000/1.0000/0.0000"));
    // Only the listed items.
    EXPECT_EQ(c.correct(QStringLiteral("0"), c.items[1]), 1);
    // A total of 0 is valid, unlike one below 0. It counts for the listed item alone, so the other
    // two keep their 2 and 1.
    EXPECT_EQ(c.state(), QStringLiteral("2.0000/2.0000/0.0000 0.0000/0.0000/0.0000 1.0000/1.0000/0.0000"));
}

TEST(ComponentProcedures, TheReservationFollowsTheLineWhenAsked)
{
    DictionarySession s;
    Components c(s);
    // 15 gives 5 each, and with the reservation flag set each reservation rises from 2 to 5. That
    // holds 15 of the 20 in stock.
    EXPECT_EQ(c.correct(QStringLiteral("15"), c.all(), 0, 1), 1);
    EXPECT_EQ(c.state(), QStringLiteral("5.0000/5.0000/5.0000 5.0000/5.0000/5.0000 5.0000/5.0000/5.0000"));
    // Beyond the free stock of 20: refused, nothing changed.
    const QString before = c.everything();
    // 10 each would need 15 more reserved with only 5 free. The reason is sent as well, so a note
    // written before the refusal would show in everything().
    EXPECT_EQ(c.correct(QStringLiteral("30"), c.all(), 1, 1), -1088);
    EXPECT_EQ(c.everything(), before);
    // Without the box the lines grow and keep what they hold.
    EXPECT_EQ(c.correct(QStringLiteral("30"), c.all()), 1);
    // The same total passes without the flag: the lines may add up to 30 over a stock of 20, since
    // only the reservations are bound by it.
    EXPECT_EQ(c.state(), QStringLiteral("10.0000/10.0000/5.0000 10.0000/10.0000/5.0000 10.0000/10.0000/5.0000"));
    EXPECT_EQ(c.l.tests(c.r1), QString());
}

// A component's line follows its consumption however it is written, releasing what it holds above it
// (never reserving more); a deleted line takes the components naming it and nothing else.
TEST(ComponentProcedures, ALineFollowsItsComponentAndTakesItAlongWhenDeleted)
{
    DictionarySession s;
    Components c(s);
    // The steps build on each other, so their order matters: 2 down to 1.5 releases 0.5, up to 5
    // leaves the 1.5 held, and 0 releases the rest.
    const struct
    {
        const char *used;
        const char *state;
    } steps[] = {
        {"1.5", "1.5000/1.5000/1.5000 2.0000/2.0000/2.0000 2.0000/2.0000/2.0000"},
        {"5", "5.0000/5.0000/1.5000 2.0000/2.0000/2.0000 2.0000/2.0000/2.0000"},
        {"0", "0.0000/0.0000/0.0000 2.0000/2.0000/2.0000 2.0000/2.0000/2.0000"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.used);
        // Written straight to the table, without P_ZSR_KOREKTA, to show that the line follows a
        // plain update too.
        ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET ILOSC_ZUZYTA = %1 WHERE ID = %2")
                              .arg(QLatin1String(step.used), c.zsr[0])));
        EXPECT_EQ(c.state(), QLatin1String(step.state));
    }
    // Another column of the component leaves its line as it is.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET ILOSC_RECEPTURA = 9 WHERE ID = ") + c.zsr[1]));
    EXPECT_EQ(c.state(), QStringLiteral("0.0000/0.0000/0.0000 2.0000/2.0000/2.0000 2.0000/2.0000/2.0000"));
    EXPECT_EQ(c.l.tests(c.r1), QString());

    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = ") + c.lines[1]));
    // The filter on R1 keeps R2's component out of the list. The first component is still there
    // although its line is down to 0.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ "
                                     "IN (%1) AND RD_FK_PRD = %2 ORDER BY ID)")
                          .arg(c.items.join(u','), c.r1)),
              c.zsr[0] + u',' + c.zsr[2]);
    // Three of the four components remain: two of R1 and the one of R2.
    EXPECT_EQ(
        s.value(
            QStringLiteral("SELECT COUNT(*) FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ IN (%1)").arg(c.items.join(u','))),
        QStringLiteral("3"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE WHERE FK_RZW_DPZ = ") + c.lines[1]),
              QStringLiteral("0"));
    EXPECT_EQ(c.l.tests(c.r1), QString());
}

TEST(ComponentProcedures, RefusedCorrectionsChangeNothing)
{
    struct Case
    {
        const char *label;
        const char *total;
        int list;   // 0 all items, 1 "1) OR (1=1", 2 all with the first at 4
        bool otherMaterial;
        int result;
    };
    // Each case breaks one condition and keeps the others valid, so the code it returns belongs to
    // that condition.
    const Case cases[] = {
        {"a total below 0", "-1", 0, false, -1087},
        {"a list text that is no list", "5", 1, false, -1090},
        {"an item at 4", "5", 2, false, -1086},
        {"a material none of the items uses", "5", 0, true, -1085},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.label);
        // A new session and setup for each case, so the item moved to 4 in one does not decide the
        // result of the next.
        DictionarySession s;
        Components c(s);
        if (k.list == 2) {
            ASSERT_TRUE(
                s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 4 WHERE ID = ") + c.items[0]));
        }
        const QString before = c.everything();
        const QString list = k.list == 1 ? QStringLiteral("1) OR (1=1") : c.all();
        // Reason and reservation are both asked for, so that a run stopped halfway would leave
        // traces in the notes or reservations. The other material is a new product that no
        // component names.
        EXPECT_EQ(c.correct(QLatin1String(k.total), list, 1, 1, k.otherMaterial ? c.l.kept() : QString()), k.result);
        EXPECT_EQ(c.everything(), before);
    }
}

TEST(ComponentProcedures, AComponentIsAddedBesideAnotherOnANewEmptyLine)
{
    DictionarySession s;
    Components c(s);
    TvynRecord out;
    const QString other = c.l.kept();
    // On success the result is the key of the new component, which the query below looks up;
    // refusals come back negative.
    const int added =
        s.execute(QStringLiteral("P_DPZ_RPR_DODAJ"), {{"PI_ZSR_ID", c.zsr[1]}, {"PI_PRD_ID", other}}, &out);
    ASSERT_GT(added, 0);
    // The new component belongs to the item of zsr[1] and its line to the same RPR document, with
    // the new product on both. The quantities and both flags are 0 and FK_ZSR_EPR is NULL or 0. A
    // NULL in one of the other columns would make the whole text NULL and fail the comparison.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT Z.FK_ZSR_ZPRPZ || ' ' || D.FK_DEW || ' ' || D.FK_PRD || ' ' || Z.RD_FK_PRD "
                               "|| ' ' || CAST(D.ILOSC AS NUMERIC(18,4)) || ' ' || CAST(Z.ILOSC_ZUZYTA AS "
                               "NUMERIC(18,4)) || ' ' || CAST(Z.ILOSC_RECEPTURA AS NUMERIC(18,4)) || ' ' || "
                               "Z.RECEPTURA || Z.ZAMIENNIK || ' ' || COALESCE(Z.FK_ZSR_EPR, 0) FROM ZUZYCIE_SUROWCOW "
                               "Z JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_DPZ WHERE Z.ID = %1")
                    .arg(added)),
        QStringList({c.items[1], c.rpr, other, other, QStringLiteral("0.0000 0.0000 0.0000 00 0")}).join(u' '));

    struct Case
    {
        const char *label;
        QString zsr, prd;
        int result;
    };
    // Only the third item goes to 4, so the two unknown keys below are refused for themselves and
    // not for the status.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 4 WHERE ID = ") + c.items[2]));
    const Case cases[] = {
        {"an item at 4", c.zsr[2], other, -241},
        {"an unknown product", c.zsr[0], QStringLiteral("-5"), -1640},
        {"an unknown component", QStringLiteral("-5"), other, -1640},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.label);
        const QString count = s.value(QStringLiteral("SELECT COUNT(*) FROM ZUZYCIE_SUROWCOW"));
        EXPECT_EQ(s.execute(QStringLiteral("P_DPZ_RPR_DODAJ"), {{"PI_ZSR_ID", k.zsr}, {"PI_PRD_ID", k.prd}}, &out),
                  k.result);
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ZUZYCIE_SUROWCOW")), count);
    }
}

// One rule for an item with a customer order, one without and no item at all.
TEST(ComponentProcedures, TheContractorOfAnItemIsItsCustomerOrders)
{
    DictionarySession s;
    Components c(s);
    const QString customer = stockdb::add(s, "G_KNT_ID",
                                          QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, "
                                                         "'ODBIORCA-ZP')"));
    const QString order = c.l.doc("ZO");
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1 WHERE ID = %2").arg(customer, order)));
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPRPZ_DEW_ZAMOWIENIE = %1 WHERE ID = %2")
                  .arg(order, c.items[0])));
    const QString none = s.value(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1"));
    // If the default contractor were the customer, the cases below could not tell the two answers
    // apart.
    ASSERT_NE(none, customer);
    TvynRecord out;
    for (const auto &[item, expected] :
         {std::pair{c.items[0], customer}, std::pair{c.items[1], none}, std::pair{QStringLiteral("-5"), none}}) {
        // The procedure answers with the contractor's key itself. An item without an order and a
        // key that matches no item both give the default contractor.
        EXPECT_EQ(QString::number(s.execute(QStringLiteral("P_KNT_Z_ZPR"), {{"PI_ZPR_ID", item}}, &out)), expected)
            << item.toStdString();
    }
}

// A substitute of R1 at 3 for 2: the first component's line and quantities converted, its reservation
// released; refusals change nothing.
TEST(ComponentProcedures, ASubstituteTakesTheComponentsPlaceOnItsLine)
{
    DictionarySession s;
    Components c(s);
    const QString sub = c.l.kept();
    // Registers sub as a substitute of the given material at up for down, and returns the key of
    // that row, which change() takes.
    const auto substitute = [&](const QString &of, const char *up, const char *down) {
        return stockdb::add(s, "G_ZMN_ID",
                            QStringLiteral("INSERT INTO ZAMIENNIKI (ID, FK_PRD, FK_PRD_ZAMIENNIK, PRZELICZNIK_LICZNIK, "
                                           "PRZELICZNIK_MIANOWNIK) VALUES (%1, %2, %3, %4, %5)")
                                .arg(QStringLiteral("%1"), of, sub, QLatin1String(up), QLatin1String(down)));
    };
    const QString zmn = substitute(c.r1, "3", "2");
    // The same substitute product, but registered for R2: applied to a component of R1 it has to
    // be refused.
    const QString foreign = substitute(c.r2, "1", "1");
    // Product of the line and of the component, line quantity, consumption, norm, substitute flag
    // and number of reservations on the line.
    const auto shape = [&](const QString &zsr) {
        return s.value(
            QStringLiteral("SELECT D.FK_PRD || ' ' || Z.RD_FK_PRD || ' ' || CAST(D.ILOSC AS NUMERIC(18,4)) || "
                           "' ' || CAST(Z.ILOSC_ZUZYTA AS NUMERIC(18,4)) || ' ' || CAST(Z.ILOSC_RECEPTURA AS "
                           "NUMERIC(18,4)) || ' ' || Z.ZAMIENNIK || ' ' || (SELECT COUNT(*) FROM REZERWACJE "
                           "WHERE FK_RZW_DPZ = D.ID) FROM ZUZYCIE_SUROWCOW Z JOIN DOKUMENTY_POZYCJE D ON D.ID "
                           "= Z.FK_DPZ WHERE Z.ID = ")
            + zsr);
    };
    const auto change = [&](const QString &zsr, const QString &row) {
        return s.execute(QStringLiteral("P_DPZ_ZAMIENNIK"), {{"PI_ID_ZSR", zsr}, {"PI_ID_ZMN", row}});
    };
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 4 WHERE ID = ") + c.items[2]));
    struct Case
    {
        const char *label;
        QString zsr, row;
        int result;
    };
    const Case refusals[] = {
        {"an item at 4", c.zsr[2], zmn, -241},
        {"a substitute of another material", c.zsr[0], foreign, -1640},
        {"an unknown component", QStringLiteral("-5"), zmn, -1640},
    };
    for (const Case &k : refusals) {
        SCOPED_TRACE(k.label);
        const QString before = c.everything();
        EXPECT_EQ(change(k.zsr, k.row), k.result);
        EXPECT_EQ(c.everything(), before);
    }

    const QString reservedBefore = c.l.snapshot(c.r1);
    EXPECT_EQ(change(c.zsr[0], zmn), 1);
    // Line, consumption and norm each go from 2 to 2 x 3/2 = 3. The flag is set and the line's
    // reservation is gone.
    EXPECT_EQ(shape(c.zsr[0]), QStringList({sub, sub, QStringLiteral("3.0000 3.0000 3.0000 1 0")}).join(u' '));
    // The second component uses R1 as well but was not named, so it keeps its material, quantities
    // and reservation.
    EXPECT_EQ(shape(c.zsr[1]), QStringList({c.r1, c.r1, QStringLiteral("2.0000 2.0000 2.0000 0 1")}).join(u' '));
    // R1's ledger has to differ now, since one line has left it and given up its reserved 2.
    EXPECT_NE(c.l.snapshot(c.r1), reservedBefore);
    EXPECT_EQ(c.l.tests(c.r1), QString());
}

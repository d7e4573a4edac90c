// SPDX-License-Identifier: GPL-3.0-or-later
// A production order planned onto a waybill as delivery-list lines: one line per free item with its
// unit's product, order item, contractor and address; withdrawn items, items without a unit and units
// already on a waybill left out; a second run plans nothing; refusals make nothing; two workstations
// planning one order at once plan each unit once.

#include "OrdersDbSupport.h"
#include "TestDatabase.h"
#include "TransportDbSupport.h"

namespace {

// "PO_WYNIK|PO_ILOSC_ZAPLANOWANA" of the procedure called as the program calls it.
QString planned(DictionarySession &s, const QString &lpe, const QString &zpr)
{
    // The block turns the procedure's two outputs into one text, which s.value can return as a
    // single field. %1 is the waybill and %2 the order; SUSPEND is what makes the block return a
    // row. A null W or N would make the whole of R null, since || with a null gives null, so the
    // comparisons below would fail.
    return s.value(QStringLiteral("EXECUTE BLOCK RETURNS (R VARCHAR(40)) AS DECLARE W INTEGER; DECLARE N INTEGER; "
                                  "BEGIN EXECUTE PROCEDURE P_LPR_Z_ZPR(%1, %2, 1) RETURNING_VALUES :W, :N; "
                                  "R = W || '|' || N; SUSPEND; END")
                       .arg(lpe, zpr));
}

// The waybill's lines in key order: "item product quantity order-item contractor address".
QString linesOf(DictionarySession &s, const QString &lpe)
{
    // The inner query sorts by ID before LIST joins the rows, so the expected texts can name the
    // lines in the order they were made. The cast fixes one decimal, so a quantity of 1 reads
    // "1.0" and 2.5 reads "2.5". The address needs COALESCE because a null operand would make the
    // whole of X null and LIST would leave that line out. A waybill without lines gives a null,
    // which compares equal to QString().
    return s.value(
        QStringLiteral("SELECT LIST(X, '; ') FROM (SELECT FK_LPRSP_ZPRPZ || ' ' || FK_LPRSP_PRD || ' ' || "
                       "CAST(ILOSC AS NUMERIC(18,1)) || ' ' || FK_LPRSP_DPZ || ' ' || FK_LPRSP_KNT || ' ' || "
                       "COALESCE(FK_LPRSP_ADR, '-') AS X FROM LISTY_PRZEWOZOWE_SPECYFIKACJA "
                       "WHERE FK_LPRSP_LPE = %1 ORDER BY ID)")
            .arg(lpe));
}

// A production order with items: A (unit of a customer-order item whose order names a contractor and
// address), B (a unit of no order), withdrawn C, D (its unit loaded on another waybill), E (no unit).
struct PlanFixture
{
    // Keys are kept as text because they are pasted straight into SQL and into the expected
    // results. lpe is the waybill being planned, not the one that carries D's unit.
    QString prd, zpr, lpe, knt, adr, dpz;
    QString a, b, c, d, e;
    QStringList units;   // of A, B, C, D
};

// The first argument puts "%1" back in place of itself, so the statement reaches stockdb::add with
// its ID place still open. This works because arg with several strings replaces them in one pass
// and doesn't look again at the text it has put in.
QString item(DictionarySession &s, const QString &zpr, const QString &nsr, const char *ilosc, int anulowano = 0)
{
    return stockdb::add(s, "G_ZPRPZ_ID",
                        QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, FK_NSR, ZPRPZ_ILOSC, "
                                       "ANULOWANO, NUMER_PARTII) VALUES (%1, %2, %3, %4, %5, 'P')")
                            .arg(QStringLiteral("%1"), zpr, nsr, QLatin1String(ilosc), QString::number(anulowano)));
}

// The steps follow the foreign keys: product, contractor and address first, then the customer
// order with its line and detail, then the units, and the production order and its items after
// them. The tag goes into the codes, so that fixtures made by different tests don't share them.
PlanFixture planFixture(DictionarySession &s, const QString &tag)
{
    PlanFixture f;
    f.prd = sysdict::product(s, QStringLiteral("LPR-") + tag);
    // The tag is joined with + rather than arg because %1 must stay in the text for the new row's
    // ID. A call of arg here would fill that place with the tag.
    f.knt = stockdb::add(s, "G_KNT_ID",
                         QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, 'LPR-") + tag
                             + QStringLiteral("', 'Odbiorca')"));
    f.adr = stockdb::add(s, "G_ADR_ID",
                         QStringLiteral("INSERT INTO ADRESY (ID, FK_ADR_KNT, NAZWA, MIASTO) VALUES (%1, ") + f.knt
                             + QStringLiteral(", 'Magazyn odbiorcy', 'Łódź')"));
    // The contractor and address are written on the customer order's header, not on its line. A's
    // planned line can show them only if the procedure goes from the unit through its order detail
    // to the document.
    const QString zo = stockdb::header(s, "ZO");
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1, FK_DEW_ADR = %2 WHERE ID = %3")
                          .arg(f.knt, f.adr, zo)));
    f.dpz = orddb::line(s, zo, f.prd, QStringLiteral("4"));
    const QString zsz = orddb::detail(s, f.dpz);
    for (const char *n : {"A", "B", "C", "D"})
        f.units << trpdb::unit(s, f.prd, tag + u'-' + QLatin1String(n));
    // A's unit alone gets an order detail. B's stays without one, which is why its line is
    // expected with order item 0, the default contractor and no address.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_ZSZ = %1 WHERE ID = %2").arg(zsz, f.units[0])));
    // INSERT ... SELECT takes the document type's key from the DOKUMENTY row coded ZPR, so the
    // fixture doesn't depend on the number that row has.
    f.zpr =
        stockdb::add(s, "G_ZPR_ID",
                     QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT %1, 1, "
                                    "ID, 1, 'ZPR-LPR-")
                         + tag + QStringLiteral("' FROM DOKUMENTY WHERE KOD = 'ZPR'"));
    // A and B differ in quantity, 1 against 2.5, so a line that took a fixed 1 per unit would show
    // up. Neither equals the 4 on the customer-order line, so a quantity copied from there would
    // show up too.
    f.a = item(s, f.zpr, f.units[0], "1");
    f.b = item(s, f.zpr, f.units[1], "2.5");
    f.c = item(s, f.zpr, f.units[2], "1", 1);
    f.d = item(s, f.zpr, f.units[3], "1");
    // Here a unit key of 0 stands for an item without a unit, so E has nothing that could be
    // loaded.
    f.e = item(s, f.zpr, QStringLiteral("0"), "1");
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-LPR-") + tag);
    // D's unit goes on a waybill of its own in status 0, and the waybill to be planned is made
    // after it in status 1. D must therefore be left out because its unit is taken elsewhere, even
    // though its item is neither withdrawn nor without a unit.
    trpdb::loaded(s, trpdb::waybill(s, tsm, 0), f.units[3]);
    f.lpe = trpdb::waybill(s, tsm, 1);
    return f;
}

}   // namespace

TEST(WaybillPlanning, AnOrdersFreeItemsPlannedOnce)
{
    DictionarySession s;
    const PlanFixture f = planFixture(s, QStringLiteral("ZRAZ"));
    // The contractor expected for a unit of no order is read from the system constants and not
    // written as a number, so the test holds whatever key that row names.
    const QString knt = s.value(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1"));
    EXPECT_EQ(planned(s, f.lpe, f.zpr), f.lpe + QStringLiteral("|2"));
    // With A on order item 7, contractor 5 and address 9, the text would read "A product 1.0 7 5
    // 9; B product 2.5 0 default -". Comparing the whole text also proves that C, D and E made no
    // line.
    EXPECT_EQ(linesOf(s, f.lpe),
              QStringList({f.a + u' ' + f.prd + QStringLiteral(" 1.0 ") + f.dpz + u' ' + f.knt + u' ' + f.adr,
                           f.b + u' ' + f.prd + QStringLiteral(" 2.5 0 ") + knt + QStringLiteral(" -")})
                  .join(QStringLiteral("; ")));
    // Sorted by key the units come as A, B, C, D. A and B turn to 1 by being planned and C stays
    // 0. D's 1 comes from the other waybill the fixture loaded it on, not from this run.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(STATUS_TRANSPORTU) FROM (SELECT STATUS_TRANSPORTU FROM NUMERY_SERYJNE "
                               "WHERE ID IN (%1) ORDER BY ID)")
                    .arg(f.units.join(u','))),
        QStringLiteral("1,1,0,1"))
        << "the planned units count as on the waybill; the withdrawn one stays free";
    EXPECT_EQ(planned(s, f.lpe, f.zpr), f.lpe + QStringLiteral("|0")) << "every unit is already on a waybill";
    // The second waybill has its own vehicle and is in status 1, so it could take lines. The count
    // of 0 therefore comes from the units being taken and not from a refusal, which would show a
    // negative code in place of the waybill's key.
    const QString other = trpdb::waybill(s, trpdb::vehicle(s, QStringLiteral("TSM-LPR-ZRAZ-2")), 1);
    EXPECT_EQ(planned(s, other, f.zpr), other + QStringLiteral("|0")) << "nor on another waybill";
    EXPECT_EQ(linesOf(s, other), QString());
}

TEST(WaybillPlanning, RefusalsMakeNothing)
{
    DictionarySession s;
    const PlanFixture f = planFixture(s, QStringLiteral("ZODM"));
    // A refusal puts a negative code where a success puts the waybill's key, and the count is 0.
    // The first two cases keep the waybill in status 1, so that the unknown key is the sole reason
    // to refuse; the last three keep valid keys and change the status alone.
    const struct
    {
        const char *name;
        int status;
        QString lpe, zpr;
        const char *expected;
    } cases[] = {
        {"unknown order", 1, f.lpe, QStringLiteral("987654321"), "-1326|0"},
        {"no waybill", 1, QStringLiteral("987654321"), f.zpr, "-856|0"},
        {"new waybill", 0, f.lpe, f.zpr, "-861|0"},
        {"waybill on the road", 2, f.lpe, f.zpr, "-861|0"},
        {"returned waybill", 3, f.lpe, f.zpr, "-861|0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The status is set anew for each case because all cases share one waybill and one
        // transaction. Without it a case would run under the status the case before it left.
        trpdb::setStatus(s, f.lpe, c.status);
        EXPECT_EQ(planned(s, c.lpe, c.zpr), QLatin1String(c.expected));
        EXPECT_EQ(linesOf(s, f.lpe), QString());
    }
}

TEST(WaybillPlanning, TwoWorkstationsPlanningOneOrder)
{
    // Two attachments are needed because the test is about transactions that don't see each
    // other's uncommitted rows. Two sessions working in one transaction would meet no conflict.
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    const PlanFixture f = planFixture(first, QStringLiteral("ZDWA"));
    const QString other = trpdb::waybill(first, trpdb::vehicle(first, QStringLiteral("TSM-LPR-ZDWA-2")), 1);
    // The fixture must be committed before the second workstation can see it. That is also why
    // this test deletes rows at its end, as a rollback would no longer remove them.
    ASSERT_TRUE(first.tech().CommitTrans());
    first.tech().StartTrans();

    EXPECT_EQ(planned(first, f.lpe, f.zpr), f.lpe + QStringLiteral("|2"));
    EXPECT_EQ(planned(second, other, f.zpr), QStringLiteral("-110|0")) << "the units are being planned by the first";
    EXPECT_EQ(linesOf(second, other), QString());
    ASSERT_TRUE(first.tech().CommitTrans());
    first.tech().StartTrans();
    // The second workstation gives up its refused transaction and opens a new one after the first
    // has committed. Its next call can then see the first's lines, even if a transaction keeps the
    // view of the data it had at its start. The answer changes from the conflict code -110 to an
    // ordinary result with 0 planned.
    second.tech().RollbackTrans();
    second.tech().StartTrans();
    EXPECT_EQ(planned(second, other, f.zpr), other + QStringLiteral("|0")) << "each unit planned once";
    EXPECT_EQ(second.value(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE FK_LPRSP_LPE = ")
                           + f.lpe),
              QStringLiteral("2"));
    // The committed rows go again.
    EXPECT_TRUE(second.run(QStringLiteral("DELETE FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE FK_TSM IN (SELECT ID FROM "
                                          "TABOR_SAMOCHODOWY WHERE KOD STARTING WITH 'TSM-LPR-ZDWA')")));
    // The items go before the production order they point to through FK_ZPR. The waybills are
    // deleted ahead of both, since their lines name these items.
    EXPECT_TRUE(second.run(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = ") + f.zpr));
    EXPECT_TRUE(second.run(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE WHERE ID = ") + f.zpr));
    EXPECT_TRUE(second.tech().CommitTrans());
    second.tech().StartTrans();
}

namespace {

// "PO_WYNIK|PO_ILOSC_ZAPLANOWANA" of the production order planned from the waybill for the group.
QString attached(DictionarySession &s, const QString &zpr, const QString &lpe, const QString &gpr)
{
    // This procedure returns the count first and the result second, the reverse of P_LPR_Z_ZPR,
    // hence :N before :W. R is still put together as result and count, so both helpers give texts
    // of one shape. Swapping the two variables would turn "order|2" into "2|order".
    return s.value(QStringLiteral("EXECUTE BLOCK RETURNS (R VARCHAR(40)) AS DECLARE W INTEGER; DECLARE N INTEGER; "
                                  "BEGIN EXECUTE PROCEDURE P_ZPR_Z_LPR(%1, %2, %3) RETURNING_VALUES :N, :W; "
                                  "R = W || '|' || N; SUSPEND; END")
                       .arg(zpr, lpe, gpr));
}

// A waybill in status 0 carrying units of group G: A and C loaded, B through the customer-order item
// its delivery-list line names, C already on another production order, H (another group) loaded; F
// of group G on no waybill. A, B, H and F have their unattached item.
struct CarriedUnits
{
    QString gpr, zpr, lpe;
    // The tests pick units and items by position: 0 is A, 1 is B, 2 is C, 3 is H and 4 is F. Both
    // lists are filled in this order, so one index names a unit and its item.
    QStringList units;   // A, B, C, H, F
    QStringList items;   // their items, in that order
};

// The default status 1 is the one in which an order can take units. The refusal test passes 2 to
// get an order already in production. "%1" is passed through for the new key, as in item above.
QString order(DictionarySession &s, const QString &gpr, const QString &code, int status = 1)
{
    return stockdb::add(s, "G_ZPR_ID",
                        QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS) "
                                       "SELECT %1, 1, ID, %2, '%3', %4 FROM DOKUMENTY WHERE KOD = 'ZPR'")
                            .arg(QStringLiteral("%1"), gpr, code, QString::number(status)));
}

CarriedUnits carriedUnits(DictionarySession &s, const QString &tag)
{
    CarriedUnits f;
    // The fixture makes its own product group, so units other tests leave behind can't belong to
    // it. The product of A, B, C and F is put in this group through the extra column; H's product
    // is made without naming it.
    f.gpr = stockdb::add(s, "G_GPR_ID",
                         QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT_DEFINIOWALNY) VALUES (%1, 'G-")
                             + tag + QStringLiteral("', 0)"));
    const QString prd =
        sysdict::product(s, QStringLiteral("ZLP-G-") + tag, QStringLiteral(", FK_GPR"), QStringLiteral(", ") + f.gpr);
    const QString inna = sysdict::product(s, QStringLiteral("ZLP-H-") + tag);
    for (const char *n : {"A", "B", "C"})
        f.units << trpdb::unit(s, prd, QStringLiteral("ZLP-") + tag + u'-' + QLatin1String(n));
    f.units << trpdb::unit(s, inna, QStringLiteral("ZLP-") + tag + QStringLiteral("-H"))
            << trpdb::unit(s, prd, QStringLiteral("ZLP-") + tag + QStringLiteral("-F"));
    for (const QString &nsr : f.units)
        f.items << trpdb::productionItem(s, nsr);
    const QString other = order(s, f.gpr, QStringLiteral("ZLP-INNE-") + tag);
    // C's item moves to another order of the same group. C then fits by group and by being loaded,
    // and the sole reason to leave it out is that its item already stands on an order.
    EXPECT_TRUE(s.run(
        QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPR = %1 WHERE ID = %2").arg(other, f.items[2])));
    const QString zo = stockdb::header(s, "ZO");
    const QString dpz = orddb::line(s, zo, prd, QStringLiteral("1"));
    EXPECT_TRUE(s.run(
        QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_ZSZ = %1 WHERE ID = %2").arg(orddb::detail(s, dpz), f.units[1])));
    f.lpe = trpdb::waybill(s, trpdb::vehicle(s, QStringLiteral("TSM-ZLP-") + tag), 0);
    // Indexes 0, 2 and 3 are A, C and H. B is not loaded: its unit hangs on an order detail of
    // dpz, and the waybill's delivery-list line names dpz, so B can be found by that way alone.
    for (const int i : {0, 2, 3})
        trpdb::loaded(s, f.lpe, f.units[i]);
    trpdb::line(s, f.lpe, prd, QStringLiteral("1"), dpz);
    f.zpr = order(s, f.gpr, QStringLiteral("ZLP-") + tag);
    return f;
}

// The order each item stands on ("-" none), in the fixture's order.
QString ordersOf(DictionarySession &s, const CarriedUnits &f)
{
    // Sorting by FK_NSR gives the order in which the fixture made the units, whatever keys the
    // items have. COALESCE keeps a place for an unattached item; LIST would drop a null and shift
    // the items after it.
    return s.value(QStringLiteral("SELECT LIST(Z, ',') FROM (SELECT COALESCE(FK_ZPR, '-') AS Z FROM "
                                  "ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID IN (%1) ORDER BY FK_NSR)")
                       .arg(f.items.join(u',')));
}

}   // namespace

TEST(WaybillPlanning, AnOrderTakesTheWaybillsUnitsOfItsGroup)
{
    DictionarySession s;
    const CarriedUnits f = carriedUnits(s, QStringLiteral("RAZ"));
    const QString other =
        s.value(QStringLiteral("SELECT FK_ZPR FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ") + f.items[2]);
    EXPECT_EQ(attached(s, f.zpr, f.lpe, f.gpr), f.zpr + QStringLiteral("|2"));
    EXPECT_EQ(ordersOf(s, f), QStringList({f.zpr, f.zpr, other, QStringLiteral("-"), QStringLiteral("-")}).join(u','))
        << "the loaded unit and the one of the line's order item; not the one on another order, of another "
           "group or on no waybill";
    // The production model's rules hold for the attached items: the quantities add up (one item per unit),
    // the planned quantity is the items' on orders, and every attached item has its stages 1..n.
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT COUNT(*) FROM NUMERY_SERYJNE N WHERE N.ID IN (%1) AND (N.RD_ILOSC_ZAPLANOWANA <> "
                    "(SELECT COALESCE(SUM(I.ZPRPZ_ILOSC), 0) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.FK_NSR = N.ID "
                    "AND I.FK_ZPR IS NOT NULL) OR (SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I "
                    "WHERE I.FK_NSR = N.ID) <> 1)")
                    .arg(f.units.join(u','))),
        QStringLiteral("0"));
    // The query counts items that break the rule, so 0 means none does. Stages 1, 2, 3 with a
    // stage count of 3 pass: three different numbers, highest 3, lowest 1. Stages 1, 2, 4 fail
    // because the highest is 4, and an item without stages fails on the count above 0.
    EXPECT_EQ(
        s.value(
            QStringLiteral(
                "SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.FK_ZPR = %1 AND NOT (I.RD_ILOSC_ETAPOW "
                "> 0 AND I.RD_ILOSC_ETAPOW = (SELECT COUNT(DISTINCT E.LP) FROM ETAPY_PRODUKCJI E WHERE "
                "E.FK_ZPRPZ = I.ID) AND I.RD_ILOSC_ETAPOW = (SELECT MAX(E.LP) FROM ETAPY_PRODUKCJI E WHERE "
                "E.FK_ZPRPZ = I.ID) AND (SELECT MIN(E.LP) FROM ETAPY_PRODUKCJI E WHERE E.FK_ZPRPZ = I.ID) = 1)")
                .arg(f.zpr)),
        QStringLiteral("0"));
    EXPECT_EQ(attached(s, f.zpr, f.lpe, f.gpr), f.zpr + QStringLiteral("|0")) << "nothing left to attach";
    // A waybill in planning (status 1) gives its units too.
    trpdb::setStatus(s, f.lpe, 1);
    const QString next = order(s, f.gpr, QStringLiteral("ZLP-RAZ-2"));
    // F's unit, index 4, is now loaded as well. A and B already stand on the first order, C on
    // another and H is of another group, so the new order can take F alone and the count is 1.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_POZYCJE (ID, FK_LPE, FK_NSR) VALUES "
                                     "(NEXT VALUE FOR G_LPP_ID, %1, %2)")
                          .arg(f.lpe, f.units[4])));
    EXPECT_EQ(attached(s, next, f.lpe, f.gpr), next + QStringLiteral("|1"));
}

TEST(WaybillPlanning, RefusedOrdersAttachNothing)
{
    DictionarySession s;
    const CarriedUnits f = carriedUnits(s, QStringLiteral("ODM"));
    const QString started = order(s, f.gpr, QStringLiteral("ZLP-ODM-2"), 2);
    // This is the state before any attachment: C keeps the order the fixture gave it and the other
    // four have none. Comparing the whole text after each refusal shows that no item was attached
    // and that C's was not moved either.
    const QString none = QStringLiteral("-,-,")
        + s.value(QStringLiteral("SELECT FK_ZPR FROM "
                                 "ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ")
                  + f.items[2])
        + QStringLiteral(",-,-");
    // The waybill cases keep a valid order and the order cases a waybill in status 0, so each code
    // has one possible cause. Status 1 is missing here because a waybill in planning does give its
    // units.
    const struct
    {
        const char *name;
        int status;
        QString zpr, lpe;
        const char *expected;
    } cases[] = {
        {"no waybill", 0, f.zpr, QStringLiteral("987654321"), "-856|0"},
        {"waybill on the road", 2, f.zpr, f.lpe, "-861|0"},
        {"returned waybill", 3, f.zpr, f.lpe, "-861|0"},
        {"unknown order", 0, QStringLiteral("987654321"), f.lpe, "-470|0"},
        {"order in production", 0, started, f.lpe, "-482|0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        trpdb::setStatus(s, f.lpe, c.status);
        EXPECT_EQ(attached(s, c.zpr, c.lpe, f.gpr), QLatin1String(c.expected));
        EXPECT_EQ(ordersOf(s, f), none);
    }
}

TEST(WaybillPlanning, AnAttachmentRefusedUndoesTheOthers)
{
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    const CarriedUnits f = carriedUnits(first, QStringLiteral("DWA"));
    ASSERT_TRUE(first.tech().CommitTrans());
    first.tech().StartTrans();
    // The second workstation holds B's unattached item: A is attached first, then B is refused.
    EXPECT_TRUE(second.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET NUMER_PARTII = 'Q' WHERE ID = ")
                           + f.items[1]));
    EXPECT_EQ(attached(first, f.zpr, f.lpe, f.gpr), QStringLiteral("-475|0"));
    // The check runs in the first session's own transaction, which would see A's attachment if it
    // had stayed. The refusal at B must therefore have undone A's item, and the next check shows
    // that A's stages are gone too.
    EXPECT_EQ(first.value(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = ") + f.zpr),
              QStringLiteral("0"));
    EXPECT_EQ(first.value(QStringLiteral("SELECT COUNT(*) FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ = ") + f.items[0]),
              QStringLiteral("0"));
    second.tech().RollbackTrans();
    second.tech().StartTrans();
    // The first session repeats the call without a rollback of its own. The result of 2 shows that
    // the refusal left its transaction usable and that B's item is free once the second session
    // has rolled back.
    EXPECT_EQ(attached(first, f.zpr, f.lpe, f.gpr), f.zpr + QStringLiteral("|2"));
    first.tech().RollbackTrans();
    first.tech().StartTrans();
    // The committed rows go again.
    const QString units = f.units.join(u',');
    // The order follows the references: the waybill that carries the units, then the items, then
    // the orders the items stood on, and the units last. Deleting orders by group removes both the
    // fixture's order and the other one that holds C's item.
    const QStringList sprzatanie = {
        QStringLiteral("DELETE FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + f.lpe,
        QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR IN (%1)").arg(units),
        QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE WHERE FK_GPR = ") + f.gpr,
        QStringLiteral("DELETE FROM NUMERY_SERYJNE WHERE ID IN (%1)").arg(units)};
    for (const QString &sql : sprzatanie)
        EXPECT_TRUE(second.run(sql)) << sql.toStdString();
    EXPECT_TRUE(second.tech().CommitTrans());
    second.tech().StartTrans();
}

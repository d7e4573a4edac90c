// SPDX-License-Identifier: GPL-3.0-or-later
// Documents and document items loaded onto a waybill as units: the free units of an item's order
// detail and the unit an item names, never one already on a waybill, a quantity limiting one item's
// units, the refusals with nothing loaded, and two workstations loading one item at once.

#include "OrdersDbSupport.h"
#include "TestDatabase.h"
#include "TransportDbSupport.h"

namespace {

// "PO_WYNIK|PO_ID_LPP" of the procedure called as the program calls it.
QString unitsLoaded(DictionarySession &s, const char *procedure, const QString &inputs)
{
    // The procedure's name and its inputs are put into the text, because a statement can't take a
    // procedure's name as a parameter. COALESCE turns a missing key into an empty text; without it
    // the null would make R null and the count or refusal code would be lost. A run that loads
    // nothing so reads "0|".
    return s.value(QStringLiteral("EXECUTE BLOCK RETURNS (R VARCHAR(40)) AS DECLARE W INTEGER; DECLARE L INTEGER; "
                                  "BEGIN EXECUTE PROCEDURE %1(%2) RETURNING_VALUES :L, :W; R = W || '|' || "
                                  "COALESCE(L, ''); SUSPEND; END")
                       .arg(QLatin1String(procedure), inputs));
}

// The units loaded on the waybill, by their numbers in key order.
QString unitsOf(DictionarySession &s, const QString &lpe)
{
    // The rows are sorted by the key of the loading, not by the unit, so the text also shows the
    // order in which the procedure loaded them.
    return s.value(QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT N.NUMER_SERYJNY AS X FROM LISTY_PRZEWOZOWE_POZYCJE "
                                  "P JOIN NUMERY_SERYJNE N ON N.ID = P.FK_NSR WHERE P.FK_LPE = %1 ORDER BY P.ID)")
                       .arg(lpe));
}

// An order with two items: A whose detail has units <tag>-1 .. -3, B naming unit <tag>-B itself.
struct UnitsFixture
{
    QString dew, a, b, lpe;
    QStringList units;   // -1, -2, -3, -B
};

// The fixture builds both ways from an item to a unit. Units 1 to 3 point to A's order detail
// through FK_ZSZ, while B's item points to its unit through FK_NSR and that unit has no detail.
// The waybill is made in status 0, the one in which units can be loaded.
UnitsFixture unitsFixture(DictionarySession &s, const QString &tag)
{
    UnitsFixture f;
    const QString prd = sysdict::product(s, QStringLiteral("LPP-") + tag);
    f.dew = stockdb::header(s, "ZO");
    f.a = orddb::line(s, f.dew, prd, QStringLiteral("3"));
    f.b = orddb::line(s, f.dew, prd, QStringLiteral("1"));
    const QString zsz = orddb::detail(s, f.a);
    for (const char *n : {"1", "2", "3", "B"})
        f.units << trpdb::unit(s, prd, tag + u'-' + QLatin1String(n));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_ZSZ = %1 WHERE ID = %2").arg(zsz, f.units[i])));
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_NSR = %1 WHERE ID = %2").arg(f.units[3], f.b)));
    f.lpe = trpdb::waybill(s, trpdb::vehicle(s, QStringLiteral("TSM-LPP-") + tag), 0);
    return f;
}

// Gives the highest loading key on the waybill, or an empty text when nothing is loaded. The tests
// compare it with the key the procedure returns, which must be that of the last unit loaded.
QString lastLoaded(DictionarySession &s, const QString &lpe)
{
    return s.value(QStringLiteral("SELECT MAX(ID) FROM LISTY_PRZEWOZOWE_POZYCJE WHERE FK_LPE = ") + lpe);
}

}   // namespace

TEST(WaybillUnits, ADocumentsFreeUnitsLoadedOnce)
{
    DictionarySession s;
    const UnitsFixture f = unitsFixture(s, QStringLiteral("DEW"));
    // Unit 2 already stands on another waybill.
    const QString other = trpdb::waybill(s, trpdb::vehicle(s, QStringLiteral("TSM-LPP-INNY")), 0);
    trpdb::loaded(s, other, f.units[1]);
    const QString dew = QStringLiteral("%1, %2");
    const QString loaded = unitsLoaded(s, "P_DEW_TO_LPP", dew.arg(f.lpe, f.dew));
    // Of the four units, unit 2 is taken by the other waybill, so three are loaded: 1 and 3
    // through A's detail and B through its own item. The second half of the result must be the key
    // of the last of them.
    EXPECT_EQ(loaded, QString(QStringLiteral("3|") + lastLoaded(s, f.lpe)));
    EXPECT_EQ(unitsOf(s, f.lpe), QStringLiteral("DEW-1 DEW-3 DEW-B"));
    // Unit 2 counts as 1 because of the other waybill. As the four values are equal, the list
    // needs no sorting.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(STATUS_TRANSPORTU) FROM NUMERY_SERYJNE WHERE ID IN (%1)")
                          .arg(f.units.join(u','))),
              QStringLiteral("1,1,1,1"));
    EXPECT_EQ(unitsLoaded(s, "P_DEW_TO_LPP", dew.arg(f.lpe, f.dew)), QStringLiteral("0|")) << "nothing left";
}

TEST(WaybillUnits, AQuantityOfOneItem)
{
    DictionarySession s;
    const UnitsFixture f = unitsFixture(s, QStringLiteral("DPZ"));
    // "loaded|whether the key is the last loaded unit's".
    const auto item = [&](const QString &dpz, const char *ilosc) -> QString {
        const QString r =
            unitsLoaded(s, "P_DPZ_TO_LPP", QStringLiteral("%1, %2, %3").arg(f.lpe, dpz, QLatin1String(ilosc)));
        // The key differs from run to run, so it is replaced by the word "last" when it matches.
        // For "0|" the key part is empty while the waybill already holds units, so nothing is
        // added and the result is plain "0".
        return r.section(u'|', 0, 0)
            + (r.section(u'|', 1) == lastLoaded(s, f.lpe) ? QStringLiteral("|last") : QString());
    };
    EXPECT_EQ(item(f.a, "2"), QStringLiteral("2|last"));
    EXPECT_EQ(unitsOf(s, f.lpe), QStringLiteral("DPZ-1 DPZ-2"));
    // The first call took two of A's three units, so one is left. 0 means no limit here, not a
    // request for nothing.
    EXPECT_EQ(item(f.a, "0"), QStringLiteral("1|last")) << "0: the rest of the item";
    EXPECT_EQ(item(f.b, "0"), QStringLiteral("1|last")) << "the unit the item names";
    EXPECT_EQ(unitsOf(s, f.lpe), QStringLiteral("DPZ-1 DPZ-2 DPZ-3 DPZ-B"));
    EXPECT_EQ(item(f.a, "0"), QStringLiteral("0"));
}

TEST(WaybillUnits, RefusalsLoadNothing)
{
    DictionarySession s;
    stockdb::refusalsInPolish(s);
    const UnitsFixture f = unitsFixture(s, QStringLiteral("ODM"));
    // The inputs keep "%1" where the waybill's key goes. The case without a waybill has a made-up
    // number there and no "%1", and the loop calls arg only where the marker is present.
    const struct
    {
        const char *name;
        const char *procedure;
        int status;
        QString inputs;
        const char *expected;
    } cases[] = {
        {"planned waybill", "P_DEW_TO_LPP", 1, QStringLiteral("%1, ") + f.dew, "-861|"},
        {"returned waybill", "P_DPZ_TO_LPP", 3, QStringLiteral("%1, %2, 0").arg(QStringLiteral("%1"), f.a), "-861|"},
        {"unknown document", "P_DEW_TO_LPP", 0, QStringLiteral("%1, 987654321"), "-911|"},
        {"unknown item", "P_DPZ_TO_LPP", 0, QStringLiteral("%1, 987654321, 0"), "-1326|"},
        {"no waybill", "P_DEW_TO_LPP", 0, QStringLiteral("987654321, ") + f.dew, "-856|"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The status is set for each case since they share one waybill. The cases with unknown
        // keys run in status 0, so the status can't be what refuses them.
        trpdb::setStatus(s, f.lpe, c.status);
        const QString inputs = c.inputs.contains(QStringLiteral("%1")) ? c.inputs.arg(f.lpe) : c.inputs;
        EXPECT_EQ(unitsLoaded(s, c.procedure, inputs), QLatin1String(c.expected));
        EXPECT_EQ(unitsOf(s, f.lpe), QString());
    }
}

TEST(WaybillUnits, TwoWorkstationsLoadingOneItem)
{
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    const UnitsFixture f = unitsFixture(first, QStringLiteral("DWA"));
    const QString other = trpdb::waybill(first, trpdb::vehicle(first, QStringLiteral("TSM-LPP-DWA-2")), 0);
    ASSERT_TRUE(first.tech().CommitTrans());
    first.tech().StartTrans();

    // Both sessions ask for the same item with no limit, each for its own waybill, so they compete
    // for the same three units.
    const QString item = QStringLiteral("%1, ") + f.a + QStringLiteral(", 0");
    EXPECT_EQ(unitsLoaded(first, "P_DPZ_TO_LPP", item.arg(f.lpe)).section(u'|', 0, 0), QStringLiteral("3"));
    EXPECT_EQ(unitsLoaded(second, "P_DPZ_TO_LPP", item.arg(other)), QStringLiteral("-110|"))
        << "the units are being loaded by the first";
    EXPECT_EQ(unitsOf(second, other), QString());
    ASSERT_TRUE(first.tech().CommitTrans());
    first.tech().StartTrans();
    // The second session needs a new transaction to go on from the first's commit. It then gets 0
    // loaded instead of the conflict code, as the three units already stand on the first waybill.
    second.tech().RollbackTrans();
    second.tech().StartTrans();
    EXPECT_EQ(unitsLoaded(second, "P_DPZ_TO_LPP", item.arg(other)), QStringLiteral("0|")) << "each unit loaded once";
    EXPECT_EQ(unitsOf(second, f.lpe), QStringLiteral("DWA-1 DWA-2 DWA-3"));
    // The committed rows go again.
    EXPECT_TRUE(
        second.run(QStringLiteral("DELETE FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID IN (%1, %2)").arg(f.lpe, other)));
    EXPECT_TRUE(second.tech().CommitTrans());
    second.tech().StartTrans();
}

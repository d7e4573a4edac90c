// SPDX-License-Identifier: GPL-3.0-or-later
// The issue of a customer order's reserved goods onto a draft issue document, run through its record:
// the lines made, the reservations and batches moved, the link, the partial issue of one line, and
// the refusals that write nothing; after every case no reservation names a missing line and the
// reserved sums of STANY equal those of REZERWACJE.

#include "OrdersDbSupport.h"
#include "RecordTestSupport.h"
#include "TestDatabase.h"

using namespace sysdict;
using namespace orddb;

namespace ordissue {

// Holds a session and one product, and turns what the procedure did into short strings, so a test
// compares whole results at once: lines() for a document, state() before and after a refusal,
// broken() for the reservation totals.
struct Issue
{
    // Must stay declared before prd, whose initialiser already uses it; as a reference it also
    // requires the session to outlive this object.
    DictionarySession &s;
    // Made when `Issue t{s}` leaves it out of the braces, with a key drawn for it, so figures
    // filtered by this product come from one test's own goods.
    QString prd = keptProduct(s, QStringLiteral("WZO-") + key(s, "G_PRD_ID"));

    // Runs the procedure; "result:line".
    QString run(const QString &zo, const QString &target, const QString &dpz = QStringLiteral("0"),
                const QString &ilosc = QStringLiteral("0"))
    {
        TvynRecord out;
        // A PI_DPZ_ID of 0 takes the whole order, otherwise only that order line; a PI_ILOSC of 0
        // sets no limit, so everything still reserved moves.
        const int r = s.execute(QStringLiteral("P_DPZ_WYDANIE_Z_ZAMOWIENIA"),
                                {{"PI_DPZ_ID", dpz},
                                 {"PI_ID_DEW_ZAMOWIENIE", zo},
                                 {"PI_ID_DEW_WYDANIE", target},
                                 {"PI_UZT_ID", "1"},
                                 {"PI_ILOSC", ilosc}},
                                &out);
        // The line is read only after execute() has filled `out`. A refusal reads like "-518:0",
        // and callers split the two halves at the colon.
        return QStringLiteral("%1:%2").arg(r).arg(out[QStringLiteral("PO_DPZ_ID")]);
    }

    // The lines of a document: "quantity product order-line reserved[batch]" in line order.
    QString lines(const QString &dew)
    {
        // An order line of 5 with 3 reserved from a batch reads "5.0000 - 3.0000[B]"; Z in place
        // of the dash marks a line that names an order line. With no reservation the inner LIST is
        // null, which nulls the joined blank as well, and COALESCE drops both. TRIM is there
        // because IIF pads its empty branch to the width of '[B]'.
        return s.value(
            QStringLiteral(
                "SELECT COALESCE(LIST(X, ' | '), '') FROM (SELECT CAST(L.ILOSC AS NUMERIC(18,4)) || ' ' || "
                "IIF(L.FK_DPZ_ZAMOWIENIE_ = 0, '-', 'Z') || COALESCE(' ' || (SELECT LIST(Z.RZW_ILOSC || "
                "TRIM(IIF(Z.FK_RZW_PRT IS NULL, '', '[B]')), ',') FROM REZERWACJE Z WHERE Z.FK_RZW_DPZ = L.ID), '') "
                "AS X FROM DOKUMENTY_POZYCJE L WHERE L.FK_DEW = %1 ORDER BY L.LP, L.ID)")
                .arg(dew));
    }

    // Everything a refusal must leave as it was.
    QString state()
    {
        // Each LIST is wrapped in COALESCE because an empty table gives null, and one null would
        // turn the whole concatenation into null, making any two states look equal. The IDs are
        // included so that a reservation moved to another line shows even when the sums stay the
        // same.
        return s.value(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM DOKUMENTY_POZYCJE) || '/' || (SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA) || "
            "'/' || (SELECT COALESCE(LIST(ID || '=' || FK_RZW_DPZ || ':' || RZW_ILOSC, ','), '') FROM REZERWACJE) || "
            "'/' || (SELECT COALESCE(LIST(ID || '=' || ILOSC_REZ || ':' || ILOSC_REZ_PARTIE, ','), '') FROM STANY) || "
            "'/' || (SELECT COALESCE(LIST(ID || '=' || RD_WARTOSC, ','), '') FROM DOKUMENTY_EWIDENCJA) "
            "FROM RDB$DATABASE"));
    }

    // "" while the invariants hold.
    QString broken()
    {
        // Reservations with a null line are left out on purpose; only those naming a line that
        // does not exist are counted.
        const QString orphans =
            s.value(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE Z WHERE Z.FK_RZW_DPZ IS NOT NULL AND NOT EXISTS "
                                   "(SELECT 1 FROM DOKUMENTY_POZYCJE L WHERE L.ID = Z.FK_RZW_DPZ)"));
        // Plain reservations must add up to ILOSC_REZ and those naming a batch to
        // ILOSC_REZ_PARTIE, per product and warehouse, both taken from the reserving line. With 4
        // plain and 5 from a batch the row must hold 4 and 5, not 9 in either. The inner COALESCE
        // makes a stock row without reservations expect 0. All of STANY is checked, not just this
        // product.
        const QString sums = s.value(QStringLiteral(
            "SELECT COUNT(*) FROM STANY S WHERE S.ILOSC_REZ <> COALESCE((SELECT SUM(Z.RZW_ILOSC) FROM "
            "REZERWACJE Z JOIN DOKUMENTY_POZYCJE L ON L.ID = Z.FK_RZW_DPZ WHERE Z.FK_RZW_PRT IS NULL AND "
            "L.FK_PRD = S.FK_PRD AND L.RD_FK_MGZ = S.FK_MGZ), 0) OR S.ILOSC_REZ_PARTIE <> COALESCE((SELECT "
            "SUM(Z.RZW_ILOSC) FROM REZERWACJE Z JOIN DOKUMENTY_POZYCJE L ON L.ID = Z.FK_RZW_DPZ WHERE "
            "Z.FK_RZW_PRT IS NOT NULL AND L.FK_PRD = S.FK_PRD AND L.RD_FK_MGZ = S.FK_MGZ), 0)"));
        QStringList out;
        if (orphans != QLatin1String("0"))
            out << orphans + QStringLiteral(" reservations of no line");
        if (sums != QLatin1String("0"))
            out << sums + QStringLiteral(" stock rows whose reserved sums differ");
        // Joining an empty list gives an empty string, which Qt compares equal to the QString()
        // the tests expect; otherwise the failure message shows the counts.
        return out.join(QStringLiteral("; "));
    }

    // A receipt of 20 approved; its batch.
    QString receivedBatch()
    {
        // received() gives the receipt's line, and the batch is found as the one that line brought
        // in.
        return s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = ")
                       + received(s, prd, QStringLiteral("20")));
    }
    QString approvedOrder()
    {
        // Approved while still empty; orderLine() takes it back to draft each time it adds a line.
        const QString zo = stockdb::header(s, "ZO");
        approveOrder(s, zo);
        return zo;
    }
    QString links(const QString &zo, const QString &target)
    {
        // Direction matters: the order is FK_DEW and the issue is FK_DEW_POWIAZANY.
        return s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND "
                                      "FK_DEW_POWIAZANY = %2 AND RODZAJ_POWIAZANIA = 2")
                           .arg(zo, target));
    }
};

// An approved order line: written while the order is a draft, the order approved after.
QString orderLine(DictionarySession &s, const QString &zo, const QString &prd, const char *ilosc,
                  const char *cena = "10")
{
    // Status 1 is the draft status. Every call takes the whole order through draft and back to
    // approved, so the tests add all their lines before reserving anything.
    EXPECT_TRUE(s.run(vyn::test::StatusBezKsiegowania(zo, 1)));
    const QString dpz = line(s, zo, prd, QLatin1String(ilosc), QLatin1String(cena));
    approveOrder(s, zo);
    return dpz;
}

}   // namespace ordissue

using namespace ordissue;

// The issue follows what is reserved, not what is ordered: of lines of 4, 6 and 2 with 4, 5 and 0
// reserved, it gets two lines, of 4 and 5.
TEST(OrderIssue, TheReservedGoodsMoveOntoTheIssue)
{
    DictionarySession s;
    Issue t{s};
    const QString batch = t.receivedBatch();
    const QString zo = t.approvedOrder();
    const QString a = orderLine(s, zo, t.prd, "4", "12.5");
    const QString b = orderLine(s, zo, t.prd, "6");
    const QString c = orderLine(s, zo, t.prd, "2");   // nothing reserved: no line
    // The order is approved by now, so the change goes through the helper for approved documents.
    // A discount of 10 and rate 2 are set so that the copied values can be told from defaults.
    EXPECT_TRUE(s.run(vyn::test::ZapisZatwierdzonego(
        zo, QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RABAT = 10, FK_SVT = 2 WHERE ID = ") + a)));
    reserve(s, a, QStringLiteral("4"));
    reserve(s, b, QStringLiteral("5"), batch);
    const QString wz = stockdb::header(s, "WZ");
    // Asserted before the call, so that a later failure of the same check points at the procedure
    // and not at the setup.
    ASSERT_EQ(t.broken(), QString());

    const QString result = t.run(zo, wz);
    EXPECT_EQ(result.section(u':', 0, 0), QStringLiteral("2"));
    const QString last = result.section(u':', 1, 1);
    EXPECT_EQ(t.lines(wz), QStringLiteral("4.0000 Z 4.0000 | 5.0000 Z 5.0000[B]"));
    // The second half of the answer is the newest line of the issue, here the one made from b.
    EXPECT_EQ(s.value(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + wz), last);
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(FK_DPZ_ZAMOWIENIE_, ',') FROM (SELECT FK_DPZ_ZAMOWIENIE_ FROM "
                                     "DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP)")
                          .arg(wz)),
              a + u',' + b);
    // The order line's price, discount and rate; the batch kept on the moved reservation.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CENA_WALUTA || '/' || RABAT || '/' || FK_SVT || '/' || FK_PRD FROM "
                                     "DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND FK_DPZ_ZAMOWIENIE_ = %2")
                          .arg(wz, a)),
              QStringLiteral("12.5000/10.0000/2/") + t.prd);
    // `last` is b's line, the one reserved from a batch, so its moved reservation must still name
    // that batch.
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_RZW_PRT FROM REZERWACJE WHERE FK_RZW_DPZ = ") + last), batch);
    // The ordered quantities stay; only the reservations have left the order.
    EXPECT_EQ(t.lines(zo), QStringLiteral("4.0000 - | 6.0000 - | 2.0000 -"));
    EXPECT_EQ(t.links(zo, wz), QStringLiteral("1"));
    EXPECT_NE(s.value(QStringLiteral("SELECT RD_WARTOSC FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + wz),
              QStringLiteral("0.0000"))
        << "the issue valued";
    EXPECT_EQ(t.broken(), QString());
    (void)c;

    // Run again: nothing is reserved any more.
    const QString before = t.state();
    EXPECT_EQ(t.run(zo, wz), QStringLiteral("-518:0"));
    EXPECT_EQ(t.state(), before);
    EXPECT_EQ(t.links(zo, wz), QStringLiteral("1"));
    // The issue approved takes exactly the reserved stock.
    EXPECT_EQ(post(s, wz), 1);
    // 20 received less the 4 and 5 issued leaves 11.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ILOSC FROM STANY WHERE FK_MGZ = 1 AND FK_PRD = ") + t.prd),
              QStringLiteral("11"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT PRT_ILOSC_MAX FROM PARTIE WHERE ID = ") + batch), QStringLiteral("9"));
    EXPECT_EQ(t.broken(), QString());
}

// The draft issue deleted gives the order's lines the reservations it took, batches and all; its
// link goes with it.
TEST(OrderIssue, TheDraftDeletedGivesTheReservationsBack)
{
    DictionarySession s;
    Issue t{s};
    const QString batch = t.receivedBatch();
    const QString zo = t.approvedOrder();
    const QString a = orderLine(s, zo, t.prd, "4");
    const QString b = orderLine(s, zo, t.prd, "6");
    reserve(s, a, QStringLiteral("4"));
    reserve(s, b, QStringLiteral("5"), batch);
    const QString wz = stockdb::header(s, "WZ");
    // Asserted, since deleting an issue that took nothing would prove nothing about giving back.
    ASSERT_EQ(t.run(zo, wz).section(u':', 0, 0), QStringLiteral("2"));
    ASSERT_EQ(t.lines(zo), QStringLiteral("4.0000 - | 6.0000 -"));

    TvynRecord out;
    EXPECT_EQ(s.execute(QStringLiteral("P_DEW_USUN"), {{"PI_DEW_ID", wz}}, &out), 1);
    // Line b gets back the 5 it had, still tied to the batch, and is not topped up to its ordered
    // 6.
    EXPECT_EQ(t.lines(zo), QStringLiteral("4.0000 - 4.0000 | 6.0000 - 5.0000[B]"));
    EXPECT_EQ(t.links(zo, wz), QStringLiteral("0"));
    EXPECT_EQ(t.broken(), QString());
}

// One line given: at most PI_ILOSC of its reservations, split, the rest stays on the order line.
TEST(OrderIssue, PartOfOneLine)
{
    DictionarySession s;
    Issue t{s};
    const QString batch = t.receivedBatch();
    const QString zo = t.approvedOrder();
    const QString a = orderLine(s, zo, t.prd, "5");
    const QString b = orderLine(s, zo, t.prd, "3");
    reserve(s, a, QStringLiteral("5"), batch);
    reserve(s, b, QStringLiteral("3"));
    // The cases build on one another and must keep their order: each call adds a line to the same
    // issue. Of a's 5, the first takes 2 and the second the remaining 3; the third asks for 7 of b
    // and gets the 3 reserved.
    const struct
    {
        const char *name;
        QString dpz;
        const char *ilosc;
        const char *issue;   // the issue's lines after the call
        const char *order;   // the order's
    } cases[] = {
        {"2 of 5", a, "2", "2.0000 Z 2.0000[B]", "5.0000 - 3.0000[B] | 3.0000 - 3.0000"},
        {"all the rest of it", a, "0", "2.0000 Z 2.0000[B] | 3.0000 Z 3.0000[B]", "5.0000 - | 3.0000 - 3.0000"},
        {"more than reserved", b, "7", "2.0000 Z 2.0000[B] | 3.0000 Z 3.0000[B] | 3.0000 Z 3.0000",
         "5.0000 - | 3.0000 -"},
    };
    const QString wz = stockdb::header(s, "WZ");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t.run(zo, wz, c.dpz, QLatin1String(c.ilosc)).section(u':', 0, 0), QStringLiteral("1"));
        EXPECT_EQ(t.lines(wz), QLatin1String(c.issue));
        EXPECT_EQ(t.lines(zo), QLatin1String(c.order));
        // Three calls onto the same issue still leave a single link.
        EXPECT_EQ(t.links(zo, wz), QStringLiteral("1"));
        EXPECT_EQ(t.broken(), QString());
    }
}

// Refusals write nothing: the order's and the target's kind and status, nothing reserved.
TEST(OrderIssue, Refusals)
{
    DictionarySession s;
    Issue t{s};
    received(s, t.prd, QStringLiteral("20"));
    const QString zo = t.approvedOrder();
    const QString a = orderLine(s, zo, t.prd, "5");
    reserve(s, a, QStringLiteral("5"));
    // Approved and with a line, but never reserved, so only the missing reservation can refuse it.
    const QString bare = t.approvedOrder();
    orderLine(s, bare, t.prd, "5");
    const QString draftOrder = stockdb::header(s, "ZO");
    // The draft order does hold a reservation, so its refusal comes from its status and not from
    // having nothing to move.
    reserve(s, line(s, draftOrder, t.prd, QStringLiteral("1")), QStringLiteral("1"));
    const QString wz = stockdb::header(s, "WZ");
    const QString approvedWz = stockdb::header(s, "WZ");
    EXPECT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(approvedWz)));
    const QString pz = stockdb::header(s, "PZ");
    const QString zd = stockdb::header(s, "ZD");
    // A draft issue like wz except for its warehouse, which isolates that check.
    const QString other = stockdb::header(s, "WZ", QString(), QString(), stockdb::warehouse(s, QStringLiteral("M-ZO")));
    // An order of 0 answers 0, not a negative code. "not an order" also passes an approved target
    // yet gets -657 rather than -376, so the order is judged before the target. In the last case
    // line `a` does have 5 reserved, but under another order, so it counts as nothing reserved.
    const struct
    {
        const char *name;
        QString zo, target, dpz;
        const char *result;
    } cases[] = {
        {"no order", QStringLiteral("0"), wz, QStringLiteral("0"), "0:0"},
        {"an unknown order", QStringLiteral("99999999"), wz, QStringLiteral("0"), "-911:0"},
        {"not an order", wz, approvedWz, QStringLiteral("0"), "-657:0"},
        {"a supplier order", zd, wz, QStringLiteral("0"), "-657:0"},
        {"a draft order", draftOrder, wz, QStringLiteral("0"), "-373:0"},
        {"no target", zo, QStringLiteral("0"), QStringLiteral("0"), "-1326:0"},
        {"an unknown target", zo, QStringLiteral("99999999"), QStringLiteral("0"), "-911:0"},
        {"an approved target", zo, approvedWz, QStringLiteral("0"), "-376:0"},
        {"a receipt", zo, pz, QStringLiteral("0"), "-1326:0"},
        {"an order as target", zo, draftOrder, QStringLiteral("0"), "-1326:0"},
        {"another warehouse", zo, other, QStringLiteral("0"), "-1326:0"},
        {"nothing reserved", bare, wz, QStringLiteral("0"), "-518:0"},
        {"a line of another order", bare, wz, a, "-518:0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = t.state();
        EXPECT_EQ(t.run(c.zo, c.target, c.dpz), QLatin1String(c.result));
        EXPECT_EQ(t.state(), before);
        EXPECT_EQ(t.broken(), QString());
    }
    // The codes above are ordinary answers of the procedure; none of them may be recorded by the
    // session as a refusal.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

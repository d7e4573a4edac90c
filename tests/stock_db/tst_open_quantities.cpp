// SPDX-License-Identifier: GPL-3.0-or-later
// The stock row's open quantities follow their documents in the same transaction: what reserving
// drafts still miss in reservations, what approved supplier orders still await, what entrusted
// batches still hold; a product whose stock is not kept gets none.

#include "LedgerSupport.h"

using namespace stockdb;

namespace {

// "to reserve/ordered/entrusted" of the product's stock row in warehouse 1, "none" without one.
QString open(DictionarySession &s, const QString &prd)
{
    // RDB$DATABASE has exactly one row, so the statement answers even when no stock row matches;
    // the inner select is then null and COALESCE turns it into "none".
    return s.value(QStringLiteral("SELECT COALESCE((SELECT ILOSC_DO_REZERWACJI || '/' || ILOSC_ZAM_DOSTAWCY || '/' || "
                                  "ILOSC_POWIERZONA FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = 1), 'none') FROM "
                                  "RDB$DATABASE")
                       .arg(prd));
}

// The assignment goes into the statement as SQL text, so one call can set several columns
// separated by commas.
bool set(DictionarySession &s, const QString &line, const char *assignment)
{
    return s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET %1 WHERE ID = %2").arg(QLatin1String(assignment), line));
}

}   // namespace

// A draft line counts with its quantity less what is reserved for it, and stops counting once its
// document is approved.
TEST(StockOpenQuantities, ReservingDraftsMissWhatTheirReservationsDoNotHold)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    l.posted("PZ", prd, "10");
    const QString wz = l.doc("WZ");
    const QString line = item(s, wz, prd, QStringLiteral("5"));
    EXPECT_EQ(open(s, prd), QStringLiteral("5.0000/0.0000/0.0000"));
    // The first argument puts "%1" back into the text, because add() fills in the key later; the
    // line's ID takes the second place.
    add(s, "G_RZW_ID",
        QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (%1, %2, 2)")
            .arg(QStringLiteral("%1"), line));
    // 5 on the line less 2 reserved leaves 3; after the line drops to 4, the same reservation
    // leaves 2.
    EXPECT_EQ(open(s, prd), QStringLiteral("3.0000/0.0000/0.0000"));
    EXPECT_TRUE(set(s, line, "ILOSC = 4, ILOSC_JM = 4"));
    EXPECT_EQ(open(s, prd), QStringLiteral("2.0000/0.0000/0.0000"));
    EXPECT_EQ(l.approved(wz), 1);
    EXPECT_EQ(open(s, prd), QStringLiteral("0.0000/0.0000/0.0000"));

    // Made without the ledger's kept(), this product gets no stock row from an identical draft
    // line, so the answer is "none" and not zeros.
    const QString plain = sysdict::product(s, QStringLiteral("NIESTANOWY-O"));
    item(s, l.doc("WZ"), plain, QStringLiteral("5"));
    EXPECT_EQ(open(s, plain), QStringLiteral("none"));
}

TEST(StockOpenQuantities, ApprovedSupplierOrdersAwaitWhatIsNotRealised)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString zd = l.doc("ZD");
    const QString line = item(s, zd, prd, QStringLiteral("10"));
    // A draft order does not create a stock row; the approval below does, with all 10 awaited.
    EXPECT_EQ(open(s, prd), QStringLiteral("none"));
    EXPECT_EQ(l.approved(zd), 1);
    struct Step
    {
        const char *assignment;
        const char *expected;
    };
    // The steps act on one line in turn, so their order matters. 10 ordered less 4 realised leaves
    // 6; 12 realised leaves 0, not -2. STATUS_REALIZACJI = 1 brings the awaited quantity to 0
    // although nothing is realised, and setting it back to 0 restores the 10.
    const Step steps[] = {
        {"RD_ILOSC_ZREALIZOWANA = 4", "0.0000/6.0000/0.0000"},
        {"RD_ILOSC_ZREALIZOWANA = 12", "0.0000/0.0000/0.0000"},
        {"RD_ILOSC_ZREALIZOWANA = 0, STATUS_REALIZACJI = 1", "0.0000/0.0000/0.0000"},
        {"STATUS_REALIZACJI = 0", "0.0000/10.0000/0.0000"},
    };
    EXPECT_EQ(open(s, prd), QStringLiteral("0.0000/10.0000/0.0000"));
    for (const Step &step : steps) {
        EXPECT_TRUE(set(s, line, step.assignment));
        EXPECT_EQ(open(s, prd), QLatin1String(step.expected)) << step.assignment;
    }
    // Back in draft, the order is no longer awaited, but the stock row stays, with zeros instead
    // of "none".
    EXPECT_EQ(l.drafted(zd), 1);
    EXPECT_EQ(open(s, prd), QStringLiteral("0.0000/0.0000/0.0000"));
}

TEST(StockOpenQuantities, EntrustedBatchesHoldWhatIsLeftOfThem)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString pz = l.doc("PZ");
    const QString line = item(s, pz, prd, QStringLiteral("5"));
    // Marked while the document is still a draft, so that the approval posts the 5 as entrusted.
    EXPECT_TRUE(set(s, line, "MATERIAL_POWIERZONY = 1"));
    EXPECT_EQ(l.approved(pz), 1);
    EXPECT_EQ(open(s, prd), QStringLiteral("0.0000/0.0000/5.0000"));
    const QString wz = l.doc("WZ");
    item(s, wz, prd, QStringLiteral("2"));
    EXPECT_EQ(l.approved(wz), 1);
    // The issue takes 2 of the batch's 5, so 3 are left.
    EXPECT_EQ(open(s, prd), QStringLiteral("0.0000/0.0000/3.0000"));
    EXPECT_EQ(l.drafted(wz), 1);
    // Withdrawing the issue has two effects: the batch holds 5 again, and the draft line, which
    // has no reservation, misses its 2.
    EXPECT_EQ(open(s, prd), QStringLiteral("2.0000/0.0000/5.0000"));
    EXPECT_EQ(l.drafted(pz), 1);
    // Withdrawing the receipt clears only the entrusted quantity; the issue is still a draft and
    // still misses 2.
    EXPECT_EQ(open(s, prd), QStringLiteral("2.0000/0.0000/0.0000"));
    EXPECT_EQ(l.broken(prd), QString());
}

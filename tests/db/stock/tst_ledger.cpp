// SPDX-License-Identifier: GPL-3.0-or-later
// The stock ledger on the database: receipts into batches, issues from them, returns, transfers,
// back-dated documents and reservations, each step checked against an independent sum of the
// approved lines; a refusal changes nothing; STATUS never reaches 2 without the posting.

#include "LedgerSupport.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <random>
#include <tuple>

using namespace stockdb;

namespace {

// Keeps only the text before the first colon, since the ledger's answers read "result:line":
// "-378:512" gives "-378". A result without a colon comes back whole, so the helper also takes a
// bare code.
QString code(const QString &result)
{
    return result.section(QLatin1Char(':'), 0, 0);
}

// The days (DATA_EWIDENCJI) on which the product's balance in warehouse 1 ends below 0, from an
// independent sum of the approved moving lines dated on or before each day ("" when none).
QString negativeDays(DictionarySession &s, const QString &prd)
{
    // The candidate days come from the product's lines of any status, but only approved ones are
    // summed, so a day that has nothing but drafts is tested without changing the sum. Days
    // between two lines need no test, because the balance cannot move there. Each quantity is
    // rounded to 4 decimals before it is added, which is how the ledger adds a line too.
    return s.value(
        QStringLiteral("SELECT COALESCE(LIST(X.DZIEN, ' '), '') FROM (SELECT DISTINCT RD_DATA_EWIDENCJI AS DZIEN "
                       "FROM DOKUMENTY_POZYCJE WHERE FK_PRD = %1) X WHERE (SELECT COALESCE(SUM(D.RD_DKM_KIERUNEK * "
                       "ROUND(D.ILOSC, 4)), 0) FROM DOKUMENTY_POZYCJE D WHERE D.FK_PRD = %1 AND D.RD_STATUS = 2 AND "
                       "D.RD_DKM_GRUPA = 0 AND D.RD_FK_MGZ = 1 AND D.KOREKTA NOT IN (2, 3) AND "
                       "D.RD_DATA_EWIDENCJI <= X.DZIEN) < 0")
            .arg(prd));
}

// The open quantities of the product's stock row in warehouse 1 against an independent sum over
// the lines and their headers ("" when they agree): what open reserving lines still miss in
// reservations, what approved supplier orders not realised still await.
QString openFiguresDiffer(DictionarySession &s, const QString &prd)
{
    // A missing stock row counts as 0 on the stored side. MAXVALUE with 0 cuts each line off
    // separately: a line of 8 with 3 reserved adds 5, one of 8 with 9 reserved adds 0 rather than
    // taking 1 off another line. In a mismatch the stored pair stands left of "<>" and the summed
    // pair right. The single arg() fills each %1 in the text.
    return s.value(
        QStringLiteral(
            "SELECT IIF(X.R = X.SR AND X.Z = X.SZ, '', X.SR || '/' || X.SZ || ' <> ' || X.R || '/' || X.Z) FROM "
            "(SELECT COALESCE((SELECT ILOSC_DO_REZERWACJI FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = 1), 0) AS SR, "
            "COALESCE((SELECT ILOSC_ZAM_DOSTAWCY FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = 1), 0) AS SZ, "
            "COALESCE((SELECT SUM(MAXVALUE(D.ILOSC - COALESCE((SELECT SUM(Z.RZW_ILOSC) FROM REZERWACJE Z WHERE "
            "Z.FK_RZW_DPZ = D.ID), 0), 0)) FROM DOKUMENTY_POZYCJE D JOIN DOKUMENTY_EWIDENCJA E ON E.ID = D.FK_DEW "
            "JOIN DOKUMENTY K ON K.ID = E.FK_DKM WHERE D.FK_PRD = %1 AND E.FK_MGZ = 1 AND E.STATUS < 2 AND "
            "K.DOKUMENT_REZERWUJACY = 1 AND D.KOREKTA = 0 AND D.STATUS_REALIZACJI <> 1), 0) AS R, "
            "COALESCE((SELECT SUM(MAXVALUE(D.ILOSC - D.RD_ILOSC_ZREALIZOWANA, 0)) FROM DOKUMENTY_POZYCJE D JOIN "
            "DOKUMENTY_EWIDENCJA E ON E.ID = D.FK_DEW JOIN DOKUMENTY K ON K.ID = E.FK_DKM WHERE D.FK_PRD = %1 AND "
            "E.FK_MGZ = 1 AND E.STATUS = 2 AND K.GRUPA = 3 AND K.KIERUNEK = 1 AND D.STATUS_REALIZACJI <> 1), 0) "
            "AS Z FROM RDB$DATABASE) X")
            .arg(prd));
}

}   // namespace

// One product goes through three receipts in turn, so the prices and batches expected at each step
// build on the steps before it. Changing a quantity or price early in the test shifts the later
// figures.
TEST(StockLedger, ReceiptsMakeBatchesThatAddUpToTheLine)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();

    // A receipt without batches: one batch of the line, the prices, one history row.
    const QString pz = l.doc("PZ");
    // item() returns the key of the new line; batches, prices and refusals are looked up by it
    // below.
    const QString line = item(s, pz, prd, QStringLiteral("10"), QStringLiteral("2.50"));
    // Success is "1:0", result 1 and no line to blame. A refusal puts a negative code first and
    // the key of the offending line second.
    EXPECT_EQ(l.approve(pz), QStringLiteral("1:0"));
    EXPECT_EQ(l.stock(prd), QStringLiteral("10.0000"));
    // PRT_ILOSC_MAX is the quantity already issued from the batch, not a ceiling, so a batch just
    // received shows 0. What remains in it is PRT_ILOSC - PRT_ILOSC_MAX.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT COUNT(*) || ':' || MIN(PRT_ILOSC) || ':' || MIN(PRT_ILOSC_MAX) FROM PARTIE WHERE "
                          "FK_PRT_DPZ = %1")
                          .arg(line)),
              QStringLiteral("1:10.0000:0.0000"));
    // With a single purchase the last, highest, lowest, weighted and base prices all equal 2.50.
    // The final column ties the price change to the receipt's line, so a later reader of the stock
    // row can find where the price came from.
    EXPECT_EQ(
        s.value(
            QStringLiteral(
                "SELECT OSTATNIA_CENA_ZAKUPU || '/' || NAJWYZSZA_CENA_ZAKUPU || '/' || NAJNIZSZA_CENA_ZAKUPU || '/' "
                "|| SREDNIOWAZONA_CENA_ZAKUPU || '/' || RD_CENA_ZAKUPU_PODSTAWOWA || '/' || "
                "FK_DPZ_PRZYCZYNA_ZMIANY_CENY FROM STANY WHERE FK_PRD = %1")
                .arg(prd)),
        QStringLiteral("2.5000/2.5000/2.5000/2.5000/2.5000/%1").arg(line));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || ':' || MIN(FK_DPZ) FROM HISTORIA_CEN_ZAKUPU WHERE FK_PRD = %1")
                          .arg(prd)),
              QStringLiteral("1:%1").arg(line));
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(pz)),
              QStringLiteral("2"));

    // Batches entered on the line's buffer row: 6 + 4 for a line of 10, two batches; a second
    // receipt at 4.00 moves the weighted price.
    const auto entered = [&](const QString &dew, const char *ilosc, std::initializer_list<const char *> parts) {
        // Makes the line and a buffer row of the same quantity, ties them through FK_DPZ_, and
        // hangs the batches on the buffer row, not on the line. The approval is what moves them
        // over to the line. The line's key is returned because both the refusal and the batch
        // queries go by it.
        const QString dpz = item(s, dew, prd, QLatin1String(ilosc), QStringLiteral("4.00"));
        const QString pbf = bufferLine(s, "PRZYCHODY_BUFOR", dew, prd, QLatin1String(ilosc), QStringLiteral("4.00"));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET FK_DPZ_ = %1 WHERE ID = %2").arg(dpz, pbf)));
        for (const char *q : parts)
            add(s, "G_PRT_ID",
                QStringLiteral("INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, FK_PRT_PBF, PRT_ILOSC) VALUES (%1, %2, %3, %4)")
                    .arg(QStringLiteral("%1"), prd, pbf, QLatin1String(q)));
        return dpz;
    };
    // The lambda is used for a split that adds up and later for one that does not; only the
    // quantities differ between the two cases.
    const QString pz2 = l.doc("PZ");
    const QString two = entered(pz2, "10", {"6", "4"});
    EXPECT_EQ(l.approve(pz2), QStringLiteral("1:0"));
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT LIST(PRT_ILOSC, ' ') FROM (SELECT PRT_ILOSC FROM PARTIE WHERE FK_PRT_DPZ = %1 ORDER BY ID)")
                    .arg(two)),
        QStringLiteral("6.0000 4.0000"));
    // drawn() lists what a document moved batch by batch, for a receipt as well as for an issue.
    EXPECT_EQ(l.drawn(pz2), QStringLiteral("6.0000 4.0000"));
    // The weighted price is (10 * 2.50 + 10 * 4.00) / 20 = 3.25; the highest moves up to 4.00 and
    // the lowest stays at 2.50.
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT SREDNIOWAZONA_CENA_ZAKUPU || '/' || NAJWYZSZA_CENA_ZAKUPU || '/' || NAJNIZSZA_CENA_ZAKUPU "
                    "FROM STANY WHERE FK_PRD = %1")
                    .arg(prd)),
        QStringLiteral("3.2500/4.0000/2.5000"));
    EXPECT_EQ(l.broken(prd), QString());

    // 6 + 3 for a line of 10: refused on that line, nothing changed.
    const QString pz3 = l.doc("PZ");
    // 6 + 3 = 9 does not cover the line's 10, and the ledger refuses rather than making up a batch
    // for the missing 1.
    const QString bad = entered(pz3, "10", {"6", "3"});
    // Taken after the draft, its buffer row and its batches are written, so a difference found
    // below can come only from the refused approval.
    const QString before = l.snapshot(prd);
    EXPECT_EQ(l.approve(pz3), QStringLiteral("-412:%1").arg(bad));
    EXPECT_EQ(l.snapshot(prd), before);
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(pz3)),
              QStringLiteral("0"));
    // The entered batches still hang on the buffer row: the refusal has not moved them to the
    // line.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(bad)),
              QStringLiteral("0"));

    // Three lines of 0.3333333 received: 0.9999.
    const QString thirds = l.kept();
    const QString pz4 = l.doc("PZ");
    for (int i = 0; i < 3; ++i)
        item(s, pz4, thirds, QStringLiteral("0.3333333"));
    // Rounding is done per line: 0.3333333 becomes 0.3333 and three of them make 0.9999. Summing
    // first and rounding after would give 1.0000, and the stock would no longer match its lines.
    EXPECT_EQ(code(l.approve(pz4)), QStringLiteral("1"));
    EXPECT_EQ(l.stock(thirds), QStringLiteral("0.9999"));
    EXPECT_EQ(l.broken(thirds), QString());
}

TEST(StockLedger, IssuesNeverTakeMoreThanTheBatchesHold)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    // posted() makes, fills and approves a document in one call and returns the key of its line,
    // not of the document; docOf() leads from the line to the document.
    const QString receipt = l.posted("PZ", prd, "10");

    const QString wz = l.doc("WZ");
    item(s, wz, prd, QStringLiteral("4"));
    EXPECT_EQ(l.approve(wz), QStringLiteral("1:0"));
    EXPECT_EQ(l.stock(prd), QStringLiteral("6.0000"));
    // Read as a column of its own, the quantity comes back as "4"; joined with || inside the SQL
    // it is text with four decimals, such as "0.0000" above. Expected strings have to follow the
    // way the value is read.
    EXPECT_EQ(s.value(QStringLiteral("SELECT PRT_ILOSC_MAX FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(receipt)),
              QStringLiteral("4"));
    EXPECT_EQ(l.drawn(wz), QStringLiteral("4.0000"));

    // 7 with 6 left: refused, still a draft, no batch row.
    const QString before = l.snapshot(prd);
    const QString wz2 = l.doc("WZ");
    const QString seven = item(s, wz2, prd, QStringLiteral("7"));
    EXPECT_EQ(l.approve(wz2), QStringLiteral("-378:%1").arg(seven));
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(wz2)),
              QStringLiteral("0"));
    EXPECT_EQ(l.drawn(wz2), QString());
    EXPECT_EQ(l.snapshot(prd), before);

    // Three lines, the third short: no line posted.
    const QString wz3 = l.doc("WZ");
    // The first two lines fit into the 6 left (2 + 2 = 4) and only the third fails, as 2 remain
    // for 3. Whatever the earlier lines drew has to be undone, which is why both drawn() and the
    // snapshot are checked.
    item(s, wz3, prd, QStringLiteral("2"));
    item(s, wz3, prd, QStringLiteral("2"));
    const QString third = item(s, wz3, prd, QStringLiteral("3"));
    EXPECT_EQ(l.approve(wz3), QStringLiteral("-378:%1").arg(third));
    EXPECT_EQ(l.drawn(wz3), QString());
    EXPECT_EQ(l.snapshot(prd), before);
    EXPECT_EQ(l.broken(prd), QString());

    // Neither a product whose stock is not kept nor a service moves stock.
    const QString free = sysdict::product(s, QStringLiteral("NK-%1").arg(key(s, "G_PRD_ID")));
    // The service has KONTROLUJ_STAN set as well, so it is USLUGA alone that keeps it out of
    // stock. Extra columns and their values are passed as two SQL fragments, each starting with a
    // comma.
    const QString service = sysdict::product(s, QStringLiteral("US-%1").arg(key(s, "G_PRD_ID")),
                                             QStringLiteral(", KONTROLUJ_STAN, USLUGA"), QStringLiteral(", 1, 1"));
    const QString wz4 = l.doc("WZ");
    item(s, wz4, free, QStringLiteral("5"));
    item(s, wz4, service, QStringLiteral("5"));
    EXPECT_EQ(code(l.approve(wz4)), QStringLiteral("1"));
    // "none" means that the product has no stock row at all; a row that was emptied reads
    // "0.0000". Approving these lines must not even create the row.
    EXPECT_EQ(l.stock(free), QStringLiteral("none"));
    EXPECT_EQ(l.stock(service), QStringLiteral("none"));
}

// Having enough stock today is not enough for an issue dated in the past: the balance has to stay
// at 0 or above on each day from its own date onwards.
TEST(StockLedger, ABackDatedIssueMustBeAffordableOnEveryLaterDay)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const struct
    {
        const char *kind;
        const char *day;
        const char *ilosc;
    } history[] = {{"PZ", "2025-03-10", "10"}, {"WZ", "2025-03-15", "8"}, {"PZ", "2025-03-20", "10"}};
    // The balances by day are 10 on 03-10, 2 on 03-15 and 12 on 03-20. The low point of 2 in the
    // middle is what the next issue runs into.
    for (const auto &h : history)
        l.posted(h.kind, prd, h.ilosc, h.day);
    ASSERT_EQ(l.stock(prd), QStringLiteral("12.0000"));
    const QString before = l.snapshot(prd);
    // Taking 5 on 03-12 leaves 5 that day but 2 - 5 = -3 on 03-15, so it is refused although 12
    // are in stock at the end.
    const QString early = l.doc("WZ", "2025-03-12");
    item(s, early, prd, QStringLiteral("5"));
    EXPECT_EQ(code(l.approve(early)), QStringLiteral("-378"));
    EXPECT_EQ(l.snapshot(prd), before);
    // The same 5 after the last receipt meets no later low point: 12 - 5 = 7.
    const QString late = l.doc("WZ", "2025-03-21");
    item(s, late, prd, QStringLiteral("5"));
    EXPECT_EQ(code(l.approve(late)), QStringLiteral("1"));
    EXPECT_EQ(l.stock(prd), QStringLiteral("7.0000"));
    EXPECT_EQ(l.broken(prd), QString());
}

// PZ 10 on 03-10, PZ 10 on 03-01, WZ 10 on 03-05 (drawing the later batch): the 03-01 receipt back
// to draft would leave 03-05 at -10, so it is refused with nothing changed; the 03-10 one too.
TEST(StockLedger, NoUnpostingLeavesADayNegative)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    // The receipt with the later date is posted first, so that its batch exists before the other
    // one. The order of posting and the order of dates differ on purpose here, and swapping the
    // two calls would change which batch the issue draws.
    const QString late = l.docOf(l.posted("PZ", prd, "10", "2025-03-10"));
    const QString early = l.docOf(l.posted("PZ", prd, "10", "2025-03-01"));
    l.posted("WZ", prd, "10", "2025-03-05");
    const QString before = l.snapshot(prd);
    // The two refusals have different grounds. Without the early receipt, 03-05 ends at -10.
    // Without the late one no day is negative (10 - 10 = 0), but the issue has drawn from its
    // batch.
    for (const QString &pz : {early, late}) {
        EXPECT_EQ(code(l.draft(pz)), QStringLiteral("-707"));
        EXPECT_EQ(l.snapshot(prd), before);
    }
    // Through the status procedure as the program calls it: the same refusal, the receipt approved.
    TvynRecord out;
    // The status procedure gives its code in PO_WYNIK, a bare number without the line part, so
    // code() is not needed. The status read next shows that the document was left at 2.
    sysdict::run(s, "P_DEW_2TO1", {{"PI_DEW_ID", early}}, &out);
    EXPECT_EQ(out[QStringLiteral("PO_WYNIK")], QStringLiteral("-707"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(early)),
              QStringLiteral("2"));
    EXPECT_EQ(negativeDays(s, prd), QString());
    EXPECT_EQ(l.broken(prd), QString());

    // A receipt whose batch an issue drew and a return gave all back keeps the two lines' moves.
    const QString p2 = l.kept();
    const QString pz = l.docOf(l.posted("PZ", p2, "5", "2025-03-01"));
    const QString wz = l.posted("WZ", p2, "2", "2025-03-02");
    // After this return the batch's net issued quantity is 0 again and the stock is 5 - 2 + 2 = 5.
    // A check of the net quantity alone would let the receipt go, while the moves of the issue and
    // the return still point to its batch.
    ASSERT_EQ(l.approved(l.correction("KWZ", wz, "-2", "2025-03-03")), 1);
    const QString przed = l.snapshot(p2);
    EXPECT_EQ(code(l.draft(pz)), QStringLiteral("-707"));
    EXPECT_EQ(l.snapshot(p2), przed);
    EXPECT_EQ(l.broken(p2), QString());
}

// A seeded history of receipts, issues, returns, unpostings and approvals again, each dated on a
// random day, with the other writers of the open quantities between them (reservations made and
// released through the reservation procedures outside any edit, lines put straight into drafts, a
// supplier order's realised quantity): after every step the ledger's invariants hold, no day's
// balance is below 0 and the open quantities equal an independent sum.
TEST(StockLedger, ASeededHistoryNeverLeavesADayNegative)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    // The seed is fixed so that a failing step can be met again. Each draw moves the generator on,
    // so adding or dropping a losuj() call changes all steps after it. The standard fixes the
    // engine's sequence but not the distribution's, so another standard library may produce a
    // different history.
    std::mt19937 los(242);
    // Both bounds are included: losuj(0, 8) can give 0 and 8. Where a list is indexed, the upper
    // bound is size() - 1 and the list has to be non-empty.
    const auto losuj = [&](int od, int doo) { return std::uniform_int_distribution<int>(od, doo)(los); };
    // The first two lists hold keys of documents, approved ones and drafts, and a document moves
    // between them as it is approved or withdrawn. The third holds keys of issue lines, and a line
    // stays in it even while its document is a draft.
    QStringList zatwierdzone, szkice, wydania;
    QString zamowienie;
    // The counters take in approvals and withdrawals alike, accepted and refused; they are judged
    // once, after the loop.
    int przyjete = 0, odmowy = 0;
    for (int krok = 0; krok < 300; ++krok) {
        SCOPED_TRACE(krok);
        // The day is padded to two digits, so 7 gives "2025-03-07". The text is kept in a named
        // QByteArray because doc() takes a char pointer, which must stay valid for the whole step.
        const QByteArray dzien = QStringLiteral("2025-03-%1").arg(losuj(1, 20), 2, 10, QLatin1Char('0')).toLatin1();
        const QByteArray ilosc = QByteArray::number(losuj(1, 9));
        // Stays empty when the step has no document to approve. A branch that fills it hands the
        // document to the shared approval block after the switch.
        QString dew;
        const int operacja = losuj(0, 8);
        SCOPED_TRACE(operacja);
        switch (operacja) {
        // New documents get two of the nine numbers, so they come up twice as often as, say, a
        // withdrawal. The line of an issue is remembered before it is known whether the approval
        // will pass.
        case 0:
        case 1: {
            const bool przyjecie = losuj(0, 1) == 0;
            dew = l.doc(przyjecie ? "PZ" : "WZ", dzien.constData());
            const QString linia = item(s, dew, prd, QString::fromLatin1(ilosc));
            if (!przyjecie)
                wydania << linia;
            break;
        }
        case 2:
            // The issue picked may still be a draft, or its quantity may have been returned
            // already. Such a return is expected to be refused, and the block after the switch
            // checks that the refusal changed nothing.
            if (!wydania.isEmpty())
                dew = l.correction("KWZ", wydania[losuj(0, int(wydania.size()) - 1)], "-1", dzien.constData());
            break;
        case 3:
            // A withdrawal either moves the document from the approved list to the drafts or
            // leaves both lists and the snapshot as they were. Keeping the lists in step with the
            // database matters, because later steps pick their documents from them.
            if (!zatwierdzone.isEmpty()) {
                const QString d = zatwierdzone[losuj(0, int(zatwierdzone.size()) - 1)];
                const QString before = l.snapshot(prd);
                if (l.drafted(d) > 0) {
                    zatwierdzone.removeOne(d);
                    szkice << d;
                    ++przyjete;
                } else {
                    EXPECT_EQ(l.snapshot(prd), before);
                    ++odmowy;
                }
            }
            break;
        case 4:
            // takeAt() removes the draft from the list while it is tried; if the approval is
            // refused, the block after the switch puts it back, otherwise it goes to the approved
            // ones.
            if (!szkice.isEmpty())
                dew = szkice.takeAt(losuj(0, int(szkice.size()) - 1));
            break;
        case 5:
        case 6: {
            // A reservation of a draft issue's line made or released outside any edit.
            const QString linia = s.value(
                QStringLiteral("SELECT FIRST 1 D.ID FROM DOKUMENTY_POZYCJE D JOIN DOKUMENTY_EWIDENCJA E ON E.ID = "
                               "D.FK_DEW WHERE D.FK_PRD = %1 AND E.STATUS < 2 AND D.RD_REZERWACJA = 1 AND D.KOREKTA = "
                               "0 ORDER BY MOD(D.ID * 7919, %2)")
                    .arg(prd)
                    .arg(losuj(1, 97)));
            // The break leaves only the switch: the checks at the end of the step still run.
            if (linia.isEmpty())
                break;
            // The answers of both procedures are left unread on purpose of the history: a
            // reservation may be turned down for lack of free stock, and that is a legal step.
            // What counts is that the open quantities agree with the independent sum afterwards.
            if (operacja == 5)
                s.execute(QStringLiteral("P_DPZ_REZERWUJ"),
                          {{"PI_DPZ_ID", linia}, {"PI_ILOSC", QString::fromLatin1(ilosc)}, {"PI_MAX", "1"}});
            else
                s.execute(QStringLiteral("P_RZW_REZERWACJE"),
                          {{"PI_ILOSC", "0"}, {"PI_DPZ_ID_REZERWUJACY", linia}, {"PI_TRYB", "-1"}});
            break;
        }
        case 7:
            // A line put straight into a draft issue (the repair path writes lines so).
            if (!szkice.isEmpty()) {
                // The drafts also include receipts and returns, so the kind is read first and only
                // a WZ gets the extra line. The line joins the list of issue lines, so a later
                // return can name it.
                const QString d = szkice[losuj(0, int(szkice.size()) - 1)];
                if (s.value(QStringLiteral("SELECT K.KOD FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = "
                                           "E.FK_DKM WHERE E.ID = %1")
                                .arg(d))
                    == QLatin1String("WZ"))
                    wydania << item(s, d, prd, QString::fromLatin1(ilosc));
            }
            break;
        default:
            // The supplier order: approved once, its realised quantity moving.
            if (zamowienie.isEmpty()) {
                // The order is made once, on the first time this branch is reached, and its line's
                // key marks that it exists. It is not put on the approved list, so no later step
                // withdraws it.
                const QString zd = l.doc("ZD", dzien.constData());
                zamowienie = item(s, zd, prd, QStringLiteral("12"));
                ASSERT_EQ(l.approved(zd), 1);
            } else {
                // The range reaches past the ordered 12: a realised 5 leaves 7 awaited, while 13
                // or 14 must leave 0 and not a negative quantity.
                EXPECT_TRUE(
                    s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RD_ILOSC_ZREALIZOWANA = %1 WHERE ID = %2")
                              .arg(losuj(0, 14))
                              .arg(zamowienie)));
            }
        }
        if (!dew.isEmpty()) {
            // The new or reopened draft is already written at this point, so the comparison after
            // a refusal covers the approval alone.
            const QString before = l.snapshot(prd);
            if (l.approved(dew) > 0) {
                zatwierdzone << dew;
                ++przyjete;
            } else {
                EXPECT_EQ(l.snapshot(prd), before);
                szkice << dew;
                ++odmowy;
            }
        }
        // ASSERT ends the test at the first step that breaks a rule. Going on would only repeat
        // the same damage in each later step and hide the operation that the traces name.
        ASSERT_EQ(negativeDays(s, prd), QString());
        ASSERT_EQ(l.broken(prd), QString());
        ASSERT_EQ(openFiguresDiffer(s, prd), QString());
    }
    // The history exercised both outcomes.
    EXPECT_GT(przyjete, 50);
    EXPECT_GT(odmowy, 10);
    EXPECT_EQ(l.tests(prd), QString());
}

// The limit is the end date of a closed run, and it applies to the document's own date in both
// directions, to approving and to withdrawing.
TEST(StockLedger, NothingDatedInAClosedValuationMoves)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    l.posted("PZ", prd, "10", "2025-03-10");
    const QString issue = l.posted("WZ", prd, "3", "2025-03-12");
    // An open run does not close anything; the closed one ends on 15 March.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES "
                                     "(NEXT VALUE FOR G_WRZ_ID, '2025-03-01', '2025-03-15', 1)")));
    // This run covers 03-16 but has ZAMKNIETA 0, so the receipt dated on that day in the table
    // below is accepted.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES "
                                     "(NEXT VALUE FOR G_WRZ_ID, '2025-03-16', '2025-03-31', 0)")));
    const QString before = l.snapshot(prd);
    const struct
    {
        const char *day;
        const char *expected;
    } receipts[] = {{"2025-03-14", "-379"}, {"2025-03-15", "-379"}, {"2025-03-16", "1"}};
    // The closing day itself is still closed: 03-15 is refused and 03-16 passes. The accepted date
    // has to stay last in the table, because the refusals are compared with a snapshot that the
    // accepted receipt makes stale.
    for (const auto &r : receipts) {
        const QString pz = l.doc("PZ", r.day);
        item(s, pz, prd, QStringLiteral("2"));
        EXPECT_EQ(code(l.approve(pz)), QLatin1String(r.expected)) << r.day;
        if (QLatin1String(r.expected) != QLatin1String("1")) {
            EXPECT_EQ(l.snapshot(prd), before) << r.day;
            EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(pz)),
                      QStringLiteral("0"));
        }
    }
    // Taken anew, since the receipt of 03-16 was posted after the first snapshot.
    const QString after = l.snapshot(prd);
    // Withdrawing has a code of its own, -1266, where approving in the closed period answers -379.
    EXPECT_EQ(code(l.draft(l.docOf(issue))), QStringLiteral("-1266"));
    EXPECT_EQ(l.snapshot(prd), after);
    // 10 received, 3 issued and the 2 of 03-16: 10 - 3 + 2 = 9.
    EXPECT_EQ(l.stock(prd), QStringLiteral("9.0000"));

    // The document procedures answer the ledger's code; a document that moves nothing is approved.
    const QString late =
        l.doc("WZ", "2025-03-13", QStringLiteral("1"), QStringLiteral(", STATUS"), QStringLiteral(", 1"));
    // The document starts at status 1, set through the extra columns, because P_DEW_1TO2 is the
    // step from 1 to 2. The approval date passed, 03-20, lies after the closed run, but the
    // document's own 03-13 decides. After the refusal the status is still 1, not 0.
    item(s, late, prd, QStringLiteral("1"));
    EXPECT_EQ(sysdict::run(s, "P_DEW_1TO2", {{"PI_DEW_ID", late}, {"PI_DATA_ZATWIERDZENIA", "2025-03-20"}}),
              QStringLiteral("-379"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(late)),
              QStringLiteral("1"));
    // Dated inside the closed run as well, yet approved: its only product does not keep stock, so
    // there is nothing to post and no date to defend.
    const QString plain = l.doc("WZ", "2025-03-13");
    item(s, plain, sysdict::product(s, QStringLiteral("NIESTANOWY-W")), QStringLiteral("1"));
    EXPECT_EQ(l.approved(plain), 1);
    EXPECT_EQ(l.broken(prd), QString());
}

TEST(StockLedger, NoIssueTakesStockOthersHoldReserved)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    l.posted("PZ", prd, "10");
    const QString reserving = l.doc("WZ");
    // Reserving 8 of 10 leaves 2 free. The stock itself stays at 10 until an approval, so the
    // issue of 5 below fails on the reservation and not on the quantity in stock.
    const QString eight = item(s, reserving, prd, QStringLiteral("8"));
    ASSERT_EQ(sysdict::run(s, "P_DPZ_REZERWUJ", {{"PI_DPZ_ID", eight}, {"PI_ILOSC", "8"}, {"PI_MAX", "0"}}),
              QStringLiteral("1"));

    const QString wz = l.doc("WZ");
    item(s, wz, prd, QStringLiteral("5"));
    EXPECT_EQ(code(l.approve(wz)), QStringLiteral("-378"));
    // The document that holds the reservation may take its own 8. The posting uses the reservation
    // up, which leaves 2 in stock and 0 reserved; a reservation left behind would block goods that
    // are gone.
    EXPECT_EQ(code(l.approve(reserving)), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT ILOSC || '/' || ILOSC_REZ FROM STANY WHERE FK_PRD = %1").arg(prd)),
              QStringLiteral("2.0000/0.0000"));
    EXPECT_EQ(l.broken(prd), QString());
}

TEST(StockLedger, BlockedBatchesGoOnlyToTheLineThatReservedThem)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    // X 5 under control (the built-in status 3 blocks issues), Y 2 blocked.
    const QString pz = l.doc("PZ");
    // Two lines of one product give two batches, each found by its line's key, so they can be
    // blocked in two different ways.
    const QString x = item(s, pz, prd, QStringLiteral("5"));
    const QString y = item(s, pz, prd, QStringLiteral("2"));
    ASSERT_EQ(l.approved(pz), 1);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET FK_PRT_SPR = 3 WHERE FK_PRT_DPZ = %1").arg(x)));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET PRT_BLOKADA = 1 WHERE FK_PRT_DPZ = %1").arg(y)));

    const QString wz = l.doc("WZ");
    // The stock row holds 7, but neither batch is open to issues, so even 4 is refused.
    const QString four = item(s, wz, prd, QStringLiteral("4"));
    EXPECT_EQ(l.approve(wz), QStringLiteral("-378:%1").arg(four));
    const QString batchX = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(x));
    // The reservation names the batch and asks for blocked ones to be included. That explicit hold
    // is what opens the batch to this one line; the same draft, refused a moment ago, is approved
    // afterwards without any other change.
    ASSERT_EQ(sysdict::run(s, "P_RZW_REZERWACJE",
                           {{"PI_ILOSC", "4"},
                            {"PI_DPZ_ID_REZERWUJACY", four},
                            {"PI_RBF_ID_REZERWUJACY", "_@NULL"},
                            {"PI_PRT_ID", batchX},
                            {"PI_TRYB", "0"},
                            {"PI_PRT_ROWNIEZ_ZABLOKOWANE", "1"}}),
              QStringLiteral("1"));
    EXPECT_EQ(code(l.approve(wz)), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT PRT_ILOSC_MAX FROM PARTIE WHERE ID = %1").arg(batchX)),
              QStringLiteral("4"));
    // The batch reservation is used up by the issue, so no reserved quantity is left on the stock
    // row.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ILOSC_REZ_PARTIE FROM STANY WHERE FK_PRD = %1").arg(prd)),
              QStringLiteral("0"));
    EXPECT_EQ(l.broken(prd), QString());

    // A product issued from one batch only: 3 + 3 cannot give 4.
    const QString one = l.kept(QStringLiteral(", TYLKO_1_PARTIA"), QStringLiteral(", 1"));
    const QString pz2 = l.doc("PZ");
    item(s, pz2, one, QStringLiteral("3"));
    item(s, pz2, one, QStringLiteral("3"));
    ASSERT_EQ(l.approved(pz2), 1);
    const QString wz2 = l.doc("WZ");
    item(s, wz2, one, QStringLiteral("4"));
    EXPECT_EQ(code(l.approve(wz2)), QStringLiteral("-378"));
    const QString wz3 = l.doc("WZ");
    item(s, wz3, one, QStringLiteral("3"));
    EXPECT_EQ(code(l.approve(wz3)), QStringLiteral("1"));
}

TEST(StockLedger, BackToDraftIsTheExactReverse)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString pz = l.docOf(l.posted("PZ", prd, "10"));

    // Covers the state with the receipt posted and no issue yet; withdrawing the issue has to lead
    // back to exactly this.
    const QString before = l.snapshot(prd);
    const QString wz = l.doc("WZ");
    item(s, wz, prd, QStringLiteral("4"));
    item(s, wz, prd, QStringLiteral("3"));
    ASSERT_EQ(l.approved(wz), 1);
    EXPECT_EQ(l.stock(prd), QStringLiteral("3.0000"));

    // The receipt was drawn from: refused until the issue is a draft again.
    EXPECT_EQ(code(l.draft(pz)), QStringLiteral("-707"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(pz)),
              QStringLiteral("2"));
    // Documents are withdrawn in the reverse order of their use: the issue first gives its
    // quantity back to the batch, and only then can the receipt that made the batch go.
    EXPECT_EQ(l.draft(wz), QStringLiteral("1:0"));
    EXPECT_EQ(l.snapshot(prd), before);
    EXPECT_EQ(l.broken(prd), QString());
    EXPECT_EQ(l.draft(pz), QStringLiteral("1:0"));
    // The receipt's batch is deleted, but the stock row stays with a quantity of 0, so the answer
    // is "0.0000" and not "none".
    EXPECT_EQ(l.stock(prd), QStringLiteral("0.0000"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PARTIE WHERE RD_FK_PRT_PRD = %1").arg(prd)),
              QStringLiteral("0"));
    // Approved again, as the first time.
    EXPECT_EQ(code(l.approve(pz)), QStringLiteral("1"));
    EXPECT_EQ(l.stock(prd), QStringLiteral("10.0000"));

    // A consumed reservation of a batch comes back with the draft.
    const QString wz2 = l.doc("WZ");
    const QString line = item(s, wz2, prd, QStringLiteral("2"));
    ASSERT_EQ(sysdict::run(s, "P_DPZ_REZERWUJ_PARTIE", {{"PI_DPZ_ID", line}, {"PI_ILOSC", "2"}, {"PI_MAX", "0"}}),
              QStringLiteral("1"));
    // Taken with the reservation in place. The approval consumes it, so the equality after the
    // withdrawal shows that the reservation itself came back and not just the stock.
    const QString reserved = l.snapshot(prd);
    ASSERT_EQ(l.approved(wz2), 1);
    EXPECT_EQ(l.drafted(wz2), 1);
    EXPECT_EQ(l.snapshot(prd), reserved);
}

TEST(StockLedger, TransfersMoveStockBetweenWarehouses)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    // The product's key in the code keeps the warehouse's code different from one run to the next.
    const QString b = warehouse(s, QStringLiteral("MM-B-%1").arg(prd));
    l.posted("PZ", prd, "10");

    // A transfer is two documents: MM- in the source warehouse, naming its target in
    // FK_MGZ_DOCELOWY_, and MM+ in the target. Each is approved and withdrawn on its own and posts
    // to its own warehouse.
    const QString out = l.doc("MM-", "2025-03-01", QStringLiteral("1"), QStringLiteral(", FK_MGZ_DOCELOWY_"),
                              QStringLiteral(", %1").arg(b));
    item(s, out, prd, QStringLiteral("3"));
    const QString in = l.doc("MM+", "2025-03-01", b);
    item(s, in, prd, QStringLiteral("3"));
    EXPECT_EQ(l.approved(out), 1);
    EXPECT_EQ(l.approved(in), 1);
    EXPECT_EQ(l.stock(prd), QStringLiteral("7.0000"));
    EXPECT_EQ(l.stock(prd, b), QStringLiteral("3.0000"));
    EXPECT_EQ(l.broken(prd), QString());
    // Only the incoming half is withdrawn. The target's row remains with 0, and the ledger has to
    // hold together with just the outgoing half posted.
    EXPECT_EQ(l.drafted(in), 1);
    EXPECT_EQ(l.stock(prd, b), QStringLiteral("0.0000"));
    EXPECT_EQ(l.broken(prd), QString());
}

TEST(StockLedger, ReturnsGoBackToTheBatchesTheyCameFrom)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString receipt = l.posted("PZ", prd, "10");
    const QString issued = l.posted("WZ", prd, "5");

    // Return 3 of the 5: the same batch, 2 issued; 3 more is beyond the returnable.
    EXPECT_EQ(code(l.approve(l.correction("KWZ", issued, "-3"))), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT PRT_ILOSC_MAX FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(receipt)),
              QStringLiteral("2"));
    EXPECT_EQ(l.stock(prd), QStringLiteral("8.0000"));
    const QString before = l.snapshot(prd);
    // 3 of the 5 issued are back, so only 2 can still be returned and another 3 is refused.
    EXPECT_EQ(code(l.approve(l.correction("KWZ", issued, "-3"))), QStringLiteral("-621"));
    EXPECT_EQ(l.snapshot(prd), before);
    EXPECT_EQ(l.broken(prd), QString());

    // A receipt of 10, 8 issued, 4 returned to the supplier: the goods are gone.
    const QString other = l.kept();
    const QString received = l.posted("PZ", other, "10");
    l.posted("WZ", other, "8");
    // The supplier can be given back only what is still in the receipt's batch: 10 - 8 = 2. So 4
    // is refused and 2 passes, which empties the stock.
    EXPECT_EQ(code(l.approve(l.correction("KPZ", received, "-4"))), QStringLiteral("-1021"));
    EXPECT_EQ(code(l.approve(l.correction("KPZ", received, "-2"))), QStringLiteral("1"));
    EXPECT_EQ(l.stock(other), QStringLiteral("0.0000"));
    EXPECT_EQ(l.broken(other), QString());
}

TEST(StockLedger, StatusReachesTwoOnlyThroughThePosting)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString pz = l.doc("PZ");
    item(s, pz, prd, QStringLiteral("10"));
    // The database itself refuses the plain update, so a caller cannot mark a document approved
    // while its stock was not moved.
    EXPECT_FALSE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1").arg(pz)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(pz)),
              QStringLiteral("0"));
    EXPECT_EQ(l.stock(prd), QStringLiteral("none"));
    // Another document's posting does not open the way for this one.
    const QString other = l.doc("PZ");
    // The other document has no lines, so its posting succeeds without touching stock. It shows
    // that the permission to reach status 2 belongs to the document posted and not to the session
    // or transaction.
    ASSERT_EQ(s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(other)), QStringLiteral("1"));
    EXPECT_FALSE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1").arg(pz)));

    ASSERT_EQ(l.approved(pz), 1);
    // The way back is closed as well: neither a plain change to status 1 nor a delete may leave
    // posted stock without its document.
    EXPECT_FALSE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = %1").arg(pz)));
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(pz)));
    EXPECT_EQ(l.stock(prd), QStringLiteral("10.0000"));
    // Other changes of an approved document pass; a second posting is refused.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UWAGI = 'x' WHERE ID = %1").arg(pz)));
    // A second posting of the same document would count its 10 twice, so it gets a refusal of its
    // own.
    EXPECT_EQ(code(l.approve(pz)), QStringLiteral("-1326"));
    // Unposted, the approved document may be deleted.
    ASSERT_EQ(s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_WYCOFAJ(%1)").arg(pz)), QStringLiteral("1"));
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(pz)));
    EXPECT_EQ(l.stock(prd), QStringLiteral("0.0000"));
}

namespace {

// Committed rows that several attachments see: a product with an approved receipt and drafts.
struct Shared
{
    // The attachment has to stay declared before the transaction: members are built in this order
    // and destroyed in reverse, and the transaction works on the attachment for its whole life.
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr{db};

    QString value(const QString &sql)
    {
        // On a failed query the helper records a test failure with the SQL and the error, then
        // returns an empty string and goes on. The first message in the log is therefore the one
        // to read; later ones may just follow from it.
        const QVariant v = db.selectValue(tr, sql);
        EXPECT_TRUE(v.isValid()) << sql.toStdString() << " " << db.lastError().text.toStdString();
        return v.toString();
    }
    QString product(const QString &code)
    {
        const QString id = value(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
        EXPECT_TRUE(db.execute(
            tr, QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN) VALUES (%1, '%2', 1)").arg(id, code)));
        return id;
    }
    // A document of that kind in the warehouse with one line per product; approved when asked.
    QString document(const char *kind, const QString &mgz, const QStringList &products, const char *ilosc, bool approve)
    {
        // The header is an INSERT from a SELECT on the document kinds, so the kind's code is
        // turned into its key in the same statement. A code that matches no kind would insert no
        // row without raising an error.
        const QString dew = value(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
        EXPECT_TRUE(db.execute(
            tr,
            QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                           "DATA_WYSTAWIENIA) SELECT %1, 'STN-%1', ID, %2, 1, 1, CURRENT_DATE FROM DOKUMENTY "
                           "WHERE KOD = '%3'")
                .arg(dew, mgz, QLatin1String(kind))));
        for (const QString &prd : products)
            EXPECT_TRUE(
                db.execute(tr,
                           QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                                          "ILOSC_JM) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'P', %3, %3)")
                               .arg(dew, prd, QLatin1String(ilosc))));
        // The posting comes before the status, in one transaction, since STATUS 2 is refused for a
        // document that was not posted.
        if (approve) {
            EXPECT_EQ(value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(dew)), QStringLiteral("1"));
            EXPECT_TRUE(
                db.execute(tr, QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1").arg(dew)));
        }
        return dew;
    }
};

// One workstation approving its document in its own no-wait transaction, kept open until committed.
struct Workstation
{
    // Each workstation has an attachment of its own, so its locks and its uncommitted changes are
    // separate from those of the others, as with separate programs.
    vyn::fb::FbAttachment db = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr{db};
    QString dew;
    QString result;   // "" while it has to try again

    // One attempt: the posting and the status, or the refusal rolled back; a stock row held by
    // another workstation is answered -110 (never the engine's conflict) and leaves it to retry.
    bool attempt(int *conflicts)
    {
        // Each attempt begins a new transaction, so that it reads what the others committed since
        // the last one.
        tr.start();
        const QVariant r = db.selectValue(tr, QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(dew));
        EXPECT_TRUE(r.isValid()) << db.lastError().text.toStdString();
        // An engine error is reported as a test failure but then handled like -110: the result
        // stays empty and the next round tries again.
        if (!r.isValid() || r.toInt() == -110) {
            ++*conflicts;
            tr.rollback();
            return false;
        }
        // The return value and the result together tell three cases apart. True means posted, with
        // the transaction still open; false with a result means refused for good; false with an
        // empty result means try again.
        result = r.toString();
        if (result.toInt() > 0)
            return db.execute(tr, QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1").arg(dew));
        tr.rollback();
        return false;
    }
};

// Rounds in which every workstation still waiting tries once; those that posted commit at the end
// of the round, and `seen` gets what a further attachment reads then.
void rounds(std::vector<std::unique_ptr<Workstation>> &stations, int *conflicts, const std::function<void()> &seen)
{
    // The limit turns an endless exchange of conflicts into a reported failure. Eight workstations
    // that compete for one stock row need only a few rounds.
    for (int round = 0; round < 20; ++round) {
        std::vector<Workstation *> posted;
        bool waiting = false;
        for (auto &w : stations) {
            // A workstation with a result has finished, posted or refused, and must not start its
            // transaction again.
            if (!w->result.isEmpty())
                continue;
            if (w->attempt(conflicts))
                posted.push_back(w.get());
            else
                waiting = waiting || w->result.isEmpty();
        }
        // The commits wait until all have tried. A workstation that posted therefore holds its
        // stock row during the attempts of the others, and that is what makes them collide
        // although the code runs on one thread.
        for (Workstation *w : posted)
            EXPECT_TRUE(w->tr.commit());
        if (!posted.empty())
            seen();
        // Refusals alone end the loop. After a round with a posting there is one more pass, which
        // finds nobody left if all are done.
        if (!waiting && posted.empty())
            return;
    }
    ADD_FAILURE() << "the workstations never finished";
}

}   // namespace

TEST(StockLedger, ConcurrentPostingsOfOneBatchAreAnsweredMinus110AndChangeNothing)
{
    Shared shared;
    // These rows are committed and outlive the test, so the code carries the time to keep a
    // repeated run from meeting the old product.
    const QString prd = shared.product(QStringLiteral("STN-RACE-%1").arg(QDateTime::currentMSecsSinceEpoch()));
    shared.document("PZ", QStringLiteral("1"), {prd}, "10", true);
    std::vector<std::unique_ptr<Workstation>> stations;
    // Eight issues of 3 ask for 24 of the 10 in stock: three can be served, which leaves 1, and
    // five have to be refused.
    for (int i = 0; i < 8; ++i) {
        stations.push_back(std::make_unique<Workstation>());
        stations.back()->dew = shared.document("WZ", QStringLiteral("1"), {prd}, "3", false);
    }
    // Until this commit the product, its receipt and the drafts are invisible to the workstations'
    // attachments.
    ASSERT_TRUE(shared.tr.commit());

    vyn::fb::FbAttachment poller = TestDatabase::instance().openAttachment();
    const auto stock = [&] {
        // A new read-only transaction for each reading, so that it sees the latest commit and not
        // the state of an earlier look.
        vyn::fb::FbTransaction read(poller, vyn::fb::FbTransactionMode::ReadOnly);
        return poller
            .selectValue(
                read,
                QStringLiteral("SELECT CAST(ILOSC AS INTEGER) FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = 1").arg(prd))
            .toString();
    };
    QStringList seen{stock()};
    int conflicts = 0;
    rounds(stations, &conflicts, [&] { seen << stock(); });

    QStringList results;
    for (const auto &w : stations)
        results << w->result;
    // Which workstation wins does not matter, so the results are compared sorted. The sort is by
    // text, and "-" comes before "1", so the refusals stand first.
    results.sort();
    EXPECT_EQ(results.join(QLatin1Char(' ')), QStringLiteral("-378 -378 -378 -378 -378 1 1 1"));
    // One posting can succeed per round, and the poller sees each commit as a whole step of 3: 10,
    // 7, 4, 1. A repeated or skipped value would mean a lost update or two postings in one round.
    EXPECT_EQ(seen.join(QLatin1Char(' ')), QStringLiteral("10 7 4 1"));
    // Makes sure that workstations really met on a held row; without a conflict the test would
    // have shown only postings one after another.
    EXPECT_GT(conflicts, 0);
    DictionarySession s;
    EXPECT_EQ(Ledger(s).broken(prd), QString());
}

// A receipt whose batch a stocktaking counts is not deleted: -1258 (the message table's sentence,
// never the engine's foreign-key refusal), nothing changed; without the count it goes.
TEST(StockLedger, AReceiptWhoseBatchAStocktakingCountsStays)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString line = l.posted("PZ", prd, "5");
    const QString dew = l.docOf(line);
    const QString batch = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(line));
    const QString inw =
        add(s, "G_INW_ID", QStringLiteral("INSERT INTO INWENTARYZACJE (ID, KOD, FK_MGZ) VALUES (%1, 'INW/%1', 1)"));
    const QString wpis = add(s, "G_IWP_ID",
                             QStringLiteral("INSERT INTO INWENTARYZACJE_WPISY (ID, FK_INW, FK_PRD, ILOSC_RZECZYWISTA) "
                                            "VALUES (%1, %2, %3, 5)")
                                 .arg(QStringLiteral("%1"), inw, prd));
    // This row, which counts the batch itself, is what blocks the deletion. The stocktaking and
    // its entry for the product stay in place throughout.
    const QString liczona =
        add(s, "G_IPR_ID",
            QStringLiteral("INSERT INTO INWENTARYZACJE_PARTIE (ID, FK_IWP, FK_PRT, ILOSC_RZECZYWISTA) "
                           "VALUES (%1, %2, %3, 5)")
                .arg(QStringLiteral("%1"), wpis, batch));
    const struct
    {
        const char *nazwa;
        QString wynik, stan, dokument;
    } kroki[] = {
        {"liczona", QStringLiteral("-1258"), QStringLiteral("5.0000"), QStringLiteral("2")},
        {"bez inwentaryzacji", QStringLiteral("1"), QStringLiteral("0.0000"), QString()},
    };
    // The order of the two steps matters: the refusal is tried while the count exists, then the
    // count is removed and the same call succeeds. In the second step the document is gone, so its
    // status reads as an empty string, and its 5 have left the stock.
    for (const auto &k : kroki) {
        SCOPED_TRACE(k.nazwa);
        if (k.wynik == QLatin1String("1")) {
            ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM INWENTARYZACJE_PARTIE WHERE ID = %1").arg(liczona)));
        }
        EXPECT_EQ(sysdict::run(s, "P_DEW_USUN", {{"PI_DEW_ID", dew}}), k.wynik);
        EXPECT_EQ(l.stock(prd), k.stan);
        EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew)), k.dokument);
    }
    EXPECT_EQ(l.broken(prd), QString());
}

TEST(StockLedger, AStockRowHeldElsewhereIsAnsweredMinus110ByBothDirections)
{
    Shared shared;
    const QString prd = shared.product(QStringLiteral("STN-HELD-%1").arg(QDateTime::currentMSecsSinceEpoch()));
    const QString approved = shared.document("PZ", QStringLiteral("1"), {prd}, "10", true);
    Workstation holder;
    holder.dew = shared.document("PZ", QStringLiteral("1"), {prd}, "2", false);
    const QString waiting = shared.document("WZ", QStringLiteral("1"), {prd}, "1", false);
    ASSERT_TRUE(shared.tr.commit());
    int conflicts = 0;
    // A true answer leaves the holder's transaction open on purpose: its changed stock row stays
    // locked until the commit further down.
    ASSERT_TRUE(holder.attempt(&conflicts));   // posted, its stock row held until it commits
    Workstation other;
    other.tr.start();
    // The same held row is met by an approval and by a withdrawal. Both run in one transaction, so
    // the first -110 must also leave it usable for the second call. The line part is 0, as no
    // single line is at fault.
    for (const char *posting : {"P_STN_ZAKSIEGUJ", "P_STN_WYCOFAJ"}) {
        const QString dew = QLatin1String(posting) == QLatin1String("P_STN_ZAKSIEGUJ") ? waiting : approved;
        const QVariant r = other.db.selectValue(
            other.tr,
            QStringLiteral("SELECT PO_WYNIK || ':' || PO_DPZ_ID FROM %1(%2)").arg(QLatin1String(posting), dew));
        EXPECT_EQ(r.toString(), QStringLiteral("-110:0")) << posting << " " << other.db.lastError().text.toStdString();
    }
    other.tr.rollback();
    EXPECT_TRUE(holder.tr.commit());
    DictionarySession s;
    Ledger l(s);
    EXPECT_EQ(l.broken(prd), QString());
    // Only the holder's receipt was added: 10 + 2 = 12. Neither of the two calls that met the held
    // row left a trace.
    EXPECT_EQ(l.stock(prd), QStringLiteral("12.0000"));
}

TEST(StockLedger, TransfersBothWaysNeverDeadlock)
{
    Shared shared;
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString a = shared.product(QStringLiteral("STN-A-") + stamp);
    const QString b = shared.product(QStringLiteral("STN-B-") + stamp);
    const QString second = shared.value(QStringLiteral("SELECT NEXT VALUE FOR G_MGZ_ID FROM RDB$DATABASE"));
    ASSERT_TRUE(shared.db.execute(
        shared.tr,
        QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, 'STN-%1', 'S%1')").arg(second)));
    // Each warehouse starts with 10 of both products, so no transfer of 4 depends on another
    // having been posted first.
    for (const QString &mgz : {QStringLiteral("1"), second})
        shared.document("PZ", mgz, {a, b}, "10", true);
    // Out of warehouse 1 and into the second, and back, the lines in both orders.
    const struct
    {
        // The first two documents touch different warehouses and the last two come to rows that
        // those may hold, with the products in the opposite order. If rows were locked in line
        // order and waited for, such pairs could each hold what the other needs.
        const char *kind;
        QString mgz;
        QStringList products;
    } moves[] = {{"MM-", QStringLiteral("1"), {b, a}},
                 {"MM+", second, {b, a}},
                 {"MM-", second, {a, b}},
                 {"MM+", QStringLiteral("1"), {a, b}}};
    std::vector<std::unique_ptr<Workstation>> stations;
    for (const auto &m : moves) {
        stations.push_back(std::make_unique<Workstation>());
        stations.back()->dew = shared.document(m.kind, m.mgz, m.products, "4", false);
    }
    ASSERT_TRUE(shared.tr.commit());
    int conflicts = 0;
    rounds(stations, &conflicts, [] {});
    // A conflict may only delay a transfer. As there is enough stock for all, none may end in a
    // refusal.
    for (const auto &w : stations)
        EXPECT_EQ(w->result, QStringLiteral("1"));
    DictionarySession s;
    Ledger l(s);
    // Each warehouse gives 4 and gets 4 of both products, so 10 - 4 + 4 = 10 everywhere.
    for (const QString &prd : {a, b}) {
        EXPECT_EQ(l.broken(prd), QString());
        EXPECT_EQ(l.stock(prd), QStringLiteral("10.0000"));
        EXPECT_EQ(l.stock(prd, second), QStringLiteral("10.0000"));
    }
}

TEST(Batches, ASplitPartNeverUsedGoesBackIntoItsFamily)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString receipt = l.posted("PZ", prd, "10");
    const QString first = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(receipt));
    // A split as the batch split makes it: the part names its source, which names itself.
    const auto split = [&](const QString &from, const char *ilosc) {
        // The quantity is taken off the source before the part is added under the same receipt
        // line, so the family still sums to the 10 received. The "%1" passed through arg() keeps
        // that placeholder in the text for add(), which fills it with the new key.
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET PRT_ILOSC = PRT_ILOSC - %1 WHERE ID = %2")
                              .arg(QLatin1String(ilosc), from)));
        return add(s, "G_PRT_ID",
                   QStringLiteral("INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, FK_PRT_DPZ, PRT_ILOSC, FK_PRT_ZRODLO) VALUES "
                                  "(%1, %2, %3, %4, %5)")
                       .arg(QStringLiteral("%1"), prd, receipt, QLatin1String(ilosc), from));
    };
    const auto usun = [&](const QString &prt) { return sysdict::run(s, "P_PRT_USUN", {{"PI_PRT_ID", prt}}); };
    // Compares the procedure's answer with a direct subtraction on the batch row, and returns it
    // so that a caller can also check the figure itself.
    const auto remains = [&](const QString &prt) {
        TvynRecord out;
        sysdict::run(s, "P_PRT_POZOSTALO", {{"PI_PRT_ID", prt}}, &out);
        EXPECT_EQ(out[QStringLiteral("PO_POZOSTALO")],
                  s.value(QStringLiteral("SELECT PRT_ILOSC - PRT_ILOSC_MAX FROM PARTIE WHERE ID = %1").arg(prt)));
        return out[QStringLiteral("PO_POZOSTALO")];
    };

    // A part of a part merges into the family's first batch.
    const QString part = split(first, "4");
    const QString part2 = split(part, "1");
    EXPECT_EQ(usun(part2), QStringLiteral("1"));
    EXPECT_EQ(usun(part), QStringLiteral("1"));
    EXPECT_EQ(remains(first), QStringLiteral("10"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PARTIE WHERE RD_FK_PRT_PRD = %1").arg(prd)),
              QStringLiteral("1"));
    EXPECT_EQ(l.broken(prd), QString());

    // Refused, nothing changed: the receipt's own batch, a part issued from, a part reserved, an unknown batch.
    const QString issued = split(first, "3");
    const QString reserved = split(first, "2");
    // Reserves on a draft issue of its own and returns that document's key, so the caller decides
    // whether the reservation stays open or is consumed by an approval.
    const auto reserving = [&](const QString &batch, const char *ilosc) {
        const QString line = item(s, l.doc("WZ"), prd, QLatin1String(ilosc));
        EXPECT_EQ(sysdict::run(s, "P_RZW_REZERWACJE",
                               {{"PI_ILOSC", ilosc},
                                {"PI_DPZ_ID_REZERWUJACY", line},
                                {"PI_RBF_ID_REZERWUJACY", "_@NULL"},
                                {"PI_PRT_ID", batch},
                                {"PI_TRYB", "0"}}),
                  QStringLiteral("1"));
        return l.docOf(line);
    };
    // Approving turns the reservation into a real issue from the part, while the second part keeps
    // its reservation open. The two are refused with different codes below.
    ASSERT_EQ(l.approved(reserving(issued, "3")), 1);
    reserving(reserved, "2");
    const QString before = l.snapshot(prd);
    const struct
    {
        QString batch;
        const char *result;
    } refused[] = {{first, "-523"}, {issued, "-466"}, {reserved, "-1228"}, {QStringLiteral("999999"), "-1326"}};
    // Each refusal has its own code. The snapshot is compared after each call, so a partly done
    // merge would show up at the very batch that caused it.
    for (const auto &r : refused) {
        EXPECT_EQ(usun(r.batch), QLatin1String(r.result)) << r.result;
        EXPECT_EQ(l.snapshot(prd), before) << r.result;
    }
    for (const QString &b : {first, issued, reserved})
        remains(b);
}

TEST(StockTests, FindRepairAndThenStaySilent)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString receipt = l.posted("PZ", prd, "10");
    l.posted("WZ", prd, "4");
    // The draft asks for 3 and gets 1 reserved, which leaves a demand of 2 on the stock row.
    const QString draft = item(s, l.doc("WZ"), prd, QStringLiteral("3"));
    ASSERT_EQ(sysdict::run(s, "P_DPZ_REZERWUJ", {{"PI_DPZ_ID", draft}, {"PI_ILOSC", "1"}, {"PI_MAX", "0"}}),
              QStringLiteral("1"));
    // RDB$SET_CONTEXT returns 0 when the variable did not exist before and 1 when it replaced a
    // value, so this also checks that the session starts without a login. The 4242 comes back as
    // FK_LGW in each finding.
    ASSERT_EQ(s.value(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'LGW_ID', 4242) FROM RDB$DATABASE")),
              QStringLiteral("0"));
    const QString stn = s.value(QStringLiteral("SELECT ID FROM STANY WHERE FK_PRD = %1").arg(prd));

    // Runs the stock test for this product and returns its findings as "test=difference@table and
    // key/login", sorted by test. With "0" it only reports; with "1" it reports the same findings
    // and corrects the stored figures.
    const auto stany = [&](const char *napraw) {
        TvynRecord out;
        const int wynik = s.execute(QStringLiteral("P__TEST_STANY"),
                                    {{"PI_PRD_ID", prd},
                                     {"PI_MGZ_ID", "0"},
                                     {"PI_NAPRAW", napraw},
                                     {"PI_TEST_ILOSC", "1"},
                                     {"PI_TEST_REZERWACJI", "1"},
                                     {"PI_TEST_ILOSC_ZABLOKOWANA", "1"},
                                     {"PI_TEST_ZAPOTRZEBOWANIA", "1"}},
                                    &out);
        EXPECT_EQ(wynik, 1);
        return s.value(
            QStringLiteral(
                "SELECT COALESCE(LIST(TEST_ID || '=' || CAST(ILOSC AS INTEGER) || '@' || CO_KOD || CO_ID || '/' || "
                "COALESCE(FK_LGW, 0), ' '), '') FROM (SELECT * FROM TESTY WHERE PRD_ID = %1 AND TEST_ID STARTING "
                "WITH 'STANY' ORDER BY TEST_ID)")
                .arg(prd));
    };
    // The batch test takes no product and may write findings for others too, so the query filters
    // them by this one.
    const auto partie = [&] {
        EXPECT_EQ(s.execute(QStringLiteral("P__TEST_PARTIE"), {}), 1);
        return s.value(
            QStringLiteral(
                "SELECT COALESCE(LIST(TEST_ID || '=' || CAST(ILOSC AS INTEGER) || '@' || CO_KOD, ' '), '') FROM "
                "(SELECT * FROM TESTY WHERE PRD_ID = %1 AND TEST_ID STARTING WITH 'PARTIE' ORDER BY TEST_ID)")
                .arg(prd));
    };
    // Findings pile up in TESTY, so they are removed between runs; otherwise an old finding would
    // look like a new one.
    const auto clear = [&] { EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM TESTY WHERE PRD_ID = %1").arg(prd))); };

    // The demand of the reserving draft follows its reservation at once; broken behind the writers'
    // back it is found and repaired.
    EXPECT_EQ(stany("0"), QString());
    // The stored demand becomes 0 while 3 - 1 = 2 are still missing, so the finding is 0 - 2 = -2:
    // stored minus computed.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE STANY SET ILOSC_DO_REZERWACJI = 0 WHERE ID = %1").arg(stn)));
    EXPECT_EQ(stany("1"), QStringLiteral("STANY_ZAPOTRZEBOWANIE=-2@STN%1/4242").arg(stn));
    clear();
    EXPECT_EQ(stany("0"), QString());
    EXPECT_EQ(partie(), QString());

    // Stock raised by 2 and reserved sums broken behind the ledger's back: found, repaired, then silent.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE STANY SET ILOSC = ILOSC + 2, ILOSC_REZ = ILOSC_REZ + 1 WHERE ID = %1").arg(stn)));
    // The stock row says 8 where the lines give 6, and 2 reserved where there is 1. The run with
    // "0" must leave that as it is, which the identical findings of the repairing run confirm.
    EXPECT_EQ(stany("0"), QStringLiteral("STANY_ILOSC=2@STN%1/4242 STANY_ILOSC_REZ=1@STN%1/4242").arg(stn));
    clear();
    EXPECT_EQ(stany("1"), QStringLiteral("STANY_ILOSC=2@STN%1/4242 STANY_ILOSC_REZ=1@STN%1/4242").arg(stn));
    clear();
    EXPECT_EQ(stany("0"), QString());
    EXPECT_EQ(l.stock(prd), QStringLiteral("6.0000"));

    // Blocked batches beyond the stock.
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE PARTIE SET PRT_BLOKADA = 1, PRT_ILOSC_MAX = 2 WHERE FK_PRT_DPZ = %1").arg(receipt)));
    // With 2 marked as issued, the blocked batch still holds 10 - 2 = 8, which is 2 more than the
    // 6 in stock.
    EXPECT_EQ(stany("0"), QStringLiteral("STANY_ILOSC_ZABLOKOWANA=2@STN%1/4242").arg(stn));
    clear();
    // The batch's issued quantity no longer the approved issues: two findings of the batch.
    EXPECT_EQ(partie(), QStringLiteral("PARTIE_WYDANO=-2@PRT"));
    clear();
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE PARTIE SET PRT_ILOSC_MAX = 12, PRT_BLOKADA = 0 WHERE FK_PRT_DPZ = %1").arg(receipt)));
    // 12 issued from a batch of 10 leaves -2, and against the 4 really issued it is 8 too many.
    // One wrong figure gives two findings.
    EXPECT_EQ(partie(), QStringLiteral("PARTIE_POZOSTALO=-2@PRT PARTIE_WYDANO=8@PRT"));
    clear();
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE PARTIE SET PRT_ILOSC_MAX = 4, PRT_ILOSC = 9 WHERE FK_PRT_DPZ = %1").arg(receipt)));
    // The issued quantity is right again, but the batch holds 9 for a receipt line of 10. This
    // finding names the line (DPZ), since the line is compared with all its batches.
    EXPECT_EQ(partie(), QStringLiteral("PARTIE_PRZYJECIE=-1@DPZ"));
    clear();
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET PRT_ILOSC = 10 WHERE FK_PRT_DPZ = %1").arg(receipt)));
    // Now the batch is right and the link between line and batch is short by 1, so the same -1
    // appears under another test.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE_DPZ SET ILOSC = 9 WHERE FK_DPZ = %1").arg(receipt)));
    EXPECT_EQ(partie(), QStringLiteral("PARTIE_POKRYCIE=-1@DPZ"));
    // The variable belongs to the database session, not to the transaction, so it is cleared here;
    // a later user of the same attachment would otherwise inherit the login.
    s.value(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'LGW_ID', NULL) FROM RDB$DATABASE"));
}

TEST(StockViews, OneRowPerWarehouseAndPerUnitOfTheProduct)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString b = warehouse(s, QStringLiteral("SV-%1").arg(prd));
    l.posted("PZ", prd, "24");
    l.posted("PZ", prd, "6", "2025-03-01", b);
    const QString line = item(s, l.doc("WZ"), prd, QStringLiteral("5"));
    ASSERT_EQ(sysdict::run(s, "P_DPZ_REZERWUJ", {{"PI_DPZ_ID", line}, {"PI_ILOSC", "5"}, {"PI_MAX", "0"}}),
              QStringLiteral("1"));

    // The figures are total, free, reserved and demand. The draft's 5 are fully reserved, so
    // warehouse 1 shows 24/19/5/0 with no demand left, and the other warehouse is not affected by
    // the reservation.
    EXPECT_EQ(
        s.value(
            QStringLiteral(
                "SELECT LIST(X, ' ') FROM (SELECT MGZ_KOD || ':' || ID || ':' || CAST(ILOSC_CALKOWITA AS INTEGER) || "
                "'/' || CAST(ILOSC AS INTEGER) || '/' || CAST(ILOSC_ZAREZERWOWANA AS INTEGER) || '/' || "
                "CAST(ZAPOTRZEBOWANIE AS INTEGER) AS X FROM V_STANY WHERE ID = %1 ORDER BY FK_MGZ)")
                .arg(prd)),
        QStringLiteral("GŁÓWNY:%1:24/19/5/0 SV-%1:%1:6/6/0/0").arg(prd));

    // kg with a box of 12: one row in boxes, in each warehouse; a product of its base unit only has
    // the row of that unit.
    const QString kg = add(s, "G_JM_ID", QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'KG-%1', 'kg')"));
    const QString box =
        add(s, "G_JM_ID", QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'OP-%1', 'op12')"));
    // The unit factor is stored as a fraction: 12/1 for the box and 1/1 for the base unit. The
    // base flag tells the view which row is which.
    for (const auto &[jm, licznik, bazowa] : {std::tuple{kg, "1", "1"}, std::tuple{box, "12", "0"}})
        add(s, "G_PRD2JM_ID",
            QStringLiteral(
                "INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA, PRZELICZNIK_LICZNIK, PRZELICZNIK_MIANOWNIK) VALUES "
                "(%1, %2, %3, %4, %5, 1)")
                .arg(QStringLiteral("%1"), jm, prd, QLatin1String(bazowa), QLatin1String(licznik)));
    // Quantities are converted by dividing by the factor: 19 / 12 = 1.5833 free and 5 / 12 =
    // 0.4167 reserved in warehouse 1, and 6 / 12 = 0.5 in the other. The quantity shown is the
    // free one, not the total of 24.
    EXPECT_EQ(
        s.value(
            QStringLiteral(
                "SELECT LIST(X, ' ') FROM (SELECT FK_MGZ || ':' || JM_SYMBOL || ':' || PRZELICZNIK_ULAMEK || ':' || "
                "ILOSC || ':' || ILOSC_ZAREZERWOWANA || ':' || IIF(DATA = CURRENT_DATE, 1, 0) || ':' || PRD_KOD AS X "
                "FROM "
                "V_STANY_JEDNOSTKI WHERE ID = %1 AND BAZOWA = 0 ORDER BY FK_MGZ)")
                .arg(prd)),
        QStringLiteral("1:op12:12/1:1.5833:0.4167:1:KS-%1 %2:op12:12/1:0.5000:0.0000:1:KS-%1")
            .arg(s.value(QStringLiteral("SELECT SUBSTRING(KOD FROM 4) FROM PRODUKTY WHERE ID = %1").arg(prd)), b));
    // Two rows in the base unit because the product is in two warehouses, one row for each.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_STANY_JEDNOSTKI WHERE ID = %1 AND BAZOWA = 1").arg(prd)),
              QStringLiteral("2"));
    // This product has no row in PRD_2_JM, and the view still has to show it once, marked as the
    // base unit.
    const QString plain = l.kept();
    l.posted("PZ", plain, "3");
    EXPECT_EQ(
        s.value(
            QStringLiteral("SELECT COUNT(*) || ':' || MIN(BAZOWA) FROM V_STANY_JEDNOSTKI WHERE ID = %1").arg(plain)),
        QStringLiteral("1:1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_STANY WHERE ID = %1").arg(plain)), QStringLiteral("1"));
}

TEST(Batches, StatusesNeedACodeThatMayRepeat)
{
    DictionarySession s;
    // Only the built-in statuses exist at first, and 3 is the one that blocks issues, which the
    // test of blocked batches relies on.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(ID || ':' || BLOKUJ_WYDANIA || ':' || SYSTEMOWY, ' ') FROM (SELECT * FROM "
                               "STATUSY_PARTII ORDER BY ID)")),
        QStringLiteral("1:0:1 3:1:1"));
    const struct
    {
        const char *kod;
        int result;
    } cases[] = {{"W KONTROLI", 1}, {"W KONTROLI", 1}, {"", -102}};
    // The same code is inserted twice and accepted both times, each with a fresh key. Only the
    // empty code is refused, and the refusal names the field KOD.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kod);
        sysdict::expectInsert(s, "STATUSY_PARTII",
                              {{"ID", key(s, "G_SPR_ID")}, {"KOD", QString::fromUtf8(c.kod)}, {"BLOKUJ_WYDANIA", "1"}},
                              c.result, c.result > 0 ? "" : "KOD");
    }
    // The generator has to stand beyond the built-in keys, or a user's new status would collide
    // with 1 or 3.
    EXPECT_GT(key(s, "G_SPR_ID").toInt(), 3);
}

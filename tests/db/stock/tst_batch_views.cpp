// SPDX-License-Identifier: GPL-3.0-or-later
// The batch views on the database: a batch's figures exactly as the ledger keeps them, its receipt
// and the receipt of the batch it was split off, the batches a line drew and those on the lines of a
// sales document through its issue.

#include "LedgerSupport.h"

using namespace stockdb;

namespace {

// MIN brings the answer down to one row even if several batches name the line as their receipt
// line, so the result can go straight into another statement as a key. A line that has received
// nothing has no batch to find, so the callers post or approve the document first.
QString batchOf(DictionarySession &s, const QString &line)
{
    return s.value(QStringLiteral("SELECT MIN(ID) FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(line));
}

// Records that document `to` belongs to document `from`: `from` goes into FK_DEW and `to` into
// FK_DEW_POWIAZANY, so swapping the arguments reverses the relation.
QString link(DictionarySession &s, const QString &from, const QString &to, const char *kind)
{
    // The key is filled in by add(), so the text must still hold "%1" when it gets there. The
    // multi-argument arg() replaces all its markers in one pass, and "%1" given as its own
    // replacement survives: from 5, to 9 and kind 1 give "VALUES (%1, 5, 9, 1)". The other inserts
    // in these tests that go through add() do the same.
    return add(s, "G_DPW_ID",
               QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                              "VALUES (%1, %2, %3, %4)")
                   .arg(QStringLiteral("%1"), from, to, QLatin1String(kind)));
}

}   // namespace

// Builds one batch with 10 received, 3 issued and 2 reserved, then changes only what blocks it.
// The first four figures must stay the same throughout, and only the blocked and available
// quantities may move.
TEST(BatchViews, TheFiguresOfABatchAreTheLedgersAndABlockTakesWhatRemains)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString receipt = l.posted("PZ", prd, "10");
    const QString prt = batchOf(s, receipt);
    // The batch above is the product's only receipt, so these 3 come out of it and leave 7.
    l.posted("WZ", prd, "3");
    // This issue is not approved: its 2 must show as reserved and not as issued, which is why the
    // issued figure stays at 3.
    const QString reserving = item(s, l.doc("WZ"), prd, QStringLiteral("2"));
    add(s, "G_RZW_ID",
        QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) VALUES (%1, %2, %3, 2)")
            .arg(QStringLiteral("%1"), reserving, prt));
    // The two statuses differ in BLOKUJ_WYDANIA alone, which shows that the flag blocks a batch
    // and not the mere presence of a status.
    const QString blocking = add(s, "G_SPR_ID",
                                 QStringLiteral("INSERT INTO STATUSY_PARTII (ID, KOD, BLOKUJ_WYDANIA) VALUES (%1, "
                                                "'ZABLOKOWANA', 1)"));
    const QString open = add(s, "G_SPR_ID",
                             QStringLiteral("INSERT INTO STATUSY_PARTII (ID, KOD, BLOKUJ_WYDANIA) VALUES (%1, "
                                            "'ZWOLNIONA', 0)"));

    // Received, issued, remaining, reserved, blocked and available, in that order. In SQL a NULL
    // in a concatenation makes the whole text NULL, so the comparison also demands that the view
    // gives a number for each of the six.
    const QString figures =
        QStringLiteral("SELECT PRT_ILOSC_PRZYJETA || '/' || PRT_ILOSC_WYDANA || '/' || PRT_ILOSC_POZOZSTALO || '/' || "
                       "PRT_ILOSC_ZAREZERWOWANA || '/' || PRT_ILOSC_ZABLOKOWANA || '/' || PRT_ILOSC_DYSPOZYCYJNA FROM "
                       "V_PARTIE_DOKUMENTY WHERE ID = %1")
            .arg(prt);
    struct Case
    {
        const char *what;
        QString status;
        const char *blokada;
        const char *figures;
        const char *kod;
    };
    // Unblocked, 7 remaining less 2 reserved leaves 5 available. Blocked, the whole remaining 7
    // counts as blocked, the reservation still reads 2, and the available quantity is 0, not 7 - 2
    // - 7 = -2. A status and the batch's own flag lead to the same figures, but only a status
    // gives a code.
    const Case cases[] = {
        {"a blocking status", blocking, "0", "10.0000/3.0000/7.0000/2.0000/7.0000/0.0000", "ZABLOKOWANA"},
        {"no status", QStringLiteral("NULL"), "0", "10.0000/3.0000/7.0000/2.0000/0.0000/5.0000", ""},
        {"a status that does not block", open, "0", "10.0000/3.0000/7.0000/2.0000/0.0000/5.0000", "ZWOLNIONA"},
        {"the batch's own block", QStringLiteral("NULL"), "1", "10.0000/3.0000/7.0000/2.0000/7.0000/0.0000", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both columns are written for each case, so a block set by one case cannot carry over
        // into the next. The status goes in unquoted because it is either a key or the SQL word
        // NULL.
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET FK_PRT_SPR = %1, PRT_BLOKADA = %2 WHERE ID = %3")
                              .arg(c.status, QLatin1String(c.blokada), prt)));
        EXPECT_EQ(s.value(figures), QLatin1String(c.figures));
        EXPECT_EQ(s.value(QStringLiteral("SELECT SPR_KOD FROM V_PARTIE_DOKUMENTY WHERE ID = %1").arg(prt)),
                  QLatin1String(c.kod));
    }

    // The receipt and its state as the batch list filters them; no quality control reads -2.
    EXPECT_EQ(s.value(QStringLiteral("SELECT DPZ_ID || '/' || DEW_ID || '/' || STATUS || '/' || DKM_KIERUNEK || '/' "
                                     "|| FK_PRD || '/' || FK_MGZ || '/' || KJK_STATUS || '/' || PRT_ID_ZRODLOWA "
                                     "FROM V_PARTIE_DOKUMENTY WHERE ID = %1")
                          .arg(prt)),
              QStringLiteral("%1/%2/2/1/%3/1/-2/%4").arg(receipt, l.docOf(receipt), prd, prt));
}

// Follows one batch from a supplier's receipt to a transfer's receipt. The split-off part must
// show its own document beside the supplier, the supplier's document number and the receipt code
// of the batch it came from.
TEST(BatchViews, ABatchSplitOffAnotherShowsTheReceiptOfItsSource)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString pz = l.doc("PZ");
    // These two values exist on the PZ header only, so finding them on the row of the part proves
    // that the view went through the source batch. 'F/7/2025' has slashes of its own, hence the
    // extra ones in the expected texts.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KNT_KOD = 'DOSTAWCA', DOKUMENT_KOD = 'F/7/2025' "
                                     "WHERE ID = %1")
                          .arg(pz)));
    const QString receipt = item(s, pz, prd, QStringLiteral("10"));
    // The batch is looked up only once the document is approved. ASSERT ends the test here if that
    // fails, since the rest needs the key of the source batch.
    ASSERT_EQ(l.approved(pz), 1);
    const QString source = batchOf(s, receipt);

    // The part received on a transfer's receipt names the batch it came from.
    const QString mm = l.doc("MM+");
    const QString line = item(s, mm, prd, QStringLiteral("4"));
    // The transfer's receipt is left unapproved and its batch is written by hand, with
    // FK_PRT_ZRODLO naming the source. That column is the tie the view has to follow.
    const QString part = add(s, "G_PRT_ID",
                             QStringLiteral("INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, FK_PRT_DPZ, PRT_ILOSC, "
                                            "FK_PRT_ZRODLO) VALUES (%1, %2, %3, 4, %4)")
                                 .arg(QStringLiteral("%1"), prd, line, source));
    // KOD is the code of the batch's own document, while the columns with SRC in their names speak
    // of the source's.
    const QString columns =
        QStringLiteral("SELECT KOD || '/' || PRT_ID_ZRODLOWA || '/' || DEW_SRC_KOD || '/' || KNT_SRC_KOD || '/' || "
                       "DEW_SRC_DOKUMENT_KOD FROM V_PARTIE_DOKUMENTY WHERE ID = %1");
    const QString pzKod = s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(pz));
    const QString mmKod = s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(mm));
    EXPECT_EQ(s.value(columns.arg(part)), QStringLiteral("%1/%2/%3/DOSTAWCA/F/7/2025").arg(mmKod, source, pzKod));
    // A batch that was not split off counts as its own source: its key comes back in
    // PRT_ID_ZRODLOWA, and the PZ code appears twice, as its own document and as the source's.
    EXPECT_EQ(s.value(columns.arg(source)), QStringLiteral("%1/%2/%1/DOSTAWCA/F/7/2025").arg(pzKod, source));
}

TEST(BatchViews, ALineDrawingTwoBatchesGivesTwoRowsAndASaleShowsItsIssuesBatches)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    // The expected texts list the batches in key order, so the first receipt must also have the
    // lower key. The dates agree with that order: the issue of 15 takes all 10 of the first batch
    // and then 5 of the second.
    const QString first = batchOf(s, l.posted("PZ", prd, "10", "2025-03-01"));
    const QString second = batchOf(s, l.posted("PZ", prd, "10", "2025-03-02"));
    const QString issue = l.posted("WZ", prd, "15", "2025-03-03");
    const QString wz = l.docOf(issue);

    // The inner ORDER BY settles the order in which LIST meets the rows. The line's key is
    // repeated for each batch; ILOSC is what the line drew from it (10, then 5), while
    // PRT_ILOSC_PRZYJETA is the full 10 each batch received.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID || ':' || PRT_ID || ':' || ILOSC || ':' || PRT_ILOSC_PRZYJETA, "
                                     "' ') FROM (SELECT * FROM V_PRT_DEW WHERE ID = %1 ORDER BY PRT_ID)")
                          .arg(issue)),
              QStringLiteral("%1:%2:10.0000:10.0000 %1:%3:5.0000:10.0000").arg(issue, first, second));
    // The same two draws seen through the other view, which also carries the issue's document and
    // its state, 2 after posting.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(FK_PRT || ':' || ILOSC || ':' || DEW_ID || ':' || STATUS, ' ') FROM "
                                     "(SELECT * FROM V_PARTIE_DPZ WHERE FK_DPZ = %1 ORDER BY FK_PRT)")
                          .arg(issue)),
              QStringLiteral("%1:10.0000:%3:2 %2:5.0000:%3:2").arg(first, second, wz));

    // The invoice made from the issue (kind 1) shows the issue's batches; the issue itself is no sale.
    const QString fa = header(s, "FA");
    // The invoice is never posted and draws nothing itself, so any batch shown for it must have
    // come over the link to the issue.
    item(s, fa, prd, QStringLiteral("15"));
    link(s, wz, fa, "1");
    // LIST over no rows gives NULL. COALESCE turns that into an empty text, so that a document
    // without batches can be compared like the others.
    const QString sale =
        QStringLiteral("SELECT COALESCE(LIST(FK_PRT || ':' || ILOSC, ' '), '') FROM (SELECT * FROM V_PRT_SPR WHERE "
                       "FK_DEW = %1 ORDER BY FK_PRT)");
    EXPECT_EQ(s.value(sale.arg(fa)), QStringLiteral("%1:10.0000 %2:5.0000").arg(first, second));
    EXPECT_EQ(s.value(sale.arg(wz)), QString());
}

TEST(BatchViews, RecordsOfTheBatchViews)
{
    EXPECT_EQ(sysdict::kindsUnder("MI_PDPZ"), QStringLiteral("TV"));
    // A view's row need not be unique by its ID: the issue line above appears twice in V_PRT_DEW,
    // once for each batch. A record that marked such a column unique or required would contradict
    // the view.
    for (const char *view : {"V_PRT_DEW", "V_PRT_SPR"})
        for (const vyn::dict::Column &c : sysdict::record(view).columns)
            EXPECT_FALSE(c.required || c.unique) << view << " " << c.name;
    EXPECT_TRUE(sysdict::keysOf("V_PARTIE_DOKUMENTY").contains(QStringLiteral("PRT_ILOSC_POZOZSTALO")));
}

namespace {

// Every row of the view in key order, each as its columns (those of V_PARTIE_DOKUMENTY) in view order,
// NULL shown as "~".
QString rowsOf(DictionarySession &s, const char *view)
{
    // The select list is itself built by a query on the system tables. For columns ID and KOD it
    // gives COALESCE(CAST(ID AS VARCHAR(200)), '~') || '|' || COALESCE(CAST(KOD AS VARCHAR(200)),
    // '~'). TRIM drops the blanks that pad system names. Both views are read with the same list,
    // so a column absent from the other view makes the statement fail, and a value longer than 200
    // characters fails in the cast.
    const QString columns = s.value(
        QStringLiteral("SELECT LIST('COALESCE(CAST(' || TRIM(RDB$FIELD_NAME) || ' AS VARCHAR(200)), ''~'')', ' || "
                       "''|'' || ') FROM (SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                       "'V_PARTIE_DOKUMENTY' ORDER BY RDB$FIELD_POSITION)"));
    // The C++ escape puts a real line break into the SQL literal, so each row of the view becomes
    // one line of the text. ORDER BY ID makes the texts of two views comparable as a whole.
    return s.value(QStringLiteral("SELECT LIST(W, '\n') FROM (SELECT %1 AS W FROM %2 ORDER BY ID)")
                       .arg(columns, QLatin1String(view)));
}

}   // namespace

// The batches list's own view gives the rows and columns of the batch-and-document view: batches
// received, split off, of a production item with its serial number and customer order, with a
// supplier's code, reserved, blocked and controlled; none without a receipt line or whose line is gone.
TEST(BatchViews, TheBatchesListsViewHoldsTheRowsOfTheBatchAndDocumentView)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept(QStringLiteral(", PRODUKT_KONCOWY"), QStringLiteral(", 1"));
    const QString raw = l.kept();

    // A receipt line for a customer order's line, with the supplier's code of the product.
    const QString zo = header(s, "ZO");
    const QString ordered = item(s, zo, prd, QStringLiteral("5"));
    // The supplier's code belongs to a pair of product and contractor, so only the first product
    // has one.
    add(s, "G_KNT2PRD_ID",
        QStringLiteral(
            "INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, CENA_ZAKUPU, FK_WLT, KOD_U_DOSTAWCY) VALUES (%1, %2, "
            "1, 3, 1, 'DOST-7')")
            .arg(QStringLiteral("%1"), prd));
    const QString pz = l.doc("PZ");
    const QString line = item(s, pz, prd, QStringLiteral("10"), QStringLiteral("2.5"));
    // For this batch the customer order is reached from the receipt line, through the order's
    // line. The production batch further down reaches the same order by another way.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_DPZ_ZAMOWIENIE_ = %1 WHERE ID = %2").arg(ordered, line)));
    // A second product with no reservation, status, control or order gives a batch whose joined
    // columns stay empty, so the views are also compared where there is nothing to join.
    const QString rawLine = item(s, pz, raw, QStringLiteral("4"));
    ASSERT_EQ(l.approved(pz), 1);
    const QString received = batchOf(s, line);
    const QString rawBatch = batchOf(s, rawLine);

    // Reserved, blocked by its status, under a quality control, numbered in mixed case.
    const QString reserving = item(s, l.doc("WZ"), prd, QStringLiteral("2"));
    add(s, "G_RZW_ID",
        QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) VALUES (%1, %2, %3, 2)")
            .arg(QStringLiteral("%1"), reserving, received));
    const QString blocking = add(s, "G_SPR_ID",
                                 QStringLiteral("INSERT INTO STATUSY_PARTII (ID, KOD, BLOKUJ_WYDANIA) VALUES (%1, "
                                                "'WSTRZYMANA', 1)"));
    // Only the keys are written, so the control's state is whatever the database gives a new row.
    // The check at the end reads it back instead of assuming it.
    const QString control = add(s, "G_KJK_ID",
                                QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, FK_UZT, FK_PRT) VALUES (%1, 1, %2)")
                                    .arg(QStringLiteral("%1"), received));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = 'ab-1', FK_PRT_SPR = %1, FK_PRT_KJK = %2, "
                                     "PRT_NUMER_PARTII_DOSTAWCY = 'D-9' WHERE ID = %3")
                          .arg(blocking, control, received)));

    // A part split off on a transfer's receipt, without a number.
    const QString mm = l.doc("MM+");
    const QString moved = item(s, mm, prd, QStringLiteral("4"));
    const QString part = add(s, "G_PRT_ID",
                             QStringLiteral("INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, FK_PRT_DPZ, PRT_ILOSC, "
                                            "FK_PRT_ZRODLO) VALUES (%1, %2, %3, 4, %4)")
                                 .arg(QStringLiteral("%1"), prd, moved, received));

    // A batch of a production item of a customer order, with the item's serial number.
    const QString order = key(s, "G_ZPR_ID");
    // MIN(ID) picks one existing document kind to satisfy the reference, and as an aggregate it
    // yields exactly one row, so one order is written however many kinds there are.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT %1, 1, "
                                     "MIN(ID), 1, 'ZP/E8' FROM DOKUMENTY")
                          .arg(order)));
    const QString serial = add(s, "G_NSR_ID",
                               QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD, NUMER_KOMPLETU) "
                                              "VALUES (%1, 'SN-E8', %2, 7)")
                                   .arg(QStringLiteral("%1"), prd));
    // The production item points to the header of the customer order, not to a line of it, and
    // carries the serial number and the remark that the view has to show for the batch made.
    const QString productionItem =
        add(s, "G_ZPRPZ_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, FK_NSR, "
                           "FK_ZPRPZ_DEW_ZAMOWIENIE, UWAGI) VALUES (%1, %2, 'P-1', 3, %3, %4, 'pilne')")
                .arg(QStringLiteral("%1"), order, serial, zo));
    const QString madeLine = item(s, l.doc("PZ"), prd, QStringLiteral("3"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_NSR = %1 WHERE ID = %2").arg(serial, madeLine)));
    const QString made =
        add(s, "G_PRT_ID",
            QStringLiteral("INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, FK_PRT_DPZ, PRT_ILOSC, FK_PRT_ZPRPZ, "
                           "NUMER_PARTII, WYPRODUKOWANO) VALUES (%1, %2, %3, 3, %4, 'Łódź-2', 1)")
                .arg(QStringLiteral("%1"), prd, madeLine, productionItem));

    // Neither a batch without a receipt line nor one whose line is gone.
    const QString unreceived =
        add(s, "G_PRT_ID",
            QStringLiteral("INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, PRT_ILOSC) VALUES (%1, %2, 1)")
                .arg(QStringLiteral("%1"), prd));
    // The insert names a receipt line that does not exist. The database has to accept it, which
    // add() checks, because the batch must be present in PARTIE for its absence from the views to
    // mean anything.
    const QString orphan = add(s, "G_PRT_ID",
                               QStringLiteral("INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, FK_PRT_DPZ, PRT_ILOSC) VALUES "
                                              "(%1, %2, 2147483000, 1)")
                                   .arg(QStringLiteral("%1"), prd));

    const QString before = rowsOf(s, "V_PARTIE_DOKUMENTY");
    // One comparison covers the values, the number of rows and the NULLs. Two empty texts would
    // also be equal, so the keys are checked next.
    EXPECT_EQ(rowsOf(s, "V_SMG_PARTIE"), before);
    QStringList keys;
    // Takes the text before the first "|", which is the batch's key as long as ID is the first
    // column of V_PARTIE_DOKUMENTY.
    for (const QString &row : before.split(u'\n'))
        keys << row.section(u'|', 0, 0);
    for (const QString &batch : {received, rawBatch, part, made})
        EXPECT_TRUE(keys.contains(batch)) << batch.toStdString();
    for (const QString &batch : {unreceived, orphan})
        EXPECT_FALSE(keys.contains(batch)) << batch.toStdString();
    // The fixture reaches the joined columns: the order, the serial number, the supplier's code.
    EXPECT_EQ(s.value(QStringLiteral("SELECT DEW_ZO_KOD || '/' || FK_NSR || '/' || NUMER_KOMPLETU || '/' || "
                                     "UWAGI_DO_PRODUKCJI FROM V_SMG_PARTIE WHERE ID = %1")
                          .arg(made)),
              QStringLiteral("T/%1/%2/7/pilne").arg(zo, serial));
    // Nothing has been issued from this batch, so the blocking status holds back all 10, with the
    // reserved 2 shown beside it. The order's code is "T/" and the key, as header() writes it.
    EXPECT_EQ(s.value(QStringLiteral("SELECT DEW_ZO_KOD || '/' || PRD_KOD_U_DOSTAWCY || '/' || KJK_STATUS || '/' || "
                                     "PRT_ILOSC_ZAREZERWOWANA || '/' || PRT_ILOSC_ZABLOKOWANA FROM V_SMG_PARTIE WHERE "
                                     "ID = %1")
                          .arg(received)),
              QStringLiteral("T/%1/DOST-7/%2/2.0000/10.0000")
                  .arg(zo,
                       s.value(QStringLiteral("SELECT COALESCE(KJK_STATUS, -2) FROM KONTROLA_JAKOSCI WHERE ID = %1")
                                   .arg(control))));
    // A refused statement in the preparation could leave both views equally short of rows and
    // still equal, so the test ends by requiring that there was none.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// The stored upper-case batch number follows the number on every write; a value written to it is replaced.
TEST(BatchViews, TheStoredSortNumberIsTheNumberInUpperCase)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString batch = batchOf(s, l.posted("PZ", prd, "1"));
    // "~" stands for NULL, so a batch without a number can be told from one whose sort text is
    // empty.
    const QString stored = QStringLiteral("SELECT COALESCE(RD_NUMER_PARTII_SORT, '~') FROM PARTIE WHERE ID = %1");
    EXPECT_EQ(s.value(stored.arg(batch)), QStringLiteral("~"));
    // The cases run in order on the same batch and build on each other. The second writes only the
    // sort column and must still find the upper-case form of the number set by the first; the
    // third clears the number, and the sort text goes with it.
    const struct
    {
        const char *set;
        const char *expected;
    } cases[] = {
        {"NUMER_PARTII = 'żółw-7b'", "ŻÓŁW-7B"},
        {"RD_NUMER_PARTII_SORT = 'x'", "ŻÓŁW-7B"},
        {"NUMER_PARTII = NULL", "~"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.set);
        // The texts hold Polish letters beyond Latin-1, so they must be read as UTF-8;
        // QLatin1String, used elsewhere here, would garble them.
        ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET %1 WHERE ID = %2").arg(QString::fromUtf8(c.set), batch)));
        EXPECT_EQ(s.value(stored.arg(batch)), QString::fromUtf8(c.expected));
    }
    const QString added =
        add(s, "G_PRT_ID",
            QStringLiteral("INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, NUMER_PARTII, RD_NUMER_PARTII_SORT) "
                           "VALUES (%1, %2, 'abc', 'zzz')")
                .arg(QStringLiteral("%1"), prd));
    // The rule holds on insert as well: 'zzz' was given for the sort column, but the number 'abc'
    // decides.
    EXPECT_EQ(s.value(stored.arg(added)), QStringLiteral("ABC"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Posting approved documents into their VAT registers: which documents, their numbers in the
// register by year, posting twice, the refusals of a posted document, the register list's figures,
// and two users posting at once.

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"
#include "uvynTable.h"

#include <tuple>

namespace {

// Approved or back to draft as the stock ledger lets it (these documents move no stock).
void approveAsLedger(DictionarySession &s, const QString &dew)
{
    // The procedure runs before the status is written, and its PO_WYNIK must be 1.
    // TwoUsersPostingAtOnce undoes the pair with P_STN_WYCOFAJ followed by STATUS = 1.
    EXPECT_EQ(s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(dew)), QStringLiteral("1"));
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = ") + dew));
}

// A document of that kind, approved unless told, issued on `day`, numbered `numer`.
QString vatDocument(DictionarySession &s, const char *kind, const char *day, int numer, bool approved = true,
                    const QString &more = QString())
{
    // The header is created first because its ID goes into the contractor's name and tax number
    // below.
    const QString id = stockdb::header(s, kind);
    // For ID 57 the contractor becomes 'Nabywca 57' with the number '111-57', which the register
    // list test expects back. `more` lands right after the last assignment of the SET list, so a
    // non-empty one must begin with a comma. ID and `more` are filled in by one two-argument arg()
    // call, so a percent marker inside either would not be replaced again.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DATA_WYSTAWIENIA = '%1', NUMER = %2, "
                                     "KNT_NAZWA = 'Nabywca %3', KNT_NIP = '111-%3'%4 WHERE ID = %3")
                          .arg(QLatin1String(day))
                          .arg(numer)
                          .arg(id, more)))
        << s.messages().lastText().toStdString();
    // The date and number are in place before the approval. A document left as a draft can be
    // approved later with the same helper, as the posting test does.
    if (approved)
        approveAsLedger(s, id);
    return id;
}

// PO_WYNIK|PO_ILOSC_DOKUMENTOW of a posting of that range.
QString postRange(DictionarySession &s, const char *from, const char *to)
{
    // The record receives the procedure's output parameters, while run() itself returns the result
    // code. Both are joined so that one comparison checks them: "1|4" is a successful run that
    // posted four documents, "-736|0" a refused one.
    TvynRecord out;
    const QString result = sysdict::run(s, "P_KSG_KSIEGUJ",
                                        {{QStringLiteral("PI_DATA_OD"), QLatin1String(from)},
                                         {QStringLiteral("PI_DATA_DO"), QLatin1String(to)},
                                         {QStringLiteral("PI_UZT_ID"), QStringLiteral("1")}},
                                        &out);
    return result + u'|' + out[QStringLiteral("PO_ILOSC_DOKUMENTOW")];
}

// "register:LP@date" of a document's posting; "" when not posted.
QString registerEntry(DictionarySession &s, const QString &dew)
{
    // The register is inner-joined, so a posting whose FK_RVT is NULL also reads as "". An entry
    // such as "-1:2@2037-03-05" is direction -1, LP 2, posted on that day.
    return s.value(
        QStringLiteral("SELECT R.KIERUNEK || ':' || P.LP || '@' || P.DATA_KSIEGOWANIA FROM KSIEGOWANIE_VAT P "
                       "JOIN REJESTRY_VAT R ON R.ID = P.FK_RVT WHERE P.FK_DEW = ")
        + dew);
}

}   // namespace

// The table layer on the VAT and period tables: what a required column refuses, naming its caption.
TEST(VatPosting, TableChecksOfTheVatAndPeriodTables)
{
    DictionarySession s;
    const QString dew = vatDocument(s, "FA", "2035-02-01", 1);
    const QString other = vatDocument(s, "FA", "2035-02-02", 2);
    // The table layer's own null marker, used below for FK_SVT and LP. The text columns RD_SVT_KOD
    // and NAZWA are left out with an empty QString instead.
    const QString empty = s.table(QStringLiteral("KSIEGOWANIE_VAT")).getDbE()->NullValue;
    // A row expecting -102 also gives the column and the caption that the refusal must carry. The
    // two rows expecting 1 pin the opposite: a VAT row with a null FK_SVT and a period with an
    // empty name go through this layer. A column becoming required or optional therefore shows up
    // here.
    sysdict::expectInserts(s,
                           {
                               {"VAT row without its rate's code",
                                "DOKUMENTY_VAT",
                                "G_DVT_ID",
                                {{QStringLiteral("FK_DEW"), dew}, {QStringLiteral("RD_SVT_KOD"), QString()}},
                                -102,
                                "RD_SVT_KOD",
                                "Stawka Vat"},
                               {"VAT row without its rate",
                                "DOKUMENTY_VAT",
                                "G_DVT_ID",
                                {{QStringLiteral("FK_DEW"), dew},
                                 {QStringLiteral("RD_SVT_KOD"), QStringLiteral("23")},
                                 {QStringLiteral("FK_SVT"), empty}},
                                1,
                                nullptr},
                               {"posting without LP",
                                "KSIEGOWANIE_VAT",
                                "G_KVT_ID",
                                {{QStringLiteral("FK_DEW"), other},
                                 {QStringLiteral("FK_RVT"), QStringLiteral("1")},
                                 {QStringLiteral("LP"), empty}},
                                -102,
                                "LP",
                                "LP"},
                               {"period without a name",
                                "OKRESY",
                                "G_OKR_ID",
                                {{QStringLiteral("NAZWA"), QString()},
                                 {QStringLiteral("FK_OJD"), QStringLiteral("3")},
                                 {QStringLiteral("LICZBA"), QStringLiteral("2")}},
                                1,
                                nullptr},
                           });
}

// Follows one register through a first posting, a repeat, a late approval, a reversed range, the
// refusals and a change of year. The steps build on each other: the LP expected at one step
// depends on the postings made before it.
TEST(VatPosting, PostsEachApprovedDocumentOnceInRegisterOrder)
{
    DictionarySession s;
    // Needed because the refusals are compared below by their full Polish text.
    stockdb::refusalsInPolish(s);
    const QString third = vatDocument(s, "FA", "2037-03-03", 7);
    // Created before fifthA but with the higher number on the same day. The expected LPs are 3 for
    // this one and 2 for fifthA, so neither creation order nor ID can pass for the right order:
    // the date decides first, then the number.
    const QString fifthB = vatDocument(s, "FA", "2037-03-05", 2);
    const QString fifthA = vatDocument(s, "FA", "2037-03-05", 1);
    // Issued on 26 February, outside the posted range. Its receipt date, 4 March, brings it in and
    // becomes its posting date.
    const QString purchase =
        vatDocument(s, "FZ", "2037-02-26", 3, true, QStringLiteral(", DOKUMENT_DATA_WPLYWU = '2037-03-04'"));
    const QString draft = vatDocument(s, "FA", "2037-03-06", 8, false);
    // Approved and dated inside the range, yet expected to stay unposted, unlike the draft, which
    // is left out for its status.
    const QString noRegister = vatDocument(s, "FPF", "2037-03-03", 1);

    // The four are third, fifthA, fifthB and purchase.
    EXPECT_EQ(postRange(s, "2037-03-01", "2037-03-31"), QStringLiteral("1|4"));
    // The purchase has LP 1 although a sales invoice of 3 March has LP 1 too: the registers count
    // separately.
    const std::pair<QString, const char *> posted[] = {
        {third, "-1:1@2037-03-03"},
        {fifthA, "-1:2@2037-03-05"},
        {fifthB, "-1:3@2037-03-05"},
        {purchase, "1:1@2037-03-04"},
        {draft, ""},
        {noRegister, ""},
    };
    for (const auto &[dew, expected] : posted)
        EXPECT_EQ(registerEntry(s, dew), QLatin1String(expected)) << dew.toStdString();

    // A repeat of the same range is a success with nothing to do, not a refusal.
    EXPECT_EQ(postRange(s, "2037-03-01", "2037-03-31"), QStringLiteral("1|0"));
    // Once approved, the former draft is picked up by the same range and continues the sales
    // register after LP 3.
    approveAsLedger(s, draft);
    EXPECT_EQ(postRange(s, "2037-03-01", "2037-03-31"), QStringLiteral("1|1"));
    EXPECT_EQ(registerEntry(s, draft), QStringLiteral("-1:4@2037-03-06"));
    const QString count = QStringLiteral("SELECT COUNT(*) FROM KSIEGOWANIE_VAT");
    const QString before = s.value(count);
    // The range runs backwards, from 1 April to 1 March. The row count taken just before shows
    // that the refusal wrote nothing.
    EXPECT_EQ(postRange(s, "2037-04-01", "2037-03-01"), QStringLiteral("-736|0"));
    EXPECT_EQ(s.value(count), before);

    // A posted invoice neither goes back to draft nor is deleted, by a statement or the procedure.
    s.messages().clear();
    EXPECT_FALSE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = ") + third));
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + third));
    // The messages were cleared just before the two statements, so the list must hold exactly
    // these two refusals, in the order the statements ran.
    EXPECT_EQ(
        s.messages().texts(),
        (QStringList{QStringLiteral("Nie można przywrócić dokumentu do bufora, ponieważ został zaksięgowany. [-672]"),
                     QStringLiteral("Nie można usunąć dokumentu, ponieważ został zaksięgowany. [-671]")}));
    // The refused update must also have left the document approved.
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + third),
              QStringLiteral("2"));

    // A new year numbers the sales register from 1 again.
    const QString january = vatDocument(s, "FA", "2038-01-10", 1);
    // The sales register had reached LP 4 in 2037, so a counter that ignored the year would give 5
    // here.
    EXPECT_EQ(postRange(s, "2038-01-01", "2038-01-31"), QStringLiteral("1|1"));
    EXPECT_EQ(registerEntry(s, january), QStringLiteral("-1:1@2038-01-10"));
}

// The list shows the register, the document's number and contractor, its figures from its register
// VAT rows only, and for a correction the corrected document's number.
TEST(VatPosting, TheRegisterListShowsTheDocumentsFigures)
{
    DictionarySession s;
    const QString invoice = vatDocument(s, "FA", "2036-05-03", 1);
    // The invoice has to exist first, since its ID is written into the correction through the
    // `more` part of the UPDATE.
    const QString correction =
        vatDocument(s, "KFA", "2036-05-04", 1, true, QStringLiteral(", KOREKTA = 1, FK_DEW_KORYGOWANY_ = ") + invoice);
    // The two literals are kept apart on purpose. The arg() calls bind to the second one alone, so
    // the %1 in the first survives for stockdb::add, which puts the new ID there. Calling arg() on
    // the joined string would use up that marker.
    const auto vatRow = [&](const QString &dew, const char *netto, const char *vat, const char *brutto, int rejestr) {
        stockdb::add(
            s, "G_DVT_ID",
            QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, WARTOSC_NETTO, WARTOSC_VAT, WARTOSC_BRUTTO, "
                           "DOKUMENT, REJESTR, RD_SVT_KOD) VALUES (%1, ")
                + dew
                + QStringLiteral(", %1, %2, %3, 1, %4, '23')")
                      .arg(QLatin1String(netto), QLatin1String(vat), QLatin1String(brutto))
                      .arg(rejestr));
    };
    vatRow(invoice, "100", "23", "123", 1);
    vatRow(invoice, "50", "4", "54", 1);
    // A row with REJESTR = 0, with figures large enough to be noticed if they leaked into the
    // sums. The invoice must show 100 + 50 = 150 net, 23 + 4 = 27 VAT and 123 + 54 = 177 gross.
    vatRow(invoice, "999", "99", "1098", 0);
    vatRow(correction, "-10", "-2.3", "-12.3", 1);
    EXPECT_EQ(postRange(s, "2036-05-01", "2036-05-31"), QStringLiteral("1|2"));
    // The view is joined back to KSIEGOWANIE_VAT to find the posting by its document. The COALESCE
    // matters: in SQL a NULL operand makes the whole concatenation NULL, and an invoice that
    // corrects nothing has no corrected number.
    const QString row = QStringLiteral(
        "SELECT V.RVT_KOD || '|' || V.RVT_KIERUNEK || '|' || V.LP || '|' || V.STATUS_KVT || '|' || V.DEW_KOD || '|' || "
        "V.DEW_KNT_NAZWA || '|' || V.DEW_KNT_NIP || '|' || CAST(V.WARTOSC_NETTO_PLN AS NUMERIC(18,2)) || '|' || "
        "CAST(V.KWOTA_VAT AS NUMERIC(18,2)) || '|' || CAST(V.WARTOSC_BRUTTO_PLN AS NUMERIC(18,2)) || '|' || "
        "COALESCE(V.DOKUMENT_KORYGOWANY_KOD, '') FROM V_KSIEGOWANIE_VAT V JOIN KSIEGOWANIE_VAT P ON P.ID = V.ID "
        "WHERE P.FK_DEW = %1");
    // The helpers set NUMER but not KOD, so the expected code is read from the document.
    const auto code = [&](const QString &dew) {
        return s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew);
    };
    EXPECT_EQ(s.value(row.arg(invoice)),
              QStringLiteral("Rejestr sprzedaży|-1|1|1|%1|Nabywca %2|111-%2|150.00|27.00|177.00|")
                  .arg(code(invoice), invoice));
    // The correction is a day later, hence LP 2, keeps its negative figures, and ends with the
    // invoice's code.
    EXPECT_EQ(s.value(row.arg(correction)),
              QStringLiteral("Rejestr sprzedaży|-1|2|1|%1|Nabywca %2|111-%2|-10.00|-2.30|-12.30|%3")
                  .arg(code(correction), correction, code(invoice)));
}

// Two users post overlapping ranges of fresh documents at once: the second finds the registers held
// and is refused at once (-110); posting after the first commits adds only what is left, each
// document once and no LP twice.
TEST(VatPosting, TwoUsersPostingAtOnce)
{
    DictionarySession setup{TestDatabase::instance().openAttachment()};
    QStringList docs;
    // Days 1, 4, 7 and so on to 28 give ten documents, five of them up to the 15th. The day is
    // padded to two digits, so 4 becomes 2039-03-04. The temporary byte array behind constData()
    // lives until the end of the full statement, which covers the call.
    for (int day = 1; day <= 30; day += 3)
        docs << vatDocument(setup, "FA",
                            QStringLiteral("2039-03-%1").arg(day, 2, 10, QLatin1Char('0')).toLatin1().constData(), day);
    // The documents must be committed before the two other attachments can see them. A new
    // transaction is then opened for the rest of the setup session's work.
    setup.tech().CommitTrans();
    setup.tech().StartTrans();

    vyn::fb::FbAttachment a = TestDatabase::instance().openAttachment();
    vyn::fb::FbAttachment b = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction ta(a);
    vyn::fb::FbTransaction tb(b);
    // Both users run on this one thread, so a second user that waited for the first would hold up
    // the very thread that has yet to commit it. With a timeout of 0 the conflict comes back at
    // once.
    ta.setLockTimeout(0);
    tb.setLockTimeout(0);
    const auto posting = [](vyn::fb::FbAttachment &db, vyn::fb::FbTransaction &tr, const char *to) {
        return db
            .selectValue(
                tr, QStringLiteral("EXECUTE PROCEDURE P_KSG_KSIEGUJ('2039-03-01', '%1', 1)").arg(QLatin1String(to)))
            .toString();
    };
    // This posts the documents of days 1, 4, 7, 10 and 13 and is left uncommitted, so the first
    // user still holds the registers when the second one tries.
    EXPECT_EQ(posting(a, ta, "2039-03-15"), QStringLiteral("1"));
    // The conflict arrives as a result code of the procedure, not as a failed statement.
    EXPECT_EQ(posting(b, tb, "2039-03-31"), QStringLiteral("-110"));
    // The refused attempt is rolled back before the first user commits, so the retry starts
    // afresh.
    tb.rollback();
    ASSERT_TRUE(ta.commit());
    // The range still covers the whole month, but days 1 to 13 are already posted, which leaves
    // 16, 19, 22, 25 and 28.
    EXPECT_EQ(posting(b, tb, "2039-03-31"), QStringLiteral("1"));
    ASSERT_TRUE(tb.commit());

    const QString in = docs.join(u',');
    // Ten rows, ten documents and ten different LPs running from 1 to 10, so there is neither a
    // duplicate nor a gap between the two users' postings.
    EXPECT_EQ(
        setup.value(QStringLiteral("SELECT COUNT(*) || '|' || COUNT(DISTINCT FK_DEW) || '|' || COUNT(DISTINCT LP) "
                                   "|| '|' || MIN(LP) || '|' || MAX(LP) FROM KSIEGOWANIE_VAT WHERE FK_DEW IN (%1)")
                        .arg(in)),
        QStringLiteral("10|10|10|1|10"));
    // The test has committed its data, so it must remove it itself. The postings go first, because
    // a posted document can neither return to draft nor be deleted.
    EXPECT_TRUE(setup.run(QStringLiteral("DELETE FROM KSIEGOWANIE_VAT WHERE FK_DEW IN (%1)").arg(in)));
    for (const QString &dew : docs) {
        // The reverse of approveAsLedger: the ledger procedure again comes before the status.
        EXPECT_EQ(setup.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_WYCOFAJ(%1)").arg(dew)), QStringLiteral("1"));
        EXPECT_TRUE(setup.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = ") + dew));
    }
    EXPECT_TRUE(setup.run(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID IN (%1)").arg(in)));
    // Without this commit the documents and postings would stay in the database for other sessions
    // to find.
    setup.tech().CommitTrans();
    setup.tech().StartTrans();
}

// The list's view reads the same rows as the view it replaced (led by the documents, inner-joined):
// postings with and without a register, a correction and a document that only names one, a document
// without VAT rows; each posting keeps its document's number in upper case, also when the number
// changes, whatever a caller writes there.
TEST(VatPosting, TheRegisterListReadsItsRowsLedByThePostings)
{
    DictionarySession s;
    const QString invoice = vatDocument(s, "FA", "2037-03-03", 1);
    const QString correction =
        vatDocument(s, "KFA", "2037-03-04", 1, true, QStringLiteral(", KOREKTA = 1, FK_DEW_KORYGOWANY_ = ") + invoice);
    // Names the invoice but has KOREKTA = 0, so it must not be listed as correcting it.
    const QString named =
        vatDocument(s, "FA", "2037-03-05", 2, true, QStringLiteral(", KOREKTA = 0, FK_DEW_KORYGOWANY_ = ") + invoice);
    const QString bare = vatDocument(s, "FA", "2037-03-06", 3);
    // The invoice has one row inside and one outside the register, `named` has just one outside,
    // and `bare` gets none. The last two must both come out with zero sums.
    for (const auto &[dew, rejestr] :
         {std::pair{invoice, 1}, std::pair{invoice, 0}, std::pair{correction, 1}, std::pair{named, 0}}) {
        stockdb::add(
            s, "G_DVT_ID",
            QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, WARTOSC_NETTO, WARTOSC_VAT, WARTOSC_BRUTTO, "
                           "DOKUMENT, REJESTR, RD_SVT_KOD) VALUES (%1, ")
                + dew + QStringLiteral(", 10, 2.3, 12.3, 1, %1, '23')").arg(rejestr));
    }
    // The four are the invoice, the correction, `named` and `bare`.
    EXPECT_EQ(postRange(s, "2037-03-01", "2037-03-31"), QStringLiteral("1|4"));
    // A posting without a register.
    const QString loose = vatDocument(s, "FA", "2037-04-01", 4, false);
    // The code is in lower case and contains ł, so the sort column checked below has to convert
    // more than ASCII letters.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOD = 'fa/mała/' || ID WHERE ID = ") + loose));
    // Inserted directly, which allows FK_RVT to be NULL and the document to be still a draft.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KSIEGOWANIE_VAT (ID, FK_RVT, LP, FK_DEW, DATA_KSIEGOWANIA) VALUES "
                                     "(NEXT VALUE FOR G_KVT_ID, NULL, 1, %1, '2037-04-01')")
                          .arg(loose)));

    // The columns compared one by one; ID is matched separately. RD_DEW_KOD_SORT is not among
    // them, as the query below does not supply it, and has its own checks at the end.
    const QString columns[] = {"FK_RVT",
                               "LP",
                               "STATUS_KVT",
                               "RVT_KOD",
                               "RVT_KIERUNEK",
                               "DEW_KOD",
                               "DEW_DATA_WYSTAWIENIA",
                               "DEW_DOKUMENT_DATA_WPLYWU",
                               "DEW_KNT2_KOD",
                               "DEW_KNT_NIP",
                               "DEW_KNT_NAZWA",
                               "DATA_KSIEGOWANIA",
                               "WARTOSC_NETTO_PLN",
                               "KWOTA_VAT",
                               "WARTOSC_BRUTTO_PLN",
                               "DOKUMENT_KORYGOWANY_KOD"};
    QStringList same;
    // IS NOT DISTINCT FROM counts two NULLs as equal. With a plain = the loose posting, which has
    // no register code on either side, would be reported as a difference.
    for (const QString &c : columns)
        same << QStringLiteral("V.%1 IS NOT DISTINCT FROM O.%1").arg(c);
    // The reference for the view. The VAT rows are summed per document before the join, so two
    // rows do not double a posting, and COALESCE turns a missing sum into 0. A correction
    // reference of 0 is treated as none, and the corrected document is joined for KOREKTA = 1
    // alone.
    const QString former = QStringLiteral(
        "SELECT P.ID, P.FK_RVT, P.LP, P.STATUS_KVT, R.KOD AS RVT_KOD, R.KIERUNEK AS RVT_KIERUNEK, E.KOD AS DEW_KOD, "
        "E.DATA_WYSTAWIENIA AS DEW_DATA_WYSTAWIENIA, E.DOKUMENT_DATA_WPLYWU AS DEW_DOKUMENT_DATA_WPLYWU, "
        "E.KNT2_KOD AS DEW_KNT2_KOD, E.KNT_NIP AS DEW_KNT_NIP, E.KNT_NAZWA AS DEW_KNT_NAZWA, P.DATA_KSIEGOWANIA, "
        "COALESCE(S.NETTO, 0) AS WARTOSC_NETTO_PLN, COALESCE(S.VAT, 0) AS KWOTA_VAT, COALESCE(S.BRUTTO, 0) AS "
        "WARTOSC_BRUTTO_PLN, C.KOD AS DOKUMENT_KORYGOWANY_KOD FROM DOKUMENTY_EWIDENCJA E "
        "JOIN KSIEGOWANIE_VAT P ON P.FK_DEW = E.ID LEFT JOIN REJESTRY_VAT R ON R.ID = P.FK_RVT "
        "LEFT JOIN DOKUMENTY_EWIDENCJA C ON C.ID = NULLIF(E.FK_DEW_KORYGOWANY_, 0) AND E.KOREKTA = 1 "
        "LEFT JOIN (SELECT D.FK_DEW, SUM(D.WARTOSC_NETTO) AS NETTO, SUM(D.WARTOSC_VAT) AS VAT, "
        "SUM(D.WARTOSC_BRUTTO) AS BRUTTO FROM DOKUMENTY_VAT D WHERE D.REJESTR = 1 GROUP BY D.FK_DEW) S "
        "ON S.FK_DEW = P.FK_DEW");
    // The comparison after this one looks for reference rows missing from the view. The equal
    // counts are what would reveal extra rows in the view.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_KSIEGOWANIE_VAT")),
              s.value(QStringLiteral("SELECT COUNT(*) FROM (") + former + u')'));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM (") + former
                      + QStringLiteral(") O WHERE NOT EXISTS (SELECT 1 FROM V_KSIEGOWANIE_VAT V WHERE V.ID = O.ID AND ")
                      + same.join(QStringLiteral(" AND ")) + u')'),
              QStringLiteral("0"));
    // The cases are there: the loose posting, the named document without a corrected number.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(RVT_KOD, '-') || '|' || WARTOSC_BRUTTO_PLN FROM "
                                     "V_KSIEGOWANIE_VAT V JOIN KSIEGOWANIE_VAT P ON P.ID = V.ID WHERE P.FK_DEW = ")
                      + loose),
              QStringLiteral("-|0.0000"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(DOKUMENT_KORYGOWANY_KOD, '-') FROM V_KSIEGOWANIE_VAT V JOIN "
                                     "KSIEGOWANIE_VAT P ON P.ID = V.ID WHERE P.FK_DEW = ")
                      + named),
              QStringLiteral("-"));

    // The sort column: the number in upper case, following the document, never a written value.
    const auto sorted = [&](const QString &dew) {
        // Reads the stored sort value through the view, for the posting of the given document.
        return s.value(QStringLiteral("SELECT V.RD_DEW_KOD_SORT FROM V_KSIEGOWANIE_VAT V JOIN KSIEGOWANIE_VAT P ON "
                                      "P.ID = V.ID WHERE P.FK_DEW = ")
                       + dew);
    };
    EXPECT_EQ(sorted(loose), QStringLiteral("FA/MAŁA/") + loose);
    // Just the document is updated here, so the new value must reach the posting without the
    // posting being written to.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOD = 'inny/ą' WHERE ID = ") + loose));
    EXPECT_EQ(sorted(loose), QStringLiteral("INNY/Ą"));
    // LP is changed in the same statement, which makes it a real update of the posting. It must
    // succeed, but the 'X' must not remain.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE KSIEGOWANIE_VAT SET RD_DEW_KOD_SORT = 'X', LP = 2 WHERE FK_DEW = ") + loose));
    EXPECT_EQ(sorted(loose), QStringLiteral("INNY/Ą"));
    EXPECT_EQ(sorted(bare), s.value(QStringLiteral("SELECT UPPER(KOD) FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + bare));
}

// An invoice approved by the approval procedure alone, as every path approves it: its VAT rows by
// rate are there without any other call, and the register posts its figures. 3 × 123,45 at 23 %:
// 370,35 net, 85,18 VAT; 4 × 25,00 at 8 %: 100,00 and 8,00; together 470,35 / 93,18 / 563,53.
TEST(VatPosting, TheApprovalWritesTheVatRowsThatTheRegisterPosts)
{
    DictionarySession s;
    stockdb::refusalsInPolish(s);
    // The extra columns and their values are passed as two fragments, each with a leading comma
    // and listed in the same order.
    const QString dew = stockdb::header(s, "FA", QStringLiteral(", KNT_NAZWA, KNT_NIP, DATA_EWIDENCJI"),
                                        QStringLiteral(", 'Hurtownia Jodła', '521-00-11-222', '2039-04-02'"));
    EXPECT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DATA_WYSTAWIENIA = '2039-04-02', STATUS = 1 WHERE ID = ")
              + dew));
    // The third member is the ID of the VAT rate, not a percentage: 1 comes back as 23% and 2 as
    // 8% in the rows checked below.
    for (const auto &[ilosc, cena, stawka] : {std::tuple{"3", "123.45", "1"}, std::tuple{"4", "25", "2"}}) {
        const QString prd = stockdb::add(
            s, "G_PRD_ID",
            QStringLiteral(
                "INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_JM, USLUGA) VALUES (%1, 'VAT-%1', 'Towar', 1, 1)"));
        // The first argument puts the marker %1 back in place of itself, leaving it for
        // stockdb::add to fill with the new ID. This works because the multi-argument arg()
        // replaces everything in one pass. %5 appears twice, so both quantity columns get the same
        // value.
        stockdb::add(
            s, "G_DPZ_ID",
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                           "ILOSC_JM, CENA_WALUTA) VALUES (%1, %2, %3, %4, 'P', %5, %5, %6)")
                .arg(QStringLiteral("%1"), dew, prd, QLatin1String(stawka), QLatin1String(ilosc), QLatin1String(cena)));
    }
    // No VAT rows exist before the approval, so those found afterwards must come from it.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_VAT WHERE FK_DEW = ") + dew), QStringLiteral("0"));
    EXPECT_EQ(sysdict::run(s, "P_DEW_1TO2",
                           {{QStringLiteral("PI_DEW_ID"), dew},
                            {QStringLiteral("PI_DATA_ZATWIERDZENIA"), QStringLiteral("_@NULL")}}),
              QStringLiteral("1"))
        << s.messages().lastText().toStdString();

    // The rates sort as text, which puts "23%" before "8%". The first VAT amount is rounded to the
    // grosz: 23 % of 370.35 is 85.1805, stored as 85.1800.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT SVT_KOD || '|' || WARTOSC_NETTO || '|' || "
                                     "WARTOSC_VAT || '|' || WARTOSC_BRUTTO || '|' || REJESTR AS R FROM V_DOKUMENTY_VAT "
                                     "WHERE FK_DEW = %1 AND DOKUMENT = 1 ORDER BY SVT_KOD)")
                          .arg(dew)),
              QStringLiteral("23%|370.3500|85.1800|455.5300|1;8%|100.0000|8.0000|108.0000|1"));
    EXPECT_EQ(postRange(s, "2039-04-01", "2039-04-30"), QStringLiteral("1|1"));
    // The posting is found through the document's code as the list shows it, and both rates are
    // added up in one row.
    EXPECT_EQ(s.value(QStringLiteral("SELECT WARTOSC_NETTO_PLN || '|' || KWOTA_VAT || '|' || WARTOSC_BRUTTO_PLN || '|' "
                                     "|| DEW_KNT_NIP FROM V_KSIEGOWANIE_VAT WHERE DEW_KOD = (SELECT KOD FROM "
                                     "DOKUMENTY_EWIDENCJA WHERE ID = %1)")
                          .arg(dew)),
              QStringLiteral("470.3500|93.1800|563.5300|521-00-11-222"));
}

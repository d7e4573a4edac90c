// SPDX-License-Identifier: GPL-3.0-or-later
// The line-side records beyond the buffers: the import staging table, receipt lines taken from a
// supplier order, the correction lists of both buffers, the count of a document's goods, the
// report of disagreeing transfers, the release after a login and the correction maximum of a
// reservation.

#include "LedgerSupport.h"
#include "FbTransaction.h"
#include "TestDatabase.h"
#include "uvynTable.h"
#include "uvynView.h"

using namespace stockdb;

namespace {

QString sql(DictionarySession &s, const QString &query, const QString &a = QString(), const QString &b = QString())
{
    // The tests are on null, not on empty: an argument left out is a null QString and its marker
    // stays, while an empty text that was passed is filled in. The values go in one after the
    // other, so `a` must not itself contain a marker.
    QString q = query;
    if (!a.isNull())
        q = q.arg(a);
    if (!b.isNull())
        q = q.arg(b);
    return s.value(q);
}

void exec(DictionarySession &s, const QString &statement)
{
    // A failure is recorded with the statement and the refusal, and the case runs on; the checks
    // that follow may then fail as a consequence, so read the first message.
    EXPECT_TRUE(s.run(statement)) << statement.toStdString() << " " << s.lastRefusal().toStdString();
}

// A login of a new user on a new workstation; `aktywny` the SQL of its last sign of life.
QString login(DictionarySession &s, const QString &name, const char *aktywny = "CURRENT_TIMESTAMP")
{
    const QString uzt = s.addUser(name);
    const QString kmp = s.addWorkstation(QStringLiteral("K-") + name);
    // The statement is joined with + and not with arg(), as its "%1" must survive for add() to put
    // the new key in. The same SQL expression serves the time of login and the last sign of life,
    // so a login "an hour ago" is old in both.
    return add(s, "G_LGW_ID",
               QStringLiteral("INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID, ZALOGOWANO, AKTYWNY) VALUES (%1, ") + uzt
                   + u',' + kmp + u',' + QLatin1String(aktywny) + u',' + QLatin1String(aktywny) + u')');
}

// The session's login is the connection's, not the transaction's: cleared when the case ends, as
// the next case on the shared connection starts without one.
struct LoginOfTheCase
{
    DictionarySession &s;
    // A destructor does this so that it also happens when an ASSERT leaves the case early. Declare
    // the object after the session it refers to: it is then destroyed first, while the session can
    // still run the statement. Setting the variable to NULL removes it.
    ~LoginOfTheCase()
    {
        s.value(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'LGW_ID', NULL) FROM RDB$DATABASE"));
    }
};

void setLogin(DictionarySession &s, const QString &lgw)
{
    // RDB$SET_CONTEXT answers 0 or 1 depending on whether the variable existed before, and both
    // are fine here. A null means that the query itself gave nothing.
    EXPECT_FALSE(
        s.value(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'LGW_ID', '%1') FROM RDB$DATABASE").arg(lgw))
            .isNull());
}

}   // namespace

TEST(LineSideRecords, KindsKeysAndCaptions)
{
    // Each identifier is paired with the kinds registered under it: T a table, V a view, P a
    // procedure, and "TV" both a table and a view under one identifier.
    const std::pair<const char *, const char *> slots[] = {{"MI_PBFIMP", "TV"},
                                                           {"MI_PBFKOR", "V"},
                                                           {"MI_PBFZAKKOR", "V"},
                                                           {"MI_RBFKOR", "V"},
                                                           {"MI_RBFSPRKOR", "V"},
                                                           {"MI_WBF", "TV"},
                                                           {"MI_WBFNZG", "V"},
                                                           {"MI_DPWRPMM", "V"},
                                                           {"MI_RZW", "TV"},
                                                           {"MI_RDPZ", "V"},
                                                           {"SPI_P_DPZ_ZWOLNIJ_REZERWACJE", "P"}};
    for (const auto &[identifier, kinds] : slots)
        EXPECT_EQ(sysdict::kindsUnder(identifier), QLatin1String(kinds)) << identifier;

    DictionarySession s;
    TvynTable &staging = s.table(QStringLiteral("PRZYCHODY_BUFOR_IMPORT"));
    EXPECT_EQ(staging.getDescription(QStringLiteral("KOD")), QStringLiteral("Asortyment"));
    EXPECT_EQ(staging.getDescription(QStringLiteral("ILOSC")), QStringLiteral("Ilość"));
    EXPECT_EQ(staging.getDescription(QStringLiteral("JM")), QStringLiteral("Jednostka"));
    EXPECT_EQ(s.view(QStringLiteral("V_WBF_NIEZGODNOSCI")).getDescription(QStringLiteral("ROZNICA")),
              QStringLiteral("Różnica"));

    // The reserved sums are read by the line's key, never by ID.
    TvynView &sums = s.view(QStringLiteral("V_RZW_DPZ_SUMY"));
    EXPECT_EQ(sums.getPrimaryKey(), QStringLiteral("FK_RZW_DPZ"));
    QString value;
    // No row 57 is needed. The read is made for the SQL it leaves behind, which the next two
    // checks look through.
    sums.SelectFieldPk(value, QStringLiteral("RZW_ILOSC"), QStringLiteral("57"), &s.tech());
    EXPECT_TRUE(sums.getLastSql().contains(QStringLiteral("FK_RZW_DPZ"))) << sums.getLastSql().toStdString();
    // The leading space matters: it finds a separate column ID, as in "WHERE ID", and is not set
    // off by names that merely end in those letters, such as FK_ID.
    EXPECT_FALSE(sums.getLastSql().contains(QStringLiteral(" ID"))) << sums.getLastSql().toStdString();
    EXPECT_EQ(s.view(QStringLiteral("V_RZW_RBF_SUMY")).getPrimaryKey(), QStringLiteral("FK_RZW_RBF"));
}

TEST(LineSideRecords, TheWholeOrderReservationRunsThroughItsRecord)
{
    // The whole-order reservation has its body now that the order items exist; through its record an
    // unknown order answers -911.
    DictionarySession s;
    // Asked of the system tables first, so that a missing procedure shows as just that and is not
    // mistaken for a wrong answer code below.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'P_DEW_REZERWUJ'")),
        QStringLiteral("1"));
    EXPECT_EQ(sysdict::run(s, "P_DEW_REZERWUJ", {{"PI_DEW_ID", "999999"}, {"PI_ILOSC", "0"}, {"PI_MAX", "0"}}),
              QStringLiteral("-911"));
}

TEST(ImportStaging, ChecksKeysAndTheMatchedProduct)
{
    DictionarySession s;
    // In fkPrd and sesja an empty text means "send the column's empty value", which the loop looks
    // up with emptyValue(). In jm it is sent as it stands, since the empty unit is the very thing
    // under test.
    const struct
    {
        const char *label;
        const char *jm, *fkPrd, *sesja;
        int result;
        const char *field;
    } cases[] = {
        {"an empty unit", "", "1", "5", -102, "JM"},
        {"no product and no login", "szt", "", "", 1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TvynRecord row{
            {QStringLiteral("ID"), key(s, "G_PBFIMP_ID")},    {QStringLiteral("UZT_ID"), QStringLiteral("5")},
            {QStringLiteral("ILOSC"), QStringLiteral("2")},   {QStringLiteral("CENA_ZAKUPU"), QStringLiteral("1.5")},
            {QStringLiteral("STATUS"), QStringLiteral("-1")}, {QStringLiteral("JM"), QLatin1String(c.jm)}};
        row[QStringLiteral("FK_PRD")] =
            *c.fkPrd ? QLatin1String(c.fkPrd) : sysdict::emptyValue(s, "PRZYCHODY_BUFOR_IMPORT", "FK_PRD");
        row[QStringLiteral("SESJA")] =
            *c.sesja ? QLatin1String(c.sesja) : sysdict::emptyValue(s, "PRZYCHODY_BUFOR_IMPORT", "SESJA");
        // An empty unit is refused with -102 naming JM, while a row with neither product nor login
        // is accepted: an imported line may wait in the table before anyone has matched it.
        sysdict::expectInsert(s, "PRZYCHODY_BUFOR_IMPORT", row, c.result, c.field);
    }

    // A row written without ID takes the next value; its product code follows a match.
    const QString next = key(s, "G_PBFIMP_ID");
    exec(s,
         QStringLiteral("INSERT INTO PRZYCHODY_BUFOR_IMPORT (UZT_ID, KOD, JM, ILOSC, CENA_ZAKUPU, SESJA) "
                        "VALUES (7, 'IMP-X', 'szt', 3, 2, 70)"));
    const QString id = sql(s, QStringLiteral("SELECT ID FROM PRZYCHODY_BUFOR_IMPORT WHERE SESJA = 70"));
    EXPECT_EQ(id.toInt(), next.toInt() + 1);
    // Without a matched product KOD_PRODUKTU falls back to the imported code. The insert gave no
    // status either, and the row shows -1.
    EXPECT_EQ(
        sql(s, QStringLiteral("SELECT KOD_PRODUKTU || '|' || STATUS FROM V_PRZYCHODY_BUFOR_IMPORT WHERE ID = %1"), id),
        QStringLiteral("IMP-X|-1"));
    const QString prd =
        sysdict::product(s, QStringLiteral("IMP-MATCHED"), QStringLiteral(", NAZWA"), QStringLiteral(", 'Dopasowany'"));
    const QString knt = add(s, "G_KNT_ID", QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, 'DOST-1')"));
    exec(s,
         QStringLiteral("UPDATE PRZYCHODY_BUFOR_IMPORT SET FK_PRD = %1, KOD_NEW = 'IMP-MATCHED', NAZWA_NEW = "
                        "'Dopasowany', FK_KNT_DOSTAWCA = %2, STATUS = -3 WHERE ID = %3")
             .arg(prd, knt, id));
    // After the match KOD_PRODUKTU follows the product while KOD keeps what was imported. All six
    // values are joined with ||, so a single null among them, such as a supplier not found, would
    // empty the whole text and fail the check.
    EXPECT_EQ(sql(s,
                  QStringLiteral("SELECT KOD_PRODUKTU || '|' || KOD || '|' || KOD_NEW || '|' || NAZWA_NEW || '|' || "
                                 "DOSTAWCA || '|' || STATUS FROM V_PRZYCHODY_BUFOR_IMPORT WHERE ID = %1"),
                  id),
              QStringLiteral("IMP-MATCHED|IMP-X|IMP-MATCHED|Dopasowany|DOST-1|-3"));
}

TEST(ReceiptFromOrder, TheRestOfEachOrderLineOnceLinked)
{
    DictionarySession s;
    const QString a = sysdict::product(s, QStringLiteral("ZD-A"));
    const QString b = sysdict::product(s, QStringLiteral("ZD-B"));
    const QString order = header(s, "ZD", QStringLiteral(", STATUS"), QStringLiteral(", 2"));
    // Ten ordered at 2.5 with a discount of -10. The price and the discount should both reach the
    // receipt's buffer unchanged.
    const QString line1 = item(s, order, a, QStringLiteral("10"), QStringLiteral("2.5"), QStringLiteral("-10"));
    const QString line2 = item(s, order, b, QStringLiteral("5"), QStringLiteral("4"));
    // 4 of line 1 already received by an approved receipt.
    const QString earlier = header(s, "PZ", QStringLiteral(", STATUS"), QStringLiteral(", 2"));
    // What counts as already received is found through FK_DPZ_ZAMOWIENIE_, which ties this receipt
    // line of 4 to the first order line. Without that column the full 10 would still be open.
    add(s, "G_DPZ_ID",
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                       "FK_DPZ_ZAMOWIENIE_) VALUES (%1, ")
            + earlier + u',' + a + QStringLiteral(", 1, 'P', 4, 4, ") + line1 + u')');

    const QString receipt = header(s, "PZ", QStringLiteral(", STATUS"), QStringLiteral(", 0"));
    // The target receipt comes first and the source order second. The answer is the number of
    // buffer rows written, or a negative code.
    const auto take = [&](const QString &dew, const QString &source) {
        return sysdict::run(s, "P_DPZ_DO_BUFORA_PRZYCHODU", {{"PI_DEW_ID", dew}, {"PI_DEW_ID_ZRODLO", source}});
    };
    EXPECT_EQ(take(receipt, order), QStringLiteral("2"));
    // The quantities are what is left of each line: 10 - 4 = 6 and 5 - 0 = 5. Each entry reads
    // quantity@price/discount/NOWY/order line, with the line's key replaced by L1 or L2 so that
    // the expected text does not depend on generated keys.
    EXPECT_EQ(sql(s,
                  QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT CAST(ILOSC AS INTEGER) || '@' || CENA_ZAKUPU_JM || "
                                 "'/' || RABAT || '/' || NOWY || '/' || IIF(FK_DPZ_ZAMOWIENIE_ = %1, 'L1', "
                                 "IIF(FK_DPZ_ZAMOWIENIE_ = %2, 'L2', '?')) AS X FROM PRZYCHODY_BUFOR WHERE FK_DEW = "
                                 "%3 ORDER BY LP)")
                      .arg(line1, line2, receipt)),
              QStringLiteral("6@2.5000/-10.0000/0/L1 5@4.0000/0.0000/0/L2"));
    // Counts the links of kind 3 from the order to this receipt. It is asked again after the
    // repeated calls below, where a second link would show.
    const QString links = QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND "
                                         "FK_DEW_POWIAZANY = %2 AND RODZAJ_POWIAZANIA = 3")
                              .arg(order, receipt);
    EXPECT_EQ(s.value(links), QStringLiteral("1"));

    const QString unapproved = header(s, "ZD", QStringLiteral(", STATUS"), QStringLiteral(", 1"));
    item(s, unapproved, a, QStringLiteral("1"));
    const QString approved = header(s, "PZ", QStringLiteral(", STATUS"), QStringLiteral(", 2"));
    // The calls run while the array is being filled, from first to last. The first repeats the
    // successful one and gets -372: the 6 and 5 are still just buffer rows, not yet items, and
    // already count as received.
    const std::pair<QString, const char *> refusals[] = {
        {take(receipt, order), "-372"},        // nothing left to receive
        {take(receipt, unapproved), "-701"},   // an order not approved
        {take(receipt, QStringLiteral("999999")), "-701"},
        {take(approved, order), "-111"},   // an approved receipt
    };
    for (const auto &[result, expected] : refusals)
        EXPECT_EQ(result, QLatin1String(expected));
    EXPECT_EQ(s.value(links), QStringLiteral("1"));

    // Written back, the items keep the order's lines.
    EXPECT_EQ(sysdict::run(s, "P_DEW_0TO1", {{"PI_DEW_ID", receipt}}), QStringLiteral("1"));
    EXPECT_EQ(sql(s,
                  QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND FK_DPZ_ZAMOWIENIE_ IN "
                                 "(%2)")
                      .arg(receipt, line1 + u',' + line2)),
              QStringLiteral("2"));
}

// A draft takes an order's lines only while it is open for editing: outside an edit its rows would
// be written back at its approval as the whole document and its own line would go.
TEST(ReceiptFromOrder, ADraftOnlyInItsEdit)
{
    DictionarySession s;
    const QString a = sysdict::product(s, QStringLiteral("ZD-E"));
    const QString order = header(s, "ZD", QStringLiteral(", STATUS"), QStringLiteral(", 2"));
    item(s, order, a, QStringLiteral("3"));
    const QString draft = header(s, "PZ", QStringLiteral(", STATUS"), QStringLiteral(", 1"));
    // The draft's own line of 1 is what is at risk: it must still be there at the end beside the 3
    // taken from the order.
    item(s, draft, a, QStringLiteral("1"));
    const auto take = [&] {
        return sysdict::run(s, "P_DPZ_DO_BUFORA_PRZYCHODU", {{"PI_DEW_ID", draft}, {"PI_DEW_ID_ZRODLO", order}});
    };
    const QString rows = QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = ") + draft;
    // The refusal has to come before anything is written, so the buffer is counted straight after
    // it.
    EXPECT_EQ(take(), QStringLiteral("-1254"));
    EXPECT_EQ(s.value(rows), QStringLiteral("0"));
    // Once the draft is open in an edit, the same call that was refused above is accepted.
    ASSERT_EQ(sysdict::run(s, "P_DEW_EDYTUJ", {{"PI_DEW_ID", draft}}), QStringLiteral("1"));
    EXPECT_EQ(take(), QStringLiteral("1"));
    ASSERT_EQ(sysdict::run(s, "P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", draft}, {"PI_ZATWIERDZENIE", "1"}}),
              QStringLiteral("1"));
    // Closing the edit with approval writes the buffer back as the whole document. "1 3" in the
    // order of LP shows the draft's own line first and the order's line after it.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(CAST(ILOSC AS INTEGER), ' ') FROM (SELECT ILOSC FROM "
                                     "DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP)")
                          .arg(draft)),
              QStringLiteral("1 3"));
}

TEST(CorrectionLists, WhatMayStillBeReturnedAndCorrected)
{
    DictionarySession s;
    Ledger l(s);
    // A receipt of 10 in two batches, 7 issued: 3 may still go back to the supplier.
    const QString prd = l.kept();
    const QString pz = l.doc("PZ", "2025-03-01");
    const QString pzLine = item(s, pz, prd, QStringLiteral("10"), QStringLiteral("3"));
    // Batches of 6 and 4 together make up the receipt line of 10. An issue of 7 cannot come from
    // one of them, so what may go back has to be added up over both: 0 and 3, or 3 and 0,
    // depending on which is drawn first. The marker appears twice in the statement, so each batch
    // number carries its own key.
    for (const char *q : {"6", "4"})
        add(s, "G_PRT_ID",
            QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD, PRT_ILOSC, FK_PRT_DPZ) VALUES (%1, "
                           "'K%1', ")
                + prd + u',' + QLatin1String(q) + u',' + pzLine + u')');
    ASSERT_EQ(l.approved(pz), 1);
    l.posted("WZ", prd, "7", "2025-03-02");

    // Builds a row as a correction screen would hold it: a new document marked as correcting the
    // document of the given line, then a buffer row pointing at that line through FK_DPZ_. The
    // table decides the kind, PZ for the receipt buffer and WZ for the issue buffer. `korekta` is
    // "1" for a quantity correction and "2" for a price correction.
    const auto returnRow = [&](const char *table, const QString &corrected, const char *ilosc, const char *korekta) {
        const QString dew =
            l.doc(QLatin1String(table) == QLatin1String("PRZYCHODY_BUFOR") ? "PZ" : "WZ", "2025-03-05",
                  QStringLiteral("1"), QStringLiteral(", KOREKTA, FK_DEW_KORYGOWANY_"),
                  QStringLiteral(", 1, (SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE ID = %1)").arg(corrected));
        const QString row = bufferLine(s, table, dew, prd, QLatin1String(ilosc), QStringLiteral("9"));
        exec(s,
             QStringLiteral("UPDATE %1 SET KOREKTA = %2, FK_DPZ_ = %3 WHERE ID = %4")
                 .arg(QLatin1String(table), QLatin1String(korekta), corrected, row));
        return row;
    };
    // The row itself returns 0, so the figure read next comes from the receipt and its batches: 10
    // received less 7 issued leaves 3.
    const QString first = returnRow("PRZYCHODY_BUFOR", pzLine, "0", "1");
    const QString wydana = QStringLiteral("SELECT ILOSC_WYDANA FROM V_PBF_KOREKTY WHERE ID = %1");
    EXPECT_EQ(s.value(wydana.arg(first)), QStringLiteral("3"));
    // A draft return of 2 elsewhere leaves 1.
    l.correction("PZ", pzLine, "-2", "2025-03-06");
    EXPECT_EQ(s.value(wydana.arg(first)), QStringLiteral("1"));
    // A receipt of goods whose stock is not kept has no batches: all of it may go back.
    const QString loose = sysdict::product(s, QStringLiteral("KOR-LOOSE"));
    const QString looseLine = item(s, l.doc("PZ"), loose, QStringLiteral("4"));
    // The row's own quantity of 1 is not subtracted: the view answers how much may go back in all,
    // which is the full 4.
    EXPECT_EQ(s.value(wydana.arg(returnRow("PRZYCHODY_BUFOR", looseLine, "1", "1"))), QStringLiteral("4"));

    // An issue of 5 with an approved return of 2; a row returning 1 more.
    l.posted("PZ", prd, "5", "2025-03-03");
    const QString wzLine = l.posted("WZ", prd, "5", "2025-03-03");
    const QString ret = l.correction("WZ", wzLine, "-2", "2025-03-04");
    // The return is set to status 1 directly, as P_DEW_1TO2 takes a document from 1 to 2. The same
    // is done below for the return that is to be refused.
    exec(s, QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = %1").arg(ret));
    ASSERT_EQ(sysdict::run(s, "P_DEW_1TO2", {{"PI_DEW_ID", ret}, {"PI_DATA_ZATWIERDZENIA", "2025-03-04"}}),
              QStringLiteral("1"));
    const QString row = returnRow("ROZCHODY_BUFOR", wzLine, "1", "1");
    const QString figures = QStringLiteral("SELECT ILOSC_PRZED_KOREKTA || ' ' || ILOSC_PO_KOREKCIE || ' ' || "
                                           "ILOSC_DOSTEPNA || ' ' || ILOSC_PRZYJETA || ' ' || ILOSC_PRZED_KOREKTA_JM "
                                           "|| ' ' || ILOSC_PO_KOREKCIE_JM FROM V_RBF_KOREKTY WHERE ID = %1")
                                .arg(row);
    // In the order of the query: 5 issued less 2 returned is 3 before the row, its own 1 makes 2
    // after it, 3 may still be returned and 2 have come back. The last two repeat before and after
    // in the row's unit, still one to one.
    EXPECT_EQ(s.value(figures), QStringLiteral("3.0000 2.0000 3.0000 2.0000 3.0000 2.0000"));
    // In boxes of 12 the unit's forms divide by 12.
    exec(s, QStringLiteral("UPDATE ROZCHODY_BUFOR SET JM_PRZELICZNIK_LICZNIK = 12 WHERE ID = %1").arg(row));
    // Just the unit's forms change: 3 / 12 = 0.25 and 2 / 12 = 0.1667 at four decimals. The first
    // four figures stay in the product's base unit.
    EXPECT_EQ(s.value(figures), QStringLiteral("3.0000 2.0000 3.0000 2.0000 0.2500 0.1667"));
    // The approval refuses a return beyond what is left to correct.
    const QString beyond = l.correction("WZ", wzLine, "-4", "2025-03-05");
    exec(s, QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = %1").arg(beyond));
    EXPECT_EQ(sysdict::run(s, "P_DEW_1TO2", {{"PI_DEW_ID", beyond}, {"PI_DATA_ZATWIERDZENIA", "2025-03-05"}}),
              QStringLiteral("-621"));

    // Price corrections show the corrected item's price, discount and rate before.
    exec(s,
         QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_WALUTA = 7.5, RABAT = -5 WHERE ID IN (%1, %2)")
             .arg(pzLine, wzLine));
    const struct
    {
        const char *table, *view;
        QString corrected;
    } prices[] = {{"PRZYCHODY_BUFOR", "V_PBF_ZAK_KOREKTY", pzLine}, {"ROZCHODY_BUFOR", "V_RBF_SPR_KOREKTY", wzLine}};
    // One loop serves both buffers, since the two views give the earlier values under the same
    // column names. What they show must come from the corrected item, set to 7.5 and -5 just
    // above, not from the new row.
    for (const auto &p : prices) {
        const QString r = returnRow(p.table, p.corrected, "1", "2");
        EXPECT_EQ(sql(s,
                      QStringLiteral("SELECT CENA_WALUTA_PRZED || ' ' || RABAT_PRZED || ' ' || SVT_KOD_PRZED || ' ' "
                                     "|| FK_DPZ_ FROM %1 WHERE ID = %2")
                          .arg(QLatin1String(p.view), r)),
                  QStringLiteral("7.5000 -5.0000 23% ") + p.corrected)
            << p.view;
    }
}

TEST(Verification, CountsPerLoginAndTheDifferences)
{
    DictionarySession s;
    const QString a = sysdict::product(s, QStringLiteral("WBF-A"));
    const QString b = sysdict::product(s, QStringLiteral("WBF-B"));
    const QString c = sysdict::product(s, QStringLiteral("WBF-C"));
    // The document holds 2 of the first product and 1 of the second. The third is left off on
    // purpose, to be counted without being on the document.
    const QString dew = header(s, "FA");
    item(s, dew, a, QStringLiteral("2"));
    item(s, dew, b, QStringLiteral("1"));
    const QString me = login(s, QStringLiteral("wbf1"));
    const QString other = login(s, QStringLiteral("wbf2"));

    const auto count = [&](const QString &lgw, const QString &prd) {
        return sysdict::run(s, "P_WBF_DODAJ", {{"PI_PRD_ID", prd}, {"PI_DEW_ID", dew}, {"PI_LGW_ID", lgw}});
    };
    // The login's marker stays open here and is filled at each use, whereas the text of the
    // differences below is completed at once for the one document.
    const QString buffer =
        QStringLiteral("SELECT LIST(PRD_KOD || '=' || CAST(ILOSC AS INTEGER), ' ') FROM (SELECT * FROM "
                       "V_WERYFIKACJA_BUFOR WHERE FK_LGW = %1 ORDER BY PRD_KOD)");
    const QString differences =
        QStringLiteral(
            "SELECT LIST(X, ' ') FROM (SELECT PRD_KOD || ':' || CAST(ROZNICA AS INTEGER) || '/' || STATUS AS X "
            "FROM V_WBF_NIEZGODNOSCI WHERE FK_DEW = %1 ORDER BY PRD_KOD)")
            .arg(dew);
    // Running the check answers 1 whether or not the count agrees; the outcome is in the
    // document's ZWERYFIKOWANO, which is what this returns.
    const auto verified = [&] {
        EXPECT_EQ(sysdict::run(s, "P_WBF_WERYFIKUJ", {{"PI_LGW_ID", me}, {"PI_DEW_ID", dew}}), QStringLiteral("1"));
        return s.value(QStringLiteral("SELECT ZWERYFIKOWANO FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew));
    };

    // Another user's count of the second product, made before ours. It must neither appear in our
    // buffer nor be removed with it.
    count(other, b);
    TvynRecord out;
    for (const QString &prd : {a, a, a, c})
        EXPECT_EQ(sysdict::run(s, "P_WBF_DODAJ", {{"PI_PRD_ID", prd}, {"PI_DEW_ID", dew}, {"PI_LGW_ID", me}}, &out),
                  QStringLiteral("1"));
    // Each call overwrites `out`, so after the loop it holds the answer for the last product, and
    // the key must be that of its row. Counting the first product three times raises one row to 3
    // and adds no further rows.
    EXPECT_EQ(out[QStringLiteral("PO_WBF_ID")],
              s.value(QStringLiteral("SELECT ID FROM WERYFIKACJA_BUFOR WHERE FK_LGW = %1 AND FK_PRD = %2").arg(me, c)));
    EXPECT_EQ(s.value(buffer.arg(me)), QStringLiteral("WBF-A=3 WBF-C=1"));
    EXPECT_EQ(s.value(buffer.arg(other)), QStringLiteral("WBF-B=1"));
    // The difference is counted less documented: 3 - 2 = 1, 0 - 1 = -1, 1 - 0 = 1. The status
    // after the slash tells the cases apart: 2 for goods on both sides, 0 for goods on the
    // document alone, 1 for goods counted but not on it. The other login's count does not cover
    // the missing second product.
    EXPECT_EQ(s.value(differences), QStringLiteral("WBF-A:1/2 WBF-B:-1/0 WBF-C:1/1"));
    EXPECT_EQ(verified(), QStringLiteral("0"));

    // A new count that agrees.
    exec(s, QStringLiteral("DELETE FROM WERYFIKACJA_BUFOR WHERE FK_LGW = %1").arg(me));
    for (const QString &prd : {a, b, a})
        count(me, prd);
    // Products that agree are not listed with a difference of 0; they are absent, so full
    // agreement gives an empty text.
    EXPECT_EQ(s.value(differences), QString());
    EXPECT_EQ(verified(), QStringLiteral("1"));
    EXPECT_EQ(s.value(buffer.arg(other)), QStringLiteral("WBF-B=1"));

    const QString none = QStringLiteral("999999");
    // Each triple has exactly one unknown key, in turn the product, the document and the login, so
    // each of the three is shown to be checked by itself.
    const std::tuple<QString, QString, QString> unknown[] = {{none, dew, me}, {a, none, me}, {a, dew, none}};
    for (const auto &[prd, d, g] : unknown)
        EXPECT_EQ(sysdict::run(s, "P_WBF_DODAJ", {{"PI_PRD_ID", prd}, {"PI_DEW_ID", d}, {"PI_LGW_ID", g}}),
                  QStringLiteral("-1326"));
    EXPECT_EQ(sysdict::run(s, "P_WBF_WERYFIKUJ", {{"PI_LGW_ID", me}, {"PI_DEW_ID", "999999"}}), QStringLiteral("-911"));
}

TEST(TransferReport, PairsWhoseSidesDisagree)
{
    DictionarySession s;
    const QString a = sysdict::product(s, QStringLiteral("MMR-A"));
    const QString b = sysdict::product(s, QStringLiteral("MMR-B"));
    const QString m2 = warehouse(s, QStringLiteral("MMR2"));
    // Makes an issue from the default warehouse and a receipt in the second one, joined by a link
    // of kind 10. The second product agrees in both pairs, so `aTo` alone decides: 5 matches the 5
    // sent, 4 leaves one missing.
    const auto pair = [&](const char *aTo) {
        const QString out = header(s, "MM-");
        const QString in = header(s, "MM+", QString(), QString(), m2);
        item(s, out, a, QStringLiteral("5"));
        item(s, out, b, QStringLiteral("2"));
        item(s, in, a, QLatin1String(aTo));
        item(s, in, b, QStringLiteral("2"));
        const QString link = add(s, "G_DPW_ID",
                                 QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, "
                                                "RODZAJ_POWIAZANIA) VALUES (%1, ")
                                     + out + u',' + in + QStringLiteral(", 10)"));
        return std::tuple{link, out, in};
    };
    const auto [agreeing, o1, i1] = pair("5");
    const auto [differing, o2, i2] = pair("4");
    const QString row =
        QStringLiteral("SELECT FK_DEW || '|' || DEW_KOD || '|' || DEW_DATA_WYSTAWIENIA || '|' || MGZ_KOD "
                       "|| '|' || FK_DEW2 || '|' || DEW2_KOD || '|' || MGZ2_KOD FROM "
                       "V_DPW_RAPORT_NIEZGODNOSCI_MM WHERE ID = %1");
    // An agreeing pair has no row in the view, and value() then gives an empty text.
    EXPECT_EQ(s.value(row.arg(agreeing)), QString());
    // The report has a row for the link, not for the line: its ID is that of the link, and it
    // names both documents with their codes and warehouses, the sending side first.
    EXPECT_EQ(s.value(row.arg(differing)), QStringLiteral("%1|T/%1|2025-03-01|GŁÓWNY|%2|T/%2|MMR2").arg(o2, i2));
}

TEST(ReleaseAfterLogin, PassedTermsAndAbandonedEdits)
{
    DictionarySession s;
    // Declared right after the session, so that it clears the login before the session goes.
    const LoginOfTheCase logowanie{s};
    const QString prd = sysdict::product(s, QStringLiteral("ZWR-A"));
    exec(s,
         QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, 20)")
             .arg(prd));
    // Makes an order at status 1 with the given term, a line of 5 and a reservation of just part
    // of it. `termin` is put in as SQL, so "NULL" gives an order without a term.
    const auto reserved = [&](const char *termin, const char *ilosc) {
        const QString dew = header(s, "ZO", QStringLiteral(", STATUS, TERMIN_REZERWACJI"),
                                   QStringLiteral(", 1, %1").arg(QLatin1String(termin)));
        const QString line = item(s, dew, prd, QStringLiteral("5"));
        exec(s,
             QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (NEXT VALUE FOR G_RZW_ID, "
                            "%1, %2)")
                 .arg(line, QLatin1String(ilosc)));
        return std::pair{dew, line};
    };
    const auto [passed, passedLine] = reserved("DATEADD(-1 DAY TO CURRENT_DATE)", "2");
    const auto [due, dueLine] = reserved("DATEADD(1 DAY TO CURRENT_DATE)", "3");
    const auto [edited, editedLine] = reserved("NULL", "4");
    const QString rez = QStringLiteral("SELECT CAST(ILOSC_REZ AS INTEGER) FROM STANY WHERE FK_PRD = %1").arg(prd);
    // The three reservations add up in the stock row: 2 + 3 + 4 = 9. The later sums are read
    // against this.
    EXPECT_EQ(s.value(rez), QStringLiteral("9"));

    // A program killed during an edit: its login's last sign of life an hour ago.
    setLogin(s, login(s, QStringLiteral("zwr-dead"), "DATEADD(-1 HOUR TO CURRENT_TIMESTAMP)"));
    ASSERT_EQ(sysdict::run(s, "P_DEW_EDYTUJ", {{"PI_DEW_ID", edited}}), QStringLiteral("1"));
    // While the order is being edited its reservation hangs on the buffer row, through FK_RZW_RBF,
    // and no longer on the line. Lowering it from 4 to 1 takes the stock's sum from 9 to 6, a
    // change that the release has to undo.
    exec(s,
         QStringLiteral("UPDATE REZERWACJE SET RZW_ILOSC = 1 WHERE FK_RZW_RBF IN (SELECT ID FROM ROZCHODY_BUFOR "
                        "WHERE FK_DEW = %1)")
             .arg(edited));
    EXPECT_EQ(s.value(rez), QStringLiteral("6"));
    // An edit of a login still alive stays open.
    setLogin(s, login(s, QStringLiteral("zwr-alive")));
    ASSERT_EQ(sysdict::run(s, "P_DEW_EDYTUJ", {{"PI_DEW_ID", due}}), QStringLiteral("1"));
    // The release runs under a third login, so neither of the open edits belongs to the one
    // calling it.
    setLogin(s, login(s, QStringLiteral("zwr-me")));

    EXPECT_EQ(sysdict::run(s, "P_DPZ_ZWOLNIJ_REZERWACJE", {}), QStringLiteral("1"));
    const QString held = QStringLiteral("SELECT COALESCE(LIST(CAST(RZW_ILOSC AS INTEGER)), '-') FROM REZERWACJE WHERE "
                                        "FK_RZW_DPZ = %1");
    EXPECT_EQ(s.value(held.arg(passedLine)), QStringLiteral("-"));
    // The abandoned edit is dropped, not finished: the line has its 4 back and the 1 set during
    // the edit is lost.
    EXPECT_EQ(s.value(held.arg(editedLine)), QStringLiteral("4"));
    // The passed term frees its 2, the future one keeps 3 and the restored order has 4 again: 0 +
    // 3 + 4 = 7.
    EXPECT_EQ(s.value(rez), QStringLiteral("7"));
    // The abandoned order has neither buffer rows nor an edit left, while the one opened by the
    // living login still has its edit.
    EXPECT_EQ(sql(s,
                  QStringLiteral("SELECT (SELECT COUNT(*) FROM ROZCHODY_BUFOR WHERE FK_DEW = %1) || '/' || (SELECT "
                                 "COUNT(*) FROM DOKUMENTY_EDYCJA WHERE FK_DEW = %1) || '/' || (SELECT COUNT(*) FROM "
                                 "DOKUMENTY_EDYCJA WHERE FK_DEW = %2 AND RZW_ID IS NULL) FROM RDB$DATABASE")
                      .arg(edited, due)),
              QStringLiteral("0/0/1"));
}

TEST(ReleaseAfterLogin, ALockedDocumentIsSkipped)
{
    // A document past its term committed, so that a second connection can hold its reservation.
    QString line;
    {
        vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
        vyn::fb::FbTransaction tr(db);
        const auto one = [&](const QString &statement) {
            EXPECT_TRUE(db.execute(tr, statement)) << statement.toStdString();
        };
        // The keys are drawn inside the SQL and do not come back to the test, so the statements
        // that follow find their rows through the code ZWR-LOCK. It must therefore be unique in
        // the database.
        one(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (NEXT VALUE FOR G_PRD_ID, 'ZWR-LOCK')"));
        one(QStringLiteral(
            "INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
            "STATUS, TERMIN_REZERWACJI) SELECT NEXT VALUE FOR G_DEW_ID, 'ZWR-LOCK', ID, 1, 1, 1, "
            "CURRENT_DATE, 1, DATEADD(-1 DAY TO CURRENT_DATE) FROM DOKUMENTY WHERE KOD = 'ZO'"));
        one(QStringLiteral(
            "INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM) SELECT "
            "NEXT VALUE FOR G_DPZ_ID, E.ID, P.ID, 1, 'P', 5, 5 FROM DOKUMENTY_EWIDENCJA E, PRODUKTY P "
            "WHERE E.KOD = 'ZWR-LOCK' AND P.KOD = 'ZWR-LOCK'"));
        one(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) SELECT NEXT VALUE FOR G_RZW_ID, P.ID, 2 "
                           "FROM DOKUMENTY_POZYCJE P WHERE P.PRD_KOD = 'P' AND P.FK_PRD = (SELECT ID FROM PRODUKTY "
                           "WHERE KOD = 'ZWR-LOCK')"));
        ASSERT_TRUE(tr.commit());
        DictionarySession read;
        line = read.value(QStringLiteral(
            "SELECT P.ID FROM DOKUMENTY_POZYCJE P JOIN PRODUKTY R ON R.ID = P.FK_PRD WHERE R.KOD = 'ZWR-LOCK'"));
    }
    DictionarySession holder(TestDatabase::instance().openAttachment());
    // The value stays 2, but the update still locks the row until the holder's transaction ends.
    // The holder has to live to the end of the case for that reason.
    ASSERT_TRUE(holder.run(QStringLiteral("UPDATE REZERWACJE SET RZW_ILOSC = 2 WHERE FK_RZW_DPZ = %1").arg(line)));
    DictionarySession s(TestDatabase::instance().openAttachment());
    // The run still answers 1: one order it cannot touch does not stop the release as a whole.
    EXPECT_EQ(sysdict::run(s, "P_DPZ_ZWOLNIJ_REZERWACJE", {}), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE WHERE FK_RZW_DPZ = %1").arg(line)),
              QStringLiteral("1"));
    // The conflict must not reach the user either, so the session may have recorded no refusal, on
    // top of the good answer.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST(CorrectionMaximum, WhatTheCorrectedLineMovedThroughTheBatch)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    // P2 received first, P1 later: an issue of 6 takes P2's 2, then 4 of P1; a return goes to P1.
    const QString p2Line = l.posted("PZ", prd, "2", "2025-03-01");
    const QString p1Line = l.posted("PZ", prd, "4", "2025-03-02");
    const QString batchOf = QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1");
    const QString p1 = s.value(batchOf.arg(p1Line));
    const QString p2 = s.value(batchOf.arg(p2Line));
    // The dates decide the order of drawing, so the issue of 6 empties both batches: 2 from the
    // older and 4 from the later. That gives the two batches different maxima below.
    const QString wz = l.posted("WZ", prd, "6", "2025-03-03");
    const QString ret = l.correction("WZ", wz, "-1", "2025-03-04");
    ASSERT_EQ(l.approved(ret), 1);
    // After the return of 1 the later batch stands at 4 - 1 = 3. This is the figure that
    // reservations of a correction should take over.
    ASSERT_EQ(s.value(QStringLiteral("SELECT PRT_ILOSC_MAX FROM PARTIE WHERE ID = %1").arg(p1)), QStringLiteral("3"));

    // A second return of the same issue line, left unapproved, so that it moves nothing and the 3
    // stays as it is while the reservations are tried.
    const QString again = l.correction("WZ", wz, "-1", "2025-03-05");
    const QString returnLine = s.value(QStringLiteral("SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(again));
    const QString returnRow = bufferLine(s, "ROZCHODY_BUFOR", again, prd, QStringLiteral("1"), QStringLiteral("1"));
    // These two columns make the buffer row a correction of the issue line. Without them it would
    // be like the ordinary line below, which gets no maximum.
    exec(s, QStringLiteral("UPDATE ROZCHODY_BUFOR SET KOREKTA = 1, FK_DPZ_ = %1 WHERE ID = %2").arg(wz, returnRow));
    const QString ordinary = item(s, header(s, "WZ"), prd, QStringLiteral("1"));

    // Reserved by the reservation procedure, the row gets its maximum the same way.
    EXPECT_EQ(sysdict::run(s, "P_RZW_REZERWACJE",
                           {{"PI_ILOSC", "1"},
                            {"PI_DPZ_ID_REZERWUJACY", QStringLiteral("_@NULL")},
                            {"PI_RBF_ID_REZERWUJACY", returnRow},
                            {"PI_PRT_ID", p1},
                            {"PI_TRYB", "0"}}),
              QStringLiteral("1"));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(KOREKTA_ILOSC_MAX) FROM REZERWACJE WHERE FK_RZW_RBF = %1").arg(returnRow)),
        QStringLiteral("3.0000"));
    // The reservation made by the procedure is removed, as the cases below insert one of their own
    // for the same row and batch.
    exec(s, QStringLiteral("DELETE FROM REZERWACJE WHERE FK_RZW_RBF = %1").arg(returnRow));

    const QString insert =
        QStringLiteral("INSERT INTO REZERWACJE (ID, %1, FK_RZW_PRT, RZW_ILOSC) VALUES (%2, %3, %4, 1)");
    // `column` says which side reserves, a document line or a buffer row, and `line` is the
    // matching key. An empty `maximum` stands for none set, as value() gives an empty text for a
    // null.
    const struct
    {
        const char *label, *column;
        QString line, batch;
        const char *maximum;
    } cases[] = {
        {"a return line's reservation of P1", "FK_RZW_DPZ", returnLine, p1, "3"},
        {"a return line's reservation of P2", "FK_RZW_DPZ", returnLine, p2, "2"},
        {"a return row's reservation of P1", "FK_RZW_RBF", returnRow, p1, "3"},
        {"an ordinary line's", "FK_RZW_DPZ", ordinary, p1, ""},
    };
    const QString maximum = QStringLiteral("SELECT KOREKTA_ILOSC_MAX FROM REZERWACJE WHERE ID = %1");
    for (const auto &c : cases) {
        const QString id = key(s, "G_RZW_ID");
        // A plain insert that does not name KOREKTA_ILOSC_MAX, so the value read next was filled
        // in by the database and not by the test.
        exec(s, insert.arg(QLatin1String(c.column), id, c.line, c.batch));
        EXPECT_EQ(s.value(maximum.arg(id)), QLatin1String(c.maximum)) << c.label;
        // The quantity goes from 1 to 2 and the maximum must not follow it. It depends on the
        // corrected line and the batch: 3 for the later batch and 2 for the older, whatever is
        // reserved.
        exec(s, QStringLiteral("UPDATE REZERWACJE SET RZW_ILOSC = 2 WHERE ID = %1").arg(id));
        EXPECT_EQ(s.value(maximum.arg(id)), QLatin1String(c.maximum)) << c.label << " after a larger quantity";
    }

    // The reserved batches with their receipt, source and the reserving line's document.
    const QString p1Dew = l.docOf(p1Line);
    // Reads the two reservations left on the return line; the one on the buffer row is excluded by
    // FK_RZW_DPZ. They come in the order they were inserted, P1 before P2. The pools of 4 and 2
    // are the batches as received, not what is left of them, and the closing "1/2" is the
    // correction mark and the quantity raised to 2 in the loop.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT IIF(PDK_ID = %1, 'P1', 'P2') || ':' || DPZ_ID || "
                               "'/' || DEW_ID || '/' || KOD || '/' || PULA_OGOLNA || '/' || DEW_SRC_KOD || '/' || "
                               "DEW_RZW_ID || '/' || DEW_RZW_KOREKTA || '/' || CAST(RZW_ILOSC AS INTEGER) AS X "
                               "FROM V_REZERWACJE WHERE FK_RZW_DPZ = %2 ORDER BY ID)")
                    .arg(p1, returnLine)),
        QStringLiteral("P1:%1/%2/T/%2/4/T/%2/%3/1/2 P2:%4/%5/T/%5/2/T/%5/%3/1/2")
            .arg(p1Line, p1Dew, again, p2Line, l.docOf(p2Line)));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Corrections, the documents made from documents and the status, copy and delete procedures, run
// as their callers run them: through the procedure's record and AppLog::SPExecute on the program's
// main connection, each call committed or rolled back by it, and every row read back through a
// connection of the test's own.

#include "AppDmTestSupport.h"
#include "Identifiers.h"
#include "uAppLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

QString q(const QString &sql)
{
    return wartoscZBazy(sql).toString();
}

void exec(const QString &sql)
{
    QString blad;
    EXPECT_TRUE(wykonajWBazie(sql, &blad)) << sql.toStdString() << "\n" << blad.toStdString();
}

QString nextKey(const char *generator)
{
    return q(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// The procedure run through its record as the program runs it; its PO_WYNIK.
int sp(const char *procedure, TAppMapa in, TAppMapa *out = nullptr)
{
    const std::string name = std::string("SPI_") + procedure;
    const vyn::ident::Identifier *id = vyn::ident::find(name);
    EXPECT_NE(id, nullptr) << name;
    return id ? AppLog::SPExecute(id->number, &in, out) : -1;
}

int approve(const QString &dew)
{
    return sp("P_DEW_1TO2", {{"PI_DEW_ID", dew}, {"PI_DATA_ZATWIERDZENIA", "_@NULL"}});
}

QString kindId(const char *code)
{
    return q(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = '%1'").arg(QLatin1String(code)));
}

// A product, kept in stock when asked; its key.
QString product(const QString &code, bool stock = false)
{
    const QString id = nextKey("G_PRD_ID");
    exec(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN) VALUES (%1, '%2', %3)")
             .arg(id, code, QLatin1String(stock ? "1" : "0")));
    return id;
}

// A numbered draft of the kind made by the document procedures' maker, in warehouse 1; its key.
QString draft(const char *kind, const QString &knt = QStringLiteral("0"))
{
    const QString r = q(QStringLiteral("EXECUTE BLOCK RETURNS (R VARCHAR(30)) AS DECLARE W INTEGER; DECLARE D INTEGER; "
                                       "BEGIN EXECUTE PROCEDURE P_DEW_UTWORZ(%1, 1, %2, '2023-04-03', 0, NULL) "
                                       "RETURNING_VALUES :W, :D; R = W || '|' || D; SUSPEND; END")
                            .arg(kindId(kind), knt));
    EXPECT_TRUE(r.startsWith(QLatin1String("1|"))) << kind << " " << r.toStdString();
    return r.section(QLatin1Char('|'), 1);
}

// A line of the document: quantity at a net price, at the VAT rate of that key (1: 23 %).
QString line(const QString &dew, const QString &prd, const char *ilosc, const char *cena, const char *svt = "1",
             const QString &zrodlo = QStringLiteral("0"))
{
    const QString id = nextKey("G_DPZ_ID");
    exec(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                        "CENA_WALUTA, CENA_ZAKUPU, FK_DPZ_ZRODLO_) VALUES (%1, %2, %3, %4, 'P', %5, %5, %6, %6, %7)")
             .arg(id, dew, prd, QLatin1String(svt), QLatin1String(ilosc), QLatin1String(cena), zrodlo));
    return id;
}

// A stock-kept product with an approved receipt of that quantity in warehouse 1.
QString received(const QString &code, const char *ilosc)
{
    const QString prd = product(code, true);
    const QString pz = draft("PZ");
    line(pz, prd, ilosc, "6.00");
    EXPECT_EQ(approve(pz), 1);
    return prd;
}

void link(const QString &from, const QString &to, int kind)
{
    exec(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) VALUES "
                        "(NEXT VALUE FOR G_DPW_ID, %1, %2, %3)")
             .arg(from, to)
             .arg(kind));
}

// The kinds of the links from the document to that one ("5", "5 8").
QString links(const QString &from, const QString &to)
{
    return q(QStringLiteral("SELECT LIST(RODZAJ_POWIAZANIA, ' ') FROM (SELECT RODZAJ_POWIAZANIA FROM "
                            "DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND FK_DEW_POWIAZANY = %2 ORDER BY 1)")
                 .arg(from, to));
}

// "kind code|KOREKTA|FK_DEW_KORYGOWANY_|STATUS|numbered" of a header.
QString head(const QString &dew)
{
    return q(QStringLiteral("SELECT K.KOD || '|' || E.KOREKTA || '|' || E.FK_DEW_KORYGOWANY_ || '|' || E.STATUS || "
                            "'|' || IIF(E.NUMER > 0, 'N', '-') FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON "
                            "K.ID = E.FK_DKM WHERE E.ID = %1")
                 .arg(dew));
}

// The items of a document: "FK_DPZ_:KOREKTA:quantity@price/rate" in LP order.
QString items(const QString &dew)
{
    return q(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT FK_DPZ_ || ':' || KOREKTA || ':' || "
                            "CAST(ILOSC AS NUMERIC(18,2)) || '@' || CAST(CENA_WALUTA AS NUMERIC(18,2)) || '/' || "
                            "FK_SVT AS R FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP, ID)")
                 .arg(dew));
}

// What a refusal must leave as it was: the highest header key, the links and the items.
QString footprint()
{
    return q(QStringLiteral("SELECT (SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA) || '|' || (SELECT COUNT(*) FROM "
                            "DOKUMENTY_POWIAZANIA) || '|' || (SELECT COUNT(*) FROM DOKUMENTY_POZYCJE) || '|' || "
                            "(SELECT COUNT(*) FROM DOKUMENTY_POZYCJE_POWIAZANIA) FROM RDB$DATABASE"));
}

int correct(const QString &dew, const char *kind)
{
    return sp("P_DEW_KOREKTA", {{"PI_DEW_ID", dew}, {"PI_RODZAJ_KOREKTY", kind}, {"PI_UZT_ID", "1"}});
}

// A refusal: its code, and nothing written.
void expectRefused(int code, const std::function<int()> &call)
{
    const QString before = footprint();
    EXPECT_EQ(call(), code);
    EXPECT_EQ(footprint(), before);
}

QString corrected(const QString &correction)
{
    TAppMapa out;
    const int r = sp("P_DEW_DOKUMENT_KORYGOWANY", {{"PI_DEW_ID_KOREKTA", correction}}, &out);
    return QString::number(r) + u'|' + out[QStringLiteral("PO_DEW_ID_KORYGOWANY")];
}

// Edits the correction's single buffer row as the lines window does and confirms the edit.
void enter(const QString &correction, const QString &set)
{
    ASSERT_EQ(sp("P_DEW_EDYTUJ", {{"PI_DEW_ID", correction}}), 1);
    const bool receipt = q(QStringLiteral("SELECT RD_DKM_KIERUNEK FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + correction)
        == QLatin1String("1");
    exec(QStringLiteral("UPDATE %1 SET %2 WHERE FK_DEW = %3")
             .arg(QLatin1String(receipt ? "PRZYCHODY_BUFOR" : "ROZCHODY_BUFOR"), set, correction));
    ASSERT_EQ(sp("P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", correction}, {"PI_ZATWIERDZENIE", "1"}}), 1);
}

QString value(const QString &dew)
{
    return q(QStringLiteral("SELECT '' || CAST(RD_WARTOSC AS NUMERIC(18,2)) FROM DOKUMENTY_EWIDENCJA WHERE ID = ")
             + dew);
}

QString stock(const QString &prd)
{
    return q(QStringLiteral("SELECT COALESCE(SUM(CAST(ILOSC AS INTEGER)), 0) FROM STANY WHERE FK_PRD = %1 AND "
                            "FK_MGZ = 1")
                 .arg(prd));
}

QString leftToCorrect(const QString &dpz)
{
    return q(QStringLiteral("SELECT CAST(ILOSC_DO_KOREKTY AS INTEGER) FROM DOKUMENTY_POZYCJE WHERE ID = ") + dpz);
}

class DocumentCorrections : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacjaPoZalogowaniu(); }
};

}   // namespace

TEST_F(DocumentCorrections, EachKindMakesADraftWithItemsOfNoEffectAndItsLink)
{
    const QString a = product(QStringLiteral("KOR-A")), b = product(QStringLiteral("KOR-B"));

    // A receipt of two lines, a return: two items, link 5.
    const QString pz = draft("PZ");
    const QString pz1 = line(pz, a, "4", "2.50"), pz2 = line(pz, b, "6", "1.00");
    ASSERT_EQ(approve(pz), 1);
    const int kpz = correct(pz, "1");
    ASSERT_GT(kpz, 0);
    const QString k = QString::number(kpz);
    EXPECT_EQ(head(k), QStringLiteral("KPZ|1|%1|1|N").arg(pz));
    EXPECT_EQ(items(k), QStringLiteral("%1:1:0.00@2.50/1 %2:1:0.00@1.00/1").arg(pz1, pz2));
    EXPECT_EQ(links(pz, k), QStringLiteral("5"));
    EXPECT_EQ(value(k), QStringLiteral("0.00"));
    EXPECT_EQ(corrected(k), QStringLiteral("1|") + pz);

    // An issue: a return, then (once its kind allows it) a further issue: links 5 and 19. A second
    // correction waits until the draft one is approved.
    const QString wz = draft("WZ");
    line(wz, a, "3", "7.00");
    ASSERT_EQ(approve(wz), 1);
    const QString kwz1 = QString::number(correct(wz, "1"));
    EXPECT_EQ(links(wz, kwz1), QStringLiteral("5"));
    expectRefused(-502, [&] { return correct(wz, "2"); });
    ASSERT_EQ(approve(kwz1), 1);
    expectRefused(-511, [&] { return correct(wz, "4"); });
    exec(QStringLiteral("UPDATE DOKUMENTY SET KOREKTA_ILOSCI_PLUS = 1 WHERE KOD = 'WZ'"));
    const QString kwz4 = QString::number(correct(wz, "4"));
    exec(QStringLiteral("UPDATE DOKUMENTY SET KOREKTA_ILOSCI_PLUS = 0 WHERE KOD = 'WZ'"));
    EXPECT_EQ(head(kwz4), QStringLiteral("KWZ|1|%1|1|N").arg(wz));
    EXPECT_EQ(links(wz, kwz4), QStringLiteral("19"));
    EXPECT_EQ(corrected(kwz4), QStringLiteral("1|") + wz);

    // A price and a VAT-rate correction of an invoice: at its prices and rates, links 6 and 7.
    const QString fa = draft("FA");
    const QString fa1 = line(fa, a, "2", "10.00", "2");
    ASSERT_EQ(approve(fa), 1);
    const QString k2 = QString::number(correct(fa, "2"));
    EXPECT_EQ(head(k2), QStringLiteral("KFA|1|%1|1|N").arg(fa));
    EXPECT_EQ(items(k2), QStringLiteral("%1:2:0.00@10.00/2").arg(fa1));
    EXPECT_EQ(value(k2), QStringLiteral("0.00"));
    ASSERT_EQ(approve(k2), 1);
    const QString k3 = QString::number(correct(fa, "3"));
    EXPECT_EQ(items(k3), QStringLiteral("%1:3:0.00@10.00/2").arg(fa1));
    EXPECT_EQ(value(k3), QStringLiteral("0.00"));
    EXPECT_EQ(links(fa, k2) + u' ' + links(fa, k3), QStringLiteral("6 7"));
    EXPECT_EQ(corrected(k3), QStringLiteral("1|") + fa);

    // Refusals: a draft, a kind without a correction kind, an ordinary document asked for what it corrects.
    const QString open = draft("PZ");
    line(open, a, "1", "1.00");
    expectRefused(-501, [&] { return correct(open, "1"); });
    const QString rw = draft("RW");
    line(rw, a, "1", "1.00");
    ASSERT_EQ(approve(rw), 1);
    expectRefused(-511, [&] { return correct(rw, "1"); });
    expectRefused(-511, [&] { return correct(pz, "7"); });
    EXPECT_EQ(corrected(rw), QStringLiteral("-611|0"));
    expectRefused(0, [&] { return correct(QStringLiteral("0"), "1"); });
    expectRefused(-911, [&] { return correct(QStringLiteral("999999"), "1"); });
}

TEST_F(DocumentCorrections, AReturnLeavesOutItemsAlreadyReturned)
{
    const QString a = product(QStringLiteral("ZWROT-A")), b = product(QStringLiteral("ZWROT-B"));
    const QString wz = draft("WZ");
    const QString l1 = line(wz, a, "5", "1.00");
    const QString l2 = line(wz, b, "2", "1.00");
    ASSERT_EQ(approve(wz), 1);
    const QString first = QString::number(correct(wz, "1"));
    enter(first, QStringLiteral("ILOSC = IIF(FK_DPZ_ = %1, 5, 0), ILOSC_JM = IIF(FK_DPZ_ = %1, 5, 0)").arg(l1));
    ASSERT_EQ(approve(first), 1);
    EXPECT_EQ(leftToCorrect(l1), QStringLiteral("0"));
    const QString second = QString::number(correct(wz, "1"));
    EXPECT_EQ(items(second), QStringLiteral("%1:1:0.00@1.00/1").arg(l2));
}

// A return and a price correction of an issue, edited and approved as the user does it: the
// amounts, what is left to correct and the stock through the ledger.
TEST_F(DocumentCorrections, AnIssueReturnedAndRepricedEndToEnd)
{
    const QString prd = received(QStringLiteral("E2E-KOR"), "10");
    const QString wz = draft("WZ");
    const QString l = line(wz, prd, "5", "10.00");
    ASSERT_EQ(approve(wz), 1);
    ASSERT_EQ(stock(prd), QStringLiteral("5"));

    const QString k1 = QString::number(correct(wz, "1"));
    enter(k1, QStringLiteral("ILOSC = 2, ILOSC_JM = 2"));
    ASSERT_EQ(approve(k1), 1);
    EXPECT_EQ(value(k1), QStringLiteral("-24.60"));
    EXPECT_EQ(q(QStringLiteral("SELECT CAST(SUM(ILOSC) AS INTEGER) || '|' || CAST(SUM(RD__WB_WALUTA) AS NUMERIC(18,2)) "
                               "FROM DOKUMENTY_POZYCJE WHERE FK_DEW IN (%1, %2)")
                    .arg(wz, k1)),
              QStringLiteral("3|36.90"));
    EXPECT_EQ(leftToCorrect(l), QStringLiteral("3"));
    EXPECT_EQ(stock(prd), QStringLiteral("7"));

    // A second return of 4 is more than is left.
    const QString k2 = QString::number(correct(wz, "1"));
    enter(k2, QStringLiteral("ILOSC = 4, ILOSC_JM = 4"));
    EXPECT_EQ(approve(k2), -621);
    EXPECT_EQ(head(k2).section(u'|', 3, 3), QStringLiteral("1"));
    EXPECT_EQ(stock(prd), QStringLiteral("7"));
    ASSERT_EQ(sp("P_DEW_USUN", {{"PI_DEW_ID", k2}}), 1);

    // A price of 9.00 on the 3 left: -3.00 net, -0.69 VAT, no stock moved.
    const QString k3 = QString::number(correct(wz, "2"));
    enter(k3, QStringLiteral("CENA_WALUTA = 9, CENA_WALUTA_JM_BAZOWA = 9"));
    EXPECT_EQ(q(QStringLiteral("SELECT CAST(RD__WN_WALUTA AS NUMERIC(18,2)) || '/' || CAST(RD__WB_WALUTA - "
                               "RD__WN_WALUTA AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ")
                + k3),
              QStringLiteral("-3.00/-0.69"));
    ASSERT_EQ(approve(k3), 1);
    EXPECT_EQ(stock(prd), QStringLiteral("7"));

    // The return back to draft gives back what is left to correct and the stock.
    ASSERT_EQ(sp("P_DEW_2TO1", {{"PI_DEW_ID", k1}}), 1);
    EXPECT_EQ(leftToCorrect(l), QStringLiteral("5"));
    EXPECT_EQ(stock(prd), QStringLiteral("5"));
}

// A quantity correction of an issue with its invoice: the invoice's correction (link 8) follows
// the issue correction's quantities; only the issue's correction moves stock.
TEST_F(DocumentCorrections, AnInvoiceIsCorrectedThroughItsIssue)
{
    const QString prd = received(QStringLiteral("E2E-FA"), "10");
    const QString wz = draft("WZ");
    const QString wl = line(wz, prd, "5", "10.00");
    ASSERT_EQ(approve(wz), 1);
    const QString fa = draft("FA");
    const QString fl = line(fa, prd, "5", "12.00", "1", wl);
    link(wz, fa, 1);
    ASSERT_EQ(approve(fa), 1);
    ASSERT_EQ(stock(prd), QStringLiteral("5"));

    const QString kwz = QString::number(correct(wz, "1"));
    const QString kfa = q(QStringLiteral("SELECT FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND "
                                         "RODZAJ_POWIAZANIA = 8")
                              .arg(kwz));
    ASSERT_FALSE(kfa.isEmpty());
    EXPECT_EQ(links(wz, kwz), QStringLiteral("5"));
    EXPECT_EQ(links(fa, kfa), QStringLiteral("5"));
    EXPECT_EQ(head(kfa), QStringLiteral("KFA|1|%1|1|N").arg(fa));
    EXPECT_EQ(items(kfa), QStringLiteral("%1:1:0.00@12.00/1").arg(fl));
    EXPECT_EQ(corrected(kfa), QStringLiteral("1|") + fa);

    enter(kwz, QStringLiteral("ILOSC = 2, ILOSC_JM = 2"));
    EXPECT_EQ(items(kfa), QStringLiteral("%1:1:-2.00@12.00/1").arg(fl));
    EXPECT_EQ(value(kfa), QStringLiteral("-29.52"));
    ASSERT_EQ(approve(kwz), 1);
    ASSERT_EQ(approve(kfa), 1);
    EXPECT_EQ(stock(prd), QStringLiteral("7"));
    EXPECT_EQ(leftToCorrect(fl), QStringLiteral("3"));
    // The next one waits until this one's draft pair is approved; deleting the issue's correction
    // (the correction operation's undo) takes the invoice's with it.
    const QString next = QString::number(correct(wz, "1"));
    expectRefused(-502, [&] { return correct(wz, "1"); });
    const QString nextInvoice = q(QStringLiteral("SELECT FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 "
                                                 "AND RODZAJ_POWIAZANIA = 8")
                                      .arg(next));
    ASSERT_FALSE(nextInvoice.isEmpty());
    ASSERT_EQ(sp("P_DEW_USUN", {{"PI_DEW_ID", next}}), 1);
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID IN (%1, %2)").arg(next, nextInvoice)),
              QStringLiteral("0"));
    EXPECT_EQ(head(kfa).section(u'|', 3, 3), QStringLiteral("2"));

    // The issue's correction back in draft takes the invoice's along, in one transaction: changed,
    // the invoice correction follows it again, and both are approved anew.
    ASSERT_EQ(sp("P_DEW_2TO1", {{"PI_DEW_ID", kwz}}), 1);
    EXPECT_EQ(head(kfa).section(u'|', 3, 3), QStringLiteral("1"));
    EXPECT_EQ(leftToCorrect(fl), QStringLiteral("5"));
    enter(kwz, QStringLiteral("ILOSC = 1, ILOSC_JM = 1"));
    EXPECT_EQ(items(kwz), QStringLiteral("%1:1:-1.00@10.00/1").arg(wl));
    EXPECT_EQ(items(kfa), QStringLiteral("%1:1:-1.00@12.00/1").arg(fl));
    ASSERT_EQ(approve(kwz), 1);
    ASSERT_EQ(approve(kfa), 1);
    EXPECT_EQ(stock(prd), QStringLiteral("6"));
    EXPECT_EQ(leftToCorrect(fl), QStringLiteral("4"));
}

namespace {

class DocumentsFromDocuments : public DocumentCorrections
{};

// "FK_DEW_ZRODLO_|FK_KNT|DEW_ZRODLO" of a header and the source lines its lines name, in LP order.
QString origin(const QString &dew)
{
    return q(QStringLiteral("SELECT E.FK_DEW_ZRODLO_ || '|' || E.FK_KNT || '|' || E.DEW_ZRODLO || '|' || "
                            "COALESCE((SELECT LIST(FK_DPZ_ZRODLO_, ' ') FROM (SELECT FK_DPZ_ZRODLO_ FROM "
                            "DOKUMENTY_POZYCJE WHERE FK_DEW = E.ID ORDER BY LP, ID)), '') FROM DOKUMENTY_EWIDENCJA E "
                            "WHERE E.ID = %1")
                 .arg(dew));
}

}   // namespace

TEST_F(DocumentsFromDocuments, AProFormaInvoiceOfAnOrder)
{
    const QString prd = product(QStringLiteral("FPF-A"));
    const QString zo = draft("ZO");
    const QString l1 = line(zo, prd, "3", "4.00"), l2 = line(zo, prd, "1", "9.50", "2");
    const auto proforma = [](const QString &order) {
        return sp("P_DEW_FAK_PROFORMA", {{"PI_DEW_ID_ZAM", order}, {"PI_UZT_ID", "1"}});
    };
    const QString fpf = QString::number(proforma(zo));
    EXPECT_EQ(head(fpf), QStringLiteral("FPF|0|0|1|N"));
    EXPECT_EQ(items(fpf), QStringLiteral("0:0:3.00@4.00/1 0:0:1.00@9.50/2"));
    const QString knt = q(QStringLiteral("SELECT FK_KNT FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zo);
    EXPECT_EQ(origin(fpf), QStringLiteral("%1|%2|GEN|%3 %4").arg(zo, knt, l1, l2));
    EXPECT_EQ(links(zo, fpf), QStringLiteral("9"));

    expectRefused(-873, [&] { return proforma(zo); });
    const QString wz = draft("WZ");
    line(wz, prd, "1", "1.00");
    expectRefused(-872, [&] { return proforma(wz); });
    expectRefused(-911, [&] { return proforma(QStringLiteral("999999")); });
}

TEST_F(DocumentsFromDocuments, AnInvoiceToASalesReceiptMovesNoStock)
{
    const QString prd = received(QStringLiteral("FAP-A"), "10");
    const QString knt = q(QStringLiteral("SELECT MAX(ID) FROM KONTRAHENCI"));
    const QString pa = draft("PA");
    const QString l = line(pa, prd, "3", "5.00");
    const auto invoice = [&](const QString &receipt, TAppMapa *out = nullptr) {
        return sp("P_DEW_PARAGON_DO_FAKTURY", {{"PI_DEW_ID_PARAGON", receipt}, {"PI_KNT_ID", knt}, {"PI_UZT_ID", "1"}},
                  out);
    };
    expectRefused(-231, [&] { return invoice(pa); });
    ASSERT_EQ(approve(pa), 1);
    ASSERT_EQ(stock(prd), QStringLiteral("7"));

    TAppMapa out;
    const int result = invoice(pa, &out);
    const QString fap = out[QStringLiteral("PO_DEW_ID")];
    EXPECT_EQ(QString::number(result), fap);
    EXPECT_EQ(head(fap), QStringLiteral("FAP|0|0|1|N"));
    EXPECT_EQ(origin(fap), QStringLiteral("%1|%2|GEN|%3").arg(pa, knt, l));
    EXPECT_EQ(items(fap), QStringLiteral("0:0:3.00@5.00/1"));
    EXPECT_EQ(links(pa, fap), QStringLiteral("4"));
    expectRefused(-237, [&] { return invoice(pa); });
    const QString wz = draft("WZ");
    expectRefused(-231, [&] { return invoice(wz); });

    ASSERT_EQ(approve(fap), 1);
    EXPECT_EQ(stock(prd), QStringLiteral("7"));
}

TEST_F(DocumentsFromDocuments, APurchaseInvoiceFromTwoReceipts)
{
    const QString prd = product(QStringLiteral("FZ-A"), true);
    const auto receipt = [&](std::initializer_list<const char *> quantities) {
        const QString pz = draft("PZ");
        for (const char *ilosc : quantities)
            line(pz, prd, ilosc, "2.00");
        EXPECT_EQ(approve(pz), 1);
        return pz;
    };
    const QString pz1 = receipt({"4", "6"}), pz2 = receipt({"5"});
    const QString fz = draft("FZ");
    line(fz, prd, "1", "3.00");
    const auto attach = [&](const QString &source, const QString &target, const char *fromReceipt = "1") {
        return sp("P_DEW_FAKTURA_ZAKUPU",
                  {{"PI_DEW_ZRODLO", source}, {"PI_DEW_CEL", target}, {"PI_PRZYJECIE_DO_FAKTURY", fromReceipt}});
    };
    EXPECT_EQ(attach(pz1, fz), 2);
    EXPECT_EQ(attach(pz2, fz), 1);
    EXPECT_EQ(items(fz), QStringLiteral("0:0:1.00@3.00/1 0:0:4.00@2.00/1 0:0:6.00@2.00/1 0:0:5.00@2.00/1"));
    EXPECT_EQ(q(QStringLiteral("SELECT LIST(LP, ' ') FROM (SELECT LP FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 "
                               "ORDER BY LP)")
                    .arg(fz)),
              QStringLiteral("1 2 3 4"));
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE_POWIAZANIA L JOIN DOKUMENTY_POZYCJE Z ON "
                               "Z.ID = L.FK_DPZ_ZRODLO JOIN DOKUMENTY_POZYCJE C ON C.ID = L.FK_DPZ_POWIAZANY AND "
                               "C.FK_DPZ_ZRODLO_ = Z.ID WHERE L.TYP_POWIAZANIA = 18 AND Z.FK_DEW IN (%1, %2) AND "
                               "C.FK_DEW = %3")
                    .arg(pz1, pz2, fz)),
              QStringLiteral("3"));
    EXPECT_EQ(links(pz1, fz) + u' ' + links(pz2, fz), QStringLiteral("18 18"));

    // Refusals: attached already, unapproved, of the other kind, into what is no draft purchase invoice.
    const QString other = draft("FZ");
    expectRefused(-238, [&] { return attach(pz1, other); });
    const QString open = draft("PZ");
    line(open, prd, "1", "1.00");
    expectRefused(-244, [&] { return attach(open, other); });
    const QString pz3 = receipt({"2"});
    expectRefused(-244, [&] { return attach(pz3, other, "0"); });
    const QString fa = draft("FA");
    expectRefused(-243, [&] { return attach(pz3, fa); });
    // The invoice moves no stock: the receipts did.
    ASSERT_EQ(stock(prd), QStringLiteral("17"));
    ASSERT_EQ(approve(fz), 1);
    EXPECT_EQ(stock(prd), QStringLiteral("17"));
    expectRefused(-241, [&] { return attach(pz3, fz); });

    // An incoming trade document moved its goods itself: the invoice it is attached to moves none.
    const QString wnt = draft("WNT");
    line(wnt, prd, "4", "2.00");
    ASSERT_EQ(approve(wnt), 1);
    ASSERT_EQ(stock(prd), QStringLiteral("21"));
    const QString fz2 = draft("FZ");
    EXPECT_EQ(attach(wnt, fz2, "0"), 1);
    ASSERT_EQ(approve(fz2), 1);
    EXPECT_EQ(stock(prd), QStringLiteral("21"));
}

namespace {

// The corrections of a document with their status, each with the correction of the internal
// invoice it links by kind 21: "correction:status>internal:status", in key order.
QString internalCorrections(const QString &dew)
{
    return q(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT E.ID || ':' || E.STATUS || '>' || COALESCE((SELECT "
                            "LIST(W.FK_DEW_POWIAZANY || ':' || I.STATUS) FROM DOKUMENTY_POWIAZANIA W JOIN "
                            "DOKUMENTY_EWIDENCJA I ON I.ID = W.FK_DEW_POWIAZANY WHERE W.FK_DEW = E.ID AND "
                            "W.RODZAJ_POWIAZANIA = 21), '-') AS R FROM DOKUMENTY_EWIDENCJA E WHERE "
                            "E.FK_DEW_KORYGOWANY_ = %1 AND E.KOREKTA = 1 ORDER BY E.ID)")
                 .arg(dew));
}

QString internalOf(const QString &dew)
{
    return q(QStringLiteral("SELECT FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND "
                            "RODZAJ_POWIAZANIA = 21")
                 .arg(dew));
}

// "quantity@price/rate=net/gross" of each correcting item of a document, in LP order.
QString effects(const QString &dew)
{
    return q(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT KOREKTA || ':' || CAST(ILOSC AS NUMERIC(18,2)) || '@' "
                            "|| CAST(CENA_WALUTA AS NUMERIC(18,2)) || '/' || FK_SVT || '=' || CAST(RD__WN_WALUTA AS "
                            "NUMERIC(18,2)) || '/' || CAST(RD__WB_WALUTA AS NUMERIC(18,2)) AS R FROM "
                            "DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND KOREKTA > 0 ORDER BY LP, ID)")
                 .arg(dew));
}

}   // namespace

TEST_F(DocumentsFromDocuments, AnInternalInvoiceAndItsCorrections)
{
    const QString a = product(QStringLiteral("FWZ-A")), b = product(QStringLiteral("FWZ-B"));
    const QString fz = draft("FZ");
    line(fz, a, "4", "10.00");
    line(fz, b, "2", "3.00", "2");
    ASSERT_EQ(approve(fz), 1);
    const QString k1 = QString::number(correct(fz, "1"));
    enter(k1, QStringLiteral("ILOSC = IIF(LP = 1, 1, 0), ILOSC_JM = IIF(LP = 1, 1, 0)"));
    ASSERT_EQ(approve(k1), 1);
    const QString k2 = QString::number(correct(fz, "2"));
    enter(k2,
          QStringLiteral("CENA_ZAKUPU_JM = IIF(LP = 2, 2.5, CENA_ZAKUPU_JM), CENA_ZAKUPU = IIF(LP = 2, 2.5, "
                         "CENA_ZAKUPU)"));
    ASSERT_EQ(approve(k2), 1);

    const auto internal = [](const QString &source) {
        return sp("P_DEW_DOKUMENT_WEWNETRZNY", {{"PI_DEW_ID_ZRODLO", source}});
    };
    const QString fwz = QString::number(internal(fz));
    EXPECT_EQ(head(fwz), QStringLiteral("FWZ|0|0|1|N"));
    EXPECT_EQ(items(fwz), QStringLiteral("0:0:4.00@10.00/1 0:0:2.00@3.00/2"));
    EXPECT_EQ(links(fz, fwz), QStringLiteral("21"));
    expectRefused(-239, [&] { return internal(fz); });
    const QString open = draft("FZ");
    expectRefused(-241, [&] { return internal(open); });

    // The service's steps: the invoice approved, then its document's corrections issued to it.
    const auto issue = [&] {
        return sp("P_DEW_WYSTAW_KOREKTY_DO_FWZ", {{"PI_FWZ_ID", fwz}, {"PI_FWN_ID", fz}, {"PI_UZT_ID", "1"}});
    };
    expectRefused(-501, issue);
    ASSERT_EQ(approve(fwz), 1);
    EXPECT_EQ(issue(), 2);
    const QString i1 = internalOf(k1), i2 = internalOf(k2);
    EXPECT_EQ(internalCorrections(fz), QStringLiteral("%1:2>%2:2 %3:2>%4:2").arg(k1, i1, k2, i2));
    EXPECT_EQ(head(i1), QStringLiteral("KFWZ|1|%1|2|N").arg(fwz));
    EXPECT_EQ(effects(i1), effects(k1));
    EXPECT_EQ(effects(i2), effects(k2));
    EXPECT_EQ(effects(i2), QStringLiteral("2:0.00@10.00/1=0.00/0.00 2:0.00@2.50/2=-1.00/-1.08"));
    EXPECT_EQ(links(fwz, i1) + u' ' + links(fwz, i2), QStringLiteral("5 6"));
    expectRefused(1, issue);

    // A new correction of the document, confirmed: the correction operation makes its internal one.
    const QString k3 = QString::number(correct(fz, "1"));
    enter(k3, QStringLiteral("ILOSC = IIF(LP = 2, 2, 0), ILOSC_JM = IIF(LP = 2, 2, 0)"));
    const auto correctInternal = [&] {
        return sp(
            "P_DEW_KOREKTA_FAKTURA_WEW",
            {{"PI_FWZ_ID", fwz}, {"PI_FWK_ID", k3}, {"PI_FWN_ID", fz}, {"PI_RODZAJ_KOREKTY", "1"}, {"PI_UZT_ID", "1"}});
    };
    const int i3 = correctInternal();
    ASSERT_GT(i3, 0);
    EXPECT_EQ(internalOf(k3), QString::number(i3));
    EXPECT_EQ(head(QString::number(i3)), QStringLiteral("KFWZ|1|%1|1|N").arg(fwz));
    EXPECT_EQ(effects(QString::number(i3)), effects(k3));
    expectRefused(-239, correctInternal);
    expectRefused(-611, [&] {
        return sp("P_DEW_KOREKTA_FAKTURA_WEW",
                  {{"PI_FWZ_ID", fwz}, {"PI_FWK_ID", fz}, {"PI_RODZAJ_KOREKTY", "1"}, {"PI_UZT_ID", "1"}});
    });
}

TEST_F(DocumentCorrections, AReturnAfterQualityControl)
{
    const QString prd = product(QStringLiteral("KJK-ZWROT"), true);
    const auto receipt = [&](const char *ilosc, QString *batch) {
        const QString pz = draft("PZ");
        const QString l = line(pz, prd, ilosc, "6.00");
        EXPECT_EQ(approve(pz), 1);
        *batch = q(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = ") + l);
        exec(QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, FK_UZT, FK_PRT) VALUES (NEXT VALUE FOR G_KJK_ID, 1, %1)")
                 .arg(*batch));
        return pz;
    };
    QString batch, other;
    const QString pz = receipt("6", &batch);
    receipt("3", &other);
    const QString wz = draft("WZ");
    line(wz, prd, "2", "9.00");
    ASSERT_EQ(approve(wz), 1);
    ASSERT_EQ(q(QStringLiteral("SELECT CAST(PRT_ILOSC - PRT_ILOSC_MAX AS INTEGER) FROM PARTIE WHERE ID = ") + batch),
              QStringLiteral("4"));

    const QString k = QString::number(correct(pz, "1"));
    const auto fromControl = [&](const QString &prt, const char *whole) {
        return sp("P_DEW_KOREKTA_Z_KONTROLI_JAKOSC",
                  {{"PI_DEW_ID", k}, {"PI_PRT_ID", prt}, {"PI_GENERUJ_CALY_ZWROT", whole}});
    };
    const auto controlNames = [&](const QString &prt) {
        return q(QStringLiteral("SELECT COALESCE(MAX(FK_KJK_DEW), 0) FROM KONTROLA_JAKOSCI WHERE FK_PRT = ") + prt);
    };
    const QString pzLine = q(QStringLiteral("SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + pz);

    // A batch of another receipt: refused, nothing written.
    const QString before = items(k);
    expectRefused(-242, [&] { return fromControl(other, "1"); });
    EXPECT_EQ(items(k), before);
    EXPECT_EQ(controlNames(other), QStringLiteral("0"));

    // 0 names the batch and leaves the quantity to the user; 1 returns what is left of it.
    EXPECT_EQ(fromControl(batch, "0"), k.toInt());
    EXPECT_EQ(items(k), QStringLiteral("%1:1:0.00@6.00/1").arg(pzLine));
    EXPECT_EQ(controlNames(batch), k);
    EXPECT_EQ(fromControl(batch, "1"), k.toInt());
    EXPECT_EQ(items(k), QStringLiteral("%1:1:-4.00@6.00/1").arg(pzLine));
    ASSERT_EQ(approve(k), 1);
    EXPECT_EQ(stock(prd), QStringLiteral("3"));
    EXPECT_EQ(q(QStringLiteral("SELECT CAST(PRT_ILOSC - PRT_ILOSC_MAX AS INTEGER) FROM PARTIE WHERE ID = ") + batch),
              QStringLiteral("0"));
    // An approved correction is no longer turned into a return.
    expectRefused(-611, [&] { return fromControl(batch, "1"); });
}

// The controlled batch is the one returned: a line received in B1 (controlled) and B2 (the newer),
// its return after the control of B1 takes B1's 4, not the newest batch's.
TEST_F(DocumentCorrections, AReturnAfterQualityControlTakesTheControlledBatch)
{
    const QString prd = product(QStringLiteral("KJK-PARTIA"), true);
    const QString pz = draft("PZ");
    const QString l = line(pz, prd, "8", "6.00");
    QStringList partie;
    for (int i = 1; i <= 2; ++i) {
        partie << q(QStringLiteral("SELECT NEXT VALUE FOR G_PRT_ID FROM RDB$DATABASE"));
        exec(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, FK_PRT_DPZ, RD_FK_PRT_PRD, PRT_ILOSC) "
                            "VALUES (%1, 'KJK-B%2', %3, %4, 4)")
                 .arg(partie.last())
                 .arg(i)
                 .arg(l, prd));
    }
    ASSERT_EQ(approve(pz), 1);
    exec(QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, FK_UZT, FK_PRT) VALUES (NEXT VALUE FOR G_KJK_ID, 1, %1)")
             .arg(partie[0]));
    const QString k = QString::number(correct(pz, "1"));
    EXPECT_EQ(sp("P_DEW_KOREKTA_Z_KONTROLI_JAKOSC",
                 {{"PI_DEW_ID", k}, {"PI_PRT_ID", partie[0]}, {"PI_GENERUJ_CALY_ZWROT", "1"}}),
              k.toInt());
    ASSERT_EQ(approve(k), 1);
    EXPECT_EQ(q(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT CAST(PRT_ILOSC - PRT_ILOSC_MAX AS INTEGER) AS R "
                               "FROM PARTIE WHERE ID IN (%1, %2) ORDER BY ID)")
                    .arg(partie[0], partie[1])),
              QStringLiteral("0 4"));
    EXPECT_EQ(stock(prd), QStringLiteral("4"));
}

// The status, edit, copy and delete procedures as the program calls them: each step's answer and
// what a connection of the test's own then reads.
TEST_F(DocumentCorrections, StatusCopyAndDeletionThroughTheProgramsCall)
{
    const QString prd = received(QStringLiteral("PROGRAM-1"), "5");
    const QString wz = draft("WZ");
    line(wz, prd, "2", "10.00");
    const auto statusOf = [](const QString &dew) {
        return q(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew);
    };
    const struct
    {
        const char *procedure;
        int result;
        const char *status;
        const char *stock;
    } steps[] = {
        {"P_DEW_2TO1", -111, "1", "5"}, {"P_DEW_0TO1", -111, "1", "5"},   {"P_DEW_1TO2", 1, "2", "3"},
        {"P_DEW_1TO2", -111, "2", "3"}, {"P_DEW_EDYTUJ", -111, "2", "3"}, {"P_DEW_2TO1", 1, "1", "5"},
        {"P_DEW_EDYTUJ", 1, "1", "5"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(std::string(step.procedure) + " -> " + std::to_string(step.result));
        TAppMapa in{{QStringLiteral("PI_DEW_ID"), wz}};
        if (QLatin1String(step.procedure) == QLatin1String("P_DEW_1TO2"))
            in[QStringLiteral("PI_DATA_ZATWIERDZENIA")] = QStringLiteral("_@NULL");
        EXPECT_EQ(sp(step.procedure, in), step.result);
        EXPECT_EQ(statusOf(wz), QLatin1String(step.status));
        EXPECT_EQ(stock(prd), QLatin1String(step.stock));
    }
    ASSERT_EQ(sp("P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", wz}, {"PI_ZATWIERDZENIE", "0"}}), 1);
    EXPECT_EQ(items(wz).section(u':', 1), QStringLiteral("0:2.00@10.00/1"));

    // Keys 0 and NULL answer 0, an unknown key -911, and nothing is written.
    for (const char *procedure : {"P_DEW_0TO1", "P_DEW_1TO2", "P_DEW_2TO1", "P_DEW_EDYTUJ", "P_DEW_USUN"})
        for (const char *key : {"0", "_@NULL", "999999"}) {
            SCOPED_TRACE(std::string(procedure) + " " + key);
            expectRefused(QLatin1String(key) == QLatin1String("999999") ? -911 : 0, [&] {
                return sp(procedure, {{"PI_DEW_ID", key}});
            });
        }

    // The copy is a numbered draft with the lines and prices; deleting it leaves nothing of it.
    const QString copy = QString::number(
        sp("P_DEW_KLONUJ",
           {{"PI_DEW_ID", wz}, {"PI_ZRODLO_CEN", "0"}, {"PI_DATA_WYSTAWIENIA", "_@NULL"}, {"PI_UZT_ID", "1"}}));
    ASSERT_GT(copy.toInt(), wz.toInt());
    EXPECT_EQ(head(copy).section(u'|', 3), QStringLiteral("1|N"));
    EXPECT_EQ(items(copy).section(u':', 1), QStringLiteral("0:2.00@10.00/1"));
    EXPECT_EQ(sp("P_DEW_USUN", {{"PI_DEW_ID", copy}}), 1);
    EXPECT_EQ(q(QStringLiteral("SELECT (SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1) || '|' || (SELECT "
                               "COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1) FROM RDB$DATABASE")
                    .arg(copy)),
              QStringLiteral("0|0"));
}

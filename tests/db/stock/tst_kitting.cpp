// SPDX-License-Identifier: GPL-3.0-or-later
// Kitting and de-kitting in the database: the quantity a recipe allows, the issue and receipt made in
// one unit and posted through the ledger, the refusals that leave nothing, the link kinds, the
// draft de-kitting receipt whose deletion takes its issue back, and the de-kitting view.

#include "FbTransaction.h"
#include "LedgerSupport.h"
#include "TestDatabase.h"

#include <QDateTime>

using namespace stockdb;

namespace {

// Recipe 2 x A + 1 x B per unit of the kit K; free A 9 and B 5 in warehouse 1.
struct Kit
{
    DictionarySession &s;
    Ledger l{s};
    QString a = l.kept();
    QString b = l.kept();
    QString k = l.kept();
    QString rcp;

    explicit Kit(DictionarySession &session) : s(session)
    {
        rcp = add(s, "G_RCP_ID",
                  QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR, ILOSC_PRODUKTU) SELECT %1, ") + k
                      + QStringLiteral(", 'R', FK_TPR, 1 FROM RECEPTURY WHERE ID = 1"));
        component(a, "2");
        component(b, "1");
        EXPECT_TRUE(
            s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 10 WHERE ID = %1").arg(receipt(a, "9"))));
        EXPECT_TRUE(
            s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 4 WHERE ID = %1").arg(receipt(b, "5"))));
    }

    // A draft receipt line, then approved: its price can be set before the posting.
    QString receipt(const QString &prd, const char *ilosc)
    {
        const QString dew = l.doc("PZ");
        const QString line = item(s, dew, prd, QLatin1String(ilosc));
        lines.append(qMakePair(dew, line));
        return line;
    }
    void postReceipts()
    {
        for (const auto &[dew, line] : lines)
            EXPECT_EQ(l.approved(dew), 1);
        lines.clear();
    }

    void component(const QString &prd, const char *ilosc, const char *group = "0")
    {
        add(s, "G_SRC_ID",
            QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, ILOSC, FK_PRD_SKLADNIK, KATEGORIA_PRD) VALUES "
                           "(%1, ")
                + rcp + u',' + QLatin1String(ilosc) + u',' + prd + u',' + QLatin1String(group) + u')');
    }

    // "PO_WYNIK/PO_DEW_ID_PRZYCHOD" of one operation.
    QString operation(const char *ilosc, int rodzaj)
    {
        TvynRecord out;
        sysdict::run(s, "P_DPZ_KOMPLETACJA",
                     {{"PI_PRD_ID", k},
                      {"PI_ILOSC", QLatin1String(ilosc)},
                      {"PI_RCP_ID", rcp},
                      {"PI_MGZ_ID", "1"},
                      {"PI_RODZAJ_OPERACJI", QString::number(rodzaj)},
                      {"PI_DATA_OPERACJI", "2025-03-05"}},
                     &out);
        return out[QStringLiteral("PO_WYNIK")] + u'/' + out[QStringLiteral("PO_DEW_ID_PRZYCHOD")];
    }

    QString limit(int rodzaj)
    {
        TvynRecord out;
        sysdict::run(s, "P_DPZ_KOMPLETACJA_ILOSC",
                     {{"PI_PRD_ID", k},
                      {"PI_ILOSC", "-1"},
                      {"PI_RCP_ID", rcp},
                      {"PI_MGZ_ID", "1"},
                      {"PI_RODZAJ_OPERACJI", QString::number(rodzaj)}},
                     &out);
        return out[QStringLiteral("PO_ILOSC")];
    }

    QString documents() { return s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")); }

    // "kind status lines" of a document: "RW 2 A:6 B:3".
    QString shape(const QString &dew)
    {
        return s.value(QStringLiteral("SELECT K.KOD || ' ' || E.STATUS || ' ' || E.DATA_EWIDENCJI || ' ' || "
                                      "(SELECT LIST(CAST(D.ILOSC AS NUMERIC(18,4)) || '@' || CAST(D.CENA_ZAKUPU AS "
                                      "NUMERIC(18,2)), ' ') FROM (SELECT * FROM DOKUMENTY_POZYCJE WHERE FK_DEW = E.ID "
                                      "ORDER BY FK_PRD) D) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = "
                                      "E.FK_DKM WHERE E.ID = %1")
                           .arg(dew));
    }

    // What the ledger's own stock and batch tests find of the product ("" when silent).
    QString ledgerTests(const QString &prd) { return Ledger(s).tests(prd); }

    QList<QPair<QString, QString>> lines;
};

}   // namespace

TEST(Kitting, TheRecordsAreProceduresAndOneView)
{
    for (const char *identifier : {"SPI_P_DPZ_KOMPLETACJA", "SPI_P_DPZ_KOMPLETACJA_ILOSC",
                                   "SPI_P_DPZ_KOMPLETACJA_ROZCHOD", "SPI_P_DPZ_KOMPLETACJA_PRZYCHOD"})
        EXPECT_EQ(sysdict::kindsUnder(identifier), QStringLiteral("P")) << identifier;
    EXPECT_EQ(sysdict::kindsUnder("MI_DEWDKM"), QStringLiteral("V"));
}

TEST(Kitting, KitsWhatTheComponentsAllowAtTheirCost)
{
    DictionarySession s;
    Kit kit(s);
    kit.postReceipts();
    EXPECT_EQ(kit.limit(0), QStringLiteral("4"));

    // Five kits need ten A: refused before anything is written.
    const QString before = kit.documents();
    EXPECT_EQ(kit.operation("5", 0), QStringLiteral("-1146/0"));
    EXPECT_EQ(kit.documents(), before);

    const QString done = kit.operation("3", 0);
    const QString pw = done.section(u'/', 1);
    ASSERT_EQ(done.section(u'/', 0, 0), pw) << done.toStdString();
    const QString rw = s.value(
        QStringLiteral("SELECT FK_DEW FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW_POWIAZANY = %1 AND RODZAJ_POWIAZANIA = 15")
            .arg(pw));
    ASSERT_FALSE(rw.isEmpty());
    // The issue's lines at what their batches cost, its header at their sum: 6 x 10 + 3 x 4 = 72 for
    // three kits, the kit's receipt at that cost.
    EXPECT_EQ(kit.shape(rw), QStringLiteral("RW 2 2025-03-05 6.0000@10.00 3.0000@4.00"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT '' || CAST(RD_WARTOSC_CENY_ZAKUPU AS NUMERIC(18,2)) FROM "
                                     "DOKUMENTY_EWIDENCJA WHERE ID = %1")
                          .arg(rw)),
              QStringLiteral("72.00"));
    EXPECT_EQ(kit.shape(pw), QStringLiteral("PW 2 2025-03-05 3.0000@24.00"));
    EXPECT_EQ(kit.l.stock(kit.a) + u' ' + kit.l.stock(kit.b) + u' ' + kit.l.stock(kit.k),
              QStringLiteral("3.0000 2.0000 3.0000"));
    for (const QString &prd : {kit.a, kit.b, kit.k}) {
        EXPECT_EQ(kit.l.broken(prd), QString());
        EXPECT_EQ(kit.ledgerTests(prd), QString());
    }
    // Numbered by the kinds' formats.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID IN (%1, %2) AND NUMER > 0 "
                                     "AND KOD NOT STARTING WITH '#'")
                          .arg(rw, pw)),
              QStringLiteral("2"));
}

// 1,000 kits of one component drawn from 999 at 1.5006 and 1 at 1.5306 (worth 1,500.63): the unit
// price 1.5006 alone would make 1,500.60, so the rest goes on one unit and the values agree to the cent.
TEST(Kitting, TheKitKeepsTheCentsOfWhatItsIssueDrew)
{
    DictionarySession s;
    Kit kit(s);
    kit.lines.clear();
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1").arg(kit.rcp)));
    const QString c = kit.l.kept();
    kit.component(c, "1");
    for (const auto &[ilosc, cena] : {std::pair{"999", "1.5006"}, std::pair{"1", "1.5306"}})
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = %1 WHERE ID = %2")
                              .arg(QLatin1String(cena), kit.receipt(c, ilosc))));
    kit.postReceipts();

    const QString pw = kit.operation("1000", 0).section(u'/', 1);
    ASSERT_NE(pw, QStringLiteral("0"));
    const QString rw = s.value(
        QStringLiteral("SELECT FK_DEW FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW_POWIAZANY = %1 AND RODZAJ_POWIAZANIA = 15")
            .arg(pw));
    EXPECT_EQ(s.value(QStringLiteral("SELECT '' || CAST(SUM(F_DPZ_KOSZT(ID)) AS NUMERIC(18,2)) FROM "
                                     "DOKUMENTY_POZYCJE WHERE FK_DEW = %1")
                          .arg(rw)),
              QStringLiteral("1500.63"));
    // The receipt's net value, its lines at their purchase prices, and the quantity received.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(SUM(RD__WN_WALUTA) AS NUMERIC(18,2)) || ' ' || "
                                     "CAST(SUM(ROUND(ILOSC * CENA_ZAKUPU, 2)) AS NUMERIC(18,2)) || ' ' || "
                                     "CAST(SUM(ILOSC) AS NUMERIC(18,4)) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1")
                          .arg(pw)),
              QStringLiteral("1500.63 1500.63 1000.0000"));
    EXPECT_EQ(kit.l.stock(kit.k), QStringLiteral("1000.0000"));
    for (const QString &prd : {c, kit.k}) {
        EXPECT_EQ(kit.l.broken(prd), QString());
        EXPECT_EQ(kit.ledgerTests(prd), QString());
    }
}

TEST(Kitting, RefusalsLeaveNothing)
{
    struct Case
    {
        const char *label;
        const char *ilosc;
        int rodzaj;
        const char *result;
    };
    const Case cases[] = {
        {"de-kitting more than the free kits", "2", 1, "-1156/0"},
        {"de-kitting nothing", "0", 1, "-1158/0"},
        {"kitting more than the components", "5", 0, "-1146/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        DictionarySession s;
        Kit kit(s);
        kit.receipt(kit.k, "1");
        kit.postReceipts();
        const QString before = kit.documents();
        EXPECT_EQ(kit.operation(c.ilosc, c.rodzaj), QLatin1String(c.result));
        EXPECT_EQ(kit.documents(), before);
    }

    // A product group among the components, a recipe without any, no recipe.
    DictionarySession s;
    Kit kit(s);
    kit.postReceipts();
    kit.component(QStringLiteral("0"), "1", "1");
    EXPECT_EQ(kit.operation("1", 0), QStringLiteral("-1141/0"));
    EXPECT_EQ(kit.operation("1", 1), QStringLiteral("-1159/0"));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1").arg(kit.rcp)));
    EXPECT_EQ(kit.operation("1", 0), QStringLiteral("-1152/0"));
    kit.rcp = QStringLiteral("-5");
    EXPECT_EQ(kit.operation("1", 0), QStringLiteral("-1151/0"));
}

TEST(Kitting, DeKittingIssuesTheKitAndDraftsItsComponents)
{
    DictionarySession s;
    Kit kit(s);
    EXPECT_TRUE(s.run(
        QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 30 WHERE ID = %1").arg(kit.receipt(kit.k, "1"))));
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET BAZOWA_CENA_ZAKUPU = 7 WHERE ID = %1").arg(kit.a)));
    kit.postReceipts();
    EXPECT_EQ(kit.limit(1), QStringLiteral("1"));

    const QString done = kit.operation("1", 1);
    const QString pw = done.section(u'/', 1);
    ASSERT_GT(pw.toInt(), 0) << done.toStdString();
    const QString rw = s.value(
        QStringLiteral("SELECT FK_DEW FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW_POWIAZANY = %1 AND RODZAJ_POWIAZANIA = 20")
            .arg(pw));
    ASSERT_FALSE(rw.isEmpty());
    // The kit issued at what its batch cost.
    EXPECT_EQ(kit.shape(rw), QStringLiteral("RW 2 2025-03-05 1.0000@30.00"));
    EXPECT_EQ(kit.shape(pw), QStringLiteral("PW 1 2025-03-05 2.0000@7.00 1.0000@0.00"));
    EXPECT_EQ(kit.l.stock(kit.k), QStringLiteral("0.0000"));

    // The view lists it with its receipt; the print's conditions select it once the receipt is approved.
    const QString row = QStringLiteral(
        "SELECT ID || '/' || PRD_ID || '/' || ILOSC || '/' || CENA_ZAKUPU || '/' || FK_DEW_POWIAZANY || '/' || PW_KOD "
        "|| '/' || PW_STATUS || '/' || MGZ_KOD FROM V_DEW_DEKOMPLETACJA WHERE FK_MGZ = 1 AND STATUS = 2 AND "
        "PW_STATUS = %1 AND DATA_WYSTAWIENIA BETWEEN '2025-03-01' AND '2025-03-31'");
    const QString pwKod = s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(pw));
    const QString mgzKod = s.value(QStringLiteral("SELECT KOD FROM MAGAZYNY WHERE ID = 1"));
    EXPECT_EQ(s.value(row.arg(QStringLiteral("1"))),
              QStringLiteral("%1/%2/1.0000/30.0000/%3/%4/1/%5").arg(rw, kit.k, pw, pwKod, mgzKod));
    EXPECT_EQ(kit.l.approved(pw), 1);
    EXPECT_EQ(s.value(row.arg(QStringLiteral("2"))).section(u'/', 0, 0), rw);
}

TEST(Kitting, DeletingTheDraftReceiptTakesItsIssueBack)
{
    DictionarySession s;
    Kit kit(s);
    kit.receipt(kit.k, "1");
    kit.postReceipts();
    const QString pw = kit.operation("1", 1).section(u'/', 1);
    ASSERT_GT(pw.toInt(), 0);
    const QString rw =
        s.value(QStringLiteral("SELECT FK_DEW FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW_POWIAZANY = %1").arg(pw));
    EXPECT_EQ(sysdict::run(s, "P_DEW_USUN", {{"PI_DEW_ID", pw}}), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID IN (%1, %2)").arg(rw, pw)),
              QStringLiteral("0"));
    EXPECT_EQ(kit.l.stock(kit.k), QStringLiteral("1.0000"));
    EXPECT_EQ(kit.l.broken(kit.k), QString());
}

TEST(Kitting, NoKeptComponentSetsNoLimit)
{
    DictionarySession s;
    Kit kit(s);
    kit.postReceipts();
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 0 WHERE ID IN (%1, %2)").arg(kit.a, kit.b)));
    EXPECT_LT(kit.limit(0).toDouble(), 0.0);
}

namespace {

// A workstation of its own: an attachment with its program-like (read committed, no wait) transaction.
struct KitStation
{
    vyn::fb::FbAttachment db = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr{db};

    QString value(const QString &sql)
    {
        const QVariant v = db.selectValue(tr, sql);
        return v.isValid() ? v.toString() : QStringLiteral("error: ") + db.lastError().text;
    }
    void exec(const QString &sql) { EXPECT_TRUE(db.execute(tr, sql)) << sql.toStdString(); }
    // P_DPZ_KOMPLETACJA's PO_WYNIK, or "error" when the engine refused the call.
    QString kit(const QString &prd, const QString &rcp, const char *ilosc)
    {
        return value(QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS DECLARE X INTEGER; BEGIN EXECUTE PROCEDURE "
                                    "P_DPZ_KOMPLETACJA(%1, %2, %3, 1, 0, CURRENT_DATE) RETURNING_VALUES :R, :X; "
                                    "SUSPEND; END")
                         .arg(prd, QLatin1String(ilosc), rcp));
    }
};

}   // namespace

TEST(Kitting, AnotherStationSeesTheKitOnlyOnceCommitted)
{
    // Committed: kit K of one A per unit, three A in stock.
    KitStation setup;
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString a = setup.value(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
    const QString k = setup.value(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
    for (const QString &prd : {a, k})
        setup.exec(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN) VALUES (%1, 'KIT-%1-%2', 1)")
                       .arg(prd, stamp));
    const QString rcp = setup.value(QStringLiteral("SELECT NEXT VALUE FOR G_RCP_ID FROM RDB$DATABASE"));
    setup.exec(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR) SELECT %1, %2, 'R', FK_TPR FROM "
                              "RECEPTURY WHERE ID = 1")
                   .arg(rcp, k));
    setup.exec(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, ILOSC, FK_PRD_SKLADNIK) VALUES (NEXT VALUE "
                              "FOR G_SRC_ID, %1, 1, %2)")
                   .arg(rcp, a));
    const QString pz = setup.value(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
    setup.exec(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                              "DATA_WYSTAWIENIA) SELECT %1, 'KIT-%1', ID, 1, 1, 1, CURRENT_DATE FROM DOKUMENTY WHERE "
                              "KOD = 'PZ'")
                   .arg(pz));
    setup.exec(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM) "
                              "VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'P', 3, 3)")
                   .arg(pz, a));
    EXPECT_EQ(setup.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(pz)), QStringLiteral("1"));
    setup.exec(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1").arg(pz));
    ASSERT_TRUE(setup.tr.commit());

    const QString stock =
        QStringLiteral("SELECT CAST(ILOSC AS NUMERIC(18,4)) FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = 1");
    KitStation x;
    KitStation y;
    EXPECT_GT(x.kit(k, rcp, "2").toInt(), 0);
    // Until x commits, y sees the components untouched and its own kitting waits for nothing: the
    // issue kind's row is held, so it is refused without a document.
    EXPECT_EQ(y.value(stock.arg(a)), QStringLiteral("3"));
    EXPECT_EQ(y.kit(k, rcp, "2"), QStringLiteral("-110"));
    EXPECT_TRUE(y.tr.rollback());
    ASSERT_TRUE(x.tr.commit());

    EXPECT_EQ(y.value(stock.arg(a)) + u' ' + y.value(stock.arg(k)), QStringLiteral("1 2"));
    EXPECT_EQ(y.kit(k, rcp, "2"), QStringLiteral("-1146"));
    EXPECT_EQ(y.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA L JOIN DOKUMENTY_POZYCJE D ON "
                                     "D.FK_DEW = L.FK_DEW_POWIAZANY WHERE L.RODZAJ_POWIAZANIA = 15 AND D.FK_PRD = %1")
                          .arg(k)),
              QStringLiteral("1"));
    EXPECT_TRUE(y.tr.rollback());
}

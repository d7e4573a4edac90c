// SPDX-License-Identifier: GPL-3.0-or-later
// Plain SQL beside the ledger on an approved receipt and an approved issue: lines added, changed and
// deleted, stock rows, batches and their document rows written, the status and the header touched.
// The database refuses each, and afterwards the stock still equals the approved lines; the columns
// the database keeps for approved lines and the batches' own attributes stay writable, and the
// return to draft opens the lines again.

#include "LedgerSupport.h"

using namespace stockdb;

namespace {

struct Zapis
{
    const char *opis;
    QString sql;
};

}   // namespace

TEST(StockLedgerGuards, PlainSqlOnApprovedDocumentsIsRefused)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString inny = l.kept();
    const QString pz = l.doc("PZ");
    const QString linia = item(s, pz, prd, QStringLiteral("5"), QStringLiteral("1234"));
    const QString druga = item(s, pz, inny, QStringLiteral("3"), QStringLiteral("10"));
    ASSERT_EQ(l.approved(pz), 1);
    const QString wz = l.posted("WZ", prd, "2");
    const QString partia = s.value(QStringLiteral("SELECT MIN(ID) FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(linia));
    const QString ruch = s.value(QStringLiteral("SELECT MIN(ID) FROM PARTIE_DPZ WHERE FK_DPZ = %1").arg(wz));
    ASSERT_FALSE(partia.isEmpty());
    ASSERT_FALSE(ruch.isEmpty());
    const QString przed = l.snapshot(prd) + u'#' + l.snapshot(inny);
    const QString linie = QStringLiteral("SELECT LIST(ID || '=' || ILOSC || '/' || ILOSC_JM || '/' || CENA_WALUTA || "
                                         "'/' || CENA_ZAKUPU || '/' || FK_PRD, ',') FROM DOKUMENTY_POZYCJE "
                                         "WHERE FK_DEW IN (%1, %2)")
                              .arg(pz, l.docOf(wz));
    const QString liniePrzed = s.value(linie);

    const std::vector<Zapis> zapisy = {
        {"a line added to the approved receipt",
         QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM) "
                        "VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'P', 7, 7)")
             .arg(pz, prd)},
        {"the quantity of a line",
         QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 500, ILOSC_JM = 500 WHERE ID = %1").arg(linia)},
        {"the prices of a line",
         QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_WALUTA = 99999, CENA_ZAKUPU = 99999 WHERE ID = %1")
             .arg(linia)},
        {"a line moved to another product",
         QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_PRD = %1 WHERE ID = %2").arg(inny, linia)},
        {"a line deleted", QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(druga)},
        {"the issue's line deleted", QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(wz)},
        {"the stock raised",
         QStringLiteral("UPDATE STANY SET ILOSC = ILOSC + 1000 WHERE FK_PRD = %1 AND FK_MGZ = 1").arg(prd)},
        {"a stock row made with a quantity",
         QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, %2, 50)")
             .arg(prd, warehouse(s, QStringLiteral("GUARD")))},
        {"a stock row deleted", QStringLiteral("DELETE FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = 1").arg(inny)},
        {"a received batch's quantity",
         QStringLiteral("UPDATE PARTIE SET PRT_ILOSC = PRT_ILOSC + 5 WHERE ID = %1").arg(partia)},
        {"a batch's issued quantity", QStringLiteral("UPDATE PARTIE SET PRT_ILOSC_MAX = 0 WHERE ID = %1").arg(partia)},
        {"a received batch deleted", QStringLiteral("DELETE FROM PARTIE WHERE ID = %1").arg(partia)},
        {"a batch made for the approved line",
         QStringLiteral("INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, FK_PRT_DPZ, PRT_ILOSC) "
                        "VALUES (NEXT VALUE FOR G_PRT_ID, %1, %2, 40)")
             .arg(prd, linia)},
        {"a move of a batch written",
         QStringLiteral("INSERT INTO PARTIE_DPZ (ID, FK_PRT, FK_DPZ, ILOSC, AUTOMAT) "
                        "VALUES (NEXT VALUE FOR G_PDPZ_ID, %1, %2, 1, 1)")
             .arg(partia, wz)},
        {"a move of a batch changed", QStringLiteral("UPDATE PARTIE_DPZ SET ILOSC = 0 WHERE ID = %1").arg(ruch)},
        {"a move of a batch deleted", QStringLiteral("DELETE FROM PARTIE_DPZ WHERE ID = %1").arg(ruch)},
        {"the status back to draft", QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = %1").arg(pz)},
        {"the approved receipt deleted", QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(pz)},
    };
    QStringList przepuszczone;
    for (const Zapis &z : zapisy)
        if (s.runBesideLedger(z.sql))
            przepuszczone << QLatin1String(z.opis);
    EXPECT_TRUE(przepuszczone.isEmpty()) << qPrintable(przepuszczone.join(u'\n'));
    std::cout << "Statements run beside the ledger: " << zapisy.size()
              << ", refused: " << zapisy.size() - std::size_t(przepuszczone.size()) << "\n";

    // Nothing changed: the stock equals the approved lines.
    EXPECT_EQ(l.snapshot(prd) + u'#' + l.snapshot(inny), przed);
    EXPECT_EQ(s.value(linie), liniePrzed);
    EXPECT_EQ(l.broken(prd), QString());
    EXPECT_EQ(l.broken(inny), QString());
    EXPECT_EQ(l.tests(prd), QString());
    EXPECT_EQ(l.stock(prd), QStringLiteral("3.0000"));

    // Back in draft through the ledger, the line changes and the issue is approved again.
    const QString dewWz = l.docOf(wz);
    ASSERT_EQ(l.drafted(dewWz), 1);
    EXPECT_TRUE(s.runBesideLedger(
        QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 1, ILOSC_JM = 1 WHERE ID = %1").arg(wz)));
    ASSERT_EQ(l.approved(dewWz), 1);
    EXPECT_EQ(l.stock(prd), QStringLiteral("4.0000"));
    EXPECT_EQ(l.broken(prd), QString());

    // What the database keeps beside the ledger stays writable: a line's description and
    // realisation mark, a batch's expiry and block, a stock row's reservation block.
    EXPECT_TRUE(
        s.runBesideLedger(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET PRD_OPIS = 'opis', STATUS_REALIZACJI = 1 "
                                         "WHERE ID = %1")
                              .arg(linia)));
    EXPECT_TRUE(s.runBesideLedger(
        QStringLiteral("UPDATE PARTIE SET TERMIN_WAZNOSCI = '2030-01-01', PRT_BLOKADA = 1 WHERE ID = %1").arg(partia)));
    EXPECT_TRUE(s.runBesideLedger(
        QStringLiteral("UPDATE STANY SET BLOKADA_REZERWACJI = 1 WHERE FK_PRD = %1 AND FK_MGZ = 1").arg(prd)));
}

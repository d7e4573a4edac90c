// SPDX-License-Identifier: GPL-3.0-or-later
// The serial-number label's columns of the customer order, the buyer's names of the product and the
// production order: filled from their rows, NULL without them, and after the worker in both label views.
#include "DictionarySession.h"
#include "ProdDictSupport.h"

#include <gtest/gtest.h>

namespace {

class LabelOrderColumns : public ::testing::Test
{
protected:
    // GoogleTest runs this once before the suite's first test, so the application call precedes
    // any session opened by a test.
    static void SetUpTestSuite() { proddict::application(); }
};

// Names and order must match the views exactly, separated by single spaces, because the test
// compares this with a LIST of the columns as one text.
const QString kColumns = QStringLiteral(
    "DEW_TERMIN_REALIZACJI DEW_TYDZIEN PRD_KOD_U_ODBIORCY PRD_NAZWA_U_ODBIORCY ZPR_KOD ZPR_NUMER_WEWNETRZNY "
    "ZPR_DATA_WYSTAWIENIA ZPR_SERIA ZPR_UWAGI ZPRPZ_ZPRPZ_ILOSC ZPRPZ_ZPRPZ_ILOSC_WYPRODUKOWANA");

QString labelColumns(DictionarySession &s, const QString &view, const QString &id)
{
    return s.value(
        QStringLiteral("SELECT COALESCE(DEW_TERMIN_REALIZACJI, '-') || '|' || COALESCE(DEW_TYDZIEN, -1) "
                       "|| '|' || COALESCE(PRD_KOD_U_ODBIORCY, '-') || '|' || COALESCE(PRD_NAZWA_U_ODBIORCY, "
                       "'-') || '|' || ZPR_KOD || '|' || COALESCE(ZPR_NUMER_WEWNETRZNY, '-') || '|' || "
                       "COALESCE(ZPR_DATA_WYSTAWIENIA, '-') || '|' || COALESCE(ZPR_SERIA, '-') || '|' || "
                       "COALESCE(ZPR_UWAGI, '-') || '|' || ZPRPZ_ZPRPZ_ILOSC || '|' || "
                       "ZPRPZ_ZPRPZ_ILOSC_WYPRODUKOWANA FROM %1 WHERE ID = %2 ROWS 1")
            .arg(view, id));
}

TEST_F(LabelOrderColumns, TheOrderBuyerAndProductionOrderFollowTheWorker)
{
    DictionarySession s;
    for (const char *view : {"V_NUMER_SERYJNY", "V_NUMER_SERYJNY2"}) {
        SCOPED_TRACE(view);
        // Selects the columns placed after FK_PRC, so a column added, moved or renamed there fails
        // the test. The inner query sorts them before LIST joins them, and TRIM removes the
        // padding of the system table's names.
        EXPECT_EQ(
            s.value(QStringLiteral("SELECT LIST(TRIM(RDB$FIELD_NAME), ' ') FROM (SELECT RDB$FIELD_NAME FROM "
                                   "RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '%1' AND RDB$FIELD_POSITION > "
                                   "(SELECT RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                   "'%1' AND RDB$FIELD_NAME = 'FK_PRC') ORDER BY RDB$FIELD_POSITION)")
                        .arg(QLatin1String(view))),
            kColumns);
    }

    std::map<QString, QString> keys = proddict::productionRows(s, QStringLiteral("ZP-ETYK"));
    const QString zpr = keys[QStringLiteral("@ZPR")];
    const QString item = keys[QStringLiteral("@ZPRPZ")];
    // Without a customer order or a buyer's row: the order's columns are empty, the production order's filled.
    EXPECT_EQ(labelColumns(s, QStringLiteral("V_NUMER_SERYJNY"), item),
              QStringLiteral("-|-1|-|-|ZP-ETYK|-|-|-|-|10.0000|0.0000"));

    const QString order = keys[QStringLiteral("@ZO")];
    // The serial number carries the customer order and product 1, the product that the buyer's row
    // below is written for.
    const QString nsr = proddict::add(s, "G_NSR_ID",
                                      QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD, "
                                                     "FK_DEW_ZAMOWIENIE) VALUES (%1, 'SN-ETYK', 1, ")
                                          + order + u')');
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET TERMIN_REALIZACJI = '2026-04-10', TYDZIEN = 15 "
                                     "WHERE ID = %1")
                          .arg(order)));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET NUMER_WEWNETRZNY = 'W/9', SERIA = 'A', UWAGI = "
                                     "'Pilne', DATA_WYSTAWIENIA = '2026-03-02' WHERE ID = %1")
                          .arg(zpr)));
    // Links the item to the serial number and the customer order, and sets 4 produced out of the
    // 10 planned.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_NSR = %1, FK_ZPRPZ_DEW_ZAMOWIENIE = "
                                     "%2, ZPRPZ_ILOSC_WYPRODUKOWANA = 4 WHERE ID = %3")
                          .arg(nsr, order, item)));
    // The marker stands for four adjacent columns: the buyer's code and name, then the production
    // order's code and internal number. The expectations before and after the buyer's row differ
    // in the first two of these.
    const QString filled = QStringLiteral("2026-04-10|15|%1|2026-03-02|A|Pilne|10.0000|4.0000");
    // The buyer (the order's contractor) without a row of the product: no code or name of his.
    EXPECT_EQ(labelColumns(s, QStringLiteral("V_NUMER_SERYJNY"), item), filled.arg(QStringLiteral("-|-|ZP-ETYK|W/9")));
    // The row matches on product and contractor together, here 1 and 1. Once it exists, the two
    // dashes become its code and name and the other columns stay unchanged.
    proddict::add(
        s, "G_POD_ID",
        QStringLiteral("INSERT INTO PRODUKTY_ODBIORCY (ID, FK_POD_PRD, FK_POD_KNT, KOD, NAZWA) VALUES (%1, 1, "
                       "1, 'U-ODB-1', 'Nazwa u odbiorcy')"));
    // Both views are read here, so they must agree on the values as well as on the column order
    // checked at the start.
    for (const char *view : {"V_NUMER_SERYJNY", "V_NUMER_SERYJNY2"}) {
        SCOPED_TRACE(view);
        EXPECT_EQ(labelColumns(s, QLatin1String(view), item),
                  filled.arg(QStringLiteral("U-ODB-1|Nazwa u odbiorcy|ZP-ETYK|W/9")));
    }
}

}   // namespace

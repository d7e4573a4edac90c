// SPDX-License-Identifier: GPL-3.0-or-later
// The receipt and issue buffers: the records, and what the database keeps of a buffer line (its
// number, the header's and VAT rate's copies, the amounts by the rule the items follow) and what
// goes with a document or a line.

#include "StockDbSupport.h"
#include "TestDatabase.h"

using namespace vyn::dict;
using namespace stockdb;

namespace {

// "net/VAT/gross" in the base currency, then net and gross in the document's currency.
QString amounts(DictionarySession &s, const char *table, const QString &id)
{
    // Works on any table that has these five columns, so the tests can read a buffer line and a
    // document item with the same statement. The casts bring each amount to two decimals whatever
    // precision the column has: a net of 37.02 at 23% reads "37.02/8.51/45.53 37.02/45.53".
    return s.value(
        QStringLiteral("SELECT CAST(RD__WN_WALUTA_SYSTEMOWA AS NUMERIC(18,2)) || '/' || CAST(RD__WV AS "
                       "NUMERIC(18,2)) || '/' || CAST(RD__WB AS NUMERIC(18,2)) || ' ' || CAST(RD__WN_WALUTA AS "
                       "NUMERIC(18,2)) || '/' || CAST(RD__WB_WALUTA AS NUMERIC(18,2)) FROM %1 WHERE ID = %2")
            .arg(QLatin1String(table), id));
}

}   // namespace

// Holds the program's records and the database's column widths to fixed figures, so a change of
// either has to be made here too.
TEST(BufferRecords, ColumnsAndWidths)
{
    const struct
    {
        const char *name;
        int columns;
    } counts[] = {{"PRZYCHODY_BUFOR", 38}, {"ROZCHODY_BUFOR", 54}, {"REZERWACJE", 8},
                  {"PARTIE", 21},          {"PARTIE_DPZ", 5},      {"NUMERY_SERYJNE", 20}};
    // The count comes from the program's dictionary, not from the database. Adding a column to one
    // of these records means raising its number above.
    for (const auto &c : counts)
        EXPECT_EQ(int(sysdict::record(c.name).columns.size()), c.columns) << c.name;

    DictionarySession s;
    // The width of PRD_NAZWA differs between the buffers: a name of 150 characters fits an issue
    // line but not a receipt line.
    const struct
    {
        const char *table;
        const char *column;
        const char *length;
    } widths[] = {{"ROZCHODY_BUFOR", "PRD_NAZWA", "200"},
                  {"PRZYCHODY_BUFOR", "PRD_NAZWA", "100"},
                  // the unit columns hold a unit's code whole (JM.KOD)
                  {"PRZYCHODY_BUFOR", "JM_KOD", "35"},
                  {"ROZCHODY_BUFOR", "JM_BAZOWA_KOD", "35"},
                  {"ROZCHODY_BUFOR", "PRD_KOD", "35"},
                  {"ROZCHODY_BUFOR", "NUMER_SERYJNY", "20"},
                  {"NUMERY_SERYJNE", "NUMER_SERYJNY", "20"}};
    // A column's length is not kept with the column but with the field definition it is based on,
    // hence the join. RDB$CHARACTER_LENGTH counts characters, not bytes, so Polish letters do not
    // change the figure.
    for (const auto &w : widths)
        EXPECT_EQ(
            s.value(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                                   "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = '%1' AND "
                                   "R.RDB$FIELD_NAME = '%2'")
                        .arg(QLatin1String(w.table), QLatin1String(w.column))),
            QLatin1String(w.length))
            << w.table << "." << w.column;
    // The system constants point to one serial number that stands for none. It must exist under
    // this code and be marked as the system's own.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT NUMER_SERYJNY || '/' || SYSTEMOWY FROM NUMERY_SERYJNE N JOIN STALE_SYSTEMOWE S "
                               "ON S.NSR_ND = N.ID")),
        QStringLiteral("BRAK/1"));
}

// Checks the amounts of both buffers against worked figures, first on insert and then after a
// change of the line and of its header.
TEST(BufferLines, AmountsFollowTheItemsRule)
{
    DictionarySession s;
    const QString prd = sysdict::product(s, QStringLiteral("BUF-A"));
    const QString pz = header(s, "PZ");
    const QString wz = header(s, "WZ");
    // One header serves both buffers in the currency cases, because the rate is taken from the
    // header and not given on the line.
    const QString fe = header(s, "FE", QStringLiteral(", FK_TKR, KWL_KURS"), QStringLiteral(", 1, 4.3215"));
    // Net price: 3 x 12.34 = 37.02, VAT at 23% is 8.51, gross 45.53. Gross price: 3 x 12.30 =
    // 36.90 comes first, and 36.90 / 1.23 gives the net 30.00. A discount is negative, so -10
    // turns 100.00 into 90.00. At 4.3215 a price of 10 becomes 43.215, shown as 43.22, while the
    // second pair stays in the currency. A quantity of 0 gives zeros, not NULL.
    const struct
    {
        const char *label;
        const char *table;
        QString dew;
        const char *ilosc, *cena, *rabat, *brutto;
        const char *expected;
    } cases[] = {
        {"receipt 3 x 12.34 net", "PRZYCHODY_BUFOR", pz, "3", "12.34", "0", "0", "37.02/8.51/45.53 37.02/45.53"},
        {"issue 3 x 12.30 gross", "ROZCHODY_BUFOR", wz, "3", "12.30", "0", "1", "30.00/6.90/36.90 30.00/36.90"},
        {"discount -10 on 100.00", "ROZCHODY_BUFOR", wz, "1", "100.00", "-10", "0", "90.00/20.70/110.70 90.00/110.70"},
        {"receipt in a currency at 4.3215", "PRZYCHODY_BUFOR", fe, "1", "10", "0", "0", "43.22/9.94/53.16 10.00/12.30"},
        {"issue in a currency at 4.3215", "ROZCHODY_BUFOR", fe, "1", "10", "0", "0", "43.22/9.94/53.16 10.00/12.30"},
        {"quantity 0", "ROZCHODY_BUFOR", wz, "0", "12.30", "-5", "0", "0.00/0.00/0.00 0.00/0.00"},
    };
    for (const auto &c : cases) {
        const QString id = bufferLine(s, c.table, c.dew, prd, QLatin1String(c.ilosc), QLatin1String(c.cena),
                                      QLatin1String(c.rabat), QStringLiteral("1"), QLatin1String(c.brutto));
        EXPECT_EQ(amounts(s, c.table, id), QLatin1String(c.expected)) << c.label;
    }
    // The unit prices in the base currency at the header's rate; the rate's copies.
    const QString line =
        bufferLine(s, "ROZCHODY_BUFOR", fe, prd, QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("-10"));
    // The unit prices keep four decimals: 10 x 4.3215 = 43.2150, 10 less 10% = 9.0000, and 9 x
    // 4.3215 = 38.8935. The rate, the VAT code and value, and the warehouse are copies on the line
    // of what its header and VAT rate hold.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT RD_KWL_KURS || ' ' || RD__CENA_WALUTA_SYSTEMOWA || ' ' || RD__CENA_WALUTA_RABAT "
                          "|| ' ' || RD__CENA_WALUTA_SYSTEMOWA_RABAT || ' ' || RD_SVT_KOD || ' ' || RD_SVT_WARTOSC "
                          "|| ' ' || RD_FK_MGZ FROM ROZCHODY_BUFOR WHERE ID = %1")
                          .arg(line)),
              QStringLiteral("4.3215 43.2150 9.0000 38.8935 23% 23.0000 1"));

    // A new VAT rate recomputes; so does a new rate of the header.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ROZCHODY_BUFOR SET FK_SVT = (SELECT ID FROM STAWKI_VAT WHERE KOD = '8%') "
                                     "WHERE ID = %1")
                          .arg(line)));
    // Net in the currency is 2 x 9 = 18.00. In the base currency it is 18 x 4.3215 = 77.787, shown
    // as 77.79, with 6.22 of VAT at 8%.
    EXPECT_EQ(amounts(s, "ROZCHODY_BUFOR", line), QStringLiteral("77.79/6.22/84.01 18.00/19.44"));
    // Only the header is updated, yet the line must follow: 18 x 4 = 72.00 net and 5.76 VAT. The
    // amounts in the currency do not depend on the rate and stay at 18.00/19.44.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KWL_KURS = 4 WHERE ID = %1").arg(fe)));
    EXPECT_EQ(amounts(s, "ROZCHODY_BUFOR", line), QStringLiteral("72.00/5.76/77.76 18.00/19.44"));
}

// A receipt line saved as its form saves it (the price of the unit of delivery only) gets its price
// per base unit in the base currency, which its item takes on approval; a price written stays.
TEST(BufferLines, ReceiptLinesGetTheirPricePerBaseUnit)
{
    DictionarySession s;
    const QString prd = sysdict::product(s, QStringLiteral("BUF-C"));
    const QString pz = header(s, "PZ");
    const QString fe = header(s, "FE", QStringLiteral(", FK_TKR, KWL_KURS"), QStringLiteral(", 1, 4.3215"));
    // The cast to text keeps the column's own decimals, so the expected prices are written with
    // all four.
    const auto cena = [&](const QString &id) {
        return s.value(
            QStringLiteral("SELECT CAST(CENA_ZAKUPU AS VARCHAR(20)) FROM PRZYCHODY_BUFOR WHERE ID = %1").arg(id));
    };
    // The numerator and denominator say how many base units make up the unit of delivery. 3.50 for
    // a unit of 10 gives 0.35 each; 1 for a quarter of a unit gives 4.00 for a whole one. In a
    // foreign currency the header's rate comes on top: 10 x 4.3215 = 43.2150. A purchase price of
    // 0 counts as not given and is worked out, while 0.30 is kept although 0.35 would follow from
    // the other price.
    const struct
    {
        const char *label;
        QString dew;
        const char *cenaJm, *licznik, *mianownik, *cenaZakupu;
        const char *expected;
    } cases[] = {
        {"the base unit", pz, "0.35", "1", "1", "0", "0.3500"},
        {"a unit of 10 base units", pz, "3.50", "10", "1", "0", "0.3500"},
        {"a unit of 1/4 base unit", pz, "1", "1", "4", "0", "4.0000"},
        {"in a currency at 4.3215", fe, "10", "1", "1", "0", "43.2150"},
        {"a price written", pz, "0.35", "1", "1", "0.30", "0.3000"},
        {"a large price of a unit of 3 base units", pz, "1234567.8912", "3", "1", "0", "411481.4781"},
    };
    for (const auto &c : cases) {
        const QString id = key(s, "G_PBF_ID");
        // The insert is written out because bufferLine() sets neither the unit's conversion nor
        // CENA_ZAKUPU, the columns this test is about.
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PRZYCHODY_BUFOR (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                                         "ILOSC_JM, CENA_ZAKUPU_JM, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, "
                                         "CENA_ZAKUPU) VALUES (%1, %2, %3, 1, 'P', 1, 1, %4, %5, %6, %7)")
                              .arg(id, c.dew, prd, QLatin1String(c.cenaJm), QLatin1String(c.licznik),
                                   QLatin1String(c.mianownik), QLatin1String(c.cenaZakupu))))
            << c.label;
        EXPECT_EQ(cena(id), QLatin1String(c.expected)) << c.label;
    }
    // A new price of the unit of delivery, and a new rate of the header, follow; a price written
    // with them stays.
    const QString line = key(s, "G_PBF_ID");
    // Neither the conversion nor the purchase price is named here, so the line starts from the
    // column defaults and its price is worked out from the 2 given.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PRZYCHODY_BUFOR (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                                     "ILOSC_JM, CENA_ZAKUPU_JM) VALUES (%1, %2, %3, 1, 'P', 1, 1, 2)")
                          .arg(line, fe, prd)));
    // The price worked out earlier must not be taken for one written by hand: 3 x 4.3215 = 12.9645
    // replaces it.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET CENA_ZAKUPU_JM = 3 WHERE ID = %1").arg(line)));
    EXPECT_EQ(cena(line), QStringLiteral("12.9645"));
    // The line itself is not touched. The change of the header's rate alone has to bring its price
    // to 3 x 4 = 12.0000.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KWL_KURS = 4 WHERE ID = %1").arg(fe)));
    EXPECT_EQ(cena(line), QStringLiteral("12.0000"));
    // With both prices in one statement the written one wins: 7 stays, where the new unit price
    // would have given 5 x 4 = 20.
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE PRZYCHODY_BUFOR SET CENA_ZAKUPU_JM = 5, CENA_ZAKUPU = 7 WHERE ID = %1").arg(line)));
    EXPECT_EQ(cena(line), QStringLiteral("7.0000"));
}

TEST(BufferLines, NumbersWithinTheirDocument)
{
    DictionarySession s;
    const QString prd = sysdict::product(s, QStringLiteral("BUF-B"));
    for (const char *table : {"PRZYCHODY_BUFOR", "ROZCHODY_BUFOR"}) {
        // New headers for each table, so that the numbering starts from 1 in both rounds. The
        // lines of both buffers hang on WZ headers here, since the numbering does not look at the
        // document's kind.
        const QString first = header(s, "WZ");
        const QString second = header(s, "WZ");
        QStringList numbers;
        // The documents take turns on purpose. Numbering within a document gives 1, 1, 2, 2,
        // whereas one running number for the table would give 1, 2, 3, 4.
        for (const QString &dew : {first, second, first, second}) {
            // bufferLine() writes NULL for LP unless told otherwise, which leaves the number to
            // the database.
            const QString id = bufferLine(s, table, dew, prd, QStringLiteral("1"), QStringLiteral("1"));
            numbers << s.value(QStringLiteral("SELECT LP FROM %1 WHERE ID = %2").arg(QLatin1String(table), id));
        }
        EXPECT_EQ(numbers, QStringList({"1", "1", "2", "2"})) << table;
        // A number given stays.
        const QString given =
            bufferLine(s, table, first, prd, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"),
                       QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("7"));
        // The next free number would have been 3, so 7 can only be the one that was given.
        EXPECT_EQ(s.value(QStringLiteral("SELECT LP FROM %1 WHERE ID = %2").arg(QLatin1String(table), given)),
                  QStringLiteral("7"));
    }
}

// Sets up a receipt line with a batch and an issue line with a reservation on that batch, then
// deletes step by step to see what goes along and what stays.
TEST(BufferLines, GoWithTheirDocumentAndLeaveTheirBatches)
{
    DictionarySession s;
    const QString prd = sysdict::product(s, QStringLiteral("BUF-C"));
    const QString pz = header(s, "PZ");
    const QString wz = header(s, "WZ");
    const QString receipt = bufferLine(s, "PRZYCHODY_BUFOR", pz, prd, QStringLiteral("5"), QStringLiteral("2"));
    const QString issue = bufferLine(s, "ROZCHODY_BUFOR", wz, prd, QStringLiteral("2"), QStringLiteral("3"));
    const QString batch = key(s, "G_PRT_ID");
    // The batch is tied to the receipt line through FK_PRT_PBF, the tie that deleting the line has
    // to cope with.
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, PRT_ILOSC, FK_PRT_PBF) VALUES (%1, %2, 5, %3)")
                  .arg(batch, prd, receipt)));
    // The reservation hangs on both the issue line and the batch. The batch survives the whole
    // test, so if the reservation disappears it is because its line did.
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_RBF, FK_RZW_PRT, RZW_ILOSC) VALUES (%1, %2, %3, 2)")
                  .arg(key(s, "G_RZW_ID"), issue, batch)));

    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM PRZYCHODY_BUFOR WHERE ID = %1").arg(receipt)));
    // The batch must outlive its buffer line: the deletion is neither refused nor passed on to it.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PARTIE WHERE ID = %1").arg(batch)), QStringLiteral("1"));

    // Only the header is deleted. Its buffer line has to go with it, and the reservation with the
    // line, two steps away from the statement.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(wz)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ROZCHODY_BUFOR WHERE FK_DEW = %1").arg(wz)),
              QStringLiteral("0"));
    // Counted by the batch, not by the line, so that a reservation left behind without its line
    // would still be found.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE WHERE FK_RZW_PRT = %1").arg(batch)),
              QStringLiteral("0"));
    // A batch that once came from this document's line does not hold the document back.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(pz)));
}

// Puts the same quantity, price and discount into a document item and an issue buffer line and
// compares what the database makes of them. No expected figures are written, so the test catches a
// change of the rule made in one table and not in the other.
TEST(BufferLines, CarryTheAmountsOfTheirItem)
{
    DictionarySession s;
    const QString prd = sysdict::product(s, QStringLiteral("BUF-D"));
    const QString fe = header(s, "FE", QStringLiteral(", FK_TKR, KWL_KURS"), QStringLiteral(", 1, 4.3215"));
    // Chosen to make rounding matter: net and gross prices, a fractional quantity, discounts of
    // either sign and a price of four decimals, all at a rate of 4.3215.
    const struct
    {
        const char *ilosc, *cena, *rabat, *brutto;
    } lines[] = {
        {"3", "12.34", "0", "0"}, {"3", "12.30", "0", "1"}, {"7", "0.3333", "-12.5", "1"}, {"1.5", "99.99", "3", "0"}};
    for (const auto &l : lines) {
        const QString dpz = item(s, fe, prd, QLatin1String(l.ilosc), QLatin1String(l.cena), QLatin1String(l.rabat),
                                 QLatin1String(l.brutto));
        // item() always writes VAT rate 1, so the buffer line is given the same rate; otherwise
        // the two amounts would differ for that reason alone.
        const QString rbf = bufferLine(s, "ROZCHODY_BUFOR", fe, prd, QLatin1String(l.ilosc), QLatin1String(l.cena),
                                       QLatin1String(l.rabat), QStringLiteral("1"), QLatin1String(l.brutto));
        EXPECT_EQ(amounts(s, "ROZCHODY_BUFOR", rbf), amounts(s, "DOKUMENTY_POZYCJE", dpz))
            << l.ilosc << " x " << l.cena;
    }
}

// The unit price worked out from the other one is a shown price: rounded to the sale prices' precision,
// while the price the line was given keeps its decimals.
TEST(BufferViews, ADerivedUnitPriceHasTheSalePricesPrecision)
{
    DictionarySession s;
    const QString prd = sysdict::product(s, QStringLiteral("BUF-P"));
    const QString wz = header(s, "WZ");
    // 123.45 net makes 123.45 x 1.23 = 151.8435 gross, which is cut to 151.84 at precision 2 and
    // stays whole at 4. From 123.45 gross the net is 100.3658..., shown as 100.37. The last case
    // shows that the given price is spared: 1.2345 keeps its four decimals while its gross is
    // rounded to 1.52.
    const struct
    {
        int precyzja;
        const char *cena;
        const char *brutto;
        const char *ceny;   // net / gross
    } przypadki[] = {
        {2, "123.45", "0", "123.4500/151.8400"},
        {2, "123.45", "1", "100.3700/123.4500"},
        {4, "123.45", "0", "123.4500/151.8435"},
        {2, "1.2345", "0", "1.2345/1.5200"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.ceny);
        // The precision is a setting of the whole program, kept in one row, so it must be in place
        // before the line is written and the view is read.
        ASSERT_TRUE(
            s.run(QStringLiteral("UPDATE KONFIGURACJA SET CENY_SPRZEDAZY_PRECYZJA = %1 WHERE ID = 1").arg(p.precyzja)));
        // Without a discount the view's discounted price is simply the given one, so any
        // difference from it comes from rounding.
        const QString linia = bufferLine(s, "ROZCHODY_BUFOR", wz, prd, QStringLiteral("1"), QLatin1String(p.cena),
                                         QStringLiteral("0"), QStringLiteral("1"), QLatin1String(p.brutto));
        EXPECT_EQ(s.value(QStringLiteral("SELECT CENA_WALUTA_RABAT || '/' || CENA_WALUTA_RABAT_BRUTTO FROM "
                                         "V_ROZCHODY_BUFOR WHERE ID = %1")
                              .arg(linia)),
                  QLatin1String(p.ceny));
    }
    // Leaves the setting at 2 whichever case ran last, so the order of the table above can be
    // changed freely.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONFIGURACJA SET CENY_SPRZEDAZY_PRECYZJA = 2 WHERE ID = 1")));
}

TEST(BufferViews, CodesAmountsBatchesAndReservedQuantities)
{
    DictionarySession s;
    const QString prd = sysdict::product(s, QStringLiteral("BUF-E"));
    // header() writes contractor 1 on its documents, so the supplier's code must be entered for
    // that contractor for the view to find it.
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY) VALUES (%1, %2, 1, 'DOST-1')")
                  .arg(key(s, "G_KNT2PRD_ID"), prd)));
    const QString pz = header(s, "PZ");
    const QString receipt = bufferLine(s, "PRZYCHODY_BUFOR", pz, prd, QStringLiteral("3"), QStringLiteral("12.34"));
    // Two batches on one receipt line must not double its row in the view: their numbers come
    // joined in one column as "A1, A2".
    for (const char *number : {"A1", "A2"})
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD, PRT_ILOSC, FK_PRT_PBF) "
                                         "VALUES (%1, '%2', %3, 1, %4)")
                              .arg(key(s, "G_PRT_ID"), QLatin1String(number), prd, receipt)));
    // The header is in PLN, so the amounts in the document's currency and in PLN must be equal.
    // The parts are joined into one text, which a NULL in any of them would turn into NULL.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT SVT_KOD || '|' || PRD_KOD_U_DOSTAWCY || '|' || WN_WALUTA || '/' || WV || '/' || "
                               "WB || '|' || WARTOSC_NETTO_PLN || '/' || WARTOSC_VAT_PLN || '/' || WARTOSC_BRUTTO_PLN "
                               "|| '|' || NUMERY_PARTII FROM V_PRZYCHODY_BUFOR WHERE ID = %1")
                    .arg(receipt)),
        QStringLiteral("23%|DOST-1|37.0200/8.5100/45.5300|37.0200/8.5100/45.5300|A1, A2"));

    // A reserving issue line of 5 holding 2 of batch B1 and 1 not tied to a batch; a line of a
    // kind that does not reserve misses nothing.
    const QString wz = header(s, "WZ");
    // The last argument marks the price as gross: 5 x 12.30 = 61.50, which is 50.00 net and 11.50
    // VAT, with unit prices of 10.00 and 12.30.
    const QString issue = bufferLine(s, "ROZCHODY_BUFOR", wz, prd, QStringLiteral("5"), QStringLiteral("12.30"),
                                     QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"));
    const QString batch = key(s, "G_PRT_ID");
    // This batch has no buffer line of its own. The issue line can learn its number only through
    // the reservation that follows.
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD, PRT_ILOSC) VALUES (%1, 'B1', %2, 9)")
                  .arg(batch, prd)));
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_RBF, FK_RZW_PRT, RZW_ILOSC) VALUES (%1, %2, %3, 2)")
                  .arg(key(s, "G_RZW_ID"), issue, batch)));
    // A reservation without a batch counts towards the reserved quantity but has no number to add
    // to the list.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_RBF, RZW_ILOSC) VALUES (%1, %2, 1)")
                          .arg(key(s, "G_RZW_ID"), issue)));
    // 2 of B1 and 1 without a batch make 3 reserved, so 5 - 3 = 2 are missing.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT CENA_WALUTA_RABAT || '/' || CENA_WALUTA_RABAT_BRUTTO || '|' || WARTOSC_NETTO || "
                               "'/' || WARTOSC_VAT || '/' || WARTOSC_BRUTTO || '|' || ILOSC_ZAREZERWOWANA || '/' || "
                               "ILOSC_BRAK || '|' || NUMERY_PARTII FROM V_ROZCHODY_BUFOR WHERE ID = %1")
                    .arg(issue)),
        QStringLiteral("10.0000/12.3000|50.0000/11.5000/61.5000|3.0000/2.0000|B1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT RZW_ILOSC FROM V_RZW_RBF_SUMY WHERE FK_RZW_RBF = %1").arg(issue)),
              QStringLiteral("3"));

    const QString fa = header(s, "FA");
    const QString plain = bufferLine(s, "ROZCHODY_BUFOR", fa, prd, QStringLiteral("5"), QStringLiteral("1"));
    // Nothing is reserved for this line of 5, yet the missing quantity is 0 and not 5, because an
    // FA does not reserve. With no batches the list of numbers is NULL, and COALESCE keeps it from
    // wiping out the whole text.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT ILOSC_ZAREZERWOWANA || '/' || ILOSC_BRAK || '|' || COALESCE(NUMERY_PARTII, '-') "
                               "FROM V_ROZCHODY_BUFOR WHERE ID = %1")
                    .arg(plain)),
        QStringLiteral("0.0000/0.0000|-"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The document dictionary (kinds, headers, items and side tables) with the masters they name:
// the records, writes through them with the table layer's checks on, what the database's
// triggers keep on headers and items, and the built-in rows, on the database the program creates.

#include "FbTransaction.h"
#include "RecordTestSupport.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"
#include "uvynFireBirdErrorCodes.h"

using namespace vyn::dict;
using namespace sysdict;

namespace {

// Cast to int so that the count compares with the plain int column of the table below without a
// signedness mismatch.
int columnCount(const char *name)
{
    return int(record(name).columns.size());
}

// A header of the kind with that code in warehouse 1, in PLN unless a currency and rate are given.
QString header(DictionarySession &s, const char *kind, const char *extra = "", const char *values = "")
{
    // The document's code is made from its own key, so two headers of one test never share a code.
    const QString id = key(s, "G_DEW_ID");
    // The kind's key is looked up by the SELECT, so an unknown code inserts no row at all and is
    // not an SQL error. The extra column and value lists must each start with a comma and match in
    // number. FK_WLT is already in the fixed list with the value 1, so a document in another
    // currency passes its rate here and gets its currency key from an UPDATE afterwards.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                     "DATA_WYSTAWIENIA%1) SELECT %2, 'T/%2', ID, 1, 1, 1, '2025-03-01'%3 "
                                     "FROM DOKUMENTY WHERE KOD = '%4'")
                          .arg(QLatin1String(extra), id, QLatin1String(values), QLatin1String(kind))));
    return id;
}

// An item of the document: quantity, price, discount, VAT rate key, gross flag, further columns.
QString item(DictionarySession &s, const QString &dew, const QString &prd, const char *ilosc, const char *cena,
             const char *rabat = "0", const char *svt = "1", const char *brutto = "0", const QString &extra = QString(),
             const QString &values = QString())
{
    const QString id = key(s, "G_DPZ_ID");
    // ILOSC and ILOSC_JM get the same number, one unit of measure being one piece. Numbers go into
    // the SQL as bare literals, so 0.125 reaches the database as an exact decimal, which the
    // half-grosz cases depend on. The first arg call fills markers 1 to 9 and the second fills the
    // only one left, %10, which Qt reads as a two-digit marker and not as %1 followed by a zero.
    EXPECT_TRUE(
        s.run(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                             "CENA_WALUTA, RABAT, CENA_BRUTTO%1) VALUES (%2, %3, %4, %5, 'P', %6, %6, %7, %8, %9%10)")
                  .arg(extra, id, dew, prd, QLatin1String(svt), QLatin1String(ilosc), QLatin1String(cena),
                       QLatin1String(rabat), QLatin1String(brutto))
                  .arg(values)));
    return id;
}

// "net/VAT/gross" of an item (or of a buffer row) in the document's currency (VAT as gross - net)
// and in the base one.
QString amounts(DictionarySession &s, const QString &dpz, const QString &table = QStringLiteral("DOKUMENTY_POZYCJE"))
{
    // The casts fix two decimals, so 27 always reads 27.00 and results can be compared as text.
    // The single space divides the document's currency from the base one, and callers cut the text
    // there. In the currency part VAT is a difference of two stored columns, while the base part
    // reads its own VAT column.
    return s.value(
        QStringLiteral("SELECT CAST(RD__WN_WALUTA AS NUMERIC(18,2)) || '/' || CAST(RD__WB_WALUTA - RD__WN_WALUTA "
                       "AS NUMERIC(18,2)) || '/' || CAST(RD__WB_WALUTA AS NUMERIC(18,2)) || ' ' || "
                       "CAST(RD__WN_WALUTA_SYSTEMOWA AS NUMERIC(18,2)) || '/' || CAST(RD__WV AS NUMERIC(18,2)) "
                       "|| '/' || CAST(RD__WB AS NUMERIC(18,2)) FROM %2 WHERE ID = %1")
            .arg(dpz, table));
}

// The header's two sums against the sums of its items: "RD_WARTOSC/RD_WARTOSC_WALUTA_SYSTEMOWA=lines".
QString sums(DictionarySession &s, const QString &dew)
{
    // The left side is what the header stores, the right side is summed afresh from the items.
    // COALESCE makes a document without items read 0.00/0.00 on the right, since SUM over no rows
    // is NULL and would turn the whole concatenated text into NULL.
    return s.value(
        QStringLiteral("SELECT CAST(E.RD_WARTOSC AS NUMERIC(18,2)) || '/' || CAST(E.RD_WARTOSC_WALUTA_SYSTEMOWA "
                       "AS NUMERIC(18,2)) || '=' || CAST(COALESCE((SELECT SUM(RD__WB_WALUTA) FROM "
                       "DOKUMENTY_POZYCJE WHERE FK_DEW = E.ID), 0) AS NUMERIC(18,2)) || '/' || "
                       "CAST(COALESCE((SELECT SUM(RD__WB) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = E.ID), 0) AS "
                       "NUMERIC(18,2)) FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = %1")
            .arg(dew));
}

bool balanced(const QString &sums)
{
    // Comparing text is enough because sums() casts both sides to the same scale. A text without
    // exactly one equals sign, an empty one included, counts as not balanced.
    const QStringList sides = sums.split(QLatin1Char('='));
    return sides.size() == 2 && sides[0] == sides[1];
}

}   // namespace

// Pins the dictionary's description of these tables: how many columns each has, the order of the
// keys, which columns are unique or optional, and the captions. Adding or dropping a column means
// changing the matching count here, and for some tables a list below as well.
TEST(DocumentRecords, ColumnsOrderFlagsAndCaptions)
{
    const struct
    {
        const char *name;
        int columns;
    } counts[] = {{"DOKUMENTY", 69},
                  {"DOKUMENTY_EWIDENCJA", 92},
                  {"DOKUMENTY_POZYCJE", 74},
                  {"DOKUMENTY_DUPLIKATY", 4},
                  {"DOKUMENTY_FORMATKI", 22},
                  {"DOKUMENTY_GRUPY", 9},
                  {"DOKUMENTY_PODMIOTY", 4},
                  {"DOKUMENTY_POWIAZANIA", 5},
                  {"DOKUMENTY_POZYCJE_POWIAZANIA", 6},
                  {"DRZEWO_DOKUMENTOW_TEMP", 10}};
    for (const auto &c : counts)
        EXPECT_EQ(columnCount(c.name), c.columns) << c.name;

    // The key order is checked by samples on the two large tables and in full on the small
    // DOKUMENTY_GRUPY.
    const QStringList dew = keysOf("DOKUMENTY_EWIDENCJA");
    EXPECT_LT(dew.indexOf(QStringLiteral("CENY_ZEROWE")), dew.indexOf(QStringLiteral("DATA_EWIDENCJI")));
    const QStringList dpz = keysOf("DOKUMENTY_POZYCJE");
    EXPECT_EQ(dpz.first(), QStringLiteral("CENA_BRUTTO"));
    EXPECT_EQ(dpz.last(), QStringLiteral("ZRODLO_CENY"));
    EXPECT_EQ(keysOf("DOKUMENTY_GRUPY"),
              QStringList({"FK_DGR_DPD1", "FK_DGR_DPD2", "ID", "NAZWA", "ODWROTNIE", "PODMIOT_NAZWA1", "PODMIOT_NAZWA2",
                           "UWAGI", "UZT_ID"}));

    // The names are collected from the flags and then sorted, so the comparisons below do not
    // depend on the order of columns in the record.
    QStringList uniqueKinds, optionalIntegers;
    for (const Column &c : record("DOKUMENTY").columns) {
        if (c.unique)
            uniqueKinds << QLatin1String(c.name);
        if (!c.required && c.type == tInt)
            optionalIntegers << QLatin1String(c.name);
    }
    uniqueKinds.sort();
    optionalIntegers.sort();
    EXPECT_EQ(uniqueKinds, QStringList({"ID", "KOD"}));
    EXPECT_EQ(optionalIntegers, QStringList({"CZAS_TRWANIA_REZERWACJI", "FK_DKM_DKM", "FK_DPD", "FK_DPD2", "FK_RVT"}));
    QStringList optionalItems;
    for (const Column &c : record("DOKUMENTY_POZYCJE").columns)
        if (!c.required)
            optionalItems << QLatin1String(c.name);
    optionalItems.sort();
    EXPECT_EQ(optionalItems,
              QStringList({"DATA_ZAPOTRZEBOWANIA", "FK_DPZ_MSZ", "FK_DPZ_SRW", "PRD_KOD_U_DOSTAWCY", "PRD_NAZWA",
                           "PRD_OPIS", "RD_DATA_EWIDENCJI", "RD_SVT_GRUPA", "TERMIN_REALIZACJI", "TERMIN_WAZNOSCI"}));

    DictionarySession s;
    // NUMER and KOD of a header share one caption, so a caption alone does not tell the two apart.
    // The link and form columns further down have captions that are just their key with the first
    // letter capital and the rest in lower case.
    EXPECT_EQ(s.table(QStringLiteral("DOKUMENTY_EWIDENCJA")).getDescription(QStringLiteral("NUMER")),
              QStringLiteral("Numer"));
    EXPECT_EQ(s.table(QStringLiteral("DOKUMENTY_EWIDENCJA")).getDescription(QStringLiteral("KOD")),
              QStringLiteral("Numer"));
    EXPECT_EQ(s.table(QStringLiteral("DOKUMENTY_POWIAZANIA")).getDescription(QStringLiteral("FK_DEW_POWIAZANY")),
              QStringLiteral("Fk_dew_powiazany"));
    EXPECT_EQ(
        s.table(QStringLiteral("DOKUMENTY_FORMATKI")).getDescription(QStringLiteral("RD_ILOSC_SZT_DO_REZERWACJI")),
        QStringLiteral("Rd_ilosc_szt_do_rezerwacji"));
}

// Sends records through the table layer's insert and compares what it refuses, naming the field,
// with what it lets through for the database to complete.
TEST(DocumentWrites, TheTableLayerRefusesBadInputAndTheDatabaseFillsTheRest)
{
    DictionarySession s;
    const QString wz = s.value(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'WZ'"));
    // A complete header that the two records below start from. DEW_STATUS is left out on purpose,
    // and the rate is given as 0, so that the values read back later show what was filled in.
    const TvynRecord head = {{"FK_MGZ", "1"},
                             {"FK_DKM", wz},
                             {"FK_KNT", "1"},
                             {"FK_WLT", "1"},
                             {"DATA_WYSTAWIENIA", "2025-03-01"},
                             {"NUMER", "1"},
                             {"KOD", "WZ 1/MG/2025"},
                             {"KWL_KURS", "0"},
                             {"FK_TKR", "0"},
                             {"FK_SZP", "1"},
                             {"TERMIN_ZAPLATY", "2025-03-15"}};
    QString field;
    // A field present but empty is treated differently from one left out: the empty DEW_STATUS is
    // refused with -102, while the same header without the field is stored below and reads back as
    // NZN.
    TvynRecord emptyStatus = head;
    emptyStatus[QStringLiteral("ID")] = key(s, "G_DEW_ID");
    emptyStatus[QStringLiteral("DEW_STATUS")] = QString();
    EXPECT_EQ(insert(s, "DOKUMENTY_EWIDENCJA", emptyStatus, &field), -102);
    EXPECT_EQ(field, QStringLiteral("DEW_STATUS"));

    TvynRecord plain = head;
    // One key serves both the record and the later queries. It is a new one, separate from the key
    // given to the refused record.
    const QString dew = plain[QStringLiteral("ID")] = key(s, "G_DEW_ID");
    ASSERT_GT(insert(s, "DOKUMENTY_EWIDENCJA", plain, &field), 0) << field.toStdString();
    // None of the kind's or currency's copies were in the record, nor were the two statuses and
    // the source. The rate went in as 0 and comes back as 1.00, and the direction -1 and the name
    // come from the WZ kind.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT DEW_STATUS || '|' || STATUS || '|' || CAST(KWL_KURS AS NUMERIC(18,2)) || '|' || "
                               "DEW_ZRODLO || '|' || RD_DKM_KIERUNEK || '|' || WLT_KOD || '|' || DKM_NAZWA FROM "
                               "DOKUMENTY_EWIDENCJA WHERE ID = %1")
                    .arg(dew)),
        QStringLiteral("NZN|0|1.00|DEW|-1|PLN|Wydanie zewnętrzne"));

    const QString prd = product(s, QStringLiteral("DOK-PRD"));
    // Two empty texts in one record with different outcomes: PRD_KOD stops the insert, whereas
    // PRD_NAZWA is an optional column and stays empty in the insert that succeeds. The refused
    // insert stored nothing, so the same record and key are used again once the code is filled in.
    TvynRecord line = {{"FK_DEW", dew},   {"FK_PRD", prd}, {"FK_SVT", "1"},  {"PRD_KOD", ""},
                       {"PRD_NAZWA", ""}, {"ILOSC", "1"},  {"ILOSC_JM", "1"}};
    line[QStringLiteral("ID")] = key(s, "G_DPZ_ID");
    EXPECT_EQ(insert(s, "DOKUMENTY_POZYCJE", line, &field), -102);
    EXPECT_EQ(field, QStringLiteral("PRD_KOD"));
    line[QStringLiteral("PRD_KOD")] = QStringLiteral("DOK-PRD");
    EXPECT_GT(insert(s, "DOKUMENTY_POZYCJE", line, &field), 0) << field.toStdString();

    // The code Odbiorca already belongs to a built-in party, so this new row clashes on a column
    // and gets -103, a different result from the one for an empty field.
    TvynRecord party = {{"ID", key(s, "G_DPD_ID")}, {"KOD", "Odbiorca"}, {"SYSTEMOWY", "0"}, {"UZT_ID", "0"}};
    EXPECT_EQ(insert(s, "DOKUMENTY_PODMIOTY", party, &field), -103);
    EXPECT_EQ(field, QStringLiteral("KOD"));
    // An empty name is no obstacle here, unlike the empty PRD_KOD above.
    TvynRecord group = {{"ID", key(s, "G_DGR_ID")}, {"NAZWA", ""}, {"ODWROTNIE", "0"}, {"UZT_ID", "0"}};
    EXPECT_GT(insert(s, "DOKUMENTY_GRUPY", group, &field), 0) << field.toStdString();

    // A line link without its key and source quantity gets both.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE_POWIAZANIA (FK_DPZ_ZRODLO, FK_DPZ_POWIAZANY, "
                                     "TYP_POWIAZANIA, ILOSC) VALUES (%1, %1, 10, 1)")
                          .arg(line[QStringLiteral("ID")])));
    // The link joins the line to itself, which is enough to see the filling in: the key is above
    // zero and ILOSC_ZRODLO equals the line's quantity of 1.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE_POWIAZANIA WHERE ID > 0 AND "
                                     "ILOSC_ZRODLO = 1 AND FK_DPZ_ZRODLO = %1")
                          .arg(line[QStringLiteral("ID")])),
              QStringLiteral("1"));
}

// Two kinds with one signature would number their documents alike: the database refuses the second.
TEST(DocumentWrites, ADuplicateSignaturePassesTheTableLayerAndTheDatabaseRefusesIt)
{
    // The column is not marked unique in the record, so the table layer has no reason to look for
    // duplicates, and the refusal must come from the database.
    const Record &kinds = record("DOKUMENTY");
    const auto sygnatura = std::find_if(kinds.columns.begin(), kinds.columns.end(), [](const Column &c) {
        return QLatin1String(c.name) == QLatin1String("SYGNATURA");
    });
    ASSERT_NE(sygnatura, kinds.columns.end());
    EXPECT_FALSE(sygnatura->unique);

    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    // The statement goes straight to the attachment, past the table layer. The code WZ2 is new and
    // only the signature WZ repeats a built-in kind, so the violation can come from SYGNATURA
    // alone.
    EXPECT_FALSE(db.execute(tr,
                            QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, FK_DKM_DGR) "
                                           "VALUES (NEXT VALUE FOR G_DKM_ID, 'WZ2', 'WZ', 2)")));
    EXPECT_EQ(db.lastError().kind, vyn::fb::FbErrorKind::UniqueViolation);
    // The person reads the refusal in Polish, naming the column by its caption.
    EXPECT_EQ(TvynFireBirdErrorCodes::odmowa(db.lastError()),
              QStringLiteral("Rekord o takiej wartości pola „Sygnatura” już istnieje."));
    // The failed statement leaves its transaction open. It is ended here before a new session
    // counts the kinds and finds WZ once.
    tr.rollback();
    DictionarySession s;
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY WHERE SYGNATURA = 'WZ'")), QStringLiteral("1"));
}

// Items get their line number and their amounts from the database when they are inserted, as
// item() sends neither unless asked to. The header's sums are compared with the items at the end.
TEST(DocumentTriggers, LineNumbersAndAmounts)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("KWOTY"));
    const QString dew = header(s, "FA");
    const QString a = item(s, dew, prd, "1", "1");
    const QString b = item(s, dew, prd, "1", "1");
    // This line brings its own number, 7. The next one gets 8, which shows that numbering goes on
    // from the highest number in the document and not from the count of lines.
    const QString c = item(s, dew, prd, "1", "1", "0", "1", "0", QStringLiteral(", LP"), QStringLiteral(", 7"));
    const QString d = item(s, dew, prd, "1", "1");
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT LIST(LP, ',') FROM (SELECT LP FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY ID)")
                          .arg(dew)),
              QStringLiteral("1,2,7,8"));
    (void)a, (void)b, (void)c, (void)d;

    const QString eur = header(s, "FE", ", FK_TKR, KWL_KURS", ", 1, 4.3215");
    // The header helper always stores currency key 1, so the change to key 2 follows as an update.
    // The rate of 4.3215 given on insert has to survive it, as the EUR case below needs it.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = 2 WHERE ID = %1").arg(eur)));
    const struct
    {
        const char *name;
        bool euro;
        // The discount is a signed percentage: 3 pieces at 10.00 with -10 give 27.00 net. VAT rate
        // key 1 works out as 23%, so 27.00 gives 6.21 and 33.21 gross. With the gross flag on, 3
        // at 12.30 is 36.90 gross and the net is taken back out of it: 36.90 / 1.23 = 30.00.
        const char *ilosc, *cena, *rabat, *svt, *brutto;
        // Halves round away from zero: 0.125 gives 0.13, -0.125 gives -0.13, and VAT of 0.115 on
        // 0.50 gives 0.12. In EUR the net is converted first, 37.02 x 4.3215 = 159.98, and the
        // base VAT is worked out from that: 36.80. Converting the VAT of 8.51 instead would give
        // 36.78, so the base gross is 196.78 and not 196.76.
        const char *expected;
    } cases[] = {
        {"net with a discount", false, "3", "10.00", "-10", "1", "0", "27.00/6.21/33.21 27.00/6.21/33.21"},
        {"net", false, "3", "12.34", "0", "1", "0", "37.02/8.51/45.53 37.02/8.51/45.53"},
        {"gross", false, "3", "12.30", "0", "1", "1", "30.00/6.90/36.90 30.00/6.90/36.90"},
        {"zero quantity", false, "0", "12.30", "0", "1", "0", "0.00/0.00/0.00 0.00/0.00/0.00"},
        {"a half grosz up", false, "1", "0.125", "0", "5", "0", "0.13/0.00/0.13 0.13/0.00/0.13"},
        {"a half grosz away from zero", false, "-1", "0.125", "0", "5", "0", "-0.13/0.00/-0.13 -0.13/0.00/-0.13"},
        {"VAT of a half grosz", false, "1", "0.50", "0", "1", "0", "0.50/0.12/0.62 0.50/0.12/0.62"},
        {"in EUR", true, "3", "12.34", "0", "1", "0", "37.02/8.51/45.53 159.98/36.80/196.78"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        // All cases pile up on two documents, so the closing checks cover mixed, zero and negative
        // lines together.
        const QString line = item(s, k.euro ? eur : dew, prd, k.ilosc, k.cena, k.rabat, k.svt, k.brutto);
        EXPECT_EQ(amounts(s, line), QLatin1String(k.expected));
    }
    // The header's sums are kept as lines arrive and must equal the sum of the rounded lines in
    // both currencies.
    EXPECT_TRUE(balanced(sums(s, dew))) << sums(s, dew).toStdString();
    EXPECT_TRUE(balanced(sums(s, eur))) << sums(s, eur).toStdString();
}

// A line being entered (a receipt or issue buffer row) is valued as its item is: equal amounts in the
// document's currency and in the base one.
TEST(DocumentTriggers, ABufferRowAndItsItemCarryEqualAmounts)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("BUFOR"));
    const QString pln = header(s, "FA");
    const QString eur = header(s, "FE", ", FK_TKR, KWL_KURS", ", 1, 4.3215");
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = 2 WHERE ID = %1").arg(eur)));
    // The byte array has to outlive the table of cases, which keeps bare pointers into it. The
    // rate's key is looked up by its code because the helpers want a key.
    const QByteArray vat8 = s.value(QStringLiteral("SELECT ID FROM STAWKI_VAT WHERE KOD = '8%'")).toLatin1();
    ASSERT_FALSE(vat8.isEmpty());
    const struct
    {
        const char *name;
        bool euro;
        const char *ilosc, *cena, *rabat, *svt, *brutto;
    } cases[] = {
        {"net", false, "3", "12.34", "0", "1", "0"},
        {"gross", false, "3", "12.30", "0", "1", "1"},
        {"a discount on a gross price", false, "7", "0.3333", "-12.5", "1", "1"},
        {"another VAT rate", false, "1.5", "99.99", "3", vat8.constData(), "0"},
        {"in EUR, net", true, "3", "12.34", "-10", "1", "0"},
        {"in EUR, gross at another rate", true, "2", "10.01", "0", vat8.constData(), "1"},
    };
    // Both buffer tables run through the same cases. Each case puts an item and a buffer row with
    // equal inputs on the same document, so its currency and rate are the same for both.
    for (const char *buffer : {"PRZYCHODY_BUFOR", "ROZCHODY_BUFOR"})
        for (const auto &k : cases) {
            SCOPED_TRACE(std::string(buffer) + ": " + k.name);
            const QString dew = k.euro ? eur : pln;
            const QString dpz = item(s, dew, prd, k.ilosc, k.cena, k.rabat, k.svt, k.brutto);
            const QString row =
                stockdb::bufferLine(s, buffer, dew, prd, QLatin1String(k.ilosc), QLatin1String(k.cena),
                                    QLatin1String(k.rabat), QLatin1String(k.svt), QLatin1String(k.brutto));
            // Only equality is asked for here, as the expected numbers themselves are pinned by
            // the test before this one.
            EXPECT_EQ(amounts(s, row, QLatin1String(buffer)), amounts(s, dpz));
            // Two rows that were never valued would also be equal, so a net amount of zero is
            // ruled out.
            EXPECT_FALSE(amounts(s, dpz).startsWith(QLatin1String("0.00/"))) << amounts(s, dpz).toStdString();
        }
}

// A correcting item stores the difference it makes, not a new full value. KOREKTA on the item
// selects what is being corrected, and FK_DPZ_ points to the item being corrected, from which the
// price, quantity and rate not given are taken.
TEST(DocumentTriggers, CorrectingItemsHoldTheirEffect)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("KOREKTY"));
    const QString fa = header(s, "FA");
    const QString corrected = item(s, fa, prd, "5", "10.00");
    // The invoice's key goes into the value list as text. The temporary byte array lives until the
    // end of this statement, which covers the whole call to header().
    const QString kfa = header(s, "KFA", ", KOREKTA, FK_DEW_KORYGOWANY_", QStringLiteral(", 1, %1").arg(fa).toLatin1());
    // Each correction goes to the same kfa document and the same corrected item of 5 pieces at
    // 10.00. The discount and the gross flag stay at zero.
    const auto correction = [&](const char *kind, const char *ilosc, const char *cena, const char *svt = "1") {
        return item(s, kfa, prd, ilosc, cena, "0", svt, "0", QStringLiteral(", KOREKTA, FK_DPZ_"),
                    QStringLiteral(", %1, %2").arg(QLatin1String(kind), corrected));
    };
    // Keeps the part before the space, which is net, VAT and gross in the document's currency.
    const auto net = [&](const QString &line) { return amounts(s, line).section(QLatin1Char(' '), 0, 0); };
    // Kind 1 changes the quantity: -3 pieces at the original price of 10.00 make -30.00 net,
    // though the price sent is 0.
    EXPECT_EQ(net(correction("1", "-3", "0")), QStringLiteral("-30.00/-6.90/-36.90"));
    // Kind 2 changes the price: (9.00 - 10.00) x 5 = -5.00. The return of 3 just entered is not
    // approved, so it does not lower the 5 pieces.
    EXPECT_EQ(net(correction("2", "0", "9.00")), QStringLiteral("-5.00/-1.15/-6.15"));
    // Kind 3 changes the rate: the net of 50.00 stays, and VAT goes from 11.50 at 23% to 4.00 at
    // 8%, a difference of -7.50.
    EXPECT_EQ(net(correction("3", "0", "0", "2")), QStringLiteral("0.00/-7.50/-7.50"));
    // Kind 4 also works on the quantity at the original price: 2 x 10.00 = 20.00.
    EXPECT_EQ(net(correction("4", "2", "0")), QStringLiteral("20.00/4.60/24.60"));

    // After an approved return of 2 the price correction works on the 3 left.
    const QString kfa2 =
        header(s, "KFA", ", KOREKTA, FK_DEW_KORYGOWANY_", QStringLiteral(", 1, %1").arg(fa).toLatin1());
    item(s, kfa2, prd, "-2", "0", "0", "1", "0", QStringLiteral(", KOREKTA, FK_DPZ_"),
         QStringLiteral(", 1, %1").arg(corrected));
    // The return counts once the document has been booked by the procedure and its status set to
    // 2. The asserts stop the test here, because the price correction below has no meaning without
    // both.
    ASSERT_EQ(s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(kfa2)), QStringLiteral("1"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1").arg(kfa2)));
    const QString kfa3 =
        header(s, "KFA", ", KOREKTA, FK_DEW_KORYGOWANY_", QStringLiteral(", 1, %1").arg(fa).toLatin1());
    const QString price = item(s, kfa3, prd, "0", "9.00", "0", "1", "0", QStringLiteral(", KOREKTA, FK_DPZ_"),
                               QStringLiteral(", 2, %1").arg(corrected));
    // 5 - 2 = 3 pieces, each 1.00 cheaper: -3.00 net, -0.69 VAT. On the original 5 it would be
    // -5.00, as above.
    EXPECT_EQ(net(price), QStringLiteral("-3.00/-0.69/-3.69"));
    EXPECT_TRUE(balanced(sums(s, kfa))) << sums(s, kfa).toStdString();
}

// Follows one document through inserting, editing, deleting, booking and a currency change, with
// the header's sums compared to its lines after the changes of amount. The order matters, as each
// step starts from what the one before left.
TEST(DocumentTriggers, HeaderAndLinesStayInStep)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("KROKI"));
    const QString dew = header(s, "FA");
    QStringList lines;
    for (int i = 0; i < 4; ++i)
        lines << item(s, dew, prd, "2", "10.00");
    // The comparison is made in SQL and returns 1 or 0, so the number of decimals in these columns
    // does not matter. A new line can be corrected in its full quantity.
    EXPECT_EQ(s.value(QStringLiteral("SELECT IIF(ILOSC_DO_KOREKTY = 2 AND ILOSC_DO_KOREKTY_JM = 2, 1, 0) FROM "
                                     "DOKUMENTY_POZYCJE WHERE ID = %1")
                          .arg(lines[0])),
              QStringLiteral("1"));
    // Both quantities change together, and the quantity open to correction follows them from 2 to
    // 5.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 5, ILOSC_JM = 5 WHERE ID = %1").arg(lines[0])));
    EXPECT_EQ(s.value(QStringLiteral("SELECT IIF(ILOSC_DO_KOREKTY = 5 AND ILOSC_DO_KOREKTY_JM = 5, 1, 0) FROM "
                                     "DOKUMENTY_POZYCJE WHERE ID = %1")
                          .arg(lines[0])),
              QStringLiteral("1"));
    EXPECT_TRUE(balanced(sums(s, dew))) << sums(s, dew).toStdString();
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RABAT = -10 WHERE FK_DEW = %1").arg(dew)));
    EXPECT_TRUE(balanced(sums(s, dew))) << sums(s, dew).toStdString();
    // The first line has 5 pieces and the other three 2 each. After the discount they are 45.00
    // and three times 18.00 net, or 55.35 and three times 22.14 gross, 121.77 together. The text
    // up to the first slash is the header's own sum.
    EXPECT_EQ(sums(s, dew).section(QLatin1Char('/'), 0, 0), QStringLiteral("121.77"));
    // Deleting has to take the line's 22.14 off the header too.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(lines[1])));
    EXPECT_TRUE(balanced(sums(s, dew))) << sums(s, dew).toStdString();

    ASSERT_EQ(s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(dew)), QStringLiteral("1"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1").arg(dew)));
    // DISTINCT collapses the lines to one value, so a single line left with the old status would
    // show up as a second entry in the list.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(DISTINCT RD_STATUS) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(dew)),
        QStringLiteral("2"));
    // Currency and rate change on a document already at status 2. The new rate must reach each
    // line, and the base amounts must still add up afterwards.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = 2, KWL_KURS = 4 WHERE ID = %1").arg(dew)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(DISTINCT CAST(RD_KWL_KURS AS NUMERIC(18,2))) FROM DOKUMENTY_POZYCJE "
                                     "WHERE FK_DEW = %1")
                          .arg(dew)),
              QStringLiteral("4.00"));
    EXPECT_TRUE(balanced(sums(s, dew))) << sums(s, dew).toStdString();

    // One statement over a thousand lines ends with one consistent total.
    const QString big = header(s, "WZ");
    // The number table yields 1000 rows for N below 1000, so it counts from 0. All of them are
    // inserted by one statement and numbered by the database within it.
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                       "CENA_WALUTA) SELECT NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'P', 1, 1, 1.11 FROM LICZBY_KOLEJNE "
                       "WHERE N < 1000")
            .arg(big, prd)));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_WALUTA = 2.22 WHERE FK_DEW = %1").arg(big)));
    // Each line is rounded before it is summed: 2.22 x 1.23 = 2.7306 becomes 2.73, and a thousand
    // of those make 2730.00. Rounding only the total would give 2730.60. The rate is 1, so both
    // currencies agree.
    EXPECT_EQ(sums(s, big), QStringLiteral("2730.00/2730.00=2730.00/2730.00"));
    // The highest number equals the count of lines, so numbering kept step inside the single
    // statement.
    EXPECT_EQ(s.value(QStringLiteral("SELECT MAX(LP) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(big)),
              QStringLiteral("1000"));
}

// Documents and lines hold copies of values from the rows they refer to. The steps show when a
// copy is taken and when it is left alone.
TEST(DocumentTriggers, CopiesOfTheKindPartiesProductAndUser)
{
    DictionarySession s;
    // A kind saved without a code takes its signature; its direction sign is kept beside.
    const QString kind = key(s, "G_DKM_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, KIERUNEK, FK_DKM_DGR) "
                                     "VALUES (%1, '', 'TST', 'Próbny', -1, 2)")
                          .arg(kind)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT KOD || '|' || RD_DKM_KIERUNEK FROM DOKUMENTY WHERE ID = %1").arg(kind)),
              QStringLiteral("TST|-1"));

    // One query text is used for several headers by filling in the key. The COALESCE calls put a
    // dash for a party that is not there, as a NULL would wipe out the whole text.
    const QString copies =
        QStringLiteral("SELECT RD_DKM_GRUPA || '|' || RD_DKM_REZERWUJACY || '|' || DKM_NAZWA || '|' || "
                       "COALESCE(DPD_KOD, '-') || '|' || COALESCE(DPD2_KOD, '-') FROM DOKUMENTY_EWIDENCJA "
                       "WHERE ID = %1");
    const QString fa = header(s, "FA");
    EXPECT_EQ(s.value(copies.arg(fa)), QStringLiteral("1|0|Faktura VAT|Nabywca|Odbiorca"));
    const QString zo = header(s, "ZO");   // a group with its parties reversed
    EXPECT_EQ(s.value(copies.arg(zo)), QStringLiteral("3|1|Zamówienie od odbiorcy|Odbiorca|Nabywca"));

    // Lines: the base product, and a reservation on a reserving kind for goods, not for a service.
    const QString goods = product(s, QStringLiteral("TOWAR"));
    const QString service = product(s, QStringLiteral("USLUGA"), QStringLiteral(", USLUGA"), QStringLiteral(", 1"));
    // The variant names the goods as its base product, while the other two products name none.
    const QString variant =
        product(s, QStringLiteral("WARIANT"), QStringLiteral(", FK_PRD_BAZOWY"), QStringLiteral(", %1").arg(goods));
    const QString reservation =
        QStringLiteral("SELECT RD_REZERWACJA || '|' || FK_PRD_BAZOWY FROM DOKUMENTY_POZYCJE WHERE ID = %1");
    // A product without a base counts as its own base, so the line carries the product's own key.
    EXPECT_EQ(s.value(reservation.arg(item(s, zo, goods, "1", "1"))), QStringLiteral("1|%1").arg(goods));
    EXPECT_EQ(s.value(reservation.arg(item(s, zo, service, "1", "1"))), QStringLiteral("0|%1").arg(service));
    const QString onFa = item(s, fa, variant, "1", "1");
    // The invoice's kind does not reserve, so the flag is 0, and the base product is the goods and
    // not the variant itself.
    EXPECT_EQ(s.value(reservation.arg(onFa)), QStringLiteral("0|%1").arg(goods));

    // A new kind of the header reaches the header's copies and its lines; a later rename does not.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_DKM = (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZR') "
                             "WHERE ID = %1")
                  .arg(fa)));
    // Group, reserving flag, name and both parties have all been replaced, and the second party is
    // now absent.
    EXPECT_EQ(s.value(copies.arg(fa)), QStringLiteral("5|1|Rezerwacja|Odbiorca|-"));
    // The line was written while its document was an invoice, yet its flag turns from 0 to 1 with
    // the new kind.
    EXPECT_EQ(s.value(reservation.arg(onFa)), QStringLiteral("1|%1").arg(goods));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY SET NAZWA = 'Inna' WHERE KOD = 'ZR'")));
    // The name is copied when the key changes, so documents keep the name the kind had at that
    // moment.
    EXPECT_EQ(s.value(copies.arg(fa)), QStringLiteral("5|1|Rezerwacja|Odbiorca|-"));

    // The user's name and the currency's code are copied when their keys change.
    const QString user = s.addUser(QStringLiteral("DOKUMENTY"),
                                   {{"NAZWA", "Jan Nowak"}, {"SYSTEMOWY", "0"}, {"VYN", "0"}, {"UZT_ID", "0"}});
    // Two keys change in one update, and each must bring its own copy along.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UZT_ID = %1, FK_WLT = 2 WHERE ID = %2").arg(user, fa)));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT UZT_NAZWA || '|' || WLT_KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(fa)),
        QStringLiteral("Jan Nowak|EUR"));
}

TEST(DocumentMasters, VatRatesInForceByTheirDays)
{
    DictionarySession s;
    // The keys are drawn in this order, so the expired rate has the lower one and comes first in
    // the sorted list below.
    const QString old = key(s, "G_SVT_ID");
    const QString open = key(s, "G_SVT_ID");
    // The end date is set relative to the database's current day, so this rate has always expired
    // yesterday, whatever day the test runs.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO STAWKI_VAT (ID, KOD, WARTOSC, OBOWIAZUJE_DO) "
                                     "VALUES (%1, '22%', 22, DATEADD(-1 DAY TO CURRENT_DATE))")
                          .arg(old)));
    // No end date is given, so the rate is in force, and its link to the earlier rate lets the
    // view show that rate's code.
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO STAWKI_VAT (ID, KOD, WARTOSC, FK_SVT_SVT_POPRZEDNIA) VALUES (%1, '24%', 24, %2)")
            .arg(open, old)));
    // Without the dash for a missing predecessor the first row's text would be NULL, and LIST
    // would leave it out.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT LIST(R, ';') FROM (SELECT KOD || '|' || OBOWIAZUJE || '|' || "
                          "COALESCE(SVT_POPRZEDNIA_KOD, '-') AS R FROM V_STAWKI_VAT WHERE ID IN (%1, %2) ORDER BY ID)")
                          .arg(old, open)),
              QStringLiteral("22%|0|-;24%|1|22%"));
}

TEST(DocumentBuiltIns, KindsPartiesAndMasters)
{
    DictionarySession s;
    const char *codes[] = {"PZ",  "WZ",  "MM-", "MM+", "RW",  "PW",  "FA",  "FZ",  "FZA", "FAP", "FWZ", "FWS", "FPF",
                           "KFW", "WNT", "PA",  "WKA", "PKA", "WKK", "PKK", "ZO",  "ZD",  "ZR",  "ZPR", "ZU",  "WU",
                           "ZWO", "KP",  "KW",  "RZ",  "RZG", "RSP", "RPR", "KJK", "PON", "NOT", "WDT", "FE"};
    // Each code must exist exactly once and be marked as built in. The failing code is printed, as
    // the query is the same for all.
    for (const char *code : codes)
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY WHERE KOD = '%1' AND SYSTEMOWY = 1")
                              .arg(QLatin1String(code))),
                  QStringLiteral("1"))
            << code;
    // The difference is zero only when no signature repeats. A missing signature would also raise
    // it, because COUNT(DISTINCT) skips NULL.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT SYGNATURA) FROM DOKUMENTY WHERE SYSTEMOWY = 1")),
              QStringLiteral("0"));
    // Lengths in bytes are compared because SQL equality ignores trailing spaces, so a padded code
    // would pass as equal to its trimmed form.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY WHERE OCTET_LENGTH(KOD) <> OCTET_LENGTH(TRIM(KOD)) "
                               "OR OCTET_LENGTH(NAZWA) <> OCTET_LENGTH(TRIM(NAZWA))")),
        QStringLiteral("0"));
    // A correction kind shares the group and direction of the kinds it corrects.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY D JOIN DOKUMENTY K ON K.ID = D.FK_DKM_DKM "
                                     "WHERE K.KOREKTA <> 1 OR K.GRUPA <> D.GRUPA OR K.KIERUNEK <> D.KIERUNEK")),
              QStringLiteral("0"));
    // The keys themselves are pinned, not only the names.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(ID) FROM (SELECT ID FROM DOKUMENTY_PODMIOTY WHERE KOD IN ('Odbiorca', "
                               "'Nabywca') ORDER BY ID)")),
        QStringLiteral("2,3"));
    // All joins are inner, so a system constant pointing to a row that does not exist gives no
    // result and fails the comparison.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT Z.NAZWA || '|' || T.KOD || '|' || V.KOD FROM STALE_SYSTEMOWE S "
                  "JOIN SPOSOB_ZAPLATY Z ON Z.ID = S.SZP_GOTOWKA JOIN TYPY_KURSU T ON T.ID = S.TKR_SYSTEMOWY "
                  "JOIN STAWKI_VAT V ON V.ID = S.SVT_PODSTAWOWA")),
              QStringLiteral("Gotówka|NBP|23%"));

    // The kinds number by the default format, with the warehouse's signature: "WZ 1/MG/2025".
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(DISTINCT FORMAT || '|' || SEPARATOR) FROM DOKUMENTY WHERE SYSTEMOWY = 1 "
                               "AND KOD NOT IN ('WU', 'ZU')")),
        QStringLiteral("%S %N/%G/%R|/"));
    // This signature supplies the middle part of the sample number above.
    EXPECT_EQ(s.value(QStringLiteral("SELECT SYGNATURA FROM MAGAZYNY WHERE ID = 1")), QStringLiteral("MG"));
}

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

// Returned as int so that it compares with the int counts of the test table without a mix of
// signed and unsigned.
int columnCount(const char *name)
{
    return int(record(name).columns.size());
}

// A header of the kind with that code in warehouse 1, in PLN unless a currency and rate are given.
QString header(DictionarySession &s, const char *kind, const char *extra = "", const char *values = "")
{
    // The key is drawn before the insert, so the caller gets it back without having to read the
    // row again.
    const QString id = key(s, "G_DEW_ID");
    // The column list and the select list pair by position, so the selected ID is the kind's own
    // and lands in FK_DKM. Texts passed in extra and values must each begin with a comma and carry
    // the same number of entries, as in ", FK_TKR, KWL_KURS" with ", 1, 4.3215". A kind code that
    // matches no row selects nothing, and then no header is put in.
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
    // As with the header, the key is drawn first and returned, so later checks can address this
    // one item.
    const QString id = key(s, "G_DPZ_ID");
    // The first arg call fills the nine markers %1 to %9 in one pass and the second fills the %10
    // that is left. The marker %6 stands twice, so ILOSC and ILOSC_JM get the same quantity. The
    // texts in extra and values must begin with a comma, as they are joined straight onto the
    // column and value lists.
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
    // The casts to two decimals fix the printed form, so that results can be compared as exact
    // text such as "27.00/6.21/33.21 27.00/6.21/33.21". A NULL in one of the amounts would make
    // the whole concatenation NULL rather than leave a gap in it.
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
    // Both halves are gross: the header's two kept sums on the left, and on the right the same
    // sums added up afresh from the items. A sum over no rows is NULL in SQL, so COALESCE turns it
    // into 0 and a header whose items are all gone can still be compared.
    return s.value(
        QStringLiteral("SELECT CAST(E.RD_WARTOSC AS NUMERIC(18,2)) || '/' || CAST(E.RD_WARTOSC_WALUTA_SYSTEMOWA "
                       "AS NUMERIC(18,2)) || '=' || CAST(COALESCE((SELECT SUM(RD__WB_WALUTA) FROM "
                       "DOKUMENTY_POZYCJE WHERE FK_DEW = E.ID), 0) AS NUMERIC(18,2)) || '/' || "
                       "CAST(COALESCE((SELECT SUM(RD__WB) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = E.ID), 0) AS "
                       "NUMERIC(18,2)) FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = %1")
            .arg(dew));
}

// Takes the text made by sums and compares its two sides, so "121.77/121.77=121.77/121.77" is
// balanced. Text without exactly one equals sign, such as an empty answer for a header that does
// not exist, counts as not balanced.
bool balanced(const QString &sums)
{
    // The comparison is made on text, which is exact because both sides were cast to two decimals
    // in the query.
    const QStringList sides = sums.split(QLatin1Char('='));
    return sides.size() == 2 && sides[0] == sides[1];
}

}   // namespace

// Pins the shape of the records themselves. Adding or dropping a column in one of these records,
// or changing its unique or required flag, has to be carried over to the expectations here.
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
    // The name is added to the message because the counts alone would not tell which record is
    // off.
    for (const auto &c : counts)
        EXPECT_EQ(columnCount(c.name), c.columns) << c.name;

    // The keys come in alphabetical order rather than in the order of the table, which is why ID
    // stands third among the group's keys below and does not lead the list.
    const QStringList dew = keysOf("DOKUMENTY_EWIDENCJA");
    EXPECT_LT(dew.indexOf(QStringLiteral("CENY_ZEROWE")), dew.indexOf(QStringLiteral("DATA_EWIDENCJI")));
    const QStringList dpz = keysOf("DOKUMENTY_POZYCJE");
    EXPECT_EQ(dpz.first(), QStringLiteral("CENA_BRUTTO"));
    EXPECT_EQ(dpz.last(), QStringLiteral("ZRODLO_CENY"));
    EXPECT_EQ(keysOf("DOKUMENTY_GRUPY"),
              QStringList({"FK_DGR_DPD1", "FK_DGR_DPD2", "ID", "NAZWA", "ODWROTNIE", "PODMIOT_NAZWA1", "PODMIOT_NAZWA2",
                           "UWAGI", "UZT_ID"}));

    // Names are collected by flag and sorted before the comparison, so the check depends on which
    // columns carry the flag and not on where they stand in the record.
    QStringList uniqueKinds, optionalIntegers;
    for (const Column &c : record("DOKUMENTY").columns) {
        if (c.unique)
            uniqueKinds << QLatin1String(c.name);
        // Only integer columns are gathered for the kinds; an optional text or date column does
        // not enter this list.
        if (!c.required && c.type == tInt)
            optionalIntegers << QLatin1String(c.name);
    }
    uniqueKinds.sort();
    optionalIntegers.sort();
    EXPECT_EQ(uniqueKinds, QStringList({"ID", "KOD"}));
    EXPECT_EQ(optionalIntegers, QStringList({"CZAS_TRWANIA_REZERWACJI", "FK_DKM_DKM", "FK_DPD", "FK_DPD2", "FK_RVT"}));
    QStringList optionalItems;
    // For items each optional column counts whatever its type: 10 of the 74 may stay empty and the
    // other 64 are required.
    for (const Column &c : record("DOKUMENTY_POZYCJE").columns)
        if (!c.required)
            optionalItems << QLatin1String(c.name);
    optionalItems.sort();
    EXPECT_EQ(optionalItems,
              QStringList({"DATA_ZAPOTRZEBOWANIA", "FK_DPZ_MSZ", "FK_DPZ_SRW", "PRD_KOD_U_DOSTAWCY", "PRD_NAZWA",
                           "PRD_OPIS", "RD_DATA_EWIDENCJI", "RD_SVT_GRUPA", "TERMIN_REALIZACJI", "TERMIN_WAZNOSCI"}));

    DictionarySession s;
    // NUMER and KOD of a header share one caption, so a message that names a column by its caption
    // reads the same for both.
    EXPECT_EQ(s.table(QStringLiteral("DOKUMENTY_EWIDENCJA")).getDescription(QStringLiteral("NUMER")),
              QStringLiteral("Numer"));
    EXPECT_EQ(s.table(QStringLiteral("DOKUMENTY_EWIDENCJA")).getDescription(QStringLiteral("KOD")),
              QStringLiteral("Numer"));
    // A column without a caption of its own is shown by its name with the first letter kept and
    // the rest in lower case: FK_DEW_POWIAZANY becomes "Fk_dew_powiazany".
    EXPECT_EQ(s.table(QStringLiteral("DOKUMENTY_POWIAZANIA")).getDescription(QStringLiteral("FK_DEW_POWIAZANY")),
              QStringLiteral("Fk_dew_powiazany"));
    EXPECT_EQ(
        s.table(QStringLiteral("DOKUMENTY_FORMATKI")).getDescription(QStringLiteral("RD_ILOSC_SZT_DO_REZERWACJI")),
        QStringLiteral("Rd_ilosc_szt_do_rezerwacji"));
}

TEST(DocumentWrites, TheTableLayerRefusesBadInputAndTheDatabaseFillsTheRest)
{
    DictionarySession s;
    const QString wz = s.value(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'WZ'"));
    // The shared starting record for both header inserts below. It holds no DEW_STATUS and sends 0
    // for KWL_KURS, which lets the test see what the database puts there.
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
    // A column present but empty is treated differently from a column left out. Here DEW_STATUS is
    // sent empty and refused with -102 and the field's name; the next insert omits it and the
    // database fills in NZN.
    TvynRecord emptyStatus = head;
    emptyStatus[QStringLiteral("ID")] = key(s, "G_DEW_ID");
    emptyStatus[QStringLiteral("DEW_STATUS")] = QString();
    EXPECT_EQ(insert(s, "DOKUMENTY_EWIDENCJA", emptyStatus, &field), -102);
    EXPECT_EQ(field, QStringLiteral("DEW_STATUS"));

    // The chained assignment puts one drawn key both into the record and into dew, so the row can
    // be read back afterwards.
    TvynRecord plain = head;
    const QString dew = plain[QStringLiteral("ID")] = key(s, "G_DEW_ID");
    ASSERT_GT(insert(s, "DOKUMENTY_EWIDENCJA", plain, &field), 0) << field.toStdString();
    // The values not sent come from the database: the status NZN and the source DEW as defaults,
    // the sign -1 and the name from the kind WZ, PLN from currency key 1. The rate was sent as 0
    // and is kept as 1.00.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT DEW_STATUS || '|' || STATUS || '|' || CAST(KWL_KURS AS NUMERIC(18,2)) || '|' || "
                               "DEW_ZRODLO || '|' || RD_DKM_KIERUNEK || '|' || WLT_KOD || '|' || DKM_NAZWA FROM "
                               "DOKUMENTY_EWIDENCJA WHERE ID = %1")
                    .arg(dew)),
        QStringLiteral("NZN|0|1.00|DEW|-1|PLN|Wydanie zewnętrzne"));

    const QString prd = product(s, QStringLiteral("DOK-PRD"));
    // Both texts are empty on purpose. PRD_KOD is required and stops the insert, while PRD_NAZWA
    // is one of the optional item columns and passes empty in the second attempt.
    TvynRecord line = {{"FK_DEW", dew},   {"FK_PRD", prd}, {"FK_SVT", "1"},  {"PRD_KOD", ""},
                       {"PRD_NAZWA", ""}, {"ILOSC", "1"},  {"ILOSC_JM", "1"}};
    line[QStringLiteral("ID")] = key(s, "G_DPZ_ID");
    EXPECT_EQ(insert(s, "DOKUMENTY_POZYCJE", line, &field), -102);
    EXPECT_EQ(field, QStringLiteral("PRD_KOD"));
    // Only the code is filled in. The refused attempt left no row behind, so the same ID can be
    // used again.
    line[QStringLiteral("PRD_KOD")] = QStringLiteral("DOK-PRD");
    EXPECT_GT(insert(s, "DOKUMENTY_POZYCJE", line, &field), 0) << field.toStdString();

    // The code Odbiorca belongs to a built-in party already. The table layer answers -103 for a
    // value that is taken and names the column, as it does with -102 for an empty one.
    TvynRecord party = {{"ID", key(s, "G_DPD_ID")}, {"KOD", "Odbiorca"}, {"SYSTEMOWY", "0"}, {"UZT_ID", "0"}};
    EXPECT_EQ(insert(s, "DOKUMENTY_PODMIOTY", party, &field), -103);
    EXPECT_EQ(field, QStringLiteral("KOD"));
    // An empty NAZWA is no obstacle for a group, in contrast to the empty PRD_KOD of an item
    // above.
    TvynRecord group = {{"ID", key(s, "G_DGR_ID")}, {"NAZWA", ""}, {"ODWROTNIE", "0"}, {"UZT_ID", "0"}};
    EXPECT_GT(insert(s, "DOKUMENTY_GRUPY", group, &field), 0) << field.toStdString();

    // A line link without its key and source quantity gets both.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE_POWIAZANIA (FK_DPZ_ZRODLO, FK_DPZ_POWIAZANY, "
                                     "TYP_POWIAZANIA, ILOSC) VALUES (%1, %1, 10, 1)")
                          .arg(line[QStringLiteral("ID")])));
    // The link's key was left to the database and is not known here, so the row is found by its
    // source item and its key is only checked to be above zero.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE_POWIAZANIA WHERE ID > 0 AND "
                                     "ILOSC_ZRODLO = 1 AND FK_DPZ_ZRODLO = %1")
                          .arg(line[QStringLiteral("ID")])),
              QStringLiteral("1"));
}

// Two kinds with one signature would number their documents alike: the database refuses the second.
TEST(DocumentWrites, ADuplicateSignaturePassesTheTableLayerAndTheDatabaseRefusesIt)
{
    // The table layer can refuse a duplicate only where the record marks the column unique.
    // SYGNATURA has no such mark, so the second WZ signature reaches the database and is stopped
    // there.
    const Record &kinds = record("DOKUMENTY");
    // The name is wrapped in QLatin1String so that characters are compared; two plain char
    // pointers would compare by address.
    const auto sygnatura = std::find_if(kinds.columns.begin(), kinds.columns.end(), [](const Column &c) {
        return QLatin1String(c.name) == QLatin1String("SYGNATURA");
    });
    // Asserted before the iterator is used, since dereferencing the end iterator is undefined.
    ASSERT_NE(sygnatura, kinds.columns.end());
    EXPECT_FALSE(sygnatura->unique);

    // The insert runs on the attachment directly and not through a session, so that the error kind
    // and the message built from it can be read from the same object.
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    // The code WZ2 is new, which leaves SYGNATURA as the column that clashes. FK_DKM_DGR only
    // gives the kind a group.
    EXPECT_FALSE(db.execute(tr,
                            QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, FK_DKM_DGR) "
                                           "VALUES (NEXT VALUE FOR G_DKM_ID, 'WZ2', 'WZ', 2)")));
    EXPECT_EQ(db.lastError().kind, vyn::fb::FbErrorKind::UniqueViolation);
    // The person reads the refusal in Polish, naming the column by its caption.
    EXPECT_EQ(TvynFireBirdErrorCodes::odmowa(db.lastError()),
              QStringLiteral("Rekord o takiej wartości pola „Sygnatura” już istnieje."));
    // The failed insert's transaction is ended before a session counts the rows; the one row left
    // with signature WZ is the built-in kind.
    tr.rollback();
    DictionarySession s;
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY WHERE SYGNATURA = 'WZ'")), QStringLiteral("1"));
}

// First the numbering of items, then a table of amounts. Both use the same PLN header, so the
// final balance check covers the numbered items as well as the cases.
TEST(DocumentTriggers, LineNumbersAndAmounts)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("KWOTY"));
    const QString dew = header(s, "FA");
    const QString a = item(s, dew, prd, "1", "1");
    const QString b = item(s, dew, prd, "1", "1");
    // An LP given by the caller is kept, and the next item goes on from the highest one: after 1
    // and 2 comes the given 7, and the fourth item gets 8 rather than 3.
    const QString c = item(s, dew, prd, "1", "1", "0", "1", "0", QStringLiteral(", LP"), QStringLiteral(", 7"));
    const QString d = item(s, dew, prd, "1", "1");
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT LIST(LP, ',') FROM (SELECT LP FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY ID)")
                          .arg(dew)),
              QStringLiteral("1,2,7,8"));
    (void)a, (void)b, (void)c, (void)d;

    // The helper already sets FK_WLT to 1, and an insert cannot name a column twice, so the
    // currency is changed by an update afterwards. The rate 4.3215 is given with the header and
    // must survive that update, because the EUR cases are reckoned with it.
    const QString eur = header(s, "FE", ", FK_TKR, KWL_KURS", ", 1, 4.3215");
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = 2 WHERE ID = %1").arg(eur)));
    // The rate is a key of the VAT table and not a percentage: key 1 works out at 23 % in these
    // cases and key 5 adds no VAT. The discount is signed, so -10 lowers the price and 10 raises
    // it.
    const struct
    {
        const char *name;
        // Chooses the header the item goes to. On the PLN header the two halves of the expected
        // text are equal; on the EUR one the second half is converted at 4.3215.
        bool euro;
        const char *ilosc, *cena, *rabat, *svt, *brutto;
        // Net, VAT and gross in the document's currency, a space, then the same three in the base
        // currency, as the helper amounts prints them.
        const char *expected;
    } cases[] = {
        {"net with a discount", false, "3", "10.00", "-10", "1", "0", "27.00/6.21/33.21 27.00/6.21/33.21"},
        // The price after discount as printed, to the grosz first: 19.99 - 1.00 = 18.99, x 40 = 759.60
        // (not 759.62 of 18.9905 x 40); in EUR 759.60 x 4.3215 = 3282.61.
        {"net with a discount at the printed price", false, "40", "19.99", "-5", "1", "0",
         "759.60/174.71/934.31 759.60/174.71/934.31"},
        {"net in EUR with a discount at the printed price", true, "40", "19.99", "-5", "1", "0",
         "759.60/174.71/934.31 3282.61/755.00/4037.61"},
        {"net", false, "3", "12.34", "0", "1", "0", "37.02/8.51/45.53 37.02/8.51/45.53"},
        {"gross", false, "3", "12.30", "0", "1", "1", "30.00/6.90/36.90 30.00/6.90/36.90"},
        {"zero quantity", false, "0", "12.30", "0", "1", "0", "0.00/0.00/0.00 0.00/0.00/0.00"},
        {"a half grosz up", false, "1", "0.125", "0", "5", "0", "0.13/0.00/0.13 0.13/0.00/0.13"},
        {"a half grosz away from zero", false, "-1", "0.125", "0", "5", "0", "-0.13/0.00/-0.13 -0.13/0.00/-0.13"},
        {"VAT of a half grosz", false, "1", "0.50", "0", "1", "0", "0.50/0.12/0.62 0.50/0.12/0.62"},
        {"in EUR", true, "3", "12.34", "0", "1", "0", "37.02/8.51/45.53 159.98/36.80/196.78"},
        {"748.50 at 23 %: VAT 172.155", false, "1", "748.50", "0", "1", "0",
         "748.50/172.16/920.66 748.50/172.16/920.66"},
        {"748.50 at 23 % taken back", false, "-1", "748.50", "0", "1", "0",
         "-748.50/-172.16/-920.66 -748.50/-172.16/-920.66"},
        // A gross line as the fiscal printer reckons it: 15.375 -> 15.38, + 10 % = 16.918 -> 16.92.
        {"gross with a surcharge", false, "1.5", "10.25", "10", "1", "1", "13.76/3.16/16.92 13.76/3.16/16.92"},
        {"gross with a discount to a half grosz", false, "1", "0.10", "-5", "1", "1", "0.08/0.02/0.10 0.08/0.02/0.10"},
        {"gross of a quantity to three places", false, "1.005", "12.99", "0", "1", "1",
         "10.61/2.44/13.05 10.61/2.44/13.05"},
        // In the base currency: 1.5 x 10.25 x 4.3215 = 66.443 -> 66.44, + 10 % = 73.084 -> 73.08.
        {"gross in EUR with a surcharge", true, "1.5", "10.25", "10", "1", "1", "13.76/3.16/16.92 59.41/13.67/73.08"},
    };
    // In the base currency only the starting amount is converted and the rest is reckoned from it.
    // For 3 x 12.34 in EUR the net 37.02 x 4.3215 gives 159.98, its VAT at 23 % is 36.80 and the
    // gross 196.78. Converting the gross 45.53 directly would give 196.76.
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        // With the gross flag set the reckoning runs the other way: 3 x 12.30 is a gross of 36.90,
        // divided by 1.23 it gives the net 30.00, and the VAT 6.90 is the difference. Without the
        // flag the VAT is added to a rounded net.
        const QString line = item(s, k.euro ? eur : dew, prd, k.ilosc, k.cena, k.rabat, k.svt, k.brutto);
        // A half grosz is rounded away from zero on both sides, so a returned item cancels the
        // sold one exactly: 172.155 becomes 172.16 and -172.155 becomes -172.16.
        EXPECT_EQ(amounts(s, line), QLatin1String(k.expected));
    }
    // Checked after the whole table, when the header has taken items of both signs one by one. A
    // step that added an amount wrongly would still show in the total here.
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
    // The 8 % rate is looked up by its code because its key is not fixed in the test. The bytes
    // are held in a named variable since the cases keep only the pointer from constData, which is
    // valid as long as this array lives unchanged.
    const QByteArray vat8 = s.value(QStringLiteral("SELECT ID FROM STAWKI_VAT WHERE KOD = '8%'")).toLatin1();
    ASSERT_FALSE(vat8.isEmpty());
    // The cases carry no expected amounts: the item entered with the same input is the measure for
    // the buffer row.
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
    // Both buffers go through all six cases, so twelve pairs of an item and a row are compared.
    for (const char *buffer : {"PRZYCHODY_BUFOR", "ROZCHODY_BUFOR"})
        for (const auto &k : cases) {
            // The trace names the buffer as well as the case, because each case name comes up once
            // for each buffer.
            SCOPED_TRACE(std::string(buffer) + ": " + k.name);
            const QString dew = k.euro ? eur : pln;
            // The item and the row hang on the same header, so they share its currency and rate,
            // and a difference can come only from the way each table values its input.
            const QString dpz = item(s, dew, prd, k.ilosc, k.cena, k.rabat, k.svt, k.brutto);
            const QString row =
                stockdb::bufferLine(s, buffer, dew, prd, QLatin1String(k.ilosc), QLatin1String(k.cena),
                                    QLatin1String(k.rabat), QLatin1String(k.svt), QLatin1String(k.brutto));
            EXPECT_EQ(amounts(s, row, QLatin1String(buffer)), amounts(s, dpz));
            // Two rows of zeros would be equal too, so the item must have a net amount other than
            // 0.00 for the comparison to mean something.
            EXPECT_FALSE(amounts(s, dpz).startsWith(QLatin1String("0.00/"))) << amounts(s, dpz).toStdString();
        }
}

// A correcting item carries the change and not the new state. All four corrections refer to one
// item of 5 x 10.00, which is 50.00 net with 11.50 VAT.
TEST(DocumentTriggers, CorrectingItemsHoldTheirEffect)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("KOREKTY"));
    const QString fa = header(s, "FA");
    const QString corrected = item(s, fa, prd, "5", "10.00");
    // The array made by toLatin1 is a temporary that converts to a char pointer and lives until
    // the call ends, which is enough because the helper builds its statement inside the call.
    const QString kfa = header(s, "KFA", ", KOREKTA, FK_DEW_KORYGOWANY_", QStringLiteral(", 1, %1").arg(fa).toLatin1());
    // Adds to an ordinary item the correction kind and the key of the corrected item. From that
    // link the database can take what the correction leaves at zero, such as the price of a
    // return.
    const auto correction = [&](const char *kind, const char *ilosc, const char *cena, const char *svt = "1") {
        return item(s, kfa, prd, ilosc, cena, "0", svt, "0", QStringLiteral(", KOREKTA, FK_DPZ_"),
                    QStringLiteral(", %1, %2").arg(QLatin1String(kind), corrected));
    };
    // The part before the first space, that is net, VAT and gross in the document's currency; the
    // base currency amounts are left aside here.
    const auto net = [&](const QString &line) { return amounts(s, line).section(QLatin1Char(' '), 0, 0); };
    // Kind 1 is a return: -3 pieces at the corrected item's price of 10.00, though the price was
    // sent as 0, give -30.00 and -6.90 VAT.
    EXPECT_EQ(net(correction("1", "-3", "0")), QStringLiteral("-30.00/-6.90/-36.90"));
    // Kind 2 changes the price over the quantity open to correction: (9.00 - 10.00) x 5 = -5.00.
    // The return of 3 entered just before is not approved yet and does not lower the 5.
    EXPECT_EQ(net(correction("2", "0", "9.00")), QStringLiteral("-5.00/-1.15/-6.15"));
    // Kind 3 changes the VAT rate: the net stays, so its effect is 0.00, and the VAT on 50.00
    // falls from 11.50 to 4.00, which is -7.50.
    EXPECT_EQ(net(correction("3", "0", "0", "2")), QStringLiteral("0.00/-7.50/-7.50"));
    // Kind 4 adds quantity at the corrected price: 2 x 10.00 = 20.00 with 4.60 VAT.
    EXPECT_EQ(net(correction("4", "2", "0")), QStringLiteral("20.00/4.60/24.60"));

    // After an approved return of 2 the price correction works on the 3 left.
    const QString kfa2 =
        header(s, "KFA", ", KOREKTA, FK_DEW_KORYGOWANY_", QStringLiteral(", 1, %1").arg(fa).toLatin1());
    // The return of 2 goes on a correction of its own, because only an approved document takes
    // quantity away from the corrected item.
    item(s, kfa2, prd, "-2", "0", "0", "1", "0", QStringLiteral(", KOREKTA, FK_DPZ_"),
         QStringLiteral(", 1, %1").arg(corrected));
    // The document is posted before its status is set to 2. The order matters, as the database
    // refuses a bare change of STATUS to 2 on a document that was not posted.
    ASSERT_EQ(s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(kfa2)), QStringLiteral("1"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1").arg(kfa2)));
    const QString kfa3 =
        header(s, "KFA", ", KOREKTA, FK_DEW_KORYGOWANY_", QStringLiteral(", 1, %1").arg(fa).toLatin1());
    // The same price of 9.00 as before, but now only 5 - 2 = 3 pieces are left, so the effect is
    // -3.00 net and -0.69 VAT in place of -5.00 and -1.15.
    const QString price = item(s, kfa3, prd, "0", "9.00", "0", "1", "0", QStringLiteral(", KOREKTA, FK_DPZ_"),
                               QStringLiteral(", 2, %1").arg(corrected));
    EXPECT_EQ(net(price), QStringLiteral("-3.00/-0.69/-3.69"));
    EXPECT_TRUE(balanced(sums(s, kfa))) << sums(s, kfa).toStdString();
}

// Follows one document through insert, update, delete, approval and a change of currency, and
// after each change that touches amounts compares the header's sums with its items.
TEST(DocumentTriggers, HeaderAndLinesStayInStep)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("KROKI"));
    const QString dew = header(s, "FA");
    QStringList lines;
    // Four equal items of 2 x 10.00; later steps change the first, delete the second and leave the
    // rest as controls.
    for (int i = 0; i < 4; ++i)
        lines << item(s, dew, prd, "2", "10.00");
    // A new item is open to correction in full. The test is made inside the query and read as 1,
    // so the printed form of the quantity does not matter.
    EXPECT_EQ(s.value(QStringLiteral("SELECT IIF(ILOSC_DO_KOREKTY = 2 AND ILOSC_DO_KOREKTY_JM = 2, 1, 0) FROM "
                                     "DOKUMENTY_POZYCJE WHERE ID = %1")
                          .arg(lines[0])),
              QStringLiteral("1"));
    // Raising the quantity to 5 must raise what can be corrected along with it, or later
    // corrections would be measured against the old 2.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 5, ILOSC_JM = 5 WHERE ID = %1").arg(lines[0])));
    EXPECT_EQ(s.value(QStringLiteral("SELECT IIF(ILOSC_DO_KOREKTY = 5 AND ILOSC_DO_KOREKTY_JM = 5, 1, 0) FROM "
                                     "DOKUMENTY_POZYCJE WHERE ID = %1")
                          .arg(lines[0])),
              QStringLiteral("1"));
    EXPECT_TRUE(balanced(sums(s, dew))) << sums(s, dew).toStdString();
    // One statement changes four items, so the header's sums have to hold after several rows are
    // changed at once.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RABAT = -10 WHERE FK_DEW = %1").arg(dew)));
    EXPECT_TRUE(balanced(sums(s, dew))) << sums(s, dew).toStdString();
    // With the discount the price is 9.00. The first item is 5 x 9.00 = 45.00 and 10.35 VAT, 55.35
    // gross; the other three are 18.00 and 4.14, 22.14 each. Together 55.35 + 66.42 = 121.77.
    EXPECT_EQ(sums(s, dew).section(QLatin1Char('/'), 0, 0), QStringLiteral("121.77"));
    // A deleted item has to leave the header's sums too: 121.77 goes down by 22.14 to 99.63.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(lines[1])));
    EXPECT_TRUE(balanced(sums(s, dew))) << sums(s, dew).toStdString();

    // Posting comes first here as well, since the status may move to 2 only for a posted document.
    ASSERT_EQ(s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(dew)), QStringLiteral("1"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1").arg(dew)));
    // The distinct list is a single "2", which shows that each remaining item took over the
    // header's new status.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(DISTINCT RD_STATUS) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(dew)),
        QStringLiteral("2"));
    // The rate is copied to the items as RD_KWL_KURS, so a change on the header has to reach them
    // even after approval; otherwise their base currency amounts would be reckoned with the old
    // rate.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = 2, KWL_KURS = 4 WHERE ID = %1").arg(dew)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(DISTINCT CAST(RD_KWL_KURS AS NUMERIC(18,2))) FROM DOKUMENTY_POZYCJE "
                                     "WHERE FK_DEW = %1")
                          .arg(dew)),
              QStringLiteral("4.00"));
    // After the change to a rate of 4 the two currencies no longer show equal amounts, so both
    // sums of the header are now checked separately.
    EXPECT_TRUE(balanced(sums(s, dew))) << sums(s, dew).toStdString();

    // One statement over a thousand lines ends with one consistent total.
    const QString big = header(s, "WZ");
    // The number table supplies a thousand rows to a single insert, so the items do not come
    // through the helper and the triggers have to number and sum them within one statement.
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                       "CENA_WALUTA) SELECT NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'P', 1, 1, 1.11 FROM LICZBY_KOLEJNE "
                       "WHERE N < 1000")
            .arg(big, prd)));
    // Here one statement rewrites the price of a thousand items.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_WALUTA = 2.22 WHERE FK_DEW = %1").arg(big)));
    // The VAT is rounded on each item before summing: 2.22 with 0.51 VAT is 2.73, and a thousand
    // of them make 2730.00. VAT on the total of 2220.00 would have given 2730.60.
    EXPECT_EQ(sums(s, big), QStringLiteral("2730.00/2730.00=2730.00/2730.00"));
    // The highest LP equals the number of items, so numbering went on from row to row inside the
    // single insert.
    EXPECT_EQ(s.value(QStringLiteral("SELECT MAX(LP) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(big)),
              QStringLiteral("1000"));
}

TEST(DocumentTriggers, CopiesOfTheKindPartiesProductAndUser)
{
    DictionarySession s;
    // A kind saved without a code takes its signature; its direction sign is kept beside.
    const QString kind = key(s, "G_DKM_ID");
    // The empty KOD is replaced by the signature TST, and the direction -1 is repeated in
    // RD_DKM_KIERUNEK, from which documents of the kind can take their own copy.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, KIERUNEK, FK_DKM_DGR) "
                                     "VALUES (%1, '', 'TST', 'Próbny', -1, 2)")
                          .arg(kind)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT KOD || '|' || RD_DKM_KIERUNEK FROM DOKUMENTY WHERE ID = %1").arg(kind)),
              QStringLiteral("TST|-1"));

    // The order is group, reserving flag, kind name, first party, second party. A missing party is
    // shown as a dash, since a NULL would turn the whole text into NULL.
    const QString copies =
        QStringLiteral("SELECT RD_DKM_GRUPA || '|' || RD_DKM_REZERWUJACY || '|' || DKM_NAZWA || '|' || "
                       "COALESCE(DPD_KOD, '-') || '|' || COALESCE(DPD2_KOD, '-') FROM DOKUMENTY_EWIDENCJA "
                       "WHERE ID = %1");
    // An ordinary invoice for comparison: group 1, not reserving, with the buyer as first party
    // and the recipient as second.
    const QString fa = header(s, "FA");
    EXPECT_EQ(s.value(copies.arg(fa)), QStringLiteral("1|0|Faktura VAT|Nabywca|Odbiorca"));
    const QString zo = header(s, "ZO");   // a group with its parties reversed
    EXPECT_EQ(s.value(copies.arg(zo)), QStringLiteral("3|1|Zamówienie od odbiorcy|Odbiorca|Nabywca"));

    // Lines: the base product, and a reservation on a reserving kind for goods, not for a service.
    const QString goods = product(s, QStringLiteral("TOWAR"));
    // Flagged as a service, which keeps its items free of reservations even on a kind that
    // reserves.
    const QString service = product(s, QStringLiteral("USLUGA"), QStringLiteral(", USLUGA"), QStringLiteral(", 1"));
    // Points to the first product as its base, so an item of this variant must show the key of the
    // goods and not its own.
    const QString variant =
        product(s, QStringLiteral("WARIANT"), QStringLiteral(", FK_PRD_BAZOWY"), QStringLiteral(", %1").arg(goods));
    // The flag and the base product in one text. A product without a base counts as its own base,
    // so goods and service are each expected with their own key.
    const QString reservation =
        QStringLiteral("SELECT RD_REZERWACJA || '|' || FK_PRD_BAZOWY FROM DOKUMENTY_POZYCJE WHERE ID = %1");
    // The order kind reserves and the product is goods, so the flag is 1.
    EXPECT_EQ(s.value(reservation.arg(item(s, zo, goods, "1", "1"))), QStringLiteral("1|%1").arg(goods));
    EXPECT_EQ(s.value(reservation.arg(item(s, zo, service, "1", "1"))), QStringLiteral("0|%1").arg(service));
    // The invoice kind does not reserve, so the flag is 0 for now. The key is kept because the
    // same item is read again after the header changes its kind.
    const QString onFa = item(s, fa, variant, "1", "1");
    EXPECT_EQ(s.value(reservation.arg(onFa)), QStringLiteral("0|%1").arg(goods));

    // A new kind of the header reaches the header's copies and its lines; a later rename does not.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_DKM = (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZR') "
                             "WHERE ID = %1")
                  .arg(fa)));
    // All the copies follow the new kind at once: group 5, reserving, a new name, and no second
    // party any more.
    EXPECT_EQ(s.value(copies.arg(fa)), QStringLiteral("5|1|Rezerwacja|Odbiorca|-"));
    // The item was put in while the header was still an invoice, yet its flag turned to 1 with the
    // kind; the base product is untouched.
    EXPECT_EQ(s.value(reservation.arg(onFa)), QStringLiteral("1|%1").arg(goods));
    // Renaming the kind changes no key on the header, so documents already made keep the name they
    // were made with.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY SET NAZWA = 'Inna' WHERE KOD = 'ZR'")));
    EXPECT_EQ(s.value(copies.arg(fa)), QStringLiteral("5|1|Rezerwacja|Odbiorca|-"));

    // The user's name and the currency's code are copied when their keys change.
    const QString user = s.addUser(QStringLiteral("DOKUMENTY"),
                                   {{"NAZWA", "Jan Nowak"}, {"SYSTEMOWY", "0"}, {"VYN", "0"}, {"UZT_ID", "0"}});
    // Both keys change in one statement, and each has its own copy to refresh.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UZT_ID = %1, FK_WLT = 2 WHERE ID = %2").arg(user, fa)));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT UZT_NAZWA || '|' || WLT_KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(fa)),
        QStringLiteral("Jan Nowak|EUR"));
}

TEST(DocumentMasters, VatRatesInForceByTheirDays)
{
    DictionarySession s;
    // The older rate's key is drawn first, so ordering by ID lists it first in the text compared
    // below.
    const QString old = key(s, "G_SVT_ID");
    const QString open = key(s, "G_SVT_ID");
    // The end date is reckoned from the current day, so the rate has run out whenever the test
    // runs. The percent sign in the code stands before a quote and not before a digit, so
    // QString::arg leaves it alone.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO STAWKI_VAT (ID, KOD, WARTOSC, OBOWIAZUJE_DO) "
                                     "VALUES (%1, '22%', 22, DATEADD(-1 DAY TO CURRENT_DATE))")
                          .arg(old)));
    // Given without an end date, and linked to the rate it follows, whose code the view then
    // shows.
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO STAWKI_VAT (ID, KOD, WARTOSC, FK_SVT_SVT_POPRZEDNIA) VALUES (%1, '24%', 24, %2)")
            .arg(open, old)));
    // Each entry reads code, in force, code of the preceding rate. The first rate is out of force
    // and follows none, the second is in force and follows 22%.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT LIST(R, ';') FROM (SELECT KOD || '|' || OBOWIAZUJE || '|' || "
                          "COALESCE(SVT_POPRZEDNIA_KOD, '-') AS R FROM V_STAWKI_VAT WHERE ID IN (%1, %2) ORDER BY ID)")
                          .arg(old, open)),
              QStringLiteral("22%|0|-;24%|1|22%"));
}

TEST(DocumentBuiltIns, KindsPartiesAndMasters)
{
    DictionarySession s;
    // The codes the program relies on. The count has to be exactly one, so a missing kind fails as
    // well as one entered twice.
    const char *codes[] = {"PZ",  "WZ",  "MM-", "MM+", "RW",  "PW",  "FA",  "FZ",  "FZA", "FAP", "FWZ", "FWS", "FPF",
                           "KFW", "WNT", "PA",  "WKA", "PKA", "WKK", "PKK", "ZO",  "ZD",  "ZR",  "ZPR", "ZU",  "WU",
                           "ZWO", "KP",  "KW",  "RZ",  "RZG", "RSP", "RPR", "KJK", "PON", "NOT", "WDT", "FE",  "RKB"};
    for (const char *code : codes)
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY WHERE KOD = '%1' AND SYSTEMOWY = 1")
                              .arg(QLatin1String(code))),
                  QStringLiteral("1"))
            << code;
    // The difference is zero only if each built-in kind has its own signature. COUNT(DISTINCT)
    // skips NULL while COUNT(*) does not, so a kind without a signature would show here too.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT SYGNATURA) FROM DOKUMENTY WHERE SYSTEMOWY = 1")),
              QStringLiteral("0"));
    // Lengths in bytes are compared because Firebird ignores trailing spaces when it compares
    // texts, so a stray space would not show in a plain comparison.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY WHERE OCTET_LENGTH(KOD) <> OCTET_LENGTH(TRIM(KOD)) "
                               "OR OCTET_LENGTH(NAZWA) <> OCTET_LENGTH(TRIM(NAZWA))")),
        QStringLiteral("0"));
    // A correction kind shares the group and direction of the kinds it corrects.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY D JOIN DOKUMENTY K ON K.ID = D.FK_DKM_DKM "
                                     "WHERE K.KOREKTA <> 1 OR K.GRUPA <> D.GRUPA OR K.KIERUNEK <> D.KIERUNEK")),
              QStringLiteral("0"));
    // The two parties are checked by their keys 2 and 3, which stay the same in every database the
    // program creates from its built-in rows.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(ID) FROM (SELECT ID FROM DOKUMENTY_PODMIOTY WHERE KOD IN ('Odbiorca', "
                               "'Nabywca') ORDER BY ID)")),
        QStringLiteral("2,3"));
    // The constants are joined to the tables they point at, so a key that leads nowhere gives no
    // row and fails the test, just as a wrong default does.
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
    // The signature fills the third part of the format: kind WZ, number 12, MG and the year 2024
    // give "WZ 12/MG/2024".
    EXPECT_EQ(s.value(QStringLiteral("SELECT SYGNATURA FROM MAGAZYNY WHERE ID = 1")), QStringLiteral("MG"));
}

// ---- the document procedures --------------------------------------------------------------------

namespace {

using sysdict::run;

// A procedure run with the header's key alone; its PO_WYNIK.
QString onHeader(DictionarySession &s, const char *procedure, const QString &dew)
{
    // The key is passed on as text, so a caller can also hand over 0, a key that does not exist or
    // the engine's NULL value to see how the procedure answers.
    return run(s, procedure, {{"PI_DEW_ID", dew}});
}

// "PO_WYNIK|PO_DEW_ID" of P_DEW_UTWORZ, which no dictionary record names: the document procedures'
// own maker, run as they run it.
QString make(DictionarySession &s, const QString &dkm, const QString &mgz,
             const QString &date = QStringLiteral("2024-05-06"), const QString &series = QString())
{
    // The block runs the procedure and joins its two outputs into one row. SUSPEND hands that row
    // out; without it the statement would return no row to read.
    return s.value(
        QStringLiteral("EXECUTE BLOCK RETURNS (R VARCHAR(30)) AS DECLARE W INTEGER; DECLARE D INTEGER; BEGIN "
                       "EXECUTE PROCEDURE P_DEW_UTWORZ(%1, %2, 0, '%3', 0, '%4') RETURNING_VALUES :W, :D; "
                       "R = W || '|' || D; SUSPEND; END")
            .arg(dkm, mgz, date, series));
}

// A numbered draft of the kind with that code made by P_DEW_UTWORZ; its key.
QString draft(DictionarySession &s, const char *kind, const QString &mgz = QStringLiteral("1"),
              const QString &date = QStringLiteral("2024-05-06"), const QString &series = QString())
{
    // The kind's key is looked up by its code, and the result is the pair of status and key, such
    // as "1|57".
    const QString result =
        make(s, s.value(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = '%1'").arg(QLatin1String(kind))), mgz,
             date, series);
    // A plain EXPECT, because an ASSERT returns from the function without a value and cannot be
    // used in one that returns a QString.
    EXPECT_TRUE(result.startsWith(QLatin1String("1|"))) << kind << " " << result.toStdString();
    // Takes what follows the first bar: "1|57" gives 57, and a refusal like "-1326|0" gives 0.
    return result.section(QLatin1Char('|'), 1);
}

// Documents move between 0, 1 for a draft and 2 for an approved one. Headers put in directly start
// at 0, those from P_DEW_UTWORZ at 1.
QString status(DictionarySession &s, const QString &dew)
{
    return s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew));
}

// "quantity@price" of the document's items in LP order, corrections with their kind ("K1 -3@10").
QString items(DictionarySession &s, const QString &dew)
{
    // Items with the same LP are ordered by key, so the text stays the same from run to run.
    return s.value(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT IIF(KOREKTA > 0, 'K' || KOREKTA || ' ', '') || "
                                  "CAST(ILOSC AS NUMERIC(18,2)) || '@' || CAST(CENA_WALUTA AS NUMERIC(18,2)) AS R "
                                  "FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP, ID)")
                       .arg(dew));
}

// The argument is what follows FROM, so it can hold joins and a WHERE clause besides the table's
// name.
QString count(DictionarySession &s, const QString &from)
{
    return s.value(QStringLiteral("SELECT COUNT(*) FROM ") + from);
}

// A batch of the product entered on a receipt buffer row.
QString batchOnRow(DictionarySession &s, const QString &row, const QString &prd, const char *ilosc)
{
    // Only the key is left as a marker for the adding helper; the row, the product and the
    // quantity are joined in here. The batch hangs on the buffer row through FK_PRT_PBF and has no
    // item yet.
    return stockdb::add(s, "G_PRT_ID",
                        QStringLiteral("INSERT INTO PARTIE (ID, FK_PRT_PBF, RD_FK_PRT_PRD, PRT_ILOSC) VALUES (%1, ")
                            + row + QStringLiteral(", ") + prd + QStringLiteral(", ") + QLatin1String(ilosc)
                            + QStringLiteral(")"));
}

// No buffer row of the document, and the reserved sums of STANY equal to REZERWACJE.
void expectNoRowsAndSumsKept(DictionarySession &s, const QString &dew)
{
    // To be called when an edit has ended, whether confirmed or abandoned: by then the document's
    // entries are items again and no working row may remain.
    EXPECT_EQ(count(s, QStringLiteral("PRZYCHODY_BUFOR WHERE FK_DEW = %1").arg(dew)), QStringLiteral("0"));
    EXPECT_EQ(count(s, QStringLiteral("ROZCHODY_BUFOR WHERE FK_DEW = %1").arg(dew)), QStringLiteral("0"));
    // Goes over the whole stock table and not just the document's products. A reservation hangs on
    // an item or on a buffer row, so the product and the warehouse are taken from whichever of the
    // two is joined. Reservations tied to a batch are left out of the sum.
    EXPECT_EQ(count(s,
                    QStringLiteral("STANY S WHERE S.ILOSC_REZ <> COALESCE((SELECT SUM(R.RZW_ILOSC) FROM REZERWACJE R "
                                   "LEFT JOIN DOKUMENTY_POZYCJE P ON P.ID = R.FK_RZW_DPZ LEFT JOIN ROZCHODY_BUFOR B ON "
                                   "B.ID = R.FK_RZW_RBF WHERE R.FK_RZW_PRT IS NULL AND COALESCE(P.FK_PRD, B.FK_PRD) = "
                                   "S.FK_PRD AND COALESCE(P.RD_FK_MGZ, B.RD_FK_MGZ) = S.FK_MGZ), 0)")),
              QStringLiteral("0"));
}

}   // namespace

TEST(DocumentProcedures, RecordsResolveAndTheDatabaseTakesWhatCallersBind)
{
    const char *names[] = {"P_DDK_GENERUJ",
                           "P_DEW_0TO1",
                           "P_DEW_1TO2",
                           "P_DEW_2TO1",
                           "P_DEW_DOKUMENT_KORYGOWANY",
                           "P_DEW_DOKUMENT_WEWNETRZNY",
                           "P_DEW_EDYCJA_ZAKONCZ",
                           "P_DEW_EDYTUJ",
                           "P_DEW_FAKTURA_ZAKUPU",
                           "P_DEW_FAK_FINALNA",
                           "P_DEW_FAK_PROFORMA",
                           "P_DEW_FAK_ZALICZKA",
                           "P_DEW_KLONUJ",
                           "P_DEW_KOREKTA",
                           "P_DEW_KOREKTA_FAKTURA_WEW",
                           "P_DEW_KOREKTA_Z_KONTROLI_JAKOSC",
                           "P_DEW_PARAGON_DO_FAKTURY",
                           "P_DEW_STATUS",
                           "P_DEW_USUN",
                           "P_DEW_WARTOSC",
                           "P_DEW_WARTOSC_KAUCJI",
                           "P_DEW_WKA_PRZEPNIJ",
                           "P_DEW_WYSTAW_KOREKTY_DO_FWZ",
                           "P_DEW_ZEROWE_CENY_ZAKUPU",
                           "P_DPZ_USTAW_LP",
                           "P_DPZ_USTAW_LP2",
                           "P_DPZ_ZAMIENNIK"};
    // The pointer is asserted first because the next check reads through it, and a missing record
    // would crash the program instead of failing the test.
    for (const char *name : names) {
        const Record *r = findRecord(QLatin1String(name));
        ASSERT_NE(r, nullptr) << name;
        EXPECT_EQ(r->kind, RecordKind::Procedure) << name;
    }

    DictionarySession s;
    const QString dew = draft(s, "WZ");
    // Outputs are preset whatever the map held; an input the procedure lacks fails the call.
    TvynRecord out{{"PO_WYNIK", "7"}, {"PO_PRD_ID", "x"}};
    // P_DEW_USUN has no PI_NIE_MA, so the answer is -1. The values 7 and "x" held in the map
    // beforehand must be gone, or a caller could take a stale output for a result.
    EXPECT_EQ(run(s, "P_DEW_USUN", {{"PI_DEW_ID", dew}, {"PI_NIE_MA", "1"}}, &out), QStringLiteral("-1"));
    EXPECT_EQ(out[QStringLiteral("PO_PRD_ID")], QString());
    // The failed call did not delete anything: the draft is still there with its status.
    EXPECT_EQ(status(s, dew), QStringLiteral("1"));
    // A NULL start of renumbering and a NULL approval date are taken.
    EXPECT_EQ(run(s, "P_DPZ_USTAW_LP", {{"PI_DEW_ID", dew}, {"PI_OD_LP", s.tech().DbEngine->NullValue}}),
              QStringLiteral("1"));
    // With a NULL date the draft is approved all the same, and the date is put in by the database,
    // as the next check shows.
    EXPECT_EQ(run(s, "P_DEW_1TO2", {{"PI_DEW_ID", dew}, {"PI_DATA_ZATWIERDZENIA", s.tech().DbEngine->NullValue}}),
              QStringLiteral("1"));
    EXPECT_FALSE(
        s.value(QStringLiteral("SELECT DEW_DATA_ZATWIERDZENIA FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew))
            .isEmpty());
}

// Approving, returning to draft and deleting move stock through the ledger in the same call; a
// shortage is the ledger's code with nothing changed.
TEST(DocumentProcedures, StatusStepsMoveStockThroughTheLedger)
{
    DictionarySession s;
    // The product asks for its stock to be checked. Without that flag an issue above the stock
    // goes through, as in the test of the status steps, where a product with no stock is issued.
    const QString prd = product(s, QStringLiteral("KSIEGA"), QStringLiteral(", KONTROLUJ_STAN"), QStringLiteral(", 1"));
    // The product's quantity in warehouse 1. Before the first receipt there may be no stock row at
    // all, which COALESCE reads as 0.
    const auto stock = [&] {
        return s.value(QStringLiteral("SELECT COALESCE(SUM(CAST(ILOSC AS INTEGER)), 0) FROM STANY WHERE FK_PRD = %1 "
                                      "AND FK_MGZ = 1")
                           .arg(prd));
    };
    // The approval date is passed to P_DEW_1TO2 alone, since an input that a procedure lacks makes
    // the whole call fail.
    const auto step = [&](const char *procedure, const QString &dew) {
        TvynRecord in{{"PI_DEW_ID", dew}};
        if (QLatin1String(procedure) == QLatin1String("P_DEW_1TO2"))
            in[QStringLiteral("PI_DATA_ZATWIERDZENIA")] = s.tech().DbEngine->NullValue;
        return run(s, procedure, in);
    };
    const QString issue = draft(s, "WZ");
    // Four pieces wanted with none in stock: the answer is -378, and both the status and the stock
    // stay as they were.
    stockdb::item(s, issue, prd, QStringLiteral("4"));
    EXPECT_EQ(step("P_DEW_1TO2", issue), QStringLiteral("-378"));
    EXPECT_EQ(status(s, issue), QStringLiteral("1"));
    EXPECT_EQ(stock(), QStringLiteral("0"));

    const QString receipt = draft(s, "PZ");
    // Ten pieces come in, after which the very same issue goes through and leaves 10 - 4 = 6.
    stockdb::item(s, receipt, prd, QStringLiteral("10"));
    EXPECT_EQ(step("P_DEW_1TO2", receipt), QStringLiteral("1"));
    EXPECT_EQ(stock(), QStringLiteral("10"));
    EXPECT_EQ(step("P_DEW_1TO2", issue), QStringLiteral("1"));
    EXPECT_EQ(stock(), QStringLiteral("6"));
    // The receipt was drawn from: its return to draft is refused and changes nothing.
    EXPECT_EQ(step("P_DEW_2TO1", receipt), QStringLiteral("-707"));
    // The refusal must leave the receipt approved, because four of its pieces are still out on the
    // issue.
    EXPECT_EQ(status(s, receipt), QStringLiteral("2"));
    // Taking the issue back returns its four pieces. That has to happen before the receipt is
    // deleted, as the receipt cannot be unposted while something is drawn from it.
    EXPECT_EQ(step("P_DEW_2TO1", issue), QStringLiteral("1"));
    EXPECT_EQ(stock(), QStringLiteral("10"));
    // Deleting the approved receipt unposts it first.
    EXPECT_EQ(step("P_DEW_USUN", receipt), QStringLiteral("1"));
    EXPECT_EQ(stock(), QStringLiteral("0"));
    // The product's batches go with the receipt, so none is left that belongs to no item.
    EXPECT_EQ(count(s, QStringLiteral("PARTIE WHERE RD_FK_PRT_PRD = ") + prd), QStringLiteral("0"));
    // The status never moves to or from 2 but through these steps.
    EXPECT_FALSE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = ") + issue));
}

TEST(DocumentProcedures, StatusStepsAndTheirRefusals)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("STATUSY"));
    // A header put in directly starts with status 0, which the first three refusals of the table
    // need.
    const QString dew = stockdb::header(s, "WZ");
    item(s, dew, prd, "2", "5.00");
    // The rows are steps of one path and not independent cases: each starts from the status the
    // one before it left. The document goes from 0 to 1, to 2 and back to 1, and each -111 in
    // between is a step not allowed from that status, so reordering the rows breaks the
    // expectations.
    const struct
    {
        const char *procedure;
        const char *result;
        const char *status;
    } steps[] = {
        {"P_DEW_1TO2", "-111", "0"}, {"P_DEW_2TO1", "-111", "0"}, {"P_DEW_EDYTUJ", "-111", "0"},
        {"P_DEW_0TO1", "1", "1"},    {"P_DEW_0TO1", "-111", "1"}, {"P_DEW_2TO1", "-111", "1"},
        {"P_DEW_1TO2", "1", "2"},    {"P_DEW_1TO2", "-111", "2"}, {"P_DEW_EDYTUJ", "-111", "2"},
        {"P_DEW_0TO1", "-111", "2"}, {"P_DEW_2TO1", "1", "1"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(std::string(step.procedure) + " -> " + step.result);
        EXPECT_EQ(onHeader(s, step.procedure, dew), QLatin1String(step.result));
        // The status is read after refusals too, to see that a refused step did not move it.
        EXPECT_EQ(status(s, dew), QLatin1String(step.status));
    }
    // Two approvals' worth of steps and their refusals must not add, drop or change items.
    EXPECT_EQ(items(s, dew), QStringLiteral("2.00@5.00"));

    // The engine's own NULL marker, passed where a key is expected.
    const QString null = s.tech().DbEngine->NullValue;
    // No key, given as 0 or as NULL, is answered with 0, while a key that leads to no document is
    // answered with -911. Each of these procedures has to keep the two apart.
    for (const char *procedure : {"P_DEW_0TO1", "P_DEW_1TO2", "P_DEW_2TO1", "P_DEW_EDYTUJ", "P_DEW_USUN",
                                  "P_DEW_WARTOSC", "P_DEW_ZEROWE_CENY_ZAKUPU", "P_DPZ_USTAW_LP"}) {
        SCOPED_TRACE(procedure);
        EXPECT_EQ(onHeader(s, procedure, QStringLiteral("0")), QStringLiteral("0"));
        EXPECT_EQ(onHeader(s, procedure, null), QStringLiteral("0"));
        EXPECT_EQ(onHeader(s, procedure, QStringLiteral("999999")), QStringLiteral("-911"));
    }
    // The negative answers are ordinary results of the procedures; the session must not have
    // recorded an error of the database for them.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST(DocumentProcedures, NumbersByTheKindsRules)
{
    DictionarySession s;
    // A second warehouse whose signature is emptied in the next statement, to see how a document's
    // number looks without that part.
    const QString plain = stockdb::warehouse(s, QStringLiteral("BEZSYG"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE MAGAZYNY SET SYGNATURA = '' WHERE ID = %1").arg(plain)));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY SET NUMER_POCZATKOWY = 12 WHERE KOD = 'WZ'")));
    // The issues other tests of the program committed carry no number in this session (rolled back
    // with it): the kind's first number is its starting one.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET NUMER = 0 WHERE NUMER > 0 AND FK_DKM = (SELECT "
                                     "ID FROM DOKUMENTY WHERE KOD = 'WZ')")));
    // Returns both the printed number and the plain one, since the two have to agree.
    const auto code = [&](const QString &dew) {
        return s.value(QStringLiteral("SELECT KOD || '|' || NUMER FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew));
    };
    EXPECT_EQ(code(draft(s, "WZ")), QStringLiteral("WZ 12/MG/2024|12"));   // the first at NUMER_POCZATKOWY
    // The kind counts all warehouses together, so the number goes on to 13. With an empty
    // signature its separator is dropped too: "WZ 13/2024" and not "WZ 13//2024".
    EXPECT_EQ(code(draft(s, "WZ", plain)), QStringLiteral("WZ 13/2024|13"));
    // A series is added at the end of the number but shares the count, so A gets 14 and not a
    // first number of its own.
    EXPECT_EQ(code(draft(s, "WZ", QStringLiteral("1"), QStringLiteral("2024-12-31"), QStringLiteral("A"))),
              QStringLiteral("WZ 14/MG/2024/A|14"));
    // A new year starts its own count, and it starts at 1 although the starting number was set to
    // 12.
    EXPECT_EQ(code(draft(s, "WZ", QStringLiteral("1"), QStringLiteral("2025-01-02"))),
              QStringLiteral("WZ 1/MG/2025|1"));

    // Padding, and the scopes of series and warehouses.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY SET FORMAT = '%S %N4/%G/%R', NUMERACJA_SERII_ODDZIELNA = 1, "
                                     "NUMERACJA_MAGAZYNOW_ODDZIELNA = 1 WHERE KOD = 'PZ'")));
    // The 4 in %N4 pads the number to four digits. Series and warehouses now count separately, so
    // warehouse 1, the second warehouse and series B each begin with 1.
    EXPECT_EQ(code(draft(s, "PZ")), QStringLiteral("PZ 0001/MG/2024|1"));
    EXPECT_EQ(code(draft(s, "PZ")), QStringLiteral("PZ 0002/MG/2024|2"));
    EXPECT_EQ(code(draft(s, "PZ", plain)), QStringLiteral("PZ 0001/2024|1"));
    EXPECT_EQ(code(draft(s, "PZ", QStringLiteral("1"), QStringLiteral("2024-06-01"), QStringLiteral("B"))),
              QStringLiteral("PZ 0001/MG/2024/B|1"));
    // Takes the next number first and is then moved to 12344, to make the count jump past four
    // digits.
    const QString big = draft(s, "PZ");
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET NUMER = 12344 WHERE ID = %1").arg(big)));
    // One above the highest number in use, and the padding is a minimum width, so the five digits
    // are printed in full.
    EXPECT_EQ(code(draft(s, "PZ")), QStringLiteral("PZ 12345/MG/2024|12345"));
    // P_DEW_NUMERUJ gives a header a new number by the same rules.
    EXPECT_EQ(s.value(QStringLiteral("EXECUTE BLOCK RETURNS (W INTEGER) AS BEGIN EXECUTE PROCEDURE P_DEW_NUMERUJ(%1) "
                                     "RETURNING_VALUES :W; SUSPEND; END")
                          .arg(big)),
              QStringLiteral("12346"));
    // The header had 12344 and the highest number was 12345, so it moves to 12346; its printed
    // number is rebuilt along with it.
    EXPECT_EQ(code(big), QStringLiteral("PZ 12346/MG/2024|12346"));

    // An unknown kind or warehouse makes nothing.
    EXPECT_EQ(make(s, QStringLiteral("999999"), QStringLiteral("1")), QStringLiteral("-1326|0"));
    // The kind exists this time and the warehouse does not, and the answer is the same: the error
    // code with 0 in place of a key.
    EXPECT_EQ(make(s, QStringLiteral("1"), QStringLiteral("999999")), QStringLiteral("-1326|0"));
    // Of a new draft's values, the rate 1, the unspecified contractor and the base currency are
    // not given by the caller; the last two are compared with the system constants rather than
    // with fixed keys.
    const QString d = draft(s, "FA");
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT E.STATUS || '|' || E.KWL_KURS || '|' || IIF(E.FK_KNT = S.KNT_NIEOKRESLONY AND "
                               "E.FK_WLT = S.WLT_PODSTAWOWA, 1, 0) FROM DOKUMENTY_EWIDENCJA E, STALE_SYSTEMOWE S "
                               "WHERE S.ID = 1 AND E.ID = %1")
                    .arg(d)),
        QStringLiteral("1|1.0000|1"));
}

// A kind's row held by another transaction (a program's save numbering at the same time): the
// maker answers negative and makes nothing; once it is free the numbers follow each other.
TEST(DocumentProcedures, AHeldKindRowStopsTheMaker)
{
    // The lock has to be held by another connection with a transaction of its own, as a
    // transaction does not block itself.
    vyn::fb::FbAttachment other = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction held(other);
    // Setting the name to itself changes no data but still locks the kind's row until this
    // transaction ends.
    ASSERT_TRUE(other.execute(held, QStringLiteral("UPDATE DOKUMENTY SET NAZWA = NAZWA WHERE KOD = 'RW'")));
    {
        DictionarySession s;
        // Counted before the attempt so that the test does not depend on documents which other
        // tests have committed.
        const QString before = count(s, QStringLiteral("DOKUMENTY_EWIDENCJA"));
        EXPECT_EQ(make(s, s.value(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'RW'")), QStringLiteral("1")),
                  QStringLiteral("-110|0"));
        EXPECT_EQ(count(s, QStringLiteral("DOKUMENTY_EWIDENCJA")), before);
    }
    // The row is released only after the blocked session is gone. Other tests draft documents of
    // the kind RW too and would meet the same lock.
    held.rollback();
}

// Takes a receipt from entry rows to items, then through the same edit twice, once confirmed and
// once abandoned, so that the two outcomes can be compared.
TEST(DocumentProcedures, ReceiptRowsBecomeItemsAndAnAbandonedEditLeavesThem)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("PRZYJECIE"));
    const QString pz = draft(s, "PZ");
    const QString r1 = stockdb::bufferLine(s, "PRZYCHODY_BUFOR", pz, prd, QStringLiteral("5"), QStringLiteral("2.00"));
    const QString r2 = stockdb::bufferLine(s, "PRZYCHODY_BUFOR", pz, prd, QStringLiteral("3"), QStringLiteral("4.00"));
    stockdb::bufferLine(s, "PRZYCHODY_BUFOR", pz, prd, QStringLiteral("1"), QStringLiteral("6.00"));
    // The first row's five pieces are split into batches of 2 and 3, the second row has one batch
    // of 3, and the third has none.
    batchOnRow(s, r1, prd, "2");
    batchOnRow(s, r1, prd, "3");
    const QString b2 = batchOnRow(s, r2, prd, "3");
    // Ending the edit with PI_ZATWIERDZENIE at 1 writes the rows back as items; with 0 it drops
    // them.
    ASSERT_EQ(run(s, "P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", pz}, {"PI_ZATWIERDZENIE", "1"}}), QStringLiteral("1"));
    expectNoRowsAndSumsKept(s, pz);
    EXPECT_EQ(items(s, pz), QStringLiteral("5.00@2.00 3.00@4.00 1.00@6.00"));
    // Lists batches as "LP:quantity". The condition on FK_PRT_PBF counts only those that have let
    // go of their buffer row and hang on the item alone.
    const QString batches =
        QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT P.LP || ':' || CAST(T.PRT_ILOSC AS INTEGER) AS R FROM "
                       "PARTIE T JOIN DOKUMENTY_POZYCJE P ON P.ID = T.FK_PRT_DPZ WHERE P.FK_DEW = %1 AND "
                       "T.FK_PRT_PBF IS NULL ORDER BY P.LP, T.ID)")
            .arg(pz);
    EXPECT_EQ(s.value(batches), QStringLiteral("1:2 1:3 2:3"));

    // Edit: row 1 changed, row 2 deleted, row 4 added, confirmed. A row another procedure put in for
    // item 1 before the edit stays, and no second row joins it.
    const QString first =
        s.value(QStringLiteral("SELECT FIRST 1 ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP").arg(pz));
    // Stands for a row that was there before the edit began; the next statement ties it to the
    // first item.
    const QString early =
        stockdb::bufferLine(s, "PRZYCHODY_BUFOR", pz, prd, QStringLiteral("5"), QStringLiteral("2.00"),
                            QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET FK_DPZ_ = %1 WHERE ID = %2").arg(first, early)));
    // Opens the draft for editing by making buffer rows of its items. Three items and one existing
    // row must end as three rows, so only two are new.
    ASSERT_EQ(onHeader(s, "P_DEW_EDYTUJ", pz), QStringLiteral("1"));
    EXPECT_EQ(count(s, QStringLiteral("PRZYCHODY_BUFOR WHERE FK_DEW = %1").arg(pz)), QStringLiteral("3"));
    EXPECT_EQ(count(s, QStringLiteral("PRZYCHODY_BUFOR WHERE ID = %1").arg(early)), QStringLiteral("1"));
    // During an edit a batch points to its item and to its buffer row at once, which is what later
    // lets the edit be confirmed or taken back.
    EXPECT_EQ(
        count(s,
              QStringLiteral("PARTIE WHERE FK_PRT_PBF IS NOT NULL AND FK_PRT_DPZ IN (SELECT ID FROM DOKUMENTY_POZYCJE "
                             "WHERE FK_DEW = %1)")
                  .arg(pz)),
        QStringLiteral("3"));
    // Finds a row by its place in LP order, counted from 0. The key is looked up at each call, so
    // after a deletion the later rows move up by one place.
    const auto row = [&](const char *place) {
        return s.value(QStringLiteral("SELECT FIRST 1 SKIP %2 ID FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1 ORDER BY LP")
                           .arg(pz, QLatin1String(place)));
    };
    // The changes are kept in one place because the confirmed edit and the abandoned one must do
    // exactly the same for their results to be comparable.
    const auto editRows = [&] {
        EXPECT_TRUE(
            s.run(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET ILOSC = 7, ILOSC_JM = 7 WHERE ID = %1").arg(row("0"))));
        EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM PRZYCHODY_BUFOR WHERE ID = %1").arg(row("1"))));
        const QString added =
            stockdb::bufferLine(s, "PRZYCHODY_BUFOR", pz, prd, QStringLiteral("9"), QStringLiteral("1.50"));
        batchOnRow(s, added, prd, "9");
    };
    editRows();
    ASSERT_EQ(run(s, "P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", pz}, {"PI_ZATWIERDZENIE", "1"}}), QStringLiteral("1"));
    expectNoRowsAndSumsKept(s, pz);
    // The changed quantity is taken over, the second item is gone and the added one comes last.
    EXPECT_EQ(items(s, pz), QStringLiteral("7.00@2.00 1.00@6.00 9.00@1.50"));
    // The added item has LP 4, so the numbers are not closed up after the deletion. The first item
    // keeps its batches of 2 and 3 although its quantity is now 7.
    EXPECT_EQ(s.value(batches), QStringLiteral("1:2 1:3 4:9"));
    // The batch of the deleted row is removed with it and not left without an owner.
    EXPECT_EQ(count(s, QStringLiteral("PARTIE WHERE ID = %1").arg(b2)), QStringLiteral("0"));

    // The same edit abandoned: items and batches as before it.
    const QString itemsBefore = items(s, pz), batchesBefore = s.value(batches);
    // A count over the whole table, since a batch left behind by the abandoned edit would belong
    // to no item and would not show in the list above.
    const QString allBatches = count(s, QStringLiteral("PARTIE"));
    ASSERT_EQ(onHeader(s, "P_DEW_EDYTUJ", pz), QStringLiteral("1"));
    editRows();
    ASSERT_EQ(run(s, "P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", pz}, {"PI_ZATWIERDZENIE", "0"}}), QStringLiteral("1"));
    expectNoRowsAndSumsKept(s, pz);
    // Though the rows were changed, deleted and added, the items read as they did before the edit
    // was opened.
    EXPECT_EQ(items(s, pz), itemsBefore);
    EXPECT_EQ(s.value(batches), batchesBefore);
    EXPECT_EQ(count(s, QStringLiteral("PARTIE")), allBatches);
    // What the edit kept aside in DOKUMENTY_EDYCJA has to be gone when it ends, or a later edit
    // would find leftovers.
    EXPECT_EQ(count(s, QStringLiteral("DOKUMENTY_EDYCJA WHERE FK_DEW = %1").arg(pz)), QStringLiteral("0"));

    // A header-only edit (no P_DEW_EDYTUJ) and an approved document write nothing back.
    ASSERT_EQ(run(s, "P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", pz}, {"PI_ZATWIERDZENIE", "1"}}), QStringLiteral("1"));
    // No rows were made this time, and their absence must not be read as all items deleted.
    EXPECT_EQ(items(s, pz), itemsBefore);
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST(DocumentProcedures, AnAbandonedEditRestoresTheReservations)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("REZERWACJA"));
    // A stock of 100 is put in directly, so that there is something to reserve from without a
    // receipt.
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, 100)")
            .arg(prd)));
    const QString zo = draft(s, "ZO");
    const QString line = item(s, zo, prd, "10", "1.00");
    // Four of the ten ordered pieces are reserved; the later checks come back to this number.
    ASSERT_EQ(run(s, "P_DPZ_REZERWUJ", {{"PI_DPZ_ID", line}, {"PI_ILOSC", "4"}, {"PI_MAX", "0"}}), QStringLiteral("1"));
    // The key of the reservation is part of the text, so a reservation deleted and made anew with
    // the same quantity would still be noticed.
    const QString reserved =
        QStringLiteral("SELECT LIST(ID || ':' || COALESCE(FK_RZW_DPZ, 0) || ':' || CAST(RZW_ILOSC AS INTEGER) || ':' "
                       "|| COALESCE(FK_RZW_PRC, 0)) FROM REZERWACJE WHERE FK_RZW_DPZ = %1")
            .arg(line);
    // The reservation is assigned to a worker: the abandoned edit gives it back with him.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE REZERWACJE SET FK_RZW_PRC = 1 WHERE FK_RZW_DPZ = %1").arg(line)));
    // Taken after the worker was assigned, so the comparison at the end covers that assignment
    // too.
    const QString before = s.value(reserved);
    ASSERT_TRUE(before.endsWith(QStringLiteral(":1")));
    ASSERT_FALSE(before.isEmpty());

    ASSERT_EQ(onHeader(s, "P_DEW_EDYTUJ", zo), QStringLiteral("1"));
    // The order is an issuing document, so its single item is edited as a row of ROZCHODY_BUFOR.
    const QString row = s.value(QStringLiteral("SELECT ID FROM ROZCHODY_BUFOR WHERE FK_DEW = %1").arg(zo));
    // For the time of the edit the reservation moves to the buffer row, which is why the sums
    // check has to look at both owners.
    EXPECT_EQ(count(s, QStringLiteral("REZERWACJE WHERE FK_RZW_RBF = %1").arg(row)), QStringLiteral("1"));
    // Lowered to 3 and 2 more reserved in the lines window, then abandoned.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE REZERWACJE SET RZW_ILOSC = 3 WHERE FK_RZW_RBF = %1").arg(row)));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ROZCHODY_BUFOR SET ILOSC = 5, ILOSC_JM = 5 WHERE ID = %1").arg(row)));
    // The reserving procedure is tried first; if it does not answer with a positive number, the
    // reservation is put in directly. Either way the row ends with one more reservation, which the
    // abandoned edit has to take back.
    ASSERT_EQ(
        run(s, "P_RZW_REZERWACJE", {{"PI_ILOSC", "2"}, {"PI_RBF_ID_REZERWUJACY", row}}).toInt() > 0
            || s.run(QStringLiteral(
                         "INSERT INTO REZERWACJE (ID, FK_RZW_RBF, RZW_ILOSC) VALUES (NEXT VALUE FOR G_RZW_ID, %1, 2)")
                         .arg(row)),
        true);
    ASSERT_EQ(run(s, "P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", zo}, {"PI_ZATWIERDZENIE", "0"}}), QStringLiteral("1"));
    expectNoRowsAndSumsKept(s, zo);
    // Of the changes to 3 and the 2 added pieces nothing remains: the same reservation holds 4
    // pieces for the same worker.
    EXPECT_EQ(s.value(reserved), before);
    EXPECT_EQ(items(s, zo), QStringLiteral("10.00@1.00"));
    // The stock's reserved total is back at 4 as well, so the restoring went through the same
    // bookkeeping and did not only rewrite the reservation rows.
    EXPECT_EQ(
        s.value(
            QStringLiteral("SELECT CAST(ILOSC_REZ AS INTEGER) FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = 1").arg(prd)),
        QStringLiteral("4"));

    // Confirmed instead, the reservation goes back onto the item; a line lowered below what it
    // holds keeps no more than its quantity.
    ASSERT_EQ(onHeader(s, "P_DEW_EDYTUJ", zo), QStringLiteral("1"));
    ASSERT_EQ(run(s, "P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", zo}, {"PI_ZATWIERDZENIE", "1"}}), QStringLiteral("1"));
    expectNoRowsAndSumsKept(s, zo);
    // A confirmed edit without changes hands back the same reservation, key included, and does not
    // make a new one.
    EXPECT_EQ(s.value(reserved), before);
    ASSERT_EQ(onHeader(s, "P_DEW_EDYTUJ", zo), QStringLiteral("1"));
    // Lowers the row to 3 while its reservation still holds 4.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ROZCHODY_BUFOR SET ILOSC = 3, ILOSC_JM = 3 WHERE FK_DEW = %1").arg(zo)));
    ASSERT_EQ(run(s, "P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", zo}, {"PI_ZATWIERDZENIE", "1"}}), QStringLiteral("1"));
    expectNoRowsAndSumsKept(s, zo);
    EXPECT_EQ(items(s, zo), QStringLiteral("3.00@1.00"));
    // The reservation is cut from 4 to the item's new quantity of 3, so it never holds more than
    // was ordered.
    EXPECT_EQ(
        s.value(
            QStringLiteral("SELECT CAST(SUM(RZW_ILOSC) AS INTEGER) FROM REZERWACJE WHERE FK_RZW_DPZ = %1").arg(line)),
        QStringLiteral("3"));
}

TEST(DocumentProcedures, CorrectionsHoldTheirEffectAndMoveWhatIsLeftToCorrect)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("KOREKTA"));
    const QString fa = draft(s, "FA");
    // The item that all the corrections below refer to; at first all 5 pieces are open to
    // correction.
    const QString corrected = item(s, fa, prd, "5", "10.00");
    // The invoice is approved before it is corrected, and the quantity left to correct is then
    // moved by approving the corrections.
    ASSERT_EQ(onHeader(s, "P_DEW_1TO2", fa), QStringLiteral("1"));
    // A draft from the maker knows nothing about what it corrects, so the correction flag and the
    // key of the corrected invoice are set afterwards.
    const auto correction = [&] {
        const QString k = draft(s, "KFA");
        EXPECT_TRUE(
            s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOREKTA = 1, FK_DEW_KORYGOWANY_ = %1 WHERE ID = %2")
                      .arg(fa, k)));
        return k;
    };
    // Enters a correction as a person would, with a positive quantity for a return. The sign of
    // its effect is given when the row becomes an item.
    const auto row = [&](const QString &k, const char *kind, const char *ilosc, const char *cena) {
        const QString r = stockdb::bufferLine(s, "ROZCHODY_BUFOR", k, prd, QLatin1String(ilosc), QLatin1String(cena));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE ROZCHODY_BUFOR SET KOREKTA = %1, FK_DPZ_ = %2 WHERE ID = %3")
                              .arg(QLatin1String(kind), corrected, r)));
    };
    // Read again after each approval and each return to draft, this is the figure the whole test
    // follows.
    const QString left =
        QStringLiteral("SELECT CAST(ILOSC_DO_KOREKTY AS INTEGER) FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(corrected);

    // A return of 3 and a price of 9.00: the items hold the effect, the rows the entries again.
    const QString k1 = correction();
    row(k1, "1", "3", "0");
    row(k1, "2", "0", "9.00");
    ASSERT_EQ(run(s, "P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", k1}, {"PI_ZATWIERDZENIE", "1"}}), QStringLiteral("1"));
    // The return entered as 3 is kept as -3 and takes the corrected price of 10.00 in place of the
    // entered 0; the price correction keeps the quantity 0 and the new price.
    EXPECT_EQ(items(s, k1), QStringLiteral("K1 -3.00@10.00 K2 0.00@9.00"));
    // Opening the correction for an edit must undo the sign, or confirming it again would turn -3
    // around once more.
    ASSERT_EQ(onHeader(s, "P_DEW_EDYTUJ", k1), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT LIST(R, ' ') FROM (SELECT KOREKTA || ':' || CAST(ILOSC AS INTEGER) || '@' || "
                          "CAST(CENA_WALUTA AS NUMERIC(18,2)) AS R FROM ROZCHODY_BUFOR WHERE FK_DEW = %1 ORDER BY LP)")
                          .arg(k1)),
              QStringLiteral("1:3@10.00 2:0@9.00"));
    // The edit is abandoned so that no rows remain; the quantity is then changed on the items
    // themselves.
    ASSERT_EQ(run(s, "P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", k1}, {"PI_ZATWIERDZENIE", "0"}}), QStringLiteral("1"));
    // Six pieces are more than the five open to correction, which the approval below has to
    // notice.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = -6, ILOSC_JM = -6 WHERE FK_DEW = %1 AND KOREKTA = 1")
                  .arg(k1)));
    EXPECT_EQ(onHeader(s, "P_DEW_1TO2", k1), QStringLiteral("-621"));   // above what is left
    EXPECT_EQ(status(s, k1), QStringLiteral("1"));
    // The refused approval has not taken a part of the quantity away.
    EXPECT_EQ(s.value(left), QStringLiteral("5"));
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = -2, ILOSC_JM = -2 WHERE FK_DEW = %1 AND KOREKTA = 1")
                  .arg(k1)));
    // The return of 2 leaves 5 - 2 = 3. The price correction on the same document has no quantity
    // and takes nothing.
    ASSERT_EQ(onHeader(s, "P_DEW_1TO2", k1), QStringLiteral("1"));
    EXPECT_EQ(s.value(left), QStringLiteral("3"));

    const QString k4 = correction();
    row(k4, "4", "1", "0");
    // The row was not confirmed on its own: approving a draft writes its buffer rows back first.
    // Kind 4 adds a piece, so what is left goes from 3 to 4.
    ASSERT_EQ(onHeader(s, "P_DEW_1TO2", k4), QStringLiteral("1"));
    EXPECT_EQ(s.value(left), QStringLiteral("4"));

    // The corrected document refuses its return to draft and its deletion; the corrections' do not.
    EXPECT_EQ(onHeader(s, "P_DEW_2TO1", fa), QStringLiteral("-692"));
    // Each refusal has its own code, -692 for the return to draft and -691 for the deletion, so a
    // caller can tell them apart.
    EXPECT_EQ(onHeader(s, "P_DEW_USUN", fa), QStringLiteral("-691"));
    // Both corrections are withdrawn, and each gives back its own effect: 4 - 1 = 3, then 3 + 2 =
    // 5.
    ASSERT_EQ(onHeader(s, "P_DEW_2TO1", k4), QStringLiteral("1"));
    ASSERT_EQ(onHeader(s, "P_DEW_2TO1", k1), QStringLiteral("1"));
    EXPECT_EQ(s.value(left), QStringLiteral("5"));
    EXPECT_EQ(status(s, fa), QStringLiteral("2"));
}

TEST(DocumentProcedures, AnMmMinusMakesOneMmPlusAndTakesItBack)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("PRZESUNIECIE"));
    const QString target = stockdb::warehouse(s, QStringLiteral("DOCELOWY"));
    // Finds the receiving documents through links of kind 10 and gives "key:status:warehouse" for
    // each, with commas between them.
    const auto mmPlus = [&](const QString &mm) {
        return s.value(
            QStringLiteral("SELECT LIST(E.ID || ':' || E.STATUS || ':' || E.FK_MGZ) FROM DOKUMENTY_POWIAZANIA W JOIN "
                           "DOKUMENTY_EWIDENCJA E ON E.ID = W.FK_DEW_POWIAZANY WHERE W.FK_DEW = %1 AND "
                           "W.RODZAJ_POWIAZANIA = 10")
                .arg(mm));
    };
    // The setting decides what becomes of the MM+: with 0 it is approved at once and has status 2,
    // with 1 it waits as a draft with status 1.
    for (const char *statusMm : {"0", "1"}) {
        SCOPED_TRACE(statusMm);
        ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONFIGURACJA SET MGZ_STATUS_MM = %1").arg(QLatin1String(statusMm))));
        const QString mm = draft(s, "MM-");
        // The target warehouse has to be set before the approval, since without it the MM+ cannot
        // be made and the approval is refused.
        ASSERT_TRUE(s.run(
            QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_MGZ_DOCELOWY_ = %1 WHERE ID = %2").arg(target, mm)));
        item(s, mm, prd, "3", "2.00");
        item(s, mm, prd, "4", "5.00");
        ASSERT_EQ(onHeader(s, "P_DEW_1TO2", mm), QStringLiteral("1"));
        // One MM+ gives three parts between the colons. Two of them would give five and none would
        // give one, so the size check also proves that there is a single document.
        const QStringList plus = mmPlus(mm).split(QLatin1Char(':'));
        ASSERT_EQ(plus.size(), 3) << mmPlus(mm).toStdString();
        EXPECT_EQ(plus[1], QLatin1String(QByteArray(statusMm) == "0" ? "2" : "1"));
        EXPECT_EQ(plus[2], target);
        // The receiving document repeats the items of the issuing one, with quantity and price.
        EXPECT_EQ(items(s, plus[0]), items(s, mm));
        // Besides the link between the documents, each of the two items has a link to its
        // counterpart.
        EXPECT_EQ(
            count(s,
                  QStringLiteral("DOKUMENTY_POZYCJE_POWIAZANIA L JOIN DOKUMENTY_POZYCJE P ON P.ID = L.FK_DPZ_POWIAZANY "
                                 "WHERE P.FK_DEW = %1 AND L.TYP_POWIAZANIA = 10")
                      .arg(plus[0])),
            QStringLiteral("2"));

        // Returning the MM- to draft deletes its MM+, whether that one was approved or still a
        // draft.
        ASSERT_EQ(onHeader(s, "P_DEW_2TO1", mm), QStringLiteral("1"));
        EXPECT_EQ(count(s, QStringLiteral("DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(plus[0])), QStringLiteral("0"));
        // Approved a second time, the document makes its MM+ anew; the list must then hold one
        // entry and therefore no comma.
        ASSERT_EQ(onHeader(s, "P_DEW_1TO2", mm), QStringLiteral("1"));
        EXPECT_EQ(mmPlus(mm).count(QLatin1Char(',')), 0);   // never two
    }
}

TEST(DocumentProcedures, DeletionLeavesNothingOfTheDocument)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("USUWANIE"));
    const QString pz = draft(s, "PZ");
    const QString line = item(s, pz, prd, "10", "1.00");
    // This batch hangs on the item directly and not on a buffer row, as it would after an edit was
    // confirmed.
    const QString batch = stockdb::add(s, "G_PRT_ID",
                                       QStringLiteral("INSERT INTO PARTIE (ID, FK_PRT_DPZ, RD_FK_PRT_PRD, PRT_ILOSC) "
                                                      "VALUES (%1, ")
                                           + line + QStringLiteral(", ") + prd + QStringLiteral(", 10)"));
    // Two documents are linked to the receipt in different ways. The link of kind 3 must not drag
    // this one into the deletion, while the link of kind 15 takes the other one, kit, along.
    const QString other = draft(s, "WZ");
    const QString kit = draft(s, "RW");
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) VALUES "
                       "(NEXT VALUE FOR G_DPW_ID, %1, %2, 3)")
            .arg(other, pz)));
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) VALUES "
                       "(NEXT VALUE FOR G_DPW_ID, %1, %2, 15)")
            .arg(kit, pz)));
    item(s, kit, prd, "1", "1.00");
    // A duplicate is recorded too, so that the deletion has a row to clear in each side table
    // checked below.
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO DOKUMENTY_DUPLIKATY (ID, FK_DEW, DATA_WYSTAWIENIA) VALUES (NEXT VALUE FOR "
                             "G_DDP_ID, %1, CURRENT_DATE)")
                  .arg(pz)));
    ASSERT_EQ(onHeader(s, "P_DEW_1TO2", pz), QStringLiteral("1"));

    // Partly issued: refused, nothing changed.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET PRT_ILOSC_MAX = 1 WHERE ID = %1").arg(batch)));
    // A batch with a quantity marked as issued blocks the deletion with -113, and the receipt
    // stays approved.
    EXPECT_EQ(onHeader(s, "P_DEW_USUN", pz), QStringLiteral("-113"));
    EXPECT_EQ(status(s, pz), QStringLiteral("2"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET PRT_ILOSC_MAX = 0 WHERE ID = %1").arg(batch)));

    ASSERT_EQ(onHeader(s, "P_DEW_USUN", pz), QStringLiteral("1"));
    // The linked RW is expected to be gone as well, so both keys go into each of the checks.
    const QString keys = pz + QStringLiteral(", ") + kit;
    // Each text is the part after FROM with a marker for the keys. The batch is found by its own
    // key, and its added condition 0 IN (...) is false for real keys; it is there to give the
    // marker a place.
    for (const QString &from :
         QStringList{QStringLiteral("DOKUMENTY_EWIDENCJA WHERE ID IN (%1)"),
                     QStringLiteral("DOKUMENTY_POZYCJE WHERE FK_DEW IN (%1)"),
                     QStringLiteral("DOKUMENTY_POWIAZANIA WHERE FK_DEW IN (%1) OR FK_DEW_POWIAZANY IN (%1)"),
                     QStringLiteral("DOKUMENTY_DUPLIKATY WHERE FK_DEW IN (%1)"),
                     QString(QStringLiteral("PARTIE WHERE ID = ") + batch + QStringLiteral(" OR 0 IN (%1)")),
                     QStringLiteral("DOKUMENTY_EDYCJA WHERE FK_DEW IN (%1)")})
        EXPECT_EQ(count(s, from.arg(keys)), QStringLiteral("0")) << from.toStdString();
    // The document linked by kind 3 survives, although its link to the deleted receipt is gone.
    EXPECT_EQ(status(s, other), QStringLiteral("1"));

    // A draft de-kitting receipt takes its approved issue along.
    const QString issue = draft(s, "RW");
    const QString receipt = draft(s, "PW");
    // The issue is approved while the receipt stays a draft, so the deletion has to bring an
    // approved document back before it can remove it.
    ASSERT_EQ(onHeader(s, "P_DEW_1TO2", issue), QStringLiteral("1"));
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) VALUES "
                       "(NEXT VALUE FOR G_DPW_ID, %1, %2, 20)")
            .arg(issue, receipt)));
    // Deleting the receipt follows the link of kind 20 in the opposite direction, from the linked
    // document to the one it was linked from.
    ASSERT_EQ(onHeader(s, "P_DEW_USUN", receipt), QStringLiteral("1"));
    EXPECT_EQ(count(s, QStringLiteral("DOKUMENTY_EWIDENCJA WHERE ID IN (%1, %2)").arg(issue, receipt)),
              QStringLiteral("0"));
}

TEST(DocumentProcedures, CloneValuesAndLineNumbers)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("KLON"));
    const QString fa = draft(s, "FA");
    item(s, fa, prd, "2", "10.00");
    item(s, fa, prd, "1", "3.50", "-10");
    // The source is approved to show that the copy starts as a draft whatever the status of its
    // source.
    ASSERT_EQ(onHeader(s, "P_DEW_1TO2", fa), QStringLiteral("1"));
    // The procedure answers with the key of the copy in place of a plain 1, so a positive result
    // is also the document to go on with.
    const QString copy =
        run(s, "P_DEW_KLONUJ",
            {{"PI_DEW_ID", fa}, {"PI_ZRODLO_CEN", "1"}, {"PI_DATA_WYSTAWIENIA", "2024-07-01"}, {"PI_UZT_ID", "0"}});
    // Keys come from a rising generator, so a key above the source's is a new document and not the
    // source itself.
    ASSERT_GT(copy.toInt(), fa.toInt());
    EXPECT_EQ(status(s, copy), QStringLiteral("1"));
    EXPECT_EQ(items(s, copy), items(s, fa));
    // Only the contents are copied; the number is drawn anew by the kind's rules.
    EXPECT_NE(s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(copy)),
              s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(fa)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT DATA_WYSTAWIENIA FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(copy)),
              QStringLiteral("2024-07-01"));
    // A copy stands on its own: neither links nor duplicates come over, and no link back to the
    // source is made.
    EXPECT_EQ(count(s, QStringLiteral("DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 OR FK_DEW_POWIAZANY = %1").arg(copy)),
              QStringLiteral("0"));
    EXPECT_EQ(count(s, QStringLiteral("DOKUMENTY_DUPLIKATY WHERE FK_DEW = %1").arg(copy)), QStringLiteral("0"));

    // The value again from the lines equals the one the triggers keep.
    TvynRecord out;
    const QString kept = s.value(QStringLiteral("SELECT RD_WARTOSC FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(copy));
    // The kept value is wiped on purpose, so the procedure has to work it out from the items and
    // cannot just return what it finds.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_WARTOSC = 0 WHERE ID = %1").arg(copy)));
    ASSERT_EQ(run(s, "P_DEW_WARTOSC", {{"PI_DEW_ID", copy}}, &out), QStringLiteral("1"));
    EXPECT_EQ(out[QStringLiteral("PO_WARTOSC")].replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
              QString(kept).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    EXPECT_EQ(s.value(QStringLiteral("SELECT RD_WARTOSC FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(copy)), kept);
    // Emptied so that an output read next cannot be one left over from the call before.
    out.clear();
    ASSERT_EQ(run(s, "P_DEW_ZEROWE_CENY_ZAKUPU", {{"PI_DEW_ID", copy}}, &out), QStringLiteral("1"));
    EXPECT_EQ(out[QStringLiteral("PO_DEW_CENY_ZEROWE")], QStringLiteral("1"));

    // A packaging receipt owes its deposit back.
    const QString pka = draft(s, "PKA");
    // A single gross item of 12.50 marked as a deposit. It is also the first item of this document
    // in the numbering check further down.
    item(s, pka, prd, "1", "12.50", "0", "1", "1", QStringLiteral(", KAUCJA"), QStringLiteral(", 1"));
    out.clear();
    ASSERT_EQ(run(s, "P_DEW_WARTOSC_KAUCJI", {{"PI_DEW_ID", pka}}, &out), QStringLiteral("1"));
    // The sign is negative because this kind pays the deposit out. Comparing doubles exactly works
    // here, as 12.5 has an exact binary form.
    EXPECT_EQ(out[QStringLiteral("PO_WARTOSC")].replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), -12.5)
        << out[QStringLiteral("PO_WARTOSC")].toStdString();

    // Line numbers without gaps from the start, ties by key.
    for (const char *lp : {"7", "3", "3", "20"})
        item(s, pka, prd, "1", "1.00", "0", "1", "0", QStringLiteral(", LP"),
             QStringLiteral(", %1").arg(QLatin1String(lp)));
    // By LP the items stand as 1, 3, 3, 7, 20 and become 1 to 5, the older of the two threes
    // first. Read in the order they were put in, 1, 7, 3, 3, 20, that gives 1, 4, 2, 3, 5.
    ASSERT_EQ(run(s, "P_DPZ_USTAW_LP2", {{"PI_DEW_ID", pka}, {"PI_OD_LP", "1"}}), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT LIST(LP, ',') FROM (SELECT LP FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY ID)")
                          .arg(pka)),
              QStringLiteral("1,4,2,3,5"));

    // A copy made in a transaction the caller rolls back is gone.
    QString dropped;
    {
        // A connection of its own, closed at the end of the block without a commit, so the
        // procedure must not have committed anything on its own.
        DictionarySession caller(TestDatabase::instance().openAttachment());
        const QString source = draft(caller, "ZO");
        // The date of issue is left out here, and the copy is made all the same.
        dropped = run(caller, "P_DEW_KLONUJ", {{"PI_DEW_ID", source}, {"PI_ZRODLO_CEN", "1"}, {"PI_UZT_ID", "0"}});
        ASSERT_GT(dropped.toInt(), 0);
    }
    // A further connection sees only what was committed, so finding no row shows that the copy
    // went with its caller's transaction.
    DictionarySession after(TestDatabase::instance().openAttachment());
    EXPECT_EQ(count(after, QStringLiteral("DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dropped)), QStringLiteral("0"));
}

TEST(DocumentProcedures, TheTreeOfOnwardIssues)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("DRZEWO"));
    const QString target = stockdb::warehouse(s, QStringLiteral("DRZEWO2"));
    const QString pz = draft(s, "PZ");
    // Ten pieces arrive, and all of them go out again: 4 on an issue and 6 to another warehouse.
    const QString inLine = item(s, pz, prd, "10", "1.00");
    const QString b =
        stockdb::add(s, "G_PRT_ID",
                     QStringLiteral("INSERT INTO PARTIE (ID, FK_PRT_DPZ, RD_FK_PRT_PRD, PRT_ILOSC) VALUES (%1, ")
                         + inLine + QStringLiteral(", ") + prd + QStringLiteral(", 10)"));
    // An item and a record in PARTIE_DPZ of how much it takes from which batch. These records are
    // what the tree is followed along.
    const auto drawn = [&](const QString &dew, const QString &batch, const char *ilosc) {
        const QString line = item(s, dew, prd, ilosc, "1.00");
        EXPECT_TRUE(s.run(
            QStringLiteral(
                "INSERT INTO PARTIE_DPZ (ID, FK_PRT, FK_DPZ, ILOSC) VALUES (NEXT VALUE FOR G_PDPZ_ID, %1, %2, %3)")
                .arg(batch, line, QLatin1String(ilosc))));
        return line;
    };
    const QString wz = draft(s, "WZ");
    drawn(wz, b, "4");
    const QString mm = draft(s, "MM-");
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_MGZ_DOCELOWY_ = %1 WHERE ID = %2").arg(target, mm)));
    drawn(mm, b, "6");
    // With this setting the MM+ is approved at once, so the goods can be issued onward from the
    // second warehouse.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONFIGURACJA SET MGZ_STATUS_MM = 0")));
    ASSERT_EQ(onHeader(s, "P_DEW_1TO2", mm), QStringLiteral("1"));
    const QString plus = s.value(
        QStringLiteral("SELECT FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND RODZAJ_POWIAZANIA = 10")
            .arg(mm));
    // The batch that the six pieces form in the target warehouse. The MM+ has a single item, so
    // the select gives exactly one row to insert.
    const QString c =
        stockdb::add(s, "G_PRT_ID",
                     QStringLiteral("INSERT INTO PARTIE (ID, FK_PRT_DPZ, RD_FK_PRT_PRD, PRT_ILOSC) SELECT %1, ID, ")
                         + prd + QStringLiteral(", 6 FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + plus);
    const QString wz2 = draft(s, "WZ");
    // Two of the moved pieces are issued, which gives the tree its third step.
    drawn(wz2, c, "2");

    const QString a = s.addWorkstation(QStringLiteral("DRZEWO-A"));
    (void)a;
    // A row left from an earlier run under key 901, the one the tree is built for. It has to be
    // cleared away, otherwise it would be counted with the new nodes.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO DRZEWO_DOKUMENTOW_TEMP (FK_DDK_PRT, FK_DDK_DEW, DDK_STATUS, "
                                     "FK_DDK_LGW) VALUES (0, %1, 'X', 901)")
                          .arg(pz)));
    // The same kind of row under another key, 902, which building the tree for 901 must leave
    // alone.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO DRZEWO_DOKUMENTOW_TEMP (FK_DDK_PRT, FK_DDK_DEW, DDK_STATUS, "
                                     "FK_DDK_LGW) VALUES (0, %1, 'X', 902)")
                          .arg(pz)));
    EXPECT_EQ(run(s, "P_DDK_GENERUJ",
                  {{"PI_DEW_ID", pz},
                   {"PI_DPZ_ID", "0"},
                   {"PI_PRT_ID_ZRODLO", "0"},
                   {"PI_LGW_ID", "901"},
                   {"PI_DDK_ID", s.tech().DbEngine->NullValue}}),
              QStringLiteral("6"));
    // Each node as "parent's document>document:batch:quantity", parents before children.
    const QString tree = s.value(
        QStringLiteral(
            "WITH RECURSIVE T (ID, R, POZIOM) AS (SELECT ID, CAST('B' || IIF(FK_DDK_PRT = %2, 'B', 'C') AS "
            "VARCHAR(500)), 0 FROM "
            "DRZEWO_DOKUMENTOW_TEMP WHERE FK_DDK_LGW = 901 AND FK_DDK_DDK = -1 UNION ALL SELECT D.ID, T.R || '/' || "
            "IIF(D.FK_DDK_PDPZ IS NOT NULL, 'I' || CAST(D.DDK_ILOSC AS INTEGER), IIF(D.FK_DDK_PRT = 0, 'D', 'C')), "
            "T.POZIOM + 1 "
            "FROM DRZEWO_DOKUMENTOW_TEMP D JOIN T ON D.FK_DDK_DDK = T.ID) SELECT LIST(R, ' ') FROM (SELECT R FROM T "
            "ORDER BY R)")
            .arg(b));
    // BB is the node of the receipt's batch. I4 and I6 are the issues of 4 and 6 pieces; below I6
    // stand C, a node of another batch, and D, a node without one; I2 is the issue of 2 from C.
    // That makes the six nodes the procedure answered with.
    EXPECT_EQ(tree, QStringLiteral("BB BB/I4 BB/I6 BB/I6/C BB/I6/C/I2 BB/I6/D"));
    // The other key's row is still there, so several trees can be kept in the table side by side.
    EXPECT_EQ(count(s, QStringLiteral("DRZEWO_DOKUMENTOW_TEMP WHERE FK_DDK_LGW = 902")), QStringLiteral("1"));

    // A document from which nothing was issued stands alone; no key at all is refused.
    EXPECT_EQ(run(s, "P_DDK_GENERUJ",
                  {{"PI_DEW_ID", draft(s, "WZ")}, {"PI_DPZ_ID", "0"}, {"PI_PRT_ID_ZRODLO", "0"}, {"PI_LGW_ID", "901"}}),
              QStringLiteral("1"));
    // With document, item and batch all 0 there is nothing to start from, and the answer is an
    // error and not an empty tree.
    EXPECT_EQ(run(s, "P_DDK_GENERUJ",
                  {{"PI_DEW_ID", "0"}, {"PI_DPZ_ID", "0"}, {"PI_PRT_ID_ZRODLO", "0"}, {"PI_LGW_ID", "901"}}),
              QStringLiteral("-1326"));
}

// A refusal inside a step leaves the document as it was, and of two connections approving one draft
// only one approves.
TEST(DocumentProcedures, StepsAreAtomic)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("ATOM"));
    const QString mm = draft(s, "MM-");
    item(s, mm, prd, "2", "1.00");
    // An entry row not yet written back gives the approval something to do before it fails, so
    // that the undoing can be seen.
    stockdb::bufferLine(s, "ROZCHODY_BUFOR", mm, prd, QStringLiteral("3"), QStringLiteral("1.00"));
    // Counted before the attempt; an item written back from the row and not undone would raise the
    // number.
    const QString lines = count(s, QStringLiteral("DOKUMENTY_POZYCJE"));
    // No target warehouse: its MM+ cannot be made, and the rows written back are undone too.
    EXPECT_EQ(onHeader(s, "P_DEW_1TO2", mm), QStringLiteral("-1326"));
    EXPECT_EQ(status(s, mm), QStringLiteral("1"));
    EXPECT_EQ(count(s, QStringLiteral("DOKUMENTY_POZYCJE")), lines);
    // The entry row is back where it was, so the person's input is not lost with the refused
    // approval.
    EXPECT_EQ(count(s, QStringLiteral("ROZCHODY_BUFOR WHERE FK_DEW = %1").arg(mm)), QStringLiteral("1"));
    EXPECT_EQ(count(s, QStringLiteral("DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1").arg(mm)), QStringLiteral("0"));

    // Two connections of their own are needed, as the contest is between transactions that do not
    // see each other's uncommitted work.
    DictionarySession first(TestDatabase::instance().openAttachment());
    const QString dew = draft(first, "RW");
    item(first, dew, product(first, QStringLiteral("ATOM2")), "1", "1.00");
    // The draft has to be committed first, or the second connection could not see it at all.
    ASSERT_EQ(first.tech().CommitTrans(), 1);
    first.tech().StartTrans();
    DictionarySession second(TestDatabase::instance().openAttachment());
    // Approved but not yet committed, so the document's row stays locked by the first connection.
    EXPECT_EQ(onHeader(first, "P_DEW_1TO2", dew), QStringLiteral("1"));
    // The second connection does not wait for the lock but gets -110 at once.
    EXPECT_EQ(onHeader(second, "P_DEW_1TO2", dew), QStringLiteral("-110"));
    // From here on the approval is final and the row is free.
    ASSERT_EQ(first.tech().CommitTrans(), 1);
    first.tech().StartTrans();
    // The answer changes from -110 to -111: the row can be reached now, but the document is
    // approved already.
    EXPECT_EQ(onHeader(second, "P_DEW_1TO2", dew), QStringLiteral("-111"));
    EXPECT_EQ(status(second, dew), QStringLiteral("2"));
    // The second connection ends its transaction and starts afresh, so that its last count sees
    // the deletion committed in the meantime.
    second.tech().RollbackTrans();
    second.tech().StartTrans();
    // The committed document goes again, through the return to draft.
    EXPECT_EQ(onHeader(first, "P_DEW_USUN", dew), QStringLiteral("1"));
    // The document was really committed, unlike the rows of most sessions here, so its deletion
    // has to be committed as well to keep it out of the other tests.
    ASSERT_EQ(first.tech().CommitTrans(), 1);
    first.tech().StartTrans();
    EXPECT_EQ(count(second, QStringLiteral("DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew)), QStringLiteral("0"));
}

// Every built-in kind names the parties its group gives (the header's trigger then labels them),
// none where the group has none; a new header of each kind takes those labels.
TEST(DocumentSeeds, EachBuiltInKindNamesItsGroupsParties)
{
    DictionarySession s;
    // IS DISTINCT FROM treats two NULLs as equal, so a kind without a second party agrees with a
    // group without one. A plain inequality with NULL would be unknown and would hide a party
    // missing on one side. The query lists the codes of the kinds that disagree.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(D.KOD) FROM DOKUMENTY D JOIN DOKUMENTY_GRUPY G ON G.ID = D.FK_DKM_DGR "
                               "WHERE D.SYSTEMOWY = 1 AND (D.FK_DPD IS DISTINCT FROM G.FK_DGR_DPD1 OR D.FK_DPD2 IS "
                               "DISTINCT FROM G.FK_DGR_DPD2)")),
        QString());
    // A sample of kinds with two parties, with one and with none. An empty side of the bar stands
    // for a party the kind does not have.
    const struct
    {
        const char *rodzaj;
        const char *podmioty;   // DPD_KOD|DPD2_KOD of a new header
    } przypadki[] = {
        {"FA", "Nabywca|Odbiorca"},
        {"PA", "Nabywca|Odbiorca"},
        {"FZ", "Dostawca|"},
        {"PZ", "Dostawca|"},
        {"WZ", "Odbiorca|"},
        {"ZO", "Odbiorca|Nabywca"},
        {"ZD", "Dostawca|"},
        {"KP", "Kontrahent|Płatnik"},
        {"RW", "|"},
        {"MM-", "|"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.rodzaj);
        // A new header for each kind, since the labels are put on it by the trigger and not by the
        // caller.
        const QString dew = stockdb::header(s, p.rodzaj);
        // A missing party is turned into empty text, so the bar is still there to compare. The
        // expected labels are read as UTF-8 because some of them hold Polish letters.
        EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(DPD_KOD, '') || '|' || COALESCE(DPD2_KOD, '') FROM "
                                         "DOKUMENTY_EWIDENCJA WHERE ID = ")
                          + dew),
                  QString::fromUtf8(p.podmioty));
    }
}

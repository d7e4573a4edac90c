// SPDX-License-Identifier: GPL-3.0-or-later
// The money dictionaries: their records, the table layer on them, the rate look-ups, one rate a day,
// one base currency and default rate type, the payment methods' order, and the sale prices a new
// rate updates.

#include "FbAttachment.h"
#include "FbError.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"

using sysdict::key;
using sysdict::kindsUnder;

namespace {

// Splices the values into the SQL by concatenation, so the %1 in the text stays free for the new
// row's key, which stockdb::add fills from the generator and returns. The rate goes in unquoted
// and so needs a decimal point ("4.2712"), while day and table number are quoted. With update left
// at 0 the rate is saved without being marked for updating prices; only ANewRateUpdatesThePrices
// passes 1.
QString rate(DictionarySession &s, int currency, int type, const char *day, const char *value,
             const char *table = "NBP/1", int update = 0)
{
    return stockdb::add(s, "G_KWL_ID",
                        QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS, NUMER_TABELI, "
                                       "AKTUALIZACJA) VALUES (%1, ")
                            + QString::number(currency) + u',' + QString::number(type) + QStringLiteral(", '")
                            + QLatin1String(day) + QStringLiteral("', ") + QLatin1String(value) + QStringLiteral(", '")
                            + QLatin1String(table) + QStringLiteral("', ") + QString::number(update) + u')');
}

// result|rate|day|table of the look-up.
QString lookUp(DictionarySession &s, const QString &currency, const QString &type, const char *day)
{
    // Receives the procedure's output parameters; the result code comes back separately. On
    // success that code is the key of the rate row used, or 1 for the base currency, and a
    // negative number means no rate was found.
    TvynRecord out;
    const QString result =
        sysdict::run(s, "P_KWL_POBIERZ_KURS_WALUTY",
                     {{"PI_WLT_ID", currency}, {"PI_TKR_ID", type}, {"PI_DATA", QLatin1String(day)}}, &out);
    // The program's text of a number has a decimal comma.
    const QString kurs = out[QStringLiteral("PO_KURS")].replace(u',', u'.');
    // An empty rate stays empty instead of becoming 0.000000, so "no rate" reads "-262|||" and
    // can't be mistaken for a rate of zero. A found rate is padded to six places: 4.3001 becomes
    // "4.300100".
    return result + u'|' + (kurs.isEmpty() ? QString() : QString::number(kurs.toDouble(), 'f', 6)) + u'|'
        + out[QStringLiteral("PO_DATA_KURSU")] + u'|' + out[QStringLiteral("PO_NUMER_TABELI")];
}

// Gives "result|type key". Success reads "1|" and the key; a refusal leaves the key empty, as in
// "-736|" for a currency that does not exist.
QString typeFor(DictionarySession &s, const QString &currency)
{
    TvynRecord out;
    const QString result = sysdict::run(s, "P_TKR_TYP_KURSU_DLA_WLT", {{"PI_WLT_ID", currency}}, &out);
    return result + u'|' + out[QStringLiteral("PO_TKR_ID")];
}

}   // namespace

// Where the records stand, their sizes, the procedures' parameters and the captions the Parts name.
TEST(MoneyRecords, SlotsParametersAndCaptions)
{
    // "TV" means that one identifier carries both kinds of record. The settlement links have two
    // identifiers instead, MI_RZR2FNN for "T" and MI_RZR2FNN2 for "V", so the two are checked
    // apart.
    const std::pair<const char *, const char *> slots[] = {
        {"MI_WLT", "T"}, {"MI_TKR", "T"},  {"MI_KWL", "T"},     {"MI_SVT", "TV"},     {"MI_SZP", "TV"},
        {"MI_OUS", "T"}, {"MI_RZR", "TV"}, {"MI_RZR2FNN", "T"}, {"MI_RZR2FNN2", "V"}, {"MI_RZRKNT", "V"},
    };
    for (const auto &[identifier, kinds] : slots)
        EXPECT_EQ(kindsUnder(identifier), QLatin1String(kinds)) << identifier;
    // These counts cover the whole record, so adding or dropping a column in one of them has to be
    // matched here even when no caption changes.
    sysdict::expectColumnCounts({
        {"ODSETKI_USTAWOWE", 5},
        {"KURSY_WALUT", 10},
        {"WALUTY", 7},
        {"TYPY_KURSU", 7},
        {"STAWKI_VAT", 11},
        {"V_STAWKI_VAT", 14},
        {"V_ROZRACHUNKI_2_FINANSE", 24},
        {"V_ROZRACHUNKI_KNT", 34},
        {"ROZRACHUNKI_2_FINANSE", 6},
    });
    // Outputs (PO_) and inputs (PI_) stand together in one space-separated list. The look-up
    // helpers above pass their inputs as name and value pairs, so renaming a parameter breaks them
    // as well as this check.
    sysdict::expectParameters({
        {"P_KWL_POBIERZ_KURS_WALUTY", "PO_WYNIK PO_KURS PO_DATA_KURSU PO_NUMER_TABELI PI_TKR_ID PI_DATA PI_WLT_ID"},
        {"P_TKR_TYP_KURSU_DLA_WLT", "PO_TKR_ID PO_WYNIK PI_WLT_ID"},
        {"P_SZP_SORTUJ_PO_DOD", "PI_ID"},
        {"P_SZP_SORTUJ_PO_EDC", "PI_ID PI_STARA_WART"},
        {"P_SZP_SORTUJ_PO_USN", "PI_STARA_WART"},
        {"P_RZR_DOPASUJ_FNN", "PO_WYNIK PO_FNN_ID PI_ID_RZR"},
    });
    // A table and its view can caption the same column differently: EXPORT is "Stawka exportowa"
    // in STAWKI_VAT but "Exportowa" in V_STAWKI_VAT. Captions are compared letter by letter,
    // Polish characters included.
    const struct
    {
        const char *record, *column, *caption;
    } captions[] = {
        {"KURSY_WALUT", "NUMER_TABELI", "Nr tabeli NBP"},
        {"KURSY_WALUT", "AUTOMAT", "Dodany przez"},
        {"V_STAWKI_VAT", "SVT_POPRZEDNIA_WARTOSC", "Wartość poprzednia"},
        {"ODSETKI_USTAWOWE", "STAWKA", "Stawka"},
        {"ODSETKI_USTAWOWE", "DATA_DO", "Do dnia"},
        {"ROZRACHUNKI_2_FINANSE", "DATA_WPLATY", "Data wpłaty"},
        {"ROZRACHUNKI_2_FINANSE", "KWOTA", "Kwota"},
        {"V_ROZRACHUNKI_2_FINANSE", "RZR_TERMIN_ZAPLATY", "Termin zapłaty"},
        {"V_ROZRACHUNKI_2_FINANSE", "RZR_DEW_TERMIN_ZAPLATY", "Termin zapłaty"},
        {"V_ROZRACHUNKI_2_FINANSE", "FNN_DATA_WPLATY", "Data wpłaty"},
        {"V_ROZRACHUNKI_KNT", "STATUS_KOLOR", "Status zwłoki"},
        {"V_ROZRACHUNKI_KNT", "STATUS_ZWLOKA", "Status zwłoki"},
        {"V_ROZRACHUNKI_KNT", "STATUS_TEXT", "Status"},
        {"V_ROZRACHUNKI_KNT", "RBN_KOD_DOMYSLNY", "Kod rachunku domyślny"},
        {"STAWKI_VAT", "EXPORT", "Stawka exportowa"},
        {"V_STAWKI_VAT", "EXPORT", "Exportowa"},
    };
    for (const auto &c : captions) {
        // The assertions below carry no message of their own; this trace names the record and
        // column that failed.
        SCOPED_TRACE(std::string(c.record) + "." + c.column);
        const vyn::dict::Column *column = sysdict::columnOf(c.record, c.column);
        // Has to stop the test rather than just record a failure, because the next line reads
        // through the pointer.
        ASSERT_NE(column, nullptr);
        EXPECT_STREQ(column->caption, c.caption);
    }
    // Only the keys are unique in the settlement records; no view column is.
    for (const char *name : {"V_ROZRACHUNKI_2_FINANSE", "V_ROZRACHUNKI_KNT"})
        for (const auto &c : sysdict::record(name).columns)
            EXPECT_FALSE(c.unique) << name << "." << c.name;
}

// The table layer on the money dictionaries: the captions its refusals name, what passes.
TEST(MoneyRecords, TableLayer)
{
    DictionarySession s;
    // The table layer's own text for a null. It marks a column that is sent but has no value,
    // which differs from a column left out of the record: a rate sent with this as KURS is
    // refused, while one that omits DATA is saved.
    const QString none = s.table(QStringLiteral("ROZRACHUNKI")).getDbE()->NullValue;
    // Each case gives a name, the table, its generator, the values sent and the expected result,
    // then for a refusal the column and caption it must name. 1 is a saved row, -102 a required
    // value that is empty, and -103 a value already in use. Only the VAT code is refused as a
    // duplicate here; a second EUR, NBP or GOTÓWKA passes.
    sysdict::expectInserts(
        s,
        {
            {"receivable without its number",
             "ROZRACHUNKI",
             "G_RZR_ID",
             {{"DEW_KOD", QString()},
              {"KIERUNEK", "1"},
              {"WARTOSC", "10"},
              {"FK_SZP", "1"},
              {"FK_KNT", "1"},
              {"FK_WLT", "1"}},
             -102,
             "DEW_KOD",
             "DEW_KOD"},
            {"receivable without a document",
             "ROZRACHUNKI",
             "G_RZR_ID",
             {{"DEW_KOD", "R/1"},
              {"FK_DEW_", none},
              {"KIERUNEK", "1"},
              {"WARTOSC", "10"},
              {"FK_SZP", "1"},
              {"FK_KNT", "1"},
              {"FK_WLT", "1"}},
             1,
             nullptr},
            {"a used VAT code", "STAWKI_VAT", "G_SVT_ID", {{"KOD", "23%"}, {"WARTOSC", "23"}}, -103, "KOD", "Kod"},
            {"a currency code twice", "WALUTY", "G_WLT_ID", {{"KOD", "EUR"}}, 1, nullptr},
            {"a rate type code twice", "TYPY_KURSU", "G_TKR_ID", {{"KOD", "NBP"}}, 1, nullptr},
            {"a payment method code twice",
             "SPOSOB_ZAPLATY",
             "G_SZP_ID",
             {{"KOD", "GOTÓWKA"}, {"NAZWA", "Gotówka"}},
             1,
             nullptr},
            {"a rate without a day",
             "KURSY_WALUT",
             "G_KWL_ID",
             {{"FK_WLT", "2"}, {"FK_TKR", "1"}, {"KURS", "4.3"}},
             1,
             nullptr},
            {"a rate without its value",
             "KURSY_WALUT",
             "G_KWL_ID",
             {{"FK_WLT", "2"}, {"FK_TKR", "1"}, {"KURS", none}},
             -102,
             "KURS",
             "Kurs"},
            {"a statutory rate",
             "ODSETKI_USTAWOWE",
             "G_OUS_ID",
             {{"DATA_OD", "2025-01-01"}, {"DATA_DO", "2025-06-30"}, {"STAWKA", "11.25"}},
             1,
             nullptr},
        });
    // A currency and a rate saved without the flags the forms leave out: a foreign user row added by a user.
    EXPECT_EQ(s.value(QStringLiteral("SELECT PODSTAWOWA || SYSTEMOWY FROM WALUTY WHERE KOD = 'EUR' AND SYSTEMOWY = 0")),
              QStringLiteral("00"));
    // Finds its row through the missing day, so it depends on the "a rate without a day" case
    // above having been saved.
    EXPECT_EQ(s.value(QStringLiteral("SELECT AUTOMAT FROM KURSY_WALUT WHERE DATA IS NULL")), QStringLiteral("0"));
}

// The rate look-up: the base currency, the day itself, an earlier day, none; six decimal places.
TEST(CurrencyRates, LookUp)
{
    // Currency 2 is rated on 2, 5 and 9 May. The keys of the first two are kept because the
    // look-up returns the key of the row it used. The rate of 9 May is later than every day asked
    // for, so a look-up that took the newest rate regardless of the day would return 4.5 and fail.
    DictionarySession s;
    const QString may2 = rate(s, 2, 1, "2025-05-02", "4.2712", "084/A/NBP/2025");
    const QString may5 = rate(s, 2, 1, "2025-05-05", "4.3001", "085/A/NBP/2025");
    rate(s, 2, 1, "2025-05-09", "4.5");
    const struct
    {
        const char *name;
        int currency;
        const char *day;
        QString expected;
    } cases[] = {
        {"base currency on any day", 1, "2031-01-07", QStringLiteral("1|1.000000|2031-01-07|")},
        {"the day itself", 2, "2025-05-05", may5 + QStringLiteral("|4.300100|2025-05-05|085/A/NBP/2025")},
        {"an earlier day", 2, "2025-05-04", may2 + QStringLiteral("|4.271200|2025-05-02|084/A/NBP/2025")},
        {"before the first rate", 2, "2025-05-01", QStringLiteral("-262|||")},
    };
    // Every case asks for rate type 1. The base currency needs no rate row: it answers 1.000000
    // for the very day asked, with no table number.
    for (const auto &c : cases)
        EXPECT_EQ(lookUp(s, QString::number(c.currency), QStringLiteral("1"), c.day), c.expected) << c.name;
    // Another rate type has no rate: none.
    const QString type =
        stockdb::add(s, "G_TKR_ID", QStringLiteral("INSERT INTO TYPY_KURSU (ID, KOD) VALUES (%1, 'B')"));
    // Type 1 does have a rate on this day, so the refusal shows that the look-up does not fall
    // back to another type.
    EXPECT_EQ(lookUp(s, QStringLiteral("2"), type, "2025-05-05"), QStringLiteral("-262|||"));

    // A rate this small shows lost precision: kept to four places, 0.013204 would read back as
    // 0.0132.
    const QString yen = stockdb::add(s, "G_WLT_ID", QStringLiteral("INSERT INTO WALUTY (ID, KOD) VALUES (%1, 'JPY')"));
    const QString small = rate(s, yen.toInt(), 1, "2025-05-05", "0.013204");
    // A number selected on its own comes back with a decimal comma. Numbers joined to text inside
    // the SQL, as in the price check further down, keep the database's decimal point.
    EXPECT_EQ(s.value(QStringLiteral("SELECT KURS FROM KURSY_WALUT WHERE ID = ") + small), QStringLiteral("0,013204"));
    EXPECT_EQ(lookUp(s, yen, QStringLiteral("1"), "2025-05-06"),
              QString(small + QStringLiteral("|0.013204|2025-05-05|NBP/1")));
    // The receivable stores its own copy of the rate in WALUTA_KURS, and that column must hold six
    // places as well.
    const QString rzr = stockdb::add(s, "G_RZR_ID",
                                     QStringLiteral("INSERT INTO ROZRACHUNKI (ID, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, "
                                                    "FK_KNT, FK_WLT, WALUTA_KURS) VALUES (%1, 1, 'R', 1, 1, 1, ")
                                         + yen + QStringLiteral(", 0.013204)"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT WALUTA_KURS FROM ROZRACHUNKI WHERE ID = ") + rzr),
              QStringLiteral("0,013204"));
}

// The rate type for a currency: the default type with a rate of it, else the system type, else the
// type of its latest rate.
TEST(CurrencyRates, TypeForACurrency)
{
    // The order of the steps matters. Each rate added below is older than the one before it (2
    // May, 30 April, 1 April), yet each changes the answer, so the choice is shown to follow the
    // type's rank and not the date.
    DictionarySession s;
    const QString chf = stockdb::add(s, "G_WLT_ID", QStringLiteral("INSERT INTO WALUTY (ID, KOD) VALUES (%1, 'CHF')"));
    const QString bank = stockdb::add(
        s, "G_TKR_ID", QStringLiteral("INSERT INTO TYPY_KURSU (ID, KOD, DOMYSLNY) VALUES (%1, 'BANK', 1)"));
    const QString other =
        stockdb::add(s, "G_TKR_ID", QStringLiteral("INSERT INTO TYPY_KURSU (ID, KOD) VALUES (%1, 'X')"));
    // Inserting BANK as the default must have cleared the flag elsewhere; with two defaults LIST
    // would return both codes. The steps below need type 1 to be the system type without being the
    // default.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KOD) FROM TYPY_KURSU WHERE DOMYSLNY = 1")), QStringLiteral("BANK"));
    EXPECT_EQ(typeFor(s, chf), QStringLiteral("1|1"));   // no rate at all: the system type
    rate(s, chf.toInt(), other.toInt(), "2025-05-02", "4.1");
    // The only rate of the currency is of this type, which is neither the default nor the system
    // type, so the last fallback decides.
    EXPECT_EQ(typeFor(s, chf), QStringLiteral("1|") + other);
    rate(s, chf.toInt(), 1, "2025-04-30", "4.2");
    // The system type now has a rate and wins over the other type, although its rate is two days
    // older.
    EXPECT_EQ(typeFor(s, chf), QStringLiteral("1|1"));
    rate(s, chf.toInt(), bank.toInt(), "2025-04-01", "4.0");
    // The default type wins as soon as it has any rate of the currency, even the oldest of the
    // three.
    EXPECT_EQ(typeFor(s, chf), QStringLiteral("1|") + bank);
    EXPECT_EQ(typeFor(s, QStringLiteral("-4")), QStringLiteral("-736|"));
}

// Marking a second base currency or default rate type clears the first.
TEST(CurrencyRates, OneBaseCurrencyAndOneDefaultType)
{
    // The flag is set both by an update and by an insert, for currencies and for rate types, since
    // either statement has to clear the former holder. LIST joins all flagged rows, so a second
    // one left over would show up in the compared text.
    DictionarySession s;
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE WALUTY SET PODSTAWOWA = 1 WHERE ID = 2")));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KOD) FROM WALUTY WHERE PODSTAWOWA = 1")), QStringLiteral("EUR"));
    const QString gbp =
        stockdb::add(s, "G_WLT_ID", QStringLiteral("INSERT INTO WALUTY (ID, KOD, PODSTAWOWA) VALUES (%1, 'GBP', 1)"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID) FROM WALUTY WHERE PODSTAWOWA = 1")), gbp);
    const QString type =
        stockdb::add(s, "G_TKR_ID", QStringLiteral("INSERT INTO TYPY_KURSU (ID, KOD, DOMYSLNY) VALUES (%1, 'D', 1)"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID) FROM TYPY_KURSU WHERE DOMYSLNY = 1")), type);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE TYPY_KURSU SET DOMYSLNY = 1 WHERE ID = 1")));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID) FROM TYPY_KURSU WHERE DOMYSLNY = 1")), QStringLiteral("1"));
}

// One rate per currency, type and day: a second workstation saving the same day's rate is refused
// while the first holds it, and after it commits.
TEST(CurrencyRates, OneRateADayFromTwoConnections)
{
    // Two separate connections with their own transactions stand for the two workstations;
    // statements in one transaction would not meet each other's locks.
    vyn::fb::FbAttachment one = TestDatabase::instance().openAttachment();
    vyn::fb::FbAttachment two = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction first(one);
    vyn::fb::FbTransaction second(two);
    // Both transactions run on this one thread, and the first commits only after the second's
    // insert has returned. With an unlimited wait for the lock that insert could never return, so
    // the conflict has to be reported at once.
    first.setLockTimeout(0);
    second.setLockTimeout(0);
    first.start();
    second.start();
    const QString insert = QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) VALUES "
                                          "(NEXT VALUE FOR G_KWL_ID, 2, 1, '2029-02-03', %1)");
    ASSERT_TRUE(one.execute(first, insert.arg(QStringLiteral("4.1"))));
    // Only the refusal is checked while the first insert is uncommitted. The kind of error is
    // checked further down, once the committed row makes it a plain duplicate key.
    EXPECT_FALSE(two.execute(second, insert.arg(QStringLiteral("4.2"))));
    ASSERT_TRUE(second.rollback());
    ASSERT_TRUE(first.commit());
    // Starts afresh after the first commit, so the second attempt meets a committed row and not a
    // pending one.
    second.start();
    EXPECT_FALSE(two.execute(second, insert.arg(QStringLiteral("4.2"))));
    EXPECT_EQ(two.lastError().kind, vyn::fb::FbErrorKind::UniqueViolation);
    ASSERT_TRUE(second.rollback());
    second.start();
    // LIST would join two rates if both had been saved, so the single "4.10" shows that the first
    // value stands and 4.2 left nothing behind.
    EXPECT_EQ(two.selectValue(second,
                              QStringLiteral("SELECT LIST(CAST(KURS AS NUMERIC(18,2))) FROM KURSY_WALUT "
                                             "WHERE DATA = '2029-02-03'"))
                  .toString(),
              QStringLiteral("4.10"));
    // The first rate was really committed, so it has to be deleted and that deletion committed
    // too, or the next run would find the day already taken.
    ASSERT_TRUE(two.execute(second, QStringLiteral("DELETE FROM KURSY_WALUT WHERE DATA = '2029-02-03'")));
    ASSERT_TRUE(second.commit());
}

// The payment methods' order stays 1 … n after an add, an edit and a delete.
TEST(PaymentMethods, OrderAfterEachChange)
{
    DictionarySession s;
    // The built-in cash and transfer are the first two; the generator goes on after them.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE SPOSOB_ZAPLATY SET KOD = 'M' || ID WHERE ID IN (1, 2)")));
    // These rows are written with their final positions 3 to 5 and without the sorting procedure,
    // giving a gapless start of M1 to M5 at 1 to 5.
    for (int i = 3; i <= 5; ++i)
        stockdb::add(s, "G_SZP_ID",
                     QStringLiteral("INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, KOLEJNOSC) VALUES (%1, 'M")
                         + QString::number(i) + QStringLiteral("', 'M', ") + QString::number(i) + u')');
    // Sorting happens in the inner query because LIST itself takes no order; the outer query only
    // joins the sorted codes.
    const auto order = [&]() {
        return s.value(
            QStringLiteral("SELECT LIST(KOD, ' ') FROM (SELECT KOD FROM SPOSOB_ZAPLATY ORDER BY KOLEJNOSC)"));
    };
    // Checked beside the order because the codes alone can look right over bad numbers: a gap or a
    // duplicate would show here as "1 2 2 4".
    const auto positions = [&]() {
        return s.value(QStringLiteral("SELECT LIST(KOLEJNOSC, ' ') FROM (SELECT KOLEJNOSC FROM SPOSOB_ZAPLATY ORDER BY "
                                      "KOLEJNOSC)"));
    };
    const auto idOf = [&](const char *kod) {
        return s.value(QStringLiteral("SELECT ID FROM SPOSOB_ZAPLATY WHERE KOD = '%1'").arg(QLatin1String(kod)));
    };
    // Two steps, as the procedure works on a row that already exists: the insert may put the new
    // row on a position that is already taken, and P_SZP_SORTUJ_PO_DOD then renumbers around the
    // key it is given. Returns the procedure call's result, 1 when it succeeds.
    const auto added = [&](const char *kod, int position) {
        const QString id =
            stockdb::add(s, "G_SZP_ID",
                         QStringLiteral("INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, KOLEJNOSC) VALUES "
                                        "(%1, '")
                             + QLatin1String(kod) + QStringLiteral("', 'N', ") + QString::number(position) + u')');
        return s.execute(QStringLiteral("P_SZP_SORTUJ_PO_DOD"), {{QStringLiteral("PI_ID"), id}});
    };
    EXPECT_EQ(order(), QStringLiteral("M1 M2 M3 M4 M5"));

    // Position 2 is held by M2 at this point. The new row keeps it, and M2 to M5 go from 2-5 to
    // 3-6.
    EXPECT_EQ(added("A2", 2), 1);
    EXPECT_EQ(order(), QStringLiteral("M1 A2 M2 M3 M4 M5"));
    EXPECT_EQ(positions(), QStringLiteral("1 2 3 4 5 6"));

    // M3 (position 4) edited to 1: the rows between move down by one.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE SPOSOB_ZAPLATY SET KOLEJNOSC = 1 WHERE KOD = 'M3'")));
    // The update has already overwritten the old position, so it must be passed in, otherwise the
    // rows in between could not be told. With 4 as the old and 1 as the new position, M1, A2 and
    // M2 go from 1-3 to 2-4, while M4 and M5 keep 5 and 6.
    EXPECT_EQ(
        s.execute(QStringLiteral("P_SZP_SORTUJ_PO_EDC"),
                  {{QStringLiteral("PI_ID"), idOf("M3")}, {QStringLiteral("PI_STARA_WART"), QStringLiteral("4")}}),
        1);
    EXPECT_EQ(order(), QStringLiteral("M3 M1 A2 M2 M4 M5"));
    EXPECT_EQ(positions(), QStringLiteral("1 2 3 4 5 6"));

    // The row at 3 deleted: its followers move up.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM SPOSOB_ZAPLATY WHERE KOD = 'A2'")));
    // The row is gone, so the procedure gets no key, only the position it left free: M2, M4 and M5
    // go from 4-6 to 3-5.
    EXPECT_EQ(
        s.execute(QStringLiteral("P_SZP_SORTUJ_PO_USN"), {{QStringLiteral("PI_STARA_WART"), QStringLiteral("3")}}), 1);
    EXPECT_EQ(order(), QStringLiteral("M3 M1 M2 M4 M5"));
    EXPECT_EQ(positions(), QStringLiteral("1 2 3 4 5"));

    // Added at 0 or beyond the end: last.
    EXPECT_EQ(added("Z0", 0), 1);
    // Position 40 is not kept as a gap: Z0 has just become 6, so Z9 becomes 7.
    EXPECT_EQ(added("Z9", 40), 1);
    EXPECT_EQ(order(), QStringLiteral("M3 M1 M2 M4 M5 Z0 Z9"));
    EXPECT_EQ(positions(), QStringLiteral("1 2 3 4 5 6 7"));

    // An edit moving a row down: the rows between move up.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE SPOSOB_ZAPLATY SET KOLEJNOSC = 4 WHERE KOD = 'M3'")));
    // The opposite direction to the edit above, from 1 to 4: M1, M2 and M4 go from 2-4 to 1-3, and
    // M5 and the rows after it stay. The order and positions below are what confirm this call.
    s.execute(QStringLiteral("P_SZP_SORTUJ_PO_EDC"),
              {{QStringLiteral("PI_ID"), idOf("M3")}, {QStringLiteral("PI_STARA_WART"), QStringLiteral("1")}});
    EXPECT_EQ(order(), QStringLiteral("M1 M2 M4 M3 M5 Z0 Z9"));
    EXPECT_EQ(positions(), QStringLiteral("1 2 3 4 5 6 7"));
}

// A new latest rate marked for updating moves the prices of the price lists in its currency and type;
// a back-dated one changes nothing.
TEST(CurrencyRates, ANewRateUpdatesThePrices)
{
    // Three lists in currency 2 separate the conditions: a net list and a gross list on rate type
    // 1, which must follow the new rate, and a list on another type, which must not.
    DictionarySession s;
    const QString cnn = stockdb::add(
        s, "G_CNN_ID", QStringLiteral("INSERT INTO CENNIKI (ID, KOD, FK_WLT, FK_TKR) VALUES (%1, 'EUR-K', 2, 1)"));
    const QString gross = stockdb::add(
        s, "G_CNN_ID",
        QStringLiteral("INSERT INTO CENNIKI (ID, KOD, FK_WLT, FK_TKR, BRUTTO) VALUES (%1, 'EUR-B', 2, 1, 1)"));
    const QString other =
        stockdb::add(s, "G_TKR_ID", QStringLiteral("INSERT INTO TYPY_KURSU (ID, KOD) VALUES (%1, 'O')"));
    const QString elsewhere = stockdb::add(
        s, "G_CNN_ID",
        QStringLiteral("INSERT INTO CENNIKI (ID, KOD, FK_WLT, FK_TKR) VALUES (%1, 'EUR-O', 2, ") + other + u')');
    const QString prd = sysdict::product(s, QStringLiteral("KURS-PRD"));   // sale VAT 23 %
    // The prices at 4.0 of both types: the database writes a price's net PLN price and rate from the
    // list's rate, on the product's own row of each list.
    rate(s, 2, 1, "2025-05-01", "4", "NBP/01");
    // Both types start at the same rate, so any later difference between the lists comes from the
    // rate type alone.
    rate(s, 2, other.toInt(), "2025-05-01", "4", "NBP/01");
    // Updates the product's row in the list if there is one and inserts it otherwise. ID is among
    // the written columns, so an existing row takes the new key as well and the returned key finds
    // the price in either case.
    const auto price = [&](const QString &list, const char *foreign) {
        return stockdb::add(s, "G_CEN_ID",
                            QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA_WALUTA) VALUES (%1, ")
                                + list + u',' + prd + u',' + QLatin1String(foreign)
                                + QStringLiteral(") MATCHING (FK_CNN, FK_PRD)"));
    };
    // All three prices start at 40.00 PLN net: 10 x 4, and for the gross list 12.30 / 1.23 = 10,
    // again x 4.
    const QString net = price(cnn, "10");
    const QString brutto = price(gross, "12.30");
    const QString untouched = price(elsewhere, "10");
    const auto fromZero = [&](const QString &cen) {   // the fixture's own write of the price
        return s.run(QStringLiteral("DELETE FROM HISTORIA_CEN_SPRZEDAZY WHERE FK_CEN = ") + cen);
    };
    ASSERT_TRUE(fromZero(net) && fromZero(brutto) && fromZero(untouched));
    // Gives "net PLN price|rate|rate's day|number of history rows". In SQL, joining a null to text
    // gives null, so a price without its rate or day fails the comparison too.
    const auto state = [&](const QString &cen) {
        return s.value(QStringLiteral("SELECT CAST(CENA AS NUMERIC(18,2)) || '|' || KWL_KURS || '|' || KWL_Z_DNIA || "
                                      "'|' || (SELECT COUNT(*) FROM HISTORIA_CEN_SPRZEDAZY H WHERE H.FK_CEN = C.ID) "
                                      "FROM CENY C WHERE ID = ")
                       + cen);
    };
    // Rated later than 1 May and marked for updating, so both type 1 lists go to 10 x 4.3 = 43.00
    // and gain one history row each. The list of the other type keeps 40.00 and an empty history.
    rate(s, 2, 1, "2025-05-20", "4.3", "NBP/20", 1);
    EXPECT_EQ(state(net), QStringLiteral("43.00|4.3000|2025-05-20|1"));
    EXPECT_EQ(state(brutto), QStringLiteral("43.00|4.3000|2025-05-20|1"));   // 12.30 less its VAT, at 4.30
    EXPECT_EQ(state(untouched), QStringLiteral("40.00|4.0000|2025-05-01|0"));

    // Marked for updating, but 10 May is before the 20 May rate already applied; if it were taken,
    // the price would fall to 41.00 and the history would grow to 2.
    rate(s, 2, 1, "2025-05-10", "4.1", "NBP/10", 1);   // back-dated
    EXPECT_EQ(state(net), QStringLiteral("43.00|4.3000|2025-05-20|1"));
    // The reverse case: this is the latest day, but the mark is missing, so the price must not
    // become 45.00. Together the two cases show that both conditions are needed.
    rate(s, 2, 1, "2025-05-21", "4.5", "NBP/21", 0);   // not marked for updating
    EXPECT_EQ(state(net), QStringLiteral("43.00|4.3000|2025-05-20|1"));
}

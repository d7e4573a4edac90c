// SPDX-License-Identifier: GPL-3.0-or-later
// The price records (price lists and prices, evidence prices, modifiers, price history, proposed
// sale-price updates, price groups) and the contractor-product and recipient records: where they
// stand, writes through them with the table layer's checks on, their procedures, the history the
// database keeps and their views, on the database the program creates.

#include "RecordTestSupport.h"

using namespace vyn::dict;
using namespace sysdict;

namespace {

// The product's price on a list written directly over the row the database made; its key, a fresh
// one. The database derives CENA from CENA_WALUTA at the list's rate.
QString price(DictionarySession &s, const QString &list, const QString &prd, const char *waluta)
{
    // The key is drawn before the write because the statement stores it and the caller gets the
    // same value back, whichever branch the database takes.
    const QString id = key(s, "G_CEN_ID");
    // MATCHING compares list and product instead of the primary key, so an existing price row is
    // updated in place and takes the new ID. A key read from that row earlier no longer finds it.
    // CENA is left out of the columns, so a test that expects a PLN price on a foreign list needs
    // a rate in place first.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA_WALUTA) "
                                     "VALUES (%1, %2, %3, %4) MATCHING (FK_CNN, FK_PRD)")
                          .arg(id, list, prd, QLatin1String(waluta))));
    return id;
}

// A rate of the euro (currency 2) of the system rate type, dated today.
void euroRateToday(DictionarySession &s, const char *kurs)
{
    // Rate type 1 is the one the built-in lists are expected to use, so this rate has to be
    // inserted before a euro price is written. With kurs "4", a later CENA_WALUTA of 2.5 gives a
    // CENA of 10.00.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, DATA, KURS, FK_TKR) "
                                     "VALUES (%1, 2, CURRENT_DATE, %2, 1)")
                          .arg(key(s, "G_KWL_ID"), QLatin1String(kurs))));
}

// A proposed update of a price to a new net price in PLN; its key.
QString proposal(DictionarySession &s, const QString &cen, const char *nowa, const char *zakupStara = "0",
                 const char *zakupNowa = "0")
{
    // The key is returned even if the insert below adds no row.
    const QString id = key(s, "G_ACS_ID");
    // The old price is not passed in: the SELECT copies CENA from the price row at this moment, so
    // later changes to the price do not alter the proposal. If no price row has the key in cen,
    // the SELECT yields nothing and no proposal is stored. The two purchase prices default to 0
    // for tests that look at sale prices alone.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO AKTUALIZACJA_CEN_SPRZEDAZY (ID, FK_CEN, RD_CENA_STARA, RD_CENA_NOWA, "
                                     "RD_CENA_ZAKUPU_STARA, RD_CENA_ZAKUPU_NOWA) "
                                     "SELECT %1, ID, CENA, %2, %3, %4 FROM CENY WHERE ID = %5")
                          .arg(id, QLatin1String(nowa), QLatin1String(zakupStara), QLatin1String(zakupNowa), cen)));
    return id;
}

// "CENA/CENA_WALUTA" of a price, two decimals.
QString pricePair(DictionarySession &s, const QString &cen)
{
    // CENA is the PLN price and CENA_WALUTA the price in the list's currency; a euro price of 2.5
    // at rate 4 reads "10.00/2.50". The casts pin the number of decimals, so the text does not
    // depend on the scale of the columns.
    return s.value(QStringLiteral("SELECT CAST(CENA AS NUMERIC(18,2)) || '/' || CAST(CENA_WALUTA AS NUMERIC(18,2)) "
                                  "FROM CENY WHERE ID = %1")
                       .arg(cen));
}

}   // namespace

// Pins which kinds of record are found under each identifier, then the columns and descriptions of
// the purchase-price history, and last the parameter count of one procedure.
TEST(PriceRecords, SlotsHoldTheirTablesAndViews)
{
    struct Slot
    {
        const char *identifier;
        // T stands for a table, V for a view and P for a procedure. An empty string expects no
        // record under the identifier, as for MI_KNT_2_PRD, whose table and view are found under
        // MI_KNT2PRD.
        const char *kinds;
    };
    const Slot slots[] = {
        {"MI_CNN", "TV"},
        {"MI_CEN", "TV"},
        {"MI_CEW", "TV"},
        {"MI_MCN", "TV"},
        {"MI_ACS", "TV"},
        {"MI_HCS", "TV"},
        {"MI_HCZ", "TV"},
        {"MI_GCNAS", "TV"},
        {"MI_GCNPR", "TV"},
        {"MI_KNT2PRD", "TV"},
        {"MI_POD", "TV"},
        {"MI_GCNKW", "T"},
        {"MI_GCNCN", "T"},
        {"MI_PCNZK", "V"},
        {"MI_PRD_ODBIORCY", "V"},
        {"MI_KNT_2_PRD", ""},
        {"SPI_P_PRD_CEW_DODAJ", "P"},
        {"SPI_P_ACS_ZATWIERDZ_ODRZUC", "P"},
    };
    // The identifier is printed on failure because the kinds alone repeat from row to row and
    // would not tell which one is wrong.
    for (const Slot &slot : slots)
        EXPECT_EQ(kindsUnder(slot.identifier), QLatin1String(slot.kinds)) << slot.identifier;

    // The whole list is compared, so an added column fails here just as a missing one does. The
    // expected names are in alphabetical order.
    EXPECT_EQ(keysOf("HISTORIA_CEN_ZAKUPU"),
              QStringList({"DATA_ZMIANY", "FK_DPZ", "FK_PRD", "FK_STN", "ID", "PRZYCZYNA_ZMIANY_CENY", "RD_CENA_NOWA",
                           "RD_CENA_STARA", "RD_MGZ_CENY_SPRZEDAZY_ALGORYTM"}));
    // The descriptions are read through the session's table and view objects, and both must give
    // the same text for the same column.
    DictionarySession s;
    EXPECT_EQ(s.table(QStringLiteral("HISTORIA_CEN_ZAKUPU")).getDescription(QStringLiteral("FK_PRD")),
              QStringLiteral("Fk_prd"));
    EXPECT_EQ(s.view(QStringLiteral("V_HISTORIA_CEN_ZAKUPU")).getDescription(QStringLiteral("FK_PRD")),
              QStringLiteral("Fk_prd"));
    // The procedure that adds evidence prices declares no output at all.
    EXPECT_EQ(record("P_PRD_CEW_DODAJ").params.size(), 2u);
}

// The table layer answers a write with a positive number when it is accepted, -102 when a required
// column is empty and -103 when a unique value is taken; for the two refusals it also names the
// column. The cases share one session and run in order, so rows accepted early are still there for
// the later ones.
TEST(PriceWrites, RequiredAndUniqueChecksOfTheTableRecords)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("CENOWY"));
    // This price is the parent of the history and update rows below. It sits on list 2 because the
    // product's row on list 1 is deleted next.
    const QString cen = price(s, QStringLiteral("2"), prd, "1");
    // The basic list's row the database made gives way to the one written through the table layer.
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM CENY WHERE FK_CNN = 1 AND FK_PRD = %1").arg(prd)));
    // The code is the one list 1 already has. The same values therefore serve three checks: a
    // refused insert, an accepted update of list 1 itself, and a refused update of list 2.
    const TvynRecord list = {{"FK_WLT", "1"},       {"KOD", "PODSTAWOWY"},
                             {"KOREKTA", "0"},      {"BRUTTO", "0"},
                             {"SYSTEMOWY", "0"},    {"UZT_ID", "0"},
                             {"PODSTAWOWY", "0"},   {"FK_TKR", "1"},
                             {"DOMYSLNY", "0"},     {"CENA_AKTUALIZOWANA", "0"},
                             {"ZAOKRAGLENIE", "0"}, {"OFFSET", "0"},
                             {"NIEAKTYWNY", "0"}};
    // Differs from list in its code alone, so an accepted insert shows that the code was the
    // reason for the refusal before it.
    TvynRecord newList = list;
    newList[QStringLiteral("KOD")] = QStringLiteral("HURT");
    // A complete, acceptable price on list 1. The generated cases further down blank one column of
    // it at a time, so it has to stay valid: a second empty required column here could be reported
    // in place of the one under test. "_@NULL" writes SQL NULL, which is different from the empty
    // text those cases use.
    const TvynRecord priceRow = {{"FK_CNN", "1"},
                                 {"FK_PRD", prd},
                                 {"CENA", "10"},
                                 {"UZT_ID", "0"},
                                 {"SPOSOB_ZMIANY_CENY", "0"},
                                 {"KOREKTA", "0"},
                                 {"CENA_AKTUALIZOWANA", "0"},
                                 {"KWL_KURS", "1"},
                                 {"KWL_Z_DNIA", "_@NULL"},
                                 {"CENA_WALUTA", "10"},
                                 {"ZAOKRAGLENIE", "0"},
                                 {"OFFSET", "0"},
                                 {"CENA_ZAOKRAGLONA", "0"}};
    // Starts from a valid history row and replaces one column. ("SPOSOB_ZMIANY_CENY", "1") keeps
    // the row valid, while ("RD_CENA_NOWA", "") leaves a required column empty and must give -102.
    const auto historyWith = [&](const char *column, const char *value) {
        TvynRecord r = {{"FK_CEN", cen},
                        {"RD_CENA_STARA", "1"},
                        {"RD_CENA_NOWA", "2"},
                        {"DATA_ZMIANY", "_@NULL"},
                        {"SPOSOB_ZMIANY_CENY", "0"}};
        r[QLatin1String(column)] = QLatin1String(value);
        return r;
    };

    struct Case
    {
        const char *name;
        const char *table;
        // The loop draws the row's ID from this generator, so a case cannot fail by reusing a
        // primary key.
        const char *generator;
        TvynRecord values;
        int expected;        // > 0: accepted
        const char *field;   // the refused column
    };
    // Order matters for the product price groups: the second one repeats the code "A" of the first
    // and is expected to be accepted, so the code does not have to be unique within a product.
    std::vector<Case> cases = {
        {"second price list with a used code", "CENNIKI", "G_CNN_ID", list, -103, "KOD"},
        {"price list with a new code", "CENNIKI", "G_CNN_ID", newList, 1, ""},
        {"price without the rate's day", "CENY", "G_CEN_ID", priceRow, 1, ""},
        {"evidence price without validity dates",
         "CENY_EWIDENCYJNE",
         "G_CEW_ID",
         {{"FK_CEW_PRD", prd},
          {"CENA_EWIDENCYJNA", "3.5"},
          {"DATA_OBOWIAZYWANIA_OD", "_@NULL"},
          {"DATA_OBOWIAZYWANIA_DO", "_@NULL"},
          {"RODZAJ_CENY", "CEW"}},
         1,
         ""},
        {"evidence price without a method",
         "CENY_EWIDENCYJNE",
         "G_CEW_ID",
         {{"FK_CEW_PRD", prd}, {"CENA_EWIDENCYJNA", "3.5"}, {"RODZAJ_CENY", ""}},
         -102,
         "RODZAJ_CENY"},
        {"history row without a time", "HISTORIA_CEN_SPRZEDAZY", "G_HCS_ID", historyWith("SPOSOB_ZMIANY_CENY", "1"), 1,
         ""},
        {"history row without a new price", "HISTORIA_CEN_SPRZEDAZY", "G_HCS_ID", historyWith("RD_CENA_NOWA", ""), -102,
         "RD_CENA_NOWA"},
        {"update without a time",
         "AKTUALIZACJA_CEN_SPRZEDAZY",
         "G_ACS_ID",
         {{"FK_CEN", cen},
          {"RD_CENA_STARA", "4"},
          {"RD_CENA_NOWA", "5"},
          {"DATA_ZMIANY", "_@NULL"},
          {"PRZYCZYNA_ZMIANY_CENY", "0"},
          {"FK_DPZ", "0"},
          {"RD_CENA_ZAKUPU_STARA", "1"},
          {"RD_CENA_ZAKUPU_NOWA", "2"}},
         1,
         ""},
        {"assortment price group with the built-in code",
         "GRUPY_CENOWE_ASORTYMENTU",
         "G_GCNAS_ID",
         {{"FK_KPR", "1"},
          {"FK_GPR", "1"},
          {"KOD", "SYSTEMOWA"},
          {"UZT_ID", "0"},
          {"SYSTEMOWY", "0"},
          {"RD_KPR", "0"},
          {"RD_GPR", "0"},
          {"AKTUALIZUJ", "0"}},
         1,
         ""},
        {"product price group",
         "GRUPY_CENOWE_PRODUKTOW",
         "G_GCNPR_ID",
         {{"FK_PRD", prd}, {"KOD", "A"}, {"UZT_ID", "0"}},
         1,
         ""},
        {"product price group with that code again",
         "GRUPY_CENOWE_PRODUKTOW",
         "G_GCNPR_ID",
         {{"FK_PRD", prd}, {"KOD", "A"}, {"UZT_ID", "0"}},
         1,
         ""},
        {"product price group without a code",
         "GRUPY_CENOWE_PRODUKTOW",
         "G_GCNPR_ID",
         {{"FK_PRD", prd}, {"KOD", ""}, {"UZT_ID", "0"}},
         -102,
         "KOD"},
    };
    // Any other empty column of a price is refused, each by its name.
    for (const Column &c : record("CENY").columns) {
        // ID is skipped because the loop that runs the cases fills it with a fresh key, which
        // would overwrite the empty value and turn the case into a valid insert.
        if (!c.required || QLatin1String(c.name) == QLatin1String("ID"))
            continue;
        TvynRecord r = priceRow;
        // The assignment overwrites the column, or adds it when priceRow does not list it, so a
        // column that becomes required later is covered without a change here.
        r[QLatin1String(c.name)] = QString();
        cases.push_back({"price with an empty required column", "CENY", "G_CEN_ID", r, -102, c.name});
    }
    for (const Case &c : cases) {
        // The generated price cases share one name; the column added to the trace tells them
        // apart.
        SCOPED_TRACE(std::string(c.name) + " " + c.field);
        TvynRecord values = c.values;
        // The key goes into a copy, since the case itself is const.
        values[QStringLiteral("ID")] = key(s, c.generator);
        QString field;
        const int result = insert(s, c.table, values, &field);
        // An accepted write is checked for its sign alone, as the exact positive value does not
        // matter here. A refusal must match both the code and the column, so a row turned down for
        // some other reason does not pass.
        if (c.expected > 0) {
            EXPECT_GT(result, 0) << field.toStdString();
        } else {
            EXPECT_EQ(result, c.expected);
            EXPECT_EQ(field, QLatin1String(c.field));
        }
    }
    // Two rows are the built-in group and the one accepted above, which shows that the code of an
    // assortment group may repeat.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM GRUPY_CENOWE_ASORTYMENTU WHERE KOD = 'SYSTEMOWA'")),
              QStringLiteral("2"));

    // An update keeps its own code; another price list's code is refused.
    QString field;
    // List 1 is written with the code it already holds. The unique check has to leave out the row
    // being updated, or saving a list without changing its code would fail with -103.
    TvynRecord same = list;
    EXPECT_GT(s.table(QStringLiteral("CENNIKI")).UpdatePk(&same, field, QStringLiteral("1"), true, true), 0);
    // The same code written to list 2 belongs to another row, so this update is refused. A
    // separate copy is used because UpdatePk takes a pointer to the record that is not const.
    TvynRecord taken = list;
    EXPECT_EQ(s.table(QStringLiteral("CENNIKI")).UpdatePk(&taken, field, QStringLiteral("2"), true, true), -103);
    EXPECT_EQ(field, QStringLiteral("KOD"));
}

// Five calls cover where the rows come from: the product's own method, rows that are there
// already, the source's rows, the method again when the source has none, and a product that does
// not exist. The second call relies on the row written by the first.
TEST(PriceProcedures, EvidencePricesComeFromASourceProductOrTheProductsMethod)
{
    DictionarySession s;
    const QString own = product(s, QStringLiteral("CEW-WLASNA"), QStringLiteral(", SPOSOB_WYCENY, CENA_EWIDENCYJNA"),
                                QStringLiteral(", 1, 12.5"));
    const QString source = product(s, QStringLiteral("CEW-ZRODLO"));
    // One row has both dates and the other has no end date, so the copy is tested with a NULL as
    // well. Each text fills the last four columns of the insert.
    for (const char *row : {"7, '2026-01-01', '2026-06-30', 'CEW'", "8, '2026-07-01', NULL, 'CZK'"})
        ASSERT_TRUE(
            s.run(QStringLiteral("INSERT INTO CENY_EWIDENCYJNE (ID, FK_CEW_PRD, CENA_EWIDENCYJNA, "
                                 "DATA_OBOWIAZYWANIA_OD, DATA_OBOWIAZYWANIA_DO, RODZAJ_CENY) VALUES (%1, %2, %3)")
                      .arg(key(s, "G_CEW_ID"), source, QLatin1String(row))));
    const QString clone = product(s, QStringLiteral("CEW-KLON"));
    const QString bare = product(s, QStringLiteral("CEW-PUSTA"));
    const QString plain = product(s, QStringLiteral("CEW-ZWYKLA"));

    // COALESCE is needed because joining text with NULL gives NULL in SQL and LIST leaves NULLs
    // out: the row without an end date would vanish from the result. ORDER BY ID keeps the rows in
    // the order they were written. A product without rows compares equal to an empty QString.
    const auto rows = [&](const QString &prd) {
        return s.value(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT RODZAJ_CENY || '|' || CAST(CENA_EWIDENCYJNA AS "
                                      "NUMERIC(18,2)) || '|' || COALESCE(DATA_OBOWIAZYWANIA_OD, '') || '|' || "
                                      "COALESCE(DATA_OBOWIAZYWANIA_DO, '') AS R FROM CENY_EWIDENCYJNE "
                                      "WHERE FK_CEW_PRD = %1 ORDER BY ID)")
                           .arg(prd));
    };
    struct Case
    {
        const char *name;
        QString target;
        QString source;
        QString after;
    };
    // The second case passes a source that does have rows and still expects the single 12.50 row,
    // so existing rows win over the source. The bare product sets no method or price of its own
    // and gets "KWT" at 0.00.
    const Case cases[] = {
        {"a new product takes its own method", own, QStringLiteral("0"), QStringLiteral("CEW|12.50||")},
        {"a second call adds nothing", own, source, QStringLiteral("CEW|12.50||")},
        {"a clone copies the source's rows", clone, source,
         QStringLiteral("CEW|7.00|2026-01-01|2026-06-30;CZK|8.00|2026-07-01|")},
        {"a source without rows gives the method", bare, plain, QStringLiteral("KWT|0.00||")},
        {"an unknown product", QStringLiteral("999999"), source, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvynRecord out;
        // The call answers 1 in all five cases, the unknown product included, so the return value
        // does not tell whether rows were added. The comparison of the rows below does.
        EXPECT_EQ(s.execute(QStringLiteral("P_PRD_CEW_DODAJ"),
                            {{QStringLiteral("PI_PRD_ID"), c.target}, {QStringLiteral("PI_PRD_ID_ZRODLO"), c.source}},
                            &out),
                  1);
        EXPECT_TRUE(out.empty());   // no PO_WYNIK preset, none read back
        EXPECT_EQ(rows(c.target), c.after);
    }
    // Reading from a source must not create rows for it: plain was the source in the fourth case
    // and still has none.
    EXPECT_EQ(rows(plain), QString());
}

// One set of four proposals is used up step by step, so each case starts from the prices and
// proposals the one before it left. Moving or removing a case changes the expected state of those
// after it.
TEST(PriceProcedures, ProposedUpdatesAreApprovedOrRejectedByRowOrProduct)
{
    DictionarySession s;
    const QString a = product(s, QStringLiteral("ACS-A"));
    const QString b = product(s, QStringLiteral("ACS-B"));
    // The rate comes before the prices because the PLN price of the euro row is derived when that
    // row is written: 2.5 at rate 4 is the 10.00 in the expected states.
    euroRateToday(s, "4");
    const QString aBasic = price(s, QStringLiteral("1"), a, "10");
    const QString aEuro = price(s, QStringLiteral("2"), a, "2.5");
    const QString bBasic = price(s, QStringLiteral("1"), b, "20");
    // Writing the starting prices may itself leave history rows. Keeping the highest ID so far
    // lets the last check count just what the approvals add; COALESCE gives 0 when the table is
    // empty.
    const QString historyBefore = s.value(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM HISTORIA_CEN_SPRZEDAZY"));
    // The first two keys are kept because those proposals are handled by row. The other two, 14
    // for the euro price and 25 for the second product, are reached through their product, so
    // their keys are not needed.
    const QString pBasic = proposal(s, aBasic, "12");
    const QString pEuro = proposal(s, aEuro, "16");
    proposal(s, aEuro, "14");
    proposal(s, bBasic, "25");

    // The prices and the number of proposals go into one text, so a refused call that changes
    // something still fails the comparison. The declared return type makes a QString inside the
    // lambda; with Qt's string builder enabled, a deduced type could refer to temporaries that are
    // gone after the return.
    const auto state = [&]() -> QString {
        return pricePair(s, aBasic) + QLatin1Char(' ') + pricePair(s, aEuro) + QLatin1Char(' ') + pricePair(s, bBasic)
            + QLatin1Char(' ') + s.value(QStringLiteral("SELECT COUNT(*) FROM AKTUALIZACJA_CEN_SPRZEDAZY"));
    };
    struct Case
    {
        const char *name;
        QString acs;
        QString prd;
        const char *approve;
        const char *result;
        const char *state;   // the three prices CENA/CENA_WALUTA and the proposals left
    };
    // The number of proposals falls from 4 to 0. Key 0 and NULL both count as not given. When row
    // and product are both given they must belong together: the euro row with the other product
    // answers 1 and changes nothing. Proposed prices are in PLN, so approving 16 at rate 4 stores
    // 4.00 on the euro list. Rejecting drops the proposal of 14 and leaves the price at 16.00.
    const Case cases[] = {
        {"neither key", QStringLiteral("0"), QStringLiteral("0"), "1", "-736", "10.00/10.00 10.00/2.50 20.00/20.00 4"},
        {"neither key, null", QStringLiteral("_@NULL"), QStringLiteral("_@NULL"), "1", "-736",
         "10.00/10.00 10.00/2.50 20.00/20.00 4"},
        {"unknown row", QStringLiteral("999999"), QStringLiteral("0"), "1", "-1470",
         "10.00/10.00 10.00/2.50 20.00/20.00 4"},
        {"unknown product", QStringLiteral("0"), QStringLiteral("999999"), "1", "-1475",
         "10.00/10.00 10.00/2.50 20.00/20.00 4"},
        {"approve a row", pBasic, QStringLiteral("0"), "1", "1", "12.00/12.00 10.00/2.50 20.00/20.00 3"},
        {"a row of another product", pEuro, b, "1", "1", "12.00/12.00 10.00/2.50 20.00/20.00 3"},
        {"approve a row in a foreign currency", pEuro, QStringLiteral("0"), "1", "1",
         "12.00/12.00 16.00/4.00 20.00/20.00 2"},
        {"reject a product's rows", QStringLiteral("0"), a, "0", "1", "12.00/12.00 16.00/4.00 20.00/20.00 1"},
        {"a product without proposals", QStringLiteral("0"), a, "1", "1", "12.00/12.00 16.00/4.00 20.00/20.00 1"},
        {"approve a product's rows", QStringLiteral("0"), b, "1", "1", "12.00/12.00 16.00/4.00 25.00/25.00 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An answer of 1 also comes back when nothing matched, which is why the state is compared
        // after each call.
        EXPECT_EQ(run(s, "P_ACS_ZATWIERDZ_ODRZUC",
                      {{"PI_ACS_ID", c.acs}, {"PI_PRD_ID", c.prd}, {"PI_ZATWIERDZ", QLatin1String(c.approve)}}),
                  QLatin1String(c.result));
        EXPECT_EQ(state(), QLatin1String(c.state));
    }
    // Each approval changed a price once, and the history says from what to what.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT FK_CEN || ':' || CAST(RD_CENA_STARA AS NUMERIC(18,2)) "
                               "|| '>' || CAST(RD_CENA_NOWA AS NUMERIC(18,2)) AS R FROM HISTORIA_CEN_SPRZEDAZY "
                               "WHERE FK_CEN IN (%1, %2, %3) AND ID > %4 ORDER BY ID)")
                    .arg(aBasic, aEuro, bBasic, historyBefore)),
        QStringLiteral("%1:10.00>12.00;%2:10.00>16.00;%3:20.00>25.00").arg(aBasic, aEuro, bBasic));
}

// Three updates of one sale price and two of one stock row must leave a single history row on each
// side. The first part goes by the price in PLN, the second by the purchase price of the stock
// row.
TEST(PriceHistory, ChangedPricesWriteOneRowEach)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("HIST"));
    const QString cen = price(s, QStringLiteral("1"), prd, "10");
    // Rows that come from setting the starting price stay at or below this ID and are filtered
    // out.
    const QString historyBefore = s.value(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM HISTORIA_CEN_SPRZEDAZY"));
    // The time of a change differs from run to run, so the query reduces it to "czas" when it is
    // set and "brak" when it is NULL. The codes of the product, list and warehouse come from the
    // view, which checks its joins as well.
    const auto sales = [&] {
        return s.value(
            QStringLiteral("SELECT LIST(R, ';') FROM (SELECT CAST(RD_CENA_STARA AS NUMERIC(18,2)) || '>' || "
                           "CAST(RD_CENA_NOWA AS NUMERIC(18,2)) || '|' || SPOSOB_ZMIANY_CENY || '|' || "
                           "IIF(DATA_ZMIANY IS NULL, 'brak', 'czas') || '|' || PRD_KOD || '|' || CNN_KOD || '|' "
                           "|| MGZ_KOD AS R FROM V_HISTORIA_CEN_SPRZEDAZY WHERE FK_CEN = %1 AND ID > %2 ORDER BY ID)")
                .arg(cen, historyBefore));
    };
    // This is the one update that changes CENA, from 10 to 15, and the history row must carry its
    // SPOSOB_ZMIANY_CENY of 2.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE CENY SET CENA = 15, SPOSOB_ZMIANY_CENY = 2 WHERE ID = %1").arg(cen)));
    // A new correction together with a list price of 15 leaves the PLN price at 15, so it must add
    // no history row.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE CENY SET KOREKTA = 5, CENA_WALUTA = 15 WHERE ID = %1").arg(cen)));
    // Writing the same price again must not be taken for a change either.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE CENY SET CENA = 15 WHERE ID = %1").arg(cen)));
    EXPECT_EQ(sales(), QStringLiteral("10.00>15.00|2|czas|HIST|PODSTAWOWY|GŁÓWNY"));

    const QString stn = key(s, "G_STN_ID");
    // The stock row starts with a purchase price of 5. Its insert is not a price change, so the
    // history expected below begins with the step from 5 to 6.
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, RD_CENA_ZAKUPU_PODSTAWOWA) VALUES (%1, %2, 1, 5)")
                  .arg(stn, prd)));
    // A change of quantity alone must leave the purchase history empty.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE STANY SET ILOSC = 3 WHERE ID = %1").arg(stn)));
    // The reason, the document key 77 and the algorithm flag are set in the same statement as the
    // new price, and the history row is expected to hold these very values.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE STANY SET RD_CENA_ZAKUPU_PODSTAWOWA = 6, PRZYCZYNA_ZMIANY_CENY = 3, "
                             "FK_DPZ_PRZYCZYNA_ZMIANY_CENY = 77, RD_MGZ_CENY_SPRZEDAZY_ALGORYTM = 1 WHERE ID = %1")
                  .arg(stn)));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT CAST(RD_CENA_STARA AS NUMERIC(18,2)) || '>' || "
                               "CAST(RD_CENA_NOWA AS NUMERIC(18,2)) || '|' || PRZYCZYNA_ZMIANY_CENY || '|' || FK_DPZ "
                               "|| '|' || RD_MGZ_CENY_SPRZEDAZY_ALGORYTM || '|' || PRD_KOD || '|' || MGZ_KOD AS R "
                               "FROM V_HISTORIA_CEN_ZAKUPU WHERE FK_STN = %1 ORDER BY ID)")
                    .arg(stn)),
        QStringLiteral("5.00>6.00|3|77|1|HIST|GŁÓWNY"));

    // History goes with its price and its stock row.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM STANY WHERE ID = %1").arg(stn)));
    // The price goes second; the count below covers both histories at once, including the rows
    // from before historyBefore.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM CENY WHERE ID = %1").arg(cen)));
    // RDB$DATABASE is Firebird's system table with exactly one row, used here to add two
    // independent counts in one query.
    EXPECT_EQ(s.value(QStringLiteral("SELECT (SELECT COUNT(*) FROM HISTORIA_CEN_SPRZEDAZY WHERE FK_CEN = %1) + "
                                     "(SELECT COUNT(*) FROM HISTORIA_CEN_ZAKUPU WHERE FK_STN = %2) FROM RDB$DATABASE")
                          .arg(cen, stn)),
              QStringLiteral("0"));
}

TEST(PriceViews, ViewsShowTheirJoinedAndComputedColumns)
{
    DictionarySession s;
    // This has to run before list 2 is switched to gross prices further down, because both lists
    // are expected as "Netto" here.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT KOD || '|' || WLT_KOD || '|' || WLT_PODSTAWOWA || '|' "
                               "|| BRUTTO_ AS R FROM V_CENNIKI ORDER BY ID)")),
        QStringLiteral("PODSTAWOWY|PLN|1|Netto;EURO|EUR|0|Netto"));

    // Price bands: each amount's lower bound is the next lower amount of the category and currency.
    const auto group = [&](const char *code, const char *amount, const char *currency) {
        const QString g = key(s, "G_GCNAS_ID");
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO GRUPY_CENOWE_ASORTYMENTU (ID, KOD) VALUES (%1, '%2')")
                              .arg(g, QLatin1String(code))));
        // The group has an amount row in every currency already.
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE GRUPY_CENOWE_KWOTY SET KWOTA = %1 WHERE FK_GCNAS = %2 AND FK_WLT = %3")
                              .arg(QLatin1String(amount), g, QLatin1String(currency))));
    };
    group("TANIE", "10", "1");
    group("DROGIE", "50", "1");
    group("EURO", "20", "2");
    // DROGIE starts at 10, the amount of TANIE in the same currency, while EURO has no lower bound
    // because no other group has an amount above 0 in currency 2. Amounts of 0 do not count as a
    // lower bound, otherwise TANIE would show 0 instead of "-". The filter drops the rows at 0
    // that each group has in the currency it does not use.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT LIST(R, ';') FROM (SELECT KOD || '|' || COALESCE(CAST(KWOTA_OD AS INTEGER), '-') "
                  "|| '|' || CAST(KWOTA_DO AS INTEGER) || '|' || FK_WLT || '|' || FK_GPR AS R "
                  "FROM V_GRUPY_CENOWE_ASORTYMENTU WHERE KWOTA_DO > 0 ORDER BY ID)")),
              QStringLiteral("TANIE|-|10|1|1;DROGIE|10|50|1|1;EURO|-|20|2|1"));

    // A product price group's prices with the price list's code, currency and price type.
    const QString prd = product(s, QStringLiteral("BAZA"));
    const QString gcnpr = key(s, "G_GCNPR_ID");
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO GRUPY_CENOWE_PRODUKTOW (ID, FK_PRD, KOD) VALUES (%1, %2, 'G1')").arg(gcnpr, prd)));
    // Switching the list to gross makes the expected price type "Brutto", so the view must read it
    // from the list and not show a fixed text.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE CENNIKI SET BRUTTO = 1 WHERE ID = 2")));
    // The group has a price row in every active list already.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE GRUPY_CENOWE_CENY SET CENA = 7.5 WHERE FK_GCNPR = %1 AND FK_CNN = 2").arg(gcnpr)));
    // Currency 2 and its code come through the price list, since the price row was given no
    // currency of its own.
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT KOD || '|' || CNN_KOD || '|' || WLT_KOD || '|' || BRUTTO || '|' || FK_WLT || '|' "
                    "|| CAST(CENA AS NUMERIC(18,2)) FROM V_GRUPY_CENOWE_PRODUKTOW WHERE FK_GCNPR = %1 AND FK_CNN = 2")
                    .arg(gcnpr)),
        QStringLiteral("G1|EURO|EUR|Brutto|2|7.50"));

    // Feature modifiers: each feature row has one per price list at 0, made by the database with the
    // row and with a new price list; the price by the variant's kind of modifier: 0 a percentage, 1 an
    // amount added, 2 a fixed value.
    const QString cgr = key(s, "G_CGR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Rozmiar')").arg(cgr)));
    // The base product gets the same feature group that the variants' values are created in below.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET FK_CGR = %1 WHERE ID = %2").arg(cgr, prd)));
    // A base price of 100 makes the three kinds of modifier easy to tell apart in the result.
    price(s, QStringLiteral("1"), prd, "100");
    // Creates a feature value, a product for the variant and the feature row that ties it to the
    // base product. The feature row uses the variant's product key as its own ID, so the returned
    // key identifies both. The modifier's amount is set for list 1 alone.
    const auto variant = [&](const char *value, const char *modifier, const char *amount) {
        const QString cwr = key(s, "G_CWR_ID");
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO CECHY_WARTOSCI (ID, FK_CGR, WARTOSC) VALUES (%1, %2, '%3')")
                              .arg(cwr, cgr, QLatin1String(value))));
        const QString v = product(s, QStringLiteral("BAZA ") + QLatin1String(value));
        EXPECT_TRUE(
            s.run(QStringLiteral(
                      "INSERT INTO PRODUKTY_CECHY (ID, FK_PRD_BAZOWY, FK_CWR, MODYFIKATOR) VALUES (%1, %2, %3, %4)")
                      .arg(v, prd, cwr, QLatin1String(modifier))));
        // With two price lists the expected text is "2|0.0000|2": as many modifiers as lists, all
        // adding up to 0, and no list twice. It must be checked before the update below puts an
        // amount in.
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || '|' || SUM(KWOTA) || '|' || COUNT(DISTINCT FK_CNN) FROM "
                                         "MODYFIKATORY_CENNIKI WHERE FK_PCC = %1")
                              .arg(v)),
                  s.value(QStringLiteral("SELECT COUNT(*) || '|0.0000|' || COUNT(*) FROM CENNIKI")));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE MODYFIKATORY_CENNIKI SET KWOTA = %1 WHERE FK_PCC = %2 AND FK_CNN = 1")
                              .arg(QLatin1String(amount), v)));
        return v;
    };
    const QString percent = variant("L", "0", "10");
    const QString plus = variant("XL", "1", "5");
    const QString fixed = variant("XXL", "2", "80");
    // From the base of 100, 10 percent gives 110.00, an added 5 gives 105.00 and a fixed 80
    // replaces the base. ORDER BY FK_PCC follows the order in which the variants were made.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT LIST(R, ';') FROM (SELECT CNN_KOD || '|' || WLT_KOD || '|' || CAST(CENA_BAZOWA AS "
                          "NUMERIC(18,2)) || '|' || CAST(CENA AS NUMERIC(18,2)) AS R FROM V_MODYFIKATORY_CENNIKI "
                          "WHERE FK_PRD_BAZOWY = %1 AND FK_CNN = 1 ORDER BY FK_PCC)")
                          .arg(prd)),
              QStringLiteral("PODSTAWOWY|PLN|100.00|110.00;PODSTAWOWY|PLN|100.00|105.00;PODSTAWOWY|PLN|100.00|80.00"));
    // The value text stays at 0.00 although the modifiers of list 1 are 10, 5 and 80: it does not
    // follow the amounts kept per price list.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT PCC_MODYFIKATOR_TXT || '|' || "
                                     "PCC_MODYFIKATOR_WARTOSC_TXT AS R FROM V_PRODUKTY_CECHY WHERE ID IN (%1, %2, %3) "
                                     "ORDER BY ID)")
                          .arg(percent, plus, fixed)),
              QStringLiteral("Procentowy|0.00 %;Kwotowy|0.00;Stała wartość|0.00"));
    // A new price list gives every feature row its modifier; deleting either takes the modifiers.
    const QString cnn = key(s, "G_CNN_ID");
    // Four decimals aside, the new list is compared by count with the feature rows, so the check
    // holds however many variants were made above.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO CENNIKI (ID, FK_WLT, KOD) VALUES (%1, 1, 'NOWY')").arg(cnn)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM MODYFIKATORY_CENNIKI WHERE FK_CNN = %1").arg(cnn)),
              s.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_CECHY")));
    // The two deletes test the two parents of a modifier: the price list, and the product whose
    // feature row owns it. They use different rows so that neither delete hides a failure of the
    // other.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM CENNIKI WHERE ID = %1").arg(cnn)));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM PRODUKTY WHERE ID = %1").arg(fixed)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM MODYFIKATORY_CENNIKI WHERE FK_CNN = %1 OR FK_PCC = %2")
                          .arg(cnn, fixed)),
              QStringLiteral("0"));

    // Products with proposals and the change of their latest purchase price.
    const QString cen = s.value(QStringLiteral("SELECT ID FROM CENY WHERE FK_PRD = %1").arg(prd));
    // Two proposals for the same price, with different purchase prices. The view must use the
    // later one: from 8 to 10 is a rise of 2 / 8 = 25 percent with direction 1, while the earlier
    // one, from 70 to 72, would give less than 3 percent.
    proposal(s, cen, "120", "70", "72");
    proposal(s, cen, "125", "8", "10");
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT KOD || '|' || CAST(CENA_ZAKUPU_BIEZACA AS NUMERIC(18,2)) || '|' || "
                               "CAST(CENA_ZAKUPU_POPRZEDNIA AS NUMERIC(18,2)) || '|' || CENA_ZAKUPU_ZMIANA || '|' || "
                               "CENA_ZAKUPU_ZMIANA_KIERUNEK FROM V_PRODUKTY_CENY_ZAKUPU WHERE ID = %1")
                    .arg(prd)),
        QStringLiteral("BAZA|10.00|8.00|25.0000|1"));
    // The variants have no proposals, so the view must leave them out altogether instead of
    // showing them with empty prices.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM V_PRODUKTY_CENY_ZAKUPU WHERE ID IN (%1, %2)").arg(plus, percent)),
        QStringLiteral("0"));
}

// The first half follows the unit and currency codes stored on the links of a product to its
// contractors; the second half follows which contractor sees which product, and under what name.
TEST(ContractorProducts, LinksKeepTheirCodesAndRecipientsSeeTheirProducts)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("SRUBA"), QStringLiteral(", NAZWA"), QStringLiteral(", 'Śruba'"));
    const QString box = key(s, "G_JM_ID");
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL, OPIS) VALUES (%1, 'KARTON', 'ktn', 'Karton')").arg(box)));

    // A link for every supplier and one of the unspecified contractor, in boxes and euro.
    const auto link = [&](const char *knt) {
        // The link goes through the table layer, so its required columns are checked too and each
        // has to be given here. The key is drawn outside the record because the caller needs it
        // afterwards.
        const QString id = key(s, "G_KNT2PRD_ID");
        EXPECT_GT(insert(s, "KNT_2_PRD",
                         {{"ID", id},
                          {"FK_PRD", prd},
                          {"FK_KNT", QLatin1String(knt)},
                          {"ZAMAWIAC_PO", "1"},
                          {"MINIMALNA_WIELKOSC_DOSTAWY", "1"},
                          {"CZAS_REALIZACJI_DOSTAWY", "3"},
                          {"CENA_ZAKUPU", "2"},
                          {"JM_PRZELICZNIK_LICZNIK", "12"},
                          {"JM_PRZELICZNIK_MIANOWNIK", "1"},
                          {"FK_WLT", "2"},
                          {"DOMYSLNY", "0"},
                          {"CENA_KATALOGOWA", "2"},
                          {"ULAMEK_DZIESIETNY", "0"},
                          {"FK_K2P_JM", box}}),
                  0);
        return id;
    };
    // The contractor is written as NULL. The key is not kept, since the link is found again by its
    // product and comes first in key order.
    link("_@NULL");
    const QString supplier = link("1");
    // Reads the codes from the table itself and not from a view, so the test covers the copies
    // that the links hold.
    const auto codes = [&] {
        return s.value(
            QStringLiteral("SELECT LIST(JM_KOD || '/' || WLT_KOD, ';') FROM (SELECT JM_KOD, WLT_KOD FROM KNT_2_PRD "
                           "WHERE FK_PRD = %1 ORDER BY ID)")
                .arg(prd));
    };
    EXPECT_EQ(codes(), QStringLiteral("KARTON/EUR;KARTON/EUR"));
    // The supplier's link moves to another unit and currency, while the first link stays with the
    // box and the euro. The two renames that follow then reach the first link but not the second.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KNT_2_PRD SET FK_K2P_JM = 1, FK_WLT = 1 WHERE ID = %1").arg(supplier)));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE JM SET KOD = 'PUDLO' WHERE ID = %1").arg(box)));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE WALUTY SET KOD = 'EURO' WHERE ID = 2")));
    // The first link shows the renamed codes and the second those of its new unit and currency, so
    // the stored codes follow both a rename and a change of key.
    EXPECT_EQ(codes(), QStringLiteral("PUDLO/EURO;SZTUKA/PLN"));
    // The link without a contractor appears in this view under contractor 0. Its symbol is still
    // "ktn", because the rename changed the unit's code and not its symbol. The symbol of unit 1
    // is read from the database instead of being written into the test.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT FK_KNT || '|' || SYMBOL || '|' || "
                                     "CAST(PRZELICZNIK_LICZNIK AS INTEGER) AS R FROM V_JM_DOSTAWY "
                                     "WHERE FK_PRD = %1 AND FK_KNT IN (0, 1) ORDER BY ID)")
                          .arg(prd)),
              QStringLiteral("0|ktn|12;1|%1|12").arg(s.value(QStringLiteral("SELECT SYMBOL FROM JM WHERE ID = 1"))));

    // Recipients: a product kept for its recipients is visible only to those that have it.
    const QString only = product(s, QStringLiteral("TYLKO"), QStringLiteral(", NAZWA, TYLKO_DLA_ODBIORCOW"),
                                 QStringLiteral(", 'Wyrób', 1"));
    const QString recipient = key(s, "G_KNT_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, 'ODB')").arg(recipient)));
    // The recipient gets its own code and name for the product, and UZYJ_NAZWY_ODBIORCY set to 1
    // makes the view below show them in place of the product's.
    EXPECT_GT(insert(s, "PRODUKTY_ODBIORCY",
                     {{"ID", key(s, "G_POD_ID")},
                      {"FK_POD_PRD", only},
                      {"FK_POD_KNT", recipient},
                      {"UZYJ_NAZWY_ODBIORCY", "1"},
                      {"KOD", "X-1"},
                      {"NAZWA", "Wyrób X"}}),
              0);
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT KNT_KOD || '|' || PRD_KOD || '|' || KOD FROM V_PRODUKTY_ODBIORCY WHERE FK_POD_PRD = %1")
                    .arg(only)),
        QStringLiteral("ODB|TYLKO|X-1"));
    struct Case
    {
        QString product;
        QString contractor;
        const char *row;   // KOD|NAZWA|KOD_PRD|WIDOCZNY_DLA_ODBIORCY|UZYJ_NAZWY_ODBIORCY
    };
    // Two products by two contractors. The open product is visible to both, the restricted one to
    // its recipient alone. For that recipient KOD and NAZWA are its own, while KOD_PRD still gives
    // the product's code.
    const Case cases[] = {
        {prd, QStringLiteral("1"), "SRUBA|Śruba|SRUBA|1|0"},
        {prd, recipient, "SRUBA|Śruba|SRUBA|1|0"},
        {only, QStringLiteral("1"), "TYLKO|Wyrób|TYLKO|0|0"},
        {only, recipient, "X-1|Wyrób X|TYLKO|1|1"},
    };
    // The expected rows contain Polish letters in UTF-8, so they are converted with fromUtf8;
    // QLatin1String would turn each of those letters into two wrong characters.
    for (const Case &c : cases)
        EXPECT_EQ(s.value(QStringLiteral(
                              "SELECT KOD || '|' || NAZWA || '|' || KOD_PRD || '|' || WIDOCZNY_DLA_ODBIORCY || '|' "
                              "|| UZYJ_NAZWY_ODBIORCY FROM V_PRD_ODBIORCY WHERE ID = %1 AND KNT_ID = %2")
                              .arg(c.product, c.contractor)),
                  QString::fromUtf8(c.row))
            << c.product.toStdString() << " " << c.contractor.toStdString();
    // A contractor that takes only its assigned products sees no other.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE KONTRAHENCI SET TYLKO_PRZYDZIELONY_ASORTYMENT = 1 WHERE ID = %1").arg(recipient)));
    // Both products were visible to this recipient before the update. The sum of 1 means the open
    // product is now hidden, as it was not assigned to the recipient, and the assigned one
    // remains.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT SUM(WIDOCZNY_DLA_ODBIORCY) FROM V_PRD_ODBIORCY WHERE ID IN (%1, %2) AND KNT_ID = %3")
                          .arg(prd, only, recipient)),
              QStringLiteral("1"));
}

namespace {

// A product bought at 10.00 with the 23% sale rate, a net PLN list and a gross EUR list whose
// rate type has an older rate 4.0 and the latest 4.3215; a price of the product on each list.
struct SalePriceFixture
{
    DictionarySession s;
    QString prd, netList, grossList, netPrice, grossPrice;

    SalePriceFixture()
    {
        // The purchase price of 10 is the base of the margins in the tests below: a correction of
        // 25 leads to 12.50.
        prd = product(s, QStringLiteral("WYCENIANY"), QStringLiteral(", BAZOWA_CENA_ZAKUPU, FK_SVT_SPRZEDAZ"),
                      QStringLiteral(", 10, 1"));
        netList = list("NETTO-PLN", "1", "0", "1");
        const QString tkr = key(s, "G_TKR_ID");
        // The placeholder appears twice and both places get the key, which makes the code of the
        // rate type unique.
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO TYPY_KURSU (ID, KOD) VALUES (%1, 'SPRZEDAZ-%1')").arg(tkr)));
        // The list has a rate type of its own, so rates entered for type 1 do not affect its
        // prices. The temporary byte array lives until the call returns, and list() copies the
        // text into its SQL before that.
        grossList = list("BRUTTO-EUR", "2", "1", tkr.toLatin1().constData());
        rate(tkr, "2025-01-01", "4.0");
        rate(tkr, "2025-03-01", "4.3215");
        // Both prices start at 0, so a value other than 0 seen later comes from the test's own
        // write or from the procedure.
        netPrice = price(s, netList, prd, "0");
        grossPrice = price(s, grossList, prd, "0");
    }
    QString list(const char *code, const char *currency, const char *gross, const char *rateType)
    {
        const QString id = key(s, "G_CNN_ID");
        EXPECT_TRUE(s.run(
            QStringLiteral("INSERT INTO CENNIKI (ID, KOD, FK_WLT, BRUTTO, FK_TKR) VALUES (%1, '%2', %3, "
                           "%4, %5)")
                .arg(id, QLatin1String(code), QLatin1String(currency), QLatin1String(gross), QLatin1String(rateType))));
        return id;
    }
    void rate(const QString &tkr, const char *day, const char *value)
    {
        // The day is quoted as a literal here, so an SQL expression such as CURRENT_DATE cannot be
        // passed.
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, DATA, KURS, FK_TKR) VALUES (%1, 2, "
                                         "'%2', %3, %4)")
                              .arg(key(s, "G_KWL_ID"), QLatin1String(day), QLatin1String(value), tkr)));
    }
    // Sets a price row's columns ("KOREKTA = 25, ...").
    void set(const QString &cen, const QString &columns)
    {
        // The column text goes into the statement as it stands, so several columns can be set at
        // once and names must be quoted by the caller where SQL requires it, as with "OFFSET".
        // Both arguments are given in one arg() call, so a percent sign in the text is not taken
        // for a placeholder.
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE CENY SET %1 WHERE ID = %2").arg(columns, cen)));
    }
};

}   // namespace

TEST(PriceProcedures, SalePriceFollowsThePurchasePriceThroughMarginRoundingAndOffset)
{
    SalePriceFixture f;
    struct Case
    {
        const char *name;
        bool gross;
        const char *columns;
        const char *result;   // CENA_WALUTA/CENA|KWL_KURS|KWL_Z_DNIA|CENA_ZAOKRAGLONA
    };
    // Net: 10 + 25% = 12.50; with step 1 it goes up to 13, less 0.01 is 12.99. Gross: 10 + 30% =
    // 13 PLN, / 4.3215 and + 23% gives 3.70 EUR. The way back to PLN rounds the net euro price to
    // cents first: 3.70 / 1.23 = 3.01, * 4.3215 = 13.01. With step 1, 3.70 becomes 4, plus 0.5 is
    // 4.50; its net 3.66 * 4.3215 = 15.82.
    const Case cases[] = {
        {"net PLN, margin 25, step 0.01", false, "KOREKTA = 25, ZAOKRAGLENIE = 0.01, \"OFFSET\" = 0",
         "12.50/12.50|1.0000|today|1"},
        {"a half goes up to units, then the offset", false, "KOREKTA = 25, ZAOKRAGLENIE = 1, \"OFFSET\" = -0.01",
         "12.99/12.99|1.0000|today|1"},
        {"no usable step rounds to cents", false, "KOREKTA = 12.345, ZAOKRAGLENIE = 0, \"OFFSET\" = 0",
         "11.23/11.23|1.0000|today|1"},
        {"gross EUR at the latest rate", true, "KOREKTA = 30, ZAOKRAGLENIE = 0.01, \"OFFSET\" = 0",
         "3.70/13.01|4.3215|2025-03-01|1"},
        {"gross EUR rounded to units", true, "KOREKTA = 30, ZAOKRAGLENIE = 1, \"OFFSET\" = 0.5",
         "4.50/15.82|4.3215|2025-03-01|1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString cen = c.gross ? f.grossPrice : f.netPrice;
        // Each case sets the correction, the step and the offset together, so nothing carries over
        // from the case before it.
        f.set(cen, QLatin1String(c.columns));
        EXPECT_EQ(run(f.s, "P_CEN_OBLICZ_CENE_SPRZEDAZY",
                      {{"PI_PRD_ID", f.prd}, {"PI_CNN_ID", c.gross ? f.grossList : f.netList}}),
                  QStringLiteral("1"));
        // The day of the net list's rate is the day of the run and is shown as "today" to keep the
        // expected text fixed. The gross list shows the date of the rate that was used, which
        // proves that the later of the two was taken.
        EXPECT_EQ(f.s.value(QStringLiteral(
                                "SELECT CAST(CENA_WALUTA AS NUMERIC(18,2)) || '/' || CAST(CENA AS "
                                "NUMERIC(18,2)) || '|' || KWL_KURS || '|' || IIF(KWL_Z_DNIA = CURRENT_DATE, 'today', "
                                "COALESCE(KWL_Z_DNIA, '-')) "
                                "|| '|' || CENA_ZAOKRAGLONA FROM CENY WHERE ID = %1")
                                .arg(cen)),
                  QLatin1String(c.result));
    }
    // A list without a price row of the product changes nothing.
    ASSERT_TRUE(f.s.run(QStringLiteral("DELETE FROM CENY WHERE FK_PRD = %1 AND FK_CNN = 1").arg(f.prd)));
    // The count is taken before and after the call, which must answer 0 and must not create the
    // missing price row.
    const QString rows = QStringLiteral("SELECT COUNT(*) FROM CENY WHERE FK_PRD = %1").arg(f.prd);
    const QString before = f.s.value(rows);
    EXPECT_EQ(run(f.s, "P_CEN_OBLICZ_CENE_SPRZEDAZY", {{"PI_PRD_ID", f.prd}, {"PI_CNN_ID", "1"}}), QStringLiteral("0"));
    EXPECT_EQ(f.s.value(rows), before);
}

// Follows the computed columns of the price view: first a gross euro price in full, then the
// margin status around its limits, and last what the view shows without a purchase price and
// without a rate.
TEST(PriceViews, PricesShowTheirNetPlnPriceRateAndMargins)
{
    SalePriceFixture f;
    f.set(f.grossPrice, QStringLiteral("CENA_WALUTA = 3.70, CENA_AKTUALIZOWANA = 1"));
    // The rate's day and the margin can be NULL, and one NULL would empty the whole joined text.
    // The expected margin for the euro price is (13.01 - 10) / 10 = 30.10 percent, taken from the
    // net PLN price and not from the gross one.
    const QString query = QStringLiteral(
        "SELECT CAST(CENA_PLN AS NUMERIC(18,2)) || '|' || KURS || '|' || COALESCE(KURS_Z_DNIA, '-') || '|' || "
        "KURS_TEXT || '|' || BRUTTO_ || '|' || CENA_AKTUALIZOWANA_TEXT || '|' || CAST(MARZA_BIEZACA AS "
        "NUMERIC(18,2)) || '|' || MARZA_STATUS || '|' || NIEAKTYWNY FROM V_CENY WHERE ID = %1");
    EXPECT_EQ(f.s.value(query.arg(f.grossPrice)),
              QStringLiteral("13.01|4.321500|2025-03-01|1 EUR = 4.3215 PLN|Brutto|Automatyczna|30.10|0|0"));

    struct Case
    {
        const char *name;
        const char *price, *minimum;
        const char *result;   // CENA_PLN|MARZA_BIEZACA|MARZA_STATUS
    };
    // With a purchase price of 10, a price of 10.50 gives exactly 5 percent. Status 0 includes the
    // minimum itself, 1 is a margin below it, and 2 is a negative margin, which takes precedence
    // over 1.
    const Case cases[] = {
        {"above the minimum", "12.50", "5", "12.50|25.00|0"},
        {"below the minimum", "10.30", "5", "10.30|3.00|1"},
        {"at the minimum", "10.50", "5", "10.50|5.00|0"},
        {"negative", "9.70", "5", "9.70|-3.00|2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        f.set(f.netPrice, QStringLiteral("CENA_WALUTA = %1").arg(QLatin1String(c.price)));
        // The minimum margin belongs to the product, not to the price, so it is written to a
        // different table than the price above.
        ASSERT_TRUE(f.s.run(QStringLiteral("UPDATE PRODUKTY SET MARZA_MINIMALNA = %1 WHERE ID = %2")
                                .arg(QLatin1String(c.minimum), f.prd)));
        EXPECT_EQ(f.s.value(QStringLiteral("SELECT CAST(CENA_PLN AS NUMERIC(18,2)) || '|' || CAST(MARZA_BIEZACA AS "
                                           "NUMERIC(18,2)) || '|' || MARZA_STATUS FROM V_CENY WHERE ID = %1")
                                .arg(f.netPrice)),
                  QLatin1String(c.result));
    }

    // Without a purchase price there is no margin (NULL, no warning); a foreign list without a rate converts to 0.
    ASSERT_TRUE(f.s.run(
        QStringLiteral("UPDATE PRODUKTY SET BAZOWA_CENA_ZAKUPU = 0, MARZA_MINIMALNA = 0 WHERE ID = %1").arg(f.prd)));
    // The price is still 9.70 from the last case, which had status 2. With a purchase price of 0
    // there is nothing to divide by, so the margin is NULL and the status returns to 0.
    EXPECT_EQ(f.s.value(QStringLiteral(
                            "SELECT COALESCE(MARZA_BIEZACA, 'NULL') || '|' || MARZA_STATUS FROM V_CENY WHERE ID = %1")
                            .arg(f.netPrice)),
              QStringLiteral("NULL|0"));
    // A rate type without a single rate. Moving the gross list to it takes the rate away without
    // deleting the fixture's rates.
    const QString bareTkr = key(f.s, "G_TKR_ID");
    ASSERT_TRUE(f.s.run(QStringLiteral("INSERT INTO TYPY_KURSU (ID, KOD) VALUES (%1, 'PUSTY')").arg(bareTkr)));
    ASSERT_TRUE(f.s.run(
        QStringLiteral("UPDATE CENNIKI SET FK_TKR = %1, NIEAKTYWNY = 1 WHERE ID = %2").arg(bareTkr, f.grossList)));
    // The price itself is still 3.70 EUR, yet its PLN value is 0.00 and the rate 0 with no day.
    // The list was made inactive in the same update, and the view still returns its prices, with
    // the flag set to 1.
    EXPECT_EQ(f.s.value(QStringLiteral("SELECT CAST(CENA_PLN AS NUMERIC(18,2)) || '|' || KURS || '|' || "
                                       "COALESCE(KURS_Z_DNIA, '-') || '|' || NIEAKTYWNY FROM V_CENY WHERE ID = %1")
                            .arg(f.grossPrice)),
              QStringLiteral("0.00|0.000000|-|1"));
}

TEST(PriceViews, ProposedUpdatesShowBothPricesInTheListsCurrencyAndBothMargins)
{
    SalePriceFixture f;
    // CENA is written along with CENA_WALUTA because proposal() copies it as the old price.
    f.set(f.netPrice, QStringLiteral("CENA_WALUTA = 12.50, CENA = 12.50"));
    f.set(f.grossPrice, QStringLiteral("CENA_WALUTA = 3.70, CENA = 13.01"));
    // The purchase price rises from 10 to 12 in this proposal while the product's own stays at 10.
    // The margins expected below use 12, so they must come from the proposal row.
    const QString onNet = proposal(f.s, f.netPrice, "15", "10", "12");
    // Here the new purchase price is 10: the old margin is (13.01 - 10) / 10 = 30.10 percent and
    // the new one (13 - 10) / 10 = 30.00 percent.
    const QString onGross = proposal(f.s, f.grossPrice, "13", "8", "10");
    const QString query = QStringLiteral(
        "SELECT CNN_KOD || '|' || CNN_BRUTTO || '|' || WLT_KOD || '|' || CAST(CENA_SPRZEDAZY_WALUTA AS NUMERIC(18,2)) "
        "|| '|' || CAST(CENA_SPRZEDAZY_WALUTA_STARA AS NUMERIC(18,2)) || '|' || CAST(MARZA_STARA AS NUMERIC(18,2)) "
        "|| '|' || CAST(MARZA_NOWA AS NUMERIC(18,2)) || '|' || PRD_KOD || '|' || SVT_KOD FROM "
        "V_AKTUALIZACJA_CEN_SPRZEDAZY WHERE ID = %1");
    // Both margins over the current purchase price: (12.50 - 12) / 12 and (15 - 12) / 12.
    EXPECT_EQ(f.s.value(query.arg(onNet)), QStringLiteral("NETTO-PLN|0|PLN|15.00|12.50|4.17|25.00|WYCENIANY|23%"));
    // 13 / 4.3215 = 3.01 EUR net, 3.70 gross; the current 3.70 gross is 13.01 PLN net.
    EXPECT_EQ(f.s.value(query.arg(onGross)), QStringLiteral("BRUTTO-EUR|1|EUR|3.70|3.70|30.10|30.00|WYCENIANY|23%"));
}

TEST(ContractorProducts, LinkViewShowsTheRateOfItsCurrencyAndItsContactPerson)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("ZAWOR"));
    const QString supplier = key(s, "G_KNT_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, NAZWA2, MIASTO) VALUES (%1, 'HYDRO', "
                                     "'Hydro', 'Sp. z o.o.', 'Gdańsk')")
                          .arg(supplier)));
    // The contact person takes its key from the generator when none is given.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (FK_KNT, NAZWISKO, IMIE, TELEFON_DOMYSLNY) VALUES "
                                     "(%1, 'Kowal', 'Anna', '600100200')")
                          .arg(supplier)));
    const QString person = s.value(QStringLiteral("SELECT ID FROM OSOBY_KONTAKTOWE WHERE NAZWISKO = 'Kowal'"));
    // The key is put into SQL text below; an empty one would make those statements invalid and
    // hide the real cause, so the test stops here.
    ASSERT_FALSE(person.isEmpty());

    // Rates of currency 2: an older one, the newest not later than today, and one still ahead.
    const char *rates[][2] = {{"CURRENT_DATE - 30", "4.1"}, {"CURRENT_DATE - 1", "4.3"}, {"CURRENT_DATE + 5", "9.9"}};
    // The days are SQL expressions and go in without quotes, so they are counted from the day of
    // the run and the test does not age. The view must choose 4.3 over the older 4.1 and over 9.9,
    // whose day has not come yet.
    for (const auto &rate : rates)
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, DATA, KURS, FK_TKR) VALUES (%1, 2, %2, "
                                         "%3, 1)")
                              .arg(key(s, "G_KWL_ID"), QLatin1String(rate[0]), QLatin1String(rate[1]))));

    // The keys are drawn in this order so that the euro link has the lower one.
    const QString inEuro = key(s, "G_KNT2PRD_ID");
    const QString inBase = key(s, "G_KNT2PRD_ID");
    // A price of 10 at rate 4.3 should show as 43.000000 PLN, and the factor 3 over 2 as
    // "3.0000/2.0000".
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, CENA_ZAKUPU, FK_WLT, FK_K2P_OKN, "
                                     "JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK) VALUES (%1, %2, %3, 10, 2, %4, "
                                     "3, 2)")
                          .arg(inEuro, prd, supplier, person)));
    // The contact person and the factor are left out on purpose: the view must show a missing
    // person as NULL and the factor as 1 over 1.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, CENA_ZAKUPU, FK_WLT) VALUES (%1, %2, "
                                     "%3, 7, 1)")
                          .arg(inBase, prd, supplier)));

    // The rate's day is shown as its distance from today, -1 for yesterday's rate, so the expected
    // text stays the same on any day. COALESCE guards the columns that are NULL for a link without
    // a contact person or without a rate.
    const QString row = QStringLiteral(
        "SELECT KNT_KOD || '|' || KNT_NAZWA2 || '|' || KNT_MIASTO || '|' || COALESCE(OKN_IMIE_NAZWISKO, '-') || '|' "
        "|| COALESCE(OKN_TELEFON_DOMYSLNY, '-') || '|' || COALESCE(KWL_DATA - CURRENT_DATE, '-') || '|' || "
        "COALESCE(KWL_KURS, '-') || '|' || CENA_NETTO_PLN || '|' || PRZELICZNIK_OPIS || '|' || PRD_KOD FROM "
        "V_KNT_2_PRD WHERE ID = %1");
    EXPECT_EQ(s.value(row.arg(inEuro)),
              QStringLiteral("HYDRO|Sp. z o.o.|Gdańsk|Anna Kowal|600100200|-1|4.300000|43.000000|3.0000/2.0000|ZAWOR"));
    // In the base currency no rate is looked up: both rate columns are empty and the PLN price
    // equals the purchase price of 7.
    EXPECT_EQ(s.value(row.arg(inBase)), QStringLiteral("HYDRO|Sp. z o.o.|Gdańsk|-|-|-|-|7.000000|1.0000/1.0000|ZAWOR"));

    // A deleted contact person leaves the link without one.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM OSOBY_KONTAKTOWE WHERE ID = %1").arg(person)));
    // The reference is cleared to NULL and the link itself stays; 0 is just how the query shows
    // the NULL.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(FK_K2P_OKN, 0) FROM KNT_2_PRD WHERE ID = %1").arg(inEuro)),
              QStringLiteral("0"));
    // Neither link has a contact person now and the view still returns both, so it must not
    // require one.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_KNT_2_PRD WHERE FK_PRD = %1").arg(prd)),
              QStringLiteral("2"));
    // The session must have recorded no refused statement during the test; if it did, the last one
    // is printed.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The valuation tables and the test lines through their records with the table layer's checks, and
// the two views of the test lines.
#include "StockDbSupport.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <gtest/gtest.h>

namespace {

// One insert to try: the values to give, the columns to send empty, and what the table layer must
// answer. The expectation is the pair of result and field, so a refusal that names the wrong
// column also fails.
struct ValuationCase
{
    const char *label;
    const char *table;
    // Column and value. A value that is one of the keys "@DEW", "@DPZ" or "@PRD" stands for a
    // record made during the test; other values go in as written.
    std::vector<std::pair<const char *, const char *>> row;
    // Columns sent with the table layer's own empty value. They are written after the row, so a
    // column named in both lists would end up empty.
    std::vector<const char *> empty;
    // 1 for an accepted insert, -102 for a required column left empty; the field is then that
    // column's name, and "" on success.
    int result;
    const char *field;
};

// The accepted cases matter as much as the refused ones: "a run without its day" sends three empty
// dates and still expects 1, which shows that the dates are optional while the count is not. The
// refused TESTY cases each drop a single column from the full test line, so the column named in
// the answer can only be the one left out.
const ValuationCase kValuationCases[] = {
    // A run as the valuation starts it: the count 0, no EKSPORT.
    {"a run",
     "WYCENA_ROZCHODU",
     {{"DATA_OD", "2026-01-01"},
      {"DATA_DO", "2026-01-31"},
      {"UZT_ID", "5"},
      {"DATA_WYCENY", "2026-02-01"},
      {"LICZBA_WYCENIONYCH_POZYCJI", "0"}},
     {},
     1,
     ""},
    {"a run without its day",
     "WYCENA_ROZCHODU",
     {{"UZT_ID", "5"}, {"LICZBA_WYCENIONYCH_POZYCJI", "0"}},
     {"DATA_WYCENY", "DATA_OD", "DATA_DO"},
     1,
     ""},
    {"a run without its count",
     "WYCENA_ROZCHODU",
     {{"UZT_ID", "5"}},
     {"LICZBA_WYCENIONYCH_POZYCJI"},
     -102,
     "LICZBA_WYCENIONYCH_POZYCJI"},
    {"a detail",
     "ROZCHODY_SZCZEGOLY",
     {{"FK_DPZ", "@DPZ"},
      {"RD_FK_DEW", "@DEW"},
      {"RD_FK_PRD", "@PRD"},
      {"RD_FK_MGZ", "1"},
      {"FK_DPZ_ZRODLO_PRZYCHODU", "@DPZ"},
      {"ILOSC", "2"},
      {"RD_CENA_ZAKUPU", "3.5"},
      {"ALGORYTM", "1"},
      {"NIESTANOWY", "0"},
      {"ZWROCONO", "0"}},
     {"RD_DATA_EWIDENCJI"},
     1,
     ""},
    {"a detail without its method",
     "ROZCHODY_SZCZEGOLY",
     {{"FK_DPZ", "@DPZ"}, {"FK_DPZ_ZRODLO_PRZYCHODU", "@DPZ"}},
     {"ALGORYTM"},
     -102,
     "ALGORYTM"},
    {"a test line",
     "TESTY",
     {{"TEST_ID", "STANY"}, {"CO_KOD", "PRD"}, {"CO_ID", "1"}, {"ILOSC", "1"}, {"CENA", "0"}},
     {"OPIS", "FK_LGW"},
     1,
     ""},
    {"no test",
     "TESTY",
     {{"CO_KOD", "PRD"}, {"CO_ID", "1"}, {"ILOSC", "1"}, {"CENA", "0"}},
     {"TEST_ID"},
     -102,
     "TEST_ID"},
    {"no subject code",
     "TESTY",
     {{"TEST_ID", "STANY"}, {"CO_ID", "1"}, {"ILOSC", "1"}, {"CENA", "0"}},
     {"CO_KOD"},
     -102,
     "CO_KOD"},
    {"no subject",
     "TESTY",
     {{"TEST_ID", "STANY"}, {"CO_KOD", "PRD"}, {"ILOSC", "1"}, {"CENA", "0"}},
     {"CO_ID"},
     -102,
     "CO_ID"},
    {"no quantity",
     "TESTY",
     {{"TEST_ID", "STANY"}, {"CO_KOD", "PRD"}, {"CO_ID", "1"}, {"CENA", "0"}},
     {"ILOSC"},
     -102,
     "ILOSC"},
    {"no price",
     "TESTY",
     {{"TEST_ID", "STANY"}, {"CO_KOD", "PRD"}, {"CO_ID", "1"}, {"ILOSC", "1"}},
     {"CENA"},
     -102,
     "CENA"},
};

// A document with one line of a new product; the keys under "@DEW", "@DPZ" and "@PRD".
std::map<QString, QString> documentLine(DictionarySession &s, const QString &code)
{
    std::map<QString, QString> keys;
    // The order of the three steps is fixed by the keys: the line's insert needs the product and
    // the document, so both must exist first.
    keys[QStringLiteral("@PRD")] = sysdict::product(s, QStringLiteral("PRD-") + code);
    // The text is joined with + and not filled through arg(), so that %1 is still there for
    // stockdb::add, which puts the new key in its place.
    keys[QStringLiteral("@DEW")] = stockdb::add(
        s, "G_DEW_ID",
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_MGZ, FK_DKM, KOD, DATA_WYSTAWIENIA, DATA_EWIDENCJI) "
                       "VALUES (%1, 1, 1, '")
            + code + QStringLiteral("', '2026-03-02', '2026-03-03')"));
    // The line has number 4 and its own product code 'X', which differs from the product's real
    // code. A view that shows PRD-... has therefore read the product and not the line.
    keys[QStringLiteral("@DPZ")] = stockdb::add(
        s, "G_DPZ_ID",
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, LP, ILOSC) VALUES (%1, ")
            + keys[QStringLiteral("@DEW")] + u',' + keys[QStringLiteral("@PRD")] + QStringLiteral(", 1, 'X', 4, 2)"));
    return keys;
}

}   // namespace

TEST(IssueValuation, TheChecksRefuseWhatMustBeGiven)
{
    // Each case gets its own session, because documentLine inserts the same document and product
    // codes on each pass.
    for (const ValuationCase &c : kValuationCases) {
        SCOPED_TRACE(c.label);
        DictionarySession s;
        const auto keys = documentLine(s, QStringLiteral("WRZ/1"));
        // The key as the callers draw it, from the generator named after the identifier.
        const QString generator = QStringLiteral("G_") + QLatin1String(sysdict::record(c.table).identifier.text).mid(3)
            + QStringLiteral("_ID");
        // mid(3) cuts the three-character prefix from the identifier: MI_WRZ gives WRZ and so
        // G_WRZ_ID. The temporary byte array lives until the end of the full expression, so the
        // pointer from constData() is valid during the call.
        TvynRecord values{{QStringLiteral("ID"), sysdict::key(s, generator.toLatin1().constData())}};
        for (const auto &[column, value] : c.row) {
            const auto key = keys.find(QLatin1String(value));
            // A text that is not found among the keys is an ordinary value, so "5" is stored as
            // "5" while "@DPZ" becomes the key of the line just made.
            values[QLatin1String(column)] = key == keys.end() ? QString::fromUtf8(value) : key->second;
        }
        for (const char *column : c.empty)
            values[QLatin1String(column)] = sysdict::emptyValue(s, c.table, column);
        sysdict::expectInsert(s, c.table, values, c.result, c.field);
    }
}

TEST(IssueValuation, TheDatabaseFillsWhatTheInsertsLeaveOut)
{
    DictionarySession s;
    // EKSPORT, ZAMKNIETA and FK_LGW are left out on purpose; the query below looks at what they
    // hold afterwards.
    TvynRecord run{{QStringLiteral("UZT_ID"), QStringLiteral("5")},
                   {QStringLiteral("LICZBA_WYCENIONYCH_POZYCJI"), QStringLiteral("0")}};
    // The valuation draws the run's key itself.
    run[QStringLiteral("ID")] = sysdict::key(s, "G_WRZ_ID");
    ASSERT_EQ(sysdict::insert(s, "WYCENA_ROZCHODU", run), 1);
    // In SQL a NULL in a || chain makes the whole text NULL. COALESCE therefore turns the empty
    // FK_LGW into -1, while a NULL in EKSPORT or ZAMKNIETA would spoil the text and fail the
    // comparison.
    EXPECT_EQ(
        s.value(
            QStringLiteral(
                "SELECT EKSPORT || '|' || ZAMKNIETA || '|' || COALESCE(FK_LGW, -1) FROM WYCENA_ROZCHODU WHERE ID = ")
            + run[QStringLiteral("ID")]),
        QStringLiteral("0|0|-1"));
    // A test line gets its key, day and time from the database; two equal lines are allowed.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(s.run(QStringLiteral(
            "INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, FK_LGW) VALUES ('STANY', 'PRD', 1, 1, 0, 901)")));
    // COUNT(DISTINCT ID) skips NULLs and repeats, so 2 means that both lines got a key and that
    // the keys differ. The login 901 keeps other lines out of the count.
    EXPECT_EQ(
        s.value(QStringLiteral(
            "SELECT COUNT(DISTINCT ID) FROM TESTY WHERE FK_LGW = 901 AND DATA = CURRENT_DATE AND CZAS IS NOT NULL")),
        QStringLiteral("2"));
}

TEST(IssueValuation, CaptionsAndTheUncalledProcedure)
{
    DictionarySession s;
    TvynTable &runs = s.table(QStringLiteral("WYCENA_ROZCHODU"));
    EXPECT_EQ(runs.getDescription(QStringLiteral("DATA_OD")), QStringLiteral("Wycena od"));
    EXPECT_EQ(runs.getDescription(QStringLiteral("LICZBA_WYCENIONYCH_POZYCJI")), QStringLiteral("Wycenionych pozycji"));
    // Its record only, with the four parameters: two outputs, then the period as dates.
    QStringList parameters;
    // Each parameter becomes its name, '<' for an input or '>' for an output, and its type number,
    // as in PI_DATA_OD<3. Joining them in record order makes a changed order, direction or type
    // fail, without running the procedure.
    for (const vyn::dict::Param &p : sysdict::record("P_DEW_RZ_WYCEN").params)
        parameters << QLatin1String(p.name) + (p.direction == vyn::dict::pIn ? u'<' : u'>')
                + QString::number(int(p.type));
    EXPECT_EQ(parameters.join(u' '), QStringLiteral("PO_WYNIK>0 PO_WYCENIONYCH_POZYCJI>0 PI_DATA_OD<3 PI_DATA_DO<3"));
}

TEST(TestLines, DeletingOneLoginsLinesLeavesTheOthers)
{
    DictionarySession s;
    // Two lines for 911 and one for 912, so that a delete that stops after one line and a delete
    // that takes too much both show up.
    for (const char *login : {"911", "911", "912"})
        ASSERT_TRUE(s.run(
            QStringLiteral(
                "INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, FK_LGW) VALUES ('STANY', 'PRD', 1, 1, 0, %1)")
                .arg(QLatin1String(login))));
    // The features' delete: a where-condition from the one pair (FK_LGW, the login).
    TvynTable &lines = s.table(QStringLiteral("TESTY"));
    const TvynRecord login{{QStringLiteral("FK_LGW"), QStringLiteral("911")}};
    // Here only some deletion is required; the exact effect is checked by the list that follows.
    EXPECT_GT(lines.DeleteWhere(lines.MakeWhere(&login, QString()), &s.tech()), 0);
    // LIST writes one entry per remaining line, so a surviving 911 would show up beside 912, and
    // an overly wide delete would leave no 912.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(FK_LGW) FROM TESTY WHERE FK_LGW IN (911, 912)")),
              QStringLiteral("912"));
}

TEST(TestLines, TheViewsShowTheirLines)
{
    DictionarySession s;
    const auto keys = documentLine(s, QStringLiteral("TST/1"));
    const QString line = keys.at(QStringLiteral("@DPZ"));
    // The subject is the document line itself, so the view has to reach the document and the
    // product through that line's key.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, OPIS, FK_LGW) VALUES "
                                     "('WYCENA', 'DPZ', %1, 2, 0, 'Cena zerowa', 921)")
                          .arg(line)));
    // %1 is used twice: the product is both the subject (CO_ID) and the PRD_ID, while the document
    // comes from DEW_ID.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, DEW_ID, PRD_ID, MGZ_ID, "
                                     "FK_LGW) VALUES ('STANY_ILOSC', 'PRD', %1, 1.5, 2.25, %2, %1, 1, 921)")
                          .arg(keys.at(QStringLiteral("@PRD")), keys.at(QStringLiteral("@DEW")))));
    // Login 921 owns two test lines, but the expected text has one entry, so the STANY_ILOSC line
    // must stay out of this view. The 4 is the LP set in documentLine, and the date is the later
    // of the document's two dates.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT LIST(TEST_ID || '|' || LP || '|' || DEW_KOD || '|' || DATA_EWIDENCJI || '|' || PRD_KOD) "
                  "FROM V_TESTY_WYCENA_ROZCHODU WHERE FK_LGW = 921")),
              QStringLiteral("WYCENA|4|TST/1|2026-03-03|PRD-TST/1"));
    // The differences are the stored ILOSC and CENA with four decimals: 1.5 shows as 1.5000 and
    // 2.25 as 2.2500.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ROZNICA_ILOSCI || '|' || ROZNICA_KWOTY_CENY || '|' || DEW_KOD || '|' || "
                                     "PRD_KOD || '|' || MGZ_SYGNATURA "
                                     "FROM V_TESTY WHERE FK_LGW = 921 AND TEST_ID = 'STANY_ILOSC'")),
              QStringLiteral("1.5000|2.2500|TST/1|PRD-TST/1|MG"));
    // The record's 18 columns in order, then FK_LGW.
    QStringList record;
    for (const vyn::dict::Column &c : sysdict::record("V_TESTY").columns)
        record << QLatin1String(c.name);
    record << QStringLiteral("FK_LGW");
    EXPECT_EQ(record.size(), 19);
    // The system table pads its names with blanks, hence TRIM. The inner query sorts by position
    // so that the names are listed in the view's own column order.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM (SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS "
                  "WHERE RDB$RELATION_NAME = 'V_TESTY' ORDER BY RDB$FIELD_POSITION)")),
              record.join(u','));
}

TEST(StockRecords, TheKindsOfRecordUnderEachIdentifier)
{
    // Two letters, as for MI_TST, mean that records of two kinds share the identifier; a record
    // added or dropped under one of these identifiers changes its text.
    const std::pair<const char *, const char *> slots[] = {
        {"MI_LKL", "T"},   {"MI_PLK", "TV"}, {"MI_DPZLKL", "V"}, {"SPI_P_LKL_KOLEJNOSC", "P"}, {"MI_TST", "TV"},
        {"MI_TWCRZ", "V"}, {"MI_WRZ", "T"},  {"MI_RSZ", "T"},    {"SPI_P_DEW_RZ_WYCEN", "P"}};
    for (const auto &[identifier, kinds] : slots)
        EXPECT_EQ(sysdict::kindsUnder(identifier), QLatin1String(kinds)) << identifier;
}

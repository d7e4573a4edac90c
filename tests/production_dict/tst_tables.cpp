// SPDX-License-Identifier: GPL-3.0-or-later
// The production tables through their records with the table layer's required and unique checks on:
// what may stay empty is saved, what may not is refused naming the column; and what the database
// keeps of its own (keys from the generators, the defaults of a new order and item, the quantities
// of a registration deleted with it).
#include "ProdDictSupport.h"
#include "uvynTable.h"

#include <gtest/gtest.h>

namespace {

// Drives inserts from a table of cases through the table layer, then writes plain SQL to see what
// the database does without that layer. Each case starts from a valid row, replaces or empties
// some columns, and compares the result code and the named column. The rows refer to production
// rows created in the session by markers such as "@ZPR", which are exchanged for real keys just
// before the insert. The later tests take keys from the same helper and check generated keys,
// defaults, cascading deletes and foreign keys.
class Tables : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
};

// One insert: a valid row of the table ("@…" the keys of the session's production rows), the
// columns given empty, and the result with the column it names.
struct Case
{
    // Also selects the valid row, so the name must be known to validRow.
    const char *table;
    // Values laid over the valid row; when left as {} the valid row is used unchanged.
    std::vector<std::pair<const char *, const char *>> row;
    // Emptied last, so a column named here ends up empty even if row gives it a value.
    std::vector<const char *> empty;
    // Positive when the row is saved, -102 when a required column is empty, -103 when a unique
    // value is already taken. A positive value also turns on the read-back of the emptied columns.
    int result;
    // The column the refusal must name, or "" for a row that is saved.
    const char *field;
};

// The code must differ from ZP-BAZA, which the session's own order already uses; the duplicate
// case puts exactly that code in.
const std::vector<std::pair<const char *, const char *>> kOrder = {{"FK_MGZ", "1"},
                                                                   {"FK_DKM", "@DKM"},
                                                                   {"FK_GPR", "1"},
                                                                   {"NUMER", "2"},
                                                                   {"SERIA", "A"},
                                                                   {"KOD", "ZP-NOWE"},
                                                                   {"STATUS", "0"},
                                                                   {"ID_ZLECENIE_NADRZEDNE", "0"},
                                                                   {"NUMER_WEWNETRZNY", "W1"},
                                                                   {"TYDZIEN_PRODUKCYJNY", "12"},
                                                                   {"PRIORYTET", "3"},
                                                                   {"DATA_WYSTAWIENIA", "2026-03-01"},
                                                                   {"PLANOWANA_DATA_ROZPOCZECIA", "2026-03-02"},
                                                                   {"PLANOWANA_DATA_ZAKONCZENIA", "2026-03-09"},
                                                                   {"TERMIN_WYKONANIA", "2026-03-10"}};
// FK_NSR is required, yet "0" passes: the check asks whether a value was given, and zero is one.
// The two keys to other rows may be left out.
const std::vector<std::pair<const char *, const char *>> kItem = {
    {"FK_ZPR", "@ZPR"},      {"STATUS", "1"},      {"FK_NSR", "0"},
    {"NUMER_PARTII", "P/2"}, {"ZPRPZ_ILOSC", "5"}, {"FK_ZPRPZ_DEW_ZAMOWIENIE", "@ZO"}};
// FK_DPZ is the required column here and is satisfied by 0, while the three keys with markers may
// all be empty at once.
const std::vector<std::pair<const char *, const char *>> kUsage = {{"FK_ZSR_ZPRPZ", "@ZPRPZ"},
                                                                   {"FK_ZSR_EPR", "@EPR"},
                                                                   {"FK_ZSR_SRC", "@SRC"},
                                                                   {"FK_DPZ", "0"},
                                                                   {"ILOSC_ZUZYTA", "1.5"}};
// Only the item's key is required. A row may be saved with neither document, but a document key
// that is given must exist, as the last test shows.
const std::vector<std::pair<const char *, const char *>> kDocuments = {
    {"FK_ZPRPZ", "@ZPRPZ"}, {"FK_DEW_ROZCHOD", "@RSP"}, {"FK_DEW_PRZYCHOD", "@RPR"}};
// Three required keys hold 0, which counts as given. The code is deliberately one that is already
// in use, because stage codes may repeat.
const std::vector<std::pair<const char *, const char *>> kStage = {
    {"FK_ZPRPZ", "@ZPRPZ"},
    {"FK_OTC", "1"},
    {"KOD", "E-BAZA"},
    {"FK_PRC", "0"},
    {"FK_GPD", "0"},
    {"FK_UZT", "0"},
    {"FK_MSZ", "1"},
    {"FK_EPR_TOP", "@TOP"},
    {"NOTATKA", "uwaga"},
    {"DATA_ROZPOCZECIA_OPERACJI", "2026-03-02 08:00:00"},
    {"DATA_ZAKONCZENIA_OPERACJI", "2026-03-02 16:00:00"}};
// The order and FK_ECZ_PRC are required even though the stage and the item may be missing, so a
// registration can belong to an order alone.
const std::vector<std::pair<const char *, const char *>> kTime = {{"FK_ECZ_PRC", "1"},
                                                                  {"FK_ECZ_EPR", "@EPR"},
                                                                  {"FK_ECZ_ZPRPZ", "@ZPRPZ"},
                                                                  {"FK_ECZ_ZPR", "@ZPR"},
                                                                  {"CZAS", "60"},
                                                                  {"ILOSC", "2"},
                                                                  {"DATA_START", "2026-03-02 08:00:00"},
                                                                  {"DATA_STOP", "2026-03-02 09:00:00"}};
// A quantity cannot be saved without its registration; the other key is optional.
const std::vector<std::pair<const char *, const char *>> kQuantity = {
    {"FK_EIL_ECZ", "@ECZ"}, {"ILOSC", "1"}, {"FK_EIL_CZN", "@CZN"}};
// As with the time registrations, FK_PPR_PRC and the order are required and the more detailed keys
// are not.
const std::vector<std::pair<const char *, const char *>> kAssignment = {{"FK_PPR_AGR", "@AGR"},
                                                                        {"FK_PPR_PRC", "1"},
                                                                        {"FK_PPR_EPR", "@EPR"},
                                                                        {"FK_PPR_ZPRPZ", "@ZPRPZ"},
                                                                        {"FK_PPR_ZPR", "@ZPR"}};

// A refusal names a single column, so each -102 case empties just one; a case that must be saved
// can empty several together. Two cases save an order with the code ZP-NOWE although KOD is
// unique, which works because each case has its own session.
const Case kCases[] = {
    {"ZLECENIE_PRODUKCYJNE", kOrder, {}, 1, ""},
    {"ZLECENIE_PRODUKCYJNE", {{"KOD", "ZP-BAZA"}}, {}, -103, "KOD"},
    {"ZLECENIE_PRODUKCYJNE", {}, {"KOD"}, -102, "KOD"},
    {"ZLECENIE_PRODUKCYJNE",
     {},
     {"PRIORYTET", "SERIA", "NUMER_WEWNETRZNY", "DATA_WYSTAWIENIA", "PLANOWANA_DATA_ROZPOCZECIA",
      "PLANOWANA_DATA_ZAKONCZENIA", "TERMIN_WYKONANIA"},
     1,
     ""},
    {"ZLECENIE_PRODUKCYJNE", {}, {"TYDZIEN_PRODUKCYJNY"}, -102, "TYDZIEN_PRODUKCYJNY"},
    {"ZLECENIE_PRODUKCYJNE", {}, {"ID_ZLECENIE_NADRZEDNE"}, -102, "ID_ZLECENIE_NADRZEDNE"},
    {"ZLECENIE_PRODUKCYJNE_POZYCJE", {}, {"FK_ZPR", "FK_ZPRPZ_DEW_ZAMOWIENIE"}, 1, ""},
    {"ZLECENIE_PRODUKCYJNE_POZYCJE", {}, {"NUMER_PARTII"}, -102, "NUMER_PARTII"},
    {"ZLECENIE_PRODUKCYJNE_POZYCJE", {}, {"FK_NSR"}, -102, "FK_NSR"},
    {"ZUZYCIE_SUROWCOW", {}, {"FK_ZSR_ZPRPZ", "FK_ZSR_EPR", "FK_ZSR_SRC"}, 1, ""},
    {"ZUZYCIE_SUROWCOW", {}, {"FK_DPZ"}, -102, "FK_DPZ"},
    {"DOKUMENTY_PRODUKCJA", {}, {"FK_DEW_ROZCHOD", "FK_DEW_PRZYCHOD"}, 1, ""},
    {"DOKUMENTY_PRODUKCJA", {}, {"FK_ZPRPZ"}, -102, "FK_ZPRPZ"},
    // A second stage with the code of the session's stage.
    {"ETAPY_PRODUKCJI",
     {},
     {"FK_MSZ", "FK_EPR_TOP", "NOTATKA", "DATA_ROZPOCZECIA_OPERACJI", "DATA_ZAKONCZENIA_OPERACJI"},
     1,
     ""},
    {"ETAPY_PRODUKCJI", {}, {"KOD"}, -102, "KOD"},
    {"ETAPY_PRODUKCJI", {}, {"FK_PRC"}, -102, "FK_PRC"},
    {"ETAPY_PRODUKCJI", {}, {"FK_GPD"}, -102, "FK_GPD"},
    {"ETAPY_PRODUKCJI", {}, {"FK_UZT"}, -102, "FK_UZT"},
    {"ETAPY_CZASY", {}, {"FK_ECZ_EPR", "FK_ECZ_ZPRPZ", "DATA_STOP"}, 1, ""},
    {"ETAPY_CZASY", {}, {"FK_ECZ_PRC"}, -102, "FK_ECZ_PRC"},
    {"ETAPY_CZASY", {}, {"FK_ECZ_ZPR"}, -102, "FK_ECZ_ZPR"},
    {"ETAPY_CZASY", {}, {"CZAS"}, -102, "CZAS"},
    {"ETAPY_CZASY", {}, {"ILOSC"}, -102, "ILOSC"},
    {"ETAPY_ILOSCI", {}, {"FK_EIL_CZN"}, 1, ""},
    {"ETAPY_ILOSCI", {}, {"FK_EIL_ECZ"}, -102, "FK_EIL_ECZ"},
    {"PRZYDZIAL_PRACOWNIKOW", {}, {"FK_PPR_AGR", "FK_PPR_EPR", "FK_PPR_ZPRPZ"}, 1, ""},
    {"PRZYDZIAL_PRACOWNIKOW", {}, {"FK_PPR_PRC"}, -102, "FK_PPR_PRC"},
    {"PRZYDZIAL_PRACOWNIKOW", {}, {"FK_PPR_ZPR"}, -102, "FK_PPR_ZPR"},
};

// The valid row of a table.
const std::vector<std::pair<const char *, const char *>> &validRow(const QString &table)
{
    // Built once, on the first call, and holds pointers to the constant rows above rather than
    // copies. A table used in kCases but absent here makes at() throw std::out_of_range, so a new
    // table needs an entry in both places.
    static const std::map<QString, const std::vector<std::pair<const char *, const char *>> *> rows = {
        {QStringLiteral("ZLECENIE_PRODUKCYJNE"), &kOrder}, {QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE"), &kItem},
        {QStringLiteral("ZUZYCIE_SUROWCOW"), &kUsage},     {QStringLiteral("DOKUMENTY_PRODUKCJA"), &kDocuments},
        {QStringLiteral("ETAPY_PRODUKCJI"), &kStage},      {QStringLiteral("ETAPY_CZASY"), &kTime},
        {QStringLiteral("ETAPY_ILOSCI"), &kQuantity},      {QStringLiteral("PRZYDZIAL_PRACOWNIKOW"), &kAssignment},
    };
    return *rows.at(table);
}

using sysdict::emptyValue;

TEST_F(Tables, TheChecksRefuseWhatMustBeGivenAndSaveWhatMayStayEmpty)
{
    for (const Case &c : kCases) {
        // Opened inside the loop so that rows saved by one case cannot collide with those of the
        // next.
        DictionarySession s;
        const auto keys = proddict::productionRows(s);
        // Exchanges a marker for the session's key and passes other text through: "@ZPR" becomes
        // the ID of the order, "W1" stays "W1". A misspelt marker is not reported here; it would
        // reach the insert as plain text.
        const auto resolved = [&keys](const char *value) {
            const auto key = keys.find(QLatin1String(value));
            return key == keys.end() ? QString::fromUtf8(value) : key->second;
        };
        // Filled in three passes: valid row, the case's values, then the empties. A later pass
        // overwrites an earlier one, so their order matters.
        TvynRecord values;
        for (const auto &[column, value] : validRow(QLatin1String(c.table)))
            values[QLatin1String(column)] = resolved(value);
        // Describes the case in failure messages, for example "ZLECENIE_PRODUKCYJNE KOD=ZP-BAZA".
        std::string trace = c.table;
        for (const auto &[column, value] : c.row) {
            values[QLatin1String(column)] = resolved(value);
            trace += std::string(" ") + column + "=" + value;
        }
        for (const char *column : c.empty) {
            // What counts as empty depends on the column, so the value is asked for by table and
            // column instead of being written as "" everywhere.
            values[QLatin1String(column)] = emptyValue(s, c.table, column);
            trace += std::string(" ") + column + " empty";
        }
        SCOPED_TRACE(trace);
        sysdict::expectInsert(s, c.table, values, c.result, c.field);
        // What was given empty is stored empty: a number or moment as NULL, a text as NULL or ''.
        if (c.result > 0) {
            // Drops the first three characters of the record's identifier to get the middle of the
            // generator's name: ZPR gives G_ZPR_ID.
            const QString generator = QLatin1String(sysdict::record(c.table).identifier.text).mid(3);
            for (const char *column : c.empty) {
                // GEN_ID with step 0 reads the generator without advancing it, which points at the
                // row just saved. The count is 1 only if that row exists and the column is empty
                // in it. An empty string from emptyValue marks a text column, where NULL and ''
                // are both accepted; otherwise NULL is demanded.
                EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = GEN_ID(G_%2_ID, 0) AND %3")
                                      .arg(QLatin1String(c.table), generator,
                                           emptyValue(s, c.table, column).isEmpty()
                                               ? QStringLiteral("COALESCE(%1, '') = ''").arg(QLatin1String(column))
                                               : QStringLiteral("%1 IS NULL").arg(QLatin1String(column)))),
                          QStringLiteral("1"))
                    << column;
            }
        }
    }
}

TEST_F(Tables, NewRowsTakeTheirKeysAndDefaultsFromTheDatabase)
{
    DictionarySession s;
    const auto keys = proddict::productionRows(s, QStringLiteral("ZP-DOMYSLNE"));
    // Written without ID: each key is its generator's newest value; a new order is "Nowy" (0), a new
    // item "Planowanie" (1), flags and quantities 0.
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS || ':' || ID_ZLECENIE_NADRZEDNE || ':' || TYDZIEN_PRODUKCYJNY "
                                     "|| ':' || UZT_ID FROM ZLECENIE_PRODUKCYJNE WHERE ID = %1")
                          .arg(keys.at(QStringLiteral("@ZPR")))),
              QStringLiteral("0:0:0:0"));
    // Gives only the order and the batch number, leaving the rest to the defaults. A failure must
    // stop the test, as the generator would still point at an earlier item and the next check
    // would read the wrong row.
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (FK_ZPR, NUMER_PARTII) VALUES (%1, 'P/9')")
                  .arg(keys.at(QStringLiteral("@ZPR")))));
    // Joining with || yields NULL as soon as one part is NULL, so a single missing default spoils
    // the whole text.
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS || ':' || ANULOWANO || ':' || ZPRPZ_ILOSC || ':' || FK_NSR "
                                     "FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = GEN_ID(G_ZPRPZ_ID, 0)")),
              QStringLiteral("1:0:0.0000:0"));
    struct Insert
    {
        // The generator expected to supply the key of the row inserted into the table.
        const char *generator;
        const char *table;
        // The column list together with its VALUES part, appended after the table name; ID is left
        // out on purpose.
        QString columns;
    };
    // Each row gives little more than the keys to its parent rows. ODPADY appears here although
    // the cases above do not cover it.
    const Insert inserts[] = {
        {"G_ZPR_ID", "ZLECENIE_PRODUKCYJNE",
         QStringLiteral("(FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (1, %1, 1, 'ZP-BEZ-ID')").arg(proddict::OrderKind)},
        {"G_ZSR_ID", "ZUZYCIE_SUROWCOW",
         QStringLiteral("(FK_ZSR_ZPRPZ) VALUES (%1)").arg(keys.at(QStringLiteral("@ZPRPZ")))},
        {"G_DPR_ID", "DOKUMENTY_PRODUKCJA",
         QStringLiteral("(FK_ZPRPZ) VALUES (%1)").arg(keys.at(QStringLiteral("@ZPRPZ")))},
        {"G_EPR_ID", "ETAPY_PRODUKCJI",
         QStringLiteral("(FK_ZPRPZ, FK_OTC, KOD) VALUES (%1, 1, 'E2')").arg(keys.at(QStringLiteral("@ZPRPZ")))},
        {"G_ECZ_ID", "ETAPY_CZASY",
         QStringLiteral("(FK_ECZ_PRC, FK_ECZ_ZPR) VALUES (1, %1)").arg(keys.at(QStringLiteral("@ZPR")))},
        {"G_EIL_ID", "ETAPY_ILOSCI", QStringLiteral("(FK_EIL_ECZ) VALUES (%1)").arg(keys.at(QStringLiteral("@ECZ")))},
        {"G_PPR_ID", "PRZYDZIAL_PRACOWNIKOW",
         QStringLiteral("(FK_PPR_PRC, FK_PPR_ZPR) VALUES (1, %1)").arg(keys.at(QStringLiteral("@ZPR")))},
        {"G_ODP_ID", "ODPADY", QStringLiteral("(FK_ODP_RCP, FK_ODP_PRD) VALUES (1, 1)")},
    };
    for (const Insert &i : inserts) {
        SCOPED_TRACE(i.table);
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO %1 %2").arg(QLatin1String(i.table), i.columns)));
        // If the key had come from anywhere but the generator, the two numbers would part. The
        // comparison relies on no row of the table having an ID above the generator's current
        // value.
        EXPECT_EQ(s.value(QStringLiteral("SELECT MAX(ID) FROM %1").arg(QLatin1String(i.table))),
                  s.value(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(i.generator))));
    }
    s.clearRefusals();
}

TEST_F(Tables, ARegistrationDeletedTakesItsQuantitiesAndRowsMustNameWhatExists)
{
    DictionarySession s;
    const auto keys = proddict::productionRows(s);
    const QString ecz = keys.at(QStringLiteral("@ECZ"));
    // Two rows are added so that the delete has to remove several quantities, not just one.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ETAPY_ILOSCI (FK_EIL_ECZ, ILOSC) VALUES (%1, 1)").arg(ecz)));
    // The quantities are not deleted first: the statement must succeed while they still refer to
    // the registration, and take them along.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM ETAPY_CZASY WHERE ID = %1").arg(ecz)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ETAPY_ILOSCI WHERE FK_EIL_ECZ = %1").arg(ecz)),
              QStringLiteral("0"));

    // A key that names no row is refused (the back-end shows the failing statement).
    const QString none = QStringLiteral("999999");
    // Each statement has one key that names nothing, while its other keys are valid, so the
    // refusal can only come from that one. The warehouse and document kind of an order are
    // therefore tried in separate statements. The last three use columns that may be NULL, showing
    // that optional does not mean unchecked.
    const QString refused[] = {
        QStringLiteral("INSERT INTO ETAPY_ILOSCI (FK_EIL_ECZ) VALUES (%1)").arg(none),
        QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (FK_ZPRPZ, FK_OTC, KOD) VALUES (%1, 1, 'X')").arg(none),
        QStringLiteral("INSERT INTO DOKUMENTY_PRODUKCJA (FK_ZPRPZ) VALUES (%1)").arg(none),
        QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (FK_PPR_PRC, FK_PPR_ZPR) VALUES (1, %1)").arg(none),
        QStringLiteral("INSERT INTO ODPADY (FK_ODP_RCP, FK_ODP_PRD) VALUES (1, %1)").arg(none),
        QStringLiteral("INSERT INTO ETAPY_CZASY (FK_ECZ_PRC, FK_ECZ_ZPR) VALUES (1, %1)").arg(none),
        QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (%1, %2, 1, 'X')")
            .arg(none, proddict::OrderKind),
        QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (1, %1, 1, 'X')")
            .arg(none),
        QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (FK_ZPR, NUMER_PARTII, FK_ZPRPZ_DEW_ZAMOWIENIE) "
                       "VALUES (%1, 'X', %2)")
            .arg(keys.at(QStringLiteral("@ZPR")), none),
        QStringLiteral("INSERT INTO DOKUMENTY_PRODUKCJA (FK_ZPRPZ, FK_DEW_ROZCHOD) VALUES (%1, %2)")
            .arg(keys.at(QStringLiteral("@ZPRPZ")), none),
        QStringLiteral("INSERT INTO DOKUMENTY_PRODUKCJA (FK_ZPRPZ, FK_DEW_PRZYCHOD) VALUES (%1, %2)")
            .arg(keys.at(QStringLiteral("@ZPRPZ")), none),
    };
    for (const QString &sql : refused) {
        // Cleared before each statement so that the count of 1 below belongs to this statement
        // alone.
        s.clearRefusals();
        // Does not stop at the first failure, so one run shows every statement that was wrongly
        // accepted.
        EXPECT_FALSE(s.run(sql)) << sql.toStdString();
        EXPECT_EQ(s.refusals().size(), 1) << sql.toStdString();
    }
    // Removes the entry left by the last refused statement, which the loop itself does not clear.
    s.clearRefusals();
}

}   // namespace

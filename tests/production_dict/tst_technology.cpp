// SPDX-License-Identifier: GPL-3.0-or-later
// The technology and planning records on the real tables: their slots and captions, the table
// layer's checks, what the database keeps of its own (stage positions, one default recipe, norms
// from hours, minutes and seconds, a work centre's type, the built-in rows) and what the views
// deliver over rows written through the tables.
#include "ProdDictSupport.h"
#include "uAppInterface.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <gtest/gtest.h>

namespace {

using namespace vynSqlGlobal;

// Checks the dictionary at two levels: what is registered in memory, read through AppIF, and what
// a live database does with written rows. The first test needs only the registry; the others each
// open their own DictionarySession and build their rows in it. Rows go in either through the table
// records, where the column checks run, or as plain SQL, where only the database's own rules
// apply. Results mostly come back as one joined text from a single query, so one comparison covers
// several columns and their order. Steps inside a test build on each other, and an ASSERT stands
// where later lines need the row just written.
class Technology : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so that AppIF and its Tables, Views and Procs
    // are set up by the time a test reads them.
    static void SetUpTestSuite() { proddict::application(); }
};

// The number of an identifier named at run time.
int slot(const char *name)
{
    // The name is looked up while the test runs, which lets the loops below walk over lists of
    // names. An unknown name is reported as a failure with its text, and -1 comes back instead of
    // a read through the null pointer.
    const vyn::ident::Identifier *i = vyn::ident::find(name);
    EXPECT_NE(i, nullptr) << name;
    return i ? i->number : -1;
}

// Gives the engine's own marker for a null column value, so the tests write what the engine
// recognises and not a copy of the marker kept here. The RECEPTURY record serves only as a way to
// reach the engine.
QString null(DictionarySession &s)
{
    return s.table(QStringLiteral("RECEPTURY")).getDbE()->NullValue;
}

TEST_F(Technology, IdentifiersHoldTheirRecordsAndCaptions)
{
    // Each of these identifiers must have a record of both kinds, T for a table and V for a view,
    // under the same slot number.
    for (const char *id : {"MI_TPR", "MI_TOP", "MI_OPW", "MI_RCP", "MI_SRC", "MI_NCZ", "MI_MDF", "MI_MPZ", "MI_MDN",
                           "MI_OTC", "MI_CZN", "MI_TGN", "MI_GPRD"}) {
        EXPECT_EQ(sysdict::kindsUnder(id), QStringLiteral("TV")) << id;
        EXPECT_NE(AppIF->Tables.Val(slot(id)), nullptr) << id;
        EXPECT_NE(AppIF->Views.Val(slot(id)), nullptr) << id;
    }
    // These identifiers stand for views alone: the slot that holds the view must be empty in
    // Tables. A table registered here by mistake would turn the expected V into another text and
    // also fail the null check.
    for (const char *id : {"MI_TOPGN", "MI_RCP_TREE", "MI_OTCDST", "MI_OTC_TREE", "MI_GPDDST"}) {
        EXPECT_EQ(sysdict::kindsUnder(id), QStringLiteral("V")) << id;
        EXPECT_EQ(AppIF->Tables.Val(slot(id)), nullptr) << id;
        EXPECT_NE(AppIF->Views.Val(slot(id)), nullptr) << id;
    }
    EXPECT_EQ(sysdict::kindsUnder("MI_RCPWSZ"), QString());
    // These two view names cannot be derived from their identifiers, so each is pinned by its full
    // text.
    EXPECT_EQ(AppIF->Views.Val(IDX("MI_OTC_TREE"))->getName(), QStringLiteral("V_OTC_TGN_GPRC_TREE"));
    EXPECT_EQ(AppIF->Views.Val(IDX("MI_GPDDST"))->getName(), QStringLiteral("V_GPD_DISTINCT"));

    struct Caption
    {
        // The identifier selects one slot, which is then read twice, once in Tables and once in
        // Views.
        const char *identifier;
        const char *column;
        // The table and the view may caption the same column differently, so each has its own
        // expected text. MPZ_PRZEDZIAL, for instance, reads "Przedział" on the table and "Symbol"
        // on the view.
        const char *table;
        const char *view;
    };
    // Several entries expect the column's own name as the caption, such as KOD on the MI_TOP table
    // or MPZ_PRZEDZIAL_OD on the MI_MPZ view. Letter case counts too: the ID of MI_RCP is "Id" on
    // the table and "ID" on the view.
    const Caption captions[] = {
        {"MI_TOP", "KOD", "KOD", "Nazwa etapu"},
        {"MI_TOP", "KOLEJNOSC", "KOLEJNOSC", "Lp"},
        {"MI_MPZ", "MPZ_PRZEDZIAL", "Przedział", "Symbol"},
        {"MI_MPZ", "MPZ_PRZEDZIAL_OD", "Przedział od", "MPZ_PRZEDZIAL_OD"},
        {"MI_MDF", "KOD", "KOD", "Nazwa"},
        {"MI_RCP", "ID", "Id", "ID"},
        {"MI_OTC", "KOD", "Kod", "Kod"},
        {"MI_GPRD", "FK_TGN", "Typ gniazda", "FK_TGN"},
    };
    for (const Caption &c : captions) {
        SCOPED_TRACE(c.column);
        // Column names are plain ASCII, so QLatin1String is enough for them. The captions hold
        // Polish letters such as ł, which Latin-1 lacks, so the expected text has to be converted
        // from UTF-8.
        EXPECT_EQ(AppIF->Tables.Val(slot(c.identifier))->getDescription(QLatin1String(c.column)),
                  QString::fromUtf8(c.table));
        EXPECT_EQ(AppIF->Views.Val(slot(c.identifier))->getDescription(QLatin1String(c.column)),
                  QString::fromUtf8(c.view));
    }

    int quantities = 0;
    for (const vyn::dict::Column &c : sysdict::record("V_SKLADNIKI_RECEPTURY").columns) {
        // A view's columns must carry neither flag, whatever the flags of the table columns behind
        // them.
        EXPECT_FALSE(c.required || c.unique) << c.name;
        // A column may have no caption, so the pointer is tested before it is converted. The
        // conditional covers the whole && expression and adds 1 only for a caption that is exactly
        // "Ilość".
        quantities += c.caption && QString::fromUtf8(c.caption) == QStringLiteral("Ilość") ? 1 : 0;
    }
    // Two different columns of this view share one caption, so a caption alone does not identify a
    // column here.
    EXPECT_EQ(quantities, 2);
    for (const vyn::dict::Column &c : sysdict::record("MACIERZE_DANE").columns)
        if (QLatin1String(c.name) == QLatin1String("ID")) {
            // The key of this table is required but not marked unique. That sets it apart from the
            // tables in the list below, whose ID must be unique, and it would fail their check.
            EXPECT_TRUE(c.required && !c.unique);
        }
    // KOD of an operation is the one unique column besides the keys.
    for (const char *table : {"OPERACJA_TECHNOLOGICZNA", "CZYNNOSCI", "TYPY_GNIAZD", "GNIAZDA_PRODUKCYJNE",
                              "TECHNOLOGIA_PRODUKCJI", "TECHNOLOGIE_OPERACJE", "RECEPTURY", "MACIERZE_DEFINICJE"})
        for (const vyn::dict::Column &c : sysdict::record(table).columns)
            EXPECT_EQ(c.unique,
                      QLatin1String(c.name) == QLatin1String("ID")
                          || (QLatin1String(table) == QLatin1String("OPERACJA_TECHNOLOGICZNA")
                              && QLatin1String(c.name) == QLatin1String("KOD")))
                << table << "." << c.name;

    const TvynParamMap &next = AppIF->Procs.Val(IDX("SPI_P_TOP_NASTEPNIKI"))->getParams();
    // The count is asserted before the lookups by name: a missing or additional parameter ends the
    // test here.
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next.at(QStringLiteral("PO_TOP_ID_LIST")).Direction, dbpOutput);
    // The list parameter keeps the default type, in contrast to PI_ZMIENNA of the other procedure,
    // which is registered explicitly as text.
    EXPECT_EQ(next.at(QStringLiteral("PO_TOP_ID_LIST")).Type, dbfDefault);
    EXPECT_EQ(next.at(QStringLiteral("PO_WYNIK")).Direction, dbpOutput);
    EXPECT_EQ(next.at(QStringLiteral("PI_TOP_ID")).Direction, dbpInput);
    EXPECT_EQ(AppIF->Procs.Val(IDX("SPI_P_MDN_GENERUJ"))->getParams().at(QStringLiteral("PI_ZMIENNA")).Type, dbfText);
}

// One write through a table record with both checks on.
struct Write
{
    const char *table;
    // Only the columns named here are passed to the insert. Leaving a column out is therefore a
    // different case from giving it "@null" or an empty text.
    std::vector<std::pair<const char *, const char *>> row;   // "@null" the engine's null marker
    // A negative number must match exactly. In the rows below -102 answers a required column that
    // holds the null marker or an empty text, and -103 answers a value already present in a unique
    // column.
    int result;                                               // 1: saved (a key above 0)
    // Read only when the write is refused; saved rows leave it empty.
    const char *caption;                                      // of the refused column
};

TEST_F(Technology, TheTableLayerRefusesByCaptionAndSavesRepeatedCodes)
{
    DictionarySession s;
    const QString first = sysdict::product(s, QStringLiteral("TECH-A"));
    const QString second = sysdict::product(s, QStringLiteral("TECH-B"));
    // The Write rows hold bare char pointers, so these two byte arrays must outlive the array that
    // takes their constData().
    const QByteArray a = first.toLatin1(), b = second.toLatin1();
    // The order of the rows matters. The second OP-1 is refused with -103 only because the row
    // before it was saved, and its different TYP does not help. The same repetition is accepted
    // for G1, T1, C1 and R1, whose KOD is not unique. Each refused row also differs from a saved
    // one in a single column, so the caption can point to one cause only.
    const Write writes[] = {
        {"TECHNOLOGIE_OPERACJE",
         {{"FK_TPR", "1"}, {"FK_OTC", "1"}, {"KOD", "E1"}, {"LICZBA_PRACOWNIKOW", "@null"}},
         -102,
         "Liczba pracowników"},
        {"TECHNOLOGIE_OPERACJE",
         {{"FK_TPR", "1"}, {"FK_OTC", "1"}, {"KOD", ""}, {"LICZBA_PRACOWNIKOW", "1"}},
         -102,
         "KOD"},
        {"TECHNOLOGIE_OPERACJE", {{"FK_TPR", "1"}, {"FK_OTC", "1"}, {"KOD", "E1"}, {"LICZBA_PRACOWNIKOW", "2"}}, 1, ""},
        {"OPERACJA_TECHNOLOGICZNA", {{"FK_TGN", "1"}, {"KOD", "OP-1"}, {"TYP", "1"}}, 1, ""},
        {"OPERACJA_TECHNOLOGICZNA", {{"FK_TGN", "1"}, {"KOD", "OP-1"}, {"TYP", "0"}}, -103, "Kod"},
        {"GNIAZDA_PRODUKCYJNE", {{"KOD", "G1"}, {"FK_TGN", "@null"}, {"FK_MGZ", "1"}}, -102, "Typ gniazda"},
        {"GNIAZDA_PRODUKCYJNE", {{"KOD", "G1"}, {"FK_TGN", "1"}, {"FK_MGZ", "@null"}}, -102, "Magazyn"},
        {"GNIAZDA_PRODUKCYJNE", {{"KOD", ""}, {"FK_TGN", "1"}, {"FK_MGZ", "1"}}, -102, "KOD"},
        {"GNIAZDA_PRODUKCYJNE", {{"KOD", "G1"}, {"FK_TGN", "1"}, {"FK_MGZ", "1"}}, 1, ""},
        {"GNIAZDA_PRODUKCYJNE", {{"KOD", "G1"}, {"FK_TGN", "1"}, {"FK_MGZ", "1"}}, 1, ""},
        {"TYPY_GNIAZD", {{"FK_GPC", "1"}, {"KOD", "T1"}}, 1, ""},
        {"TYPY_GNIAZD", {{"FK_GPC", "1"}, {"KOD", "T1"}}, 1, ""},
        {"CZYNNOSCI", {{"KOD", "C1"}}, 1, ""},
        {"CZYNNOSCI", {{"KOD", "C1"}, {"FK_CZN_OTC", "1"}}, 1, ""},
        {"RECEPTURY", {{"FK_TPR", "1"}, {"FK_PRD", a.constData()}, {"KOD", "R1"}}, 1, ""},
        {"RECEPTURY", {{"FK_TPR", "1"}, {"FK_PRD", b.constData()}, {"KOD", "R1"}}, 1, ""},
        {"RECEPTURY", {{"FK_TPR", "1"}, {"FK_PRD", "@null"}, {"KOD", "R1"}}, 1, ""},
    };
    for (const Write &w : writes) {
        // The record starts empty for every write, so no column of the previous row is carried
        // over.
        TvynRecord values;
        std::string trace = w.table;
        for (const auto &[column, value] : w.row) {
            // Only the exact text "@null" becomes the engine's marker. An empty text is passed on
            // as it is, which is what the two rows with an empty KOD rely on.
            values[QLatin1String(column)] =
                QLatin1String(value) == QLatin1String("@null") ? null(s) : QString::fromUtf8(value);
            // The trace keeps the value as written in the list, so a failure shows "@null" and not
            // the engine's marker.
            trace += std::string(" ") + column + "=" + value;
        }
        SCOPED_TRACE(trace);
        QString field;
        // On a refusal the insert leaves the name of the offending column in field, which is
        // turned into its caption below.
        const int result = sysdict::insert(s, w.table, values, &field);
        if (w.result > 0) {
            // The key comes from the database and cannot be known beforehand, so only its sign is
            // checked.
            EXPECT_GT(result, 0);
        } else {
            EXPECT_EQ(result, w.result);
            // The user reads the column by its caption.
            const QString caption = s.table(QLatin1String(w.table)).getDescription(field);
            EXPECT_EQ(caption, QString::fromUtf8(w.caption));
            // The finished message must show the caption between single quotes, so finding the
            // same word elsewhere in the sentence would not be enough.
            EXPECT_TRUE(TAppInterface::TekstBledu(result, caption).contains(u'\'' + caption + u'\''));
        }
        // This holds after the refused writes as well: the table layer turned them away, and the
        // session has no refusal by the database to report.
        EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
    }
    // R1 was saved three times, for two products and once with the null marker. One row with
    // FK_PRD IS NULL shows that the marker reached the table as a real NULL.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM RECEPTURY WHERE KOD = 'R1' AND FK_PRD IS NULL")),
              QStringLiteral("1"));
    // Both C1 rows are there, the one without FK_CZN_OTC and the one with it.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM CZYNNOSCI WHERE KOD = 'C1'")), QStringLiteral("2"));
}

TEST_F(Technology, TheDatabaseFillsWhatNoWriterGives)
{
    DictionarySession s;
    const QString product = sysdict::product(s, QStringLiteral("TECH-DOM"));

    // The recipes plug-in's first insert: key, technology, product and user only.
    const QString recipe = sysdict::key(s, "G_RCP_ID");
    ASSERT_GT(sysdict::insert(s, "RECEPTURY",
                              {{QStringLiteral("ID"), recipe},
                               {QStringLiteral("FK_TPR"), QStringLiteral("1")},
                               {QStringLiteral("FK_PRD"), product},
                               {QStringLiteral("UZT_ID"), proddict::UserId}}),
              0);
    // In SQL a NULL operand makes the whole || expression NULL, so this text also proves that none
    // of the five columns is NULL. The two colons side by side are a KOD stored as an empty text.
    EXPECT_EQ(s.value(QStringLiteral("SELECT NOWY || ':' || ILOSC_PRODUKTU || ':' || DOMYSLNA || ':' || KOD || ':' || "
                                     "SYSTEMOWY FROM RECEPTURY WHERE ID = ")
                      + recipe),
              QStringLiteral("1:1.0000:0::0"));

    // One default recipe per product.
    const QString other = proddict::add(s, "G_RCP_ID",
                                        QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, KOD, DOMYSLNA) "
                                                       "VALUES (%1, 1, ")
                                            + product + QStringLiteral(", 'R2', 1)"));
    // R2 was inserted as the default, so this update has to take the mark away from it. The next
    // update moves it back, which tests both directions.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE RECEPTURY SET DOMYSLNA = 1 WHERE ID = ") + recipe));
    // LIST joins all matching ids with commas. A single id as the result therefore shows both that
    // just one default is left and which one it is.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID) FROM RECEPTURY WHERE DOMYSLNA = 1 AND FK_PRD = ") + product),
              recipe);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE RECEPTURY SET DOMYSLNA = 1 WHERE ID = ") + other));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID) FROM RECEPTURY WHERE DOMYSLNA = 1 AND FK_PRD = ") + product),
              other);

    // Stages added without a position take the next ones of their technology, required unless given.
    const QString technology = proddict::add(
        s, "G_TPR_ID", QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (%1, 1, 'T-KOL')"));
    // Kept in the order of insertion, because the norms further down are found by stages[0] and
    // stages[1].
    QStringList stages;
    for (const char *code : {"E1", "E2", "E3"})
        stages << proddict::add(
            s, "G_TOP_ID",
            QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD) VALUES (%1, ") + technology
                + QStringLiteral(", 1, '") + QLatin1String(code) + QStringLiteral("')"));
    // The inner query sorts by ID so that LIST receives the stages in the order they were added.
    // Each entry reads position, required flag and number of workers, so 2/1/1 is the second
    // stage, required, with one worker.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KOLEJNOSC || '/' || WYMAGANA || '/' || LICZBA_PRACOWNIKOW, ' ') FROM "
                                     "(SELECT * FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = %1 ORDER BY ID)")
                          .arg(technology)),
              QStringLiteral("1/1/1 2/1/1 3/1/1"));

    // A norm of 1 h 30 min 15 s in a minutes unit and in an hours unit; saved again it follows.
    const QString minutes = proddict::add(
        s, "G_CJM_ID",
        QStringLiteral("INSERT INTO CZAS_JM (ID, KOD, SKROT, PRZELICZNIK_LICZNIK) VALUES (%1, 'MINUTA', 'min', 60)"));
    const QString hours = proddict::add(
        s, "G_CJM_ID",
        QStringLiteral("INSERT INTO CZAS_JM (ID, KOD, SKROT, PRZELICZNIK_LICZNIK) VALUES (%1, 'GODZINA', 'h', 3600)"));
    // The database makes a recipe's norms, one per stage; the first two are set to either unit.
    const QString normRecipe = proddict::add(
        s, "G_RCP_ID", QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR) VALUES (%1, ") + technology + u')');
    QStringList norms;
    // Stage 0 gets the minutes unit and stage 1 the hours unit, with the same duration, so the two
    // results differ only by the unit.
    for (int i : {0, 1}) {
        norms << s.value(QStringLiteral("SELECT ID FROM NORMY_CZASOWE WHERE FK_RCP = %1 AND FK_TOP = %2")
                             .arg(normRecipe, stages[i]));
        // An empty id means that the database made no norm for this stage. The test stops here, as
        // the id goes straight into the text of the UPDATE.
        ASSERT_FALSE(norms.last().isEmpty());
        ASSERT_TRUE(s.run(
            QStringLiteral("UPDATE NORMY_CZASOWE SET FK_CJM = %1, GODZINA = 1, MINUTA = 30, SEKUNDA = 15 WHERE ID = %2")
                .arg(i == 0 ? minutes : hours, norms.last())));
    }
    // The cast makes the database format the number, so the comparison covers all four decimals
    // and not a rounded display.
    const auto norm = [&](const QString &id) {
        return s.value(QStringLiteral("SELECT CAST(NORMA AS VARCHAR(20)) FROM NORMY_CZASOWE WHERE ID = ") + id);
    };
    // The duration is 3600 + 1800 + 15 = 5415 seconds, and 5415 / 60 gives 90.25.
    EXPECT_EQ(norm(norms[0]), QStringLiteral("90.2500"));
    // The same 5415 seconds divided by 3600 give 1.50416..., rounded to 1.5042.
    EXPECT_EQ(norm(norms[1]), QStringLiteral("1.5042"));
    // NORMA = 7 is written along with the new time on purpose. The database has to replace it with
    // 45 * 60 / 60 = 45, so a norm given by hand does not survive beside the hours, minutes and
    // seconds.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE NORMY_CZASOWE SET GODZINA = 0, MINUTA = 45, SEKUNDA = 0, NORMA = 7 WHERE ID = ")
              + norms[0]));
    EXPECT_EQ(norm(norms[0]), QStringLiteral("45.0000"));

    // A symbol added without its place takes the next one of its definition; data rows take keys.
    const QString matrix = proddict::add(
        s, "G_MDF_ID", QStringLiteral("INSERT INTO MACIERZE_DEFINICJE (ID, KOD, ZMIENNA) VALUES (%1, 'M1', 'ZM1')"));
    for (const char *symbol : {"S", "M", "L"})
        ASSERT_TRUE(
            s.run(QStringLiteral("INSERT INTO MACIERZE_PRZEDZIALY (FK_MPZ_MDF, MPZ_PRZEDZIAL) VALUES (%1, '%2')")
                      .arg(matrix, QLatin1String(symbol))));
    // The rows were inserted without an ID, yet sorting by it returns them in the order S, M, L,
    // so the keys were handed out in ascending order together with the positions.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(MPZ_PRZEDZIAL || MPZ_KOLEJNOSC, ' ') FROM "
                                     "(SELECT * FROM MACIERZE_PRZEDZIALY WHERE FK_MPZ_MDF = %1 ORDER BY ID)")
                          .arg(matrix)),
              QStringLiteral("S1 M2 L3"));

    // A work centre written with ID and KOD only, or with type 0, gets the built-in type.
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD) VALUES (NEXT VALUE FOR G_GPRD_ID, 'G-SAM')")));
    // This row leaves out the ID too, so the database has to supply the key as well as the type.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (KOD, FK_TGN) VALUES ('G-ZERO', 0)")));
    // The expected type is read from STALE_SYSTEMOWE, so the test does not depend on the id the
    // built-in type happens to have.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM GNIAZDA_PRODUKCYJNE WHERE KOD IN ('G-SAM', 'G-ZERO') "
                                     "AND FK_TGN = (SELECT TGN_SYSTEMOWY FROM STALE_SYSTEMOWE)")),
              QStringLiteral("2"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST_F(Technology, DeletingATechnologyTakesItsStagesAndLinksUnlessARecipeNamesIt)
{
    DictionarySession s;
    const QString technology = proddict::add(
        s, "G_TPR_ID", QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (%1, 1, 'T-USUN')"));
    QStringList stages;
    // Both stages carry the code E, which one technology may repeat. The link row below names the
    // second stage with the first as its predecessor.
    for (int i = 0; i < 2; ++i)
        stages << proddict::add(
            s, "G_TOP_ID",
            QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD) VALUES (%1, ") + technology
                + QStringLiteral(", 1, 'E')"));
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO OPERACJE_POWIAZANIA (FK_OPW_TOP, FK_OPW_TOP_POPRZEDNIK) VALUES (%1, %2)")
                  .arg(stages[1], stages[0])));
    const QString recipe = proddict::add(
        s, "G_RCP_ID", QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR) VALUES (%1, ") + technology + u')');

    // The recipe still refers to the technology, so this delete must fail.
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM TECHNOLOGIA_PRODUKCJI WHERE ID = ") + technology));
    // The refusal above was provoked, so it is dropped from the session's list before the deletes
    // that have to succeed.
    s.clearRefusals();
    // The recipe has to go first; with it gone, the same DELETE on the technology goes through.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM RECEPTURY WHERE ID = ") + recipe));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM TECHNOLOGIA_PRODUKCJI WHERE ID = ") + technology));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = ") + technology),
              QStringLiteral("0"));
    // The link holds stages[1] in FK_OPW_TOP, and asking for both ids also covers a link stored
    // the other way round. The test itself never deletes stages or links, so they went with the
    // technology.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM OPERACJE_POWIAZANIA WHERE FK_OPW_TOP IN (%1, %2)")
                          .arg(stages[0], stages[1])),
              QStringLiteral("0"));
}

TEST_F(Technology, TheBuiltInRowsStandUnderTheirConstants)
{
    DictionarySession s;
    struct BuiltIn
    {
        const char *table;
        // Names a column of STALE_SYSTEMOWE, whose value is the id of the built-in row.
        const char *constant;
        const char *generator;
    };
    const BuiltIn rows[] = {
        {"TYPY_GNIAZD", "TGN_SYSTEMOWY", "G_TGN_ID"},
        {"OPERACJA_TECHNOLOGICZNA", "OTC_SYSTEMOWY", "G_OTC_ID"},
        {"GNIAZDA_PRODUKCYJNE", "GPD_SYSTEMOWY", "G_GPRD_ID"},
        {"TECHNOLOGIA_PRODUKCJI", "TPR_SYSTEMOWA", "G_TPR_ID"},
        {"RECEPTURY", "RCP_SYSTEMOWY", "G_RCP_ID"},
    };
    for (const BuiltIn &b : rows) {
        SCOPED_TRACE(b.table);
        // The constant is a column name, so it is placed into the text of the query itself.
        const QString id = s.value(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE").arg(QLatin1String(b.constant)));
        EXPECT_EQ(s.value(QStringLiteral("SELECT SYSTEMOWY FROM %1 WHERE ID = %2").arg(QLatin1String(b.table), id)),
                  QStringLiteral("1"));
        // The next key from the generator must lie above the built-in id; otherwise a later insert
        // could run into the built-in row.
        EXPECT_GT(sysdict::key(s, b.generator).toInt(), id.toInt());
    }
    // The built-in work centre: the built-in type, the production warehouse, the unspecified employee.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT COUNT(*) FROM GNIAZDA_PRODUKCYJNE G, STALE_SYSTEMOWE S WHERE G.ID = S.GPD_SYSTEMOWY "
                  "AND G.FK_TGN = S.TGN_SYSTEMOWY AND G.FK_MGZ = S.MGZ_PRODUKCYJNY "
                  "AND G.FK_PRC_DOMYSLNY = S.PRC_NIEOKRESLONY")),
              QStringLiteral("1"));
}

TEST_F(Technology, ViewsOverRowsWrittenThroughTheTables)
{
    DictionarySession s;
    // Equal ids of an employee group, a type and an operation never share a tree key.
    const QString id = QStringLiteral("1012");
    // The group, the type and the operation go in from parent to child, since each row refers to
    // the one before it. All three use 1012 both as their own id and as the reference.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD) VALUES (%1, 'GR-DRZEWO')").arg(id)));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, %1, 'TG-PUSTY')").arg(id)));
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO OPERACJA_TECHNOLOGICZNA (ID, FK_TGN, KOD, TYP) VALUES (%1, %1, 'OP-DRZEWO', 1)")
            .arg(id)));
    // The key is the id plus a suffix for the kind of row, so 1012 appears as 1012GPRC, 1012TGN
    // and 1012OTC. Sorting by IMAGE_INDEX gives 25, 33, 57, which puts the operation before its
    // parent type. COALESCE is needed for the root: its NULL parent would make the whole entry
    // NULL, and LIST skips NULLs.
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT LIST(KEY_FIELD || '<' || COALESCE(PARENT_FIELD, '-') || ':' || TRIM(MAIN_INDEX) || ':' "
                    "|| IMAGE_INDEX, ' ') FROM (SELECT * FROM V_OTC_TGN_GPRC_TREE WHERE ID = %1 ORDER BY IMAGE_INDEX)")
                    .arg(id)),
        QStringLiteral("1012GPRC<-:MI_GPRC:25 1012OTC<1012TGN:MI_OTC:33 1012TGN<1012GPRC:MI_TGN:57"));
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT TYP_TEXT || ':' || TGN_KOD || ':' || GPC_KOD FROM V_OPERACJA_TECHNOLOGICZNA WHERE ID = ")
                + id),
        QStringLiteral("Montaż:TG-PUSTY:GR-DRZEWO"));

    // A stage whose type has no work centre: one row with GPRD_ID NULL; two work centres, two rows.
    const QString stage =
        proddict::add(s, "G_TOP_ID",
                      QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD, WYMAGANA) "
                                     "VALUES (%1, 1, ")
                          + id + QStringLiteral(", 'E-GN', 0)"));
    // COUNT(*) counts rows while COUNT(GPRD_ID) skips NULLs, so the two numbers tell a stage
    // without a work centre from one that has some. The text of the query is kept because it runs
    // before and after the centres are added.
    const QString centres =
        QStringLiteral("SELECT COUNT(*) || ':' || COUNT(GPRD_ID) FROM V_TECHNOLOGIE_OPERACJE_GNIAZDA WHERE ID = ")
        + stage;
    EXPECT_EQ(s.value(centres), QStringLiteral("1:0"));
    for (const char *code : {"GN-1", "GN-2"})
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (KOD, FK_TGN) VALUES ('%1', %2)")
                              .arg(QLatin1String(code), id)));
    // The row with the NULL centre is gone once real centres exist; had it stayed, the result
    // would be 3:2.
    EXPECT_EQ(s.value(centres), QStringLiteral("2:2"));
    // The first "Nie" comes from the WYMAGANA = 0 written above, the second from a column the
    // insert did not give. The stage has no machine, and COALESCE keeps that NULL from emptying
    // the whole text.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT OPERACJA_TECHNOLOGICZNA_KOD || ':' || TYP_TEXT || ':' || WYMAGANA_TEXT || ':' || "
                          "PRZYDZIELANIE_PRACOWNIKOW_TEXT || ':' || GPC_KOD || ':' || COALESCE(MSZ_KOD, '-') "
                          "FROM V_TECHNOLOGIE_OPERACJE WHERE ID = ")
                      + stage),
              QStringLiteral("OP-DRZEWO:Montaż:Nie:Nie:GR-DRZEWO:-"));

    // A recipe of a definable group's product, read whole by name through the view record.
    const QString group = proddict::add(
        s, "G_GPR_ID",
        QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT_DEFINIOWALNY) VALUES (%1, 'GR-DEF', 1)"));
    const QString product = sysdict::product(s, QStringLiteral("PRD-DEF"), QStringLiteral(", FK_GPR"), u", " + group);
    const QString technology = proddict::add(
        s, "G_TPR_ID",
        QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD, DOMYSLNA_WIELKOSC_PARTII) VALUES (%1, ")
            + group + QStringLiteral(", 'T-WIDOK', 25)"));
    QStringList recipes;
    for (const char *code : {"RC-1", "RC-2"})
        recipes << proddict::add(s, "G_RCP_ID",
                                 QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, KOD) VALUES (%1, ")
                                     + technology + u',' + product + QStringLiteral(", '") + QLatin1String(code)
                                     + QStringLiteral("')"));
    // Takes a category that is already in the database, as the test adds none of its own.
    const QString groupOfMaterials = s.value(QStringLiteral("SELECT MIN(ID) FROM KATEGORIE_PRODUKTOW"));
    // Three kinds of component: a product with a quantity and a stage, a product with a formula in
    // place of the quantity, and a category of products. The first two belong to recipes[0], the
    // third to recipes[1], and the later checks rely on these positions.
    const QString components[] = {
        proddict::add(
            s, "G_SRC_ID",
            QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, ILOSC, FK_TOP) VALUES (%1, ")
                + recipes[0] + u',' + product + QStringLiteral(", 2.5, ") + stage + u')'),
        proddict::add(s, "G_SRC_ID",
                      QStringLiteral(
                          "INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, UZYJ_WZOR, WZOR) VALUES (%1, ")
                          + recipes[0] + u',' + product + QStringLiteral(", 1, '2*A')")),
        proddict::add(
            s, "G_SRC_ID",
            QStringLiteral(
                "INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, KATEGORIA_PRD, FK_KPR_SKLADNIK, ILOSC, PEG_KPR) "
                "VALUES (%1, ")
                + recipes[1] + QStringLiteral(", 1, ") + groupOfMaterials + QStringLiteral(", 10, 3)")),
    };
    TvynRecord whole;
    ASSERT_GT(s.view(QStringLiteral("V_RECEPTURY")).SelectRecordPk(&whole, recipes[0], true), 0);
    EXPECT_EQ(whole[QStringLiteral("GPR_PRODUKT_DEFINIOWALNY")], QStringLiteral("1"));
    // Counts the components of this recipe alone; the third one belongs to the other recipe of the
    // same technology.
    EXPECT_EQ(whole[QStringLiteral("ILOSC_SKLADNIKOW")], QStringLiteral("2"));
    EXPECT_EQ(whole[QStringLiteral("MA_PRODUKT")], QStringLiteral("1"));
    EXPECT_EQ(whole[QStringLiteral("GPR_KOD")], QStringLiteral("GR-DEF"));
    // Only the beginning is compared, since the number may be delivered with decimals after the
    // 25.
    EXPECT_TRUE(whole[QStringLiteral("TPR_DOMYSLNA_WIELKOSC_PARTII")].startsWith(QStringLiteral("25")));

    // One column shows either the quantity or the formula, hence 2.5, 2*A and 10. Filtering by
    // technology brings in the components of both recipes, and the dash stands for a component
    // without a stage.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT LIST(ILOSC_WZOR || ':' || TYP_SKLADNIKA || ':' || COALESCE(TOP_KOD, '-'), ' ') FROM "
                          "(SELECT * FROM V_SKLADNIKI_RECEPTURY WHERE FK_TPR = %1 ORDER BY ID)")
                          .arg(technology)),
              QStringLiteral("2.5:SUROWIEC:E-GN 2*A:SUROWIEC:- 10:GRUPA SUROWCÓW:-"));
    // A component chosen from another's group shows that component's column of the instance.
    ASSERT_TRUE(
        s.run(QStringLiteral(
                  "UPDATE SKLADNIKI_RECEPTURY SET UZUPELNIJ_AUTOMATYCZNIE = 1, FK_SRC_UZUPELNIJ = %1 WHERE ID = %2")
                  .arg(components[2], components[0])));
    // The 3 is the PEG_KPR of components[2], reached through FK_SRC_UZUPELNIJ; components[0] was
    // given no such value itself.
    EXPECT_EQ(s.value(QStringLiteral("SELECT PEG_UZUPELNIJ FROM V_SKLADNIKI_RECEPTURY WHERE ID = ") + components[0]),
              QStringLiteral("3"));
    // A component that refers to no other shows 0 here and not NULL.
    EXPECT_EQ(s.value(QStringLiteral("SELECT PEG_UZUPELNIJ FROM V_SKLADNIKI_RECEPTURY WHERE ID = ") + components[1]),
              QStringLiteral("0"));

    // The recipe tree: two recipes with their three components below.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT LIST(KEY_FIELD || '<' || COALESCE(PARENT_FIELD, '-') || ':' || MAIN_INDEX, ' ') FROM "
                          "(SELECT * FROM V_RCP_TREE WHERE TPR_ID = %1 ORDER BY MAIN_INDEX, ID)")
                          .arg(technology)),
              QStringLiteral("%1RCP<-:MI_RCP %2RCP<-:MI_RCP %3SRC<%1RCP:MI_SRC %4SRC<%1RCP:MI_SRC %5SRC<%2RCP:MI_SRC")
                  .arg(recipes[0], recipes[1], components[0], components[1], components[2]));

    // Time norms list in the order of their stages.
    const QString unit = proddict::add(
        s, "G_CJM_ID", QStringLiteral("INSERT INTO CZAS_JM (ID, KOD, SKROT) VALUES (%1, 'SEKUNDA', 's')"));
    QStringList stages;
    for (const char *code : {"N1", "N2", "N3"})
        stages << proddict::add(
            s, "G_TOP_ID",
            QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD) VALUES (%1, ") + technology
                + QStringLiteral(", 1, '") + QLatin1String(code) + QStringLiteral("')"));
    // The database made them with the stages; saved in reverse order, they still list by stage.
    for (int i = 2; i >= 0; --i)
        ASSERT_TRUE(s.run(QStringLiteral("UPDATE NORMY_CZASOWE SET SEKUNDA = 30 WHERE FK_RCP = %1 AND FK_TOP = %2")
                              .arg(recipes[1], stages[i])));
    // Each entry joins position, code and unit, so 2N2s is the second stage N2 in seconds. The
    // updates above name no unit, so the s shows the unit the database gave the norms when it made
    // them.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(TOP_KOLEJNOSC || TOP_KOD || CJM_SKROT, ' ') FROM "
                                     "(SELECT * FROM V_NORMY_CZASOWE WHERE FK_RCP = %1 ORDER BY TOP_KOLEJNOSC)")
                          .arg(recipes[1])),
              QStringLiteral("1N1s 2N2s 3N3s"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST_F(Technology, AnObjectsProductionLoadSumsItsStages)
{
    DictionarySession s;
    auto keys = proddict::productionRows(s, QStringLiteral("ZP-MASZYNA"));
    const QString machine =
        proddict::add(s, "G_MSZ_ID",
                      QStringLiteral("INSERT INTO MASZYNY (ID, KOD, FK_KNT_PRODUCENT, FK_MSZ_WLT_CENA_ZAKUPU, "
                                     "FK_MSZ_WLT_WARTOSC) VALUES (%1, 'M-OBC', 1, 1, 1)"));
    const QString unit = proddict::add(
        s, "G_CJM_ID",
        QStringLiteral("INSERT INTO CZAS_JM (ID, KOD, SKROT, PRZELICZNIK_LICZNIK) VALUES (%1, 'MIN', 'min', 60)"));
    const QString &recipe = keys.at(QStringLiteral("@RCP"));
    const QString &top = keys.at(QStringLiteral("@TOP"));
    // The first time unit made the recipe's norm of its stage.
    ASSERT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM NORMY_CZASOWE WHERE FK_RCP = %1 AND FK_TOP = %2 AND FK_CJM = %3")
                    .arg(recipe, top, unit)),
        QStringLiteral("1"));
    // With a unit of 60 seconds, 3 minutes make a norm of 180 / 60 = 3 for each piece.
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE NORMY_CZASOWE SET MINUTA = 3 WHERE FK_RCP = %1 AND FK_TOP = %2").arg(recipe, top)));
    // The session's item (10 pieces) and a second one of 4, both on the object at the recipe's stage.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPRPZ_RCP = %1 WHERE ID = %2")
                          .arg(recipe, keys.at(QStringLiteral("@ZPRPZ")))));
    const QString item =
        proddict::add(s, "G_ZPRPZ_ID",
                      QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, "
                                     "FK_ZPRPZ_RCP) VALUES (%1, ")
                          + keys.at(QStringLiteral("@ZPR")) + QStringLiteral(", 'P/M', 4, ") + recipe + u')');
    // The stage that came with the session's rows is moved onto the machine and tied to the
    // recipe's stage, the one whose norm was just set.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_MSZ = %1, FK_EPR_TOP = %2 WHERE ID = %3")
                          .arg(machine, top, keys.at(QStringLiteral("@EPR")))));
    ASSERT_TRUE(s.run(
        QStringLiteral(
            "INSERT INTO ETAPY_PRODUKCJI (FK_ZPRPZ, FK_OTC, KOD, FK_MSZ, FK_EPR_TOP) VALUES (%1, 1, 'E-M', %2, %3)")
            .arg(item, machine, top)));
    // The order has two rows on this machine, of 10 and 4 pieces, and the row with FK_ZPR = 0
    // makes the third. The pieces add up to 14, so that third row adds nothing to the sum, and the
    // time is 10 * 3 + 4 * 3 = 42. The cast drops the decimals from the text.
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT COUNT(*) || ':' || SUM(ILOSC_PRODUKTOW) || ':' || CAST(SUM(NORMA_CZASOWA) AS INTEGER) "
                    "FROM V_MASZYNY_PRODUKCJA WHERE ID = %1 AND FK_ZPR IN (0, %2)")
                    .arg(machine, keys.at(QStringLiteral("@ZPR")))),
        QStringLiteral("3:14:42"));
    // The machine has exactly one row under order 0, which confirms that the other two of the
    // three rows counted above belong to the real order.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM V_MASZYNY_PRODUKCJA WHERE ID = %1 AND FK_ZPR = 0").arg(machine)),
        QStringLiteral("1"));
}

}   // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Views, tables and stored procedures over the test database.
#include "DataFixture.h"

#include "uvynDbTechIBX.h"
#include "uvynStoredProc.h"
#include "vynStringList.h"

#include <functional>
#include <stdexcept>

using namespace vynSqlGlobal;

namespace {

using Access = DataFixture;

// The back-end's own box for a statement the server refuses: a Polish sentence with the codes.
const QString kOdmowa = QStringLiteral("Nie udało się wykonać operacji w bazie danych. [%1]");

// Runs views, tables and stored procedures against the test database and compares the generated
// SQL, the answer codes and the rows that result. The fixture's view and table describe the same
// columns, and both work through tech unless a call names another back-end. getLastSql() shows
// which statement was sent last, which also proves when a refused write never reached the server.
// The message recorder holds the boxes shown, so a count of 0 at the end means that nothing failed
// unnoticed. Tests that provoke a refusal clear the recorder before going on.
struct WhereCase
{
    const char *name;
    TvynConditions conditions;
    QString base;
    QString expected;
    int rows;   // rows of the view under the clause; -1: not run
};

// Builds a map with a single condition. value2 is the upper bound for woBetween, or the marker
// vynMasterDetailCondition, which lets value be a statement parameter such as ":ID_M". asText
// quotes the value even for a numeric column.
TvynConditions one(const QString &column, vynWhereOperators op, const QString &value, const QString &value2 = {},
                   bool upperCase = false, bool asText = false)
{
    return {{column, TvynDbWhereConditions(op, value, value2, upperCase, asText)}};
}

TEST_F(Access, MakeWhereFromConditions)
{
    TvynConditions ordered;   // keys in order; one column's conditions in the order added
    ordered.emplace("KOD", TvynDbWhereConditions(woGreater, "K05", "", false, false));
    ordered.emplace("GRUPA", TvynDbWhereConditions(woNotEqual, "2", "", false, false));
    ordered.emplace("KOD", TvynDbWhereConditions(woLessOrEqual, "K10", "", false, false));

    // Each value is written according to its column's type: texts are quoted with inner quotes
    // doubled, dates turn from 2013-02-02 into '02/02/2013', and a decimal comma becomes a point.
    // A % in a LIKE value is escaped and so matches only itself, which is why "żar%" finds
    // nothing. For a numeric column, a text that is neither a number nor another numeric column of
    // the record becomes NULL. A comparison with NULL is never true, so such a clause finds no
    // rows.
    const QList<WhereCase> cases{
        {"none", {}, "", "", 20},
        {"base kept", {}, " WHERE ID=1", " WHERE ID=1", 1},
        {"order", ordered, "", " WHERE GRUPA<>2 AND KOD>'K05' AND KOD<='K10'", 3},
        {"after base", one("ID", woLess, "3"), " WHERE GRUPA=2", " WHERE GRUPA=2 AND ID<3", 1},
        {"in", one("ID", woIn, "1\n2\r\n3\n"), "", " WHERE ID IN ( 1, 2, 3 )", 3},
        {"in, keys on a line", one("ID", woIn, "12,15,18"), "", " WHERE ID IN ( 12, 15, 18 )", 3},
        {"in, texts", one("KOD", woIn, "K01\nK'02"), "", " WHERE KOD IN ( 'K01', 'K''02' )", 1},
        {"in, empty", one("ID", woIn, ""), "", " WHERE ID IN ( NULL )", 0},
        {"upper, Polish", one("NAZWA", woEqual, "łożysko", "", true), "", " WHERE UPPER(NAZWA)='ŁOŻYSKO'", 4},
        {"upper, like", one("NAZWA", woLike, "żar%", "", true), "", " WHERE UPPER(NAZWA) LIKE 'ŻAR\\%' ESCAPE '\\'", 0},
        {"starting with", one("NAZWA", woStartingWith, "Ża"), "", " WHERE NAZWA STARTING WITH 'Ża'", 4},
        {"between dates", one("DZIEN", woBetween, "2013-02-02", "2013-02-04"), "",
         " WHERE DZIEN BETWEEN '02/02/2013' AND '02/04/2013'", 3},
        {"is null", one("NAZWA", woIsNull, "x"), "", " WHERE NAZWA IS NULL", 4},
        {"is not null", one("NAZWA", woIsNotNull, ""), "", " WHERE NAZWA IS NOT NULL", 16},
        {"as text", one("ID", woEqual, "7", "", false, true), "", " WHERE ID='7'", 1},
        {"decimal", one("ILOSC", woGreaterOrEqual, "23,75"), "", " WHERE ILOSC>=23.75", 2},
        {"unknown operator", one("ID", vynWhereOperators(12), "4"), "", " WHERE ID=4", 1},
        {"parameter", one("ID", woEqual, ":ID_M", vynMasterDetailCondition), "", " WHERE ID=:ID_M", -1},
        {"parameter, upper", one("NAZWA", woEqual, ":id_m", vynMasterDetailCondition, true), "",
         " WHERE UPPER(NAZWA)=:ID_M", -1},
        {"not a parameter", one("ID", woEqual, "1 OR 1=1", vynMasterDetailCondition), "", " WHERE ID=NULL", 0},
        {"parameter and a line feed", one("ID", woEqual, ":ID_M\n", vynMasterDetailCondition), "", " WHERE ID=NULL", 0},
        {"injected number", one("GRUPA", woEqual, "0)OR(1=1"), "", " WHERE GRUPA=NULL", 0},
        {"undescribed column", one("KOD || ''", woEqual, "K01"), "", " WHERE KOD || ''='K01'", 1},
        // A numeric column compared with another column of the record; any other text is no column.
        {"two columns", one("ILOSC", woGreater, "GRUPA"), "", " WHERE ILOSC>GRUPA", 18},
        {"two columns, lower case", one("GRUPA", woLess, "ilosc"), "", " WHERE GRUPA<ILOSC", 18},
        {"column and injection", one("ILOSC", woGreater, "GRUPA OR 1=1"), "", " WHERE ILOSC>NULL", 0},
        {"injection", one("ILOSC", woGreater, "1 OR 1=1"), "", " WHERE ILOSC>NULL", 0},
        {"not a column of the record", one("ILOSC", woGreater, "CENA"), "", " WHERE ILOSC>NULL", 0},
        {"text column keeps the text", one("KOD", woEqual, "NAZWA"), "", " WHERE KOD='NAZWA'", 0},
        {"between columns", one("ILOSC", woBetween, "ID", "GRUPA"), "", " WHERE ILOSC BETWEEN ID AND GRUPA", 2},
    };
    for (const WhereCase &c : cases) {
        const QString where = goodsView.MakeWhere(&c.conditions, c.base);
        EXPECT_EQ(where, c.expected) << c.name;
        // Clauses with :ID_M are compared as text only, since nothing here supplies a value for
        // the parameter.
        if (c.rows >= 0) {
            EXPECT_EQ(goodsView.RecordCount(where), c.rows) << c.name;
        }
    }
    // The cast picks the overload, because a bare nullptr would fit the one for values as well.
    // Null conditions add nothing to the base.
    EXPECT_EQ(goodsView.MakeWhere(static_cast<const TvynConditions *>(nullptr), ""), "");
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

// Firebird refuses more than 1,500 values in one IN list: longer lists go in groups of 1,000.
// Integer key lists of more than 100 keys go through the connection's key table, with the rows an
// IN list gives; a list filled again (another length, the same text) keeps giving its own rows.
TEST_F(Access, LongKeyListsGoThroughTheKeyTable)
{
    // 100 and 101 lie on the two sides of the limit. The second 101 comes after 2500, so keys left
    // in the table from the longer list would have a chance to show.
    for (const int n : {100, 101, 1000, 2500, 101}) {
        QStringList keys;
        // Keys 1 to 14 are goods. From 15 on the keys jump to 115 and above, where there are none,
        // so the right count is 14 for every length.
        for (int i = 1; i <= n; ++i)
            keys << QString::number(i < 15 ? i : i + 100);   // 14 goods of the 20
        const TvynConditions c = one("ID", woIn, keys.join(u','));
        const QString where = goodsView.MakeWhere(&c, "");
        EXPECT_EQ(where.contains(QStringLiteral("TMP_KLUCZE")), n > 100) << n << where.left(200).toStdString();
        // Key 115 can be read in the clause only while the keys are written out; once they go
        // through the table, the clause no longer carries them.
        EXPECT_EQ(where.contains(QStringLiteral("115")), n <= 100) << n;
        EXPECT_EQ(goodsView.RecordCount(where), 14) << n;
    }
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

// Text lists keep the IN list; past 1,000 values it goes in OR-joined groups.
TEST_F(Access, LongTextInListsAreSplitIntoGroups)
{
    for (const int n : {1000, 1001, 2500}) {
        QStringList codes;
        // Numbers below 10 get a zero to match the stored codes, K01 to K20. The rest of the list
        // matches nothing, so each length must find all 20 goods.
        for (int i = 1; i <= n; ++i)
            codes << (i < 10 ? QStringLiteral("K0") : QStringLiteral("K")) + QString::number(i);
        const TvynConditions c = one("KOD", woIn, codes.join(u'\n'));
        const QString where = goodsView.MakeWhere(&c, "");
        // Rounds up: 1000 values make 1 group, 1001 make 2 and 2500 make 3.
        const int groups = (n + 999) / 1000;
        EXPECT_EQ(where.count(QStringLiteral("KOD IN (")), groups) << n;
        // Several groups stand in a bracket of their own. Without it, a condition joined with AND
        // would bind to only one of the OR parts.
        EXPECT_EQ(where.startsWith(QStringLiteral(" WHERE ( KOD IN ( 'K01', 'K02', ")), groups > 1) << n;
        if (groups > 1) {
            // The cut falls exactly after the thousandth value, with none lost or repeated at the
            // seam.
            EXPECT_TRUE(where.contains(QStringLiteral(", 'K1000' ) OR KOD IN ( 'K1001'"))) << n;
        }
        EXPECT_EQ(goodsView.RecordCount(where), 20) << n;
    }
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

// The overload for values joins plain equalities with AND, in the order of the column names, after
// whatever clause it is given. It writes values by the same rules as conditions do, including the
// doubled quote and NULL for a text that does not fit a numeric column.
TEST_F(Access, MakeWhereFromValues)
{
    const TvynRecord values{{"GRUPA", "2"}, {"KOD", "K'x"}};
    EXPECT_EQ(goodsView.MakeWhere(&values, ""), " WHERE GRUPA=2 AND KOD='K''x'");
    EXPECT_EQ(goodsView.MakeWhere(&values, " WHERE ID=1"), " WHERE ID=1 AND GRUPA=2 AND KOD='K''x'");
    const TvynRecord empty;
    EXPECT_EQ(goodsView.MakeWhere(&empty, " WHERE ID=1"), " WHERE ID=1");
    // Equal to another column of the record (GRUPA = ID holds for no good), never to a text from outside.
    const TvynRecord columns{{"GRUPA", "ID"}};
    EXPECT_EQ(goodsView.MakeWhere(&columns, ""), " WHERE GRUPA=ID");
    EXPECT_EQ(goodsView.RecordCount(goodsView.MakeWhere(&columns, "")), 0);
    const TvynRecord injected{{"GRUPA", "ID OR 1=1"}};
    EXPECT_EQ(goodsView.MakeWhere(&injected, ""), " WHERE GRUPA=NULL");
}

TEST_F(Access, ViewReads)
{
    EXPECT_EQ(goodsView.RecordCount(""), 20);
    EXPECT_EQ(goodsView.getLastSql(), "SELECT COUNT(ID) FROM V_DT_TOWAR");
    EXPECT_TRUE(goodsView.PkExists("20"));
    EXPECT_FALSE(goodsView.PkExists("21"));
    EXPECT_EQ(goodsView.SelectPkValue(" WHERE KOD='K07'"), 7);
    // When no row matches, the key comes back as 0, without an error.
    EXPECT_EQ(goodsView.SelectPkValue(" WHERE KOD='brak'"), 0);

    // Starts with another text, so that a call that changes nothing would be noticed.
    QString name = "stara";
    EXPECT_EQ(goodsView.SelectFieldPk(name, "NAZWA", "5"), 1);
    EXPECT_EQ(name, "Łożysko");

    // Without keys, nulls are left out; the empty line comes only with rows.
    vyn::data::StringList list;
    // Sixteen goods have a name but only four names differ, so repeated names are listed once. The
    // answer counts those four and leaves out the empty line, although the list then has five
    // entries.
    EXPECT_EQ(goodsView.SelectListWhereOrder(&list, "NAZWA", "", "NAZWA", false, true, true), 4);
    EXPECT_EQ(list.texts(), QStringList({"ćwiek", "Łożysko", "śruba", "Żarówka", ""}));
    // The list still holds the five entries from the call above; a query without rows must empty
    // it.
    EXPECT_EQ(goodsView.SelectListWhere(&list, "NAZWA", " WHERE ID > 100", false, true, true), 0);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(goodsView.SelectListWhereOrder(&list, "KOD", " WHERE ID < 3", "ID", true, false, true), 2);
    // With keys, each entry carries the key of its row: the goods are ordered by ID, so index 1
    // holds key 2.
    EXPECT_EQ(list.object(1), 2);
    EXPECT_EQ(list.object(2), -1);

    // The filled-in ID shows what the last argument does: with false the value already in the
    // record stays while the other columns are read, with true the row's own key replaces it.
    TvynRecord record{{"ID", "keep"}};
    EXPECT_EQ(goodsView.SelectRecordPk(&record, "3", false), 1);
    EXPECT_EQ(record["ID"], "keep");
    // Numbers are read back with a decimal comma, the form in which they are also accepted for
    // writing.
    EXPECT_EQ(record["ILOSC"], "3,75");
    EXPECT_EQ(goodsView.SelectRecordPk(&record, "3", true), 1);
    EXPECT_EQ(record["ID"], "3");

    TvynRecordSet records;
    EXPECT_EQ(goodsView.SelectRecordSet(&records, " WHERE GRUPA=1", "ID DESC", true), 6);
    EXPECT_EQ(records.front()["ID"], "18");
    // Set to true beforehand, so the false below must come from the call.
    bool eof = true;
    EXPECT_EQ(goodsView.SelectRecordNextWhere(&record, " WHERE GRUPA=1", eof, true), 6);
    EXPECT_FALSE(eof);
    EXPECT_EQ(messages.count(), 0);
}

// Follows one row from the caller's texts to the statement and back. The columns are written in
// the order of their names, not in the order given here, and that same order decides which column
// is checked last.
TEST_F(Access, InsertWritesTheStatementAndTheRow)
{
    // Each value needs a different conversion: the quote is doubled, "1 234,5" loses its space and
    // gets a point, the date is turned round, and "_@NULL" becomes the keyword and not a text.
    TvynRecord values{{"ID", "101"},        {"KOD", "A'B"},          {"NAZWA", "Zażółć"},
                      {"ILOSC", "1 234,5"}, {"DZIEN", "2013-02-27"}, {"GRUPA", "_@NULL"}};
    QString field;
    EXPECT_EQ(goods.Insert(&values, field, true, true), 1);
    EXPECT_EQ(goods.getLastSql(),
              "INSERT INTO T_DT_TOWAR ( DZIEN, GRUPA, ID, ILOSC, KOD, NAZWA ) "
              "VALUES ( '02/27/2013', NULL, 101, 1234.5, 'A''B', 'Zażółć' )");
    EXPECT_EQ(field, "NAZWA");
    TvynRecord row;
    EXPECT_EQ(goods.SelectRecordPk(&row, "101", true), 1);
    // Reading back is not an exact mirror: the NULL group returns as an empty text and the number
    // without its space.
    EXPECT_EQ(row,
              (TvynRecord{{"ID", "101"},
                          {"KOD", "A'B"},
                          {"NAZWA", "Zażółć"},
                          {"GRUPA", ""},
                          {"ILOSC", "1234,5"},
                          {"DZIEN", "2013-02-27"}}));
}

TEST_F(Access, EmptyNumbersAndDatesAreWrittenAsNull)
{
    // GRUPA holds a single blank, which for a number counts as empty too.
    TvynRecord values{{"ID", "103"}, {"KOD", "PUSTY"}, {"ILOSC", ""}, {"DZIEN", ""}, {"GRUPA", " "}};
    QString field;
    ASSERT_EQ(goods.Insert(&values, field, true, true), 1);
    EXPECT_EQ(goods.getLastSql(),
              "INSERT INTO T_DT_TOWAR ( DZIEN, GRUPA, ID, ILOSC, KOD ) VALUES ( NULL, NULL, 103, NULL, 'PUSTY' )");
    EXPECT_EQ(goods.RecordCount(" WHERE ID=103 AND ILOSC IS NULL AND DZIEN IS NULL AND GRUPA IS NULL"), 1);

    // Puts real values in first, so that the update to NULL has something to clear and the count
    // after it proves a change.
    TvynRecord filled{{"ILOSC", "2,5"}, {"DZIEN", "2013-02-27"}};
    ASSERT_EQ(goods.UpdatePk(&filled, field, "103", true, true), 1);
    TvynRecord emptied{{"ILOSC", ""}, {"DZIEN", ""}};
    ASSERT_EQ(goods.UpdatePk(&emptied, field, "103", true, true), 1);
    EXPECT_EQ(goods.getLastSql(), "UPDATE T_DT_TOWAR SET DZIEN=NULL, ILOSC=NULL WHERE ID=103");
    EXPECT_EQ(goods.RecordCount(" WHERE ID=103 AND ILOSC IS NULL AND DZIEN IS NULL"), 1);

    // A text that is no number or date is still refused, and an empty required key too.
    for (const auto &[column, value] : {std::pair{"ILOSC", "x"}, std::pair{"DZIEN", "jutro"}}) {
        TvynRecord wrong{{column, value}};
        EXPECT_EQ(goods.UpdatePk(&wrong, field, "103", true, true), -1) << column;
        EXPECT_EQ(field, column);
    }
    // The rule that empty means NULL stops at required columns: the key is refused with -102
    // before anything is written.
    TvynRecord noKey{{"ID", ""}, {"KOD", "BEZ"}};
    EXPECT_EQ(goods.Insert(&noKey, field, true, true), -102);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Access, InsertRefusesBeforeWriting)
{
    struct Case
    {
        TvynRecord values;
        int code;
        QString field;
    };
    // The code tells the reason and field names the column: -102 is a required column left empty
    // or set to NULL, -103 a unique value already taken, -1 a value or a column name that is not
    // acceptable. Checking goes by column name and stops at the first refusal, so in the case with
    // the date DZIEN is reported. A trailing line feed is enough to refuse a name or a number.
    const QList<Case> cases{
        {{{"ID", "102"}, {"KOD", ""}}, -102, "KOD"},
        {{{"ID", "102"}, {"KOD", "_@NULL"}}, -102, "KOD"},
        {{{"ID", "102"}, {"KOD", "k01"}}, -103, "KOD"},   // differs from K01 only in case
        {{{"ID", "1"}, {"KOD", "NOWY"}}, -103, "ID"},
        {{{"ID", "1 OR 1=1"}, {"KOD", "NOWY"}}, -1, "ID"},
        {{{"DZIEN", "2013-02-30"}, {"ID", "102"}}, -1, "DZIEN"},
        {{{"ID", "102"}, {"KOD) VALUES (1); --", "X"}}, -1, "KOD) VALUES (1); --"},
        {{{"ID", "102"}, {"KOD\n", "X"}}, -1, "KOD\n"},
        {{{"ID", "102\n"}, {"KOD", "NOWY"}}, -1, "ID"},
    };
    for (const Case &c : cases) {
        TvynRecord values = c.values;
        QString field;
        EXPECT_EQ(goods.Insert(&values, field, true, true), c.code) << c.field.toStdString();
        EXPECT_EQ(field, c.field);
    }
    // The checks may send queries of their own, so only the absence of an INSERT is asserted.
    EXPECT_FALSE(goods.getLastSql().startsWith("INSERT"));
    EXPECT_EQ(goods.RecordCount(" WHERE ID=102"), 0);

    // Without the required check "_@NULL" is written as NULL, and the server says no.
    TvynRecord values{{"ID", "102"}, {"KOD", "_@NULL"}};
    QString field;
    EXPECT_EQ(goods.Insert(&values, field, false, false), -1);
    EXPECT_EQ(goods.getLastSql(), "INSERT INTO T_DT_TOWAR ( ID, KOD ) VALUES ( 102, NULL )");
    EXPECT_EQ(messages.texts(), QStringList{kOdmowa.arg("-625/335544347")});
    messages.clear();
    EXPECT_EQ(field, "KOD") << "the last column checked";

    // Whatever the server refuses, `field` holds the last column checked, for insert and update.
    struct Refused
    {
        const char *what;
        bool update;
        TvynRecord values;
        const char *last;
        const char *codes;   // of the back-end's own box
    };
    // With both checks turned off these rows reach the server, and its refusal always comes back
    // as -1. The reason is then found only in the codes of the message box.
    const Refused refused[] = {
        {"insert of a key held", false, {{"ID", "1"}, {"KOD", "DRUGI"}}, "KOD", "-803/335544665"},
        {"insert of an empty required column",
         false,
         {{"ID", "104"}, {"ILOSC", "1"}, {"KOD", "_@NULL"}},
         "KOD",
         "-625/335544347"},
        {"update to an empty required column", true, {{"ILOSC", "2"}, {"KOD", "_@NULL"}}, "KOD", "-625/335544347"},
        {"update to a key held", true, {{"ID", "1"}}, "ID", "-803/335544665"},
    };
    for (const Refused &r : refused) {
        TvynRecord values = r.values;
        // A starting value that is no column name, so the call itself must have set the column.
        QString last = QStringLiteral("x");
        const int code =
            r.update ? goods.UpdatePk(&values, last, "20", false, false) : goods.Insert(&values, last, false, false);
        EXPECT_EQ(code, -1) << r.what;
        EXPECT_EQ(last, QLatin1String(r.last)) << r.what;
        EXPECT_EQ(messages.texts(), QStringList{kOdmowa.arg(QLatin1String(r.codes))}) << r.what;
        // Each round expects exactly one box, so this one must not be carried into the next.
        messages.clear();
    }
    // None of the refused inserts has left a row behind.
    EXPECT_EQ(goods.RecordCount(" WHERE ID=104"), 0);
}

// A back-end that keeps its statements gets the values bound: every row of a table and set of
// columns is one statement, and each value reaches the row as its literal would, or is refused alike.
TEST_F(Access, BoundValuesWriteWhatLiteralsWrite)
{
    // Only the key is required here, so the other columns can be left out or set to NULL, and each
    // case needs to name only what it tests.
    const TvynFieldMap pola{
        {"ID", TvynDbFieldDescription(dbfInteger, true, true, "Id")},
        {"KOD", TvynDbFieldDescription(dbfText, false, false, "Kod")},
        {"ILOSC", TvynDbFieldDescription(dbfDecimal, false, false, "Ilość")},
        {"DZIEN", TvynDbFieldDescription(dbfDate, false, false, "Dzień")},
        {"GODZINA", TvynDbFieldDescription(dbfTime, false, false, "Godzina")},
        {"CHWILA", TvynDbFieldDescription(dbfDateTime, false, false, "Chwila")},
        {"OPIS", TvynDbFieldDescription(dbfText, false, false, "Opis")},
    };
    // Two objects over the same database table that differ only in their back-end: tech writes
    // literals, while other binds values once it keeps its statements.
    TvynTable literalna{"T_DT_CHWILA", pola, "ID", &engine, &tech};
    TvynTable wiazana{"T_DT_CHWILA", pola, "ID", &engine, &other};
    other.SetKeepsStatements(true);
    EXPECT_FALSE(tech.BindsValues());
    EXPECT_TRUE(other.BindsValues());
    const QList<TvynRecord> przypadki{
        {{"KOD", "A'B \"c\""},
         {"ILOSC", "1 234,5"},
         {"DZIEN", "2013-02-27"},
         {"GODZINA", "10:11:12"},
         {"CHWILA", "2013-02-27 23:59:58"},
         {"OPIS", "Zażółć gęślą jaźń"}},
        {{"KOD", "_@NULL"}, {"ILOSC", ""}, {"DZIEN", " "}, {"GODZINA", "_@NULL"}, {"CHWILA", ""}, {"OPIS", ""}},
        {{"KOD", "K"}, {"ILOSC", "-0,0001"}, {"DZIEN", "1899-12-30"}, {"GODZINA", "00:00:00"}, {"CHWILA", "07:08:09"}},
        {{"KOD", "E"}, {"ILOSC", "1,5e3"}},
        {{"KOD", QString(36, u'x')}},   // too long: the server refuses both
        {{"ILOSC", "12x"}},             // no number: refused before writing
        {{"DZIEN", "2013-02-30"}},      // no date
        {{"CHWILA", "2013-02-27 25:00:00"}},
    };
    // The literal rows get keys from 501 and the bound rows the same keys plus 100, from 601, so
    // the two never collide in the shared table.
    int klucz = 500;
    for (const TvynRecord &przypadek : przypadki) {
        // The first value serves as the label of the case. The text of 36 characters is also
        // recognised by its length further down, where the expected boxes are chosen.
        const QString opis = przypadek.begin()->second;
        TvynRecord doLiteralu = przypadek;
        doLiteralu["ID"] = QString::number(++klucz);
        TvynRecord doWiazania = przypadek;
        doWiazania["ID"] = QString::number(klucz + 100);
        QString poleLiteralu, poleWiazania;
        const int literal = literalna.Insert(&doLiteralu, poleLiteralu, false, false);
        const int wiazany = wiazana.Insert(&doWiazania, poleWiazania, false, false);
        EXPECT_EQ(wiazany, literal) << opis.toStdString();
        EXPECT_EQ(poleWiazania, poleLiteralu) << opis.toStdString();
        // The value too long is refused by the server, once for each back-end; the others before writing.
        const QString zaDlugi = kOdmowa.arg("-802/335544321");
        const QStringList skrzynki = opis.size() == 36 ? QStringList{zaDlugi, zaDlugi} : QStringList{};
        EXPECT_EQ(messages.texts(), skrzynki) << opis.toStdString();
        messages.clear();
        TvynRecord zapisany, zapisanyWiazany;
        // Each row is read through the back-end that wrote it, because neither has committed.
        literalna.SelectRecordPk(&zapisany, QString::number(klucz), true);
        wiazana.SelectRecordPk(&zapisanyWiazany, QString::number(klucz + 100), true);
        // The keys differ by design and must go before the comparison. For a refused case there is
        // no row on either side.
        zapisany.erase("ID");
        zapisanyWiazany.erase("ID");
        EXPECT_EQ(zapisanyWiazany, zapisany) << opis.toStdString();
    }
    // The first four cases were accepted, as 601 to 604; the other four were refused and left
    // nothing.
    EXPECT_EQ(wiazana.RecordCount(" WHERE ID > 600", &other), 4);
    QString pole;
    TvynRecord jeszcze{{"ID", "650"}, {"KOD", "W"}};
    ASSERT_EQ(wiazana.Insert(&jeszcze, pole, true, true), 1);
    // Placeholders in the kept text show that values were bound. The text depends only on the
    // table and the set of columns, so further rows with these columns can use the same statement.
    EXPECT_EQ(wiazana.getLastSql(), "INSERT INTO T_DT_CHWILA ( ID, KOD ) VALUES ( ?, ? )");

    // An update binds its values too; the where clause stays as it is.
    TvynRecord zmiana{{"KOD", "Z'mieniony"}, {"DZIEN", "2014-01-02"}};
    ASSERT_EQ(wiazana.UpdatePk(&zmiana, pole, "601", false, false), 1);
    // Only the SET part gets placeholders: the key 601 still stands in the text.
    EXPECT_EQ(wiazana.getLastSql(), "UPDATE T_DT_CHWILA SET DZIEN=?, KOD=? WHERE ID=601");
    TvynRecord po;
    wiazana.SelectRecordPk(&po, "601", true);
    EXPECT_EQ(po["KOD"], "Z'mieniony");
    EXPECT_EQ(po["DZIEN"], "2014-01-02");

    // Turned off, the back-end writes literals again.
    other.SetKeepsStatements(false);
    TvynRecord znowu{{"ID", "700"}, {"KOD", "L"}};
    ASSERT_EQ(wiazana.Insert(&znowu, pole, false, false), 1);
    EXPECT_EQ(wiazana.getLastSql(), "INSERT INTO T_DT_CHWILA ( ID, KOD ) VALUES ( 700, 'L' )");
}

TEST_F(Access, UniqueCheckReadsThroughTheWritingBackEnd)
{
    // The first row is not committed: only the back-end that wrote it sees it.
    TvynRecord first{{"ID", "110"}, {"KOD", "NOWY"}};
    QString field;
    // The last argument replaces the table's own back-end for this one call, for the checks as
    // well as for the write. If the checks read through tech, the pending row would be invisible
    // to them and the duplicate would pass.
    ASSERT_EQ(goods.Insert(&first, field, true, true, &other), 1);
    TvynRecord second{{"ID", "111"}, {"KOD", "nowy"}};
    // Uniqueness ignores case: "nowy" clashes with the pending "NOWY".
    EXPECT_EQ(goods.Insert(&second, field, true, true, &other), -103);
    EXPECT_EQ(field, "KOD");
    TvynRecord change{{"KOD", "NOWY"}};
    EXPECT_EQ(goods.UpdatePk(&change, field, "5", true, true, &other), -103);
}

// Updates and deletes by key share their codes: -104 for an empty key and -105 for a key that no
// row has. Both are found before the statement is built, so a caller can tell "nothing to change"
// from success.
TEST_F(Access, UpdateAndDeleteByKey)
{
    TvynRecord values{{"KOD", "K03"}, {"NAZWA", "nowa"}};
    QString field;
    EXPECT_EQ(goods.UpdatePk(&values, field, "", true, true), -104);
    EXPECT_EQ(goods.UpdatePk(&values, field, "999", true, true), -105);
    EXPECT_FALSE(goods.getLastSql().startsWith("UPDATE"));
    // The row keeps its own unique value; another row's value is refused.
    EXPECT_EQ(goods.UpdatePk(&values, field, "3", true, true), 1);
    EXPECT_EQ(goods.getLastSql(), "UPDATE T_DT_TOWAR SET KOD='K03', NAZWA='nowa' WHERE ID=3");
    TvynRecord keyKept{{"ID", "3"}, {"KOD", "K03"}};
    EXPECT_EQ(goods.UpdatePk(&keyKept, field, "3", true, true), 1);
    // The same values were accepted for row 3, which owns K03; on row 4 they would repeat it.
    EXPECT_EQ(goods.UpdatePk(&values, field, "4", true, true), -103);
    EXPECT_EQ(field, "KOD");
    // No values: nothing to write, success without a statement.
    TvynRecord nothing;
    // An empty record would otherwise give an UPDATE with nothing after SET.
    EXPECT_EQ(goods.UpdatePk(&nothing, field, "3", true, true), 1);
    EXPECT_FALSE(goods.getLastSql().startsWith("UPDATE"));

    EXPECT_EQ(goods.DeletePk("", nullptr), -104);
    EXPECT_EQ(goods.DeletePk("999"), -105);
    EXPECT_EQ(goods.DeletePk("4"), 1);
    EXPECT_EQ(goods.getLastSql(), "DELETE FROM T_DT_TOWAR WHERE ID=4");
    EXPECT_FALSE(goods.PkExists("4"));
    EXPECT_EQ(messages.count(), 0);
}

// An empty or blank clause is taken for a mistake and refused with -1. Changing the whole table
// requires the constant TvynTable::AllRows, so a clause that came out empty by accident cannot
// overwrite or delete all the rows.
TEST_F(Access, EveryRowOnlyWhenAskedFor)
{
    TvynRecord values{{"NAZWA", "wszystkie"}};
    QString field;
    EXPECT_EQ(goods.UpdateWhere(&values, field, "", false), -1);
    EXPECT_EQ(goods.Update(&values, field, "  ", "", false, false), -1);
    EXPECT_EQ(goods.DeleteWhere(""), -1);
    EXPECT_EQ(goods.RecordCount(" WHERE NAZWA='wszystkie'"), 0);
    // The answer 1 means success and is not a number of rows: all 20 are changed.
    EXPECT_EQ(goods.UpdateWhere(&values, field, TvynTable::AllRows, false), 1);
    EXPECT_EQ(goods.getLastSql(), "UPDATE T_DT_TOWAR SET NAZWA='wszystkie'");
    EXPECT_EQ(goods.RecordCount(" WHERE NAZWA='wszystkie'"), 20);
    EXPECT_EQ(goods.DeleteWhere(TvynTable::AllRows), 1);
    EXPECT_EQ(goods.RecordCount(""), 0);
}

TEST_F(Access, AutoTransactionsCommitEachStatement)
{
    tech.AutoTransactions = true;
    TvynRecord values{{"ID", "103"}, {"KOD", "AUTO"}};
    QString field;
    EXPECT_EQ(goods.Insert(&values, field, true, true), 1);
    // Read through the second back-end, which does not see uncommitted rows of the first, so "1"
    // proves that the insert was committed without an explicit call.
    EXPECT_EQ(valueSeen("SELECT COUNT(*) FROM T_DT_TOWAR WHERE ID = 103"), "1");
    // Also tidies up: the rollback at the end of the test cannot take back a committed row.
    EXPECT_EQ(goods.DeletePk("103"), 1);
    EXPECT_EQ(valueSeen("SELECT COUNT(*) FROM T_DT_TOWAR WHERE ID = 103"), "0");
}

// A back-end that writes the statement and then throws, once.
class ThrowingTech : public TvynDbTechIBC
{
public:
    // The statement runs before the exception is thrown, so a change is already pending in the
    // transaction. This is the harder case: without a rollback the change would stay and could be
    // committed by a later write.
    int ModSql(const QString &sql) override
    {
        const int result = TvynDbTechIBC::ModSql(sql);
        if (throwNext) {
            throwNext = false;
            throw std::runtime_error("back-end failure");
        }
        return result;
    }
    // Counts the calls and passes them on, so the rollback really happens as well.
    int RollbackTrans() override
    {
        ++rollbacks;
        return TvynDbTechIBC::RollbackTrans();
    }
    bool throwNext = true;
    int rollbacks = 0;
};

TEST_F(Access, ExceptionOfTheBackEndRollsBackAndAnswersFailure)
{
    // A back-end of its own on the fixture's connection, handed to each call, so that goods keeps
    // tech as its default.
    ThrowingTech throwing;
    throwing.SetMainConnection(&connection);
    throwing.DbEngine = &engine;
    throwing.AutoTransactions = true;
    const QString count = "SELECT COUNT(*) FROM T_DT_TOWAR WHERE ID IN (104, 105)";
    QString field;

    // One write of each kind, insert, update and delete, since each has to handle the exception.
    const QList<std::function<int()>> writes{
        [&] {
            TvynRecord values{{"ID", "104"}, {"KOD", "RZUT"}};
            return goods.Insert(&values, field, false, false, &throwing);
        },
        [&] {
            TvynRecord values{{"KOD", "RZUT2"}};
            return goods.Update(&values, field, " WHERE ID=1", "", false, false, &throwing);
        },
        [&] { return goods.DeleteWhere(" WHERE ID=2", &throwing); },
    };
    for (int i = 0; i < writes.size(); ++i) {
        SCOPED_TRACE(i);
        throwing.throwNext = true;
        throwing.rollbacks = 0;
        // Starts at 0, so the -1 must be the answer of the call and not a leftover.
        int result = 0;
        EXPECT_NO_THROW(result = writes[i]());
        EXPECT_EQ(result, -1);
        EXPECT_EQ(throwing.rollbacks, 1);
        // Nothing of the failed statement stays: no open transaction holds it.
        EXPECT_EQ(valueSeen("SELECT COUNT(*) FROM T_DT_TOWAR WHERE ID = 104 OR KOD = 'RZUT2'"), "0");
        // Rows 1 and 2 are the targets of the update and the delete; both must still be there.
        EXPECT_EQ(valueSeen("SELECT COUNT(*) FROM T_DT_TOWAR WHERE ID IN (1, 2)"), "2");
    }

    // The next write on the same back-end runs and commits as usual.
    TvynRecord values{{"ID", "105"}, {"KOD", "PO_BLEDZIE"}};
    // throwNext was reset by the last exception, so this write goes through.
    EXPECT_EQ(goods.Insert(&values, field, false, false, &throwing), 1);
    EXPECT_EQ(valueSeen(count), "1");
    EXPECT_EQ(goods.DeletePk("105", &throwing), 1);
    EXPECT_EQ(valueSeen(count), "0");
}

// With automatic transactions the procedure's own result, PO_WYNIK, settles the transaction: a
// positive code commits, a negative or missing one rolls back. The procedure writes a row with the
// key PI_ID, and counting these rows through the second back-end shows which way it went.
TEST_F(Access, ProcedureResultDecidesCommitOrRollback)
{
    const TvynParamMap params{
        {"PI_ID", TvynDbParamDescription("PI_ID", dbpInput, dbfInteger)},
        {"PI_WYNIK", TvynDbParamDescription("PI_WYNIK", dbpInput, dbfInteger)},
        {"PO_WYNIK", TvynDbParamDescription("PO_WYNIK", dbpOutput, dbfInteger)},
        {"PO_NOWY", TvynDbParamDescription("PO_NOWY", dbpOutput, dbfText)},
        {"PX_INNY", TvynDbParamDescription("PX_INNY", dbpNone, dbfText)},
    };
    TvynStoredProc proc("P_DT_ZAPISZ", params, &engine, &tech);
    tech.AutoTransactions = true;
    const QString rows = "SELECT COUNT(*) FROM T_DT_WARTOSC WHERE ID IN (201, 202, 203)";

    TvynRecord input{{"PI_ID", "201"}, {"PI_WYNIK", "25"}};
    TvynRecord output;
    EXPECT_EQ(proc.Execute(&input, &output), 25);
    // Only the parameters described as outputs come back; PX_INNY, which has no direction, is left
    // out.
    EXPECT_EQ(output, (TvynRecord{{"PO_NOWY", "N201"}, {"PO_WYNIK", "25"}}));
    EXPECT_EQ(valueSeen(rows), "1");

    input = {{"PI_ID", "202"}, {"PI_WYNIK", "-310"}};
    EXPECT_EQ(proc.Execute(&input, &output), -310);
    // Still 1, for row 201 alone: the row written with -310 was rolled back, although the code
    // itself reached the caller.
    EXPECT_EQ(valueSeen(rows), "1");

    input = {{"PI_ID", "203"}, {"PI_WYNIK", "_@NULL"}};   // no result code: rolled back
    // The answer 1 alone does not prove a commit. The empty PO_WYNIK is what tells the caller that
    // no code came back.
    EXPECT_EQ(proc.Execute(&input, &output), 1);
    EXPECT_EQ(output["PO_WYNIK"], "");
    EXPECT_EQ(valueSeen(rows), "1");

    // A parameter missing from the description is refused, and the -1 is also put into PO_WYNIK,
    // so a caller that looks only at the outputs sees the failure.
    input = {{"PI_ID", "204"}, {"PI_NIE_MA", "1"}};
    EXPECT_EQ(proc.Execute(&input, &output), -1);
    EXPECT_EQ(output["PO_WYNIK"], "-1");

    input = {{"PI_ID", "205"}, {"PI_WYNIK", "-5"}};
    // The same kind of negative code that rolled back row 202 has no effect here, because nobody
    // reads it: row 205 is committed.
    EXPECT_EQ(proc.Execute(&input, nullptr), 1);   // without outputs the back-end's answer counts
    EXPECT_EQ(valueSeen("SELECT COUNT(*) FROM T_DT_WARTOSC WHERE ID = 205"), "1");

    // Rows 201 and 205 are committed, out of reach of the rollback at the end, and would spoil the
    // counts of a later run. The delete is therefore committed explicitly.
    tech.ModSql("DELETE FROM T_DT_WARTOSC WHERE ID > 200");
    tech.CommitTrans();
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Access, SecondBackEndNamesOnlyTheStatement)
{
    TvynDbTechIBX ibx;
    ibx.SetMainConnection(&connection);
    goods.ChangeDbT(&ibx);
    EXPECT_EQ(goods.getDbT(), &ibx);
    // A failed query answers -1, which keeps it apart from a count of 0.
    EXPECT_EQ(goods.RecordCount(" WHERE NIE_MA=1"), -1);
    // This back-end's box quotes the statement and gives no server codes, unlike the sentence in
    // kOdmowa.
    EXPECT_EQ(messages.texts(), QStringList({"Błąd zapytania: SELECT COUNT(ID) FROM T_DT_TOWAR WHERE NIE_MA=1"}));
    // The failed query must not leave the back-end unusable for the next one.
    EXPECT_EQ(goods.RecordCount(""), 20);
    // ibx is destroyed at the end of this body while goods lives on in the fixture, so the table
    // must not keep pointing to it.
    goods.ChangeDbT(&tech);
}

}   // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The SQL builder: conditions from run-time texts, clauses from metadata, and the three actions; the
// statement PREPARE_SQL writes over the test tables runs on the test database.
#include "FbQuery.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "FramesTestSupport.h"
#include "MessageRecorder.h"
#include "TestDatabase.h"
#include "uvynDbTable.h"
#include "uvynParametry.h"
#include "uvynPresentationSet.h"
#include "uvynSqlEngine.h"

namespace {

// Compares the builder's SQL with exact texts, then runs what it builds on the database. Run-time
// conditions are written by zapiszWarunek and turned into SQL by makeWhereWarunek, and the clause
// builders join them with table, view and variant metadata. The actions do the whole job on one
// parameter map, leaving their results under keys that start with an underscore, which tekst
// reads. Sql compares texts only, while SqlNaBazie feeds the finished statement to wiersze. Blanks
// count in all these comparisons, because the clauses are simply put one after another.
QString tekst(TvynParametry &p, const char *klucz)
{
    return p.Val(QString::fromLatin1(klucz)).toString();
}

// The rows of a statement, each as "column|column|...".
QStringList wiersze(const QString &sql, const QVariantMap &parametry = {})
{
    // Declared before the query so that it is destroyed after it: the query works inside this
    // transaction.
    vyn::fb::FbTransaction odczyt(TestDatabase::instance().attachment(), vyn::fb::FbTransactionMode::ReadOnly);
    vyn::fb::FbQuery q(odczyt, sql);
    // Parameters have to be set before open, which runs the statement.
    for (auto it = parametry.begin(); it != parametry.end(); ++it)
        q.setParam(it.key(), it.value());
    // A failed open is reported with the database's own text, and the test goes on to compare the
    // rows.
    EXPECT_TRUE(q.open()) << qPrintable(q.errorText());
    QStringList wynik;
    for (int r = 0; r < q.totalCount(); ++r) {
        QStringList kolumny;
        for (int c = 0; c < q.fieldCount(); ++c)
            kolumny << q.text(r, c);
        wynik << kolumny.join(u'|');
    }
    return wynik;
}

}   // namespace

class Sql : public FramesTest
{
protected:
    void SetUp() override { k = kontaktyPrzyklad(); }
    Kontakty k;
};

TEST_F(Sql, WarunkiZTekstu)
{
    // The table name in a group decides whether a value may be read as a column, so it has to be
    // one that MTabel knows.
    const QString o = QStringLiteral("OSOBY_KONTAKTOWE");
    // How a value is written depends on its form. "1 000" is a number and becomes 1000,
    // "1980-01-01" becomes '01/01/1980', an empty bound of a range becomes NULL, and the rest is
    // quoted with inner quotes doubled, as in 'O''Brien'. In a list each item is judged alone,
    // blanks are dropped and quotes already around an item are not doubled.
    const struct
    {
        // Groups follow one another with no separator but their colons. The first operator joins
        // nothing, later ones add AND, or OR for WO_LIKE_OR. WO_NULL, WO_SW and the unknown XX add
        // neither a condition nor a joining word. A text that stops after the value, such as
        // "WO_EQ:KATEGORIA:7", is still read.
        QString tekst;
        const char *sql;
    } przypadki[] = {
        {QString(), ""},
        {"WO_EQ:KATEGORIA:5::" + o + "::", "KATEGORIA = 5 "},
        {"WO_NE:IMIE:O'Brien::" + o + "::WO_GT:KATEGORIA:1 000::" + o + "::",
         "IMIE <> 'O''Brien' AND KATEGORIA > 1000 "},
        {"WO_BT:URODZONY:1980-01-01:1990-12-31:" + o + "::", "URODZONY BETWEEN '01/01/1980' AND '12/31/1990' "},
        {"WO_NOTBT:URODZONY::1990-12-31:" + o + ":TRUE:", "URODZONY NOT BETWEEN NULL AND '12/31/1990' "},
        {"WO_NULL:IMIE:::" + o + "::WO_SW:IMIE:A::" + o + "::XX:IMIE:A::" + o + "::", ""},
        {"WO_LIKE:IMIE:d'Art::" + o + "::WO_NOTLIKE:IMIE:x::" + o + "::",
         "IMIE LIKE '%d''Art%' AND IMIE NOT LIKE '%x%' "},
        {"WO_LIKE_OR:IMIE:an::" + o + "::WO_LIKE_OR:NAZWISKO:an::" + o + "::",
         "UPPER( IMIE ) LIKE UPPER('%an%')  OR UPPER( NAZWISKO ) LIKE UPPER('%an%') "},
        {"WO_IN:KATEGORIA:1,2, 3::" + o + "::", "KATEGORIA IN ( 1,2,3 )  "},
        {"WO_NOTIN:IMIE:Anna,'Ewa',x'y::" + o + "::", "IMIE NOT IN ( 'Anna','Ewa','x''y' )  "},
        // Values from outside reach the SQL only as literals; a blank inside shifts no group.
        {"WO_IN:KATEGORIA:1) OR (1=1::" + o + "::", "KATEGORIA IN ( '1)OR(1=1' )  "},
        {"WO_EQ:OKN.ID:1 OR 1=1::" + o + "::WO_LE:KATEGORIA:-2::" + o + "::",
         "OKN.ID = '1 OR 1=1' AND KATEGORIA <= -2 "},
        {"WO_EQ:NAZWISKO:Nowak Kowalska::" + o + "::WO_GE:KATEGORIA:1::" + o + "::",
         "NAZWISKO = 'Nowak Kowalska' AND KATEGORIA >= 1 "},
        {"WO_EQ:KATEGORIA:7", "KATEGORIA = 7 "},
        // A value naming a field the table declares is that column; any other name stays a literal.
        {"WO_NE:KATEGORIA:ID::" + o + "::WO_BT:NAZWISKO:IMIE:NAZWISKO:" + o + "::",
         "KATEGORIA <> ID AND NAZWISKO BETWEEN IMIE AND NAZWISKO "},
        {"WO_EQ:IMIE:imie::" + o + "::WO_EQ:IMIE:NIEZNANE::" + o + "::WO_EQ:IMIE:IMIE::BRAK_TABELI::",
         "IMIE = 'imie' AND IMIE = 'NIEZNANE' AND IMIE = 'IMIE' "},
        {TvynSqlEngine::zapiszWarunek("WO_EQ", "IMIE", " a:b \"c\"", "", o)
             + TvynSqlEngine::zapiszWarunek("WO_LT", "KATEGORIA", "3", "", o),
         "IMIE = ' a:b \"c\"' AND KATEGORIA < 3 "},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(TvynSqlEngine::makeWhereWarunek(p.tekst), QString::fromUtf8(p.sql)) << qPrintable(p.tekst);

    // Double quotes keep the leading blank and stop the colon inside the value from ending the
    // item. The last argument fills the sixth item with TRUE.
    EXPECT_EQ(TvynSqlEngine::zapiszWarunek("WO_EQ", "IMIE", " x:y", "", "T", true),
              QStringLiteral("WO_EQ:IMIE:\" x:y\"::T:TRUE:"));
    // Names are matched with regard to case, and 0 means that the operator is unknown.
    EXPECT_EQ(TvynSqlEngine::kodOperatora("WO_LIKE_OR"), 16);
    EXPECT_EQ(TvynSqlEngine::kodOperatora("wo_eq"), 0);
}

TEST_F(Sql, KlauzuleZMetadanych)
{
    TvynDbParent *widok = MTabel->get(k.widok);
    EXPECT_EQ(TvynSqlEngine::makeFromClause(widok),
              QStringLiteral("FROM KONTRAHENCI AS KNT JOIN OSOBY_KONTAKTOWE AS OKN ON KNT.ID = OKN.FK_KNT "));
    // A table without an alias is written without AS and is then referred to by its own name.
    TvynDbTable bezAliasu(nullptr, QStringLiteral("WALUTY"), QString());
    EXPECT_EQ(TvynSqlEngine::makeFromClause(&bezAliasu), QStringLiteral("FROM WALUTY"));
    EXPECT_EQ(TvynSqlEngine::makeFromClause(MTabel->get(k.osoby)), QStringLiteral("FROM OSOBY_KONTAKTOWE AS OKN"));
    // A null object gives an empty clause.
    EXPECT_EQ(TvynSqlEngine::makeFromClause(nullptr), QString());

    TvynDbView zAliasami(nullptr, QStringLiteral("V_A"), QStringLiteral("VA"));
    // The alias given with the connection takes the place of the table's own KNT, both after AS
    // and in the ON condition.
    zAliasami.Add(TvynDbTablesConnections(MTabel->get(k.kontrahenci), QStringLiteral("K"), MTabel->get(k.osoby),
                                          QStringLiteral("LEFT JOIN")));
    // The contacts are already in the clause from the first connection, so this one adds only the
    // table that is new, WALUTY.
    zAliasami.Add(TvynDbTablesConnections(&bezAliasu, MTabel->get(k.osoby), QStringLiteral("JOIN")));
    EXPECT_EQ(TvynSqlEngine::makeFromClause(&zAliasami),
              QStringLiteral("FROM KONTRAHENCI AS K LEFT JOIN OSOBY_KONTAKTOWE AS OKN ON K.ID = OKN.FK_KNT "
                             "JOIN WALUTY ON WALUTY.ID = OKN. "));

    // The variant's condition comes first and the run-time one follows with AND. When the variant
    // has none, the run-time condition opens the clause itself, and with neither the result is
    // empty, without a lone WHERE.
    EXPECT_EQ(TvynSqlEngine::makeWhereMain("OSOBY", widok, QString()), QStringLiteral(" WHERE KATEGORIA <= 5 "));
    EXPECT_EQ(TvynSqlEngine::makeWhereMain("OSOBY", widok, "WO_EQ:IMIE:Jan::" + k.osoby + "::"),
              QStringLiteral(" WHERE KATEGORIA <= 5  AND IMIE = 'Jan' "));
    EXPECT_EQ(TvynSqlEngine::makeWhereMain("BRAK", widok, "WO_EQ:IMIE:Jan::" + k.osoby + "::"),
              QStringLiteral(" WHERE IMIE = 'Jan' "));
    EXPECT_EQ(TvynSqlEngine::makeWhereMain("BRAK", widok, QString()), QString());
    EXPECT_EQ(TvynSqlEngine::makeOrderBy("OSOBY", widok), QStringLiteral(" ORDER BY OKN.NAZWISKO ASC, OKN.IMIE DESC "));
    EXPECT_EQ(TvynSqlEngine::makeOrderBy("BRAK", widok), QString());
    // The count uses the same tables and variant condition as the list but no sorting, which could
    // not change the number.
    EXPECT_EQ(TvynSqlEngine::makeSelectRecordCount(widok, widok->znajdzWariant("OSOBY")),
              QStringLiteral(" SELECT COUNT( * ) AS ILE FROM KONTRAHENCI AS KNT JOIN OSOBY_KONTAKTOWE AS OKN "
                             "ON KNT.ID = OKN.FK_KNT  WHERE KATEGORIA <= 5 "));
    EXPECT_EQ(TvynSqlEngine::makeSelectRecordCount(widok, widok->znajdzWariant("BRAK")),
              QStringLiteral(" SELECT COUNT( * ) AS ILE FROM KONTRAHENCI AS KNT JOIN OSOBY_KONTAKTOWE AS OKN "
                             "ON KNT.ID = OKN.FK_KNT "));
}

TEST_F(Sql, ListyKolumn)
{
    TvynPresentationSetList l(&reg, QStringLiteral("L"));
    // The three columns cover the three ways of writing one: with an alias, without one and marked
    // UKRYTE, and as a view's computed field, whose expression is written out and named after the
    // field.
    l.add(TvynPresentationSet(k.osoby, QStringLiteral("IMIE"),
                              TvynMap<QString>(QStringLiteral("ALIAS"), QStringLiteral("OKN_IMIE"))));
    l.add(TvynPresentationSet(k.kontrahenci, QStringLiteral("KOD"), {}, TvynSet<QString>(QStringLiteral("UKRYTE"))));
    l.add(TvynPresentationSet(k.widok, QStringLiteral("PRZETWARZANIE"), {}));
    EXPECT_EQ(
        TvynSqlEngine::makeSelectClause(&l),
        QStringLiteral("SELECT OKN.IMIE AS OKN_IMIE, KNT.KOD, CASE WHEN OKN.KATEGORIA = 1 THEN 'TAK' ELSE 'NIE' END "
                       "AS PRZETWARZANIE "));
    // The second form uses full table names, leaves out aliases and expressions, and skips the
    // UKRYTE column that the first form keeps.
    EXPECT_EQ(TvynSqlEngine::makeSelectClause2(&l), "SELECT " + k.osoby + ".IMIE, " + k.widok + ".PRZETWARZANIE ");

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // A field the view does not have is reported and left out, and the clause still ends properly
    // after the last good column, with no stray comma.
    l.add(TvynPresentationSet(k.widok, QStringLiteral("BRAK_POLA"), {}));
    EXPECT_TRUE(TvynSqlEngine::makeSelectClause(&l).endsWith(QStringLiteral("AS PRZETWARZANIE ")));
    EXPECT_EQ(komunikaty.lastText(),
              "Pole dodatkowe w widoku nie istnieje.\nWidok: " + k.widok + " brakujące pole: BRAK_POLA");
}

TEST_F(Sql, AkcjeUpdateIRefresh)
{
    akcja<MakeUpdateQuery>(QStringLiteral("UPDATE_SQL"));
    akcja<RefreshSelectQuery>(QStringLiteral("REFRESH_SELECT_SQL"));
    TvynParametry p;
    // TABLE and WARUNEK are taken out of the map, and what remains becomes the SET list. Any other
    // key left in it would therefore be written as a column.
    p.Ins(QStringLiteral("TABLE"), QStringLiteral("KONTRAHENCI"));
    p.Ins(QStringLiteral("WARUNEK"), QStringLiteral("ID=7"));
    // Values are copied as they stand, so texts must arrive already quoted. The columns follow the
    // map's key order, KOD before NAZWA, not the order of insertion.
    p.Ins(QStringLiteral("NAZWA"), QStringLiteral("'Alfa'"));
    p.Ins(QStringLiteral("KOD"), QStringLiteral("'A1'"));
    EXPECT_EQ(reg.Exe(QStringLiteral("UPDATE_SQL"), &p).toInt(), 1);
    EXPECT_EQ(tekst(p, "_SQL_QUERY"), QStringLiteral("UPDATE KONTRAHENCI SET KOD='A1', NAZWA='Alfa'  WHERE ID=7 "));
    // Since the action removes these keys, a second run with the same map would need them put in
    // again.
    EXPECT_FALSE(p.Exs(QStringLiteral("TABLE")) || p.Exs(QStringLiteral("WARUNEK")));

    TvynParametry r(QStringLiteral("PARAM_SET"), k.lista);
    EXPECT_EQ(reg.Exe(QStringLiteral("REFRESH_SELECT_SQL"), &r).toInt(), 1);
    // The text under _SQL_FROM starts with the whole SELECT, with full table names and no aliases.
    EXPECT_TRUE(tekst(r, "_SQL_FROM")
                    .startsWith("SELECT " + k.osoby + ".ID, " + k.osoby + ".FK_KNT, " + k.kontrahenci + ".KOD, "));
}

class SqlNaBazie : public FramesTest
{
protected:
    void SetUp() override
    {
        k = kontaktyBaza();
        akcja<MakeSelectQuery>(QStringLiteral("PREPARE_SQL"));
    }
    Kontakty k;
};

TEST_F(SqlNaBazie, PrepareSqlZWarunkiemDzialaNaBazie)
{
    TvynPresentationSetList lista(&reg, QStringLiteral("T_FR_KROTKA"), k.widok,
                                  QStringLiteral("OKN_ID,OKN_FK_KNT,KNT_KOD,OKN_IMIE,OKN_NAZWISKO"), true);
    // The manager gets the address of a local object and the action finds the list by name, so the
    // list has to be listed before the run and removed before it goes out of scope.
    MPrezentacji->add(&lista);
    TvynParametry p;
    p.Ins(QStringLiteral("PARAM_SET"), lista.getName());
    p.Ins(QStringLiteral("VIEW"), k.widok);
    p.Ins(QStringLiteral("WARIANT"), QStringLiteral("OSOBY"));
    // Each group carries its own closing colon, so conditions can be added together as plain text.
    // The quoted value keeps "Nowak Kowalska" in one piece.
    p.Ins(QStringLiteral("WARUNEK"),
          QString(TvynSqlEngine::zapiszWarunek("WO_EQ", "OKN.NAZWISKO", "Nowak Kowalska", "", k.osoby)
                  + "WO_IN:FK_KNT:1,2::" + k.osoby + "::"));
    EXPECT_EQ(reg.Exe(QStringLiteral("PREPARE_SQL"), &p).toInt(), 1);
    MPrezentacji->del(lista.getName());

    const QString select = QStringLiteral("SELECT OKN.ID AS OKN_ID, OKN.FK_KNT AS OKN_FK_KNT, KNT.KOD AS KNT_KOD, "
                                          "OKN.IMIE AS OKN_IMIE, OKN.NAZWISKO AS OKN_NAZWISKO ");
    const QString from =
        QStringLiteral("FROM T_FR_KONTRAHENCI AS KNT JOIN T_FR_OSOBY_KONTAKTOWE AS OKN ON KNT.ID = OKN.FK_KNT ");
    const QString where =
        QStringLiteral(" WHERE KATEGORIA <= 5  AND OKN.NAZWISKO = 'Nowak Kowalska' AND FK_KNT IN ( 1,2 )  ");
    EXPECT_EQ(tekst(p, "_SELECT_CLAUSE"), select);
    EXPECT_EQ(tekst(p, "_FROM_CLAUSE"), from);
    EXPECT_EQ(tekst(p, "_WHERE_CLAUSE"), where);
    EXPECT_EQ(tekst(p, "_SQL_QUERY"),
              select + from + where + QStringLiteral(" ORDER BY OKN.NAZWISKO ASC, OKN.IMIE DESC "));

    // Both rows have the same surname, so the descending first name decides: Zofia comes before
    // Anna.
    EXPECT_EQ(
        wiersze(tekst(p, "_SQL_QUERY")),
        QStringList({QStringLiteral("5|2|K2|Zofia|Nowak Kowalska"), QStringLiteral("1|1|K1|Anna|Nowak Kowalska")}));

    // Results already in the map are not replaced, so the changed variant has no effect; a new
    // statement needs a fresh map.
    p.InsOvr(QStringLiteral("WARIANT"), QStringLiteral("BRAK"));
    reg.Exe(QStringLiteral("PREPARE_SQL"), &p);
    EXPECT_EQ(tekst(p, "_WHERE_CLAUSE"), where) << "a second run keeps the first results";
}

TEST_F(SqlNaBazie, ZaleznePoleZamieniaTylkoPrzedrostekTabeli)
{
    TvynParametry p;
    p.Ins(QStringLiteral("PARAM_SET"), k.lista);
    p.Ins(QStringLiteral("VIEW"), k.widok);
    // The parameter deliberately bears the table's name. Only the prefix before the dot may become
    // OKN; if the name after the colon changed too, the value bound below would find no parameter.
    p.Ins(QStringLiteral("ZALEZNA_POLE"), QStringLiteral("T_FR_OSOBY_KONTAKTOWE.FK_KNT:T_FR_OSOBY_KONTAKTOWE"));
    reg.Exe(QStringLiteral("PREPARE_SQL"), &p);
    EXPECT_EQ(tekst(p, "_WHERE_CLAUSE"), QStringLiteral(" WHERE OKN.FK_KNT=:T_FR_OSOBY_KONTAKTOWE "));
    // With 2 bound, the contacts of contractor 2 come back. No variant is given, so KATEGORIA does
    // not limit them, and ORDER BY 1 fixes the order for the comparison.
    EXPECT_EQ(wiersze(QStringLiteral("SELECT OKN.ID ") + tekst(p, "_FROM_CLAUSE") + tekst(p, "_WHERE_CLAUSE")
                          + QStringLiteral("ORDER BY 1"),
                      {{QStringLiteral("T_FR_OSOBY_KONTAKTOWE"), 2}}),
              QStringList({QStringLiteral("2"), QStringLiteral("5")}));

    TvynParametry zWariantem;
    zWariantem.Ins(QStringLiteral("PARAM_SET"), k.lista);
    zWariantem.Ins(QStringLiteral("VIEW"), k.widok);
    zWariantem.Ins(QStringLiteral("WARIANT"), QStringLiteral("OSOBY"));
    // Without a colon and a parameter name the text is ignored silently, and the variant's
    // condition stands alone.
    zWariantem.Ins(QStringLiteral("ZALEZNA_POLE"), QStringLiteral("T_FR_OSOBY_KONTAKTOWE.FK_KNT"));
    reg.Exe(QStringLiteral("PREPARE_SQL"), &zWariantem);
    EXPECT_EQ(tekst(zWariantem, "_WHERE_CLAUSE"), QStringLiteral(" WHERE KATEGORIA <= 5 "))
        << "one item: no dependent condition";

    // A missing PARAM_SET makes the action return 0 and write an error to the log.
    TvynParametry bezListy(QStringLiteral("VIEW"), k.widok);
    EXPECT_EQ(reg.Exe(QStringLiteral("PREPARE_SQL"), &bezListy).toInt(), 0);
    EXPECT_TRUE(wpisy().contains(QStringLiteral("ERROR | -[PREPARE_SQL] Brak zestawu prezentacji ")));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Value preparation, and insert, update and delete through the database actions on the test database.
#include "Convert.h"
#include "FbTransaction.h"
#include "FramesTestSupport.h"
#include "MessageRecorder.h"
#include "TestDatabase.h"
#include "uvynDbAction.h"
#include "uvynDbConnectionManager.h"
#include "uvynDbQueryActions.h"
#include "uvynDbTable.h"
#include "uvynIbcDbConnection.h"
#include "uvynParametry.h"

#include <QDate>

// Checks how values become SQL literals and how the insert, update and delete actions use them on
// a real table. The Preapare tests need no database. The AkcjeBazy tests run an action by name
// through the fixture's registry; the statement goes through MOD_SQL, which records its text, and
// the tests then read the result back over a separate connection. Return codes, statement text and
// stored rows are checked against each other.
TEST(Preapare, LiteralyWedlugTypu)
{
    // Month first, the form in which 2013-02-27 also comes out below.
    const QString dzis = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    const struct
    {
        const char *wartosc;
        const char *typ;
        // Numbers lose their spaces and take a decimal point, so 1 234,56 gives 1234.56. If the
        // rest is still no number it is quoted, without its spaces: '12;DROPTABLEX'. An unknown
        // type quotes the value, and type names are case-sensitive, so ft_int quotes 5.
        QString sql;
    } przypadki[] = {
        {"O'Brien", "FT_STR", "'O''Brien'"},
        {"", "FT_STR", "''"},
        {"1 234 567", "FT_INT", "1234567"},
        {"", "FT_INT", ""},
        {"12; DROP TABLE X", "FT_INT", "'12;DROPTABLEX'"},
        {"1 234,56", "FT_FLOAT", "1234.56"},
        {"-0,5", "FT_FLOAT", "-0.5"},
        {"1\u00A0234,5", "FT_FLOAT", "1234.5"},
        {"1,5 OR 1=1", "FT_FLOAT", "'1.5OR1=1'"},
        {"", "FT_DATE", "NULL"},
        {"NULL", "FT_DATE", "NULL"},
        {"TODAY", "FT_DATE", "'" + dzis + "'"},
        {"2013-02-27", "FT_DATE", "'02/27/2013'"},
        {"27.02.2013", "FT_DATE", "'27.02.2013'"},
        {"", "FT_DATETIME", "NULL"},
        {"2013-02-27 14:05:09", "FT_DATETIME", "'02/27/2013 14:05:09'"},
        {"NULL", "FT_TIME", "NULL"},
        {"14:05:09", "FT_TIME", "'14:05:09'"},
        {"1", "FT_BOOL", "1"},
        {"0", "FT_BOOL", "0"},
        {"-1", "FT_BOOL", "-1"},
        {"True", "FT_BOOL", "True"},
        {"FALSE", "FT_BOOL", "FALSE"},
        {"", "FT_BOOL", "''"},
        {"x' OR 'a", "FT_BOOL", "'x'' OR ''a'"},
        {"1 OR 1=1", "FT_BOOL", "'1 OR 1=1'"},
        {"a b", "", "'a b'"},
        {"x' OR 'a", "", "'x'' OR ''a'"},
        {"0) OR (1=1", "FT_UNKNOWN", "'0) OR (1=1'"},
        {"5", "ft_int", "'5'"},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(TvynDbAction::preapare(QString::fromUtf8(p.wartosc), QString::fromUtf8(p.typ)), p.sql)
            << p.wartosc << " / " << p.typ;
}

// A value that is already a complete literal, a number or a quoted text, passes through unchanged.
// Anything else is quoted with its inner quotes doubled: 'a' plus a line break becomes '''a'' plus
// the line break and a closing quote.
TEST(Preapare, LiteralTylkoCalyTekst)
{
    // Text after a literal (a line break, a NUL) makes the whole value a quoted text.
    const struct
    {
        // QString rather than const char * because one row contains a NUL, at which a C string
        // would end.
        QString wartosc;
        QString sql;
    } przypadki[] = {
        {QStringLiteral("'a'"), QStringLiteral("'a'")},
        {QStringLiteral("'a'\n"), QStringLiteral("'''a''\n'")},
        {QStringLiteral("'a'\r"), QStringLiteral("'''a''\r'")},
        {QStringLiteral("12"), QStringLiteral("12")},
        {QStringLiteral("12\n"), QStringLiteral("'12\n'")},
        {QStringLiteral("12") + QChar(0), QStringLiteral("'12") + QChar(0) + u'\''},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(TvynDbAction::literal(p.wartosc), p.sql) << p.wartosc.toStdString();
}

// The action form of preapare: it reads TYPE and VALUE, writes the literal to _DB_VALUE and
// returns 1, also when it had to quote the value.
TEST(Preapare, Akcja)
{
    TvynPreapareDbValue akcja;
    TvynParametry p;
    p.Ins(QStringLiteral("TYPE"), QStringLiteral("FT_STR"));
    p.Ins(QStringLiteral("VALUE"), QStringLiteral("a'b"));
    EXPECT_EQ(akcja.Action(&p).toInt(), 1);
    EXPECT_EQ(p.Val(QStringLiteral("_DB_VALUE")).toString(), QStringLiteral("'a''b'"));

    // What the action cannot validate comes back quoted, whatever the type says.
    for (const char *typ : {"FT_BOOL", "", "FT_UNKNOWN"}) {
        TvynParametry q;
        q.Ins(QStringLiteral("TYPE"), QString::fromUtf8(typ));
        q.Ins(QStringLiteral("VALUE"), QStringLiteral("x' OR 'a"));
        EXPECT_EQ(akcja.Action(&q).toInt(), 1);
        EXPECT_EQ(q.Val(QStringLiteral("_DB_VALUE")).toString(), QStringLiteral("'x'' OR ''a'")) << typ;
    }
}

namespace {

// The key generator's action comes with another package: here it takes the next value of the
// generator through the named connection.
class WygenerujId : public TvynAction
{
public:
    WygenerujId() : TvynAction(QStringLiteral("DB_WYGENERUJ_ID")) {}
    QVariant Action(TvynParametry *p) override
    {
        TvynDbConnectionIBC *c =
            TvynDbConnectionManager::GetConnection(vyn::rtl::VarToStr(p->Val(QStringLiteral("CONNECT_NAME"))));
        // Step 1 moves the generator on and returns the new value; the insert test later reads it
        // with step 0, which leaves it in place.
        const QString sql = QStringLiteral("SELECT GEN_ID(") + vyn::rtl::VarToStr(p->Val(QStringLiteral("GENERATOR")))
            + QStringLiteral(", 1) FROM RDB$DATABASE");
        QString wartosc;
        // No connection, or a result other than 1 from SelField, gives 0 in place of a key.
        return c && c->SelField(sql, wartosc, false) == 1 ? wartosc.toInt() : 0;
    }
};

}   // namespace

// Fixture with the three data actions and a MOD_SQL that notes the SQL_TEXT before running it.
// DB_WYGENERUJ_ID is not registered here, so a test decides for itself whether keys can be
// generated.
class AkcjeBazy : public FramesTest
{
protected:
    void SetUp() override
    {
        k = kontaktyBaza();
        // A fatal failure in SetUp skips the test body, so no test of this fixture runs without
        // the connection.
        ASSERT_NE(polaczenieGlowne(), nullptr);
        modSql = akcja<ZapisujacaTekst<TvynModSqlIBC>>(QStringLiteral("MOD_SQL"), QStringLiteral("SQL_TEXT"));
        akcja<TvynDbInsert>(QStringLiteral("DB_INSERT"));
        akcja<TvynDbUpdate>(QStringLiteral("DB_UPDATE"));
        akcja<TvynDbDelete>(QStringLiteral("DB_DELETE"));
    }

    // The first column of the first row.
    QString wartosc(const QString &sql)
    {
        // Reads over the test database's own attachment, not MAIN, so a row is seen only once the
        // action's change is committed.
        vyn::fb::FbTransaction tr(TestDatabase::instance().attachment());
        const QString wynik = vyn::rtl::VarToStr(TestDatabase::instance().attachment().selectValue(tr, sql));
        tr.commit();
        return wynik;
    }

    // In these tests the result is the new key when it was generated, 0 when the caller gave the
    // ID, and negative on failure: -3 without a generated key, -2 for an empty required column, -1
    // for a refused statement or a missing table name.
    int wstaw(TvynParametry &p) { return reg.Exe(QStringLiteral("DB_INSERT"), &p).toInt(); }

    TvynParametry kontrahent(const QString &kod)
    {
        TvynParametry p;
        p.Ins(QStringLiteral("TABLE"), k.kontrahenci);
        p.Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
        p.Ins(QStringLiteral("KOD"), kod);
        return p;
    }

    Kontakty k;
    ZapisujacaTekst<TvynModSqlIBC> *modSql = nullptr;
};

TEST_F(AkcjeBazy, WstawienieBierzeKluczZGeneratora)
{
    akcja<WygenerujId>(QStringLiteral("DB_WYGENERUJ_ID"));
    TvynParametry p = kontrahent(QStringLiteral("K9"));
    p.Ins(QStringLiteral("NAZWA"), QStringLiteral("O'Brien i S-ka"));
    // Not a column of the table: it stays out of the statement, is logged and is the one entry
    // left in p afterwards.
    p.Ins(QStringLiteral("NADMIAR"), QStringLiteral("x"));
    const int klucz = wstaw(p);
    EXPECT_GT(klucz, 100);
    EXPECT_EQ(QString::number(klucz),
              wartosc(QStringLiteral("SELECT GEN_ID(G_T_FR_KONTRAHENCI_ID, 0) FROM RDB$DATABASE")));
    EXPECT_EQ(wartosc("SELECT KOD || '/' || NAZWA FROM T_FR_KONTRAHENCI WHERE ID = " + QString::number(klucz)),
              QStringLiteral("K9/O'Brien i S-ka"));
    EXPECT_EQ(modSql->wyslane.last(),
              "INSERT INTO T_FR_KONTRAHENCI ( ID, KOD, NAZWA  ) VALUES ( " + QString::number(klucz)
                  + ", 'K9', 'O''Brien i S-ka'  )");
    EXPECT_EQ(p.Size(), 1u) << "what the insert did not use stays";
    EXPECT_TRUE(wpisy().contains(QStringLiteral("DEBUG | -Nadmiarowy lub błędny parametr NADMIAR")));

    MessageRecorder komunikaty{MessageRecorder::Expecting};   // the connection tells the user of the refused statement
    TvynParametry zKluczem = kontrahent(QStringLiteral("K10"));
    // The key just used, so the database refuses the second row.
    zKluczem.Ins(QStringLiteral("ID"), klucz);
    EXPECT_EQ(wstaw(zKluczem), -1) << "a refused statement is a failure, not the key";
    EXPECT_EQ(komunikaty.count(), 1);
    TvynParametry bezPolaczenia = kontrahent(QStringLiteral("K11"));
    bezPolaczenia.InsOvr(QStringLiteral("CONNECT_NAME"), QStringLiteral("INNE"));
    EXPECT_EQ(wstaw(bezPolaczenia), -3) << "no connection: no key";
}

TEST_F(AkcjeBazy, WstawienieBezGeneratoraIWymaganychPol)
{
    const QString ile = QStringLiteral("SELECT COUNT(*) FROM T_FR_KONTRAHENCI");
    const QString przed = wartosc(ile);
    // DB_WYGENERUJ_ID is not registered in this test, so no key can be had.
    TvynParametry bezGeneratora = kontrahent(QStringLiteral("K12"));
    EXPECT_EQ(wstaw(bezGeneratora), -3);
    EXPECT_TRUE(wpisy().contains(QStringLiteral("ERROR | -Nie wygenerowano klucza ID tabeli T_FR_KONTRAHENCI")));

    // KOD is required. Present but empty it gives -2; the next set has no KOD at all, and no
    // connection either, and gives -1.
    TvynParametry pustyKod = kontrahent(QString());
    pustyKod.Ins(QStringLiteral("ID"), 500);
    EXPECT_EQ(wstaw(pustyKod), -2);
    TvynParametry bezKodu;
    bezKodu.Ins(QStringLiteral("TABLE"), k.kontrahenci);
    bezKodu.Ins(QStringLiteral("ID"), 500);
    EXPECT_EQ(wstaw(bezKodu), -1);
    TvynParametry bezTabeli;
    EXPECT_EQ(wstaw(bezTabeli), -1);
    EXPECT_TRUE(wpisy().contains(QStringLiteral("ERROR | -Brak nazwy tabeli")));
    EXPECT_EQ(wartosc(ile), przed) << "nothing was inserted";

    TvynParametry osoba;
    osoba.Ins(QStringLiteral("TABLE"), k.osoby);
    osoba.Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    osoba.Ins(QStringLiteral("ID"), 600);
    osoba.Ins(QStringLiteral("FK_KNT"), 3);
    // KATEGORIA is required but not given, so the default 0 from its metadata goes into the row.
    osoba.Ins(QStringLiteral("URODZONY"), QStringLiteral("1990-12-31"));
    EXPECT_EQ(wstaw(osoba), 0) << "no generated key";
    EXPECT_EQ(wartosc(QStringLiteral("SELECT KATEGORIA || ' ' || URODZONY FROM T_FR_OSOBY_KONTAKTOWE WHERE ID = 600")),
              QStringLiteral("0 1990-12-31"))
        << "the default of a required column";
}

TEST_F(AkcjeBazy, ZmianaIUsuniecie)
{
    TvynParametry nowy = kontrahent(QStringLiteral("K8"));
    nowy.Ins(QStringLiteral("ID"), 800);
    ASSERT_EQ(wstaw(nowy), 0);

    TvynParametry zmiana = kontrahent(QStringLiteral("K7"));
    zmiana.Ins(QStringLiteral("NAZWA"), QStringLiteral("Delta"));
    // WARUNEK is no column: its text follows WHERE in the statement as it stands.
    zmiana.Ins(QStringLiteral("WARUNEK"), QStringLiteral("ID=800"));
    EXPECT_EQ(reg.Exe(QStringLiteral("DB_UPDATE"), &zmiana).toInt(), 1);
    EXPECT_EQ(modSql->wyslane.last(),
              QStringLiteral("UPDATE T_FR_KONTRAHENCI SET KOD='K7', NAZWA='Delta'  WHERE ID=800"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD || NAZWA FROM T_FR_KONTRAHENCI WHERE ID = 800")),
              QStringLiteral("K7Delta"));

    TvynParametry pustyKod = kontrahent(QString());
    pustyKod.Ins(QStringLiteral("WARUNEK"), QStringLiteral("ID=800"));
    EXPECT_EQ(reg.Exe(QStringLiteral("DB_UPDATE"), &pustyKod).toInt(), -2);

    TvynParametry bezPolaczenia(QStringLiteral("TABLE"), k.kontrahenci);
    bezPolaczenia.Ins(QStringLiteral("WARUNEK"), QStringLiteral("ID=800"));
    EXPECT_EQ(reg.Exe(QStringLiteral("DB_DELETE"), &bezPolaczenia).toInt(), -2) << "connection \"0\"";
    // The empty KOD, which an update refuses with -2, does not matter to a delete: only the table
    // and WARUNEK reach the statement.
    TvynParametry usun = kontrahent(QString());
    usun.Ins(QStringLiteral("WARUNEK"), QStringLiteral("ID=800"));
    EXPECT_EQ(reg.Exe(QStringLiteral("DB_DELETE"), &usun).toInt(), 1);
    EXPECT_EQ(modSql->wyslane.last(), QStringLiteral("DELETE FROM T_FR_KONTRAHENCI WHERE ID=800"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM T_FR_KONTRAHENCI WHERE ID = 800")), QStringLiteral("0"));
}

// Columns without a type are written as quoted text, so a value cannot act as an expression:
// UPPER('k') is stored letter for letter.
TEST_F(AkcjeBazy, WartosciKolumnBezTypuTylkoJakoLiteraly)
{
    // A second description of the contractors' table whose text columns carry no type.
    const QString tabela = QStringLiteral("t_fr_kontrahenci");
    // MTabel outlives the test, so a repeated run finds the description in place; it uses the
    // shared registry for the same reason. The lower-case name is a separate entry in MTabel, yet
    // Firebird folds unquoted names to upper case and reaches the same table.
    if (!MTabel->get(tabela)) {
        auto *opis = new TvynDbTable(&rejestrWspolny(), tabela, QStringLiteral("KNB"));
        opis->setPole(QStringLiteral("ID"));
        opis->setDomena(QStringLiteral("ID"), QStringLiteral("D_ID"));
        opis->setParametry(QStringLiteral("ID"), QStringLiteral("OPIS=ID"));
        opis->setAtrybuty(QStringLiteral("ID"), QStringLiteral("REQ"));
        for (const QString &pole : {QStringLiteral("KOD"), QStringLiteral("NAZWA")})
            opis->setPole(pole);
        MTabel->add(opis);
    }
    TvynParametry nowy(QStringLiteral("TABLE"), tabela);
    nowy.Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    nowy.Ins(QStringLiteral("ID"), 901);
    nowy.Ins(QStringLiteral("KOD"), QStringLiteral("UPPER('k')"));
    EXPECT_EQ(wstaw(nowy), 0);
    EXPECT_EQ(modSql->wyslane.last(),
              QStringLiteral("INSERT INTO t_fr_kontrahenci ( ID, KOD  ) VALUES ( 901, 'UPPER(''k'')'  )"));

    TvynParametry zmiana(QStringLiteral("TABLE"), tabela);
    zmiana.Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    // Also the name of a column: unquoted, it would copy the value of KOD instead of storing the
    // word.
    zmiana.Ins(QStringLiteral("NAZWA"), QStringLiteral("KOD"));
    zmiana.Ins(QStringLiteral("WARUNEK"), QStringLiteral("ID=901"));
    EXPECT_EQ(reg.Exe(QStringLiteral("DB_UPDATE"), &zmiana).toInt(), 1);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD || '/' || NAZWA FROM T_FR_KONTRAHENCI WHERE ID = 901")),
              QStringLiteral("UPPER('k')/KOD"));

    TvynParametry usun(QStringLiteral("TABLE"), tabela);
    usun.Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    usun.Ins(QStringLiteral("WARUNEK"), QStringLiteral("ID=901"));
    EXPECT_EQ(reg.Exe(QStringLiteral("DB_DELETE"), &usun).toInt(), 1);
}

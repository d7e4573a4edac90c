// SPDX-License-Identifier: GPL-3.0-or-later
// The usage tables' logic: the named function that tells the component form which variables of a
// formula may get usage tables (none at all and a global table open every existing variable, else
// only those with a table), and the checks of a table's name, symbols and data in use; the symbols:
// their checks, their list in order and their form made by the registered openers on real widgets;
// the data: the two named functions, the data list's conditions, and the data dialog's layout by
// the variable's data, the generation, a quantity edited and a new table added from the dialog;
// on tables and configuration rows written and read back through the test's own connection.

#include "BomTestSupport.h"
#include "DataSetModel.h"
#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "FormaPodgladu.h"
#include "LayoutGroup.h"
#include "GridTableView.h"
#include "Screenshots.h"
#include "uLogMdf.h"
#include "uLogMdn.h"
#include "uLogMpz.h"
#include "ufmMdfLst.h"
#include "ufmMdnLst.h"
#include "ufmMpzLst.h"
#include "ufrMdfEdc.h"
#include "ufrMdnDlg.h"
#include "ufrMdnEdc.h"
#include "ufrMpzEdc.h"
#include "uxfmListaZalezna.h"
#include "uxfrLista.h"
#include "uvynParametry.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace bom_test;

namespace {

// Shortcut to the logic object registered under "MI_MDF". The tests call its SprawdzPoprawnosc and
// Edytuj directly, without going through a window.
LogMdf &mdf()
{
    return logika<LogMdf>("MI_MDF");
}

// A committed usage table bound to the variable (NULL: none); its key.
QString tabelaMdf(const QString &kod, const QString &zmienna)
{
    // The key is drawn from the generator before the insert, so the caller gets it without having
    // to read the row back.
    const QString id = nastepny("G_MDF_ID");
    // The values are pasted into the statement's text, so neither the code nor the variable may
    // contain an apostrophe. The choice is made by isNull: QString() writes the word NULL, which
    // makes a global table, while an empty but non-null string would be written as ''.
    wykonaj(QStringLiteral("INSERT INTO MACIERZE_DEFINICJE (ID, KOD, ZMIENNA) VALUES (%1, '%2', %3)")
                .arg(id, kod, zmienna.isNull() ? QStringLiteral("NULL") : u'\'' + zmienna + u'\''));
    return id;
}

// Fixture for the tests that ask the logic and the named functions without opening a window. Both
// usage table relations are emptied before and after a test, because "no usage table at all" is a
// state of its own for the formula function, and a row left by another test would change its
// answer.
class TabeleZuzycia : public Bom
{
protected:
    void SetUp() override
    {
        Bom::SetUp();
        czysc();
        // Makes "Dl" and "Sz" the existing variables. A name such as ABC, used in the formulas
        // below, is deliberately not among them, so it has to drop out of the results.
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = 'Dl', ZM2 = 'Sz'"));
    }
    void TearDown() override
    {
        // The rows were written by direct statements and would outlive the test. Cleaning comes
        // before the base's TearDown, mirroring SetUp, where it comes after the base's SetUp.
        czysc();
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = NULL, ZM2 = NULL"));
        Bom::TearDown();
    }
    static void czysc()
    {
        // Data rows go first because they refer to the symbols of the tables deleted next. The
        // symbols themselves get no statement here.
        wykonaj(QStringLiteral("DELETE FROM MACIERZE_DANE"));
        wykonaj(QStringLiteral("DELETE FROM MACIERZE_DEFINICJE"));
    }
};

// One call of the formula function and what it must give back. `zmienne` has three states:
// QString() means the entry must be missing, "" means it must be there but empty, and text means
// exactly that list. So "12" expects false with no entry, while "ABC*2" expects true with an empty
// entry.
struct ZapytanieMdf
{
    const char *nazwa;
    QString wzor;
    bool wynik;
    QString zmienne;   // null: no "ZMIENNE" added
};

// Calls "Mdf_Zmienne_z_macierza" for the rows one after another on the current contents of the
// database. It changes nothing there itself, so the caller prepares the tables first and can
// repeat the questions after adding more.
void sprawdzMdf(std::initializer_list<ZapytanieMdf> zapytania)
{
    for (const ZapytanieMdf &z : zapytania) {
        SCOPED_TRACE(z.nazwa);
        // A new parameter list for each row: the function leaves an existing ZMIENNE alone, so a
        // reused list would carry the first answer into the later rows.
        TvynParametry p(QStringLiteral("WZOR"), z.wzor);
        EXPECT_EQ(IF->F(QStringLiteral("Mdf_Zmienne_z_macierza"), &p).toBool(), z.wynik);
        // The test is isNull, not isEmpty, to keep the missing entry apart from the empty one.
        EXPECT_EQ(p.Exs(QStringLiteral("ZMIENNE")), !z.zmienne.isNull());
        if (!z.zmienne.isNull()) {
            EXPECT_EQ(p.Val(QStringLiteral("ZMIENNE")).toString(), z.zmienne);
        }
    }
}

// Goes through three states in a fixed order, each adding rows to the one before: no table, tables
// of "Dl" only, then a global table as well. Moving a block changes its expected values. In the
// first state an empty formula and the plain numbers 12 and 0 end with false, while "-1" passes on
// as a formula and yields an empty list of variables.
TEST_F(TabeleZuzycia, ZmienneWzoruZTabelami)
{
    // No usage table at all: every existing variable of a formula, also none.
    sprawdzMdf({
        {"pusty", QString(), false, QString()},
        {"liczba", QStringLiteral("12"), false, QString()},
        {"zero", QStringLiteral("0"), false, QString()},
        {"liczba ujemna idzie dalej", QStringLiteral("-1"), true, QStringLiteral("")},
        {"istniejące zmienne", QStringLiteral("Dl*Sz+ABC*2"), true, QStringLiteral("Dl,Sz")},
        {"żadna nie istnieje", QStringLiteral("ABC*2"), true, QStringLiteral("")},
    });
    // An entry already there stays.
    TvynParametry p(QStringLiteral("WZOR"), QStringLiteral("Dl*2"));
    // "stare" differs from the "Dl" this formula would produce, so the check below can tell a kept
    // entry from a freshly computed one. The function still returns true.
    p.Ins(QStringLiteral("ZMIENNE"), QStringLiteral("stare"));
    EXPECT_TRUE(IF->F(QStringLiteral("Mdf_Zmienne_z_macierza"), &p).toBool());
    EXPECT_EQ(p.Val(QStringLiteral("ZMIENNE")).toString(), QStringLiteral("stare"));

    // Tables of one variable only: the formula's variables that have one.
    tabelaMdf(QStringLiteral("T-DL"), QStringLiteral("Dl"));
    // A second table of the same variable: the expected list is "Dl", not "Dl,Dl", so the number
    // of tables must not multiply the name.
    tabelaMdf(QStringLiteral("T-DL2"), QStringLiteral("Dl"));
    // With tables present but none global, "Sz*2" changes from true to false, and "Dl*Sz" is
    // reduced to "Dl". "dl*2" finds nothing because variable names are matched with their letter
    // case.
    sprawdzMdf({
        {"bez tabeli", QStringLiteral("Sz*2"), false, QString()},
        {"z tabelą raz", QStringLiteral("Dl*Sz"), true, QStringLiteral("Dl")},
        {"wielkość liter nazwy", QStringLiteral("dl*2"), false, QString()},
    });

    // A global table, stored without a variable, opens every existing variable again.
    tabelaMdf(QStringLiteral("T-GLOBALNA"), QString());
    // The brackets make the stored value visible. In SQL, concatenating a NULL gives NULL, so "[]"
    // shows that the variable reads back as an empty string although the insert wrote NULL.
    EXPECT_EQ(tekst(QStringLiteral("SELECT '[' || ZMIENNA || ']' FROM MACIERZE_DEFINICJE WHERE KOD = 'T-GLOBALNA'")),
              QStringLiteral("[]"));
    // The same formula as "bez tabeli" above: "Sz" still has no table of its own, and only the
    // global one turns the answer to true.
    sprawdzMdf({{"globalna", QStringLiteral("Sz*2"), true, QStringLiteral("Sz")}});
    EXPECT_EQ(komunikaty.count(), 0);
}

// Checks the results of SprawdzPoprawnosc for a usage table: 1 accepts, -201 is a code already
// taken, -202 a table without symbols, -203 a table whose symbols carry data. The last argument
// selects the check made before deleting instead of the one before saving.
TEST_F(TabeleZuzycia, NazwaSymboleIDaneWUzyciu)
{
    const QString a = tabelaMdf(QStringLiteral("T-A"), QStringLiteral("Dl"));
    const QString b = tabelaMdf(QStringLiteral("T-B"), QStringLiteral("Dl"));
    struct Przypadek
    {
        const char *nazwa;
        QString id, kod;
        int wynik;
        QString komunikat, pole;
    };
    const QString bezSymboli = QStringLiteral("Tabela musi posiadać przynajmniej jeden symbol!");
    // Runs one save check. The messages are cleared first, so the comparison covers this case's
    // text only; an empty `komunikat` demands silence. `pole` starts empty and is expected to be
    // filled only when the refusal belongs to one field, here KOD.
    const auto zapisz = [&](const Przypadek &p) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("KOD"), p.kod}, {QStringLiteral("OPIS"), QStringLiteral("inny opis")}};
        QString pole;
        EXPECT_EQ(mdf().SprawdzPoprawnosc(p.id, &w, pole, true, false), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
        EXPECT_EQ(pole, p.pole);
    };
    // Has to run before the insert below gives the table its first symbol. The code is the table's
    // own and only the description differs, and the missing symbol still refuses the save.
    zapisz({"bez symboli, też po zmianie opisu", a, QStringLiteral("T-A"), -202, bezSymboli, QString()});
    wykonaj(QStringLiteral("INSERT INTO MACIERZE_PRZEDZIALY (FK_MPZ_MDF, MPZ_PRZEDZIAL) VALUES (%1, 'S1')").arg(a));
    const QString symbol = tekst(QStringLiteral("SELECT ID FROM MACIERZE_PRZEDZIALY WHERE FK_MPZ_MDF = %1").arg(a));
    // Table b never gets a symbol, yet its rows expect -201 and not -202: a duplicate code is
    // reported ahead of the missing symbol. "t-a" collides with "T-A", so this comparison ignores
    // letter case, unlike the one of variable names. A table's own code does not count as a
    // duplicate.
    for (const Przypadek &p : {
             Przypadek{"własna nazwa", a, QStringLiteral("T-A"), 1, QString(), QString()},
             Przypadek{"nazwa innej tabeli", b, QStringLiteral("T-A"), -201,
                       QStringLiteral("Pole 'Kod' powinno mieć unikalną wartość"), QStringLiteral("KOD")},
             Przypadek{"nazwa innej tabeli innymi literami", b, QStringLiteral("t-a"), -201,
                       QStringLiteral("Pole 'Kod' powinno mieć unikalną wartość"), QStringLiteral("KOD")},
         })
        zapisz(p);

    // Deleting: a table whose symbols carry data is kept.
    const QString g = grupa(QStringLiteral("MDF-G"));
    // A data row needs a component to point at, and a component exists only within a recipe, hence
    // the chain of group, technology and recipe.
    const QString rcp = receptura(QStringLiteral("MDF-R"), technologia(QStringLiteral("MDF-T"), g, 1));
    const QString src = tekst(QStringLiteral("SELECT ID FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1").arg(rcp));
    QString pole;
    TAppMapa w;
    komunikaty.clear();
    // Symbols alone do not hold a table: with S1 but no data row the deletion is accepted. The
    // insert that follows is what turns the same question into -203, while table b stays
    // deletable.
    EXPECT_EQ(mdf().SprawdzPoprawnosc(a, &w, pole, true, true), 1);
    wykonaj(QStringLiteral("INSERT INTO MACIERZE_DANE (FK_MDN_MPZ, FK_MDN_SRC, ZMIENNA) VALUES (%1, %2, 'Dl')")
                .arg(symbol, src));
    EXPECT_EQ(mdf().SprawdzPoprawnosc(a, &w, pole, true, true), -203);
    EXPECT_EQ(mdf().SprawdzPoprawnosc(b, &w, pole, true, true), 1);
    // The messages were cleared once, before the first of the three deletion checks, so a single
    // text also proves that the two accepted ones said nothing.
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Tabela nie może zostać usunięta! Jest on wykorzystywana przez wzór.")});
}

// ---- symbols ----

LogMpz &mpz()
{
    return logika<LogMpz>("MI_MPZ");
}

// Adds a symbol to the given table with the description "opis " plus its text and returns its key.
// `kolejnosc` is the position the lists sort by; tests that depend on the order pass it
// explicitly. As in tabelaMdf, the text must not contain an apostrophe.
QString symbolMpz(const QString &mdf, const QString &tekst, int kolejnosc = 0)
{
    const QString id = nastepny("G_MPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO MACIERZE_PRZEDZIALY (ID, FK_MPZ_MDF, MPZ_PRZEDZIAL, MPZ_PRZEDZIAL_NAZWA, "
                           "MPZ_KOLEJNOSC) VALUES (%1, %2, '%3', 'opis %3', %4)")
                .arg(id, mdf, tekst)
                .arg(kolejnosc));
    return id;
}

// A symbol has to be unique within its table only, and once a data row uses it, its text is frozen
// while its description stays editable. Here s1 is in use and s2 is not, so the same edit or
// deletion can be compared on both.
TEST_F(TabeleZuzycia, SymbolUnikalnyWTabeliIZachowanyGdyUzywany)
{
    const QString a = tabelaMdf(QStringLiteral("T-SA"), QStringLiteral("Dl"));
    const QString b = tabelaMdf(QStringLiteral("T-SB"), QStringLiteral("Dl"));
    const QString s1 = symbolMpz(a, QStringLiteral("S1")), s2 = symbolMpz(a, QStringLiteral("S2"));
    const QString g = grupa(QStringLiteral("MPZ-G"));
    const QString rcp = receptura(QStringLiteral("MPZ-R"), technologia(QStringLiteral("MPZ-T"), g, 1));
    const QString src = tekst(QStringLiteral("SELECT ID FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1").arg(rcp));
    wykonaj(QStringLiteral("INSERT INTO MACIERZE_DANE (FK_MDN_MPZ, FK_MDN_SRC, ZMIENNA) VALUES (%1, %2, 'Dl')")
                .arg(s1, src));
    const QString unikalny = QStringLiteral("Pole 'Symbol' powinno mieć unikalną wartość");
    struct Przypadek
    {
        const char *nazwa;
        QString id, mdf, symbol;
        bool edycja, usuwanie;
        int wynik;
        QString komunikat, pole;
    };
    // The key "0" with `edycja` false stands for a symbol not stored yet. Adding S1 to table b
    // passes, adding it to a gives -201. For the used s1 even the change from "S1" to "s1" gives
    // -202, whereas the unused s2 may become "S3". The deletion rows carry no symbol text, since
    // the decision rests on the key.
    const Przypadek przypadki[] = {
        {"ten sam symbol w innej tabeli", QStringLiteral("0"), b, QStringLiteral("S1"), false, false, 1, {}, {}},
        {"drugi taki w tabeli", QStringLiteral("0"), a, QStringLiteral("S1"), false, false, -201, unikalny,
         QStringLiteral("MPZ_PRZEDZIAL")},
        {"używany, opis zmieniony", s1, a, QStringLiteral("S1"), true, false, 1, {}, {}},
        {"używany, tylko wielkość liter",
         s1,
         a,
         QStringLiteral("s1"),
         true,
         false,
         -202,
         QStringLiteral("Nazwa symbolu nie może zostać zmieniona! Jest ona wykorzystywana przez wzór."),
         {}},
        {"nieużywany, nowy tekst", s2, a, QStringLiteral("S3"), true, false, 1, {}, {}},
        {"usunięcie używanego",
         s1,
         a,
         QString(),
         true,
         true,
         -203,
         QStringLiteral("Symbol nie może zostać usunięty! Jest on wykorzystywana przez wzór."),
         {}},
        {"usunięcie nieużywanego", s2, a, QString(), true, true, 1, {}, {}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("FK_MPZ_MDF"), p.mdf},
                   {QStringLiteral("MPZ_PRZEDZIAL"), p.symbol},
                   {QStringLiteral("MPZ_PRZEDZIAL_NAZWA"), QStringLiteral("nowy opis")}};
        QString pole;
        EXPECT_EQ(mpz().SprawdzPoprawnosc(p.id, &w, pole, p.edycja, p.usuwanie), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
        EXPECT_EQ(pole, p.pole);
    }
}

// Fixture for symbol lists opened in a window. Only the definitions are deleted afterwards, so a
// test that also writes data rows has to remove those before this TearDown runs, as DaneWDialogu
// does.
class SymboleWOknie : public ListaWOknie
{
protected:
    void TearDown() override
    {
        ListaWOknie::TearDown();
        wykonaj(QStringLiteral("DELETE FROM MACIERZE_DEFINICJE"));
    }
};

TEST_F(SymboleWOknie, ListaWKolejnosciIFormularzNowegoSymbolu)
{
    const QString a = tabelaMdf(QStringLiteral("T-LISTA"), QStringLiteral("Dl"));
    // Inserted with positions 3, 1, 2, so the expected MALY, SREDNI, DUZY can come neither from
    // the order of insertion nor from the alphabet, which would put DUZY first.
    symbolMpz(a, QStringLiteral("DUZY"), 3);
    symbolMpz(a, QStringLiteral("MALY"), 1);
    symbolMpz(a, QStringLiteral("SREDNI"), 2);
    // A symbol of another table, also at position 1: it would show up in the list if the foreign
    // key given to the opener below were not applied.
    symbolMpz(tabelaMdf(QStringLiteral("T-INNA"), QStringLiteral("Dl")), QStringLiteral("OBCY"), 1);
    auto &l = otworzListe<TfmMpzLst>(
        "MI_MPZ", {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_MPZ_MDF")}, {QStringLiteral("_@FK_VALUE"), a}});
    // Reads the symbols in the order the view shows them. It is evaluated at each call, so the
    // same helper serves before and after the refresh.
    const auto symbole = [&] {
        QStringList s;
        const int k = l.ZnajdzKolumne(QStringLiteral("MPZ_PRZEDZIAL"));
        for (int i = 0; i < l.tvMain->rowCount(); ++i)
            s << l.tvMain->value(i, k).toString();
        return s;
    };
    EXPECT_EQ(symbole(), (QStringList{"MALY", "SREDNI", "DUZY"}));
    EXPECT_FALSE(l.sbKlonuj->isVisibleTo(&l));
    vyn::test::saveScreenshot(host.get(), QStringLiteral("mpz_lista"));

    // A new symbol through the list: the table preset, the refused duplicate keeps the form.
    QString tytul;
    int poOdmowie = 0;
    DialogAnswers odpowiedzi;
    // The answer has to be queued before the click on sbDodaj, because the form is opened and
    // worked in during that click. The results go into outer variables and are compared once the
    // click has returned.
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrMpzEdc *>(okno);
        ASSERT_NE(f, nullptr);
        tytul = f->stxTytul->text();
        // "MALY" is taken in this table, so the first save ends with -201 and leaves the form
        // open. The second save then goes through the same form with a free symbol.
        f->edPrzedzial->changeValue(QStringLiteral("MALY"));
        f->btZatwierdz->click();
        poOdmowie = f->JakiWynik();
        f->edPrzedzial->changeValue(QStringLiteral("XL"));
        f->mePrzedzial_Nazwa->changeValue(QStringLiteral("Bardzo duży"));
        f->btZatwierdz->click();
    });
    komunikaty.expect(QStringLiteral("Pole 'Symbol' powinno mieć unikalną wartość"));
    l.sbDodaj->click();
    // Shows that the queued answer was used. Without this, a form that never opened would be
    // noticed only through the initial values of the variables below.
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · NOWY SYMBOL· "));
    EXPECT_EQ(poOdmowie, -201);
    // Nothing in the form sets a position. The stored 4 follows the 1 to 3 already used in this
    // table, which places the new symbol last.
    EXPECT_EQ(tekst(QStringLiteral("SELECT MPZ_PRZEDZIAL_NAZWA || '|' || MPZ_KOLEJNOSC FROM MACIERZE_PRZEDZIALY "
                                   "WHERE FK_MPZ_MDF = %1 AND MPZ_PRZEDZIAL = 'XL'")
                        .arg(a)),
              QStringLiteral("Bardzo duży|4"));
    l.Refresh(0);
    EXPECT_EQ(symbole(), (QStringList{"MALY", "SREDNI", "DUZY", "XL"}));
}

// The configuration's "Knf_Id_Zmiennej" (another plug-in's): the slot of a configured name, else 0.
struct IdZmiennejZastepczy
{
    // Puts the substitute function in place for the lifetime of the object. The lambda captures
    // nothing, so it does not depend on the object's address. An empty name returns 0 without a
    // query, and COALESCE turns the NULL that MAX gives for an unknown name into 0 as well.
    IdZmiennejZastepczy()
    {
        IF->Funkcje.InsOvr(nazwa, [](TvynParametry *p) {
            const QString z = p->Val(QStringLiteral("ZMIENNA")).toString();
            return QVariant(z.isEmpty() ? 0
                                        : liczba(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM V_ZMIENNE WHERE "
                                                                "ZMIENNA = '%1'")
                                                     .arg(z)));
        });
    }
    ~IdZmiennejZastepczy() { IF->Funkcje.Del(nazwa); }
    // Not copyable: the destructor of a copy would remove the function while the first object
    // still counts on it.
    IdZmiennejZastepczy(const IdZmiennejZastepczy &) = delete;
    IdZmiennejZastepczy &operator=(const IdZmiennejZastepczy &) = delete;
    const QString nazwa = QStringLiteral("Knf_Id_Zmiennej");
};

// Fixture for the forms that offer a choice of variables. It adds the two configured names and the
// substitute lookup to the window fixture.
class TabeleWOknie : public SymboleWOknie
{
protected:
    void SetUp() override
    {
        SymboleWOknie::SetUp();
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = 'Dl', ZM2 = 'Sz'"));
    }
    void TearDown() override
    {
        SymboleWOknie::TearDown();
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = NULL, ZM2 = NULL"));
    }
    // As a member it is created before SetUp and destroyed after TearDown, so the function is
    // there for everything the windows do in between. It also means that IF must already be usable
    // when the fixture is constructed.
    IdZmiennejZastepczy idZmiennej;
};

// Returns the text the choice displays. This may hold more than the bare name, so the callers
// compare its beginning, except for the fixed "DOWOLNA".
QString zmiennaWyboru(TfrMdfEdc &f)
{
    return qobject_cast<QComboBox *>(f.cbZmienne->inputWidget())->currentText();
}

// The symbols' list on the form's page: a symbol added through its form.
void dodajSymbol(TfrMdfEdc &f, DialogAnswers &odpowiedzi, const QString &symbol)
{
    // Called while the answer for the table's form is still running: the nested answer is queued
    // first, then the click opens the symbol's form and uses it up. The ASSERT leaves only the
    // function it stands in, so after a failure the caller carries on.
    odpowiedzi.then([symbol](QWidget *okno) {
        auto *s = qobject_cast<TfrMpzEdc *>(okno);
        ASSERT_NE(s, nullptr);
        s->edPrzedzial->changeValue(symbol);
        s->btZatwierdz->click();
    });
    // The list is embedded in the table's form and is found by its object name; renaming it there
    // makes the check below fail.
    auto *symbole = f.findChild<TfmMpzLst *>(QStringLiteral("fmMpzLst"));
    ASSERT_NE(symbole, nullptr);
    symbole->sbDodaj->click();
}

// Runs the same steps twice, first cancelled and then saved, to show that the table and the
// symbols added from its form are kept or dropped together.
TEST_F(TabeleWOknie, NowaTabelaZeSwojaZmiennaISymbolamiWJednejTransakcji)
{
    auto &l = otworzListe<TfmMdfLst>("MI_MDF", {{QStringLiteral("ZMIENNA"), QStringLiteral("Sz")}});
    const QString zTabela = QStringLiteral("SELECT COUNT(*) FROM MACIERZE_DEFINICJE WHERE KOD = '%1'");
    struct Przebieg
    {
        const char *nazwa;
        bool zapisz;
        QString kod;
    };
    // The cancelled run comes first on purpose. Both runs add an "S1" and expect the other
    // connection to count none before saving, so a symbol left over from the first run would fail
    // the second.
    for (const Przebieg &p : {Przebieg{"anulowana po dodaniu symbolu", false, QStringLiteral("T-ANUL")},
                              Przebieg{"zapisana", true, QStringLiteral("T-NOWA")}}) {
        SCOPED_TRACE(p.nazwa);
        QString tytul, zmienna;
        // Starts at -1 so that an answer that never ran cannot pass for the expected count of 0.
        int bezSymboli = 0, widzianaZInnego = -1;
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrMdfEdc *>(okno);
            ASSERT_NE(f, nullptr);
            tytul = f->stxTytul->text();
            zmienna = zmiennaWyboru(*f);
            f->edKod->changeValue(p.kod);
            // The form refuses with -202 and stays open, which allows the symbol to be added and
            // the save repeated in the same form.
            f->btZatwierdz->click();   // no symbol yet
            bezSymboli = f->JakiWynik();
            dodajSymbol(*f, odpowiedzi, QStringLiteral("S1"));
            // The table and its symbol are the transaction's until the form saves.
            widzianaZInnego = liczba(QStringLiteral("SELECT COUNT(*) FROM MACIERZE_PRZEDZIALY WHERE MPZ_PRZEDZIAL = "
                                                    "'S1'"));
            vyn::test::saveScreenshot(f, QStringLiteral("mdf_formularz"));
            if (p.zapisz)
                f->btZatwierdz->click();
            else
                anuluj(*f);
            EXPECT_FALSE(f->isVisible());
        });
        komunikaty.expect(QStringLiteral("Tabela musi posiadać przynajmniej jeden symbol!"));
        l.sbDodaj->click();
        EXPECT_EQ(odpowiedzi.unanswered(), 0) << komunikaty.texts().join(u'|').toStdString();
        EXPECT_EQ(tytul, QStringLiteral(" · NOWA TABELA · "));
        EXPECT_TRUE(zmienna.startsWith(QStringLiteral("Sz"))) << zmienna.toStdString();
        EXPECT_EQ(bezSymboli, -202);
        EXPECT_EQ(widzianaZInnego, 0);
        EXPECT_EQ(liczba(zTabela.arg(p.kod)), p.zapisz ? 1 : 0);
    }
    // Looks at the whole relation, not just at the new table: a symbol kept by the cancelled run
    // would appear as a second entry in the list. It also confirms that the variable given to the
    // list reached the saved row.
    EXPECT_EQ(tekst(QStringLiteral("SELECT D.ZMIENNA || '|' || LIST(P.MPZ_PRZEDZIAL) FROM MACIERZE_DEFINICJE D JOIN "
                                   "MACIERZE_PRZEDZIALY P ON P.FK_MPZ_MDF = D.ID GROUP BY D.ZMIENNA")),
              QStringLiteral("Sz|S1"));
    // The list of one variable shows its tables only.
    tabelaMdf(QStringLiteral("T-DL"), QStringLiteral("Dl"));
    // The list was opened for "Sz", so after the refresh it still has the one row T-NOWA and not
    // the new table of "Dl".
    l.Refresh(0);
    EXPECT_EQ(l.tvMain->rowCount(), 1);
}

// A table without a variable must stay global when it is edited. The form shows "DOWOLNA" for it,
// and saving a new description must not store that word or a configured variable: the row reads
// back as "[]opis globalnej".
TEST_F(TabeleWOknie, GlobalnaTabelaEdytowanaZDowolnaZmienna)
{
    const QString globalna = tabelaMdf(QStringLiteral("T-GLOB"), QString());
    symbolMpz(globalna, QStringLiteral("S1"));
    QString zmienna, tytul;
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrMdfEdc *>(okno);
        ASSERT_NE(f, nullptr);
        tytul = f->stxTytul->text();
        zmienna = zmiennaWyboru(*f);
        f->meOpis->changeValue(QStringLiteral("opis globalnej"));
        f->btZatwierdz->click();
    });
    TAppMapa params, w;
    // The logic opens the form itself here, with empty parameters and no list around it, so the
    // variable shown comes from the stored row.
    EXPECT_GT(mdf().Edytuj(globalna.toInt(), &params, &w, nullptr), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · EDYCJA TABELI · "));
    EXPECT_EQ(zmienna, QStringLiteral("DOWOLNA"));
    EXPECT_EQ(
        tekst(
            QStringLiteral("SELECT '[' || ZMIENNA || ']' || OPIS FROM MACIERZE_DEFINICJE WHERE ID = %1").arg(globalna)),
        QStringLiteral("[]opis globalnej"));
}

// ---- data ----

TEST_F(TabeleZuzycia, ZmiennaZwiazanaZTabelaSkladnikaLubReceptury)
{
    // Two recipes of one technology: the first has two components, the second has one. That gives
    // a component with data, a sibling without, and a stranger from another recipe.
    const QString g = grupa(QStringLiteral("MDN-G"));
    const QString tpr = technologia(QStringLiteral("MDN-T"), g, 1);
    const QString rcp = receptura(QStringLiteral("MDN-R"), tpr, QString(), 2);
    const QString inna = receptura(QStringLiteral("MDN-R2"), tpr, QString(), 1);
    // The keys are sorted in the inner query and joined by LIST, so index 0 is the component with
    // the lowest key. The size is asserted next because both indexes are used below.
    const QStringList skladniki =
        tekst(QStringLiteral("SELECT LIST(ID) FROM (SELECT ID FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1 ORDER BY ID)")
                  .arg(rcp))
            .split(u',');
    ASSERT_EQ(skladniki.size(), 2);
    const QString obcy = tekst(QStringLiteral("SELECT ID FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1").arg(inna));
    const QString mdf = tabelaMdf(QStringLiteral("T-MDN"), QStringLiteral("Dl"));
    const QString symbol = symbolMpz(mdf, QStringLiteral("S1"));
    wykonaj(QStringLiteral("INSERT INTO MACIERZE_DANE (FK_MDN_MPZ, FK_MDN_SRC, ZMIENNA) VALUES (%1, %2, 'Dl')")
                .arg(symbol, skladniki[0]));
    struct Przypadek
    {
        const char *nazwa;
        const char *funkcja;
        QString zmienna, src, rcp;
        bool wynik;
    };
    // The first function asks whether this very component has data for the variable, the second
    // whether a different component of the same recipe has. With data on the first component only,
    // they answer true and false for it, and false and true for its sibling.
    const char *skladnika = "Mdn_Zmienna_Skladnik_Posiada_Macierz_Dane";
    const char *receptury = "Mdn_Zmienna_Podpieta_Pod_Inny_Skladnik_Receptury";
    const Przypadek przypadki[] = {
        {"składnik z danymi", skladnika, QStringLiteral("Dl"), skladniki[0], rcp, true},
        {"drugi składnik bez danych", skladnika, QStringLiteral("Dl"), skladniki[1], rcp, false},
        {"inna zmienna", skladnika, QStringLiteral("Sz"), skladniki[0], rcp, false},
        {"inny składnik receptury ma dane", receptury, QStringLiteral("Dl"), skladniki[1], rcp, true},
        {"tylko on sam", receptury, QStringLiteral("Dl"), skladniki[0], rcp, false},
        {"inna receptura", receptury, QStringLiteral("Dl"), obcy, inna, false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TvynParametry par(QStringLiteral("ZMIENNA"), p.zmienna);
        par.Ins(QStringLiteral("FK_MDN_SRC"), p.src);
        par.Ins(QStringLiteral("FK_RCP"), p.rcp);
        EXPECT_EQ(IF->F(QLatin1String(p.funkcja), &par).toBool(), p.wynik);
        // MDF_ID, the key of the table the data belong to, must be added exactly when the answer
        // is true; a false answer leaves the parameters without it.
        EXPECT_EQ(par.Exs(QStringLiteral("MDF_ID")), p.wynik);
        if (p.wynik) {
            EXPECT_EQ(par.Val(QStringLiteral("MDF_ID")).toString(), mdf);
        }
    }
    // A key already given stays.
    TvynParametry par(QStringLiteral("ZMIENNA"), QStringLiteral("Dl"));
    par.Ins(QStringLiteral("FK_MDN_SRC"), skladniki[0]);
    // 777 stands in the place of the table's real key. The function still answers true but must
    // not overwrite the value.
    par.Ins(QStringLiteral("MDF_ID"), 777);
    EXPECT_TRUE(IF->F(QLatin1String(skladnika), &par).toBool());
    EXPECT_EQ(par.Val(QStringLiteral("MDF_ID")).toInt(), 777);
    EXPECT_NE(logika<LogMdn>("MI_MDN").NewPKValue().toInt(), 0);
}

// ---- the data dialog ----

// A recipe with two components, the variable "Dl" configured; the data dialog opened through its
// registered opener as the component form opens it.
class DaneWDialogu : public TabeleWOknie
{
protected:
    void SetUp() override
    {
        TabeleWOknie::SetUp();
        czysc();
        // The cleaning below removes only usage tables and their data, not groups, technologies or
        // recipes. The counter lives as long as the process and gives each test its own codes:
        // MDN-D1, MDN-D2 and so on.
        static int numer = 0;
        const QString kod = QStringLiteral("MDN-D%1").arg(++numer);
        const QString g = grupa(kod);
        rcp = receptura(kod, technologia(kod, g, 1), QString(), 2);
        src = tekst(QStringLiteral("SELECT LIST(ID) FROM (SELECT ID FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1 ORDER "
                                   "BY ID)")
                        .arg(rcp))
                  .split(u',');
    }
    void TearDown() override
    {
        // Data rows have to be gone before the base deletes the definitions they depend on through
        // their symbols.
        czysc();
        TabeleWOknie::TearDown();
    }
    // Also called between the rows of a table-driven test, so that each case starts without usage
    // tables while the recipe and its components stay.
    static void czysc()
    {
        wykonaj(QStringLiteral("DELETE FROM MACIERZE_DANE"));
        wykonaj(QStringLiteral("DELETE FROM MACIERZE_DEFINICJE"));
    }
    // A usage table of the variable with the symbols S1..Sn; its key.
    static QString tabelaZSymbolami(const QString &kod, const QString &zmienna, int symbole)
    {
        // The symbol's number is also its position, so S1 to Sn are listed in that order. For 3
        // the table gets S1, S2 and S3 at positions 1, 2 and 3.
        const QString id = tabelaMdf(kod, zmienna);
        for (int i = 1; i <= symbole; ++i)
            symbolMpz(id, QStringLiteral("S%1").arg(i), i);
        return id;
    }
    static void generuj(const QString &skladnik, const QString &mdf)
    {
        // The procedure creates one data row with quantity 0 for each symbol of the table. It is
        // run for "Dl" only; a table of three symbols gives three rows in dane().
        wykonaj(QStringLiteral("EXECUTE PROCEDURE P_MDN_GENERUJ('Dl', %1, %2)").arg(skladnik, mdf));
    }
    // The component's data rows of "Dl" as "table:symbol=quantity", in symbol order.
    static QString dane(const QString &skladnik)
    {
        // The cast to two decimals fixes the text of a quantity, so 2.5 reads "2.50" and 0 reads
        // "0.00". The sorting is done in the inner query because the joined list itself has none.
        // The test's own connection sees only what the dialog has committed.
        return tekst(QStringLiteral("SELECT LIST(W, ',') FROM (SELECT D.KOD || ':' || P.MPZ_PRZEDZIAL || '=' || "
                                    "CAST(M.MDN_ZUZYCIE_ILOSC AS NUMERIC(15, 2)) AS W FROM MACIERZE_DANE M JOIN "
                                    "MACIERZE_PRZEDZIALY P ON P.ID = M.FK_MDN_MPZ JOIN MACIERZE_DEFINICJE D ON "
                                    "D.ID = P.FK_MPZ_MDF WHERE M.FK_MDN_SRC = %1 AND M.ZMIENNA = 'Dl' ORDER BY "
                                    "P.MPZ_KOLEJNOSC)")
                         .arg(skladnik));
    }
    // Runs the dialog for the component; `krok` works in it before it is confirmed.
    int otworzDialog(const QString &skladnik, DialogAnswers &odpowiedzi, const std::function<void(TfrMdnDlg &)> &krok,
                     const QString &zmienne = QStringLiteral("Dl,Nieznana"))
    {
        // `krok` is captured by value, the rest by reference, which works because the answer runs
        // within the Dialog call below. A failed ASSERT inside `krok` ends only `krok`, so the
        // dialog is still confirmed and closed.
        odpowiedzi.then([&, krok](QWidget *okno) {
            auto *d = qobject_cast<TfrMdnDlg *>(okno);
            ASSERT_NE(d, nullptr);
            krok(*d);
            d->btZatwierdz->click();
            EXPECT_FALSE(d->isVisible());
        });
        // The default "Dl,Nieznana" includes a name that is not configured, to show that the
        // dialog leaves it out of the choice. The recipe's key is needed to find data of the other
        // components.
        TAppMapa w,
            p{{QStringLiteral("ZMIENNE"), zmienne},
              {QStringLiteral("FK_MDN_SRC"), skladnik},
              {QStringLiteral("FK_RCP"), rcp}};
        return AppIF->Dialog(IDX("DI_MDN"), &w, &p, nullptr);
    }
    QString rcp;
    // The recipe's two component keys in ascending order; src[0] is usually given the data and
    // src[1] plays the other component.
    QStringList src;
};

// The enabled items: variable, usage table, generate button, data list.
QString uklad(TfrMdnDlg &d)
{
    // Builds one character per item: 1 enabled, 0 disabled, ? not found. "1011" therefore means
    // that the variable can be changed, the table cannot, and both the generate button and the
    // data list are available. The ? makes a renamed item fail the comparison instead of passing
    // as disabled.
    QString s;
    for (const char *p : {"lciZmienne", "lciMacierze", "lcibtGenerujMacierz", "lciGridMdn"}) {
        auto *pozycja = d.findChild<vyn::widgets::LayoutItem *>(QLatin1String(p));
        s += pozycja ? (pozycja->isEnabled() ? u'1' : u'0') : u'?';
    }
    return s;
}

// The texts offered by the choice, in order; empty if its inner widget is not a QComboBox.
QStringList pozycje(vyn::widgets::ComboBoxEdit *combo)
{
    auto *c = qobject_cast<QComboBox *>(combo->inputWidget());
    QStringList s;
    for (int i = 0; c && i < c->count(); ++i)
        s << c->itemText(i);
    return s;
}

// -1 means that the dialog has no list at all, as opposed to 0 for a list without rows.
int wiersze(TfrMdnDlg &d)
{
    return d.Lista ? d.Lista->tvMain->rowCount() : -1;
}

// The layout depends on who holds data for the variable. Own data leave the variable and the list:
// "1001". Data of another component fix the table but allow generating: "1011". With no data the
// table can be chosen and generated, but the list is disabled: "1110". Without tables only the
// variable remains: "1000". After generating, only the list is enabled: "0001".
TEST_F(DaneWDialogu, UkladWedlugDanychZmiennejIGenerowanie)
{
    struct Przypadek
    {
        const char *nazwa;
        bool tabele;         // T-DL (3 symbols), T-GLOB (global), T-SZ (another variable), T-PUSTA (none)
        int daneSkladnika;   // the component (index) whose data exist before, -1 none
        int otwarty;         // the component the dialog is for
        QString przed;       // the items enabled when it opens
        int wierszePrzed;
        bool generuj;
        QString po;
        QString danePo;   // the opened component's rows afterwards (second connection)
    };
    const QString trzy = QStringLiteral("T-DL:S1=0.00,T-DL:S2=0.00,T-DL:S3=0.00");
    const Przypadek przypadki[] = {
        {"brak tabel", false, -1, 0, QStringLiteral("1000"), -1, false, QString(), QString()},
        {"składnik ma dane", true, 0, 0, QStringLiteral("1001"), 3, false, QString(), trzy},
        {"inny składnik receptury ma dane", true, 0, 1, QStringLiteral("1011"), 0, true, QStringLiteral("0001"), trzy},
        {"żadne dane", true, -1, 0, QStringLiteral("1110"), 0, true, QStringLiteral("0001"), trzy},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        czysc();
        QString dl;
        if (c.tabele) {
            dl = tabelaZSymbolami(QStringLiteral("T-DL"), QStringLiteral("Dl"), 3);
            tabelaZSymbolami(QStringLiteral("T-GLOB"), QString(), 1);
            tabelaZSymbolami(QStringLiteral("T-SZ"), QStringLiteral("Sz"), 1);
            // Has no symbols, so nothing could be generated from it; it must be missing from the
            // tables offered.
            tabelaMdf(QStringLiteral("T-PUSTA"), QStringLiteral("Dl"));
        }
        if (c.daneSkladnika >= 0)
            generuj(src[c.daneSkladnika], dl);
        QString przed, po, zmienna, tabela;
        QStringList tabele;
        // -2 is a value wiersze() never returns, so a step that did not run cannot match an
        // expected count, not even the -1 for a missing list.
        int wierszePrzed = -2, wierszePo = -2;
        DialogAnswers odpowiedzi;
        const int wynik = otworzDialog(src[c.otwarty], odpowiedzi, [&](TfrMdnDlg &d) {
            przed = uklad(d);
            zmienna = qobject_cast<QComboBox *>(d.cbZmienne->inputWidget())->currentText();
            tabele = pozycje(d.cbMacierze);
            tabela = qobject_cast<QComboBox *>(d.cbMacierze->inputWidget())->currentText();
            // Without usage tables the list is not examined, and the fixed -1 simply matches the
            // expected value of that row.
            wierszePrzed = c.tabele ? wiersze(d) : -1;
            EXPECT_EQ(pozycje(d.cbZmienne).size(), 1);
            if (!c.generuj)
                return;
            d.btGenerujMacierz->click();
            po = uklad(d);
            wierszePo = wiersze(d);
            if (QLatin1String(c.nazwa) == QLatin1String("żadne dane"))
                vyn::test::saveScreenshot(&d, QStringLiteral("mdn_dialog_po_generowaniu"));
            d.btGenerujMacierz->click();   // again, as if it were still enabled: nothing added
        });
        EXPECT_EQ(wynik, 1);
        EXPECT_EQ(odpowiedzi.unanswered(), 0) << komunikaty.texts().join(u'|').toStdString();
        EXPECT_EQ(przed, c.przed);
        EXPECT_EQ(wierszePrzed, c.wierszePrzed);
        // The unknown name of the formula contributes no variable.
        EXPECT_TRUE(zmienna.startsWith(QStringLiteral("Dl"))) << zmienna.toStdString();
        if (c.tabele) {
            // Only the variable's own and the global tables that have symbols; the tied one chosen.
            EXPECT_EQ(tabele, (QStringList{"T-DL", "T-GLOB"}));
            EXPECT_EQ(tabela, QStringLiteral("T-DL"));
        }
        if (c.generuj) {
            EXPECT_EQ(po, c.po);
            EXPECT_EQ(wierszePo, 3);
        }
        // Read after the dialog has closed, through the other connection, so it confirms that the
        // generated rows were really stored and that the second click did not add any.
        EXPECT_EQ(dane(src[c.otwarty]), c.danePo);
    }
}

TEST_F(DaneWDialogu, NieudaneGenerowanieZostawiaUklad)
{
    // A table another component's data hold for the variable, then the component's own are
    // generated into another table by hand: the procedure refuses the button's table.
    const QString dl = tabelaZSymbolami(QStringLiteral("T-DL"), QStringLiteral("Dl"), 2);
    const QString inna = tabelaZSymbolami(QStringLiteral("T-DL2"), QStringLiteral("Dl"), 1);
    // Ties "Dl" to T-DL within the recipe, which is why the dialog for the second component opens
    // with the table fixed and the button enabled.
    generuj(src[0], dl);
    QString przed, po;
    DialogAnswers odpowiedzi;
    otworzDialog(src[1], odpowiedzi, [&](TfrMdnDlg &d) {
        przed = uklad(d);
        // Done after the dialog has worked out its layout, so the button is still enabled and the
        // refusal comes from the procedure and not from the dialog.
        generuj(src[1], inna);   // meanwhile, elsewhere
        komunikaty.clear();
        d.btGenerujMacierz->click();
        po = uklad(d);
    });
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(przed, QStringLiteral("1011"));
    // A failed generation must not move on to the "0001" of a successful one; the user keeps the
    // state from before the click.
    EXPECT_EQ(po, przed);
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Macierz nie została wygenerowana.")))
        << komunikaty.texts().join(u'|').toStdString();
    // Only the row generated by hand exists: T-DL2 has one symbol, and nothing of T-DL was added
    // by the refused call.
    EXPECT_EQ(dane(src[1]), QStringLiteral("T-DL2:S1=0.00"));
}

// Adds nothing to the dialog's fixture; it only gives the test of the list its own suite name.
class ListaDanych : public DaneWDialogu
{};

TEST_F(ListaDanych, AktualizujWarunkiTylkoZeZmiennaISkladnikiem)
{
    const QString dl = tabelaZSymbolami(QStringLiteral("T-DL"), QStringLiteral("Dl"), 3);
    generuj(src[0], dl);
    auto &l = otworzListe<TfmMdnLst>(
        "MI_MDN", {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_MPZ_MDF")}, {QStringLiteral("_@FK_VALUE"), dl}});
    struct Polecenie
    {
        const char *nazwa;
        QString polecenie, zmienna, skladnik;
        int wynik, wiersze;
    };
    // The rows share one list and its conditions, so their order matters. The first sets "Dl" with
    // src[0] and shows 3 rows. The next two name src[1], which has no data, and still expect 3,
    // proving that neither an empty variable nor an unknown command touched the conditions. The
    // fourth applies src[1] and drops to 0. Only the unknown command returns 0; the empty variable
    // still returns 1.
    const Polecenie polecenia[] = {
        {"składnik z danymi", QStringLiteral("aktualizuj_warunki"), QStringLiteral("Dl"), src[0], 1, 3},
        {"pusta zmienna zostawia warunki", QStringLiteral("aktualizuj_warunki"), QString(), src[1], 1, 3},
        {"nieznane polecenie", QStringLiteral("inne"), QStringLiteral("Dl"), src[1], 0, 3},
        {"składnik bez danych", QStringLiteral("aktualizuj_warunki"), QStringLiteral("Dl"), src[1], 1, 0},
        {"inna zmienna", QStringLiteral("aktualizuj_warunki"), QStringLiteral("Sz"), src[0], 1, 0},
    };
    for (const Polecenie &p : polecenia) {
        SCOPED_TRACE(p.nazwa);
        TAppMapa w{{QStringLiteral("ZMIENNA"), p.zmienna},
                   {QStringLiteral("FK_MDN_SRC"), p.skladnik},
                   {QStringLiteral("FK_MPZ_MDF"), dl}};
        EXPECT_EQ(l.ExecCmd(p.polecenie, &w), p.wynik);
        // The row count is compared after an explicit refresh, so that changed conditions are
        // certain to be in the data shown.
        l.Refresh(0);
        EXPECT_EQ(l.tvMain->rowCount(), p.wiersze);
    }
    // Rows come only from the generation.
    EXPECT_TRUE(l.sbDodaj->isHidden());
    // isHidden tells whether the button itself was hidden, independently of whether its window is
    // on screen.
    EXPECT_TRUE(l.sbKlonuj->isHidden());
    EXPECT_TRUE(l.sbUsun->isHidden());
    EXPECT_FALSE(l.sbEdytuj->isHidden());
}

// From the dialog with no usage table: a new table with two symbols through its form, the data
// generated into it, a quantity edited, the tables' list looked at; read back from the test's own
// connection. Without the recipes' right the quantity's form does not open.
TEST_F(DaneWDialogu, OdNowejTabeliDoZapisanegoZuzycia)
{
    QString bezTabel, poDodaniu, tabela, tytul, zamknij, edytowany;
    bool tylkoIlosc = false;
    DialogAnswers odpowiedzi;
    otworzDialog(src[0], odpowiedzi, [&](TfrMdnDlg &d) {
        bezTabel = uklad(d);
        // Queued from within the dialog's own answer, just before the click that opens the form.
        // The symbols' forms are nested one level deeper, through dodajSymbol.
        odpowiedzi.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrMdfEdc *>(okno);
            ASSERT_NE(f, nullptr);
            f->edKod->changeValue(QStringLiteral("T-NOWA"));
            dodajSymbol(*f, odpowiedzi, QStringLiteral("MALY"));
            dodajSymbol(*f, odpowiedzi, QStringLiteral("DUZY"));
            f->btZatwierdz->click();
        });
        d.btDodajTabele->click();
        // The layout goes from "1000" to "1110" without reopening the dialog: the new table is
        // offered, already chosen, and ready for generating.
        poDodaniu = uklad(d);
        tabela = qobject_cast<QComboBox *>(d.cbMacierze->inputWidget())->currentText();
        d.btGenerujMacierz->click();
        ASSERT_NE(d.Lista, nullptr);
        ASSERT_EQ(wiersze(d), 2);
        d.Lista->tvMain->setFocusedRow(1);
        // The view may order its rows differently from the model, so the focused row is translated
        // by sourceRow first. Remembering the symbol spares the test from assuming which of the
        // two stands in row 1.
        edytowany =
            d.Lista->mdMain
                ->value(d.Lista->tvMain->sourceRow(1), d.Lista->mdMain->fieldIndex(QStringLiteral("MPZ_PRZEDZIAL")))
                .toString();
        odpowiedzi.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrMdnEdc *>(okno);
            ASSERT_NE(f, nullptr);
            tytul = f->stxTytul->text();
            // Becomes true only if the quantity is visible and all three key fields are hidden; a
            // single visible key field turns it to false.
            tylkoIlosc = vyn::widgets::LayoutGroup::isItemVisible(f, QStringLiteral("lciMdn_Zuzycie_Ilosc"));
            for (const char *ukryta : {"lciFk_Mpz", "lciFk_Src", "lciZmienna"})
                tylkoIlosc = tylkoIlosc && !vyn::widgets::LayoutGroup::isItemVisible(f, QLatin1String(ukryta));
            f->edMdn_Zuzycie_Ilosc->changeValue(2.5);
            f->btZatwierdz->click();
        });
        d.Lista->sbEdytuj->click();
        vyn::test::saveScreenshot(&d, QStringLiteral("mdn_dialog"));
        odpowiedzi.then([&](QWidget *okno) {
            auto *l = qobject_cast<TxfrLista *>(okno);
            ASSERT_NE(l, nullptr);
            zamknij = l->btAnuluj->text();
            l->btAnuluj->setFocus();
            l->btAnuluj->click();
        });
        d.btListaTabel->click();
    });
    EXPECT_EQ(odpowiedzi.unanswered(), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(bezTabel, QStringLiteral("1000"));
    EXPECT_EQ(poDodaniu, QStringLiteral("1110"));
    EXPECT_EQ(tabela, QStringLiteral("T-NOWA"));
    EXPECT_EQ(tytul, QStringLiteral(" EDYCJA ZUŻYCIA "));
    EXPECT_TRUE(tylkoIlosc);
    EXPECT_EQ(zamknij, QStringLiteral("Zamknij"));
    // The list shows the symbols in their text's order; the edited one keeps the quantity.
    const auto ilosc = [&](const char *symbol) {
        return QLatin1String(symbol) == edytowany ? QStringLiteral("2.50") : QStringLiteral("0.00");
    };
    // dane() sorts by position, and MALY was added before DUZY, so MALY comes first whatever the
    // view showed. If DUZY was the edited symbol, the text is "T-NOWA:MALY=0.00,T-NOWA:DUZY=2.50".
    const QString zapisane = QStringLiteral("T-NOWA:MALY=%1,T-NOWA:DUZY=%2").arg(ilosc("MALY"), ilosc("DUZY"));
    EXPECT_EQ(dane(src[0]), zapisane);

    // Without the recipes' right but with another of production: the row opens to be read, closed by
    // "Zamknij", and nothing is saved.
    prawa(prawaBezReceptur());
    komunikaty.clear();
    // The initial entry makes the later comparison with an empty list fail if the form never
    // opens.
    QStringList uwagi{QStringLiteral("no form")};
    DialogAnswers doOdczytu;
    otworzDialog(src[0], doOdczytu, [&](TfrMdnDlg &d) {
        ASSERT_NE(d.Lista, nullptr);
        d.Lista->tvMain->setFocusedRow(1);
        doOdczytu.then([&](QWidget *okno) {
            uwagi = vyn::test::uwagiPodgladu(okno);
            if (auto *f = qobject_cast<TfrMdnEdc *>(okno)) {
                // Called directly because the button is hidden in this mode. The unchanged data
                // checked below show that this path does not save either.
                f->btZatwierdzClick();   // Enter: the hidden save does nothing
                f->btAnuluj->setFocus();
                f->btAnuluj->click();
            }
        });
        d.Lista->sbEdytuj->click();
    });
    EXPECT_EQ(doOdczytu.unanswered(), 0);
    EXPECT_EQ(uwagi, QStringList());
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_EQ(dane(src[0]), zapisane);

    // Without any production right: the edit is refused with its message and nothing opens.
    prawa(vyn::test::PrawaLogikiBez({QStringLiteral("UPR_PRD_RCP"), QStringLiteral("UPR_PRD_ZPR_PLN")}));
    komunikaty.clear();
    DialogAnswers bezPrawa;
    // The dialog itself still opens and is confirmed; only the edit of the row is refused. No
    // answer is queued for a form, since none may open.
    otworzDialog(src[0], bezPrawa, [&](TfrMdnDlg &d) {
        ASSERT_NE(d.Lista, nullptr);
        d.Lista->tvMain->setFocusedRow(1);
        d.Lista->sbEdytuj->click();
    });
    EXPECT_EQ(bezPrawa.unanswered(), 0);
    EXPECT_TRUE(komunikaty.texts().contains(TLog::BrakUprawnien)) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(dane(src[0]), zapisane);
}

// The user picks another variable: the layout follows that variable's data, and back.
TEST_F(DaneWDialogu, ZmianaZmiennejPrzeliczaUklad)
{
    // T-DL belongs to "Dl" and holds data of the component, while T-GLOB is open to both
    // variables, so the two choices differ in their tables, rows and enabled items.
    const QString dl = tabelaZSymbolami(QStringLiteral("T-DL"), QStringLiteral("Dl"), 2);
    tabelaZSymbolami(QStringLiteral("T-GLOB"), QString(), 1);
    generuj(src[0], dl);
    QStringList kroki;
    DialogAnswers odpowiedzi;
    otworzDialog(
        src[0], odpowiedzi,
        [&](TfrMdnDlg &d) {
            auto *combo = qobject_cast<QComboBox *>(d.cbZmienne->inputWidget());
            // setCurrentIndex alone does not emit `activated`, which Qt reserves for a choice made
            // by the user. It is emitted by hand so that the dialog reacts as it would to the
            // mouse or keyboard.
            const auto wybierz = [&](int i) {
                combo->setCurrentIndex(i);
                Q_EMIT combo->activated(i);   // as the user's choice
            };
            // Records a step as variable, layout, tables and row count. Only the first two
            // characters of the variable's text are kept, which is enough for "Dl" and "Sz".
            const auto zapisz = [&] {
                kroki << combo->currentText().left(2) + u':' + uklad(d) + u':' + pozycje(d.cbMacierze).join(u'/') + u':'
                        + QString::number(wiersze(d));
            };
            zapisz();
            wybierz(1);
            zapisz();
            wybierz(0);
            zapisz();
        },
        QStringLiteral("Dl,Sz"));
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    // "Dl" has data, hence "1001" with 2 rows; "Sz" has none and only the global table, hence
    // "1110" with 0 rows. The third entry equals the first, so nothing of the visit to "Sz" may
    // remain.
    EXPECT_EQ(kroki, (QStringList{"Dl:1001:T-DL/T-GLOB:2", "Sz:1110:T-GLOB:0", "Dl:1001:T-DL/T-GLOB:2"}));
}

}   // namespace

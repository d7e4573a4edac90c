// SPDX-License-Identifier: GPL-3.0-or-later
// The component logic and list: the checks before a save, step by step in their order, with the two
// questions answered both ways; the check before a deletion against the variants made with the
// recipe; the row made before the form and deleted when it is cancelled; the list's add flow (the
// popup of kinds only while a group may be added, the pickers' parameters, a product with features
// picked again among its variants); the form on real widgets: the quantity box saved as a quantity
// or a formula, the stage and the automatic choice, the group's options, the usage-table button's
// refusals; rows read back from a second connection. Pictures go to TARVO_SCREENSHOTS when it names
// a folder.

#include "BomTestSupport.h"
#include "Convert.h"
#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "Screenshots.h"
#include "uAppLog.h"
#include "uLogSrc.h"
#include "ufmSrcLst.h"
#include "ufrSrcEdc.h"
#include "uvynFormularz.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <deque>

using namespace bom_test;
using vyn::rtl::MessageAnswer;

namespace {

// The cases compare the recorded messages with this text character by character, so it has to
// match what the logic shows, including its spelling.
const QString kPytanieProdukt =
    QStringLiteral("Na składnik receptury wybrano produkt dla którego jest tworzona ta receptura. Czy kontynuowac?");
const QString kPytanieZero = QStringLiteral("Wprowadzono zerowe zużycie surowca. Czy kontynuować?");

// Looks the logic up in the application's registry on each call and returns a reference the tests
// do not own. A missing entry or one of another type makes `logika` throw with the identifier as
// its text, so callers need no null check.
LogSrc &src()
{
    return logika<LogSrc>("MI_SRC");
}

// A committed component of the recipe; its key.
QString skladnik(const QString &rcp, int kategoria, const QString &opis, const QString &surowiec = QStringLiteral("0"),
                 const QString &kpr = QStringLiteral("0"))
{
    // The key is drawn before the insert, so it can be returned without reading the row back.
    const QString id = nastepny("G_SRC_ID");
    // The quantity is fixed at 1 and an empty description is stored as NULL, not as an empty text.
    // The chained `arg` calls fill the lowest markers still left: the first takes %1 and %2, the
    // category %3, the last %4 to %6. For example, category 0 with "Nogi" and product 15 ends in
    // `1, 0, 'Nogi', 15, 0`. Category 1 marks a group of raw materials, 0 a single raw material.
    wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, ILOSC, KATEGORIA_PRD, OPIS, FK_PRD_SKLADNIK, "
                           "FK_KPR_SKLADNIK) VALUES (%1, %2, 1, %3, %4, %5, %6)")
                .arg(id, rcp)
                .arg(kategoria)
                .arg(opis.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + opis + QLatin1Char('\''), surowiec,
                     kpr));
    return id;
}

// Counts groups and raw materials alike. The tests compare the count before and after an action
// rather than with a fixed number, because the shared recipes gain components as tests run.
int skladnikow(const QString &rcp)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1").arg(rcp));
}

// Two recipes of end products: one of a group making definable products, one of another group; the
// first holds a group component "Blat" and a raw material "Nogi".
struct Receptury
{
    // Database keys kept as text, ready to be put into SQL and into the parameter maps the logic
    // takes.
    QString gDef, gZwykla, wyrob, wyrobDef, surowiec, inny, rcp, rcpDef, grupaBlat, surowiecNogi;

    // The rows are built from the outside in: groups, then products, technologies, recipes and
    // components, because each step uses keys returned by an earlier one.
    Receptury()
    {
        gZwykla = grupa(QStringLiteral("SRC-G-ZW"));
        gDef = grupa(QStringLiteral("SRC-G-DEF"));
        // The helper that inserts a group leaves this flag alone, so it is set afterwards. It is
        // what lets the same formula pass for `rcpDef` and be refused with -209 for `rcp`.
        wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET PRODUKT_DEFINIOWALNY = 1 WHERE ID = %1").arg(gDef));
        wyrob = produkt(QStringLiteral("SRC-WYROB"), gZwykla);
        wyrobDef = produkt(QStringLiteral("SRC-WYROB-DEF"), gDef);
        surowiec = produkt(QStringLiteral("SRC-SUR"), gZwykla, 0);
        inny = produkt(QStringLiteral("SRC-SUR2"), gZwykla, 0);
        // Zero components are asked for, as the helper would otherwise add one without a
        // description; the recipe then holds just the rows added below.
        rcp = receptura(QStringLiteral("SRC-R"), technologia(QStringLiteral("SRC-T"), gZwykla, 1), wyrob, 0);
        rcpDef = receptura(QStringLiteral("SRC-RD"), technologia(QStringLiteral("SRC-TD"), gDef, 1), wyrobDef, 0);
        // Its category is 1 while the checks below try a group of category 2 with the same
        // description. The clash they expect therefore comes from the description within the
        // recipe, not from the category.
        grupaBlat = skladnik(rcp, 1, QStringLiteral("Blat"), QStringLiteral("0"), QStringLiteral("1"));
        surowiecNogi = skladnik(rcp, 0, QStringLiteral("Nogi"), surowiec);
        // The same raw material again, without a description. It gives the later case with no
        // description a row to collide with if empty descriptions were ever compared.
        skladnik(rcp, 0, QString(), surowiec);
    }
};

// Built on the first call and shared by the tests of the program, since the rows are committed and
// their codes are inserted once. The first call needs the database ready, so it belongs inside a
// test body, after the suite's set-up. A test that changes one of these recipes affects the tests
// after it unless it puts the value back.
const Receptury &receptury()
{
    static const Receptury r;
    return r;
}

// A stand-in of the catalogue's variant logic at MI_PEG: slot 2 answers `ile` and records its calls.
struct WariantyZastepcze : TLog
{
    WariantyZastepcze() : TLog(IDX("MI_PEG"))
    {
        UstawPrawa(TLog::BezPrawa);
        // The answer is read from `ile` at the time of the call, so a test can change it between
        // calls without registering again. A call without parameters is recorded with an empty
        // recipe key instead of dereferencing null.
        UstawOperacje(2, [this](TAppMapa *p, QWidget *, int id, TAppMapa *) {
            wywolania.push_back({id, p ? AppLog::vynValue(p, QStringLiteral("FK_RCP")) : QString()});
            return ile;
        });
        // The previous entry has to be read before it is overwritten on the next line, otherwise
        // the destructor would have nothing but this object to put back.
        stary = AppIF->Logs.Val(IDX("MI_PEG"));
        AppIF->Logs.InsOvr(IDX("MI_PEG"), this);
    }
    // Puts the earlier logic back, so the registry does not keep a pointer to a destroyed local.
    // The earlier logic itself is neither owned nor deleted here.
    ~WariantyZastepcze() override { AppIF->Logs.InsOvr(IDX("MI_PEG"), stary); }
    // The registry holds this object's address and the operation above captures `this`. A copy
    // would carry an operation pointing at the original, and its destructor would restore the
    // registry too early.
    WariantyZastepcze(const WariantyZastepcze &) = delete;
    WariantyZastepcze &operator=(const WariantyZastepcze &) = delete;

    int ile = 0;
    // Each entry is the id passed to the operation and the recipe key found in its parameters, in
    // order of the calls.
    std::vector<std::pair<int, QString>> wywolania;
    TLog *stary = nullptr;
};

// ---- the checks before a save ----

struct Przypadek
{
    const char *nazwa;
    TAppMapa wartosci;
    // Answers to the questions in the order they are asked; empty when the case expects no
    // question.
    std::vector<MessageAnswer> odpowiedzi;
    // 1 means accepted, 0 stopped by answering No to a question, and a negative number is the code
    // of a refusal that comes with a message.
    int wynik;
    QStringList teksty;   // the messages shown, in order
    // The field name the check reports back. It stays empty when the check ends at the missing
    // choice or at the question about the recipe's own product; from the description step on it is
    // "OPIS", even for an accepted row or a refused quantity. It thus shows how far the check got.
    QString pole;
    // True is how the form saves. The limit on groups is not checked in this mode, so it has a
    // test of its own below.
    bool edycja = true;
    // "0" stands for a row that has no key yet. A case gives a real key when the row must not be
    // compared with itself.
    QString pk = QStringLiteral("0");
};

// Runs one table of cases through the check. Several cases carry a second mistake on purpose, so
// that the code returned proves which step comes first.
TEST_F(Bom, SkladnikSprawdzanyKrokPoKroku)
{
    const Receptury &r = receptury();
    const QString blad203 = QStringLiteral("Pole 'Przeznaczenie' dla grup surowców nie może być puste.");
    const QString blad204 = QStringLiteral("Pole 'Przeznaczenie' dla grup surowców musi mieć unikalną wartość.");
    const QString blad206 =
        QStringLiteral("Pole przeznacznie powinno mieć unikalną wartość w zakresie jednego surowca.");
    const QString blad207 =
        QStringLiteral("Niepoprawne wyrażenie ( nieznane zmienne, błąd składni lub błąd obliczeń ).");
    const QString blad208 = QStringLiteral("Pole 'Ilość' nie może być puste.");
    const QString blad209 = QStringLiteral("Nie można użyć wzoru dla produktu niedefiniowalnego.");
    // A raw material of the plain recipe with a fixed quantity, changed per case.
    const auto surowiec = [&](TAppMapa zmiany) {
        // This base row is accepted as it stands: the material is not used in the recipe yet, the
        // quantity is not zero and no formula is in use. A case therefore fails only because of
        // the values it overrides.
        TAppMapa w{{"FK_RCP", r.rcp},        {"KATEGORIA_PRD", "0"}, {"FK_PRD_SKLADNIK", r.inny},
                   {"FK_KPR_SKLADNIK", "0"}, {"UZYJ_WZOR", "0"},     {"ILOSC", "2"}};
        // Overrides values key by key and can add keys such as the formula, but cannot remove one;
        // the case that needs a key missing erases it itself.
        for (const auto &[k, v] : zmiany)
            w[k] = v;
        return w;
    };
    // Turns the base row into a group: the product key becomes "0" and a category key is given
    // instead. The description is always passed, since it is what the group cases vary.
    const auto grupaSkl = [&](const QString &opis) {
        return surowiec({{"KATEGORIA_PRD", "1"}, {"FK_PRD_SKLADNIK", "0"}, {"FK_KPR_SKLADNIK", "2"}, {"OPIS", opis}});
    };
    // The first case has neither a component nor a usable formula, yet expects only -205, so the
    // choice is checked first. An empty product key passes where "0" does not. "Blat" is refused
    // for a new group but accepted with that group's own key, while "Nogi" clashes only for the
    // same raw material. The formula `2*3` gives -209 in `rcp` and 1 in `rcpDef`.
    const Przypadek przypadki[] = {
        {"nic nie wybrano, przed wszystkim",
         surowiec({{"FK_PRD_SKLADNIK", "0"}, {"UZYJ_WZOR", "1"}, {"WZOR", " "}}),
         {},
         -205,
         {QStringLiteral("Nie wskazano składnika receptury!")},
         QString()},
        {"brak klucza to nie brak wyboru", surowiec({{"FK_PRD_SKLADNIK", ""}}), {}, 1, {}, "OPIS"},
        {"własny produkt, Nie",
         surowiec({{"FK_PRD_SKLADNIK", r.wyrob}}),
         {MessageAnswer::No},
         0,
         {kPytanieProdukt},
         QString()},
        {"własny produkt, Tak, dalej zerowe zużycie",
         surowiec({{"FK_PRD_SKLADNIK", r.wyrob}, {"ILOSC", "0"}}),
         {MessageAnswer::Yes, MessageAnswer::Yes},
         1,
         {kPytanieProdukt, kPytanieZero},
         "OPIS"},
        {"grupa bez przeznaczenia", grupaSkl(QString()), {}, -203, {blad203}, "OPIS"},
        {"grupa z zajętym przeznaczeniem", grupaSkl("Blat"), {}, -204, {blad204}, "OPIS"},
        {"grupa z własnym przeznaczeniem", grupaSkl("Blat"), {}, 1, {}, "OPIS", true, r.grupaBlat},
        {"ten sam surowiec, to samo przeznaczenie",
         surowiec({{"FK_PRD_SKLADNIK", r.surowiec}, {"OPIS", "Nogi"}}),
         {},
         -206,
         {blad206},
         "OPIS"},
        {"inny surowiec, to samo przeznaczenie", surowiec({{"OPIS", "Nogi"}}), {}, 1, {}, "OPIS"},
        {"puste przeznaczenie nie jest porównywane", surowiec({{"FK_PRD_SKLADNIK", r.surowiec}}), {}, 1, {}, "OPIS"},
        {"puste zużycie przed pytaniem", surowiec({{"ILOSC", ""}}), {}, -208, {blad208}, "OPIS"},
        {"zero, Nie", surowiec({{"ILOSC", "0"}}), {MessageAnswer::No}, 0, {kPytanieZero}, "OPIS"},
        {"zero z przecinkiem", surowiec({{"ILOSC", "0,0"}}), {MessageAnswer::Yes}, 1, {kPytanieZero}, "OPIS"},
        {"zero z kropką", surowiec({{"ILOSC", "0.0"}}), {MessageAnswer::Yes}, 1, {kPytanieZero}, "OPIS"},
        {"bez UZYJ_WZOR kroki ilości pomijane",
         [&] {
             // Both the empty quantity and the unclosed bracket would be refused if their steps
             // ran. With the key erased, rather than set to "0", neither does, and the row is
             // accepted without a message.
             TAppMapa w = surowiec({{"ILOSC", ""}, {"WZOR", "("}});
             w.erase(QStringLiteral("UZYJ_WZOR"));
             return w;
         }(),
         {},
         1,
         {},
         "OPIS"},
        {"poprawny wzór, produkt niedefiniowalny",
         surowiec({{"UZYJ_WZOR", "1"}, {"WZOR", "2*3"}}),
         {},
         -209,
         {blad209},
         "OPIS"},
        {"poprawny wzór, produkt definiowalny",
         surowiec({{"FK_RCP", r.rcpDef}, {"UZYJ_WZOR", "1"}, {"WZOR", "2*3"}}),
         {},
         1,
         {},
         "OPIS"},
        {"pusty wzór",
         surowiec({{"FK_RCP", r.rcpDef}, {"UZYJ_WZOR", "1"}, {"WZOR", "   "}}),
         {},
         -207,
         {blad207},
         "OPIS"},
        {"błędny wzór",
         surowiec({{"FK_RCP", r.rcpDef}, {"UZYJ_WZOR", "1"}, {"WZOR", "2*("}}),
         {},
         -207,
         {blad207},
         "OPIS"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The recorder belongs to the whole test, so without this the texts of earlier cases would
        // be compared too.
        komunikaty.clear();
        for (const MessageAnswer a : p.odpowiedzi)
            komunikaty.answer(a);
        // The check takes a pointer to a map it may change, so it gets a copy and the table stays
        // constant.
        TAppMapa w = p.wartosci;
        QString pole;
        EXPECT_EQ(src().SprawdzPoprawnosc(p.pk, &w, pole, p.edycja, false), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.teksty);
        EXPECT_EQ(pole, p.pole);
    }
}

// Walks over the boundary of ten groups: with nine stored the next is accepted, with ten stored it
// is refused.
TEST_F(Bom, GrupaPonadLimitOdmowionaTylkoPrzyDodaniu)
{
    const Receptury &r = receptury();
    // A recipe of its own, because ten more groups in the shared one would change the outcome of
    // other tests.
    const QString rcp =
        receptura(QStringLiteral("SRC-R-10"), technologia(QStringLiteral("SRC-T10"), r.gZwykla, 1), QString(), 0);
    // Each number gives a different description, so the check for a unique description cannot
    // refuse the group before the limit is reached.
    const auto grupaSkl = [&](int i) {
        return TAppMapa{{"FK_RCP", rcp},
                        {"KATEGORIA_PRD", "1"},
                        {"FK_PRD_SKLADNIK", "0"},
                        {"FK_KPR_SKLADNIK", "3"},
                        {"UZYJ_WZOR", "0"},
                        {"ILOSC", "1"},
                        {"OPIS", QStringLiteral("G%1").arg(i)}};
    };
    for (int i = 1; i <= 9; ++i)
        skladnik(rcp, 1, QStringLiteral("G%1").arg(i), QStringLiteral("0"), QStringLiteral("3"));
    QString pole;
    // Nine groups are stored at this point, so the tenth still fits. The check stores nothing
    // itself, which is why the row is inserted separately afterwards.
    TAppMapa dziesiata = grupaSkl(10);
    EXPECT_EQ(src().SprawdzPoprawnosc(QStringLiteral("0"), &dziesiata, pole, false, false), 1);
    skladnik(rcp, 1, QStringLiteral("G10"), QStringLiteral("0"), QStringLiteral("3"));
    komunikaty.clear();
    TAppMapa jedenasta = grupaSkl(11);
    // The count is now ten and the row would be the eleventh. The fourth argument is false here,
    // which is what brings the limit into play.
    EXPECT_EQ(src().SprawdzPoprawnosc(QStringLiteral("0"), &jedenasta, pole, false, false), -201);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Receptura nie może mieć więcej niż 10 sładników będących grupą surowców.")});
    EXPECT_EQ(komunikaty.messages().front().kind, vyn::rtl::MessageKind::Information);
    // The form saves in edit mode; the list enforces the limit before the add.
    komunikaty.clear();
    EXPECT_EQ(src().SprawdzPoprawnosc(QStringLiteral("0"), &jedenasta, pole, true, false), 1);
    // A raw material is not counted against the limit.
    TAppMapa surowiec = grupaSkl(12);
    // The row still has a category key and its own description; changing the kind to "0" and
    // naming a product is enough to take it out of the count, although ten groups are stored.
    surowiec[QStringLiteral("KATEGORIA_PRD")] = QStringLiteral("0");
    surowiec[QStringLiteral("FK_PRD_SKLADNIK")] = r.surowiec;
    EXPECT_EQ(src().SprawdzPoprawnosc(QStringLiteral("0"), &surowiec, pole, false, false), 1);
    // Covers both accepted calls above, as the recorder was cleared just before the first of them.
    EXPECT_EQ(komunikaty.count(), 0);
}

// ---- the check before a deletion ----

TEST_F(Bom, GrupyNieUsunieSiePrzyWariantachProduktu)
{
    const Receptury &r = receptury();
    const QString bezProduktu =
        receptura(QStringLiteral("SRC-R-BEZ"), technologia(QStringLiteral("SRC-TB"), r.gZwykla, 1), QString(), 0);
    // The recipe has no product, so there is nothing whose variants could be counted; the case
    // expects that the variant logic is not even asked.
    const QString grupaBez = skladnik(bezProduktu, 1, QStringLiteral("Rama"), QStringLiteral("0"), QStringLiteral("1"));
    WariantyZastepcze peg;
    peg.ile = 2;
    struct Usuniecie
    {
        const char *nazwa;
        QString id;
        int wynik;
        // Whether the variant logic has to be called. It tells a row accepted without asking from
        // one accepted because the answer was zero.
        bool pytaPeg;
    };
    const Usuniecie przypadki[] = {
        {"grupa produktu z wariantami", r.grupaBlat, -202, true},
        {"surowiec nigdy", r.surowiecNogi, 1, false},
        {"grupa receptury bez produktu", grupaBez, 1, false},
    };
    for (const Usuniecie &u : przypadki) {
        SCOPED_TRACE(u.nazwa);
        komunikaty.clear();
        peg.wywolania.clear();
        // The row is read in full by its key, because the check looks at the values it is handed,
        // such as the kind and the recipe.
        TAppMapa wiersz = vyn::views::RekordKlucza(src().Tabela(), u.id);
        QString pole;
        // The last argument, true here and false in the checks before a save, selects the check
        // before a deletion.
        EXPECT_EQ(src().SprawdzPoprawnosc(u.id, &wiersz, pole, true, true), u.wynik);
        // A fatal check, as the next block takes the first element and an empty vector has none.
        ASSERT_EQ(peg.wywolania.size(), u.pytaPeg ? 1U : 0U);
        if (u.pytaPeg) {
            // The id passed is the key of the recipe's product, not of the component; the recipe
            // goes in the parameters.
            EXPECT_EQ(peg.wywolania.front(), std::make_pair(r.wyrob.toInt(), r.rcp));
            EXPECT_EQ(
                komunikaty.texts(),
                QStringList{QStringLiteral("Nie można usunąć składnika, ponieważ istnieją już warianty produktów.")});
        }
    }
    // No variants yet: the group may go.
    peg.ile = 0;
    TAppMapa wiersz = vyn::views::RekordKlucza(src().Tabela(), r.grupaBlat);
    QString pole;
    EXPECT_EQ(src().SprawdzPoprawnosc(r.grupaBlat, &wiersz, pole, true, true), 1);
}

// ---- the row made before the form ----

TEST_F(Bom, DodajZapisujeWierszPrzedFormularzemIUsuwaGoPoAnulowaniu)
{
    // Runs the add twice with the same values, first with the form cancelled and then accepted, so
    // the two outcomes differ by the form's answer alone.
    const Receptury &r = receptury();
    // Takes the place of the real form, so `praca` decides the result while the form counts as
    // open.
    vyn::test::FormularzZastepczy formularz("MI_SRC");
    const int przed = skladnikow(r.rcp);
    TAppMapa w{{"FK_RCP", r.rcp}, {"KATEGORIA_PRD", "0"}, {"FK_PRD_SKLADNIK", r.inny}, {"FK_KPR_SKLADNIK", "0"}};
    // -1 cannot come from a count, so the later comparison also fails if the form was never
    // opened.
    int wWidoku = -1;
    // The count is taken inside the form's run, the moment at which the row must already be
    // readable from the test's connection. Returning 0 then acts as a cancel.
    formularz.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        wWidoku = liczba(QStringLiteral("SELECT COUNT(*) FROM SKLADNIKI_RECEPTURY WHERE ID = %1").arg(id));
        return 0;
    };
    TAppMapa params;
    // The key is returned even though the form was cancelled, so a positive result does not mean
    // the row still exists; the counts below show that it is gone.
    const int anulowany = src().Dodaj(&params, &w, nullptr);
    ASSERT_GT(anulowany, 0);
    ASSERT_EQ(formularz.otwarcia.size(), 1U);
    EXPECT_EQ(formularz.otwarcia[0].id, QString::number(anulowany));
    EXPECT_TRUE(formularz.otwarcia[0].edycja);
    EXPECT_EQ(formularz.otwarcia[0].params.at(QStringLiteral("_@PK_VALUE")), QString::number(anulowany));
    EXPECT_EQ(wWidoku, 1);   // the form edits a stored row
    EXPECT_EQ(skladnikow(r.rcp), przed);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM MACIERZE_DANE WHERE FK_MDN_SRC = %1").arg(anulowany)), 0);

    formularz.praca = [](const QString &, TAppMapa *, TAppMapa *) { return 1; };
    // A fresh map, because the first run's parameters included the key of the row that has since
    // been deleted.
    TAppMapa params2;
    const int zapisany = src().Dodaj(&params2, &w, nullptr);
    ASSERT_GT(zapisany, 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_PRD_SKLADNIK FROM SKLADNIKI_RECEPTURY WHERE ID = %1").arg(zapisany)),
              r.inny);
    EXPECT_EQ(komunikaty.count(), 0);
}

// Checks what the edit hands to the form and that the form's result comes back unchanged.
TEST_F(Bom, EdytujPodajeRecepture)
{
    const Receptury &r = receptury();
    vyn::test::FormularzZastepczy formularz("MI_SRC");
    // 5 is neither the component's key nor a usual answer here, so receiving it back shows that
    // the form's result is passed through.
    formularz.praca = [](const QString &, TAppMapa *, TAppMapa *) { return 5; };
    TAppMapa params, w;
    EXPECT_EQ(src().Edytuj(r.surowiecNogi.toInt(), &params, &w, nullptr), 5);
    ASSERT_EQ(formularz.otwarcia.size(), 1U);
    EXPECT_EQ(formularz.otwarcia[0].id, r.surowiecNogi);
    // The map passed in was empty, so the recipe's key must have been looked up from the
    // component's row. Comparing the whole map also shows that nothing else is added.
    EXPECT_EQ(formularz.otwarcia[0].wartosci, (TAppMapa{{QStringLiteral("FK_RCP"), r.rcp}}));
    // A recipe already among the values is kept.
    TAppMapa dane{{QStringLiteral("FK_RCP"), QStringLiteral("77")}};
    src().Edytuj(r.surowiecNogi.toInt(), &params, &dane, nullptr);
    EXPECT_EQ(formularz.otwarcia.back().wartosci.at(QStringLiteral("FK_RCP")), QStringLiteral("77"));
    // A missing row: -105 without a message or a form.
    EXPECT_EQ(src().Edytuj(999999, &params, &w, nullptr), -105);
    // Still the two forms opened by the calls before; the missing row ended before the form.
    EXPECT_EQ(formularz.otwarcia.size(), 2U);
    EXPECT_EQ(komunikaty.count(), 0);
}

// The rights are taken away after the fixture has granted them, and its `TearDown` sets the usual
// ones again, so nothing has to be restored here.
TEST_F(Bom, SkladnikBezPrawaRecepturNieZapisujeNic)
{
    const Receptury &r = receptury();
    vyn::test::FormularzZastepczy formularz("MI_SRC");
    prawa(prawaBezReceptur());
    const int przed = skladnikow(r.rcp);
    TAppMapa w{{"FK_RCP", r.rcp}, {"FK_PRD_SKLADNIK", r.inny}}, params;
    // The bound leaves the exact refusal code open, as both 0 and negative results mean that no
    // row was made.
    EXPECT_LE(src().Dodaj(&params, &w, nullptr), 0);
    EXPECT_LE(src().Edytuj(r.surowiecNogi.toInt(), &params, &w, nullptr), 0);
    EXPECT_TRUE(formularz.otwarcia.empty());
    EXPECT_EQ(skladnikow(r.rcp), przed);
    // One message for each of the two refused calls.
    EXPECT_EQ(komunikaty.count(), 2);
}

// ---- the list's add flow ----

class ListaSkladnikow : public ListaWOknie
{
protected:
    // Opens the list filtered by the recipe's key and passes what the add flow needs to know: the
    // recipe's product, whether it is definable and whether the catalogue may be edited. Opening
    // again replaces the previous frame, so references from an earlier call must not be used any
    // more.
    TfmSrcLst &otworz(const QString &rcp, const QString &prd, const QString &definiowalny,
                      const QString &edycjaAsortymentu = QStringLiteral("0"))
    {
        return otworzListe<TfmSrcLst>("MI_SRC",
                                      {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_RCP")},
                                       {QStringLiteral("_@FK_VALUE"), rcp},
                                       {QStringLiteral("FK_PRD"), prd},
                                       {QStringLiteral("PRODUKT_DEFINIOWALNY"), definiowalny},
                                       {QStringLiteral("_@EDYCJA_ASORTYMENTU"), edycjaAsortymentu}});
    }
};

// Builds a map in which each given key has the value "1", the form in which the lists receive
// their switches.
TAppMapa jedynki(std::initializer_list<const char *> klucze)
{
    TAppMapa p;
    for (const char *k : klucze)
        p[QLatin1String(k)] = QStringLiteral("1");
    return p;
}

// Compared with the received parameters as a whole, so a switch that is added or dropped in the
// list's add flow fails the test, not just a changed one.
const TAppMapa kParametrySurowca = jedynki({"_@NO_DETAILS", "_@DISABLE_EDITING", "OPERACJE_JEDNYM_OKNEM",
                                            "SKLADNIKI_RECEPTURY", "_@TRANSACTION", "TYLKO_AKTYWNY"});

// The popup is expected when three conditions hold together: the product is definable, the recipe
// has fewer groups than the limit and no variants exist. Each of the first three cases breaks one
// of them and must go straight to the raw materials.
TEST_F(ListaSkladnikow, MenuRodzajuTylkoGdyGrupaMozeBycDodana)
{
    const Receptury &r = receptury();
    const QString tpr = technologia(QStringLiteral("SRC-TL"), r.gDef, 1);
    // Holds exactly one group, so a limit of 1 is already reached while a limit of 2 leaves room
    // for one more.
    const QString zJedna = receptura(QStringLiteral("SRC-RL1"), tpr, r.wyrobDef, 0);
    skladnik(zJedna, 1, QStringLiteral("Blat"), QStringLiteral("0"), QStringLiteral("1"));
    // Has no groups, so in the cases using it the refusal must come from the product or from the
    // variants.
    const QString pusta = receptura(QStringLiteral("SRC-RL0"), tpr, r.wyrobDef, 0);
    WariantyZastepcze peg;
    ListaZastepcza produkty("MI_PRD");
    // Never meant to open: a form would show that a component was added without a raw material
    // being chosen.
    vyn::test::FormularzZastepczy formularz("MI_SRC");
    const QString grupa = QStringLiteral("RECEPTURY"), klucz = QStringLiteral("GRP_SUR_MAX_COUNT");
    struct Przypadek
    {
        const char *nazwa;
        QString rcp, definiowalny;
        int limit, warianty;
        bool menu;
    };
    const Przypadek przypadki[] = {
        {"produkt niedefiniowalny", pusta, "0", 10, 0, false},
        {"limit grup osiągnięty", zJedna, "1", 1, 0, false},
        {"są już warianty", pusta, "1", 10, 1, false},
        {"grupa może być dodana", zJedna, "1", 2, 0, true},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The configured limit is replaced before the list is opened, and the frame is made anew
        // for each case, so no case works with the limit of the one before.
        IF->DelKnf(grupa, klucz);
        IF->SetKnf(grupa, klucz, p.limit);
        peg.ile = p.warianty;
        produkty.wywolania.clear();
        // The parameters are fixed when the frame is made, hence a new one for each case.
        TfmSrcLst &l = otworz(p.rcp, r.wyrobDef, p.definiowalny);
        const int przed = skladnikow(p.rcp);
        l.AddRecord();
        EXPECT_EQ(l.pmTypSkladnika->isVisible(), p.menu);
        if (p.menu) {
            // Beside the add button, 3 pixels right of it.
            EXPECT_EQ(l.pmTypSkladnika->pos().x(), l.sbDodaj->mapToGlobal(QPoint(l.sbDodaj->width() + 3, 0)).x());
            // While the popup waits for a choice no list may have opened yet.
            EXPECT_TRUE(produkty.wywolania.empty());
            // The popup is closed and its action triggered directly, so the test does not depend
            // on mouse events. From here on both kinds of case continue the same way.
            l.pmTypSkladnika->hide();
            l.miSurowiec->trigger();
        }
        // The raw material's list; cancelled, nothing is added.
        ASSERT_EQ(produkty.wywolania.size(), 1U);
        EXPECT_TRUE(produkty.wywolania[0].wybierz);
        EXPECT_EQ(produkty.wywolania[0].logika, IDX("MI_PRD"));
        EXPECT_EQ(produkty.wywolania[0].params, kParametrySurowca);
        EXPECT_EQ(skladnikow(p.rcp), przed);
        EXPECT_TRUE(formularz.otwarcia.empty());
    }
    // The configuration outlives the test; ten is the limit the check before a save is tested
    // against.
    IF->DelKnf(grupa, klucz);
    IF->SetKnf(grupa, klucz, 10);
}

// Follows the popup's other branch: the category list gives the key 7, the row is stored with it
// and the form opens on that row.
TEST_F(ListaSkladnikow, GrupaZMenuDodanaPrzezFormularz)
{
    const Receptury &r = receptury();
    const QString rcp =
        receptura(QStringLiteral("SRC-RG"), technologia(QStringLiteral("SRC-TG"), r.gDef, 1), r.wyrobDef, 0);
    WariantyZastepcze peg;
    ListaZastepcza kategorie("MI_KPR");
    // The category the user is taken to have picked; the same 7 is looked for in the form's values
    // and in the stored row.
    kategorie.wynik = 7;
    vyn::test::FormularzZastepczy formularz("MI_SRC");
    formularz.praca = [](const QString &, TAppMapa *, TAppMapa *) { return 1; };
    TfmSrcLst &l = otworz(rcp, r.wyrobDef, QStringLiteral("1"));
    l.AddRecord();
    ASSERT_TRUE(l.pmTypSkladnika->isVisible());
    l.pmTypSkladnika->hide();
    l.miGrupaSurowcow->trigger();
    ASSERT_EQ(kategorie.wywolania.size(), 1U);
    EXPECT_EQ(kategorie.wywolania[0].logika, IDX("MI_KPR"));
    EXPECT_EQ(kategorie.wywolania[0].params, jedynki({"_@NO_SYS_RECORDS", "OPERACJE_JEDNYM_OKNEM"}));
    ASSERT_EQ(formularz.otwarcia.size(), 1U);
    // Checks these four keys and lets the form's values hold others as well.
    for (const auto &[k, v] :
         TAppMapa{{"FK_RCP", rcp}, {"KATEGORIA_PRD", "1"}, {"FK_PRD_SKLADNIK", "0"}, {"FK_KPR_SKLADNIK", "7"}})
        EXPECT_EQ(AppLog::vynValue(&formularz.otwarcia[0].wartosci, k), v) << k.toStdString();
    // Read from the database, so it shows that the kind and the category were saved and not just
    // handed to the form. The product is stored as 0, since a group names no product.
    EXPECT_EQ(tekst(QStringLiteral("SELECT KATEGORIA_PRD || '/' || FK_KPR_SKLADNIK || '/' || FK_PRD_SKLADNIK "
                                   "FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1")
                        .arg(rcp)),
              QStringLiteral("1/7/0"));
}

// Plays the choice twice: once giving up at the list of variants, once picking the variant.
TEST_F(ListaSkladnikow, ProduktZCechamiWybieranyPonownieSposrodWariantow)
{
    const Receptury &r = receptury();
    const QString cgr = nastepny("G_CGR_ID");
    wykonaj(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Kolory')").arg(cgr));
    const QString bazowy = produkt(QStringLiteral("SRC-CECHY"), r.gZwykla, 0);
    // The link to a feature group is what makes the list ask again. The variant below is not
    // linked, so choosing it ends the questions.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_CGR = %1 WHERE ID = %2").arg(cgr, bazowy));
    const QString wariant = produkt(QStringLiteral("SRC-CECHY-CZ"), r.gZwykla, 0, bazowy);
    vyn::test::FormularzZastepczy formularz("MI_SRC");
    formularz.praca = [](const QString &, TAppMapa *, TAppMapa *) { return 1; };
    ListaZastepcza produkty("MI_PRD");
    // The last argument permits editing the catalogue, in contrast to the popup's test, where the
    // first list already gets the number of the product logic.
    TfmSrcLst &l = otworz(r.rcp, r.wyrob, QStringLiteral("0"), QStringLiteral("1"));
    const int przed = skladnikow(r.rcp);

    // The second list cancelled: nothing is added.
    std::deque<int> kolejne{bazowy.toInt(), 0};
    // Takes the next answer from the queue, which is captured by reference so that it can be
    // refilled later. The queue must hold as many answers as lists open, because taking the front
    // of an empty one is undefined.
    produkty.wybor = [&kolejne](const TAppMapa &) {
        const int k = kolejne.front();
        kolejne.pop_front();
        return k;
    };
    l.AddRecord();
    ASSERT_EQ(produkty.wywolania.size(), 2U);
    EXPECT_EQ(produkty.wywolania[0].logika, -1);   // the catalogue is not edited from here
    TAppMapa zCecha = kParametrySurowca;
    // The value is the key of the base product, although the name of the parameter matches the
    // product's column that holds the feature group.
    zCecha[QStringLiteral("FK_CGR")] = bazowy;
    EXPECT_EQ(produkty.wywolania[1].params, zCecha);
    EXPECT_EQ(produkty.wywolania[1].logika, IDX("MI_PRD"));
    EXPECT_EQ(skladnikow(r.rcp), przed);
    EXPECT_TRUE(formularz.otwarcia.empty());

    // The variant chosen there is the raw material.
    kolejne = {bazowy.toInt(), wariant.toInt()};
    l.AddRecord();
    ASSERT_EQ(formularz.otwarcia.size(), 1U);
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_PRD_SKLADNIK FROM SKLADNIKI_RECEPTURY WHERE ID = %1")
                        .arg(formularz.otwarcia[0].id)),
              wariant);
    EXPECT_EQ(skladnikow(r.rcp), przed + 1);
    // Reads the list again so that the picture shows the component just added.
    l.Refresh(0);
    QCoreApplication::processEvents();
    vyn::test::saveScreenshot(host.get(), QStringLiteral("src_lista"));
}

// ---- the form ----

namespace wg = vyn::widgets;

// What the form wrote: quantity|UZYJ_WZOR|WZOR|stage|automatic|completing|default|PEG_KPR.
QString zapis(const QString &id)
{
    // Joins the columns into one text, so a single comparison covers the whole row. In SQL one
    // NULL would make the entire text NULL, hence the replacements: an empty formula, "-" for no
    // stage and 0 for no default. The cast fixes two decimals, so 2.5 reads as "2.50". A deleted
    // row gives an empty text, which is what the refused case expects.
    return tekst(QStringLiteral(
                     "SELECT CAST(ILOSC AS NUMERIC(9,2)) || '|' || UZYJ_WZOR || '|' || COALESCE(WZOR, '') "
                     "|| '|' || COALESCE(CAST(FK_TOP AS VARCHAR(12)), '-') || '|' || UZUPELNIJ_AUTOMATYCZNIE || '|' || "
                     "FK_SRC_UZUPELNIJ || '|' || COALESCE(FK_PRD_DOMYSLNY, 0) || '|' || PEG_KPR "
                     "FROM SKLADNIKI_RECEPTURY WHERE ID = %1")
                     .arg(id));
}

// A committed category of raw materials in the unit "szt."; its key.
QString kategoria(const QString &symbol, int grupyCenowe)
{
    const QString id = nastepny("G_KPR_ID");
    wykonaj(QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, FK_JM, SYMBOL, GRUPY_CENOWE) VALUES (%1, 1, '%2', %3)")
                .arg(id, symbol)
                .arg(grupyCenowe));
    return id;
}

// The form's run by the logic's add or edit, played by `krok`; the form's result.
int formularzSrc(const std::function<int()> &otworz, const std::function<void(TfrSrcEdc &)> &krok)
{
    // The step has to be registered before the form is opened, because the logic's call returns
    // only after the form has closed.
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        // The dialog arrives as a plain widget. If it is another window, the fatal check ends this
        // lambda before the step could use a null pointer.
        auto *f = qobject_cast<TfrSrcEdc *>(okno);
        ASSERT_NE(f, nullptr);
        krok(*f);
    });
    const int wynik = otworz();
    // Nothing pending means that the form did open and the step ran; without this a call that
    // returned early would look like a success.
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);   // every form closed by its own button
    return wynik;
}

bool widoczna(TfrSrcEdc &f, const char *pozycja)
{
    // Asks the layout for the item by name, so the answer covers the label together with its
    // field, as the user sees them.
    return wg::LayoutGroup::isItemVisible(&f, QLatin1String(pozycja));
}

// Adds a component through the real form for each text in the quantity box and compares the stored
// row. A plain number lands in the quantity; anything else, even -1, becomes a formula with the
// quantity 0.
TEST_F(Bom, PoleIlosciZapisujeIloscAlboWzor)
{
    const Receptury &r = receptury();
    // Makes A the variable that the formula `A*2` and the usage table refer to; it is cleared
    // again at the end.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = 'A'"));
    // The technology was made with one stage, so the query gives a single key, and this is the
    // stage a new component is expected to receive by itself.
    const QString etap = tekst(QStringLiteral("SELECT T.ID FROM TECHNOLOGIE_OPERACJE T JOIN RECEPTURY R ON "
                                              "R.FK_TPR = T.FK_TPR WHERE R.ID = %1")
                                   .arg(r.rcpDef));
    const QString mdf = nastepny("G_MDF_ID");
    wykonaj(QStringLiteral("INSERT INTO MACIERZE_DEFINICJE (ID, KOD, ZMIENNA) VALUES (%1, 'SRC-M', 'A')").arg(mdf));
    // Two ranges, hence the two rows of usage data expected later for a saved component.
    for (const char *symbol : {"S", "M"})
        wykonaj(QStringLiteral("INSERT INTO MACIERZE_PRZEDZIALY (FK_MPZ_MDF, MPZ_PRZEDZIAL) VALUES (%1, '%2')")
                    .arg(mdf, QLatin1String(symbol)));
    // A technology without stages leaves the form nothing to choose, so the stage must be stored
    // as NULL and reads back as "-".
    const QString bezEtapow =
        receptura(QStringLiteral("SRC-R-BE"), technologia(QStringLiteral("SRC-T0"), r.gDef, 0), r.wyrobDef, 0);
    struct Przypadek
    {
        const char *nazwa;
        QString rcp;
        QString ilosc;
        bool zapisany;   // the first confirmation saved
        QString zapisane;
    };
    const Przypadek przypadki[] = {
        {"pusta ilość odmówiona", r.rcpDef, QString(), false, QString()},
        {"przecinek dziesiętny", r.rcpDef, QStringLiteral("2,5"), true, QStringLiteral("2.50|0||%1|0|0|0|0").arg(etap)},
        {"liczba ujemna to wzór", r.rcpDef, QStringLiteral("-1"), true,
         QStringLiteral("0.00|1|-1|%1|0|0|0|0").arg(etap)},
        {"wzór ze zmienną", r.rcpDef, QStringLiteral("A*2"), true, QStringLiteral("0.00|1|A*2|%1|0|0|0|0").arg(etap)},
        {"bez etapu null", bezEtapow, QStringLiteral("3"), true, QStringLiteral("3.00|0||-|0|0|0|0")},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        int poPierwszym = 0;
        QString tytul, poczatek;
        // Declared outside the step, because the step reads the new row's key from these
        // parameters while the form is still open.
        TAppMapa params,
            w{{"FK_RCP", p.rcp}, {"KATEGORIA_PRD", "0"}, {"FK_PRD_SKLADNIK", r.inny}, {"FK_KPR_SKLADNIK", "0"}};
        const int id = formularzSrc([&] { return src().Dodaj(&params, &w, nullptr); },
                                    [&](TfrSrcEdc &f) {
                                        tytul = f.stxTytul->text();
                                        poczatek = f.edIlosc->text();
                                        // Usage data generated for the stored new row while the form is open.
                                        wykonaj(QStringLiteral("EXECUTE PROCEDURE P_MDN_GENERUJ('A', %1, %2)")
                                                    .arg(params.at(QStringLiteral("_@PK_VALUE")), mdf));
                                        f.edIlosc->setText(p.ilosc);
                                        f.btZatwierdz->click();
                                        // Joins the starting quantity and the form's result with a
                                        // slash, such as "1/-208" after a refusal. The later test
                                        // for the prefix "1/" then accepts exactly 1 and not, say,
                                        // 10.
                                        poczatek += u'/' + QString::number(f.JakiWynik());
                                        poPierwszym = f.JakiWynik();
                                        // A refused save leaves the form open, and the add would
                                        // never return if it were not cancelled here.
                                        if (f.isVisible())
                                            anuluj(f);
                                        EXPECT_FALSE(f.isVisible());
                                    });
        EXPECT_EQ(tytul, QStringLiteral(" · NOWY SKŁADNIK RECEPTURY · "));
        EXPECT_TRUE(poczatek.startsWith(QStringLiteral("1/")));   // a new component starts with 1
        // Saved, the form answers the key; refused, the logic's code and the form stays open.
        EXPECT_EQ(poPierwszym, p.zapisany ? id : -208);
        ASSERT_GT(id, 0);
        EXPECT_EQ(zapis(QString::number(id)), p.zapisane);
        if (!p.zapisany) {
            EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Pole 'Ilość' nie może być puste.")});
        }
        // A cancelled new component leaves no usage data; a saved one keeps its two rows.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM MACIERZE_DANE WHERE FK_MDN_SRC = %1").arg(id)),
                  p.zapisany ? 2 : 0);
    }
    // The usage data is found through the ranges of the definition, so it has to be deleted while
    // the definition still exists.
    wykonaj(QStringLiteral("DELETE FROM MACIERZE_DANE WHERE FK_MDN_MPZ IN (SELECT ID FROM MACIERZE_PRZEDZIALY "
                           "WHERE FK_MPZ_MDF = %1)")
                .arg(mdf));
    wykonaj(QStringLiteral("DELETE FROM MACIERZE_DEFINICJE WHERE ID = %1").arg(mdf));
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = NULL"));
}

// Edits the second of two groups sharing a category and switches the automatic choice off, on and
// off again, recording the form's state each time.
TEST_F(Bom, GrupaWybieraSurowiecAutomatycznieINieZapisujePozycji)
{
    const Receptury &r = receptury();
    WariantyZastepcze peg;
    ListaZastepcza produkty("MI_PRD");
    const QString kpr = kategoria(QStringLiteral("SRC-PLYTY"), 1);
    // The last argument of `technologia` makes it an assembly technology, which is why no stage is
    // expected although it has one.
    const QString rcp =
        receptura(QStringLiteral("SRC-R-AUTO"), technologia(QStringLiteral("SRC-TA"), r.gDef, 1, 1), r.wyrobDef, 0);
    // Stored first, so it is the earlier group that the second one may refer to.
    const QString pierwsza = skladnik(rcp, 1, QStringLiteral("Front"), QStringLiteral("0"), kpr);
    const QString druga = skladnik(rcp, 1, QStringLiteral("Bok"), QStringLiteral("0"), kpr);
    // Gives the second group a stored automatic choice that completes the first, which the form
    // has to show when it opens.
    wykonaj(QStringLiteral("UPDATE SKLADNIKI_RECEPTURY SET UZUPELNIJ_AUTOMATYCZNIE = 1, FK_SRC_UZUPELNIJ = %1 "
                           "WHERE ID = %2")
                .arg(pierwsza, druga));
    // Confirms the starting point before the form is used. The position 2 was not given by the
    // insert, so it comes from the database.
    EXPECT_EQ(zapis(druga), QStringLiteral("1.00|0||-|1|%1|0|2").arg(pierwsza));
    // Snapshots of the form, compared after it has closed; the three variables are the opening
    // state, the state after unticking and the one after ticking again.
    struct Stan
    {
        QString tytul, typ, jm, domyslny;
        bool kategoria, surowiec, opcje, etap, wzor, cenowe, combo, przyciskDomyslnego;
        int pozycji;
    } przy, poOdznaczeniu, poZaznaczeniu;
    const auto stan = [](TfrSrcEdc &f) {
        // The values are assigned by position, so their order must follow the declaration of the
        // members; two neighbouring flags swapped by mistake would still compile.
        return Stan{f.stxTytul->text(),
                    f.edTyp->text(),
                    f.laJm->text(),
                    f.edFk_Prd_Domyslny->text(),
                    widoczna(f, "lciId_Kpr"),
                    widoczna(f, "lciId_Prd"),
                    widoczna(f, "lcgOpcje"),
                    widoczna(f, "lciFk_Top"),
                    widoczna(f, "lciUzyjWzor"),
                    f.ckGrupy_Cenowe->isEnabled(),
                    f.cbFk_Src_Uzupelnij->isEnabled(),
                    f.edFk_Prd_Domyslny->isEnabled(),
                    qobject_cast<QComboBox *>(f.cbFk_Src_Uzupelnij->inputWidget())->count()};
    };
    TAppMapa params, w;
    const int wynik = formularzSrc([&] { return src().Edytuj(druga.toInt(), &params, &w, nullptr); },
                                   [&](TfrSrcEdc &f) {
                                       przy = stan(f);
                                       vyn::test::saveScreenshot(&f, QStringLiteral("src_formularz_grupa"));
                                       // Unticked: the default raw material may be picked among the category.
                                       f.ckUzupelnij_Automatycznie->changeValue(false);
                                       poOdznaczeniu = stan(f);
                                       produkty.wynik = r.surowiec.toInt();
                                       // Calls the handler of the field's button directly. The
                                       // product list then answers with the raw material set on
                                       // the line before.
                                       f.edFk_Prd_DomyslnyPropertiesButtonClick(0);
                                       // Ticked again: the default goes; unticked for the save.
                                       f.ckUzupelnij_Automatycznie->changeValue(true);
                                       poZaznaczeniu = stan(f);
                                       f.ckUzupelnij_Automatycznie->changeValue(false);
                                       // Changes the displayed position on purpose, to show that
                                       // saving does not write it back: the row is still expected
                                       // to end in 2.
                                       f.laPeg_Kpr->setValue(7);
                                       f.btZatwierdz->click();
                                   });
    EXPECT_EQ(wynik, druga.toInt());
    EXPECT_EQ(przy.tytul, QStringLiteral(" · EDYCJA SKŁADNIKA RECEPTURY · "));
    EXPECT_EQ(przy.typ, QStringLiteral("GRUPA SUROWCÓW"));
    EXPECT_EQ(przy.jm, QStringLiteral("szt."));
    EXPECT_EQ(przy.domyslny, QStringLiteral("!BRAK"));
    EXPECT_TRUE(przy.kategoria && przy.opcje && przy.wzor && przy.cenowe);
    EXPECT_FALSE(przy.surowiec);
    EXPECT_FALSE(przy.etap);   // an assembly technology has no stage
    // The stored choice back; only the earlier group of the category is offered, never itself.
    EXPECT_TRUE(przy.combo);
    EXPECT_FALSE(przy.przyciskDomyslnego);
    EXPECT_EQ(przy.pozycji, 1);
    EXPECT_FALSE(poOdznaczeniu.combo);
    EXPECT_TRUE(poOdznaczeniu.przyciskDomyslnego);
    // One call, so ticking and unticking alone do not open the product list.
    ASSERT_EQ(produkty.wywolania.size(), 1U);
    EXPECT_EQ(produkty.wywolania[0].params,
              (TAppMapa{{"_@NO_DETAILS", "1"},
                        {"_@DISABLE_FILTERS", "1"},
                        {"FK_KPR", kpr},
                        {"_@DISABLE_EDITING", "1"},
                        {"OPERACJE_JEDNYM_OKNEM", "1"},
                        {"_@TRANSACTION", "1"}}));
    EXPECT_EQ(poZaznaczeniu.domyslny, QStringLiteral("!BRAK"));
    EXPECT_TRUE(poZaznaczeniu.combo);
    EXPECT_FALSE(poZaznaczeniu.przyciskDomyslnego);
    // Unticked: no completing component; the position stays the database's.
    EXPECT_EQ(zapis(druga), QStringLiteral("1.00|0||-|0|0|0|2"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// Opens an existing raw material whose row holds both a quantity of 1 and the formula `2*3`, and
// cancels the form after reading what it shows.
TEST_F(Bom, SurowiecWFormularzuIJegoPoleIlosci)
{
    const Receptury &r = receptury();
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET RD_JM_SYMBOL = 'kg' WHERE ID = %1").arg(r.inny));
    // A batch other than 1 makes the form name the batch next to the unit.
    wykonaj(QStringLiteral("UPDATE RECEPTURY SET ILOSC_PRODUKTU = 2.5 WHERE ID = %1").arg(r.rcp));
    const QString id = skladnik(r.rcp, 0, QStringLiteral("Wkręty"), r.inny);
    wykonaj(QStringLiteral("UPDATE SKLADNIKI_RECEPTURY SET UZYJ_WZOR = 1, WZOR = '2*3' WHERE ID = %1").arg(id));
    QString ilosc, jm, typ, domyslny;
    // Each flag starts with the opposite of the expected value, so the checks fail if the step
    // never ran.
    bool grupa = true, surowiec = false, wzor = true;
    TAppMapa params, w;
    formularzSrc([&] { return src().Edytuj(id.toInt(), &params, &w, nullptr); },
                 [&](TfrSrcEdc &f) {
                     ilosc = f.edIlosc->text();
                     jm = f.laJm->text();
                     typ = f.edTyp->text();
                     domyslny = f.edFk_Prd_Domyslny->text();
                     grupa = widoczna(f, "lciId_Kpr");
                     surowiec = widoczna(f, "lciId_Prd");
                     wzor = widoczna(f, "lciUzyjWzor") || widoczna(f, "lciMacierz");
                     // A section number the form does not know: it has to answer with a message,
                     // checked at the end, and carry on.
                     f.ControlsDep(9);
                     vyn::test::saveScreenshot(&f, QStringLiteral("src_formularz_surowiec"));
                     anuluj(f);
                 });
    EXPECT_EQ(ilosc, QStringLiteral("2*3"));   // an existing component shows its formula
    EXPECT_EQ(typ, QStringLiteral("SUROWIEC"));
    EXPECT_TRUE(surowiec);
    EXPECT_FALSE(grupa);
    EXPECT_FALSE(wzor);   // not a definable product: no formula buttons
    EXPECT_EQ(domyslny, QStringLiteral("!BRAK"));
    // The batch of 2.5: the unit per batch of the product's unit.
    EXPECT_EQ(jm,
              QStringLiteral("kg / ") + vyn::rtl::FloatToStr(2.5) + u' '
                  + tekst(QStringLiteral("SELECT JM_SYMBOL FROM V_RECEPTURY WHERE ID = %1").arg(r.rcp))
                  + QStringLiteral(" produktu"));
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 9!")});
    // The recipe is shared, and a batch of 2.5 left behind would change the unit label seen by
    // other tests.
    wykonaj(QStringLiteral("UPDATE RECEPTURY SET ILOSC_PRODUKTU = 1 WHERE ID = %1").arg(r.rcp));
}

// Replaces the function that looks for usage tables and the dialog that inserts them, then clicks
// the button for one text after another in a single open form.
TEST_F(Bom, WstawTabeleZuzyciaTylkoDlaWzoruZTabelami)
{
    const Receptury &r = receptury();
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = 'A'"));
    const QString funkcja = QStringLiteral("Mdf_Zmienne_z_macierza");
    // Remembers whether the function was registered at all, since restoring means putting it back
    // in one case and removing the entry in the other.
    const bool bylaFunkcja = IF->Funkcje.Exs(funkcja);
    const TvynFunkcja staraFunkcja = bylaFunkcja ? IF->Funkcje.Val(funkcja) : TvynFunkcja();
    // A stand-in of the usage tables' function: its answer and the variables it fills.
    bool jest = false;
    QString zmienne;
    QStringList wzory;
    // Answers with `jest` and fills ZMIENNE from `zmienne`. Both are captured by reference, so
    // each case sets them before the click. The formula received is recorded to show what was
    // asked.
    IF->Funkcje.InsOvr(funkcja, [&](TvynParametry *p) {
        wzory << p->Val(QStringLiteral("WZOR")).toString();
        p->InsOvr(QStringLiteral("ZMIENNE"), zmienne);
        return QVariant(jest);
    });
    const int dialog = IDX("DI_MDN");
    const TDialogOpener staryDialog = AppIF->Dialogs.Val(dialog);
    std::vector<TAppMapa> dialogi;
    // The parameters are copied, because the pointer is only known to be good during the call.
    AppIF->Dialogs.InsOvr(dialog, [&](TAppMapa *, TAppMapa *p, QWidget *) {
        dialogi.push_back(*p);
        return 1;
    });
    const QString wymagany = QStringLiteral("Aby wstawić tabele zużycia w polu 'Ilość' wymagany jest wzór!");
    struct Przypadek
    {
        const char *nazwa;
        QString ilosc;
        bool jest;
        QString zmienne;
        QString komunikat;   // empty: the dialog opens
    };
    // The first five cases offer usable tables, so their refusals can come only from the text in
    // the box. The next two share the good formula `A*2` and differ in the function's answer: no
    // tables at all, or tables without a variable. The last one meets all the conditions and opens
    // the dialog.
    const Przypadek przypadki[] = {
        {"liczba", QStringLiteral("5"), true, QStringLiteral("A"), wymagany},
        {"zero", QStringLiteral("0,0"), true, QStringLiteral("A"), wymagany},
        {"puste", QString(), true, QStringLiteral("A"), wymagany},
        {"błąd składni", QStringLiteral("A*("), true, QStringLiteral("A"),
         QStringLiteral("Niepoprawny wzór (nieznane zmienne lub błąd składni)!")},
        {"nieznana nazwa", QStringLiteral("X*2"), true, QStringLiteral("A"),
         QStringLiteral("Niepoprawny wzór (nieznane zmienne lub błąd składni)!")},
        {"tabele innych zmiennych", QStringLiteral("A*2"), false, QString(),
         QStringLiteral("Brak zdefiniowanych tabel powiązanych ze zmienną!")},
        {"zmienne nie istnieją", QStringLiteral("A*2"), true, QString(),
         QStringLiteral("Zmienne użyte we wzorze nie istnieją!")},
        {"dialog", QStringLiteral("A*2"), true, QStringLiteral("A\r\n"), QString()},
    };
    const QString id = skladnik(r.rcpDef, 0, QStringLiteral("Tkanina"), r.inny);
    TAppMapa params, w;
    formularzSrc([&] { return src().Edytuj(id.toInt(), &params, &w, nullptr); },
                 [&](TfrSrcEdc &f) {
                     EXPECT_TRUE(widoczna(f, "lciMacierz"));
                     for (const Przypadek &p : przypadki) {
                         SCOPED_TRACE(p.nazwa);
                         // All the recorders are emptied for each case, so after the loop they
                         // hold just the last one, on which the checks below rely.
                         komunikaty.clear();
                         dialogi.clear();
                         wzory.clear();
                         jest = p.jest;
                         zmienne = p.zmienne;
                         f.edIlosc->setText(p.ilosc);
                         f.btMacierz->click();
                         EXPECT_EQ(komunikaty.texts(),
                                   p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
                         EXPECT_EQ(dialogi.size(), p.komunikat.isEmpty() ? 1U : 0U);
                     }
                     // The dialog gets the formula's variables, the component and the recipe.
                     ASSERT_EQ(dialogi.size(), 1U);
                     EXPECT_EQ(dialogi[0], (TAppMapa{{"ZMIENNE", "A\r\n"}, {"FK_MDN_SRC", id}, {"FK_RCP", r.rcpDef}}));
                     // A single entry shows that one click asks the function once, with the
                     // formula as typed.
                     EXPECT_EQ(wzory, QStringList{QStringLiteral("A*2")});
                     anuluj(f);
                 });
    // The replacements refer to local variables of this test, so they must leave the registries
    // before it returns.
    AppIF->Dialogs.InsOvr(dialog, staryDialog);
    if (bylaFunkcja)
        IF->Funkcje.InsOvr(funkcja, staraFunkcja);
    else
        IF->Funkcje.Del(funkcja);
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = NULL"));
}

}   // namespace

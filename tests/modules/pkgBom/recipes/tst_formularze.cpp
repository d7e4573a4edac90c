// SPDX-License-Identifier: GPL-3.0-or-later
// The recipe lists and the recipe form made by the plug-in's registered openers, as real widgets:
// which rows and buttons the lists show (by the right and the parameters), the form's title,
// pages, default check box and product, its validation keeping it open, and what it saves, read
// back from the test's own connection. Pictures go to TARVO_SCREENSHOTS when it names a folder.

#include "BomTestSupport.h"
#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "Screenshots.h"
#include "uLogRcp.h"
#include "ufmRcpLst.h"
#include "ufmRcpWszLst.h"
#include "ufrRcpEdc.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace bom_test;
namespace w = vyn::widgets;

namespace {

// Hands out the logic behind MI_RCP, needed where a test must save through the logic's own
// transaction. The other tests open the lists through the fixture, or the form through its
// registered opener, and look at the widgets.
LogRcp &recepturyLog()
{
    return logika<LogRcp>("MI_RCP");
}

// Fixture for the list and form tests. Both list frames, MI_RCP and MI_RCPWSZ, are opened over the
// same recipe logic, because the last argument passed to the base is fixed here.
class Listy : public ListaWOknie
{
protected:
    // The list frame of the identifier (logic and SQL of MI_RCP) in the host, read.
    template <class T>
    T &otworz(const char *identyfikator, TAppMapa parametry)
    {
        return otworzListe<T>(identyfikator, std::move(parametry), "MI_RCP");
    }
};

// The codes of the list's rows in the grid's order.
QStringList kody(const TxfmListaBazowa &l)
{
    QStringList k;
    // Looked up by field name once for the whole grid, so the helper works for both lists whatever
    // position the column has in them.
    const int kolumna = l.ZnajdzKolumne(QStringLiteral("KOD"));
    for (int i = 0; i < l.tvMain->rowCount(); ++i)
        k << l.tvMain->value(i, kolumna).toString();
    return k;
}

// "DEKU": which of add, edit, copy, delete the list shows.
QString przyciski(const TxfmListaBazowa &l)
{
    // The position of a letter is fixed and a hidden button leaves '-', so "-E--" means that only
    // editing is offered. The cast is needed because isVisibleTo takes a non-const ancestor.
    QString s;
    for (auto [b, z] :
         {std::pair<QToolButton *, char>{l.sbDodaj, 'D'}, {l.sbEdytuj, 'E'}, {l.sbKlonuj, 'K'}, {l.sbUsun, 'U'}})
        s += b->isVisibleTo(const_cast<TxfmListaBazowa *>(&l)) ? QChar::fromLatin1(z) : u'-';
    return s;
}

// The page of a single product: a recipe marked SYSTEMOWY stays out of it, and the buttons depend
// on the right and on UKRYJ_BUTTON_DODAJ.
TEST_F(Listy, ListaProduktuBezSystemowychIPrzyciskiWedlugPrawa)
{
    const QString g = grupa(QStringLiteral("RCP-G-LP"));
    const QString t = technologia(QStringLiteral("TPR-LP"), g, 1);
    const QString p = produkt(QStringLiteral("RCP-LP"), g);
    // LP-B is created before LP-A, so the expected order LP-A, LP-B cannot come from the order of
    // insertion.
    receptura(QStringLiteral("LP-B"), t, p);
    const QString a = receptura(QStringLiteral("LP-A"), t, p);
    wykonaj(QStringLiteral("UPDATE RECEPTURY SET DOMYSLNA = 1 WHERE ID = %1").arg(a));
    const QString systemowa = receptura(QStringLiteral("LP-SYS"), t, p);
    wykonaj(QStringLiteral("UPDATE RECEPTURY SET SYSTEMOWY = 1 WHERE ID = %1").arg(systemowa));
    const TAppMapa strona{{"_@FK_FIELD", "FK_PRD"}, {"_@FK_VALUE", p}};

    struct Przypadek
    {
        const char *nazwa;
        bool prawo;
        // The value given to UKRYJ_BUTTON_DODAJ: "1" takes the add button away even from a user
        // who has the right.
        const char *ukryjDodaj;
        const char *widoczne;
    };
    // Without the right, adding, copying and deleting disappear while editing stays, so the form
    // can still be opened; the form test below shows that its confirm button is then disabled.
    for (const Przypadek &c : {Przypadek{"z prawem", true, "0", "DEKU"},
                               {"UKRYJ_BUTTON_DODAJ", true, "1", "-EKU"},
                               {"bez prawa", false, "0", "-E--"}}) {
        SCOPED_TRACE(c.nazwa);
        // Set before the list is opened, so that the frame is built under the right being tested.
        prawa(c.prawo ? prawaReceptur() : prawaBezReceptur());
        // Copied because one key differs from case to case while the master key of the page stays
        // the same.
        TAppMapa p2 = strona;
        p2[QStringLiteral("UKRYJ_BUTTON_DODAJ")] = QLatin1String(c.ukryjDodaj);
        auto &l = otworz<TfmRcpLst>("MI_RCP", p2);
        EXPECT_EQ(l.getTitle(), QStringLiteral(" · LISTA RECEPTUR PRODUKTU · "));
        EXPECT_EQ(kody(l), (QStringList{"LP-A", "LP-B"}));
        EXPECT_EQ(przyciski(l), QLatin1String(c.widoczne));
        // The button for marking the default is expected to be hidden in all three cases, so the
        // right alone does not bring it up.
        EXPECT_FALSE(l.sbDomyslny->isVisibleTo(&l));
    }
    // The last case ran without the recipe right, so it is given back after the loop.
    prawa(prawaReceptur());
    vyn::test::saveScreenshot(host.get(), QStringLiteral("rcp_lista_produktu"));
}

// "Dodaj" of a product's or a technology's page: the picker of all recipes through hook 4, for the
// master under the list's own foreign-key field, with the list's transaction parameters.
TEST_F(Listy, DodajStronyProduktuLubTechnologiiOtwieraWybor)
{
    const QString g = grupa(QStringLiteral("RCP-G-DS"));
    const QString t = technologia(QStringLiteral("TPR-DS"), g, 1);
    const QString p = produkt(QStringLiteral("RCP-DS"), g);
    struct Przypadek
    {
        const char *pole;
        QString wartosc;
        const char *gdzie;   // the key of the picker's parameters that carries the master
        const char *inny;    // the other one, "0"
    };
    for (const Przypadek &c : {Przypadek{"FK_PRD", p, "FK_PRD", "FK_TPR"}, {"FK_TPR", t, "FK_TPR", "FK_PRD"}}) {
        SCOPED_TRACE(c.pole);
        // Stands in for the picker and records its calls. It must exist before the click, and
        // being made in each pass it starts with no calls, which is why exactly one is expected.
        ListaZastepcza wszystkie("MI_RCPWSZ");
        // Both transaction keys are set to "1" here so that the checks below can tell values
        // passed on from the list from values filled in by default.
        auto &l = otworz<TfmRcpLst>("MI_RCP",
                                    {{"_@FK_FIELD", QLatin1String(c.pole)},
                                     {"_@FK_VALUE", c.wartosc},
                                     {"BRAK_TRANSAKCJI", "1"},
                                     {"_@TRANSACTION", "1"}});
        // click() runs the connected slot before it returns, so the call can be examined at once.
        l.sbDodaj->click();
        ASSERT_EQ(wszystkie.wywolania.size(), 1u);
        const TAppMapa &w = wszystkie.wywolania[0].params;
        EXPECT_TRUE(wszystkie.wywolania[0].wybierz);
        EXPECT_EQ(w.at(QLatin1String(c.gdzie)), c.wartosc);
        // For a product's page the picker gets FK_PRD with the product's key and FK_TPR "0"; for a
        // technology's page it is the reverse.
        EXPECT_EQ(w.at(QLatin1String(c.inny)), QStringLiteral("0"));
        EXPECT_EQ(w.at(QStringLiteral("BRAK_TRANSAKCJI")), QStringLiteral("1"));
        EXPECT_EQ(w.at(QStringLiteral("_@TRANSACTION")), QStringLiteral("1"));
        EXPECT_EQ(w.at(QStringLiteral("POKAZ_DODAJ")), QStringLiteral("1"));
    }
}

// The same frame serves as a menu list and as a picker; its parameters decide between the two.
// System recipes are left out in both roles.
TEST_F(Listy, ListaWszystkichZMenuIJakoWybor)
{
    const QString g = grupa(QStringLiteral("RCP-G-LW"));
    const QString t = technologia(QStringLiteral("TPR-LW"), g, 1);
    const QString t2 = technologia(QStringLiteral("TPR-LW2"), g, 1);
    const QString p = produkt(QStringLiteral("RCP-LW"), g);
    receptura(QStringLiteral("LW-1"), t, p);
    // Made without a product, which decides its place at the top of the list.
    receptura(QStringLiteral("LW-2"), t2);
    const QString systemowa = receptura(QStringLiteral("LW-SYS"), t);
    wykonaj(QStringLiteral("UPDATE RECEPTURY SET SYSTEMOWY = 1 WHERE ID = %1").arg(systemowa));

    struct Przypadek
    {
        const char *nazwa;
        TAppMapa parametry;
        bool prawo;
        QStringList wiersze;
        const char *widoczne;
    };
    // Adding is hidden until POKAZ_DODAJ asks for it, and UKRYJ_KLONUJ removes copying, hence
    // "DE-U" for the picker. FK_TPR alone does not narrow the rows; with RECEPTURY_W_TECHNOLOGII
    // only LW-1 of that technology remains. Without the right not even editing is offered, unlike
    // on a product's page. FK_GPR keeps recipes of other groups out of the expected rows.
    const Przypadek przypadki[] = {
        {"z menu", {{"FK_GPR", g}}, true, {"LW-2", "LW-1"}, "-EKU"},
        {"wybor", {{"FK_GPR", g}, {"POKAZ_DODAJ", "1"}, {"UKRYJ_KLONUJ", "1"}}, true, {"LW-2", "LW-1"}, "DE-U"},
        {"FK_TPR bez RECEPTURY_W_TECHNOLOGII", {{"FK_GPR", g}, {"FK_TPR", t}}, true, {"LW-2", "LW-1"}, "-EKU"},
        {"recepty technologii",
         {{"FK_GPR", g}, {"FK_TPR", t}, {"RECEPTURY_W_TECHNOLOGII", "1"}},
         true,
         {"LW-1"},
         "-EKU"},
        {"bez prawa", {{"FK_GPR", g}, {"POKAZ_DODAJ", "1"}}, false, {"LW-2", "LW-1"}, "----"},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        prawa(c.prawo ? prawaReceptur() : prawaBezReceptur());
        auto &l = otworz<TfmRcpWszLst>("MI_RCPWSZ", c.parametry);
        EXPECT_EQ(l.getTitle(), QStringLiteral(" · GLOBALNA LISTA RECEPTUR · "));
        // Sorted by product code: the recipe without product first.
        EXPECT_EQ(kody(l), c.wiersze);
        EXPECT_EQ(przyciski(l), QLatin1String(c.widoczne));
        // The tab is found by its page widget, so the check does not depend on the order of the
        // tabs.
        EXPECT_EQ(l.pcDetails->tabText(l.pcDetails->indexOf(l.tsSkladniki)), QStringLiteral("Składniki"));
    }
    prawa(prawaReceptur());
    vyn::test::saveScreenshot(host.get(), QStringLiteral("rcp_lista_wszystkich"));
}

// ---- the form ----

struct Stan
{
    // A copy of what the form shows, taken while it is open, since the checks run after it has
    // closed.
    QString tytul;
    // Expected to be false for the product field in every case below, while it starts as true
    // here: a snapshot that was never filled in therefore cannot pass for a good one.
    bool normy = false, domyslnaZaznaczona = false, domyslnaWlaczona = false, zatwierdz = false, produkt = true;
    QString jm;
};

// Fills the members in the order of their declaration. Several neighbours are bool, so a swapped
// pair would compile and compare the wrong things.
Stan stan(TfrRcpEdc &f)
{
    return {f.stxTytul->text(),
            w::LayoutGroup::isItemVisible(&f, QStringLiteral("lciNormyProdukcjiTab")),
            f.ckDomyslna->value().toBool(),
            f.ckDomyslna->isEnabled(),
            f.btZatwierdz->isEnabled(),
            f.edId_Prd->isEnabled(),
            f.edJm->text()};
}

// Five recipes' states of the form, one row of the table for each, with the form opened on a
// stored recipe and rejected after it has been read.
TEST_F(Listy, FormularzTytulStronyIDomyslna)
{
    const QString g = grupa(QStringLiteral("RCP-G-FM"));
    const QString t = technologia(QStringLiteral("TPR-FM"), g, 2);
    const QString tNormy = technologia(QStringLiteral("TPR-FMN"), g, 2);
    // The technology's flag, not one of the recipe, makes the page of norms appear: FM-Z uses this
    // technology and is the only recipe here that shows it.
    wykonaj(QStringLiteral("UPDATE TECHNOLOGIA_PRODUKCJI SET NORMY_CZASOWE = 1 WHERE ID = %1").arg(tNormy));
    const QString p = produkt(QStringLiteral("RCP-FM"), g);
    // The unit shown beside the quantity comes from the product, so a recipe without a product
    // shows an empty one.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET RD_JM_SYMBOL = 'kg' WHERE ID = %1").arg(p));
    const QString domyslna = receptura(QStringLiteral("FM-D"), t, p);
    wykonaj(QStringLiteral("UPDATE RECEPTURY SET DOMYSLNA = 1 WHERE ID = %1").arg(domyslna));
    const QString zwykla = receptura(QStringLiteral("FM-Z"), tNormy, p);
    const QString nowa = receptura(QStringLiteral("FM-N"), t, p);
    // NOWY alone turns the title from editing into a new recipe; the form is opened in edit mode
    // all the same.
    wykonaj(QStringLiteral("UPDATE RECEPTURY SET NOWY = 1 WHERE ID = %1").arg(nowa));
    const QString bezProduktu = receptura(QStringLiteral("FM-BP"), t);

    struct Przypadek
    {
        const char *nazwa;
        QString id;
        bool prawo;
        // Given in the order title, page of norms, default checked, default enabled, confirm
        // enabled, product enabled, unit.
        Stan oczekiwany;
    };
    const QString edycja = QStringLiteral(" · EDYCJA RECEPTURY · ");
    // The default recipe cannot be unmarked here: its box is checked and disabled. Without a
    // product the box is disabled as well, but unchecked. FM-Z appears with and without the right,
    // and the two rows differ only in the confirm button.
    const Przypadek przypadki[] = {
        {"domyslna: zaznaczona i wylaczona", domyslna, true, {edycja, false, true, false, true, false, "kg"}},
        {"normy technologii", zwykla, true, {edycja, true, false, true, true, false, "kg"}},
        {"nowa", nowa, true, {QStringLiteral(" · NOWA RECEPTURA · "), false, false, true, true, false, "kg"}},
        {"bez produktu", bezProduktu, true, {edycja, false, false, false, true, false, ""}},
        {"bez prawa", zwykla, false, {edycja, true, false, true, false, false, "kg"}},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        prawa(c.prawo ? prawaReceptur() : prawaBezReceptur());
        Stan s;
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrRcpEdc *>(okno);
            ASSERT_NE(f, nullptr);
            s = stan(*f);
            // The distance from the start of the array numbers the pictures 0 to 4. This works
            // because c is a reference to the element; a copy would have an unrelated address.
            vyn::test::saveScreenshot(f, QStringLiteral("rcp_formularz_%1").arg(int(&c - przypadki)));
            // Rejected so that nothing is saved: FM-Z is used again by a later case.
            static_cast<QDialog *>(f)->reject();
        });
        // Without the right the logic opens no form: the form itself is shown as its opener shows it.
        TAppMapa params, w;
        AppIF->Edits.Val(IDX("MI_RCP"))(IDX("MI_RCP"), true, c.id, &params, &w, nullptr);
        // Shows that the opener really brought up a form; otherwise the snapshot would be compared
        // unfilled.
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_EQ(s.tytul, c.oczekiwany.tytul);
        EXPECT_EQ(s.normy, c.oczekiwany.normy);
        EXPECT_EQ(s.domyslnaZaznaczona, c.oczekiwany.domyslnaZaznaczona);
        EXPECT_EQ(s.domyslnaWlaczona, c.oczekiwany.domyslnaWlaczona);
        EXPECT_EQ(s.zatwierdz, c.oczekiwany.zatwierdz);
        EXPECT_EQ(s.produkt, c.oczekiwany.produkt);
        EXPECT_EQ(s.jm, c.oczekiwany.jm);
    }
}

// Confirmed through the logic's own transaction: a quantity of 0 is refused with the form kept
// open; then saved, NOWY 0 and a recipe without product keeps FK_PRD null.
TEST_F(Listy, FormularzOdmawiaIZapisuje)
{
    // The technology with one stage is enough here; the recipe gets its component from the helper,
    // so the quantity is the only thing that can be refused.
    const QString g = grupa(QStringLiteral("RCP-G-FZ"));
    const QString t = technologia(QStringLiteral("TPR-FZ"), g, 1);
    const QString r = receptura(QStringLiteral("FZ-1"), t);
    wykonaj(QStringLiteral("UPDATE RECEPTURY SET NOWY = 1 WHERE ID = %1").arg(r));
    DialogAnswers odpowiedzi;
    int poOdmowie = 0;
    // One answer covers both attempts, because the refused form stays open and no second one is
    // shown.
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrRcpEdc *>(okno);
        ASSERT_NE(f, nullptr);
        f->meIlosc_Produktu->changeValue(0);
        // Entered before the refused attempt and not again, so finding FZ-ZAPIS in the database
        // also proves that the refusal kept the typed values.
        f->edKod->changeValue(QStringLiteral("FZ-ZAPIS"));
        f->btZatwierdz->click();
        // Read between the two clicks, before the second attempt can replace the result of the
        // first.
        poOdmowie = f->JakiWynik();
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Wartość w polu 'Receptura dla ilości' musi być większa od zera.")});
        // Only the quantity is corrected; this time the confirm closes the form and lets Edytuj
        // return the key.
        f->meIlosc_Produktu->changeValue(2);
        f->btZatwierdz->click();
    });
    TAppMapa params, w;
    EXPECT_EQ(recepturyLog().Edytuj(r.toInt(), &params, &w, nullptr), r.toInt());
    EXPECT_EQ(poOdmowie, -304);   // the form stayed open with the refusal
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    // COALESCE is needed because joining a null with || makes the whole text null. The cast drops
    // the decimals, so a quantity of 2 reads as "2".
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD || '/' || NOWY || '/' || CAST(ILOSC_PRODUKTU AS INTEGER) || '/' || "
                                   "COALESCE(FK_PRD, 'NULL') FROM RECEPTURY WHERE ID = %1")
                        .arg(r)),
              QStringLiteral("FZ-ZAPIS/0/2/NULL"));
}

}   // namespace

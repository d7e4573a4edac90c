// SPDX-License-Identifier: GPL-3.0-or-later
// The activity list with its filter tree, and the activity lists of one object, on the test
// program's database: what each opening parameter, tree node, object and the active-only box show,
// the registers of the tree, what adding hands to the logic object, and the failures of an object.

#include "DzlLstTestSupport.h"

#include "GridTableView.h"
#include "DrzewoTestSupport.h"
#include "TreeList.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "ufmDzlFilterTree.h"
#include "ufmDzlLst.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

namespace {

using namespace dzllst_test;

// Runs the activity list, its filter tree and the two lists shown for one object against rows that
// are created once for the whole suite. A test opens a frame through the fixture with a map of
// parameters, drives it by tree nodes, buttons or queued chooser answers, and compares the sorted
// descriptions that are left in the grid. Where adding is tested, either a recording object takes
// the place of the list's logic object or the real form is driven by queued steps. As the rows are
// shared between tests, a test that adds activities or links deletes them again.
constexpr int kDzl = IDX("MI_DZL");

// The logic object of activities standing in while a test records what the list hands to it.
class LogDodajNagrywajaca : public TLog
{
public:
    LogDodajNagrywajaca() : TLog(kDzl) {}
    // Copies both maps before anything else happens, so a test can compare them after the list has
    // gone. Both pointers are dereferenced, so the caller has to pass real maps. The parameter
    // wartosci hides the member of the same name, hence the this->.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        parametry = *params;
        this->wartosci = *wartosci;
        // The link is written before the id is returned, so a list that reloads after adding
        // already finds it. With obiekt at 0 no link is made.
        if (obiekt > 0)
            powiaz(obiekt, nowe);
        return nowe;
    }
    TAppMapa parametry;
    TAppMapa wartosci;
    // The id Dodaj reports as added; 0 stands for nothing added.
    int nowe = 0;
    int obiekt = 0;   // the object the new activity gets linked to
};

// Ids of the rows made by SetUpTestSuite, 0 until it has run.
struct Dane
{
    int przeglad = 0, naprawa = 0, awaria = 0, awariaNieaktywna = 0, awariaBezZalecen = 0, konserwacja = 0;
    int grupa = 0, obiektZ = 0, obiektBez = 0;
};

// One instance built on first use, shared by the static suite setup and the test bodies, which run
// on separate fixture objects.
Dane &dane()
{
    static Dane d;
    return d;
}

class DzlLst : public Dzl
{
protected:
    // This hides the base's static method of the same name, so the base setup has to be called
    // explicitly, and first.
    static void SetUpTestSuite()
    {
        Dzl::SetUpTestSuite();
        Dane &d = dane();
        d.grupa = grupa(QStringLiteral("L-Hydraulika"));
        // The second argument is the kind that RODZAJ filters by (4 for the failures), and a true
        // third argument makes the activity inactive. This is the one activity put in the group,
        // so the group's node shows it alone.
        d.przeglad = dzialanie(QStringLiteral("L-przegląd"), 1, false, d.grupa);
        d.naprawa = dzialanie(QStringLiteral("L-naprawa"), 0, true);
        d.awaria = dzialanie(QStringLiteral("L-awaria"), 4);
        d.awariaNieaktywna = dzialanie(QStringLiteral("L-awaria stara"), 4, true);
        d.awariaBezZalecen = dzialanie(QStringLiteral("L-awaria nowa"), 4);
        d.konserwacja = dzialanie(QStringLiteral("L-konserwacja"), 3);
        d.obiektZ = obiekt(QStringLiteral("L-OBIEKT"));
        d.obiektBez = obiekt(QStringLiteral("L-PUSTY"));
        // Two active activities and one inactive: the main list shows two for this object while
        // its box is ticked, and the object's own list shows all three. The other object gets no
        // link, and tests rely on that.
        powiaz(d.obiektZ, d.przeglad);
        powiaz(d.obiektZ, d.awaria);
        powiaz(d.obiektZ, d.awariaNieaktywna);
        zalec(d.awaria, d.konserwacja, 0);
        // A single report of this failure on this object, which is the 1 expected in the ILOSC
        // column of the object's failures.
        wykonaj(QStringLiteral("INSERT INTO SERWIS_ZGLOSZENIA (ID, FK_SZG_MSZ, FK_SZG_PRC, FK_SZG_DZL) "
                               "VALUES (NEXT VALUE FOR G_SZG_ID, %1, 1, %2)")
                    .arg(d.obiektZ)
                    .arg(d.awaria));
    }

    void SetUp() override
    {
        Dzl::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(1200, 800);
    }
    void TearDown() override
    {
        // The host goes first, taking with it a list that a failed ASSERT left undeleted, and the
        // base teardown follows, the reverse of SetUp.
        host.reset();
        Dzl::TearDown();
    }

    template <class T>
    T *otworz(int glowny, int logika, int sql, TAppMapa parametry)
    {
        // The frame receives the address of this map, so it is kept in the fixture and not in a
        // local that would end with this call. The next opening overwrites it, so tests delete one
        // list before opening another.
        parametry_ = std::move(parametry);
        auto *ramka = qobject_cast<T *>(AppIF->fmLista(glowny, logika, sql, &parametry_, host.get()));
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one. The pointer is also null when the frame is of another type
        // than T.
        EXPECT_NE(ramka, nullptr);
        return ramka;
    }
    TfmDzlLst *lista(TAppMapa parametry = {}) { return otworz<TfmDzlLst>(kDzl, kDzl, kDzl, std::move(parametry)); }

    // The descriptions of this test's activities the list shows, sorted.
    static QStringList opisy(const TxfmListaBazowa *l, const char *pole = "tvMainOPIS")
    {
        QStringList o;
        for (int r = 0; r < l->tvMain->rowCount(); ++r) {
            const QString opis = l->tvMain->value(r, QLatin1String(pole)).toString();
            if (opis.startsWith(QLatin1String("L-")))
                o << opis;
        }
        // Sorting makes the result independent of the grid's order, so expected lists have to be
        // written sorted too. Duplicates are kept, so a row shown twice fails the comparison.
        o.sort();
        return o;
    }

    // With no child named, the result is the register's own node. Callers give just the beginning
    // of a register's caption, such as RODZAJE for "RODZAJE CZYNNOŚCI".
    static vyn::widgets::TreeListNode *wezel(const TfmDzlFilterTree *drzewo, const QString &ewidencja,
                                             const QString &dziecko = {})
    {
        return drzewo_test::wezel(drzewo->treeMain, ewidencja, dziecko);
    }

    static QStringList rejestry(const TfmDzlFilterTree *drzewo)
    {
        QStringList r;
        for (int i = 0; i < drzewo->treeMain->topLevelCount(); ++i) {
            const vyn::widgets::TreeListNode *e = drzewo->treeMain->topLevelNode(i);
            // The caption without the count the base adds; the children of the fixed registers counted.
            QString tekst =
                drzewo->treeMain->displayText(e, 0).remove(QRegularExpression(QStringLiteral(" \\(\\d+\\)$")));
            // The groups get no number, so expectations don't depend on how many groups the
            // database holds. Five kinds under their register give "RODZAJE CZYNNOŚCI (5)"; a
            // register without children keeps its bare caption.
            if (e->childCount() > 0 && !tekst.startsWith(QLatin1String("GRUPY")))
                tekst += QStringLiteral(" (%1)").arg(e->childCount());
            r << tekst;
        }
        return r;
    }

    std::unique_ptr<QWidget> host;
    TAppMapa parametry_;
};

// The suite's activities that were not created inactive, in sorted order. A test that leaves
// another active "L-" activity behind breaks each case that compares with this list.
const QStringList kAktywne = {"L-awaria", "L-awaria nowa", "L-konserwacja", "L-przegląd"};

TEST_F(DzlLst, ParametryObiektIAktywne)
{
    const Dane &d = dane();
    // The step runs after the list has opened and before it is checked; an empty one means the
    // list is checked as opened.
    struct Przypadek
    {
        const char *opis;
        TAppMapa parametry;
        std::function<void(TfmDzlLst *)> krok;
        QStringList opisy;
    };
    // Unticking the box separates the parameter's effect from the box's: with AKTYWNE given, the
    // inactive activities stay out even then, while RODZAJ 4 alone lets "L-awaria stara" in.
    const auto odznacz = [](TfmDzlLst *l) { l->ckAktywne->setChecked(false); };
    const std::vector<Przypadek> przypadki = {
        {"plain", {}, {}, kAktywne},
        {"inactive too",
         {},
         odznacz,
         {"L-awaria", "L-awaria nowa", "L-awaria stara", "L-konserwacja", "L-naprawa", "L-przegląd"}},
        {"active only", {{"AKTYWNE", "1"}}, odznacz, kAktywne},
        {"one kind", {{"RODZAJ", "4"}}, odznacz, {"L-awaria", "L-awaria nowa", "L-awaria stara"}},
        {"no failures", {{"BEZ_AWARII", "1"}}, odznacz, {"L-konserwacja", "L-naprawa", "L-przegląd"}},
        {"object with links", {{"FK_MSZ", QString::number(d.obiektZ)}}, {}, {"L-awaria", "L-przegląd"}},
        {"object without links", {{"FK_MSZ", QString::number(d.obiektBez)}}, {}, {}},
        {"object cleared",
         {{"FK_MSZ", QString::number(d.obiektBez)}},
         [](TfmDzlLst *l) { l->edFk_MszPropertiesButtonClick(1); },
         kAktywne},
        {"object chosen",
         {},
         [&](TfmDzlLst *l) {
             // The answer is queued before the button is pressed, as the press opens the chooser.
             // Button 0 chooses an object, button 1 clears it.
             wybierz(IDX("MI_MSZ"), {d.obiektZ, {}});
             l->edFk_MszPropertiesButtonClick(0);
         },
         {"L-awaria", "L-przegląd"}},
        {"recommended for a failure", {{"ID_DZL_AWARIA", QString::number(d.awaria)}}, {}, {"L-konserwacja"}},
        {"failure without recommendations", {{"ID_DZL_AWARIA", QString::number(d.awariaBezZalecen)}}, {}, kAktywne},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        TfmDzlLst *l = lista(p.parametry);
        ASSERT_NE(l, nullptr);
        // Calling an empty std::function throws, so cases without a step are skipped here.
        if (p.krok)
            p.krok(l);
        EXPECT_EQ(opisy(l), p.opisy);
        // The box is hidden exactly in the cases where the caller passed AKTYWNE.
        EXPECT_EQ(l->ckAktywne->isHidden(), p.parametry.count(QStringLiteral("AKTYWNE")) > 0);
        delete l;
    }

    // No linked activity: the key list is the one no activity has.
    TfmDzlLst *l = lista({{"FK_MSZ", QString::number(d.obiektBez)}});
    EXPECT_EQ(l->DzialaniaObiektu(), QStringLiteral("0"));
    EXPECT_EQ(l->Obiekt(), d.obiektBez);
    l->edFk_MszPropertiesButtonClick(0);
    const TAppMapa wybor = ostatnieParametry(IDX("MI_MSZ"));
    EXPECT_EQ(AppLog::vynValue(&wybor, QStringLiteral("_@TITLE")), QStringLiteral(" · WYBIERZ OBIEKT · "));
    // The chooser is opened on the object already chosen.
    EXPECT_EQ(AppLog::vynValue(&wybor, QStringLiteral("_@LOCATE")), QString::number(d.obiektBez));
    EXPECT_EQ(l->Obiekt(), d.obiektBez);   // the chooser closed without a choice
    delete l;
}

TEST_F(DzlLst, RejestryDrzewaWedlugParametrow)
{
    const Dane &d = dane();
    // RODZAJ "0" is a real kind, not a missing value, so it removes the register of kinds just as
    // "4" does. Leaving out failures takes one of the five kinds away. An id that matches no
    // activity still gets its recommendation register, with an empty description after the colon.
    const struct
    {
        TAppMapa parametry;
        QStringList rejestry;
    } przypadki[] = {
        {{}, {"WSZYSTKIE", "RODZAJE CZYNNOŚCI (5)", "GRUPY CZYNNOŚCI"}},
        {{{"RODZAJ", "4"}}, {"WSZYSTKIE", "GRUPY CZYNNOŚCI"}},
        {{{"RODZAJ", "0"}}, {"WSZYSTKIE", "GRUPY CZYNNOŚCI"}},
        {{{"BEZ_AWARII", "1"}}, {"WSZYSTKIE", "RODZAJE CZYNNOŚCI (4)", "GRUPY CZYNNOŚCI"}},
        {{{"ID_DZL_AWARIA", QString::number(d.awaria)}},
         {"WSZYSTKIE", "ZALECANE DLA AWARII: L-awaria", "RODZAJE CZYNNOŚCI (5)", "GRUPY CZYNNOŚCI"}},
        {{{"ID_DZL_AWARIA", "999999"}},
         {"WSZYSTKIE", "ZALECANE DLA AWARII: ", "RODZAJE CZYNNOŚCI (5)", "GRUPY CZYNNOŚCI"}},
    };
    for (const auto &p : przypadki) {
        TfmDzlLst *l = lista(p.parametry);
        ASSERT_NE(l->Drzewo(), nullptr);
        EXPECT_EQ(l->Drzewo()->parentWidget(), l->paTreeFilter);
        EXPECT_EQ(rejestry(l->Drzewo()), p.rejestry);
        delete l;
    }
    TfmDzlLst *l = lista({{"BEZ_AWARII", "1"}});
    // The node belongs to the tree, so it is read before the list is deleted.
    const vyn::widgets::TreeListNode *rodzaje = wezel(l->Drzewo(), QStringLiteral("RODZAJE"));
    QStringList dzieci;
    for (int j = 0; j < rodzaje->childCount(); ++j)
        dzieci << l->Drzewo()->treeMain->displayText(rodzaje->child(j), 0);
    EXPECT_EQ(dzieci, QStringList({"naprawa", "przegląd", "remont", "konserwacja"}));
    EXPECT_NE(wezel(l->Drzewo(), QStringLiteral("GRUPY"), QStringLiteral("L-Hydraulika")), nullptr);
    EXPECT_TRUE(l->Drzewo()->paButtons->isHidden());
    delete l;
}

TEST_F(DzlLst, WezelDrzewaFiltrujeIPodwojneKlikniecieOdswieza)
{
    const Dane &d = dane();
    // One list goes through these nodes in turn, so each node must replace the filter of the one
    // before. The active-only box stays ticked, which is why the failure kind gives two activities
    // and not three.
    const struct
    {
        const char *ewidencja;
        const char *dziecko;
        QStringList opisy;
    } przypadki[] = {
        {"WSZYSTKIE", "", kAktywne},
        {"RODZAJE", "", kAktywne},
        {"RODZAJE", "awaria", {"L-awaria", "L-awaria nowa"}},
        {"RODZAJE", "konserwacja", {"L-konserwacja"}},
        {"GRUPY", "", kAktywne},
        {"GRUPY", "L-Hydraulika", {"L-przegląd"}},
        {"ZALECANE", "", {"L-konserwacja"}},
    };
    TfmDzlLst *l = lista({{"ID_DZL_AWARIA", QString::number(d.awaria)}});
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.ewidencja) + " " + p.dziecko);
        vyn::widgets::TreeListNode *n = wezel(l->Drzewo(), QLatin1String(p.ewidencja), QString::fromUtf8(p.dziecko));
        ASSERT_NE(n, nullptr);
        // The double click acts on the focused node, so the focus has to be set before it.
        l->Drzewo()->treeMain->setFocusedNode(n);
        l->Drzewo()->treeMainDblClick();
        EXPECT_EQ(opisy(l), p.opisy);
    }
    delete l;

    // Without failures no tree node brings one back.
    l = lista({{"BEZ_AWARII", "1"}});
    EXPECT_EQ(wezel(l->Drzewo(), QStringLiteral("RODZAJE"), QStringLiteral("awaria")), nullptr);
    l->Drzewo()->treeMain->setFocusedNode(wezel(l->Drzewo(), QStringLiteral("WSZYSTKIE")));
    l->Refresh(0);
    // The four active activities less the two active failures.
    EXPECT_EQ(opisy(l), QStringList({"L-konserwacja", "L-przegląd"}));
    delete l;
}

TEST_F(DzlLst, DodawanieZObiektemRodzajemIPytaniemOPowiazania)
{
    const Dane &d = dane();
    LogDodajNagrywajaca log;
    // The list keeps a pointer to the local log, so each list is deleted before the test ends.
    const auto dodaj = [&](TfmDzlLst *l) {
        l->LogicObject = &log;
        return l->DodajRekord(nullptr, nullptr);
    };
    struct Przypadek
    {
        const char *opis;
        TAppMapa parametry;
        TAppMapa oczekiwaneParametry;
        TAppMapa oczekiwaneWartosci;
    };
    // POMIN_POWIAZANIA "0" is expected only where the list was opened without ticks, without
    // _@NO_DETAILS and without an object. An object is passed on as FK_MSZ instead, and a kind
    // goes into the values, not the parameters.
    const std::vector<Przypadek> przypadki = {
        {"plain", {}, {{"POMIN_POWIAZANIA", "0"}}, {}},
        {"of a kind", {{"RODZAJ", "4"}}, {{"POMIN_POWIAZANIA", "0"}}, {{"RODZAJ", "4"}}},
        {"a chooser with ticks", {{"_@CHECK", "1"}}, {}, {}},
        {"without details", {{"_@NO_DETAILS", "1"}}, {}, {}},
        {"for an object", {{"FK_MSZ", QString::number(d.obiektBez)}}, {{"FK_MSZ", QString::number(d.obiektBez)}}, {}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        TfmDzlLst *l = lista(p.parametry);
        log.nowe = 0;
        EXPECT_EQ(dodaj(l), 0);
        // Whole maps are compared, so an unexpected extra key fails as well as a missing one.
        EXPECT_EQ(log.parametry, p.oczekiwaneParametry);
        EXPECT_EQ(log.wartosci, p.oczekiwaneWartosci);
        delete l;
    }

    // The new activity linked to the chosen object shows at once.
    const int nowe = dzialanie(QStringLiteral("L-nowa"), 2);
    TfmDzlLst *l = lista({{"FK_MSZ", QString::number(d.obiektBez)}});
    log.nowe = nowe;
    // Makes Dodaj link the activity during the call, so the list, empty when opened, has something
    // to find when it reloads.
    log.obiekt = d.obiektBez;
    l->LogicObject = &log;
    l->AddRecord();
    // The key list changes from "0" to the one new id, and the new row becomes the current one.
    EXPECT_EQ(l->DzialaniaObiektu(), QString::number(nowe));
    EXPECT_EQ(opisy(l), QStringList({"L-nowa"}));
    EXPECT_EQ(l->BiezaceId(), nowe);
    delete l;
    // Other cases count on this object having no activities and on kAktywne being complete.
    wykonaj(QStringLiteral("DELETE FROM DZIALANIA WHERE ID = %1").arg(nowe));
}

// Adding from the list through the activity logic: with no object chosen the objects to link are
// asked for after the form, and the activity stands only with at least one; with an object chosen
// it is linked to that one without a question.
TEST_F(DzlLst, DodawanieZListyZPowiazaniemObiektow)
{
    const Dane &d = dane();
    // The user's rights given back and the case's activities removed after it: the fixture's object
    // without activities stays without them for the other cases.
    QString &prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    // The guard holds a reference to the rights and a copy of their old value, and it also runs
    // when an ASSERT leaves the test early. The "E-" prefix marks the rows to delete and keeps
    // them out of opisy(), which takes only "L-".
    const auto sprzatnij = qScopeGuard([&prawa, stare = prawa] {
        prawa = stare;
        wykonaj(QStringLiteral("DELETE FROM DZIALANIA WHERE OPIS STARTING WITH 'E-'"));
    });
    prawa = QStringLiteral("UPR_MSZ_CZN_DDJ;UPR_MSZ_CZN_EDC;UPR_MSZ_CZN_USN");
    const int a = obiekt(QStringLiteral("E-A")), b = obiekt(QStringLiteral("E-B"));
    const struct
    {
        // The chooser's answer is a result followed by the chosen ids: {1, {a, b}} accepts two
        // objects, {0, {}} closes without a choice, and then no activity may remain.
        const char *opis;
        int obiektListy;
        Wybor wybor;
        int czynnosci;
        QList<int> powiazane;
    } przypadki[] = {
        {"E-dwa obiekty", 0, {1, {a, b}}, 1, {a, b}},
        {"E-bez obiektow", 0, {0, {}}, 0, {}},
        {"E-obiekt listy", d.obiektBez, {}, 1, {d.obiektBez}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        TAppMapa parametry;
        if (p.obiektListy > 0)
            parametry[QStringLiteral("FK_MSZ")] = QString::number(p.obiektListy);
        TfmDzlLst *l = lista(parametry);
        // Openings are counted across the whole run, so the check further down uses the difference
        // from this value.
        const int otwarte = otwarcia(IDX("MI_MSZ"));
        // An answer is queued only where the chooser is expected to open; otherwise it would stay
        // unused and could be taken by a later case.
        if (p.obiektListy <= 0)
            wybierz(IDX("MI_MSZ"), p.wybor);
        // The description and the confirming press are queued before AddRecord, which opens the
        // form they act on. No step left pending afterwards shows that the form did appear.
        driver.then(wpisz(QStringLiteral("meOpis"), QString::fromUtf8(p.opis)));
        driver.press(QStringLiteral("btZatwierdz"));
        l->AddRecord();
        EXPECT_EQ(driver.pending(), 0);
        // The common tail of two queries: it is counted directly and also nested as the subquery
        // that picks the activity's links.
        const QString tych = QStringLiteral("FROM DZIALANIA WHERE OPIS = '%1'").arg(QString::fromUtf8(p.opis));
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) ") + tych), p.czynnosci);
        // The ids come out in ascending order, so the expected ones are listed the same way, a
        // having been created before b. Without links LIST gives NULL, which reads as an empty
        // string and equals the join of an empty list.
        EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(FK_MDZ_MSZ, ',') FROM (SELECT FK_MDZ_MSZ FROM MASZYNY_DZIALANIA "
                                         "WHERE FK_MDZ_DZL IN (SELECT ID %1) ORDER BY FK_MDZ_MSZ)")
                              .arg(tych))
                      .toString(),
                  QStringList([&] {
                      QStringList k;
                      for (const int o : p.powiazane)
                          k << QString::number(o);
                      return k;
                  }())
                      .join(u','));
        EXPECT_EQ(otwarcia(IDX("MI_MSZ")) - otwarte, p.obiektListy > 0 ? 0 : 1);
        if (p.obiektListy <= 0) {
            EXPECT_EQ(ostatnieParametry(IDX("MI_MSZ")).at(QStringLiteral("_@TITLE")),
                      QStringLiteral(" · WSKAŻ OBIEKTY POWIĄZANE Z NOWĄ CZYNNOŚCIĄ · "));
        }
        delete l;
    }
}

TEST_F(DzlLst, ZakladkiZaleceniaIObiekty)
{
    TfmDzlLst *l = lista();
    QStringList zakladki;
    for (int i = 0; i < l->pcDetails->count(); ++i)
        if (l->pcDetails->isTabVisible(i))
            zakladki << l->pcDetails->tabText(i);
    // Only the first two visible tabs are compared; more may follow them.
    EXPECT_EQ(zakladki.mid(0, 2), QStringList({"Zalecane czynności", "Obiekty"}));
    // The objects' tab is the one open at the start, although it stands second.
    EXPECT_EQ(l->pcDetails->currentWidget()->objectName(), QStringLiteral("tsObiekty"));
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · CZYNNOŚCI · "));
    // Each tab's list as the tab set hands it out (made the first time it is asked for).
    const auto lista = [l](const char *strona) {
        // The list is looked up through its page's object name, so the check doesn't depend on the
        // tab's position.
        return l->Zakladki->Lista(l->pcDetails->indexOf(l->pcDetails->findChild<QWidget *>(QLatin1String(strona))));
    };
    const auto *obiekty = lista("tsObiekty");
    const auto *zalecane = lista("tsZalecane");
    ASSERT_NE(obiekty, nullptr);
    ASSERT_NE(zalecane, nullptr);
    EXPECT_EQ(AppLog::vynValue(obiekty->Params, QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_MDZ_DZL"));
    EXPECT_EQ(AppLog::vynValue(zalecane->Params, QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_DZC_DZL"));
    EXPECT_EQ(AppLog::vynValue(zalecane->Params, QStringLiteral("_@TITLE")),
              QStringLiteral(" · Zalecane czynności · "));
    delete l;
}

// The object's activities and its failures with how often each was reported.
TEST_F(DzlLst, ListyObiektuCzynnosciIAwarie)
{
    const Dane &d = dane();
    // The foreign key field and value restrict a dependent list to one object, the way a tab under
    // that object would.
    const TAppMapa podObiektem{
        {"_@FK_FIELD", "FK_MDZ_MSZ"}, {"_@FK_VALUE", QString::number(d.obiektZ)}, {"_@HIDE_TITLE", "1"}};
    auto *czynnosci = otworz<TxfmListaZalezna>(IDX("MI_DZLMSZ"), IDX("MI_MDZ"), IDX("MI_MDZ"), podObiektem);
    ASSERT_NE(czynnosci, nullptr);
    // Unlike the main list, this one also shows the object's inactive activity.
    EXPECT_EQ(opisy(czynnosci, "tvMainDZL_OPIS"), QStringList({"L-awaria", "L-awaria stara", "L-przegląd"}));
    EXPECT_TRUE(czynnosci->sbEdytuj->isHidden());
    EXPECT_TRUE(czynnosci->sbKlonuj->isHidden());
    delete czynnosci;

    // The logic index is the same as for the activities; the frame and SQL indexes differ, which
    // turns it into the list of failures.
    auto *awarie = otworz<TxfmListaZalezna>(IDX("MI_DZLZAL"), IDX("MI_MDZ"), IDX("MI_DZLZAL"), podObiektem);
    ASSERT_NE(awarie, nullptr);
    // An ASSERT, since the next check reads row 0 and needs it to exist.
    ASSERT_EQ(opisy(awarie, "tvMainDZL_OPIS"), QStringList({"L-awaria"}));
    EXPECT_EQ(awarie->tvMain->value(0, QStringLiteral("tvMainILOSC")).toInt(), 1);
    EXPECT_TRUE(awarie->sbDrukujGrid->isHidden());

    // Adding offers failures only and links the chosen one.
    wybierz(kDzl, {1, {d.awariaBezZalecen}});
    awarie->AddRecord();
    // The chooser was opened with kind 4, so it offers failures alone.
    EXPECT_EQ(ostatnieParametry(kDzl).at(QStringLiteral("RODZAJ")), QStringLiteral("4"));
    EXPECT_EQ(opisy(awarie, "tvMainDZL_OPIS"), QStringList({"L-awaria", "L-awaria nowa"}));
    delete awarie;
    // Removes the link just made, so the object is back to its three activities for the other
    // tests, whatever order they run in.
    wykonaj(QStringLiteral("DELETE FROM MASZYNY_DZIALANIA WHERE FK_MDZ_MSZ = %1 AND FK_MDZ_DZL = %2")
                .arg(d.obiektZ)
                .arg(d.awariaBezZalecen));
}

}   // namespace

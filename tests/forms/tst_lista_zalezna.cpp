// SPDX-License-Identifier: GPL-3.0-or-later
// The dependent list over T_FORMY (FK_MSZ refers to T_FORMY_M) and the tab set of such lists.

#include "FbQuery.h"
#include "FormsTestSupport.h"
#include "LayoutGroup.h"
#include "Style.h"
#include "TestDatabase.h"
#include "TestForms.h"
#include "uAppRepozytoria.h"
#include "uvynAction.h"
#include "uvynZakladki.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QToolButton>
#include <gtest/gtest.h>
#include <utility>

namespace {

using namespace forms_test;
using TMapa = std::map<QString, QString>;

constexpr int kLista = 591;

// Creates the list in the creators' order: constructor, AfterCreate, BeforeShow, OnShow.
std::unique_ptr<TfmTestLstZal> lista(const TMapa &zmiany)
{
    // The indexes go in first and the test's own entries follow with InsOvr, so a test may replace
    // one of them.
    TvynMap<QString> m;
    m.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(kFormy));
    m.Ins(QStringLiteral("_@LOGIC_INDEX"), QString::number(kFormy));
    m.Ins(QStringLiteral("_@MAIN_INDEX"), QString::number(kLista));
    for (const auto &[k, v] : zmiany)
        m.InsOvr(k, v);
    auto f = std::make_unique<TfmTestLstZal>(m);
    f->Inicjalizuj();
    f->AfterCreate();
    f->resize(600, 300);
    f->BeforeShow();
    f->OnShow();
    return f;
}

// The master table's rows in a query of their own, as a master list's data source.
struct Nadrzedna
{
    // Members are built in the order they are declared, and each one here uses those before it, so
    // the declarations must keep their order. Destruction runs backwards: the data source goes
    // before the query it points to. Opening puts the query on the first row, master 17.
    Nadrzedna()
        : baza(TestDatabase::instance().attachment()),
          transakcja(baza),
          zapytanie(transakcja, QStringLiteral("SELECT ID FROM T_FORMY_M ORDER BY ID")),
          zrodlo(&zapytanie)
    {
        zapytanie.open();
    }
    vyn::fb::FbAttachment baza;
    vyn::fb::FbTransaction transakcja;
    vyn::fb::FbQuery zapytanie;
    vyn::rtl::DataSource zrodlo;
};

// PRINT_GRID as the tests see it: what the grid looked like when it was printed.
class DrukRejestrujacy : public TvynAction
{
public:
    DrukRejestrujacy() : TvynAction(QStringLiteral("PRINT_GRID")) {}
    QVariant Action(TvynParametry *p) override
    {
        auto *siatka = qobject_cast<vyn::widgets::GridControl *>(p->Obiekty.Val(QStringLiteral("COMPONENT")));
        tytul = p->Val(QStringLiteral("TYT")).toString();
        // The state is copied during the call because DrukujGrid puts the grid and the styles back
        // before it returns. Without a grid or a view the count is -1, which no expected column
        // count equals.
        kolumny = siatka && widok ? widok->columnCount() : -1;
        kolor = TAppRepozytoria::cxsrMain().style(QStringLiteral("cxsZEBRA1"))->color.value_or(0);
        ++wywolania;
        return 1;
    }
    vyn::widgets::GridTableView *widok = nullptr;
    QString tytul;
    int kolumny = 0;
    quint32 kolor = 0;
    int wywolania = 0;
};

class ListaZalezna : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        prepare();
        sql(QStringLiteral("DELETE FROM T_FORMY_M"));
        // Master 19 gets no rows in T_FORMY; it is there as a valid key for a row to be moved to.
        // The masters are filled once for the suite, as the tests change T_FORMY alone.
        for (int id : {17, 18, 19})
            sql(QStringLiteral("INSERT INTO T_FORMY_M (ID) VALUES (%1)").arg(id));
    }
    void SetUp() override
    {
        sql(QStringLiteral("DELETE FROM T_FORMY"));
        // Master 17 has the rows 1, 3 and 5, master 18 has 2 and 4, so the keys in a list tell
        // which condition was in force. The rows are written anew before each test because some
        // tests insert or update them.
        for (const char *w : {"(1, 'A', 17)", "(2, 'B', 18)", "(3, 'C', 17)", "(4, 'D', 18)", "(5, 'E', 17)"})
            sql(QStringLiteral("INSERT INTO T_FORMY (ID, KOD, FK_MSZ) VALUES ") + QString::fromLatin1(w));
        // The recorder is shared by the tests, so what an earlier test left is cleared here and
        // TearDown switches the recording off.
        logika().nagrywaj = true;
        logika().nagrane.clear();
    }
    void TearDown() override { logika().nagrywaj = false; }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

const TMapa Fk17 = {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_MSZ")},
                    {QStringLiteral("_@FK_VALUE"), QStringLiteral("17")}};

TEST_F(ListaZalezna, AFixedValueShowsItsRowsRightAfterBeforeShowOnTheLocatedOne)
{
    TMapa p = Fk17;
    // Row 3 is the middle one of 1, 3 and 5, so standing on it cannot come from simply stopping at
    // the first or the last row.
    p[QStringLiteral("_@LOCATE")] = QStringLiteral("3");
    auto f = lista(p);
    EXPECT_EQ(f->klucze(), (QList<int>{1, 3, 5}));
    EXPECT_EQ(f->biezacy(), 3);

    auto puste = lista({{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_MSZ")},
                        {QStringLiteral("_@FK_VALUE"), QStringLiteral("  ")}});
    EXPECT_EQ(puste->klucze(), (QList<int>{1, 2, 3, 4, 5})) << "blanks: no condition, yet refreshed";
}

TEST_F(ListaZalezna, WithoutAForeignKeyFieldItReportsOnceAndStaysEmpty)
{
    auto f = lista({});
    // This gives the list a second occasion to complain. One message in total shows that the
    // report is not repeated.
    f->Refresh(-1);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie przekazano wymaganego parametru _@FK_FIELD!")});
    EXPECT_EQ(f->klucze(), QList<int>{});
}

TEST_F(ListaZalezna, AMasterSourceLinksTheListToTheMastersCurrentRowUnlessItHasItsOwnValue)
{
    Nadrzedna m;
    auto f = lista({{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_MSZ")}});
    EXPECT_EQ(f->klucze(), QList<int>{}) << "a linked list waits for its tab";
    // The source and the field must be set before SetFk, which links the list through them. The
    // rows come with the Refresh after it.
    f->MasterSource = &m.zrodlo;
    f->MasterField = QStringLiteral("ID");
    f->SetFk();
    f->Refresh(-1);
    EXPECT_EQ(f->klucze(), (QList<int>{1, 3, 5}));
    EXPECT_EQ(f->MasterValue(), QStringLiteral("17"));
    // The master moves from 17 to 18. Events are processed before the check, so that a refresh
    // waiting in the event loop is done by then.
    m.zapytanie.next();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->klucze(), (QList<int>{2, 4})) << "follows the master";

    auto wlasna = lista({{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_MSZ")},
                         {QStringLiteral("_@FK_VALUE"), QStringLiteral("17")}});
    // The master stands on 18 by now while the list was given 17, so the rows 1, 3 and 5 can only
    // come from the list's own value.
    wlasna->MasterSource = &m.zrodlo;
    wlasna->MasterField = QStringLiteral("ID");
    wlasna->SetFk();
    wlasna->Refresh(-1);
    EXPECT_EQ(wlasna->klucze(), (QList<int>{1, 3, 5})) << "its own value wins";
}

TEST_F(ListaZalezna, ChangeFkValue)
{
    auto f = lista(Fk17);
    // An empty value leaves the condition as it was, and the rows of 17 stay.
    f->ChangeFkValue(QString());
    EXPECT_EQ(f->klucze(), (QList<int>{1, 3, 5}));
    f->ChangeFkValue(QStringLiteral("18"));
    EXPECT_EQ(f->klucze(), (QList<int>{2, 4})) << "a value refreshes at once";
    // This text is a command and not a key: it takes the condition away. The rows 2 and 4 stay on
    // view until the next Refresh, which then brings all five.
    f->ChangeFkValue(QStringLiteral("_@ERASE_FK_FIELD"));
    EXPECT_EQ(f->klucze(), (QList<int>{2, 4})) << "no refresh";
    f->Refresh(-1);
    EXPECT_EQ(f->klucze(), (QList<int>{1, 2, 3, 4, 5}));
}

TEST_F(ListaZalezna, AddingPresetsTheMastersKeyAndCloningTheSourceRows)
{
    Nadrzedna m;
    auto f = lista({{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_MSZ")}});
    f->MasterSource = &m.zrodlo;
    f->MasterField = QStringLiteral("ID");
    f->SetFk();
    f->Refresh(-1);
    TMapa w;
    f->DodajRekord(&w, nullptr);
    // The map passed in was empty, so the 17 can only come from the master's current row.
    // Comparing the whole map also shows that nothing else was preset.
    EXPECT_EQ(logika().nagrane, (TMapa{{QStringLiteral("FK_MSZ"), QStringLiteral("17")}}));
    w = {{QStringLiteral("FK_MSZ"), QStringLiteral("99")}};
    f->DodajRekord(&w, nullptr);
    EXPECT_EQ(logika().nagrane[QStringLiteral("FK_MSZ")], QStringLiteral("99")) << "a given key stays";

    m.zapytanie.next();   // the detail follows master 18; the clone keeps its row's key
    QCoreApplication::processEvents();
    // Under master 18 the list holds 2 and 4, so row 1, counted from zero, is ID 4.
    f->tvMain->setFocusedRow(1);
    ASSERT_EQ(f->biezacy(), 4);
    // The table now says 19 while the list still holds 18 for this row. A clone that read the row
    // again from the table would record 19.
    sql(QStringLiteral("UPDATE T_FORMY SET FK_MSZ = 19 WHERE ID = 4"));
    w.clear();
    f->KlonujRekord(&w, nullptr);
    EXPECT_EQ(logika().nagrane[QStringLiteral("FK_MSZ")], QStringLiteral("18")) << "the source row's key";
    // A closed master has no current row to take a key from. The recorded map must come out empty,
    // which also shows that the 18 from the clone before was not carried over.
    m.zapytanie.close();
    w.clear();
    f->DodajRekord(&w, nullptr);
    EXPECT_TRUE(logika().nagrane.empty()) << "an empty master presets nothing";
}

TEST_F(ListaZalezna, PrintingRestoresTheGridAfterwards)
{
    auto *druk = vynNew<DrukRejestrujacy>();
    // The name is freed first, so that the recording action takes the place of whatever was
    // registered under it.
    IF->ObjUnr(QStringLiteral("TvynAction"), QStringLiteral("PRINT_GRID"));
    IF->ActReg(QStringLiteral("PRINT_GRID"), druk);
    const int di = AppIF->IConst(QStringLiteral("DI_PRN_GRID"));
    TMapa odpowiedz;
    int odpowiedzDialogu = 1;
    TMapa otrzymane;
    // Stands in for the print dialog. It keeps what it was offered before it writes the answers;
    // insert does not overwrite, so for a key in both maps the one from wartosci is kept. The
    // lambda refers to local variables of this test, so it has to be removed from Dialogs before
    // they go out of scope.
    AppIF->Dialogs.InsOvr(di, [&](TAppMapa *wartosci, TAppMapa *params, QWidget *) {
        otrzymane = *wartosci;
        otrzymane.insert(params->begin(), params->end());
        for (const auto &[k, v] : odpowiedz)
            (*wartosci)[k] = v;
        return odpowiedzDialogu;
    });
    auto f = lista(Fk17);
    druk->widok = f->tvMain;
    const int kolumny = f->tvMain->columnCount();
    // Four prints run on the same list, with text wrapping off and on and UWAGI 0 and 1. A setting
    // that one print failed to restore would show in the checks after it or in the next round.
    for (const bool zawijaj : {false, true}) {
        f->miZawijajTekst->setChecked(zawijaj);
        for (const char *uwagi : {"0", "1"}) {
            odpowiedz = {{QStringLiteral("UWAGI"), QString::fromLatin1(uwagi)},
                         {QStringLiteral("TYT"), QStringLiteral("Lista")}};
            f->DrukujGrid();
            // UWAGI 1 adds one column for the time of printing: a grid of 5 columns would be
            // printed with 6 and have 5 again afterwards.
            EXPECT_EQ(druk->kolumny, kolumny + (uwagi[0] == '1' ? 1 : 0)) << uwagi;
            EXPECT_EQ(druk->kolor, 0xFFFFFFu);
            EXPECT_EQ(druk->tytul, QStringLiteral("Lista"));
            EXPECT_EQ(f->tvMain->columnCount(), kolumny);
            EXPECT_EQ(f->tvMain->gridLines(), vyn::widgets::GridLines::Vertical);
            EXPECT_EQ(f->tvMain->cellAutoHeight(), zawijaj);
            EXPECT_EQ(TAppRepozytoria::cxsrMain().style(QStringLiteral("cxsZEBRA1"))->color,
                      std::optional<quint32>(16579576u));
            EXPECT_EQ(TAppRepozytoria::cxsrMain().style(QStringLiteral("cxsHeader"))->color,
                      std::optional<quint32>(0xC0C0C0u));
        }
    }
    // These are the values offered at the last of the four prints. TYT is again the text of the
    // title label and not the "Lista" answered before, so an answer does not become the next
    // default.
    EXPECT_EQ(otrzymane,
              (TMapa{{QStringLiteral("DET"), QStringLiteral("0")},
                     {QStringLiteral("ROZ"), QStringLiteral("1")},
                     {QStringLiteral("TYT"), f->stxTytul->text().trimmed()},
                     {QStringLiteral("ROZCHECKBOX"), QStringLiteral("0")}}));
    f->paTitle->hide();
    f->DrukujGrid();
    // Indexing gives an empty string for a missing key too, so this holds whether TYT is left out
    // or passed empty.
    EXPECT_EQ(otrzymane[QStringLiteral("TYT")], QString()) << "no title without the title panel";
    odpowiedzDialogu = 0;
    const int wywolania = druk->wywolania;
    f->DrukujGrid();
    EXPECT_EQ(f->WynikDruku, 0);
    EXPECT_EQ(druk->wywolania, wywolania) << "cancelled: nothing printed";
    AppIF->Dialogs.Del(di);
}

TEST_F(ListaZalezna, TheHelpButtonShowsForALink)
{
    for (const char *link : {"", "0", "podrecznik:2:Czesci"}) {
        ustawLink(QStringLiteral("fmTestLstZal"), QString::fromUtf8(link));
        auto f = lista(Fk17);
        // An empty link and "0" both mean no help, and both are at most one character long, which
        // is what the size test relies on. isHidden reads the button's own state and does not need
        // its parents to be on screen.
        EXPECT_EQ(!f->sbPomoc->isHidden(), QByteArray(link).size() > 1) << link;
        EXPECT_TRUE(f->sbDrukujGrid->isHidden());
        EXPECT_TRUE(f->sbKolumny->isHidden());
        EXPECT_FALSE(f->sbKolumny2->isHidden());
    }
    linkiPomocy().clear();
    // The link set in the last round of the loop is still in force, so this new list opens that
    // one.
    lista(Fk17)->sbPomocClick();
    EXPECT_EQ(linkiPomocy(), QStringList{QStringLiteral("podrecznik:2:Czesci")});
}

// ---- the tab set ----

class Zakladki : public ListaZalezna
{
protected:
    void SetUp() override
    {
        // The base fills T_FORMY before any list is made. The member `master` has opened its query
        // even earlier, when the fixture was constructed, which works because the master table is
        // filled for the whole suite.
        ListaZalezna::SetUp();
        for (const char *nazwa : {"A", "B", "C"})
            strony.addTab(new QWidget, QString::fromLatin1(nazwa));
    }

    // A list registered on the tab, its opens and closes recorded in `zdarzenia`.
    TfmTestLstZal *naZakladce(TvynZakladki &z, int indeks, const char *nazwa)
    {
        TfmTestLstZal *l = lista({{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_MSZ")}}).release();
        // The index may lie past the last page: 3 of 3 pages is brought down to page 2, so the
        // list still gets a parent. Rejestruj below receives the index unchanged.
        l->setParent(strony.widget(std::min(indeks, strony.count() - 1)));
        const QString n = QString::fromLatin1(nazwa);
        // Connected before Rejestruj, so an open or close caused by the registration itself is
        // recorded as well.
        QObject::connect(l->iqMain.get(), &vyn::rtl::DataSet::opened,
                         [this, n] { zdarzenia << n + QStringLiteral(" otwarta"); });
        QObject::connect(l->iqMain.get(), &vyn::rtl::DataSet::closed,
                         [this, n] { zdarzenia << n + QStringLiteral(" zamknieta"); });
        QObject::connect(l, &QObject::destroyed, [this, n] { usuniete << n; });
        z.Rejestruj(&master.zrodlo, l, indeks, QStringLiteral("ID"));
        return l;
    }

    Nadrzedna master;
    QTabWidget strony;
    QStringList zdarzenia;
    QStringList usuniete;
};

TEST_F(Zakladki, OnlyTheVisibleTabsListIsOpen)
{
    {
        // The inner block ends the tab set while the pages still exist, so the deletions checked
        // after it come from the set and not from the pages.
        TvynZakladki z(&strony);
        TfmTestLstZal *a = naZakladce(z, 0, "A");
        TfmTestLstZal *b = naZakladce(z, 1, "B");
        TfmTestLstZal *poza = naZakladce(z, 3, "poza");
        EXPECT_EQ(z.Lista(0), a);
        EXPECT_EQ(z.Lista(1), b);
        EXPECT_EQ(z.Lista(3), nullptr) << "tab 3 of 3 pages is ignored";
        EXPECT_TRUE(a->paTitle->isHidden());
        // The set did not take this list, so the test deletes it. Its entry in `usuniete` is
        // dropped by the clear at the end of the block.
        delete poza;

        z.Odswiez();
        EXPECT_EQ(a->klucze(), (QList<int>{1, 3, 5}));
        zdarzenia.clear();
        // Switching the tab is enough to move the data. The old list must close before the new one
        // opens, and the order in `zdarzenia` shows it.
        strony.setCurrentIndex(1);
        EXPECT_EQ(zdarzenia, (QStringList{QStringLiteral("A zamknieta"), QStringLiteral("B otwarta")}));
        EXPECT_EQ(b->klucze(), (QList<int>{1, 3, 5}));
        zdarzenia.clear();
        strony.setCurrentIndex(0);
        EXPECT_EQ(zdarzenia, (QStringList{QStringLiteral("B zamknieta"), QStringLiteral("A otwarta")}));

        zdarzenia.clear();
        // Page 2 exists but has no list, while 24 and -1 are no pages at all. None of these calls
        // may open or close anything.
        z.Odswiez(2);
        z.Zamknij(2);
        z.Zamknij(24);
        z.Odswiez(-1);
        EXPECT_TRUE(zdarzenia.isEmpty()) << "a tab without a list";
        usuniete.clear();
    }
    EXPECT_EQ(usuniete, (QStringList{QStringLiteral("A"), QStringLiteral("B")})) << "each list once";
}

TEST_F(Zakladki, TheFirstVisibleTabIsActivated)
{
    TvynZakladki z(&strony);
    strony.setCurrentIndex(2);
    // With tab 0 hidden the first visible one is 1, though the current tab 2 is visible too. The
    // call must go back to 1 and not stay where it is.
    strony.setTabVisible(0, false);
    z.UstawPierwszaZakladke();
    EXPECT_EQ(strony.currentIndex(), 1);
    strony.setTabVisible(1, false);
    strony.setTabVisible(2, false);
    strony.setCurrentIndex(2);
    z.UstawPierwszaZakladke();
    EXPECT_EQ(strony.currentIndex(), 2) << "all hidden: nothing changes";
}

TEST_F(Zakladki, ALayoutItemRegisteredTwiceKeepsTheFirstList)
{
    vyn::widgets::LayoutGroup grupa(QStringLiteral("lcgListy"), vyn::widgets::LayoutGroup::Vertical);
    auto *element = new vyn::widgets::LayoutItem(QStringLiteral("lciCzesci"), QStringLiteral("Części"));
    grupa.addItem(element);
    {
        TvynZakladki z(&grupa);
        TfmTestLstZal *pierwsza = lista(Fk17).release();
        TfmTestLstZal *druga = lista(Fk17).release();
        QObject::connect(pierwsza, &QObject::destroyed, [this] { usuniete << QStringLiteral("pierwsza"); });
        // This form of Rejestruj takes no master source, which is why MasterField stays empty
        // below. These lists bring their own value 17.
        z.Rejestruj(pierwsza, element);
        z.Rejestruj(druga, element);
        EXPECT_EQ(z.Lista(element), pierwsza);
        // The second registration puts its list on the item, but the set goes on knowing the
        // first. So the test deletes the second itself, and the first goes with the set.
        EXPECT_EQ(element->control(), druga);
        EXPECT_FALSE(element->captionVisible());
        EXPECT_TRUE(pierwsza->MasterField.isEmpty());
        delete druga;
    }
    EXPECT_EQ(usuniete, QStringList{QStringLiteral("pierwsza")});
}

// Over a tabbed layout group a tab index is the position of the group's item: the list on the item
// itself or on an item inside a page that is a group reaches Odswiez, Zamknij and Lista by it.
TEST_F(Zakladki, ATabIndexOfALayoutGroupReachesTheListOnThatItem)
{
    namespace w = vyn::widgets;
    w::LayoutGroup grupa(QStringLiteral("lcgDetails"), w::LayoutGroup::Tabbed);
    auto *czesci = new w::LayoutItem(QStringLiteral("lciCzesci"), QStringLiteral("Części"));
    auto *strona = new w::LayoutGroup(QStringLiteral("lcgInne"), w::LayoutGroup::Vertical);
    auto *inne = new w::LayoutItem(QStringLiteral("lciInne"), QStringLiteral("Inne"));
    strona->addItem(inne);
    grupa.addItem(czesci);
    // The positions are now 0 for the item, 1 for the group holding lciInne and, after the next
    // line, 2 for an item without a list. Lista therefore gives null for 2 because the item is
    // empty, and for 3 because there is no such item.
    grupa.addItem(strona);
    grupa.addItem(new w::LayoutItem(QStringLiteral("lciPusty"), QStringLiteral("Pusty")));
    TvynZakladki z(&grupa);
    TfmTestLstZal *a = lista(Fk17).release();
    TfmTestLstZal *b = lista(Fk17).release();
    z.Rejestruj(a, czesci);
    z.Rejestruj(b, inne);
    for (const auto &[l, n] : {std::pair{a, QStringLiteral("A")}, std::pair{b, QStringLiteral("B")}}) {
        QObject::connect(l->iqMain.get(), &vyn::rtl::DataSet::opened,
                         [this, n] { zdarzenia << n + QStringLiteral(" otwarta"); });
        QObject::connect(l->iqMain.get(), &vyn::rtl::DataSet::closed,
                         [this, n] { zdarzenia << n + QStringLiteral(" zamknieta"); });
    }
    EXPECT_EQ(z.Lista(0), a);
    EXPECT_EQ(z.Lista(1), b);
    EXPECT_EQ(z.Lista(2), nullptr);
    EXPECT_EQ(z.Lista(3), nullptr);

    // Row 6 is added after both lists were read, so a list shows it only once it has been queried
    // again.
    sql(QStringLiteral("INSERT INTO T_FORMY (ID, KOD, FK_MSZ) VALUES (6, 'F', 17)"));
    z.Odswiez(0);
    EXPECT_EQ(a->klucze(), (QList<int>{1, 3, 5, 6})) << "the list on the first item is requeried";
    EXPECT_EQ(b->klucze(), (QList<int>{1, 3, 5})) << "the other stays as it was";
    z.Odswiez(1);
    EXPECT_EQ(b->klucze(), (QList<int>{1, 3, 5, 6})) << "a list inside a page that is a group";

    zdarzenia.clear();
    // The second page becomes active, so the calls without an index work on B. Zamknij closes it,
    // the calls for 2 and -1 add no event, and Odswiez opens it again.
    grupa.setItemIndex(1);
    z.Zamknij();
    z.Odswiez(2);
    z.Zamknij(-1);
    EXPECT_EQ(zdarzenia, QStringList{QStringLiteral("B zamknieta")}) << "the active tab's list only";
    z.Odswiez();
    EXPECT_EQ(b->klucze(), (QList<int>{1, 3, 5, 6}));
}

// An edit form of a master record with its parts on the second tab of a page control.
class TfrTestZListami : public TxfrEdycja
{
public:
    TfrTestZListami(TMapa *params, QWidget *owner)
        : TxfrEdycja(kFormy, true, QStringLiteral("17"), nullptr, params, owner)
    {
        strony = new QTabWidget;
        strony->addTab(new QWidget, QStringLiteral("Ogólne"));
        strony->addTab(new QWidget, QStringLiteral("Części"));
        // With the first tab hidden, the form has to choose tab 1 by itself to show the parts.
        strony->setTabVisible(0, false);
        lcgMainControls->addItem(strony);
    }
    // Fills the base's tab set once the pages from the constructor exist. The list takes the
    // record's own key, 17, as its fixed value, so Rejestruj is given no master source.
    void RamkiZalezne() override
    {
        Zakladki = std::make_unique<TvynZakladki>(strony);
        czesci =
            lista({{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_MSZ")}, {QStringLiteral("_@FK_VALUE"), IdRekordu}})
                .release();
        // The page becomes the list's parent while the set holds the list too. The test counts the
        // deletions to show that this still gives exactly one.
        czesci->setParent(strony->widget(1));
        (new QVBoxLayout(strony->widget(1)))->addWidget(czesci);
        Zakladki->Rejestruj(nullptr, czesci, 1, QStringLiteral("ID"));
    }
    QTabWidget *strony = nullptr;
    TfmTestLstZal *czesci = nullptr;
};

TEST_F(ListaZalezna, AnEditFormShowsItsFirstVisibleTabAndDeletesItsListsFirst)
{
    // Declared outside the block because the lambda still writes to it while the form is being
    // destroyed.
    int usuniete = 0;
    {
        TMapa params;
        TfrTestZListami f(&params, nullptr);
        f.Inicjalizuj();
        f.AfterCreate();
        // `czesci` is set in RamkiZalezne and not in the constructor, so the connection can be
        // made only after the form has been initialised.
        QObject::connect(f.czesci, &QObject::destroyed, [&usuniete] { ++usuniete; });
        EXPECT_EQ(f.strony->currentIndex(), 1);
        EXPECT_EQ(f.czesci->klucze(), (QList<int>{1, 3, 5}));
        EXPECT_TRUE(f.czesci->paTitle->isHidden());
    }
    EXPECT_EQ(usuniete, 1);
}

}   // namespace

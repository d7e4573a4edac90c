// SPDX-License-Identifier: GPL-3.0-or-later
// The list frame with its detail panel over the test database: the standing tabs asked for by the
// list's EWIDENCJA row, F8 and the queries of a closed panel, the panel's height kept for the run,
// the first refresh and the search row, the chart view, the right-hand buttons and the refresh of
// one record in place.

#include "ViewsTestSupport.h"
#include "LogBezPraw.h"

#include "CommonDbSupport.h"
#include "DataSetModel.h"
#include "FbQuery.h"
#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynAction.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uAppRepozytoria.h"
#include "Style.h"
#include "ufrPrintGrid.h"
#include "uvynOtwieracze.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

#include <QAction>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace vynSqlGlobal;

constexpr int kLista = 596;   // the view V_TEST_M under an identifier of these tests
// Passed to the frame as "_@MAIN_INDEX" and written to the MI column of EWIDENCJA, so the two must
// agree for the row to be found. It also prefixes the key of the stored panel ratio,
// "3611:PODZIAL".
constexpr int kEwidencja = 3611;
constexpr int kDetale = 597;   // the view V_TEST_D: the dependent rows of the descendant's tab

// Runs one statement and commits it at once, so no test data waits in an open transaction. A
// failed assertion here leaves only this helper: the commit is skipped and the calling test goes
// on.
void sqlLista(const QString &tekst)
{
    // The result says whether the statement ran, not how many rows it touched: deletes that match
    // nothing pass through here too.
    ASSERT_GT(AppDM->DbT->ModSql(tekst), 0) << tekst.toStdString();
    AppDM->DbT->CommitTrans();
}

// The column's name is the field behind the prefix "tvMain", so "KOD" gives the column "tvMainKOD"
// over the field KOD. The lookups by name in these tests and the columns named by StopkaListy
// depend on that form.
vyn::widgets::GridColumnSpec kolumnaLista(const char *pole)
{
    vyn::widgets::GridColumnSpec k;
    k.name = QStringLiteral("tvMain") + QString::fromLatin1(pole);
    k.field = QString::fromLatin1(pole);
    return k;
}

// The attachments and pictures lists of the tests: their key column over V_ZALACZNIKI.
class ZalacznikiLst : public TxfmListaZalezna
{
public:
    ZalacznikiLst(int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *owner)
        : TxfmListaZalezna(logIndeks, sqlIndeks, params, owner)
    {
        cxgrMain->show();
        tvMain->addColumn(kolumnaLista("ID"));
    }
};

// The list: ID, KOD, NAZWA of V_TEST_M.
class TestLista : public TxfmLista
{
public:
    TestLista(int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *owner)
        : TxfmLista(logIndeks, sqlIndeks, params, owner)
    {
        cxgrMain->show();
        for (const char *pole : {"ID", "KOD", "NAZWA"})
            tvMain->addColumn(kolumnaLista(pole));
        // Fixes the row order, so the tests can count on ID 2 being the first row and therefore
        // the focused one after opening.
        rdMain->ForceOrder = QStringLiteral("ID");
    }
    int klucz(int row) const { return tvMain->value(row, QStringLiteral("tvMainID")).toInt(); }
    // Searches the rows as the grid holds them now and gives -1 when the key is not among them.
    // The index goes stale after a sort or a refresh, so the tests ask again instead of keeping
    // it. kod() passes the result straight on and is meant for keys that are in the list.
    int wiersz(int id) const
    {
        for (int r = 0; r < tvMain->rowCount(); ++r)
            if (klucz(r) == id)
                return r;
        return -1;
    }
    QString kod(int id) const { return tvMain->value(wiersz(id), QStringLiteral("tvMainKOD")).toString(); }
};

// The dependent list of the descendant's tab: ID and KOD of V_TEST_D by FK_M.
class DetaleLst : public TxfmListaZalezna
{
public:
    DetaleLst(int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *owner)
        : TxfmListaZalezna(logIndeks, sqlIndeks, params, owner)
    {
        cxgrMain->show();
        // FK_M has to be a column here as well: the extended print names it as the detail key when
        // it joins these rows to their masters.
        for (const char *pole : {"ID", "KOD", "FK_M"})
            tvMain->addColumn(kolumnaLista(pole));
        rdMain->ForceOrder = QStringLiteral("ID");
    }
    // The keys in the grid's row order. The expected lists, such as 1, 2 for master 2, rely on the
    // order by ID set in the constructor.
    QList<int> klucze() const
    {
        QList<int> out;
        for (int r = 0; r < tvMain->rowCount(); ++r)
            out << tvMain->value(r, QStringLiteral("tvMainID")).toInt();
        return out;
    }
};

// A descendant with a tab of its own in front of the standing ones.
class ListaZDetalami : public TestLista
{
public:
    ListaZDetalami(int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *owner)
        : TestLista(logIndeks, sqlIndeks, params, owner)
    {
        tsDetale = new QWidget(pcDetails);
        tsDetale->setObjectName(QStringLiteral("tsDetale"));
        // Inserting at 0 pushes the standing tabs one place to the right. Index 0 is repeated in
        // RamkiZalezne, and the print test reaches the first standing tab as index 1.
        pcDetails->insertTab(0, tsDetale, QStringLiteral("Detale"));
    }
    // Makes the dependent list straight away and registers it, unlike the descendant below, which
    // only names the list to be made later.
    void RamkiZalezne() override
    {
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
        TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_M")}};
        // The cast yields a DetaleLst only because SetUpTestSuite registered that class's factory
        // under kDetale. With another factory there, detale would be null.
        detale = dynamic_cast<DetaleLst *>(AppIF->fmLista(kDetale, -1, kDetale, &p, tsDetale));
        // Ties page 0 to the master's ID: with master 2 current, the list holds the TEST_D rows
        // whose FK_M is 2, that is 1 and 2.
        Zakladki->Rejestruj(dsMain.get(), detale, 0, QStringLiteral("ID"));
    }
    QWidget *tsDetale = nullptr;
    DetaleLst *detale = nullptr;
};

// Two tabs of its own: a plain one in front, then one whose list is made when first chosen.
class ListaZZakladkaNaZadanie : public TestLista
{
public:
    // The page in front has no list. It is the active one on opening, so the list behind tsDetale
    // stays unmade until a test chooses that tab.
    ListaZZakladkaNaZadanie(int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *owner)
        : TestLista(logIndeks, sqlIndeks, params, owner)
    {
        tsInne = new QWidget(pcDetails);
        pcDetails->insertTab(0, tsInne, QStringLiteral("Inne"));
        tsDetale = new QWidget(pcDetails);
        pcDetails->insertTab(1, tsDetale, QStringLiteral("Detale"));
    }
    // Gives only the page, the list's identifier and its title, with FK_M as the linking field. No
    // list object exists after this call alone.
    void RamkiZalezne() override { RejestrujZakladki("FK_M", {{tsDetale, kDetale, "Detale"}}); }
    QWidget *tsInne = nullptr;
    QWidget *tsDetale = nullptr;
};

// Views, tables and frame factories are registered once for the suite, while rows, run values and
// log objects are set up anew for each test. The tests keep their frames in local variables, so a
// frame is gone before TearDown withdraws the logs it may use.
class Lista : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        views_test::prepare();
        common_db::prepare();
        if (!AppData)
            AppData = new TAppData();
        // otworz() passes kLista both as the log index and as the SQL index, so the view and the
        // table must both be registered under this one number.
        AppIF->Views.InsOvr(kLista,
                            new TvynView(QStringLiteral("V_TEST_M"),
                                         common_db::fields({{"ID", dbfInteger}, {"KOD", dbfText}, {"NAZWA", dbfText}}),
                                         QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
        AppIF->Tables.InsOvr(kLista,
                             new TvynTable(QStringLiteral("TEST_M"),
                                           common_db::fields({{"ID", dbfInteger}, {"KOD", dbfText}}),
                                           QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
        common_db::place("MI_ZLC", "ZALACZNIKI", common_db::fields({{"ID", dbfInteger}, {"KOD", dbfText}}));
        // These are the columns that ewidencja() fills in. The two counters decide which standing
        // tabs appear, and MI_TABELA is handed on to their lists.
        common_db::place("MI_EWD", "EWIDENCJA",
                         common_db::fields({{"ID", dbfInteger},
                                            {"MI", dbfInteger},
                                            {"ZALACZNIKI", dbfInteger},
                                            {"MI_TABELA", dbfInteger},
                                            {"ZDJECIA", dbfInteger}}));
        // One view object serves both identifiers of the loop below. It has ID_REKORDU because the
        // lists of the standing tabs link to the master through that field.
        auto *zalaczniki =
            new TvynView(QStringLiteral("V_ZALACZNIKI"),
                         common_db::fields({{"ID", dbfInteger}, {"MI", dbfInteger}, {"ID_REKORDU", dbfInteger}}),
                         QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
        AppIF->Views.InsOvr(
            kDetale,
            new TvynView(QStringLiteral("V_TEST_D"),
                         common_db::fields({{"ID", dbfInteger}, {"KOD", dbfText}, {"FK_M", dbfInteger}}),
                         QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
        AppIF->Tables.InsOvr(kDetale,
                             new TvynTable(QStringLiteral("TEST_D"),
                                           common_db::fields({{"ID", dbfInteger}, {"KOD", dbfText}}),
                                           QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
        // AppIF->fmLista finds the class to build through this entry, so it must be in place
        // before the first frame makes its tabs.
        AppIF->ListFrames.InsOvr(kDetale, &UtworzRamke<DetaleLst>);
        for (const char *nazwa : {"MI_ZLC", "MI_BNR"}) {
            AppIF->ListFrames.InsOvr(views_test::id(nazwa), &UtworzRamke<ZalacznikiLst>);
            AppIF->Views.InsOvr(views_test::id(nazwa), zalaczniki);
        }
    }

    // Leaves EWIDENCJA empty: a test that wants the standing tabs has to call ewidencja() before
    // it opens the frame.
    void SetUp() override
    {
        sqlLista(QStringLiteral("DELETE FROM TEST_M"));
        sqlLista(QStringLiteral("DELETE FROM EWIDENCJA"));
        sqlLista(QStringLiteral("DELETE FROM TEST_D"));
        // Master 2 gets two dependent rows, 4 and 9 get one each and 15 gets none. A list filtered
        // to master 2 therefore shows 2 rows, and an unfiltered one 4.
        for (const char *w : {"(1, 'D1', 2)", "(2, 'D2', 2)", "(3, 'D3', 4)", "(4, 'D4', 9)"})
            sqlLista(QStringLiteral("INSERT INTO TEST_D (ID, KOD, FK_M) VALUES ") + QString::fromLatin1(w));
        // The keys have gaps on purpose of the checks: 2, 4, 9 and 15 stand in rows 0 to 3, so a
        // row index taken for a key does not pass unnoticed.
        for (const char *w : {"(2, 'K2', 'Beta')", "(4, 'K4', 'Delta')", "(9, 'K9', 'Iota')", "(15, 'K15', 'Omega')"})
            sqlLista(QStringLiteral("INSERT INTO TEST_M (ID, KOD, NAZWA) VALUES ") + QString::fromLatin1(w));
        // These values outlive a frame and are shared by the whole run. Without the clearing, a
        // panel ratio stored by one test would set the height in the next.
        AppData->Wartosci().clear();
        // No user logged in: the frames then neither read nor write a user's saved grid layout,
        // which another suite's user may have left (a sort would reorder the rows).
        AppData->Uzytkownik().clear();
        // The registry is given addresses of this fixture's own members, which live for one test
        // only. TearDown has to replace them with null, or the registry would point at destroyed
        // objects.
        AppIF->Logs.InsOvr(kLista, &logika);
        AppIF->Logs.InsOvr(views_test::id("MI_ZLC"), &logikaZalacznikow);
        AppIF->Logs.InsOvr(kDetale, &logikaDetali);
    }
    void TearDown() override
    {
        for (int n : {kLista, views_test::id("MI_ZLC"), kDetale})
            AppIF->Logs.InsOvr(n, nullptr);
    }

    // The row has the fixed ID 1 and MI_TABELA 77, the number the tests look for in
    // TabelaEwidencji and in the lists' MI parameter. A test with several cases deletes the old
    // row before each call.
    static void ewidencja(int zalaczniki, int zdjecia)
    {
        sqlLista(
            QStringLiteral("INSERT INTO EWIDENCJA (ID, MI, ZALACZNIKI, MI_TABELA, ZDJECIA) VALUES (1, %1, %2, 77, %3)")
                .arg(kEwidencja)
                .arg(zalaczniki)
                .arg(zdjecia));
    }

    // The frame in its creator's order; "<brak>" leaves a key out.
    template <class T = TestLista>
    static std::unique_ptr<T> otworz(const TAppMapa &zmiany = {})
    {
        // Starts from the usual main index and lets the caller's entries add to it or replace it.
        // With "_@MAIN_INDEX" given as "<brak>" and nothing else, the map handed to the frame ends
        // up empty.
        TAppMapa p{{QStringLiteral("_@MAIN_INDEX"), QString::number(kEwidencja)}};
        for (const auto &[k, v] : zmiany)
            p[k] = v;
        // erase returns the iterator after the removed entry, so the step forward sits in the
        // body; an increment in the loop header as well would skip entries.
        for (auto it = p.begin(); it != p.end();)
            it = it->second == u"<brak>" ? p.erase(it) : std::next(it);
        // The frame has no parent widget, so the returned pointer is its only owner. The map p
        // lives only until this function returns.
        auto f = std::make_unique<T>(kLista, kLista, &p, nullptr);
        f->Inicjalizuj();
        f->ChangeParams();
        f->AfterCreate();
        // The size is set before BeforeShow and OnShow, so both run on a frame of known
        // dimensions. The frame is not shown here: tests that need real geometry or visibility
        // call show() themselves, and the others ask isHidden(), which does not depend on the
        // window being on screen.
        f->resize(900, 800);
        f->BeforeShow();
        f->OnShow();
        return f;
    }

    // Being a member, it is in place before SetUp and until after TearDown, so messages raised
    // while a frame opens are recorded too.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    vyn::test::LogBezPraw logika{kLista};
    vyn::test::LogBezPraw logikaZalacznikow{views_test::id("MI_ZLC")};
    vyn::test::LogBezPraw logikaDetali{kDetale};
};

// The button's caption tells the panel's state: this one while the panel is closed, kUkryj while
// it is open. The comparison is exact, spaces between the letters included.
const QString kPokaz = QStringLiteral("P O K A Ż   S Z C Z E G Ó Ł Y   [ F8 ]");
const QString kUkryj = QStringLiteral("U K R Y J   S Z C Z E G Ó Ł Y   [ F8 ]");

}   // namespace

// ---- the standing tabs ----

TEST_F(Lista, ZakladkiStaleWedlugEwidencji)
{
    // Each case pairs the two counters of the EWIDENCJA row with the tabs they should bring up. In
    // "no main index" the row exists with both counters at 1, yet nothing shows, because the frame
    // has no index to find it by.
    const struct
    {
        const char *opis;
        int zalaczniki;   // -1: no EWIDENCJA row
        int zdjecia;
        bool bezIndeksu;
        QStringList widoczne;
        int stronaZalacznikow;   // page index of the attachments list, -1 none
        int stronaZdjec;
    } przypadki[] = {
        {"no main index", 1, 1, true, {}, -1, -1},
        {"no row", -1, 0, false, {}, -1, -1},
        {"both 0", 0, 0, false, {}, -1, -1},
        {"attachments only", 1, 0, false, {QStringLiteral("Załączniki")}, 0, -1},
        {"pictures only", 0, 1, false, {QStringLiteral("Zdjęcia")}, -1, 0},
        {"both", 1, 1, false, {QStringLiteral("Załączniki"), QStringLiteral("Zdjęcia")}, 0, 1},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // SetUp runs once for the whole test, so the row of the previous case has to go here.
        sqlLista(QStringLiteral("DELETE FROM EWIDENCJA"));
        if (p.zalaczniki >= 0)
            ewidencja(p.zalaczniki, p.zdjecia);
        auto f =
            otworz(p.bezIndeksu ? TAppMapa{{QStringLiteral("_@MAIN_INDEX"), QStringLiteral("<brak>")}} : TAppMapa{});
        // Collects only the visible tabs, in page order. A hidden page may remain in pcDetails, so
        // the plain tab count would not do.
        QStringList widoczne;
        for (int i = 0; i < f->pcDetails->count(); ++i)
            if (f->pcDetails->isTabVisible(i))
                widoczne << f->pcDetails->tabText(i);
        EXPECT_EQ(widoczne, p.widoczne);
        const bool panel = !p.widoczne.isEmpty();
        EXPECT_EQ(!f->paShowDetails->isHidden(), panel);
        EXPECT_EQ(f->miPanelSzczegolow->isEnabled(), panel);
        EXPECT_EQ(f->Zakladki != nullptr, panel);
        // The table number is read even when no tab follows from it: "both 0" expects 77 with the
        // panel off. It is 0 only without a row or without a main index.
        EXPECT_EQ(f->TabelaEwidencji, p.zalaczniki >= 0 && !p.bezIndeksu ? 77 : 0);
        if (!panel)
            continue;
        EXPECT_FALSE(f->paDetails->isHidden()) << "opened";
        EXPECT_EQ(f->sbPokaz->text(), kUkryj);
        EXPECT_TRUE(f->pcDetails->isTabVisible(f->pcDetails->currentIndex())) << "the first visible tab is active";
        for (const auto &[strona, arkusz] :
             {std::pair{p.stronaZalacznikow, f->tsZalaczniki}, std::pair{p.stronaZdjec, f->tsZdjecia}}) {
            // The page number depends on what is shown: the pictures list is on page 0 when alone
            // and on page 1 behind the attachments. For -1 the lookup is skipped, the pointer
            // stays null and the remaining checks are passed over.
            TxfmListaZalezna *lista = strona >= 0 ? f->Zakladki->Lista(strona) : nullptr;
            EXPECT_EQ(lista != nullptr, strona >= 0);
            if (!lista)
                continue;
            EXPECT_EQ(lista->parentWidget(), arkusz);
            EXPECT_EQ(lista->FkField, QStringLiteral("ID_REKORDU"));
            EXPECT_EQ(lista->MasterField, QStringLiteral("ID"));
            EXPECT_EQ(lista->MasterSource, f->dsMain.get());
            // The lists get the row's MI_TABELA, 77, and not the main index 3611 by which the row
            // was found.
            EXPECT_EQ(AppLog::vynValue(lista->Params, QStringLiteral("MI")), QStringLiteral("77"));
        }
    }
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
}

// A tab's list is made the first time its tab is shown, or when it is asked for, and only once.
TEST_F(Lista, ListaZakladkiPowstajePrzyPierwszymPokazaniu)
{
    ewidencja(1, 1);
    // Counts the lists made so far below a page. findChildren also looks into nested widgets, so a
    // list wrapped in another widget would still be counted.
    const auto zrobione = [](const QWidget *strona) { return strona->findChildren<TxfmListaZalezna *>().size(); };
    {
        auto f = otworz();
        EXPECT_EQ(zrobione(f->tsZalaczniki), 1) << "the active tab's list";
        EXPECT_EQ(zrobione(f->tsZdjecia), 0) << "not the other tab's";
        f->pcDetails->setCurrentWidget(f->tsZdjecia);
        ASSERT_EQ(zrobione(f->tsZdjecia), 1);
        TxfmListaZalezna *zdjecia = f->ListaAktywnejZakladki();
        ASSERT_NE(zdjecia, nullptr);
        EXPECT_EQ(zdjecia->parentWidget(), f->tsZdjecia);
        EXPECT_EQ(zdjecia->MasterSource, f->dsMain.get());
        EXPECT_TRUE(zdjecia->iqMain->isActive()) << "read when shown";
        // Leaves the tab and comes back. The count must stay at 1 and the pointer must be the
        // same, which shows that the list is kept and not rebuilt.
        f->pcDetails->setCurrentWidget(f->tsZalaczniki);
        f->pcDetails->setCurrentWidget(f->tsZdjecia);
        EXPECT_EQ(zrobione(f->tsZdjecia), 1);
        EXPECT_EQ(f->ListaAktywnejZakladki(), zdjecia);
    }
    // A second frame covers the other way in: Lista() makes the list for a page that is still in
    // the background, but its query stays closed until the tab is shown.
    auto f = otworz();
    const int strona = f->pcDetails->indexOf(f->tsZdjecia);
    TxfmListaZalezna *zdjecia = f->Zakladki->Lista(strona);
    ASSERT_NE(zdjecia, nullptr) << "asked for before its tab is shown";
    EXPECT_EQ(zrobione(f->tsZdjecia), 1);
    EXPECT_FALSE(zdjecia->iqMain->isActive());
    EXPECT_EQ(f->Zakladki->Lista(strona), zdjecia);
}

// On a window already shown, the list made by choosing its tab shows at once with the master's rows.
TEST_F(Lista, ListaZakladkiNaZadanieWidocznaOdRazu)
{
    auto f = otworz<ListaZZakladkaNaZadanie>();
    // The window must be on screen before the tab is chosen. Qt leaves a child created under a
    // visible parent hidden until it is shown explicitly, and that is the situation tested here.
    f->show();
    ASSERT_TRUE(f->Zakladki);
    ASSERT_EQ(f->pcDetails->currentWidget(), f->tsInne);
    EXPECT_TRUE(f->tsDetale->findChildren<TxfmListaZalezna *>().isEmpty()) << "not made before its tab is chosen";
    f->pcDetails->setCurrentWidget(f->tsDetale);
    auto *detale = dynamic_cast<DetaleLst *>(f->ListaAktywnejZakladki());
    ASSERT_NE(detale, nullptr);
    // No events are processed between choosing the tab and this check, so a list shown by a
    // delayed call would fail it.
    EXPECT_TRUE(detale->isVisible()) << "shown without waiting for the event loop";
    EXPECT_TRUE(detale->cxgrMain->isVisible());
    EXPECT_EQ(detale->klucze(), (QList<int>{1, 2})) << "the rows of the current master record";
}

TEST_F(Lista, ZamknietyPanelNieCzytaListIF8GoPrzelacza)
{
    ewidencja(1, 0);
    auto f = otworz({{QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")}});
    ASSERT_TRUE(f->Zakladki);
    // The list object exists although the panel is closed; only its query waits. RefreshCount and
    // isActive() below tell these two states apart.
    TxfmListaZalezna *lista = f->ListaAktywnejZakladki();
    ASSERT_NE(lista, nullptr) << "the lists are made and the first visible tab is active";
    EXPECT_TRUE(f->paDetails->isHidden());
    EXPECT_EQ(f->sbPokaz->text(), kPokaz);
    EXPECT_EQ(lista->RefreshCount, 0) << "a closed panel queries nothing";
    EXPECT_FALSE(lista->iqMain->isActive());

    f->miPanelSzczegolow->trigger();
    EXPECT_FALSE(f->paDetails->isHidden());
    // Handle 1 lies between the first and the second widget of the splitter. QSplitter keeps
    // handle 0 hidden at all times, so that one would tell nothing.
    EXPECT_FALSE(f->sltDetails->handle(1)->isHidden());
    EXPECT_EQ(f->sbPokaz->text(), kUkryj);
    EXPECT_EQ(lista->RefreshCount, 1);
    EXPECT_TRUE(lista->iqMain->isActive());

    // The button takes the same way as the F8 action, this time closing. The query is closed
    // without another read, so the count stays at 1.
    f->sbPokaz->click();
    EXPECT_TRUE(f->paDetails->isHidden());
    EXPECT_EQ(f->sbPokaz->text(), kPokaz);
    EXPECT_FALSE(lista->iqMain->isActive()) << "closing the panel closes the list's query";
    EXPECT_EQ(lista->RefreshCount, 1);
}

TEST_F(Lista, WidokWykresuZamykaPanelIWylaczaF8)
{
    ewidencja(1, 0);
    auto f = otworz();
    ASSERT_FALSE(f->paDetails->isHidden());
    const int wykres = f->cxgrMain->levelIndex(QStringLiteral("lvChart"));
    // The chart level is made visible first and activated afterwards; changing the active level is
    // what closes the panel.
    f->cxgrMain->setLevelVisible(wykres, true);
    f->cxgrMain->setActiveLevel(wykres);
    EXPECT_TRUE(f->paDetails->isHidden());
    EXPECT_FALSE(f->sbPokaz->isEnabled());
    // Calls the method directly, past the disabled button, so the refusal has to come from
    // Szczegoly() itself.
    f->Szczegoly();
    EXPECT_TRUE(f->paDetails->isHidden()) << "F8 does nothing over the chart";
    // Going back to the table enables the button again but does not reopen the panel; that takes
    // another call of Szczegoly().
    f->cxgrMain->setActiveLevel(0);
    EXPECT_TRUE(f->sbPokaz->isEnabled());
    EXPECT_TRUE(f->paDetails->isHidden()) << "the panel stays closed";
    f->Szczegoly();
    EXPECT_FALSE(f->paDetails->isHidden());
}

// ---- the panel's height ----

TEST_F(Lista, WysokoscPaneluZOknaGlownegoIZapamietanaNaCzasPracy)
{
    ewidencja(1, 0);
    QMainWindow glowne;
    // The height of this window is the base of the percentage: 40 percent of 1000 gives the 400
    // expected below. Taken from the frame's own 800 it would be 320, so the check tells the two
    // apart.
    glowne.resize(800, 1000);
    glowne.show();
    const TAppMapa rozmiar{{QStringLiteral("ZMIEN_ROZMIAR_DETAIL"), QStringLiteral("40")}};
    {
        auto f = otworz(rozmiar);
        f->show();
        // Lets the layout settle, as the splitter has no final sizes before the pending events are
        // handled.
        QApplication::processEvents();
        EXPECT_EQ(f->WysokoscSzczegolow(), 400);
        f->UstawWysokoscSzczegolow(250);
        EXPECT_EQ(f->WysokoscSzczegolow(), 250);
        // The ratio is stored at this point: 250 of 1000 gives 0.25 under "3611:PODZIAL". The
        // value is exact in binary, so a plain equality check is enough.
        f->BeforeDestroy();
    }
    EXPECT_EQ(AppData->Wartosci()[QString::number(kEwidencja) + QStringLiteral(":PODZIAL")].toDouble(), 0.25);
    {
        auto f = otworz(rozmiar);
        f->show();
        QApplication::processEvents();
        // 0.25 of 1000 is 250, while the parameter alone would give 400 again.
        EXPECT_EQ(f->WysokoscSzczegolow(), 250) << "the run's ratio wins over ZMIEN_ROZMIAR_DETAIL";
    }

    // Without a main index nothing is read or stored.
    AppData->Wartosci().clear();
    {
        // The parameter of 40 percent is passed along here too, but without a main index the
        // height stays at 180. The loop below then looks for a ratio stored under whatever prefix.
        auto f = otworz({{QStringLiteral("_@MAIN_INDEX"), QStringLiteral("<brak>")}, *rozmiar.begin()});
        f->show();
        QApplication::processEvents();
        EXPECT_EQ(f->WysokoscSzczegolow(), 180);
    }
    for (const auto &[klucz, wartosc] : AppData->Wartosci())
        EXPECT_FALSE(klucz.endsWith(QStringLiteral(":PODZIAL"))) << klucz.toStdString();
}

// ---- the first refresh, the search row and the buttons ----

TEST_F(Lista, PierwszeOdswiezenieLokalizacjaIZaznaczenia)
{
    {
        // Key 15 is in the last row, so the focus can get there only through the locating; a plain
        // opening ends on key 2, as the next block shows. The count of 1 means the rows were read
        // once, not once more for the search.
        auto f = otworz({{QStringLiteral("_@LOCATE"), QStringLiteral("15")}});
        EXPECT_EQ(f->RefreshCount, 1);
        EXPECT_EQ(f->klucz(f->tvMain->focusedRow()), 15) << "the located record keeps the focus";
    }
    {
        auto f = otworz();
        EXPECT_EQ(f->klucz(f->tvMain->focusedRow()), 2);
        EXPECT_EQ(f->tvMain->selectedRows(), QList<int>{f->tvMain->focusedRow()});
    }
    {
        // The keys to be checked do not force a read: with "_@DONT_REFRESH" the list stays empty.
        auto f = otworz({{QStringLiteral("_@DONT_REFRESH"), QStringLiteral("1")},
                         {QStringLiteral("_@CHECK_IDS"), QStringLiteral("4")}});
        EXPECT_EQ(f->RefreshCount, 0);
        EXPECT_EQ(f->tvMain->rowCount(), 0);
    }
}

TEST_F(Lista, WyszukiwarkaWracaJakJaZostawiono)
{
    {
        auto f = otworz();
        f->tvMain->setFilterRowVisible(true);
        // Column 2 is NAZWA, after ID and KOD. It differs from the first column, so a restored
        // focus can be told from a default one.
        f->tvMain->setFocusedColumn(2);
        // The state of the search row is handed over here. The second frame is a new object, so it
        // can only have got the state from what outlives the first one.
        f->BeforeDestroy();
    }
    auto f = otworz();
    EXPECT_TRUE(f->tvMain->isFilterRowVisible());
    EXPECT_EQ(f->tvMain->focusedColumn(), 2);
}

TEST_F(Lista, PrzyciskiPoPrawejIPomoc)
{
    auto bez = otworz();
    bez->show();
    EXPECT_TRUE(bez->sbPomoc->isHidden()) << "no help link";
    EXPECT_FALSE(bez->sbOdswiez->isHidden());
    EXPECT_FALSE(bez->sbKolumny->isHidden());
    // The link has to be set before the frame opens and is removed once the frame is shown, so
    // that later tests open without a help button. The frame bez was opened before it and serves
    // as the comparison.
    IF->SetKnf(QStringLiteral("SST_HELP_LINKS"), QStringLiteral("xfmLista"), QStringLiteral("podrecznik:lista"));
    auto z = otworz();
    z->show();
    IF->DelKnf(QStringLiteral("SST_HELP_LINKS"), QStringLiteral("xfmLista"));
    QApplication::processEvents();
    EXPECT_FALSE(z->sbPomoc->isHidden());
    // Both frames have the same size, so equal geometry means the hidden help button still takes
    // up its place and its neighbours do not move.
    EXPECT_EQ(bez->sbKolumny->geometry(), z->sbKolumny->geometry()) << "the help button's slot is kept";
    EXPECT_LT(z->sbKolumny->geometry().right(), z->sbPomoc->geometry().left());
    EXPECT_LT(z->sbOdswiez->geometry().right(), z->sbDrukujGrid->geometry().left());

    const int przed = z->RefreshCount;
    z->sbOdswiez->click();
    EXPECT_EQ(z->RefreshCount, przed + 1);
}

// ---- one record in place ----

TEST_F(Lista, OdswiezenieRekorduWMiejscu)
{
    auto f = otworz();
    ASSERT_EQ(f->tvMain->rowCount(), 4);
    f->tvMain->setFocusedRow(f->wiersz(9));
    f->tvMain->selectRow(f->wiersz(9), false);
    const int odswiezenia = f->RefreshCount;
    sqlLista(QStringLiteral("UPDATE TEST_M SET KOD = 'Z9' WHERE ID = 9"));
    // The spy starts after the rows were loaded and just before the refresh, so it counts only the
    // changes written by RefreshRecord. Three columns are read back but only KOD differs, which
    // makes one signal.
    QSignalSpy zmiany(f->mdMain.get(), &QAbstractItemModel::dataChanged);
    // The id 0 stands for the focused record, here 9. Further down the id 4 is given outright and
    // the focus has to stay on 9.
    f->RefreshRecord(0, nullptr);
    EXPECT_EQ(f->RefreshCount, odswiezenia) << "no requery";
    EXPECT_EQ(f->kod(9), QStringLiteral("Z9"));
    EXPECT_EQ(zmiany.count(), 1) << "only the changed cell is written";
    EXPECT_EQ(f->klucz(f->tvMain->focusedRow()), 9);
    EXPECT_EQ(f->tvMain->selectedRows(), QList<int>{f->wiersz(9)});

    // Another record than the focused one: its own row.
    sqlLista(QStringLiteral("UPDATE TEST_M SET KOD = 'Z4' WHERE ID = 4"));
    f->RefreshRecord(4, nullptr);
    EXPECT_EQ(f->kod(4), QStringLiteral("Z4"));
    EXPECT_EQ(f->kod(9), QStringLiteral("Z9"));
    EXPECT_EQ(f->klucz(f->tvMain->focusedRow()), 9);
    EXPECT_EQ(f->RefreshCount, odswiezenia);
}

TEST_F(Lista, OdswiezenieRekorduCalejListy)
{
    // Cases in which one row cannot simply be rewritten and the whole list must be read again.
    // They share the tables: once the first has deleted record 2, the later ones open on record 4.
    const struct
    {
        const char *opis;
        std::function<void(TestLista &)> przygotuj;
        int id;
    } przypadki[] = {
        {"the record left the list", [](TestLista &) { sqlLista(QStringLiteral("DELETE FROM TEST_M WHERE ID = 2")); },
         0},
        {"a record whose row is not loaded",
         [](TestLista &) { sqlLista(QStringLiteral("INSERT INTO TEST_M (ID, KOD) VALUES (30, 'K30')")); }, 30},
        {"a grouped refresh object",
         [](TestLista &f) {
             f.rdMain->GroupBy = QStringLiteral("ID, KOD");
             f.rdMain->SelectAggs = QStringLiteral("COUNT(*) AS ILE");
         },
         0},
        {"every edit refreshes all",
         [](TestLista &f) { f.SetParam(QStringLiteral("_@REFRESH_ALL_AFTER_EDIT"), QStringLiteral("1")); }, 0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto f = otworz();
        const int odswiezenia = f->RefreshCount;
        // The preparation runs after the frame has loaded its rows, so the grid still holds the
        // old state when RefreshRecord is called.
        p.przygotuj(*f);
        f->RefreshRecord(p.id, nullptr);
        // Takes the grouping off again, which matters for one case and changes nothing in the
        // others.
        f->rdMain->GroupBy.clear();
        f->rdMain->SelectAggs.clear();
        EXPECT_EQ(f->RefreshCount, odswiezenia + 1);
        EXPECT_TRUE(f->iqMain->isActive());
    }
}

namespace {

// The list with the footer's row counter, in the view's own order.
class ListaZLicznikiem : public TestLista
{
public:
    ListaZLicznikiem(int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *owner)
        : TestLista(logIndeks, sqlIndeks, params, owner)
    {
        // Undoes the order by ID set in TestLista, so nothing but the view or the grid's own sort
        // decides where a row stands.
        rdMain->ForceOrder.clear();
        StopkaListy(*tvMain, "KOD");
    }
};

}   // namespace

// A list with a row counter keeps the row a refresh located, or the row just added, once the event
// loop turns with the window on screen (the count arrives after the first screen).
TEST_F(Lista, LicznikWierszyNieZmieniaBiezacegoWiersza)
{
    // Each case changes the list in its own way and names the key that must be current afterwards.
    // The middle one passes 0 to Refresh, which then has to keep the row focused just before.
    const struct
    {
        const char *opis;
        std::function<void(TestLista &)> zmien;
        int id;
    } przypadki[] = {
        {"a refresh onto a key", [](TestLista &f) { f.Refresh(9); }, 9},
        {"a refresh of the current row",
         [](TestLista &f) {
             f.tvMain->setFocusedRow(f.wiersz(4));
             f.Refresh(0);
         },
         4},
        {"a row added",
         [](TestLista &f) {
             sqlLista(QStringLiteral("INSERT INTO TEST_M (ID, KOD, NAZWA) VALUES (30, 'K30', 'Zeta')"));
             f.RefreshRecord(30, nullptr);
         },
         30},
    };
    // More rows than the first block: the count reads the rest after the first screen.
    sqlLista(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN WHILE (I < 700) DO BEGIN "
                       "INSERT INTO TEST_M (ID, KOD, NAZWA) VALUES (:I, 'W' || :I, 'Wiersz'); I = I + 1; END END"));
    // The block above adds the keys 100 to 699, so 600 rows join the four of SetUp. Three cases in
    // two orders make six runs over them.
    for (const auto &p : przypadki)
        for (const bool posortowana : {false, true}) {
            SCOPED_TRACE(std::string(p.opis) + (posortowana ? ", sorted by the code" : ""));
            auto f = otworz<ListaZLicznikiem>();
            // Sorted downwards by code, the 600 rows starting with W come before those starting
            // with K. The rows the cases look for then lie far behind the first screen.
            if (posortowana)
                f->tvMain->setSortKeys({{f->tvMain->columnIndex(QStringLiteral("tvMainKOD")), Qt::DescendingOrder}});
            f->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
            f->activateWindow();
            f->tvMain->setFocus();
            // The focus set one line earlier takes effect only in an active window, so the test
            // waits for the activation before it changes anything.
            ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
            QApplication::processEvents();
            p.zmien(*f);
            EXPECT_EQ(f->BiezaceId(), p.id) << "right after the change";
            // The row count arrives in one of these turns. The check before the loop and the same
            // one after it show whether its arrival moves the current row.
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            EXPECT_EQ(f->BiezaceId(), p.id) << "after the event loop's turns";
            EXPECT_EQ(f->tvMain->selectedRows(), QList<int>{f->tvMain->focusedRow()});
            // Removes the added row so that the next run can insert it again. In the cases that
            // added none, the statement matches nothing.
            sqlLista(QStringLiteral("DELETE FROM TEST_M WHERE ID = 30"));
        }
}

// ---- grid printing ----

namespace {

// PRINT_GRID as the tests see it: the grid when it was printed.
class DrukRejestrujacy : public TvynAction
{
public:
    DrukRejestrujacy() : TvynAction(QStringLiteral("PRINT_GRID")) {}
    // Notes everything during the call, because DrukujGrid puts the grid, the styles and the
    // dependent list back before it returns and a test could not see the printing state later.
    QVariant Action(TvynParametry *p) override
    {
        auto *siatka = qobject_cast<vyn::widgets::GridControl *>(p->Obiekty.Val(QStringLiteral("COMPONENT")));
        tytul = p->Val(QStringLiteral("TYT")).toString();
        // The value -1 means that no grid was passed, which stays distinct from a grid with no
        // columns.
        kolumny = siatka ? siatka->activeTableView()->columnCount() : -1;
        zebra = TAppRepozytoria::cxsrMain().style(QStringLiteral("cxsZEBRA1"))->color.value_or(0);
        poziom = siatka ? siatka->detailLevel() : vyn::widgets::GridControl::DetailLevel();
        // The number of rows is taken now, as the view will hold fewer once the dependent list is
        // back to a single master.
        wierszeSzczegolow = poziom.view ? poziom.view->rowCount() : -1;
        ++wywolania;
        return 1;
    }
    QString tytul;
    int kolumny = 0;
    quint32 zebra = 0;
    // A copy of the level, but its view pointer still belongs to the frame, so it is good only
    // while that frame lives.
    vyn::widgets::GridControl::DetailLevel poziom;
    int wierszeSzczegolow = 0;
    int wywolania = 0;
};

}   // namespace

// Replaces the print dialog and the print action with recording ones, so the tests drive
// DrukujGrid without a user or a printer. The dialog hands back prepared answers, and the action
// notes what it was given.
class ListaDruk : public Lista
{
protected:
    void SetUp() override
    {
        Lista::SetUp();
        druk = vynNew<DrukRejestrujacy>();
        // The entry already held under this name is removed first, including the one left by the
        // previous test of this fixture, and then the recording action takes its place.
        IF->ObjUnr(QStringLiteral("TvynAction"), QStringLiteral("PRINT_GRID"));
        IF->ActReg(QStringLiteral("PRINT_GRID"), druk);
        // Stands in for the dialog: it copies what the frame proposed before writing the answers
        // over it. Keys absent from odpowiedz keep the proposed value. The lambda holds this
        // fixture's address, so TearDown must delete the entry.
        AppIF->Dialogs.InsOvr(views_test::id("DI_PRN_GRID"), [this](TAppMapa *wartosci, TAppMapa *params, QWidget *) {
            otrzymane = *wartosci;
            parametry = *params;
            for (const auto &[k, v] : odpowiedz)
                (*wartosci)[k] = v;
            return wynikDialogu;
        });
    }
    void TearDown() override
    {
        // Withdrawn before the base class cleans up, in the reverse order of SetUp.
        AppIF->Dialogs.Del(views_test::id("DI_PRN_GRID"));
        Lista::TearDown();
    }

    DrukRejestrujacy *druk = nullptr;
    TAppMapa odpowiedz;
    TAppMapa otrzymane;
    TAppMapa parametry;
    // What the dialog returns: 1 accepts it, and 0 cancels it, after which nothing is printed.
    int wynikDialogu = 1;
};

TEST_F(ListaDruk, WartosciIParametryDialogu)
{
    const QString tak = QStringLiteral("1");
    const QString nie = QStringLiteral("0");
    // The proposed values are the same in all cases; only the parameters of the dialog vary with
    // the state of the frame. Whole maps are compared, so TYLKO_WYDRUK_ROZSZERZONY must be missing
    // wherever it is not listed.
    const struct
    {
        const char *opis;
        std::function<void(ListaZDetalami &)> przygotuj;
        TAppMapa oczekiwane;
    } przypadki[] = {
        {"a tab set with a list on the active page",
         [](ListaZDetalami &) {},
         {{"DETAILCHECKBOX", tak}, {"ROZCHECKBOX", tak}, {"PRINT_GRID_MODE", nie}}},
        {"the standing tab without a list",
         [](ListaZDetalami &f) { f.pcDetails->setCurrentIndex(1); },
         {{"DETAILCHECKBOX", nie}, {"ROZCHECKBOX", tak}, {"PRINT_GRID_MODE", nie}}},
        {"the panel closed",
         [](ListaZDetalami &f) { f.Szczegoly(); },
         {{"DETAILCHECKBOX", nie}, {"ROZCHECKBOX", nie}, {"PRINT_GRID_MODE", nie}}},
        {"another level shown",
         [](ListaZDetalami &f) { f.cxgrMain->setLevelVisible(0, false); },
         {{"DETAILCHECKBOX", tak}, {"ROZCHECKBOX", tak}, {"PRINT_GRID_MODE", nie}, {"TYLKO_WYDRUK_ROZSZERZONY", tak}}},
        {"grid mode",
         [](ListaZDetalami &f) { f.tvMain->setGridMode(true); },
         {{"DETAILCHECKBOX", tak}, {"ROZCHECKBOX", tak}, {"PRINT_GRID_MODE", tak}}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The spaces around the title are there to be cut off: the dialog must receive
        // "Urządzenia" without them.
        auto f = otworz<ListaZDetalami>({{QStringLiteral("_@TITLE"), QStringLiteral("  Urządzenia  ")}});
        p.przygotuj(*f);
        // Cancelling lets the test read what the dialog received without starting a print.
        wynikDialogu = 0;
        EXPECT_EQ(f->DrukujGrid(), 0) << "the cancelled dialog's result";
        EXPECT_EQ(druk->wywolania, 0);
        EXPECT_EQ(otrzymane, (TAppMapa{{"DET", nie}, {"TYT", QStringLiteral("Urządzenia")}, {"ROZ", tak}}));
        EXPECT_EQ(parametry, p.oczekiwane);
    }
}

TEST_F(ListaDruk, RozszerzonyZUwagamiISzczegolamiPrzywracaListy)
{
    ewidencja(1, 0);
    auto f = otworz<ListaZDetalami>();
    ASSERT_NE(f->detale, nullptr);
    ASSERT_EQ(f->ListaAktywnejZakladki(), f->detale);
    EXPECT_EQ(f->detale->klucze(), (QList<int>{1, 2})) << "the rows of master 2";
    const int kolumny = f->tvMain->columnCount();
    // Set to a value other than the one expected after printing: the grid ends with vertical lines
    // only, not with the setting made here.
    f->tvMain->setGridLines(vyn::widgets::GridLines::Both);
    odpowiedz = {{"DET", "1"}, {"UWAGI", "1"}, {"TYT", "Wydruk"}};
    EXPECT_EQ(f->DrukujGrid(), 1);
    ASSERT_EQ(druk->wywolania, 1);
    EXPECT_EQ(druk->tytul, QStringLiteral("Wydruk"));
    EXPECT_EQ(druk->kolumny, kolumny + 1) << "the notes column while printing";
    // The stripes are white only while printing. The table of styles below checks that the colour
    // for the screen is back afterwards.
    EXPECT_EQ(druk->zebra, 0xFFFFFFu);
    EXPECT_EQ(druk->poziom.view, f->detale->tvMain);
    EXPECT_EQ(druk->poziom.detailKeyField, QStringLiteral("FK_M"));
    EXPECT_EQ(druk->poziom.masterKeyField, QStringLiteral("ID"));
    // For the print the filter on one master is lifted, so D1 to D4 are all loaded, two for master
    // 2 and one each for 4 and 9. Afterwards the list must be down to 1 and 2 again.
    EXPECT_EQ(druk->wierszeSzczegolow, 4) << "the dependent rows of every master";

    EXPECT_EQ(f->tvMain->columnCount(), kolumny);
    EXPECT_EQ(f->tvMain->gridLines(), vyn::widgets::GridLines::Vertical);
    EXPECT_EQ(f->cxgrMain->detailLevel().view, nullptr);
    EXPECT_EQ(f->detale->tvMain->gridLines(), vyn::widgets::GridLines::Vertical);
    EXPECT_EQ(f->detale->klucze(), (QList<int>{1, 2})) << "the dependent list holds its own rows again";
    EXPECT_TRUE(f->detale->rdMain->GridOrderFields.isEmpty());
    // The colours expected after printing; nullopt means a style that has no colour of its own,
    // which is not the same as colour 0.
    const std::pair<const char *, std::optional<quint32>> style[] = {{"cxsZEBRA1", 16579576u},
                                                                     {"cxsZEBRA2", 15921386u},
                                                                     {"cxsHeader", 0xC0C0C0u},
                                                                     {"cxsACTIVE", 15257798u},
                                                                     {"cxStyle1", std::nullopt}};
    for (const auto &[nazwa, kolor] : style)
        EXPECT_EQ(TAppRepozytoria::cxsrMain().style(QString::fromLatin1(nazwa))->color, kolor) << nazwa;

    // Without "DET" the grid alone.
    odpowiedz = {{"DET", "0"}, {"UWAGI", "0"}};
    // A second print from the same frame: neither the notes column nor the detail level of the
    // first one may be left over.
    EXPECT_EQ(f->DrukujGrid(), 1);
    EXPECT_EQ(druk->kolumny, kolumny);
    EXPECT_EQ(druk->poziom.view, nullptr);
}

TEST_F(ListaDruk, ProstyWKolejnosciEkranuIPowrotDoListy)
{
    ewidencja(1, 0);
    auto f = otworz<ListaZDetalami>();
    f->tvMain->setFocusedRow(f->wiersz(9));
    const int nazwa = f->tvMain->columnIndex(QStringLiteral("tvMainNAZWA"));
    // Downwards by name gives Omega, Iota, Delta, Beta, which differs from the order by ID, so the
    // query shows whether it follows the screen.
    f->tvMain->setSortKeys({{nazwa, Qt::DescendingOrder}});
    QString zapytanie;
    QString kolejnoscSzczegolow;
    // Has to be queued before DrukujGrid is called, as that call does not return while its modal
    // window is open; the timer fires inside the window's own event loop. Should another window be
    // active, both texts stay empty and the checks below fail.
    QTimer::singleShot(0, [&] {
        if (auto *okno = qobject_cast<TfrPrintGrid *>(QApplication::activeModalWidget())) {
            // The queries are read while the window is open, since the order taken from the screen
            // is dropped again when it closes.
            zapytanie = f->rdMain->ShowSql();
            kolejnoscSzczegolow = f->detale->rdMain->ShowSql();
            okno->reject();
        }
    });
    odpowiedz = {{"ROZ", "0"}, {"DET", "1"}};
    EXPECT_EQ(f->DrukujGrid(), 1);
    EXPECT_TRUE(zapytanie.endsWith(QStringLiteral("NAZWA COLLATE UNICODE_CI DESC"))) << zapytanie.toStdString();
    EXPECT_TRUE(kolejnoscSzczegolow.contains(QStringLiteral("ORDER BY"))) << kolejnoscSzczegolow.toStdString();
    EXPECT_TRUE(f->rdMain->GridOrderFields.isEmpty()) << "the previous order";
    EXPECT_FALSE(f->rdMain->ShowSql().contains(QStringLiteral("COLLATE")));
    EXPECT_EQ(f->klucz(f->tvMain->focusedRow()), 9) << "on the same record";
    // The simple print goes through its own window and never calls the PRINT_GRID action.
    EXPECT_EQ(druk->wywolania, 0);
}

// On request (TARVO_SCREENSHOTS names a folder): the list with its panel open on "Załączniki".
TEST_F(Lista, DISABLED_Zrzut)
{
    const QString folder = qEnvironmentVariable("TARVO_SCREENSHOTS");
    ASSERT_FALSE(folder.isEmpty()) << "TARVO_SCREENSHOTS names no folder";
    ewidencja(1, 1);
    auto f = otworz<ListaZDetalami>({{QStringLiteral("_@TITLE"), QStringLiteral("Urządzenia")}});
    f->pcDetails->setCurrentWidget(f->tsZalaczniki);
    f->resize(900, 600);
    f->show();
    // The height is set after show(), when the splitter has a real size to divide.
    f->UstawWysokoscSzczegolow(200);
    // Processes events for a moment, so the window is laid out and painted before the picture is
    // taken. The folder has to exist already, as saving a pixmap does not create it.
    QTest::qWait(100);
    f->grab().save(folder + QStringLiteral("/lista_szczegoly.png"));
}

// The shared footer: the count, each sum under its own format (null: plain text), the sums after
// or before the count; group footers and showing the footer only when asked.
TEST(StopkaListy, LicznikSumyGrupyIWidocznosc)
{
    using namespace vyn::widgets;
    GridTableView tv;
    // Hidden beforehand, so the test can see whether StopkaListy shows the footer: the first call
    // must leave it hidden and the second must show it.
    tv.setFooterVisible(false);
    // Covers the three ways to give a sum: a bare name gets the format with two decimals, a pair
    // brings its own format, and a null format leaves the text plain. The two false flags turn off
    // the group footers and the showing of the footer.
    StopkaListy(tv, "KOD", {"WARTOSC", {"ILOSC", "# ##0.0000"}, {"KOSZT", nullptr}}, {false, false});
    const std::vector<SummaryItem> oczekiwane = {
        {QStringLiteral("tvMainKOD"), SummaryKind::Count, QStringLiteral("# ##0 pozycji"), QString()},
        {QStringLiteral("tvMainWARTOSC"), SummaryKind::Sum, QStringLiteral("# ##0.00"), QString()},
        {QStringLiteral("tvMainILOSC"), SummaryKind::Sum, QStringLiteral("# ##0.0000"), QString()},
        {QStringLiteral("tvMainKOSZT"), SummaryKind::Sum, QString(), QString()}};
    EXPECT_EQ(tv.footerSummaries(), oczekiwane);
    EXPECT_TRUE(tv.groupSummaries().empty());
    EXPECT_FALSE(tv.isFooterVisible());

    StopkaListy(tv, "NUMER", {{"ILOSC", "# ##0"}});
    // Two entries, not six: a further call replaces the earlier summaries and does not add to
    // them.
    ASSERT_EQ(tv.footerSummaries().size(), 2u);
    EXPECT_EQ(tv.footerSummaries()[1].format, QStringLiteral("# ##0"));
    EXPECT_EQ(tv.groupSummaries(), groupSummariesOf(tv.footerSummaries(), {GroupSummaryPlace::GroupFooter}));
    EXPECT_TRUE(tv.isFooterVisible());

    // The third flag puts the sums in front, so the count moves from index 0 to index 2.
    StopkaListy(tv, "KOD", {"WARTOSC", "KOSZT"}, {true, true, true});
    ASSERT_EQ(tv.footerSummaries().size(), 3u);
    EXPECT_EQ(tv.footerSummaries()[0].column, QStringLiteral("tvMainWARTOSC"));
    EXPECT_EQ(tv.footerSummaries()[1].column, QStringLiteral("tvMainKOSZT"));
    EXPECT_EQ(tv.footerSummaries()[2].kind, SummaryKind::Count);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The list window: sizes, positions and offsets, the buttons of its modes, the two-step cancel,
// and picks through the list-window opener over a list of the test database.

#include "dialogs/UnansweredDialogs.h"
#include "ViewsTestSupport.h"
#include "LogikaZastepcza.h"

#include "CommonDbSupport.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "TreeList.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uvynOtwieracze.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"
#include "uxfrLista.h"

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

using namespace vynSqlGlobal;

constexpr int kOkno = 598;   // the view V_TEST_M under an identifier of this test (each file its own)

// A failed ASSERT leaves this helper only: the commit is skipped, but the calling test runs on.
// ModSql must report more than zero even for a DELETE on an empty table, which SetUp meets after
// the empty-list test.
void sqlListaOkno(const QString &tekst)
{
    ASSERT_GT(AppDM->DbT->ModSql(tekst), 0) << tekst.toStdString();
    AppDM->DbT->CommitTrans();
}

// The list the window hosts: the key column and KOD.
class OknoLst : public TxfmListaBazowa
{
public:
    OknoLst(int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *owner)
        : TxfmListaBazowa(logIndeks, sqlIndeks, params, owner)
    {
        cxgrMain->show();
        // One name serves as the field and, behind the prefix, as the column: "ID" gives the
        // column tvMainID, which wiersz() reads.
        for (const char *pole : {"ID", "KOD"}) {
            vyn::widgets::GridColumnSpec k;
            k.name = QStringLiteral("tvMain") + QString::fromLatin1(pole);
            k.field = QString::fromLatin1(pole);
            tvMain->addColumn(k);
        }
        rdMain->ForceOrder = QStringLiteral("ID");
    }
    // Counts the calls and adds nothing, so the autoinsert test can tell one request from two
    // while the rows stay as SetUp wrote them.
    void AddRecord(TAppMapa *, TAppMapa *) override { ++dodania; }
    int dodania = 0;

    // Turns a record id into a grid row index, or -1 when no row has it. With ids 2, 4 and 9 in ID
    // order, id 9 is row 2.
    int wiersz(int id) const
    {
        for (int r = 0; r < tvMain->rowCount(); ++r)
            if (tvMain->value(r, QStringLiteral("tvMainID")).toInt() == id)
                return r;
        return -1;
    }
};

class ListaOkno : public ::testing::Test
{
protected:
    // Runs once for the suite. The order matters: the environment and the data module must exist
    // before the view and the table take their connections from AppDM.
    static void SetUpTestSuite()
    {
        views_test::prepare();
        appDM();
        if (!AppData)
            AppData = new TAppData();
        // The view and the table share one number, so a list opened with kOkno for both its
        // indexes finds both.
        AppIF->Views.InsOvr(kOkno, widokTestowy());
        AppIF->Tables.InsOvr(kOkno,
                             new TvynTable(QStringLiteral("TEST_M"),
                                           common_db::fields({{"ID", dbfInteger}, {"KOD", dbfText}}),
                                           QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
    }

    // The view over V_TEST_M, for a slot to own.
    static TvynView *widokTestowy()
    {
        return new TvynView(QStringLiteral("V_TEST_M"),
                            common_db::fields({{"ID", dbfInteger}, {"KOD", dbfText}, {"NAZWA", dbfText}}),
                            QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
    }
    // Every test starts from the same three rows. The ids have gaps, so a row index taken for an
    // id gives a wrong result: id 2 is row 0, while row 2 is id 9.
    void SetUp() override
    {
        sqlListaOkno(QStringLiteral("DELETE FROM TEST_M"));
        // Row 2 is a product with a feature group.
        for (const char *w : {"(2, 'K2', 5)", "(4, 'K4', NULL)", "(9, 'K9', NULL)"})
            sqlListaOkno(QStringLiteral("INSERT INTO TEST_M (ID, KOD, FK_M) VALUES ") + QString::fromLatin1(w));
        // Lists opened with a kind such as WYDANIE leave their level here; without the clearing,
        // one test could open at the level another remembered.
        if (AppData)
            AppData->Wartosci().clear();
    }

    // The drill-down's lists (the stock list and the variants) over the same rows, and the products.
    static void listyCech()
    {
        // Each slot owns a view of its own: a later dictionary build replaces and destroys them one by one.
        for (const char *nazwa : {"MI_SMGPR", "MI_PCCPR"}) {
            // Both drill-down lists are built as OknoLst as well, which lista() relies on when it
            // casts the active frame.
            AppIF->ListFrames.InsOvr(views_test::id(nazwa), &UtworzRamke<OknoLst>);
            AppIF->Views.InsOvr(views_test::id(nazwa), widokTestowy());
        }
        AppIF->Tables.InsOvr(views_test::id("MI_PRD"),
                             new TvynTable(QStringLiteral("V_LO_PRODUKTY"),
                                           common_db::fields({{"ID", dbfInteger}, {"FK_CGR", dbfInteger}}),
                                           QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
    }

    // Runs the opener; while its window is shown modally, `dzialanie` acts on it.
    static int otworz(bool wybierz, TAppMapa *params, const std::function<void(TxfrLista &)> &dzialanie)
    {
        const vyn::test::DialogsRunTheirOwnLoop petla;   // the timer answers the window
        // Queued before the opener blocks, so it fires inside the loop of the modal window. The
        // action must end with the window closed, by a pick, a cancel or Zamknij(); otherwise the
        // opener never returns and the test hangs.
        QTimer::singleShot(0, [&] {
            if (auto *okno = qobject_cast<TxfrLista *>(QApplication::activeModalWidget())) {
                // Loads the rows without asking for a given id; an action that needs a certain
                // record calls Refresh(id) afterwards.
                okno->RamkaAktywna->Refresh(-1);
                dzialanie(*okno);
            }
        });
        // The result is the picked id, or 0 after Zamknij(0) or a cancel.
        return OtworzListe<OknoLst, TxfrLista>(wybierz, kOkno, kOkno, params, nullptr);
    }
    // The cast is unchecked: it holds because each list these tests open is an OknoLst or derives
    // from it. Call it anew after a change of level, as the active frame may then be another one.
    static OknoLst &lista(TxfrLista &okno) { return *static_cast<OknoLst *>(okno.RamkaAktywna); }

    vyn::test::LogikaZastepcza logika{kOkno};
    // Collects the texts of messages, so a test can compare them afterwards.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// With no main window to measure against, the size comes from the key alone, and an empty key
// gives the same 720 x 500 as "L".
TEST_F(ListaOkno, RozmiaryBezOknaGlownego)
{
    const std::pair<const char *, QSize> przypadki[] = {
        {"XS", {240, 270}}, {"S", {350, 250}}, {"M", {625, 375}}, {"L", {720, 500}}, {"", {720, 500}}};
    for (const auto &[rozmiar, oczekiwany] : przypadki) {
        TAppMapa p{{QStringLiteral("_@SIZE"), QString::fromLatin1(rozmiar)}};
        TxfrLista okno(false, false, &p, nullptr);
        EXPECT_EQ(okno.size(), oczekiwany) << rozmiar;
    }
}

// Without a size key the window takes 80% of the main window and is centred on it: 1000 x 700
// gives 800 x 560, with margins of (1000 - 800) / 2 = 100 and (700 - 560) / 2 = 70.
TEST_F(ListaOkno, PolozenieWzgledemOknaGlownegoIPrzesuniecia)
{
    QMainWindow glowne;
    glowne.resize(1000, 700);
    glowne.move(0, 0);
    glowne.show();
    {
        TAppMapa p;
        TxfrLista okno(false, false, &p, nullptr);
        EXPECT_EQ(okno.size(), QSize(800, 560));
        EXPECT_EQ(okno.pos(), QPoint(100, 70));
    }
    // Moving the main window shifts the expected position by the same amount: 100 + 50 and 70 +
    // 40.
    glowne.move(50, 40);
    {
        TAppMapa p;
        TxfrLista okno(false, false, &p, nullptr);
        EXPECT_EQ(okno.pos(), QPoint(150, 110));
    }
    {
        // "LT" ties the window to the top left corner of the main window, 20 pixels in on both
        // axes: 50 + 20 and 40 + 20.
        TAppMapa p{{QStringLiteral("_@POSITION"), QStringLiteral("LT")},
                   {QStringLiteral("_@SIZE"), QStringLiteral("S")}};
        TxfrLista okno(false, false, &p, nullptr);
        EXPECT_EQ(okno.pos(), QPoint(70, 60));
    }
    // The sum of the offsets decides: -10 and +20 both apply, +20 and -30 neither.
    const struct
    {
        const char *lewy, *gorny;
        QPoint pozycja;
    } przesuniecia[] = {{"-10", "20", {140, 130}}, {"20", "-30", {150, 110}}};
    // Worked from the centred position (150, 110): -10 + 20 is above zero, so it becomes (140,
    // 130); 20 - 30 is below zero, so it stays. INNY shows that only the offset keys are taken out
    // of the caller's map, even when the offsets are not applied.
    for (const auto &p : przesuniecia) {
        TAppMapa m{{QStringLiteral("_@LEFT_OFFSET"), QString::fromLatin1(p.lewy)},
                   {QStringLiteral("_@TOP_OFFSET"), QString::fromLatin1(p.gorny)},
                   {QStringLiteral("INNY"), QStringLiteral("1")}};
        TxfrLista okno(false, false, &m, nullptr);
        EXPECT_EQ(okno.pos(), p.pozycja) << p.lewy << " " << p.gorny;
        EXPECT_EQ(m, (TAppMapa{{"INNY", "1"}})) << "the offset keys are gone";
    }
}

// Confirming takes precedence over picking: with both flags set the buttons are those of
// confirming alone.
TEST_F(ListaOkno, PrzyciskiTrybow)
{
    const struct
    {
        bool wybor, zatwierdz;
        const char *ukryjAnuluj;
        QStringList widoczne;
    } tryby[] = {{false, false, "0", {"btZamknij"}},
                 {true, false, "0", {"btWybierz", "btAnuluj"}},
                 {true, false, "1", {"btWybierz"}},
                 {false, true, "0", {"btAnuluj", "btZatwierdz"}},
                 {true, true, "0", {"btAnuluj", "btZatwierdz"}}};
    for (const auto &t : tryby) {
        TAppMapa p{{QStringLiteral("_@HIDE_CANCEL_BUTTON"), QString::fromLatin1(t.ukryjAnuluj)}};
        TxfrLista okno(t.wybor, t.zatwierdz, &p, nullptr);
        // isVisible() is false for every child of a window that is not shown, so the window must
        // be shown before the buttons are read.
        okno.show();
        QStringList widoczne;
        // The names are gathered in the order of this list, not as they stand on screen, and the
        // comparison is sensitive to order; the expected lists above must follow it.
        for (QPushButton *b :
             {okno.btWybierz, okno.btAnuluj, okno.btZamknij, okno.btZatwierdz, okno.btSecond, okno.btCofnij})
            if (b->isVisible())
                widoczne << b->objectName();
        EXPECT_EQ(widoczne, t.widoczne) << t.wybor << t.zatwierdz << t.ukryjAnuluj;
        okno.Zamknij(0);
    }

    TAppMapa p{{QStringLiteral("_@SECOND_BUTTON"), QStringLiteral("Zatwierdź i drukuj")},
               {QStringLiteral("_@BUTTON_CAPTION"), QStringLiteral("Zapisz")},
               {QStringLiteral("_@CANCEL_BUTTON_CAPTION"), QStringLiteral("Porzuć")},
               {QStringLiteral("_@BUTTON_IMG"), QStringLiteral("x")}};
    // A caption for the second button is enough to show it. It then takes over the default role,
    // and btZatwierdz moves to its right with a gap: a second button 120 wide puts it at x = 140.
    TxfrLista okno(false, true, &p, nullptr);
    okno.show();
    EXPECT_TRUE(okno.btSecond->isVisible());
    EXPECT_EQ(okno.btSecond->text(), QStringLiteral("Zatwierdź i drukuj"));
    EXPECT_TRUE(okno.btSecond->isDefault());
    EXPECT_FALSE(okno.btZatwierdz->isDefault());
    EXPECT_EQ(okno.btZatwierdz->x(), okno.btSecond->width() + 20);
    EXPECT_EQ(okno.btZatwierdz->text(), QStringLiteral("Zapisz"));
    EXPECT_TRUE(okno.btZatwierdz->icon().isNull()) << "an image number that is no integer counts as none";
    EXPECT_EQ(okno.btAnuluj->text(), QStringLiteral("Porzuć"));
    okno.Zamknij(0);
}

// Picking from an empty list still closes the window. The opener writes the count and the
// multiselect flag into the caller's map, so both can be read after it returns.
TEST_F(ListaOkno, WyborZPustejListyDajeZero)
{
    sqlListaOkno(QStringLiteral("DELETE FROM TEST_M"));
    TAppMapa p;
    EXPECT_EQ(otworz(true, &p, [](TxfrLista &okno) { okno.Wybierz(); }), 0);
    EXPECT_EQ(AppLog::vynValue(&p, QStringLiteral("_@ITEMS_COUNT")), QStringLiteral("0"));
    EXPECT_EQ(AppLog::vynValue(&p, QStringLiteral("_@MULTISELECT")), QStringLiteral("0"));
}

TEST_F(ListaOkno, WyborTrzechWierszy)
{
    TAppMapa p{{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")}};
    EXPECT_EQ(otworz(true, &p,
                     [](TxfrLista &okno) {
                         OknoLst &l = lista(okno);
                         // Makes 4 the current record before the three rows are selected. The
                         // opener returns this id, neither the first selected (2) nor the last
                         // (9), while the whole selection goes into the map.
                         l.Refresh(4);
                         for (int id : {2, 4, 9})
                             l.tvMain->selectRow(l.wiersz(id), true);
                         okno.Wybierz();
                     }),
              4);
    EXPECT_EQ(AppLog::vynValue(&p, QStringLiteral("_@ITEMS_COUNT")), QStringLiteral("3"));
    EXPECT_EQ(AppLog::vynValue(&p, QStringLiteral("_@MULTISELECT")), QStringLiteral("1"));
    // Checks only that there are three ids separated by commas, not their order.
    EXPECT_EQ(AppLog::vynValue(&p, QStringLiteral("_@PK_LIST")).split(u',').size(), 3);
}

// With a check column and nothing checked, a pick shows a message and leaves the window open,
// unlike a pick from the empty list. The explicit Zamknij(0) then ends the loop.
TEST_F(ListaOkno, KolumnaZaznaczeniaBezZaznaczonychZostaje)
{
    TAppMapa p;
    // Starts at -1 so that an action that never ran differs from a window found closed (0) or open
    // (1).
    int poWyborze = -1;
    EXPECT_EQ(otworz(true, &p,
                     [&](TxfrLista &okno) {
                         lista(okno).AddCheckColumn();
                         okno.Wybierz();
                         poWyborze = okno.isVisible() ? 1 : 0;
                         okno.Zamknij(0);
                     }),
              0);
    EXPECT_EQ(poWyborze, 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano żadnego rekordu.")});
}

TEST_F(ListaOkno, TrybDodawaniaZostajeOtwartyIZerujeNsr)
{
    TAppMapa p{{QStringLiteral("_@XFRLISTA_DODAJ"), QStringLiteral("77")},
               {QStringLiteral("__FK_NSR"), QStringLiteral("5")}};
    std::vector<int> otwarte;
    EXPECT_EQ(otworz(true, &p,
                     [&](TxfrLista &okno) {
                         // Two rounds show that a pick does not end the adding mode. The key is
                         // set back to "5" each time, so the second round proves a change of its
                         // own and does not inherit the first one's.
                         for (int i = 0; i < 2; ++i) {
                             (*okno.Params)[QStringLiteral("__FK_NSR")] = QStringLiteral("5");
                             okno.Wybierz();
                             otwarte.push_back(okno.isVisible() && okno.Params->at(QStringLiteral("__FK_NSR")) != u"5");
                         }
                         okno.Zamknij(0);
                     }),
              0);
    EXPECT_EQ(otwarte, (std::vector<int>{1, 1}));
}

TEST_F(ListaOkno, AnulowanieDwuetapowe)
{
    TAppMapa p;
    int poPierwszym = -1;
    EXPECT_EQ(otworz(true, &p,
                     [&](TxfrLista &okno) {
                         QApplication::setActiveWindow(&okno);
                         // The first Escape has to meet the focus in the grid: it leaves the
                         // window open, and only the second one closes it.
                         lista(okno).cxgrMain->setFocus();
                         QTest::qWait(10);
                         QTest::keyClick(&okno, Qt::Key_Escape);
                         poPierwszym = okno.isVisible() ? 1 : 0;
                         QTest::qWait(10);
                         // This key press must close the window, as nothing after it does; the
                         // opener then returns 0.
                         QTest::keyClick(&okno, Qt::Key_Escape);
                     }),
              0);
    EXPECT_EQ(poPierwszym, 1);
}

// A window that stays on top is not modal: the opener returns -1 at once and the window lives on
// without it.
TEST_F(ListaOkno, NaWierzchuZwalniaSieSamo)
{
    TAppMapa p{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((OtworzListe<OknoLst, TxfrLista>(false, kOkno, kOkno, &p, nullptr)), -1);
    QPointer<TxfrLista> okno;
    // The opener hands back no pointer, so the window is looked up among the visible top-level
    // ones. QPointer turns null once the window is destroyed, which the last check relies on.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *l = qobject_cast<TxfrLista *>(w); l && l->isVisible())
            okno = l;
    ASSERT_FALSE(okno.isNull());
    EXPECT_TRUE(okno->windowFlags() & Qt::WindowStaysOnTopHint);
    // The window outlives the call that opened it, so its parameters must live in the window and
    // not in the caller's map.
    EXPECT_EQ(okno->Params, &okno->OwnParams);
    okno->Zamknij(0);
    // Lets the event loop run, so that a deletion put off until then has taken place before the
    // check.
    QTest::qWait(20);
    EXPECT_TRUE(okno.isNull());
}

// Follows one window through its levels: picking product 2 leads to level 1, Escape back to 0, a
// second pick of 2 to level 1 again, and picking 4 there closes with 4. What is remembered is the
// last level and base product, under keys that begin with the kind, here WYDANIE.
TEST_F(ListaOkno, CechyWariantyCofnijIZapamietanyPoziom)
{
    listyCech();
    const vyn::test::LogikaZastepcza produkty{views_test::id("MI_PRD")};   // the logic of the drill-down's lists
    TAppMapa p{{QStringLiteral("WYDANIE"), QStringLiteral("1")}};
    struct
    {
        // The starting values differ from the expected ones, so a step that never ran cannot pass.
        int poziom = -2;
        bool cofnij = false;
        QString bazowy;
        int poziomPoEscape = -2;
        bool cofnijPoEscape = true;
    } stan;
    EXPECT_EQ(otworz(true, &p,
                     [&](TxfrLista &okno) {
                         lista(okno).Refresh(2);
                         okno.Wybierz();   // product 2 has features: its variants
                         stan.poziom = okno.Poziom;
                         stan.cofnij = okno.btCofnij->isVisible();
                         stan.bazowy = AppLog::vynValue(okno.Params, QStringLiteral("ID_PRD_BAZOWY"));
                         okno.reject();   // Escape steps back
                         stan.poziomPoEscape = okno.Poziom;
                         stan.cofnijPoEscape = okno.btCofnij->isVisible();
                         lista(okno).Refresh(2);
                         okno.Wybierz();
                         lista(okno).Refresh(4);
                         okno.Wybierz();   // a variant without features closes with its id
                     }),
              4);
    EXPECT_EQ(stan.poziom, 1);
    EXPECT_TRUE(stan.cofnij);
    EXPECT_EQ(stan.bazowy, QStringLiteral("2"));
    EXPECT_EQ(stan.poziomPoEscape, 0);
    EXPECT_FALSE(stan.cofnijPoEscape);
    EXPECT_EQ(AppData->Wartosci()[QStringLiteral("WYDANIE_POZIOM")], QStringLiteral("1"));
    EXPECT_EQ(AppData->Wartosci()[QStringLiteral("WYDANIE_ID_PRD_BAZOWY")], QStringLiteral("2"));
    EXPECT_FALSE(AppData->Wartosci().count(QStringLiteral("PRZYJECIE_POZIOM")));
}

namespace {

// A list that reads its rows before it is shown (as the main lists do): it stands on product 2.
class OdswiezanaLst : public OknoLst
{
public:
    using OknoLst::OknoLst;
    // The rows are read after the base class has prepared the list, so a current product already
    // exists when the remembered level is entered again.
    void BeforeShow() override
    {
        OknoLst::BeforeShow();
        Refresh(-1);
    }
};

}   // namespace

TEST_F(ListaOkno, ZapamietanyPoziomCechPrzyOtwarciu)
{
    listyCech();
    const vyn::test::LogikaZastepcza produkty{views_test::id("MI_PRD")};   // the logic of the drill-down's lists
    const struct
    {
        const char *rodzaj;
        const char *poziom;
        const char *bazowy;
        int oczekiwany;
    } przypadki[] = {
        {"WYDANIE", "1", "2", 1},
        {"PRZYJECIE", "1", "9", 1},   // the level is re-entered from the list's row, not the remembered product
        {"WYDANIE", "0", "2", 0},
    };
    // In the second case 9 is remembered, yet the base product is 2, the row the list stands on.
    // At level 0 nothing is entered, so there is no base product and no button to step back.
    for (const auto &c : przypadki) {
        const QString rodzaj = QString::fromLatin1(c.rodzaj);
        SCOPED_TRACE(c.rodzaj + std::string(" ") + c.poziom + " " + c.bazowy);
        // Each case must see only its own two values, not those left by the case before it.
        AppData->Wartosci().clear();
        AppData->Wartosci()[rodzaj + QStringLiteral("_POZIOM")] = QString::fromLatin1(c.poziom);
        AppData->Wartosci()[rodzaj + QStringLiteral("_ID_PRD_BAZOWY")] = QString::fromLatin1(c.bazowy);
        TAppMapa p{{rodzaj, QStringLiteral("1")}};
        int poziom = -2;
        bool cofnij = false;
        QString bazowy;
        const vyn::test::DialogsRunTheirOwnLoop petla;   // the timer answers the window
        // Does not go through otworz(), which opens a plain OknoLst and refreshes it before the
        // action; here the state must be read just as the window opened.
        QTimer::singleShot(0, [&] {
            if (auto *okno = qobject_cast<TxfrLista *>(QApplication::activeModalWidget())) {
                poziom = okno->Poziom;
                cofnij = okno->btCofnij->isVisible();
                bazowy = AppLog::vynValue(okno->Params, QStringLiteral("ID_PRD_BAZOWY"));
                okno->Zamknij(0);
            }
        });
        OtworzListe<OdswiezanaLst, TxfrLista>(true, kOkno, kOkno, &p, nullptr);
        EXPECT_EQ(poziom, c.oczekiwany);
        EXPECT_EQ(cofnij, c.oczekiwany == 1);
        // An empty QString equals a null one, so this holds whether the value is missing or blank.
        EXPECT_EQ(bazowy, c.oczekiwany == 1 ? QStringLiteral("2") : QString());
    }
}

TEST_F(ListaOkno, AutoinsertRazPrzyPierwszejAktywacji)
{
    TAppMapa p{{QStringLiteral("_@AUTOINSERT"), QStringLiteral("1")}};
    int dodania = -1;
    otworz(true, &p, [&](TxfrLista &okno) {
        QApplication::setActiveWindow(&okno);
        QTest::qWait(20);
        // Takes the activation away so that the next call is a real second activation; the count
        // must still be 1 after it.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&okno);
        QTest::qWait(20);
        // Read before the window closes, while its list still exists.
        dodania = lista(okno).dodania;
        okno.Zamknij(0);
    });
    EXPECT_EQ(dodania, 1);
}

TEST_F(ListaOkno, EnterWDrzewieGrupNieWybiera)
{
    TAppMapa p;
    bool otwarte = false;
    EXPECT_EQ(otworz(true, &p,
                     [&](TxfrLista &okno) {
                         QApplication::setActiveWindow(&okno);
                         // A hidden widget cannot receive the focus, so the filter panel is shown
                         // before its tree is given it.
                         lista(okno).paFilter->show();
                         lista(okno).tlFilter->treeView()->setFocus();
                         QTest::qWait(10);
                         // With the focus in the group tree the pick must do nothing: the window
                         // stays open, and the 0 comes from Zamknij(0) below.
                         okno.Wybierz();
                         otwarte = okno.isVisible();
                         okno.Zamknij(0);
                     }),
              0);
    EXPECT_TRUE(otwarte);
}

// The DISABLED_ prefix keeps it out of normal runs; googletest runs it only when disabled tests
// are asked for. It takes a picture and checks nothing about the window.
TEST_F(ListaOkno, DISABLED_Zrzut)
{
    const QString folder = qEnvironmentVariable("TARVO_SCREENSHOTS");
    ASSERT_FALSE(folder.isEmpty()) << "TARVO_SCREENSHOTS names no folder";
    TAppMapa p{{QStringLiteral("_@SIZE"), QStringLiteral("M")}};
    otworz(true, &p, [folder](TxfrLista &okno) {
        // Gives the window time to lay itself out and paint before it is grabbed.
        QTest::qWait(100);
        // Saving creates no directories, so the folder must already exist.
        okno.grab().save(folder + QStringLiteral("/lista_okno_wybor.png"));
        okno.Zamknij(0);
    });
}

}   // namespace

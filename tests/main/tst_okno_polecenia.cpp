// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu commands (warehouse switch, list items, product-group popups), its clock
// and keep-alive, its closing, the reminder and failure strips, the navigation-bar layout with the
// favourites, and the skins.
#include "OknoTestSupport.h"
#include "IniFile.h"
#include "ucxPageControlFrameController.h"
#include "ufrMainElementy.h"
#include "uRejestracja.h"
#include "uvynFrame.h"
#include "uvynTable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStatusBar>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// ---- Main-menu commands ----

TEST_F(Otwieranie, ZmianaMagazynuBezWyboruZJednymIZListy)
{
    // Two more warehouses beside those of the test database, so that there is more than one to
    // switch to.
    exec(QStringLiteral(
        "UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (921, 'DRUGI', 'D2') MATCHING (ID)"));
    exec(QStringLiteral(
        "UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (922, 'TRZECI', 'D3') MATCHING (ID)"));
    // The parameters of each opened list, and the number the list answers with: 0 stands for a
    // cancelled choice, any other for the chosen warehouse.
    std::vector<TAppMapa> listy;
    int odpowiedz = 0;
    // Stands in for the selection list. It checks the arguments, keeps a copy of the parameters
    // and returns the answer as it is at the time of the call, so the test changes the choice by
    // setting the variable.
    AppIF->ListWindows.InsOvr(idx("MI_MGZ"), [&](bool wybierz, int logika, int sql, TAppMapa *p, QWidget *owner) {
        EXPECT_TRUE(wybierz);
        EXPECT_EQ(logika, idx("MI_MGZ"));
        EXPECT_EQ(sql, idx("MI_MGZ"));
        EXPECT_EQ(owner, okno.get());
        listy.push_back(*p);
        return odpowiedz;
    });
    // The numbers and codes of the warehouses as one text. Compared again at the end, it shows
    // that switching changes the session and not the table.
    const QVariant przed = wartosc(QStringLiteral("SELECT LIST(ID || KOD) FROM MAGAZYNY"));

    okno->UstawMagazyn(921);
    EXPECT_EQ(okno->Sekcja(3), "DRUGI");
    EXPECT_EQ(AppData->Val(3, QStringLiteral("KOD")), "DRUGI");
    // The list is opened only when there is more than one other warehouse, a condition of the test
    // rather than a result; the next test covers one and none.
    const int inne = wartosc(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY WHERE ID <> 921")).toInt();
    ASSERT_GT(inne, 1);
    okno->KliknijElement(QStringLiteral("miZmienMagazyn"));   // cancelled
    ASSERT_EQ(listy.size(), 1u);
    // The current warehouse is passed as the one to leave out, so the user is not offered the
    // place he is already in. After the cancelled choice the window still shows it.
    EXPECT_EQ(listy[0][QStringLiteral("BEZ_MGZ_ID")], "921");
    EXPECT_EQ(okno->Sekcja(3), "DRUGI");
    // The next opening of the list answers 922, and both the status section and section 3 of the
    // data have to follow.
    odpowiedz = 922;
    okno->ZmienMagazyn();
    EXPECT_EQ(okno->Sekcja(3), "TRZECI");
    EXPECT_EQ(AppData->Val(3, QStringLiteral("ID")), "922");

    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(ID || KOD) FROM MAGAZYNY")), przed);
    // The entry refers to local variables of this test, so it must not stay in the registry.
    AppIF->ListWindows.Del(idx("MI_MGZ"));
}

TEST_F(Otwieranie, ZmianaMagazynuZJednymInnymLubZadnym)
{
    // Leaves one warehouse, and with the row inserted next there are two: the current one and a
    // single other.
    exec(QStringLiteral("DELETE FROM MAGAZYNY WHERE ID > 1"));
    exec(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (931, 'JEDYNY', 'J1')"));
    // Set if the selection list is opened at all; neither of the two cases below may do so.
    bool lista = false;
    AppIF->ListWindows.InsOvr(idx("MI_MGZ"), [&](bool, int, int, TAppMapa *, QWidget *) {
        lista = true;
        return 0;
    });
    okno->UstawMagazyn(1);
    // From warehouse 1 the only other is 931, so it is taken without asking.
    okno->ZmienMagazyn();
    EXPECT_EQ(okno->Sekcja(3), "JEDYNY");
    // Now there is no other warehouse. The switch has to leave warehouse 1 in place, in the status
    // section and in the data alike.
    exec(QStringLiteral("DELETE FROM MAGAZYNY WHERE ID = 931"));
    okno->UstawMagazyn(1);
    const QString glowny = okno->Sekcja(3);
    okno->ZmienMagazyn();
    EXPECT_EQ(okno->Sekcja(3), glowny);
    EXPECT_EQ(AppData->Val(3, QStringLiteral("ID")), "1");
    EXPECT_FALSE(lista);
    AppIF->ListWindows.Del(idx("MI_MGZ"));
}

TEST_F(Otwieranie, PozycjeMenuOtwierajaListeTaguBezParametrow)
{
    const auto menu = tarvo::glowne::ElementyMenu();
    for (const char *nazwa : tarvo::glowne::ListyMenu()) {
        // The names are plain C strings from two tables, so they are compared by content; equal
        // names may lie at different addresses.
        const auto e =
            std::find_if(menu.begin(), menu.end(), [&](const auto &m) { return qstrcmp(m.nazwa, nazwa) == 0; });
        // Fatal, because the iterator is dereferenced in the lines after it.
        ASSERT_NE(e, menu.end()) << nazwa;
        // A tag of zero opens nothing, as the test of commands shows, so an item in this list must
        // have a positive one.
        ASSERT_GT(e->tag, 0) << nazwa;
        okno->KliknijElement(QString::fromLatin1(nazwa));
        Mapa m = jedyne();
        const QString tag = QString::number(e->tag);
        // For these items the tag serves as all three indexes, so the list, its logic and its SQL
        // come from the same entry.
        EXPECT_EQ(m["_@MAIN_INDEX"], tag) << nazwa;
        EXPECT_EQ(m["_@LOGIC_INDEX"], tag) << nazwa;
        EXPECT_EQ(m["_@SQL_INDEX"], tag) << nazwa;
        EXPECT_EQ(m.size(), 6u) << nazwa;   // the controller's keys only
    }
    // Guards the loop above, which would pass without checking anything if the list were empty.
    EXPECT_EQ(tarvo::glowne::ListyMenu().size(), 36u);

    // These two items differ from the plain ones: they send parameters of their own besides the
    // indexes.
    okno->KliknijElement(QStringLiteral("miGcn"));
    Mapa m = jedyne();
    EXPECT_EQ(m["_@MAIN_INDEX"], "171");
    EXPECT_EQ(m["TYP"], "0");
    EXPECT_EQ(m["_@TITLE"], QStringLiteral(" · GRUPY CENOWE ASORTYMENTU · "));
    okno->KliknijElement(QStringLiteral("miGpr"));
    m = jedyne();
    EXPECT_EQ(m["_@MAIN_INDEX"], "102");
    EXPECT_EQ(m["_@FORCE_TABLE"], "1");
}

TEST_F(Otwieranie, UstawieniaPrzezOtwieraczeIObiektyLogiki)
{
    // Each call of an edit window, as the index it was given and the number of the record, and the
    // result it returns.
    std::vector<std::pair<int, QString>> edycje;
    int wynik = 0;
    // One opener serves both entries, so the recorded index shows how each was called. It returns
    // the result as it stands at the call, which lets the test play a cancelled and a saved edit.
    const auto opener = [&](int indeks, bool edycja, const QString &id, TAppMapa *, TAppMapa *, QWidget *owner) {
        EXPECT_TRUE(edycja);
        EXPECT_EQ(owner, okno.get());
        edycje.emplace_back(indeks, id);
        return wynik;
    };
    AppIF->Edits.InsOvr(idx("MI_FRM"), opener);
    AppIF->Edits.InsOvr(idx("MI_UST"), opener);
    // Loads the row of system constants into the application data, as the company's number for the
    // first command is taken from there.
    AppIF->Tables.Val(idx("MI_SSS"))->SelectRecordPk(&AppData->Systemowe(), QStringLiteral("1"), true);
    okno->KliknijElement(QStringLiteral("miPieczatka"));
    ASSERT_EQ(edycje.size(), 1u);
    // The opener is registered under MI_FRM but receives the index MI_KNT: the company is edited
    // as a record of that table, with the number from KNT_FIRMA.
    EXPECT_EQ(edycje[0].first, idx("MI_KNT"));
    EXPECT_EQ(edycje[0].second,
              wartosc(QStringLiteral("SELECT KNT_FIRMA FROM STALE_SYSTEMOWE WHERE ID = 1")).toString());

    // Advanced settings are read again only after a positive result.
    AppData->Ustawienia().clear();
    // The opener still returns 0, so the settings emptied above have to stay empty; after the
    // second click, with result 1, they are filled.
    okno->KliknijElement(QStringLiteral("miUst_Zaawansowane"));
    EXPECT_TRUE(AppData->Ustawienia().empty());
    wynik = 1;
    okno->KliknijElement(QStringLiteral("miUst_Zaawansowane"));
    // One call for miPieczatka and two for the settings.
    ASSERT_EQ(edycje.size(), 3u);
    EXPECT_EQ(edycje[2], std::make_pair(idx("MI_UST"), QStringLiteral("1")));
    EXPECT_EQ(AppData->Val(7, QStringLiteral("ID")), "1");
    // Both entries refer to local variables and are removed before these go out of scope.
    AppIF->Edits.Del(idx("MI_FRM"));
    AppIF->Edits.Del(idx("MI_UST"));

    // A missing entry is not called.
    TLog *knf = AppIF->Logs.Val(idx("MI_KNF"));
    // The pointer was kept above so that the same object can go back after the click; until then
    // the entry is missing and the command must answer with the message and not a call.
    AppIF->Logs.Del(idx("MI_KNF"));
    komunikaty.expect(QStringLiteral("Ta funkcja nie jest jeszcze dostępna w tym programie."));
    okno->KliknijElement(QStringLiteral("miKnf"));
    AppIF->Logs.InsOvr(idx("MI_KNF"), knf);
    EXPECT_TRUE(rejestrator->zadania.empty());
}

TEST_F(Otwieranie, PopupProdukcjiWedlugGrup)
{
    // Without an active product group there is nothing to choose, so the command neither requests
    // a frame nor fills the menu.
    exec(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NIEAKTYWNY = 1 WHERE PRODUKT = 1"));
    okno->WykonajPolecenie(1002);
    EXPECT_TRUE(rejestrator->zadania.empty());
    EXPECT_TRUE(okno->pmProdukcja->actions().isEmpty());

    // With exactly one active group the menu is skipped: the frame opens at once with that group
    // in FK_GPR.
    exec(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT) VALUES (941, 'gamma', 1)"));
    // The two commands choose from the same groups but open different frames, 1002 that of
    // MI_ZPRPZ and 1004 that of MI_ZPR2.
    for (const auto &[polecenie, identyfikator] : {std::pair{1002, "MI_ZPRPZ"}, std::pair{1004, "MI_ZPR2"}}) {
        okno->WykonajPolecenie(polecenie);
        Mapa m = jedyne();
        EXPECT_EQ(m["_@MAIN_INDEX"], QString::number(idx(identyfikator))) << polecenie;
        EXPECT_EQ(m["FK_GPR"], "941") << polecenie;
        EXPECT_TRUE(okno->pmProdukcja->actions().isEmpty());
    }

    // The codes mix upper and lower case to show that sorting ignores it: by character codes
    // "Beta" would come before "alfa". The inactive "delta" must be left out.
    exec(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT) VALUES (942, 'Beta', 1)"));
    exec(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT) VALUES (943, 'alfa', 1)"));
    exec(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT, NIEAKTYWNY) VALUES (944, 'delta', 1, 1)"));
    // The menu's tag tells which frame its items open; with 20 it is the frame that command 1004
    // opened above.
    okno->pmProdukcja->setProperty("tag", 20);
    EXPECT_EQ(okno->pmProdukcjaPopup(), 0);
    QStringList pozycje;
    for (const QAction *a : okno->pmProdukcja->actions())
        pozycje << a->text();
    EXPECT_EQ(pozycje, (QStringList{"alfa", "Beta", "gamma"}));
    // Position 1 in the sorted menu is "Beta", group 942, although it was inserted before "alfa".
    okno->pmProdukcja->actions().at(1)->trigger();
    Mapa m = jedyne();
    EXPECT_EQ(m["_@MAIN_INDEX"], QString::number(idx("MI_ZPR2")));
    EXPECT_EQ(m["FK_GPR"], "942");
    okno->pmProdukcja->hide();

    // Removes the groups of this test and makes the original ones active again, for the tests that
    // follow.
    exec(QStringLiteral("DELETE FROM GRUPA_PRODUKTOWA WHERE ID > 940"));
    exec(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NIEAKTYWNY = 0 WHERE PRODUKT = 1"));
}

TEST_F(Otwieranie, PopupSprzedazyBezGrupPokazujeKomunikat)
{
    // A negative result reports that no menu was shown; the message gives the reason, and no frame
    // is requested.
    EXPECT_LT(okno->pmGprPopup(), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie można złożyć zamówienia, ponieważ nie zdefiniowano żadnego asortymentu "
                                         "handlowego.")});
    EXPECT_TRUE(rejestrator->zadania.empty());
}

// ---- Clock, keep-alive, closing ----

TEST_F(Otwieranie, ZegarIMruganiePaskow)
{
    // The window takes the time from this replaceable function, so the text in the status bar can
    // be compared exactly. One-digit parts are padded, hence 09:05:02.
    okno->Teraz = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 2)); };
    // The version panel is remembered to show that a tick of the clock leaves it alone.
    const QString wersja = okno->PanelStatusu(1);
    okno->tiCzasTimer();
    EXPECT_EQ(okno->PanelStatusu(0), "2024-03-07,  09:05:02");
    EXPECT_EQ(okno->PanelStatusu(1), wersja);
    EXPECT_FALSE(okno->laPrzypomnienia->autoFillBackground());
    EXPECT_FALSE(okno->laAwarie->autoFillBackground());

    // Only a strip that is shown blinks. Both are hidden at the first tick and stay unfilled; now
    // the failure strip turns filled, then unfilled, while the hidden reminder strip does not
    // change.
    okno->paAwarie->show();
    okno->tiCzasTimer();
    EXPECT_TRUE(okno->laAwarie->autoFillBackground());
    EXPECT_FALSE(okno->laPrzypomnienia->autoFillBackground());
    okno->tiCzasTimer();
    EXPECT_FALSE(okno->laAwarie->autoFillBackground());
    EXPECT_TRUE(okno->tiCzas->isActive());
    EXPECT_EQ(okno->tiCzas->interval(), 1000);
}

TEST_F(Okno, PodtrzymanieNaPolaczeniuTimera)
{
    auto okno = pokazane();
    const QString logowanie = AppData->Val(6, QStringLiteral("LGW_ID"));
    ASSERT_FALSE(logowanie.isEmpty());
    // A date far in the past makes any later write to the record visible by its year alone.
    exec(QStringLiteral("UPDATE LOGOWANIA SET AKTYWNY = TIMESTAMP '2001-01-01 00:00:00'"));
    // One second after midnight on another day: the same tick that keeps the login alive must also
    // move the program's date and its status section.
    okno->Teraz = [] { return QDateTime(QDate(2030, 5, 6), QTime(0, 0, 1)); };
    okno->tmrLoginTimer();
    EXPECT_EQ(AppData->Data.date(), QDate(2030, 5, 6));
    EXPECT_EQ(okno->Sekcja(4), vyn::rtl::DateToStr(QDate(2030, 5, 6)));
    EXPECT_GT(
        wartosc(QStringLiteral("SELECT AKTYWNY FROM LOGOWANIA WHERE ID = ") + logowanie).toDateTime().date().year(),
        2001);
    // The timer works on a connection of its own, separate from the program's main one.
    EXPECT_NE(AppDM->dbTTimer, AppDM->DbT);

    exec(QStringLiteral("UPDATE LOGOWANIA SET AKTYWNY = TIMESTAMP '2001-01-01 00:00:00'"));
    // Without a login number the date still moves on to the next day, but there is no record to
    // keep alive, so the old year has to remain.
    AppData->Sesja().erase(QStringLiteral("LGW_ID"));
    okno->Teraz = [] { return QDateTime(QDate(2030, 5, 7), QTime(0, 0, 1)); };
    okno->tmrLoginTimer();
    EXPECT_EQ(AppData->Data.date(), QDate(2030, 5, 7));
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT AKTYWNY FROM LOGOWANIA WHERE ID = ") + logowanie).toDateTime().date().year(),
        2001);
    // The number goes back into the session so that the closing below finds its record.
    AppData->Sesja()[QStringLiteral("LGW_ID")] = logowanie;
    okno->close();
    RegisterActionsAndModules();
}

// A frame whose release is written down with the close steps.
QStringList kroki;

// Adds to the plain frame nothing but a note of its release; the constructor just passes its
// arguments on.
class RamkaZakladki : public TvynFrame
{
public:
    RamkaZakladki(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
        : TvynFrame(std::move(params), std::move(objects), owner)
    {}
    // Writes one entry per frame, so the number of entries tells how many pages were released.
    void BeforeDestroy() override { kroki << QStringLiteral("BeforeDestroy"); }
};

// A logic object whose slot 1 writes its step and the login number it sees.
class Sprzatanie : public TLog
{
public:
    explicit Sprzatanie(QString nazwa, int wynik) : TLog(-1)
    {
        // The name and the result are captured by value, as the function is called long after the
        // constructor has returned.
        UstawOperacje(1, [nazwa, wynik](TAppMapa *, QWidget *, int, TAppMapa *) {
            // The login number is read when the slot runs, so the entry shows whether it is still
            // known after the logout.
            kroki << nazwa + u' ' + AppData->Val(8, QStringLiteral("ID"));
            return wynik;
        });
    }
};

TEST_F(Okno, ZamykanieZamykaZakladkiPrzedWylogowaniem)
{
    auto okno = pokazane();
    // A real controller on the window's pages takes the recorder's place, since only real pages
    // can show the order of their release.
    TcxPageControlFrameController kontroler(okno->cxPageControl1);
    IF->FrameControllers.InsOvr(QStringLiteral("MAIN"), &kontroler);
    for (int n = 951; n <= 955; ++n) {
        // The creator is registered under the name that OtworzRamke builds from the number, such
        // as MI_951_FRAME_CREATE, which is how the request finds it.
        IF->ActReg(QStringLiteral("MI_%1_FRAME_CREATE").arg(n), vynNew<TvynFrameCreator<RamkaZakladki>>());
        okno->OtworzRamke(n, -2, nullptr, -2);
    }
    EXPECT_EQ(okno->cxPageControl1->count(), 5);
    const QString logowanie = AppData->Val(6, QStringLiteral("LGW_ID"));
    // The two objects answer 1 and -1. The negative result must not keep the window from closing
    // or the registry from being emptied.
    AppIF->Logs.InsOvr(idx("MI_ZPT"), new Sprzatanie(QStringLiteral("ZPT"), 1));
    AppIF->Logs.InsOvr(idx("MI_MRP"), new Sprzatanie(QStringLiteral("MRP"), -1));
    TLog *lgw = AppIF->Logs.Val(idx("MI_LGW"));
    // Wraps the real logout so that its place among the close steps is recorded while the record
    // is still closed in the database.
    struct Wylogowanie : TLog
    {
        TLog *prawdziwy;
        explicit Wylogowanie(TLog *p) : TLog(-1), prawdziwy(p)
        {
            // Notes the step first, then passes the arguments on unchanged and returns the real
            // result, so the window sees an ordinary logout.
            UstawOperacje(1, [this](TAppMapa *a, QWidget *o, int i, TAppMapa *w) {
                kroki << QStringLiteral("Wyloguj");
                return prawdziwy->Operacja(1, a, o, i, w);
            });
        }
        // The wrapper has taken the real object's place in the registry, so nothing else there
        // releases it.
        ~Wylogowanie() override { delete prawdziwy; }
    };
    AppIF->Logs.InsOvr(idx("MI_LGW"), new Wylogowanie(lgw));
    // The folders under the configuration folder, as the login sets them.
    AppIF->AppConst->SetPaths(QDir::currentPath() + QStringLiteral("/kfg"));
    const QString uklad = okno->PlikUkladuNawigacji();
    ASSERT_FALSE(uklad.isEmpty());
    // The layout is not saved into a missing folder, so the folder is made here. The old file is
    // removed next, so that its presence after closing proves the save.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(uklad).path()));
    QFile::remove(uklad);
    // The list is shared by the whole file; emptied, it holds only the steps of the closing below.
    kroki.clear();

    okno->close();
    // The controller is a local object, so the recorder gets its place back before the checks, one
    // of which is followed by code that runs after this test.
    IF->FrameControllers.InsOvr(QStringLiteral("MAIN"), rejestrator);
    // The pages go first, while the user is still logged in, then comes the logout and then the
    // two objects. Both still see the login number, so the logout must not clear it from section
    // 8.
    EXPECT_EQ(kroki,
              (QStringList{"BeforeDestroy", "BeforeDestroy", "BeforeDestroy", "BeforeDestroy", "BeforeDestroy",
                           "Wyloguj", "ZPT " + logowanie, "MRP " + logowanie}));
    EXPECT_EQ(okno->cxPageControl1->count(), 0);
    EXPECT_TRUE(QFileInfo::exists(uklad));
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT COUNT(*) FROM LOGOWANIA WHERE WYLOGOWANO IS NOT NULL AND ID = ") + logowanie)
            .toInt(),
        1);
    // No logic object may outlive the window in the registry; the registration after the loop
    // fills it again for the next test.
    for (int i = 0; i < AppIF->Logs.Size(); ++i)
        EXPECT_FALSE(AppIF->Logs.Exs(i)) << i;
    RegisterActionsAndModules();
}

TEST_F(Okno, ZamykanieBezModulowIPrzyNieudanymWylogowaniu)
{
    auto okno = pokazane();
    // Closing has to manage without the objects whose slots it would call.
    AppIF->Logs.Del(idx("MI_ZPT"));
    AppIF->Logs.Del(idx("MI_MRP"));
    AppData->Sesja()[QStringLiteral("LGW_ID")] = QStringLiteral("999999");   // no such record: -902
    komunikaty.clear();
    komunikaty.expect(QStringLiteral("Błąd przy wylogowaniu!"));
    okno->close();
    // The failed logout is reported, but it does not hold the window open, and the registry is
    // emptied as after a normal one.
    EXPECT_FALSE(okno->isVisible());
    for (int i = 0; i < AppIF->Logs.Size(); ++i)
        EXPECT_FALSE(AppIF->Logs.Exs(i)) << i;
    RegisterActionsAndModules();
}

// ---- Reminder and failure strips ----

// The calendar's logic object: slot 4 answers the number of due reminders it is given.
class Kalendarz : public TLog
{
public:
    Kalendarz() : TLog(-1)
    {
        // Reads the member at each call, so a test changes the number and refreshes the strip
        // without registering the object again.
        UstawOperacje(4, [this](TAppMapa *, QWidget *, int, TAppMapa *) { return przypomnienia; });
    }
    int przypomnienia = 0;
};

// Prepares the window for the two strips: a calendar that gives a chosen number, the refresh
// commands, one machine and an empty table of failure reports.
class Paski : public Otwieranie
{
protected:
    void SetUp() override
    {
        // The base class comes first, because it makes the window used below.
        Otwieranie::SetUp();
        kln = new Kalendarz();
        AppIF->Logs.InsOvr(idx("MI_KLN"), kln);
        // The global pointer to the main window is set before the refresh commands are registered,
        // and taken back in TearDown, as the window belongs to the fixture.
        frMain = okno.get();
        okno->RejestrujOdswiezanie();
        // The reports need a machine to refer to; zgloszenie gives each of them this number, 961.
        exec(QStringLiteral("UPDATE OR INSERT INTO MASZYNY (ID, KOD, FK_KNT_PRODUCENT, FK_MSZ_WLT_CENA_ZAKUPU, "
                            "FK_MSZ_WLT_WARTOSC) VALUES (961, 'M1', 1, 1, 1) MATCHING (ID)"));
        exec(QStringLiteral("DELETE FROM SERWIS_ZGLOSZENIA"));
    }
    void TearDown() override
    {
        frMain = nullptr;
        // Out of the registry first and then deleted, so no entry points to a released object.
        AppIF->Logs.Del(idx("MI_KLN"));
        delete kln;
    }
    // Adds a report on machine 961. A status of 0 counts as an open failure in the strip, 1 does
    // not.
    void zgloszenie(int id, int status)
    {
        exec(
            QStringLiteral("INSERT INTO SERWIS_ZGLOSZENIA (ID, FK_SZG_PRC, FK_SZG_MSZ, STATUS) VALUES (%1, 1, 961, %2)")
                .arg(id)
                .arg(status));
    }
    Kalendarz *kln = nullptr;
};

TEST_F(Paski, Przypomnienia)
{
    // With no reminders the strip has its text but stays hidden.
    okno->OdswiezPrzypomnienia();
    EXPECT_EQ(okno->laPrzypomnienia->text(), "Brak przypomnień");
    EXPECT_TRUE(okno->paPow->isHidden());
    kln->przypomnienia = 3;
    // The strip is refreshed by the command's name, the way other parts can ask for it without
    // knowing the window.
    IF->Exe(QStringLiteral("REFRESH_PRZYPOMNIENIA"));
    EXPECT_EQ(okno->laPrzypomnienia->text(), "PRZYPOMNIENIA (3)");
    EXPECT_FALSE(okno->paPow->isHidden());
    // The strip appears in its filled state at once, without waiting for a tick of the clock.
    EXPECT_TRUE(okno->laPrzypomnienia->autoFillBackground());

    okno->laPrzypomnieniaClick();
    Mapa m = jedyne();
    EXPECT_EQ(m["_@MAIN_INDEX"], QString::number(idx("MI_KLN_TREE")));
    EXPECT_EQ(m["TITLE"], "PRZYPOMNIENIA");
}

TEST_F(Paski, Awarie)
{
    // Two open reports and one that is not, so the count has to be 2 and not 3.
    zgloszenie(1, 0);
    zgloszenie(2, 0);
    zgloszenie(3, 1);
    // Neither right is enough alone: with UPR_MSZ_ZAW the strip has just its heading, and with
    // UPR_MSZ_ZLC it reports no failures although two are open. Only both together give "AWARIE
    // (2)" and show the strip.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_MSZ_ZAW");
    okno->OdswiezAwarie();
    EXPECT_EQ(okno->laAwarie->text(), "Awarie");
    EXPECT_TRUE(okno->paAwarie->isHidden());

    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_MSZ_ZLC");
    okno->OdswiezAwarie();
    EXPECT_EQ(okno->laAwarie->text(), "Brak awarii");
    EXPECT_TRUE(okno->paAwarie->isHidden());

    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_MSZ_ZLC;UPR_MSZ_ZAW");
    okno->OdswiezAwarie();
    EXPECT_EQ(okno->laAwarie->text(), "AWARIE (2)");
    EXPECT_FALSE(okno->paAwarie->isHidden());
    // Both strips shown, in their two blink states, to look at.
    kln->przypomnienia = 3;
    okno->OdswiezPrzypomnienia();
    okno->paNavBar->show();
    okno->grab().save(QStringLiteral("okno_paski_1.png"));
    okno->tiCzasTimer();
    okno->grab().save(QStringLiteral("okno_paski_2.png"));
    // With no open report left, the refresh by name brings back the empty text and hides the strip
    // again.
    exec(QStringLiteral("UPDATE SERWIS_ZGLOSZENIA SET STATUS = 1"));
    IF->Exe(QStringLiteral("REFRESH_AWARIE"));
    EXPECT_EQ(okno->laAwarie->text(), "Brak awarii");
    EXPECT_TRUE(okno->paAwarie->isHidden());

    // The click works whatever the count is; here it is zero.
    okno->laAwarieClick();
    Mapa m = jedyne();
    EXPECT_EQ(m["_@MAIN_INDEX"], QString::number(idx("MI_MSZ_DO_ZROBIENIA_TREE")));
    EXPECT_EQ(m["TITLE"], "DO ZROBIENIA");
}

// ---- Navigation layout, favourites, skins ----

QStringList linie(const QString &plik)
{
    QFile f(plik);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList wynik;
    // Splits at either kind of line end and drops empty lines, so the comparison does not depend
    // on the blank lines or line ends that the writer uses.
    for (const QString &l : QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n"))))
        if (!l.isEmpty())
            wynik << l;
    return wynik;
}

// The contrast of a label as drawn in its window, inside its frame: its most frequent colour is the background, the colour farthest
// from it in luminance the text; the ratio of their relative luminances (1 to 21).
double kontrast(QLabel *etykieta)
{
    // The picture is taken from the whole window and not the label, because a label without its
    // own fill shows the background of what lies under it.
    QWidget *okno = etykieta->window();
    const QRect wnetrze = etykieta->contentsRect();
    // The contents rectangle leaves out the label's frame, whose colour could pass for the text.
    // One pixel format without transparency makes equal colours equal numbers.
    const QImage obraz = okno->grab(QRect(etykieta->mapTo(okno, wnetrze.topLeft()), wnetrze.size()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // Counts the pixels of each colour.
    std::map<QRgb, int> ile;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            ++ile[obraz.pixel(x, y)];
    // A label without any area has no colours; the 0 returned is below every possible ratio, so
    // the check on it fails.
    if (ile.empty())
        return 0;
    // Relative luminance as WCAG defines it: each channel is made linear, then weighted, with
    // green counting most. White gives 1 and black 0.
    auto jasnosc = [](QRgb c) {
        auto kanal = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
    };
    const QRgb tlo =
        std::max_element(ile.begin(), ile.end(), [](auto &a, auto &b) { return a.second < b.second; })->first;
    const double jt = jasnosc(tlo);
    double najdalej = jt;
    // The smoothed edges of letters have colours between the text and the background, so the
    // farthest one is the text itself.
    for (const auto &[kolor, n] : ile)
        if (std::abs(jasnosc(kolor) - jt) > std::abs(najdalej - jt))
            najdalej = jasnosc(kolor);
    // The lighter colour goes on top, so the ratio does not depend on which of the two is the
    // text. Black on white gives (1 + 0.05) / (0 + 0.05) = 21; a label of one colour gives 1.
    return (std::max(jt, najdalej) + 0.05) / (std::min(jt, najdalej) + 0.05);
}

// Under the dark skin "Darkroom" the header strip, the status bar and both states of the blinking
// reminder strip are readable (contrast at least 4.5).
TEST_F(Paski, CiemnyMotywCzytelny)
{
    // The style sheet belongs to the whole application; one left by another test is cleared before
    // the skin is applied.
    qApp->setStyleSheet(QString());
    QFile plik(QCoreApplication::applicationDirPath() + QStringLiteral("/Skins/Darkroom.qss"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(plik.readAll()));
    kln->przypomnienia = 3;
    IF->Exe(QStringLiteral("REFRESH_PRZYPOMNIENIA"));
    okno->paNavBar->show();
    okno->resize(1000, 700);
    okno->show();
    // Lets the layout and the new style take effect, as the labels are measured and grabbed where
    // they are drawn.
    QApplication::processEvents();
    std::vector<QLabel *> etykiety;
    for (QWidget *pasek : {okno->hcTarvo, static_cast<QWidget *>(okno->statusBar())})
        for (QLabel *l : pasek->findChildren<QLabel *>())
            if (!l->text().isEmpty())
                etykiety.push_back(l);
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GT(etykiety.size(), 4u);
    for (QLabel *l : etykiety)
        EXPECT_GE(kontrast(l), 4.5) << l->objectName().toStdString() << " " << l->text().toStdString();
    for (const bool wypelnione : {true, false}) {
        // Ticks the clock until the strip is in the wanted state. This ends because the strip is
        // shown, with three reminders, and a shown strip changes its state at every tick.
        while (okno->laPrzypomnienia->autoFillBackground() != wypelnione)
            okno->tiCzasTimer();
        EXPECT_GE(kontrast(okno->laPrzypomnienia), 4.5) << wypelnione;
    }
    okno->grab().save(QStringLiteral("okno_motyw_Darkroom.png"));
    // Taken back so that later tests do not run under the skin.
    qApp->setStyleSheet(QString());
}

TEST_F(Otwieranie, UkladPaskaTamIZPowrotem)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("nb2.vyn"));
    vyn::widgets::NavBar *pasek = okno->nbMain;
    const int magazyn = pasek->groupIndex(QStringLiteral("nbgrMagazyn"));
    const int crm = pasek->groupIndex(QStringLiteral("nbgrCrm"));
    const int ulubione = pasek->groupIndex(QStringLiteral("nbgrUlubione"));
    // One moved group and two open ones make a layout that differs from the design, so a load that
    // did nothing would be noticed.
    pasek->moveGroup(magazyn, 0);
    for (int g = 0; g < pasek->groupCount(); ++g)
        pasek->setGroupExpanded(g, g == magazyn || g == crm);
    pasek->setGroupExpanded(ulubione, false);
    const int knt = pasek->itemIndex(QStringLiteral("nbiKnt"));
    const int prd = pasek->itemIndex(QStringLiteral("nbiPrd"));
    // Favourites through the popup: a right click on a link, then "Dodaj do ulubionych"; twice the
    // same item adds it once.
    for (const auto &[grupa, item] : {std::pair{crm, knt}, std::pair{magazyn, prd}, std::pair{crm, knt}}) {
        // The handler takes the position of the link within the group, not the number of the item,
        // hence indexOf. It also remembers the link for the menu command called next.
        okno->nbMainMouseDown(grupa, int(pasek->links(grupa).indexOf(item)), QPoint(5, 5));
        okno->pmNavBar->hide();
        okno->pmiDodajClick();
    }
    // Three clicks on two different items leave two links, in the order they were added.
    EXPECT_EQ(pasek->links(ulubione), (QList<int>{knt, prd}));
    okno->ZapiszUkladNawigacji(plik);

    QStringList oczekiwane;
    // Builds the expected file from the bar itself, in the order of positions on the screen: for
    // each group its name, position and state, and for the favourites also the numbers of their
    // items.
    for (int p = 0; p < pasek->groupCount(); ++p) {
        const int g = pasek->groupAt(p);
        oczekiwane << QStringLiteral("[%1]").arg(pasek->groupName(g)) << QStringLiteral("Index=%1").arg(p)
                   << QStringLiteral("Expanded=%1").arg(pasek->isGroupExpanded(g) ? 1 : 0);
        if (g == ulubione)
            oczekiwane << QStringLiteral("Link0ItemIndex=%1").arg(knt) << QStringLiteral("Link1ItemIndex=%1").arg(prd);
    }
    // The whole file is compared, so it may hold nothing more; the links of the other groups,
    // which come from the design, are not saved.
    EXPECT_EQ(linie(plik), oczekiwane);
    EXPECT_EQ(linie(plik).first(), "[nbgrMagazyn]");

    // Loaded into a fresh window, with a section of no group and an invalid favourite added.
    {
        // The block closes the file before the second window reads it. The unknown group, the
        // number 99999 and the text "x" stand for entries that loading must skip without losing
        // the valid ones.
        vyn::rtl::IniFile ini(plik);
        ini.WriteString(QStringLiteral("nbgrNieMa"), QStringLiteral("Index"), QStringLiteral("0"));
        ini.WriteString(QStringLiteral("nbgrUlubione"), QStringLiteral("Link2ItemIndex"), QStringLiteral("99999"));
        ini.WriteString(QStringLiteral("nbgrUlubione"), QStringLiteral("Link3ItemIndex"), QStringLiteral("x"));
    }
    TfrMain drugie;
    drugie.WczytajUkladNawigacji(plik);
    vyn::widgets::NavBar *wczytany = drugie.nbMain;
    // Both windows build the same groups, so a group has the same number in each and only its
    // position and state can differ.
    for (int g = 0; g < pasek->groupCount(); ++g) {
        EXPECT_EQ(wczytany->groupPosition(g), pasek->groupPosition(g)) << g;
        EXPECT_EQ(wczytany->isGroupExpanded(g), pasek->isGroupExpanded(g)) << g;
    }
    EXPECT_EQ(wczytany->links(ulubione), (QList<int>{knt, prd}));

    // Removing the first favourite; a missing folder saves nothing.
    okno->nbMainMouseDown(ulubione, 0, QPoint(5, 5));
    okno->pmNavBar->hide();
    // On a favourite the menu offers removal instead of adding; for links in other groups the test
    // used the adding command above.
    EXPECT_FALSE(okno->findChild<QAction *>(QStringLiteral("pmiDodaj"))->isVisible());
    EXPECT_TRUE(okno->findChild<QAction *>(QStringLiteral("pmiUsun"))->isVisible());
    okno->pmiUsunClick();
    EXPECT_EQ(pasek->links(ulubione), (QList<int>{prd}));
    // The folder "brak" does not exist. Saving must neither create it nor leave a file.
    const QString bezFolderu = folder.filePath(QStringLiteral("brak/nb2.vyn"));
    okno->ZapiszUkladNawigacji(bezFolderu);
    EXPECT_FALSE(QFileInfo::exists(bezFolderu));
}

TEST_F(Otwieranie, UlubionyUkrytyPrawamiNieJestPokazany)
{
    const int ulubione = okno->nbMain->groupIndex(QStringLiteral("nbgrUlubione"));
    const int knt = okno->nbMain->itemIndex(QStringLiteral("nbiKnt"));
    // The link exists and its group is open, so the item's own visibility is the only reason left
    // for it not to be shown.
    okno->nbMain->addLink(ulubione, knt);
    okno->nbMain->setGroupExpanded(ulubione, true);
    okno->nbMain->setItemVisible(knt, false);
    EXPECT_FALSE(okno->nbMain->isLinkShown(ulubione, 0));
}

TEST_F(Otwieranie, JednaGrupaRozwinieta)
{
    vyn::widgets::NavBar *pasek = okno->nbMain;
    const int magazyn = pasek->groupIndex(QStringLiteral("nbgrMagazyn"));
    const int ulubione = pasek->groupIndex(QStringLiteral("nbgrUlubione"));
    // Starts with each group open, so the click has something to close.
    for (int g = 0; g < pasek->groupCount(); ++g)
        pasek->setGroupExpanded(g, true);
    okno->cbNavBar->setChecked(true);
    // With the option on, a click on a group closes the others; the favourites are exempt and stay
    // open.
    okno->nbMainGroupClick(magazyn);
    for (int g = 0; g < pasek->groupCount(); ++g)
        EXPECT_EQ(pasek->isGroupExpanded(g), g == magazyn || g == ulubione) << qPrintable(pasek->groupName(g));

    // With the option off, opening a second group leaves the first one open.
    okno->cbNavBar->setChecked(false);
    const int crm = pasek->groupIndex(QStringLiteral("nbgrCrm"));
    pasek->setGroupExpanded(crm, true);
    okno->nbMainGroupClick(crm);
    EXPECT_TRUE(pasek->isGroupExpanded(crm));
    EXPECT_TRUE(pasek->isGroupExpanded(magazyn));

    // The option in config.ini.
    okno->OpcjePaskaNawigacji(QStringLiteral("ZAPISZ"));
    EXPECT_EQ(AppDM->AppIni->ReadString(QStringLiteral("config"), QStringLiteral("cbNavBar"), QString()), "0");
    // Set to the opposite of what was saved, so that reading has to change it for the check to
    // pass.
    okno->cbNavBar->setChecked(true);
    okno->OpcjePaskaNawigacji(QStringLiteral("WCZYTAJ"));
    EXPECT_FALSE(okno->cbNavBar->isChecked());
    // With no saved value the option is on, which is the one-group mode.
    AppDM->AppIni->DeleteKey(QStringLiteral("config"), QStringLiteral("cbNavBar"));
    okno->OpcjePaskaNawigacji(QStringLiteral("WCZYTAJ"));
    EXPECT_TRUE(okno->cbNavBar->isChecked());

    // A window left maximized opens maximized again.
    okno->setWindowState(Qt::WindowMaximized);
    okno->OpcjePaskaNawigacji(QStringLiteral("ZAPISZ"));
    // Put back to normal first, so that the maximized state afterwards can only come from the
    // saved value. The lines after the check do the same for a window saved in its normal state.
    okno->setWindowState(Qt::WindowNoState);
    okno->OpcjePaskaNawigacji(QStringLiteral("WCZYTAJ"));
    EXPECT_TRUE(okno->windowState() & Qt::WindowMaximized);
    okno->setWindowState(Qt::WindowNoState);
    okno->OpcjePaskaNawigacji(QStringLiteral("ZAPISZ"));
    okno->OpcjePaskaNawigacji(QStringLiteral("WCZYTAJ"));
    EXPECT_FALSE(okno->windowState() & Qt::WindowMaximized);

    // The first start (nothing saved) opens maximized on a screen; offscreen the window keeps the
    // size it was given.
    const std::function<bool()> ekran = okno->EkranOkna;
    // The tests run without a real screen, and the window's own function reports that.
    EXPECT_FALSE(ekran());
    for (const bool naEkranie : {true, false}) {
        SCOPED_TRACE(naEkranie);
        okno->setWindowState(Qt::WindowNoState);
        // A missing key is what marks the first start.
        AppDM->AppIni->DeleteKey(QStringLiteral("config"), QStringLiteral("maksymalizowane"));
        okno->EkranOkna = [naEkranie] { return naEkranie; };
        okno->OpcjePaskaNawigacji(QStringLiteral("WCZYTAJ"));
        EXPECT_EQ(bool(okno->windowState() & Qt::WindowMaximized), naEkranie);
        // The state it is left in is the next start's, also on a screen.
        okno->OpcjePaskaNawigacji(QStringLiteral("ZAPISZ"));
        okno->setWindowState(Qt::WindowNoState);
        // Now the window claims to be on a screen in both passes. In the second one the saved
        // state is not maximized, and it has to win over the first-start rule that would maximize
        // the window.
        okno->EkranOkna = [] { return true; };
        okno->OpcjePaskaNawigacji(QStringLiteral("WCZYTAJ"));
        EXPECT_EQ(bool(okno->windowState() & Qt::WindowMaximized), naEkranie);
    }
    // The original function and the normal state are restored, so nothing simulated is left when
    // the fixture releases the window.
    okno->EkranOkna = ekran;
    okno->setWindowState(Qt::WindowNoState);
}

// The window keeps the state saved by the window before it unless it read it: one that goes before
// its options were read (the login ended by three failed attempts) leaves a maximized window's
// state as it was; one that read them saves the state it is left in.
TEST_F(Otwieranie, StanOknaZapisujeTylkoOknoKtoreGoWczytalo)
{
    const QString sekcja = QStringLiteral("config"), klucz = QStringLiteral("maksymalizowane");
    AppDM->AppIni->WriteBool(sekcja, klucz, true);
    // The fixture's window has not read its options yet, so its end must not touch the saved
    // state.
    okno.reset();
    // The default is the opposite of the expected value, here and in the second reading below, so
    // a missing key could not pass for a saved one.
    EXPECT_TRUE(AppDM->AppIni->ReadBool(sekcja, klucz, false));
    okno = std::make_unique<TfrMain>();
    okno->OpcjePaskaNawigacji(QStringLiteral("WCZYTAJ"));
    EXPECT_TRUE(okno->windowState() & Qt::WindowMaximized);
    okno->setWindowState(Qt::WindowNoState);
    // This window has read the options and was then set to normal, so its end does write the
    // state.
    okno.reset();
    EXPECT_FALSE(AppDM->AppIni->ReadBool(sekcja, klucz, true));
    AppDM->AppIni->DeleteKey(sekcja, klucz);
    // Gives the fixture a window again, as it had at the start.
    okno = std::make_unique<TfrMain>();
}

TEST_F(Otwieranie, Motywy)
{
    QTemporaryDir folder;
    const QString poprzedni = tarvo::FolderMotywow();
    // The function returns a reference, so the assignment redirects the search for skins to the
    // temporary folder. The path is used as a prefix and needs its closing slash.
    tarvo::FolderMotywow() = folder.path() + u'/';
    // The choice is kept per user; 901 is the number of the test's user.
    const QString klucz = QStringLiteral("motyw_901");
    // Writes a small sheet with its own name in a comment, by which the checks tell which sheet
    // was applied.
    auto zapisz = [&](const char *nazwa) {
        QFile f(folder.filePath(QString::fromLatin1(nazwa) + QStringLiteral(".qss")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("QMainWindow { background-color: #e9ecf0; } /* ") + nazwa + " */");
    };
    AppDM->AppIni->DeleteKey(QStringLiteral("config"), klucz);
    zapisz("Office2010Silver");
    // Null means no pick from the menu: the saved skin is used, and with none saved it is
    // Office2010Silver, which is then saved as the user's choice.
    okno->UstawMotyw(nullptr);
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("Office2010Silver")));
    EXPECT_TRUE(okno->PozycjaMotywu(QStringLiteral("Office2010Silver"))->isChecked());
    EXPECT_EQ(AppDM->AppIni->ReadString(QStringLiteral("config"), klucz, QString()), "Office2010Silver");

    // The saved skin has no sheet in the folder. The window goes without a style and without a
    // message, but the choice is kept, so the skin is back as soon as its sheet is, as the next
    // window shows.
    AppDM->AppIni->WriteString(QStringLiteral("config"), klucz, QStringLiteral("McSkin"));
    okno->UstawMotyw(nullptr);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(AppDM->AppIni->ReadString(QStringLiteral("config"), klucz, QString()), "McSkin");
    EXPECT_EQ(komunikaty.count(), 0);

    zapisz("McSkin");
    TfrMain nowe;
    nowe.UstawMotyw(nullptr);
    EXPECT_TRUE(nowe.PozycjaMotywu(QStringLiteral("McSkin"))->isChecked());
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("McSkin")));

    // A pick in the menu.
    nowe.PozycjaMotywu(QStringLiteral("Office2010Silver"))->trigger();
    // A pick in the menu is saved at once, in place of the previous choice.
    EXPECT_EQ(AppDM->AppIni->ReadString(QStringLiteral("config"), klucz, QString()), "Office2010Silver");

    // Pictures of a window with a shipped skin and without one, to look at.
    tarvo::FolderMotywow() = QCoreApplication::applicationDirPath() + QStringLiteral("/Skins/");
    nowe.paNavBar->show();
    nowe.UstawMotyw(nowe.PozycjaMotywu(QStringLiteral("Office2010Blue")));
    EXPECT_FALSE(qApp->styleSheet().isEmpty());
    nowe.grab().save(QStringLiteral("okno_motyw_Office2010Blue.png"));
    // Clears the skin for the second picture and for the tests after this one; the saved choice
    // and the skins' folder are put back below.
    qApp->setStyleSheet(QString());
    nowe.grab().save(QStringLiteral("okno_bez_motywu.png"));
    AppDM->AppIni->DeleteKey(QStringLiteral("config"), klucz);
    tarvo::FolderMotywow() = poprzedni;
}

// Needs neither the database nor a window, so it runs without a fixture: it compares the menu's
// list of skins with the files beside the program.
TEST(MotywyProgramu, KazdaPozycjaMenuMaArkuszObokProgramu)
{
    const auto motywy = tarvo::glowne::Motywy();
    // The exact number also keeps the loop from passing on an empty list.
    EXPECT_EQ(motywy.size(), 32u);
    for (const char *nazwa : motywy) {
        QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/Skins/") + QString::fromLatin1(nazwa)
                + QStringLiteral(".qss"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nazwa;
        // A sheet that exists but is empty, or does not style the main window, fails here.
        EXPECT_TRUE(f.readAll().contains("QMainWindow")) << nazwa;
    }
}

}   // namespace

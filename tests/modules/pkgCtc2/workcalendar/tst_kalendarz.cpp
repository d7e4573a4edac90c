// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler frame of MI_KALENDARZ made as the main window makes it: each kind's first load
// shows the rows of its view (service orders of a variant, production orders, timed work-time
// entries, work-calendar days), a frame without a kind says so on every load, an unknown kind
// shows nothing and says nothing, and the title defaults.

#include "Convert.h"
#include "KalendarzTestSupport.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "uKlnZegar.h"
#include "ufmKalendarz.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QLabel>

using namespace kps_test;
namespace w = vyn::widgets;

namespace {

// The insert gives no key, so the key is read back by the code; every test therefore uses machine
// codes of its own. The product is spliced in as raw SQL: either a key or the word NULL.
QString maszynaRamki(const QString &kod, const QString &produkt)
{
    wykonaj(QStringLiteral("INSERT INTO MASZYNY (KOD, FK_MSZ_PRT) VALUES ('%1', %2)").arg(kod, produkt));
    return tekst(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = '%1'").arg(kod));
}

// Inserts a production order running from 3 to 5 June 2024 and returns its key. It relies on a
// document kind with the code ZPR being in DOKUMENTY, because the subquery would otherwise give
// null.
QString zlecenieRamki(const char *kod)
{
    const QString id = nastepny("G_ZPR_ID");
    wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS, "
                           "DATA_WYSTAWIENIA, TERMIN_WYKONANIA) VALUES (%1, 1, (SELECT ID FROM DOKUMENTY WHERE KOD = "
                           "'ZPR'), 1, '%2', 0, '2024-06-03', '2024-06-05')")
                .arg(id, QLatin1String(kod)));
    return id;
}

// A work-time entry on the order of a new employee of the code, from start to stop.
void wpisCzasuPracy(const char *kod, const QString &zpr, const char *start, const char *stop)
{
    // The employee is created for this one entry, so the code passed in becomes the caption that
    // the tests look for.
    const QString prc = nastepny("G_PRC_ID");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, '%2')").arg(prc, QLatin1String(kod)));
    wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_ZPR, DATA_START, DATA_STOP) VALUES (%1, "
                           "%2, %3, '%4', '%5')")
                .arg(nastepny("G_ECZ_ID"), prc, zpr, QLatin1String(start), QLatin1String(stop)));
}

}   // namespace

// Puts one row behind each of three kinds, opens the frame once per case and compares its full
// event list as text.
TEST_F(RamkaKalendarza, EachKindShowsTheRowsOfItsView)
{
    // The lists are compared whole, so a row left by another test would show up as an extra event.
    wykonaj(QStringLiteral("DELETE FROM SERWIS"));
    wykonaj(QStringLiteral("DELETE FROM ETAPY_CZASY"));
    wykonaj(QStringLiteral("DELETE FROM KALENDARZ_PRACY_SZCZEGOLY"));
    wykonaj(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE WHERE KOD STARTING WITH 'KAL-'"));   // the suite's others
    // The machine has no product. That is what makes its order appear in the empty variant and
    // stay out of the variant SERWIS.
    const QString msz = maszynaRamki(QStringLiteral("KAL-M1"), QStringLiteral("NULL"));
    const QString srw = nastepny("G_SRW_ID");
    wykonaj(QStringLiteral("INSERT INTO SERWIS (ID, FK_SRW_MSZ, DATA_PLANOWANA) VALUES (%1, %2, '2024-09-02')")
                .arg(srw, msz));
    // The order's number is given on insert.
    const QString numer = tekst(QStringLiteral("SELECT NUMER FROM SERWIS WHERE ID = ") + srw);
    // This order serves two cases: it is the event of the ZPR kind and the order that the
    // work-time entry of the ECZ kind refers to.
    const QString zpr = zlecenieRamki("KAL-ZPR");
    wpisCzasuPracy("KAL-PRC", zpr, "2024-06-03 07:30", "2024-06-03 15:45");

    // The expected texts have the form built by zdarzenia: caption, start, finish, all-day flag.
    // An all-day finish is the midnight after the last day, so the order lasting from 3 to 5 June
    // ends at 2024-06-06T00:00:00, while the work-time entry keeps 07:30 and 15:45.
    const struct
    {
        const char *typ;
        const char *wariant;
        QStringList oczekiwane;
    } przypadki[] = {
        // Service orders of a variant without a product link: open, so to its planned day.
        {"SRW", "", {numer + QStringLiteral(": KAL-M1|2024-09-02T00:00:00|2024-09-03T00:00:00|1")}},
        // Of the variant SERWIS only objects with a product link: none here.
        {"SRW", "SERWIS", {}},
        {"ZPR", "", {QStringLiteral("KAL-ZPR|2024-06-03T00:00:00|2024-06-06T00:00:00|1")}},
        // Work time carries its times (no stage: the employee's code only).
        {"ECZ", "", {QStringLiteral("KAL-PRC|2024-06-03T07:30:00|2024-06-03T15:45:00|0")}},
    };
    for (const auto &c : przypadki) {
        // Adds the kind and variant, for example SRW/SERWIS, to a failure inside the loop, which
        // otherwise would not tell the rounds apart.
        SCOPED_TRACE(std::string(c.typ) + "/" + c.wariant);
        // The variant is passed even when empty. The frame lives for one round, so its events
        // cannot mix with those of the next case.
        auto f = otworz(
            {{QStringLiteral("TYP"), QLatin1String(c.typ)}, {QStringLiteral("WARIANT"), QLatin1String(c.wariant)}});
        ASSERT_TRUE(f);
        EXPECT_EQ(zdarzenia(*f), c.oczekiwane);
        EXPECT_EQ(komunikaty.count(), 0);
    }
}

// Follows one running count of messages: opening without a kind makes it 1, a further refresh
// makes it 2, and the frame of the unknown kind leaves it at 2.
TEST_F(RamkaKalendarza, WithoutAKindItSaysSoOnEveryLoadAndAnUnknownKindShowsNothing)
{
    auto f = otworz({});
    ASSERT_TRUE(f);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie określono typu kalendarza!")});
    f->Refresh(0);
    EXPECT_EQ(komunikaty.count(), 2);
    EXPECT_TRUE(f->schMain->storage()->events().empty());
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · KALENDARZ · "));

    // The title given here replaces the default checked above. The messages are not cleared before
    // this opening, hence the unchanged count of 2.
    auto inny =
        otworz({{QStringLiteral("TYP"), QStringLiteral("XYZ")}, {QStringLiteral("TITLE"), QStringLiteral("T")}});
    ASSERT_TRUE(inny);
    EXPECT_EQ(komunikaty.count(), 2);
    EXPECT_TRUE(inny->schMain->storage()->events().empty());
    EXPECT_EQ(inny->stxTytul->text(), QStringLiteral("T"));
}

// Changes the view on the scheduler itself and not through the box, so it covers the direction
// from the scheduler back to the box.
TEST_F(RamkaKalendarza, TheViewBoxFollowsTheScheduler)
{
    auto f = otworz({{QStringLiteral("TYP"), QStringLiteral("ZPR")}});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->cbWidok->count(), 6);
    f->schMain->setActiveView(w::SchedulerView::Year);
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Roczny"));
    f->schMain->goToDate(QDate(2024, 6, 3));
    f->schMain->setActiveView(w::SchedulerView::Week);
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Tygodniowy"));
    obraz(f.get(), "kalendarz_zpr");
}

namespace {

// A logic object standing in at an identifier for one test: what Dodaj and Edytuj were given.
class LogikaZapisujaca : public TLog
{
public:
    // Takes the place of the logic object registered at the identifier for as long as this object
    // lives. It belongs on the stack of a test, so that the end of the test brings the earlier
    // object back.
    explicit LogikaZapisujaca(const char *identyfikator)
        : TLog(AppIF->IConst(QLatin1String(identyfikator))),
          m_n(AppIF->IConst(QLatin1String(identyfikator)))
    {
        UstawPrawa(TLog::BezPrawa);
        // Read before InsOvr overwrites the entry, as the earlier pointer could not be recovered
        // afterwards.
        m_poprzednia = AppIF->Logs.Val(m_n);
        AppIF->Logs.InsOvr(m_n, this);
    }
    ~LogikaZapisujaca() override { AppIF->Logs.InsOvr(m_n, m_poprzednia); }
    // The registry holds the address of this very object, and the destructor of a copy would put
    // the earlier logic back while the original is still in use.
    LogikaZapisujaca(const LogikaZapisujaca &) = delete;
    LogikaZapisujaca &operator=(const LogikaZapisujaca &) = delete;

    // Copies both maps, since they belong to the caller, and reports 0, so no new key. Both
    // pointers are dereferenced and must not be null. A second call overwrites what the first one
    // left.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        parametry = *params;
        dane = *wartosci;
        return 0;
    }
    // Keys are appended, so a test can check both which record was opened and how many times.
    int Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
    {
        klucze << id;
        return 0;
    }

    TAppMapa parametry;
    TAppMapa dane;
    QList<int> klucze;

private:
    int m_n;
    TLog *m_poprzednia = nullptr;
};

// Builds a scheduler hit by hand, so a test can call dwuklik without looking for a pixel that
// shows the event. For a cell the event is left out and the reference stays invalid.
w::SchedulerHit trafienie(w::SchedulerHitKind rodzaj, const QDateTime &czas, const w::SchedulerEventRef &z = {})
{
    w::SchedulerHit hit;
    hit.kind = rodzaj;
    hit.time = czas;
    hit.event = z;
    return hit;
}

}   // namespace

// Calls the double-click handler directly. A service order must go to the edit of its logic
// object, a production order to a list window of its items; both receivers are replaced here by
// recording ones.
TEST_F(RamkaKalendarza, ADoubleClickOpensWhatTheKindShows)
{
    wykonaj(QStringLiteral("DELETE FROM SERWIS"));
    const QString msz = maszynaRamki(QStringLiteral("KAL-DK"), QStringLiteral("NULL"));
    const QString srw = nastepny("G_SRW_ID");
    wykonaj(QStringLiteral("INSERT INTO SERWIS (ID, FK_SRW_MSZ, DATA_PLANOWANA) VALUES (%1, %2, '2024-09-02')")
                .arg(srw, msz));
    LogikaZapisujaca serwis("MI_SRW");
    auto f = otworz({{QStringLiteral("TYP"), QStringLiteral("SRW")}});
    ASSERT_TRUE(f);
    // An assertion and not an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(f->schMain->storage()->events().size(), 1u);
    const w::SchedulerEventRef z = f->schMain->storage()->events().front();
    f->dwuklik(trafienie(w::SchedulerHitKind::Event, z.event()->start, z));
    EXPECT_EQ(serwis.klucze, QList<int>{srw.toInt()});
    // An empty cell of the service orders: nothing.
    f->dwuklik(trafienie(w::SchedulerHitKind::TimeCell, QDateTime(QDate(2024, 9, 3), QTime(0, 0))));
    // Still the single key from the event above, so the click on the empty cell opened no edit.
    EXPECT_EQ(serwis.klucze.size(), 1);

    // A production order: its items window with the order's key.
    const QString zpr = zlecenieRamki("KAL-DK-ZPR");
    const int pozycje = IDX("MI_ZPRPZ2_");
    // Kept so that the program's own opener can be put back after the double click; the
    // replacement below writes into variables of this test.
    const TListWindowOpener poprzednia = AppIF->ListWindows.Val(pozycje);
    TAppMapa parametryListy;
    int sql = 0;
    AppIF->ListWindows.InsOvr(pozycje, [&](bool wybierz, int, int s, TAppMapa *params, QWidget *) {
        EXPECT_TRUE(wybierz);
        sql = s;
        // Copied because the map belongs to the caller. Returning 0 tells the frame that nothing
        // was chosen.
        parametryListy = *params;
        return 0;
    });
    auto p = otworz({{QStringLiteral("TYP"), QStringLiteral("ZPR")}});
    ASSERT_TRUE(p);
    w::SchedulerEventRef zlecenie;
    // Orders from elsewhere are not deleted in this test, so the event is picked by its caption
    // and not by its position.
    for (const w::SchedulerEventRef &e : p->schMain->storage()->events())
        if (e.event()->caption == u"KAL-DK-ZPR")
            zlecenie = e;
    // The reference keeps its invalid default when no caption matches, and event() is dereferenced
    // right after this.
    ASSERT_TRUE(zlecenie.isValid());
    p->dwuklik(trafienie(w::SchedulerHitKind::Event, zlecenie.event()->start, zlecenie));
    AppIF->ListWindows.InsOvr(pozycje, poprzednia);
    // The window is registered under MI_ZPRPZ2_, but the query it is told to use is that of
    // MI_ZPRPZ.
    EXPECT_EQ(sql, IDX("MI_ZPRPZ"));
    const TAppMapa oczekiwane{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                              {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("1")},
                              {QStringLiteral("_@SIZE"), QStringLiteral("M")},
                              {QStringLiteral("_@TITLE"), QStringLiteral(" · POZYCJE ZLECENIA PRODUKCYJNEGO · ")},
                              {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")},
                              {QStringLiteral("_@FK_VALUE"), zpr}};
    // Goes through the expected entries, so further parameters would be accepted. A missing one
    // reads as an empty text and fails, because none of the expected values is empty.
    for (const auto &[k, v] : oczekiwane)
        EXPECT_EQ(parametryListy[k], v) << k.toStdString();
}

// The picked day travels through a value shared by the whole program, ZPR_WYBOR_DATA in AppData.
// The test covers a frame on an ordinary page and one in a modal window, and then a kind whose
// cells add records and need a right for it.
TEST_F(RamkaKalendarza, ADayOfTheProductionCalendarIsPickedForTheDocumentForm)
{
    // The value outlives frames and tests, so an old date must not be there to satisfy the
    // comparison. It is emptied again after the modal case.
    AppData->Wartosci()[QStringLiteral("ZPR_WYBOR_DATA")].clear();
    // From a main-window tab: the value is written and stays.
    auto f = otworz({{QStringLiteral("TYP"), QStringLiteral("ZPR")}});
    ASSERT_TRUE(f);
    // The same day is selected and carried by the hit, as after a real double click on a cell.
    f->schMain->selectDays(QDate(2024, 6, 12), QDate(2024, 6, 12));
    f->dwuklik(trafienie(w::SchedulerHitKind::TimeCell, QDateTime(QDate(2024, 6, 12), QTime(0, 0))));
    EXPECT_EQ(AppData->Wartosci()[QStringLiteral("ZPR_WYBOR_DATA")], vyn::rtl::DateToStr(QDate(2024, 6, 12)));

    // In a modal host window: the window closes with 1.
    QDialog okno;
    // Set by hand because the dialog is never executed; the flag alone marks the host as modal.
    okno.setModal(true);
    auto m = otworz({{QStringLiteral("TYP"), QStringLiteral("ZPR")}}, &okno);
    ASSERT_TRUE(m);
    m->schMain->selectDays(QDate(2024, 6, 14), QDate(2024, 6, 14));
    m->dwuklik(trafienie(w::SchedulerHitKind::TimeCell, QDateTime(QDate(2024, 6, 14), QTime(0, 0))));
    // A fresh QDialog has the result 0, so 1 can come only from the frame closing it.
    EXPECT_EQ(okno.result(), 1);
    EXPECT_EQ(AppData->Wartosci()[QStringLiteral("ZPR_WYBOR_DATA")], vyn::rtl::DateToStr(QDate(2024, 6, 14)));
    AppData->Wartosci()[QStringLiteral("ZPR_WYBOR_DATA")].clear();
    m.reset();

    // A cell of the work calendar without the adding right: the rights message.
    prawa(QString());
    auto k = otworz({{QStringLiteral("TYP"), QStringLiteral("PRC")}});
    ASSERT_TRUE(k);
    k->dwuklik(trafienie(w::SchedulerHitKind::TimeCell, QDateTime(QDate(2024, 6, 14), QTime(0, 0))));
    // The whole list holds just the refusal, so the two date picks before it gave no message
    // either.
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
}

// Three machines have one order each, and A is related to B but not to C. So all three events show
// without a filter, one with A chosen, two with A and its related machines, and three again after
// clearing.
TEST_F(RamkaKalendarza, TheMachineFilterShowsAMachineAndItsRelatedOnes)
{
    wykonaj(QStringLiteral("DELETE FROM SERWIS"));
    const QString a = maszynaRamki(QStringLiteral("KAL-FA"), QStringLiteral("NULL"));
    const QString b = maszynaRamki(QStringLiteral("KAL-FB"), QStringLiteral("NULL"));
    const QString c = maszynaRamki(QStringLiteral("KAL-FC"), QStringLiteral("NULL"));
    wykonaj(
        QStringLiteral("INSERT INTO MASZYNY_POWIAZANIA (FK_MPW_MSZ, FK_MPW_MSZ_POWIAZANA) VALUES (%1, %2)").arg(a, b));
    for (const QString &m : {a, b, c})
        wykonaj(QStringLiteral("INSERT INTO SERWIS (ID, FK_SRW_MSZ, DATA_PLANOWANA) VALUES (%1, %2, '2024-09-02')")
                    .arg(nastepny("G_SRW_ID"), m));
    // The variant X is not SERWIS and acts like the empty one: the query below keeps the condition
    // of no product link, which all three machines meet.
    auto f = otworz({{QStringLiteral("TYP"), QStringLiteral("SRW")}, {QStringLiteral("WARIANT"), QStringLiteral("X")}});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->schMain->storage()->events().size(), 3u);
    const int msz = IDX("MI_MSZ");
    const TListWindowOpener poprzednia = AppIF->ListWindows.Val(msz);
    // Stands in for the machine chooser and returns the key of A as if the user had picked it.
    AppIF->ListWindows.InsOvr(msz, [&](bool, int, int, TAppMapa *params, QWidget *) {
        EXPECT_EQ((*params)[QStringLiteral("_@NO_DETAILS")], QStringLiteral("1"));
        return a.toInt();
    });
    f->edFk_MszPropertiesButtonClick(0);
    AppIF->ListWindows.InsOvr(msz, poprzednia);
    // Compared character by character, so the leading space and the double space after AND are
    // part of the expected text.
    EXPECT_EQ(f->Zapytanie(),
              QStringLiteral(" SELECT * FROM V_SERWIS_KALENDARZ WHERE MSZ_ID = ") + a
                  + QStringLiteral(" AND  FK_MSZ_PRT IS NULL "));
    EXPECT_EQ(f->schMain->storage()->events().size(), 1u);
    EXPECT_TRUE(f->cbUrzadzeniaPowiazane->isEnabled());
    f->cbUrzadzeniaPowiazane->click();
    EXPECT_EQ(f->schMain->storage()->events().size(), 2u);
    f->cbUrzadzeniaPowiazane->click();
    EXPECT_EQ(f->schMain->storage()->events().size(), 1u);
    // Ticks the box once more, so that clearing the machine has a ticked box to reset; after the
    // previous click it was empty.
    f->cbUrzadzeniaPowiazane->click();
    // The machine cleared: the whole variant, the box cleared and disabled.
    f->edFk_MszPropertiesButtonClick(1);
    EXPECT_EQ(f->schMain->storage()->events().size(), 3u);
    EXPECT_FALSE(f->cbUrzadzeniaPowiazane->isEnabled());
    EXPECT_FALSE(f->cbUrzadzeniaPowiazane->isChecked());
    f->schMain->goToDate(QDate(2024, 9, 2));
    // Item 5 of the view box is the month, as the next test shows.
    f->ZmienWidok(5);
    obraz(f.get(), "kalendarz_srw");
}

// Covers two things in the PRC kind: choosing the month in the box, and adding an all-day event
// from the day view's menu for the selected days.
TEST_F(RamkaKalendarza, TheMonthItemAndTheDayViewsMenuAddAllDayEvents)
{
    auto f = otworz({{QStringLiteral("TYP"), QStringLiteral("PRC")}});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->schMain->activeView(), w::SchedulerView::Year);
    // The month is taken from the selected day: 12 June leads to a selection from 1 to 30 June.
    f->schMain->selectDays(QDate(2024, 6, 12), QDate(2024, 6, 12));
    f->cbWidok->setCurrentIndex(5);
    // The week view that the month's days then turn into its weeks.
    EXPECT_EQ(f->schMain->activeView(), w::SchedulerView::MultiWeek);
    EXPECT_EQ(f->schMain->selectedFirstDay(), QDate(2024, 6, 1));
    EXPECT_EQ(f->schMain->selectedLastDay(), QDate(2024, 6, 30));
    // The active view is MultiWeek, yet the box must name the month, so its text does not follow
    // from the view alone.
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Miesięczny"));

    // This variable hides the fixture's function zdarzenia for the rest of the test. It is in
    // place before the menu item is triggered, so Dodaj records the values and nothing is stored.
    LogikaZapisujaca zdarzenia("MI_KLN");
    f->schMain->selectDays(QDate(2024, 6, 12), QDate(2024, 6, 13));
    QAction *calodzienne = nullptr;
    // The item is found by its caption and triggered directly, without opening the menu.
    for (QAction *a : f->pmDayView->actions())
        if (a->text() == u"Dodaj zdarzenie całodzienne")
            calodzienne = a;
    ASSERT_TRUE(calodzienne);
    calodzienne->trigger();
    EXPECT_EQ(zdarzenia.parametry[QStringLiteral("ALL_DAY_EVENT")], QStringLiteral("1"));
    EXPECT_EQ(zdarzenia.parametry[QStringLiteral("KOLOR_ETYKIETY")], QStringLiteral("0"));
    EXPECT_EQ(zdarzenia.dane[QStringLiteral("DATA_ROZPOCZECIA")],
              vyn::rtl::DateTimeToStr(QDateTime(QDate(2024, 6, 12), QTime(0, 0))));
    // The selection ends on 13 June, and the event ends at the midnight after it: 12 and 13 June
    // become 12 June 00:00 to 14 June 00:00.
    EXPECT_EQ(zdarzenia.dane[QStringLiteral("DATA_ZAKONCZENIA")],
              vyn::rtl::DateTimeToStr(QDateTime(QDate(2024, 6, 14), QTime(0, 0))));
}

TEST_F(RamkaKalendarza, TheContentMenuShowsTheClickedDayOrToday)
{
    // Fixes today at 15 March 2024. That differs from the shown date in June and the clicked day
    // in August, so the three cannot be confused in the results.
    kln::UstawZegar([] { return QDateTime(QDate(2024, 3, 15), QTime(9, 0)); });
    auto f = otworz({{QStringLiteral("TYP"), QStringLiteral("ZPR")}});
    ASSERT_TRUE(f);
    f->cbWidok->setCurrentIndex(3);
    f->schMain->goToDate(QDate(2024, 6, 3));
    EXPECT_EQ(f->schMain->activeView(), w::SchedulerView::Year);
    // Renders the year view before its pixels are probed below.
    f->schMain->grab();
    // A negative x means that no point has been found yet. The outer loop tests it too, because
    // break leaves just the inner one.
    QPoint punkt(-1, -1);
    for (int y = 0; y < f->schMain->height() && punkt.x() < 0; y += 7)
        for (int x = 0; x < f->schMain->width(); x += 7) {
            const w::SchedulerHit h = f->schMain->hitTest(QPoint(x, y));
            // Scans for a pixel of 20 August in steps of 7, which finds the day as long as its
            // cell is at least 7 pixels wide and high.
            if (h.atTimeCell() && h.time.date() == QDate(2024, 8, 20)) {
                punkt = QPoint(x, y);
                break;
            }
        }
    ASSERT_GE(punkt.x(), 0);
    // A real click, since the menu item below has to learn the day from the scheduler and not from
    // a hit built by hand.
    QTest::mouseClick(f->schMain, Qt::LeftButton, {}, punkt);
    // Finds a menu item by its exact caption and gives null when there is none. The parameter
    // hides the database helper of the same name.
    const auto akcja = [&](const QString &tekst) -> QAction * {
        for (QAction *a : f->pmKln->actions())
            if (a->text() == tekst)
                return a;
        return nullptr;
    };
    ASSERT_TRUE(akcja(QStringLiteral("Pokaż widok dzienny dla tego dnia")));
    akcja(QStringLiteral("Pokaż widok dzienny dla tego dnia"))->trigger();
    EXPECT_EQ(f->schMain->activeView(), w::SchedulerView::Day);
    EXPECT_EQ(f->schMain->selectedFirstDay(), QDate(2024, 8, 20));
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Dzienny"));
    // The space at the end belongs to the caption; the lookup compares whole texts and would find
    // nothing without it.
    akcja(QStringLiteral("Dzień dzisiejszy "))->trigger();
    EXPECT_EQ(f->schMain->selectedFirstDay(), QDate(2024, 3, 15));
    // An empty function replaces the fixed clock, which would otherwise stay set for the tests
    // that run later in the same process.
    kln::UstawZegar({});
}

// Presses Delete on a selected event in two kinds: with service orders nothing is asked and
// nothing goes, in the work calendar the question appears.
TEST_F(RamkaKalendarza, TheDeleteKeyDeletesNothingOutsideTheWorkCalendar)
{
    wykonaj(QStringLiteral("DELETE FROM SERWIS"));
    const QString msz = maszynaRamki(QStringLiteral("KAL-DEL"), QStringLiteral("NULL"));
    wykonaj(QStringLiteral("INSERT INTO SERWIS (ID, FK_SRW_MSZ, DATA_PLANOWANA) VALUES (%1, %2, '2024-09-02')")
                .arg(nastepny("G_SRW_ID"), msz));
    LogikaZapisujaca zdarzenia("MI_KLN");
    auto f = otworz({{QStringLiteral("TYP"), QStringLiteral("SRW")}});
    ASSERT_TRUE(f);
    ASSERT_EQ(f->schMain->storage()->events().size(), 1u);
    // The key acts on the selected event and is sent to the scheduler, so both the selection and
    // the focus are set first.
    f->schMain->selectEvent(f->schMain->storage()->events().front());
    f->schMain->setFocus();
    QTest::keyClick(f->schMain, Qt::Key_Delete);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM SERWIS")), 1);
    EXPECT_EQ(f->schMain->storage()->events().size(), 1u);

    // In the work calendar the key reaches the frame's delete, which asks first.
    const QString kps = szablon(QStringLiteral("KAL-DEL-KPS"));
    // Leaves status and colour at the helper's defaults, 0 and 255, which come back in the text
    // compared at the end.
    dzien(kps, "2024-09-02", "2024-09-02");
    auto p = otworz({{QStringLiteral("TYP"), QStringLiteral("PRC")}});
    ASSERT_TRUE(p);
    QComboBox *szablony = lista(p->cbSzablony);
    ASSERT_TRUE(szablony);
    // Choosing the template brings its single day into the scheduler, which the size check relies
    // on.
    wybierz(szablony, szablony->findText(QStringLiteral("KAL-DEL-KPS")));
    ASSERT_EQ(p->schMain->storage()->events().size(), 1u);
    p->schMain->selectEvent(p->schMain->storage()->events().front());
    p->schMain->setFocus();
    // Registered before the key press, because the question opens and is answered while the key is
    // being handled.
    komunikaty.expect(QStringLiteral("Czy na pewno usunąć wybrany rekord?"), vyn::rtl::MessageAnswer::Yes);
    QTest::keyClick(p->schMain, Qt::Key_Delete);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wybrany rekord?")});
    // The row is expected unchanged even after Yes, with the recording object still standing at
    // MI_KLN. This half therefore covers the asking, not a deletion.
    EXPECT_EQ(dni(kps), QStringLiteral("2024-09-02/2024-09-02:0:255"));
}

// The content menu and the day view's time-ruler menu open on a right click and are painted in the
// program's look; a work-time entry shows its times as clocks in the week view and as text in the
// day view.
TEST_F(RamkaKalendarza, ThePopupMenusAndTheTimesLookAsTheProgramsOwn)
{
    // With the older entries gone, the one event in the scheduler is the entry made here, and
    // front() can be used for it.
    wykonaj(QStringLiteral("DELETE FROM ETAPY_CZASY"));
    const QString zpr = zlecenieRamki("KAL-ZPR-ZEG");
    wpisCzasuPracy("KAL-ZEG", zpr, "2024-06-04 07:30", "2024-06-04 15:45");
    auto f = otworz({{QStringLiteral("TYP"), QStringLiteral("ECZ")}});
    ASSERT_TRUE(f);
    wygladMenuProgramu(f->pmKln);
    wygladMenuProgramu(f->pmDayView);
    EXPECT_TRUE(f->schMain->eventTimesAsClocks());
    ASSERT_EQ(f->schMain->storage()->events().size(), 1u);
    const w::SchedulerEventRef wpis = f->schMain->storage()->events().front();
    // Start and finish in this order, as eventClocks returns them in the week view.
    const std::vector<QDateTime> godziny{QDateTime(QDate(2024, 6, 4), QTime(7, 30)),
                                         QDateTime(QDate(2024, 6, 4), QTime(15, 45))};

    // The point of the first hit of the kind in the scheduler (x, y by 5 pixels).
    const auto punkt = [&](w::SchedulerHitKind rodzaj) {
        // Rendered on every call, because the view has changed since the previous search. The scan
        // goes row by row, so the topmost match wins, then the leftmost; (-1, -1) means none and
        // is caught by the assertions on x.
        f->schMain->grab();
        for (int y = 0; y < f->schMain->height(); y += 5)
            for (int x = 0; x < f->schMain->width(); x += 5)
                if (f->schMain->hitTest(QPoint(x, y)).kind == rodzaj)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    };
    // A right click made by QTest does not produce a context-menu event on its own, so the event
    // is sent directly. It needs the point both in the scheduler's and in screen coordinates.
    const auto prawyKlik = [&](const QPoint &p) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, f->schMain->mapToGlobal(p));
        QCoreApplication::sendEvent(f->schMain, &e);
    };

    f->schMain->goToDate(QDateTime(QDate(2024, 6, 4), QTime(0, 0)), w::SchedulerView::Week);
    // The week view keeps the times out of the text and gives them as clocks. The day view below
    // does the reverse: the text starts with 07:30-15:45 and there are no clocks.
    EXPECT_EQ(f->schMain->eventText(wpis), QStringLiteral("KAL-ZEG"));
    EXPECT_EQ(f->schMain->eventClocks(wpis), godziny);
    obraz(f.get(), "kalendarz_czasu_pracy_tydzien_zegary");
    const QPoint dzien = punkt(w::SchedulerHitKind::TimeCell);
    ASSERT_GE(dzien.x(), 0);
    prawyKlik(dzien);
    EXPECT_TRUE(f->pmKln->isVisible());
    obrazZMenu(f.get(), f->pmKln, "kalendarz_czasu_pracy_tydzien_menu");
    // Closed before the second right click, because the test then checks that this menu is not
    // visible.
    f->pmKln->hide();

    f->schMain->goToDate(QDateTime(QDate(2024, 6, 4), QTime(0, 0)), w::SchedulerView::Day);
    EXPECT_EQ(f->schMain->eventText(wpis), QStringLiteral("07:30-15:45 KAL-ZEG"));
    EXPECT_TRUE(f->schMain->eventClocks(wpis).empty());
    // The time ruler has a menu of its own: a right click there must open pmDayView and leave
    // pmKln closed.
    const QPoint linijka = punkt(w::SchedulerHitKind::TimeRuler);
    ASSERT_GE(linijka.x(), 0);
    prawyKlik(linijka);
    EXPECT_TRUE(f->pmDayView->isVisible());
    EXPECT_FALSE(f->pmKln->isVisible());
    obrazZMenu(f.get(), f->pmDayView, "kalendarz_czasu_pracy_dzien_menu_linijki");
    f->pmDayView->hide();
}

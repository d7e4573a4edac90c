// SPDX-License-Identifier: GPL-3.0-or-later
// The personal calendar opened as the main window opens it: which events the toggle and the right
// show, adding from the button, the menus and a double click, the views of the view box, the
// Delete key's question, the contractor before the subject, a drag and a resize stored at once,
// relabelling from the event menu, the reminder refresh on every reload, and reading again only
// when the view leaves the months read.

#include "KlnTestSupport.h"
#include "ModalDriver.h"
#include "NavBar.h"
#include "OknoGlowneTestSupport.h"
#include "Scheduler.h"
#include "SchedulerDateNavigator.h"
#include "SchedulerStorage.h"
#include "uCtcSloty.h"
#include "ufmKln.h"
#include "ufrKlnEdc.h"
#include "uvynAction.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRejestracjaModulu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace kln_test;
namespace w = vyn::widgets;

namespace {

class Osobisty : public Kalendarz
{
protected:
    void SetUp() override
    {
        Kalendarz::SetUp();
        OdswiezeniePrzypomnien::rejestruj();
        strona.resize(1300, 900);
        strona.show();
    }
    // The frame of MI_KLN2 as its creator makes it in the main window's tab.
    std::unique_ptr<TfmKln> otworz()
    {
        TAppMapa params;
        const int n = IDX("MI_KLN2");
        EXPECT_TRUE(AppIF->ListFrames.Exs(n));
        std::unique_ptr<TfmKln> f(qobject_cast<TfmKln *>(AppIF->ListFrames.Val(n)(n, n, &params, &strona)));
        if (f) {
            f->resize(strona.size());
            f->show();
            f->schMain->grab();
        }
        return f;
    }
    static QStringList tematy(const TfmKln &f)
    {
        QStringList t;
        for (const w::SchedulerEventRef &z : f.schMain->storage()->events())
            t << z.event()->caption;
        t.sort();
        return t;
    }
    static w::SchedulerEventRef zdarzenieO(const TfmKln &f, int id)
    {
        for (const w::SchedulerEventRef &z : f.schMain->storage()->events())
            if (TfmKln::IdZdarzenia(z) == id)
                return z;
        return {};
    }
    // A point of the scheduler over a cell of the day (in the view shown).
    static QPoint punktDnia(const TfmKln &f, const QDate &dzien)
    {
        for (int y = 0; y < f.schMain->height(); y += 7)
            for (int x = 0; x < f.schMain->width(); x += 7) {
                const w::SchedulerHit h = f.schMain->hitTest(QPoint(x, y));
                if (h.atTimeCell() && h.time.date() == dzien)
                    return QPoint(x, y);
            }
        return QPoint(-1, -1);
    }
    static QAction *akcja(QMenu *menu, const QString &tekst)
    {
        for (QAction *a : menu->actions())
            if (a->text() == tekst)
                return a;
        return nullptr;
    }
    Zdarzenie w(int dzien, int godzina, const QString &temat, int wlasciciel, int prywatny)
    {
        const QDateTime od(QDate(2031, 5, dzien), QTime(godzina, 0));
        Zdarzenie z = ev(od, od.addSecs(3600), 0, QDateTime(), wlasciciel, prywatny);
        z.temat = temat;
        return z;
    }
    // "Dodaj" answered in the new event's editor with the subject and confirmed; the saved row's
    // options, owner and start, read through the test's own connection.
    QString dodajPrzezDodaj(TfmKln &f, const QString &temat)
    {
        driver.then([temat](QWidget *o) {
            TfrKlnEdc *e = qobject_cast<TfrKlnEdc *>(o);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->stxTytul->text(), QStringLiteral(" · NOWE ZDARZENIE · "));
            e->edTemat->setValue(temat);
        });
        driver.press(QStringLiteral("btZatwierdz"));
        f.sbDodaj->click();
        EXPECT_EQ(driver.pending(), 0);
        driver.clear();
        return tekst(QStringLiteral("SELECT OPCJE || ' ' || FK_KLN_UZT_WLASCICIEL || ' ' || CAST(DATA_ROZPOCZECIA "
                                    "AS VARCHAR(24)) FROM KALENDARZ WHERE TEMAT = '%1'")
                         .arg(temat));
    }
    QWidget strona;
    ModalDriver driver;
};

TEST_F(Osobisty, TheToggleAndTheRightChooseWhoseEventsAreShown)
{
    const struct
    {
        int dzien, godzina;
        const char *temat;
        bool wlascicielA;
        int prywatny, kolor;
    } zdarzenia[] = {{6, 9, "A publiczne", true, 0, 8689404},
                     {6, 11, "A prywatne", true, 1, 14982788},
                     {7, 9, "B publiczne", false, 0, 6610596},
                     {7, 12, "B prywatne", false, 1, 7661308}};
    for (const auto &z : zdarzenia) {
        Zdarzenie e = w(z.dzien, z.godzina, QString::fromUtf8(z.temat), z.wlascicielA ? a.id : b.id, z.prywatny);
        e.kolor = z.kolor;
        zdarzenie(e);
    }
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetParam(QStringLiteral("TITLE")), QStringLiteral(" · KALENDARZ · "));
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Tygodniowy"));
    EXPECT_EQ(f->schMain->activeView(), w::SchedulerView::Week);
    const QString wszystkie = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    QStringList bezPrawa = wszystkie.split(u',');
    bezPrawa.removeAll(QStringLiteral("UPR_QVR_OPR"));
    const struct
    {
        bool wcisniety;
        bool prawo;
        QStringList widoczne;
    } przypadki[] = {
        {false, true, {"A prywatne", "A publiczne"}},
        {true, false, {"A prywatne", "A publiczne", "B publiczne"}},
        {true, true, {"A prywatne", "A publiczne", "B prywatne", "B publiczne"}},
        {false, false, {"A prywatne", "A publiczne"}},
    };
    for (const auto &p : przypadki) {
        prawa(p.prawo ? wszystkie : bezPrawa.join(u','));
        if (f->sbWszystkie->isChecked() != p.wcisniety)
            f->sbWszystkie->click();
        else
            f->Refresh(0);
        EXPECT_EQ(tematy(*f), p.widoczne) << p.wcisniety << p.prawo;
        if (p.widoczne.size() == 4)
            obraz(f.get(), "kln_kalendarz_tydzien");
    }
    prawa(wszystkie);
    f->schMain->goToDate(QDate(2031, 5, 6), vyn::widgets::SchedulerGoToMode::Day);
    obraz(f.get(), "kln_kalendarz_dzien");
    // At an hour a row the day is shorter than the view: its rows grow to fill it.
    f->schMain->setDayTimeScale(60);
    EXPECT_GT(f->schMain->dayRowHeight(), 20);
    obraz(f.get(), "kln_kalendarz_dzien_godziny");
    f->schMain->setDayTimeScale(30);
    obraz(f->pmDayView, "kln_kalendarz_menu_linijki");
    f->pmDayView->hide();
}

TEST_F(Osobisty, AddingFromTheButtonTheMenusAndADoubleClickTicksAllDayAsAsked)
{
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    const QPoint komorka = punktDnia(*f, QDate(2031, 5, 7));
    ASSERT_GE(komorka.x(), 0);
    QTest::mouseClick(f->schMain, Qt::LeftButton, {}, komorka);
    const struct
    {
        const char *opis;
        std::function<void()> krok;
        bool calodzienne;
    } przypadki[] = {
        {"Dodaj", [&] { f->sbDodaj->click(); }, true},
        {"Dodaj zdarzenie", [&] { akcja(f->pmKln, QStringLiteral("Dodaj zdarzenie"))->trigger(); }, false},
        {"Dodaj zdarzenie ciągłe", [&] { akcja(f->pmKln, QString::fromUtf8("Dodaj zdarzenie ciągłe"))->trigger(); },
         true},
        {"time ruler: Dodaj zdarzenie", [&] { akcja(f->pmDayView, QStringLiteral("Dodaj zdarzenie"))->trigger(); },
         false},
        {"double click", [&] { QTest::mouseDClick(f->schMain, Qt::LeftButton, {}, komorka); }, true},
    };
    for (const auto &p : przypadki) {
        bool zaznaczone = !p.calodzienne;
        driver.then([&](QWidget *okno) {
            ASSERT_NE(qobject_cast<TfrKlnEdc *>(okno), nullptr) << p.opis;
            zaznaczone = qobject_cast<TfrKlnEdc *>(okno)->ckZdarzenie->isChecked();
        });
        driver.press(QStringLiteral("btAnuluj"));
        p.krok();
        EXPECT_EQ(driver.pending(), 0) << p.opis;
        EXPECT_EQ(zaznaczone, p.calodzienne) << p.opis;
    }
    // The walk: "Dodaj", a subject, saved: the row read back and shown after the reload.
    const int odczyty = f->iOdczyty;
    driver.then([](QWidget *okno) {
        TfrKlnEdc *e = qobject_cast<TfrKlnEdc *>(okno);
        e->edTemat->setValue(QStringLiteral("Z kalendarza"));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    // Should the save be refused, the reason, and the form closed.
    driver.then([&](QWidget *) { ADD_FAILURE() << komunikaty.texts().join(u'|').toStdString(); })
        .press(QStringLiteral("btAnuluj"));
    f->sbDodaj->click();
    driver.clear();
    EXPECT_EQ(tekst(QStringLiteral("SELECT OPCJE || ' ' || CAST(DATA_ROZPOCZECIA AS VARCHAR(24)) FROM KALENDARZ "
                                   "WHERE TEMAT = 'Z kalendarza'")),
              QStringLiteral("1 2031-05-07 00:00:00.0000"));
    EXPECT_GT(f->iOdczyty, odczyty);
    EXPECT_TRUE(tematy(*f).contains(QStringLiteral("Z kalendarza")));
}

TEST_F(Osobisty, TheViewBoxMonthAndTheDayOfAnotherMonth)
{
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    f->cbWidok->setCurrentIndex(3);   // "Roczny"
    EXPECT_EQ(f->schMain->activeView(), w::SchedulerView::Year);
    f->cbWidok->setCurrentIndex(5);   // "Miesięczny"
    EXPECT_NE(f->schMain->activeView(), w::SchedulerView::Year);
    EXPECT_EQ(f->schMain->selectedFirstDay(), QDate(2031, 5, 1));
    EXPECT_EQ(f->schMain->selectedLastDay(), QDate(2031, 5, 31));
    EXPECT_EQ(f->cbWidok->currentText(), QString::fromUtf8("Miesięczny"));
    // A day of June shown in the month's last week: its day view, not today's.
    f->schMain->grab();
    const QPoint czerwiec = punktDnia(*f, QDate(2031, 6, 1));
    ASSERT_GE(czerwiec.x(), 0);
    QTest::mouseClick(f->schMain, Qt::LeftButton, {}, czerwiec);
    akcja(f->pmKln, QStringLiteral("Pokaż widok dzienny dla tego dnia"))->trigger();
    EXPECT_EQ(f->schMain->activeView(), w::SchedulerView::Day);
    EXPECT_EQ(f->schMain->selectedFirstDay(), QDate(2031, 6, 1));
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Dzienny"));
    // "Dzień dzisiejszy " goes to the calendar's today.
    akcja(f->pmKln, QStringLiteral("Dzień dzisiejszy "))->trigger();
    EXPECT_EQ(f->schMain->selectedFirstDay(), QDate(2031, 5, 5));
}

// The three popup menus are painted in the program's look; the week views show times as clocks.
TEST_F(Osobisty, ThePopupMenusArePaintedInTheProgramsLookAndTimesShowAsClocks)
{
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    for (QMenu *m : {f->pmKln, f->pmDayView, f->pmEventMenu})
        wygladMenuProgramu(m);
    EXPECT_TRUE(f->schMain->eventTimesAsClocks());
}

TEST_F(Osobisty, TheDeleteKeyAsksAndTheContractorLeadsTheText)
{
    const QString knt = kontrahent(QStringLiteral("KLN-KOD"));
    Zdarzenie zKontrahentem = w(6, 9, QStringLiteral("Temat"), a.id, 0);
    zKontrahentem.kontrahent = knt;
    const int id = zdarzenie(zKontrahentem);
    const int bez = zdarzenie(w(6, 12, QStringLiteral("Sam temat"), a.id, 0));
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    const w::SchedulerEventRef z = zdarzenieO(*f, id);
    ASSERT_TRUE(z.isValid());
    EXPECT_EQ(f->schMain->displayText(z, z.event()->caption), QStringLiteral("KLN-KOD: Temat"));
    const w::SchedulerEventRef samTemat = zdarzenieO(*f, bez);
    EXPECT_EQ(f->schMain->displayText(samTemat, samTemat.event()->caption), QStringLiteral("Sam temat"));
    w::SchedulerStorage nowe;   // an unsaved event (id 0) is never looked up
    w::SchedulerEvent zero;
    zero.id = 0;
    zero.start = QDateTime(QDate(2031, 5, 6), QTime(8, 0));
    zero.finish = zero.start.addSecs(600);
    zero.caption = QStringLiteral("Nowe");
    nowe.setEvents({zero});
    EXPECT_EQ(f->schMain->displayText({&nowe, 0}, QStringLiteral("Nowe")), QStringLiteral("Nowe"));

    f->schMain->selectEvent(z);
    f->schMain->setFocus();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    QTest::keyClick(f->schMain, Qt::Key_Delete);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Czy na pewno usunąć zdarzenie?"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ WHERE ID = %1").arg(id)), 1);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    f->schMain->selectEvent(zdarzenieO(*f, id));
    QTest::keyClick(f->schMain, Qt::Key_Delete);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ WHERE ID = %1").arg(id)), 0);
    EXPECT_FALSE(zdarzenieO(*f, id).isValid());
}

TEST_F(Osobisty, ADragAndAResizeAreStoredAtOnceAndARelabelThroughTheMenu)
{
    const int id = zdarzenie(w(5, 10, QStringLiteral("Przesuwane"), a.id, 0));
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    const QDateTime osmy(QDate(2031, 5, 8), QTime(10, 0));
    Q_EMIT f->schMain->eventDragged(zdarzenieO(*f, id), osmy, osmy.addSecs(3600), -1);
    Q_EMIT f->schMain->eventSized(zdarzenieO(*f, id), osmy, QDateTime(osmy.date(), QTime(12, 0)));
    EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(DATA_ROZPOCZECIA AS VARCHAR(24)) || ' ' || CAST(DATA_ZAKONCZENIA AS "
                                   "VARCHAR(24)) FROM KALENDARZ WHERE ID = %1")
                        .arg(id)),
              QStringLiteral("2031-05-08 10:00:00.0000 2031-05-08 12:00:00.0000"));
    // A refused period (the end before the start) stays out and the event keeps its stored times.
    Q_EMIT f->schMain->eventSized(zdarzenieO(*f, id), osmy, osmy.addSecs(-3600));
    EXPECT_EQ(zdarzenieO(*f, id).event()->finish, QDateTime(osmy.date(), QTime(12, 0)));
    EXPECT_GE(komunikaty.count(), 1);

    // "Etykieta" › "Ważne" over the event.
    f->schMain->grab();
    const QRect pole = f->schMain->eventRect(zdarzenieO(*f, id));
    ASSERT_FALSE(pole.isEmpty());
    QTest::mouseClick(f->schMain, Qt::LeftButton, {}, pole.center());
    QMenu *etykiety = f->pmEventMenu->findChild<QMenu *>(QStringLiteral("pmEtykieta"));
    ASSERT_NE(etykiety, nullptr);
    EXPECT_TRUE(etykiety->actions().at(1)->isSeparator());
    akcja(etykiety, QString::fromUtf8("Ważne"))->trigger();
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOLOR_ETYKIETY FROM KALENDARZ WHERE ID = %1").arg(id)),
              QStringLiteral("8689404"));
}

TEST_F(Osobisty, EveryReloadRefreshesTheRemindersAndTheMonthsAreReadOnce)
{
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    int przed = OdswiezeniePrzypomnien::wywolania;
    f->sbOdswiez->click();
    EXPECT_EQ(OdswiezeniePrzypomnien::wywolania, przed + 1);
    przed = OdswiezeniePrzypomnien::wywolania;
    f->Refresh(0);
    EXPECT_EQ(OdswiezeniePrzypomnien::wywolania, przed + 1);
    // Moving within the months read reads nothing; a year later reads again.
    const int odczyty = f->iOdczyty;
    f->schMain->goToDate(QDate(2031, 5, 13));
    EXPECT_EQ(f->iOdczyty, odczyty);
    const int daleko = zdarzenie(w(5, 9, QStringLiteral("Rok później"), a.id, 0));
    wykonaj(QStringLiteral("UPDATE KALENDARZ SET DATA_ROZPOCZECIA = DATEADD(YEAR, 1, DATA_ROZPOCZECIA), "
                           "DATA_ZAKONCZENIA = DATEADD(YEAR, 1, DATA_ZAKONCZENIA) WHERE ID = %1")
                .arg(daleko));
    f->schMain->goToDate(QDate(2032, 5, 5));
    EXPECT_GT(f->iOdczyty, odczyty);
    EXPECT_TRUE(tematy(*f).contains(QStringLiteral("Rok później")));
}

// The walk as the main window's item "Kalendarz" opens the calendar: its frame-creator action builds
// the frame, the tab runs AfterCreate, BeforeShow and OnShow and takes the title; then "Dodaj", a
// subject, saved and read back, shown after the reload.
TEST_F(Osobisty, TheCreatorActionOpensTheWeekAndAnEventAddedIsReadBack)
{
    const int n = IDX("MI_KLN2");
    TvynParametry p;
    p.InsOvr(QStringLiteral("FCN:MAIN_INDEX"), QString(QStringLiteral("MI_") + QString::number(n)));
    p.InsOvr(QStringLiteral("_@SQL_INDEX"), n);
    p.InsOvr(QStringLiteral("_@LOGIC_INDEX"), n);
    p.InsOvr(QStringLiteral("_@MAIN_INDEX"), n);
    p.Obiekty.InsOvr(QStringLiteral("FCR:FRAME_OWNER"), &strona);
    ASSERT_EQ(IF->Exe(NazwaAkcjiRamki(QStringLiteral("MI_KLN2"), n), &p).toInt(), 1);
    std::unique_ptr<TfmKln> f(qobject_cast<TfmKln *>(p.Obiekty.Val(QStringLiteral("FCR:_CREATED_FRAME"))));
    ASSERT_NE(f, nullptr);
    f->AfterCreate();
    f->BeforeShow();
    f->OnShow();
    f->resize(strona.size());
    f->show();
    EXPECT_EQ(f->getTitle(), QStringLiteral(" · KALENDARZ · "));
    EXPECT_EQ(f->schMain->activeView(), w::SchedulerView::Week);
    EXPECT_EQ(f->schMain->firstVisibleDate(), QDate(2031, 5, 5));
    EXPECT_EQ(dodajPrzezDodaj(*f, QStringLiteral("Z menu")), QStringLiteral("1 1 2031-05-05 00:00:00.0000"));
    EXPECT_TRUE(tematy(*f).contains(QStringLiteral("Z menu")));
}

// The walk as the user takes it: the main window's "Kalendarz" item opens the personal calendar in
// a tab on the week of today with the user's events, its own "Dodaj" adds an event through the
// editor, and the row is read back through the test's own connection. Last of the program: the
// closed window ends the session.
TEST_F(Osobisty, TheMainWindowsItemOpensTheCalendarAndItsDodajSavesAnEvent)
{
    zdarzenie(w(6, 9, QStringLiteral("Przegląd"), a.id, 0));
    OknoKalendarza glowne;
    TfrMain &okno = glowne.okno;

    EXPECT_TRUE(okno.nbMain->isItemVisible(okno.nbMain->itemIndex(QStringLiteral("nbiKln"))));
    okno.KliknijElement(QStringLiteral("nbiKln"));
    ASSERT_EQ(okno.cxPageControl1->count(), 1);
    auto *f = okno.cxPageControl1->currentWidget()->findChild<TfmKln *>(QStringLiteral("fmKln"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetParam(QStringLiteral("TITLE")), QStringLiteral(" · KALENDARZ · "));
    EXPECT_EQ(f->schMain->activeView(), w::SchedulerView::Week);
    EXPECT_EQ(f->schMain->firstVisibleDate(), QDate(2031, 5, 5));
    EXPECT_TRUE(f->schMain->dayViewFitsContentHeight());
    EXPECT_EQ(tematy(*f), QStringList{QStringLiteral("Przegląd")});

    EXPECT_EQ(dodajPrzezDodaj(*f, QStringLiteral("Z okna głównego")),
              QStringLiteral("1 %1 2031-05-05 00:00:00.0000").arg(a.id));
    EXPECT_EQ(tematy(*f), QStringList({QStringLiteral("Przegląd"), QStringLiteral("Z okna głównego")}));
    obraz(&okno, "kln_okno_glowne_kalendarz");
}

}   // namespace

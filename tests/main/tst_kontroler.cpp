// SPDX-License-Identifier: GPL-3.0-or-later
// The tabbed frame controller through FRAME_REGISTER, over a real tab widget.
#include "MessageRecorder.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uAppData.h"
#include "ufrMain.h"
#include "ucxPageControlFrameController.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QStringList>
#include <QTabWidget>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Sends FRAME_REGISTER requests through IF and compares the answer with three things: the
// QTabWidget, the controller's own entries and its Tabs, and a list of frame events. That list is
// one static object which the test frames write to from their hooks and destructor, so the order
// of calls can be compared as plain strings. Actions are registered once for the suite, while
// SetUp makes a new controller named MAIN, which otworz relies on. Tests usually clear the list
// after opening their tabs, so that only the step under test is compared. The two main window
// tests swap the fixture's controller for the window's own.
QStringList &zdarzenia()
{
    static QStringList lista;
    return lista;
}

// Answered by IConst for MI_OPROGRAMIE, which makes the key of that tab MI_77. Tests build the key
// from this constant so that both sides agree.
constexpr int kOProgramie = 77;

// A frame steered by its request: entries passed to FRAME_REGISTER arrive as the frame's own
// parameters, and a value of "1" switches on a nested request, an exception or an oversized width.
// Without them it only logs its calls.
class Ramka : public TvynFrame
{
public:
    Ramka(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
        : TvynFrame(std::move(params), std::move(objects), owner)
    {}
    // The key can still be read here because the TvynFrame part is destroyed after this body has
    // run.
    ~Ramka() override { zdarzenia() << QStringLiteral("usunieta:") + GetParam(QStringLiteral("FCN:MAIN_INDEX")); }
    void AfterCreate() override
    {
        // Logged before the switches are looked at, so the entry is there even when this call ends
        // in an exception.
        zdarzenia() << QStringLiteral("AfterCreate");
        // The nested request runs while the outer FRAME_REGISTER is still at work. Its answer is
        // kept in the list, so a refusal shows up as "kolejna:0".
        if (GetParam(QStringLiteral("OTWORZ_KOLEJNA")) == u"1")
            zdarzenia() << QStringLiteral("kolejna:") + QString::number(otworzKolejna());
        if (GetParam(QStringLiteral("WYJATEK")) == u"1")
            throw std::runtime_error("awaria ramki");
        if (GetParam(QStringLiteral("SZEROKA")) == u"1")
            setMinimumWidth(5000);
    }
    void BeforeDestroy() override
    {
        zdarzenia() << QStringLiteral("BeforeDestroy:") + GetParam(QStringLiteral("FCN:MAIN_INDEX"));
    }
    // Logs the argument as well: asking again for an open key gives "Refresh:0".
    void Refresh(int n) override { zdarzenia() << QStringLiteral("Refresh:%1").arg(n); }

private:
    // Asks for a tab under MI_99, a key no test opens itself, so its presence in the controller
    // would mean that the nested request got through.
    static int otworzKolejna()
    {
        TvynParametry p;
        p.Ins(QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), QStringLiteral("MAIN"));
        p.Ins(QStringLiteral("FCN:FRAME_CREATOR_NAME"), QStringLiteral("MI_1_FRAME_CREATE"));
        p.Ins(QStringLiteral("FCN:MAIN_INDEX"), QStringLiteral("MI_99"));
        return IF->Exe(QStringLiteral("FRAME_REGISTER"), &p).toInt();
    }
};

// Behaves like Ramka apart from its object name. Opening one is expected to close the tab with the
// key MI_77.
class Przegladarka : public Ramka
{
public:
    Przegladarka(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
        : Ramka(std::move(params), std::move(objects), owner)
    {
        setObjectName(QStringLiteral("fmPrzegladarkaWWW"));
    }
};

class Kontroler : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        AppIF = new TAppInterface();
        // Names other than MI_OPROGRAMIE answer 0.
        AppIF->IConst = [](const QString &nazwa) { return nazwa == u"MI_OPROGRAMIE" ? kOProgramie : 0; };
        IF->ActReg(QStringLiteral("FRAME_REGISTER"), vynNew<TvynFCn_FrameRegister>());
        IF->ActReg(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"), vynNew<TcxPageControlFrameControllerCreate>());
        IF->ActReg(QStringLiteral("MI_1_FRAME_CREATE"), vynNew<TvynFrameCreator<Ramka>>());
        IF->ActReg(QStringLiteral("MI_2_FRAME_CREATE"), vynNew<TvynFrameCreator<Przegladarka>>());
    }

    void SetUp() override
    {
        // The list outlives the fixture object, and frames destroyed after the previous test's
        // checks may have added entries to it.
        zdarzenia().clear();
        // A name still in use would make the creation below answer 0, as
        // DrugiKontrolerTejSamejNazwyIBrakZakladek shows.
        IF->FrameControllers.Del(QStringLiteral("MAIN"));
        TvynParametry p;
        p.InsOvr(QStringLiteral("NAME"), QStringLiteral("MAIN"));
        // The controller works on the fixture's own tab widget. As a member, that widget still
        // exists when TearDown deletes the controller.
        p.Obiekty.Ins(QStringLiteral("PAGE_CONTROL"), &zakladki);
        ASSERT_EQ(IF->Exe(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"), &p).toInt(), 1);
        // The unchecked cast rests on the assertion above: the action has just answered 1, so the
        // entry under MAIN is the controller it made.
        kontroler = static_cast<TcxPageControlFrameController *>(IF->FrameControllers.Val(QStringLiteral("MAIN")));
    }

    void TearDown() override
    {
        // The entry goes first, so that IF does not keep a pointer to a deleted controller.
        // Deleting a null pointer does nothing, which covers a SetUp that stopped at its
        // assertion.
        IF->FrameControllers.Del(QStringLiteral("MAIN"));
        delete kontroler;
    }

    // Returns the answer of FRAME_REGISTER: 1 when the tab was opened or brought forward, 0 when
    // the request was refused. Given wlasne, it adds its entries to the caller's object, so extra
    // switches travel along and the caller can inspect the object afterwards. An empty title falls
    // back to the key.
    int otworz(const QString &klucz, const QString &tworca = QStringLiteral("MI_1_FRAME_CREATE"),
               const QString &tytul = QString(), TvynParametry *wlasne = nullptr)
    {
        TvynParametry lokalne;
        TvynParametry &p = wlasne ? *wlasne : lokalne;
        p.Ins(QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), QStringLiteral("MAIN"));
        p.Ins(QStringLiteral("FCN:FRAME_CREATOR_NAME"), tworca);
        p.Ins(QStringLiteral("FCN:MAIN_INDEX"), klucz);
        p.Ins(QStringLiteral("TITLE"), tytul.isEmpty() ? klucz : tytul);
        return IF->Exe(QStringLiteral("FRAME_REGISTER"), &p).toInt();
    }

    // Emits the signal that a tab's close button would. The signal carries an index, so the tab is
    // looked up by its page's object name, which equals the key. The count is read again on each
    // pass, so the loop copes with the tab vanishing during the emit; a key without a tab does
    // nothing.
    void zamknij(const QString &klucz)
    {
        for (int i = 0; i < zakladki.count(); ++i)
            if (zakladki.widget(i)->objectName() == klucz)
                Q_EMIT zakladki.tabCloseRequested(i);
    }

    QTabWidget zakladki;
    TcxPageControlFrameController *kontroler = nullptr;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Kontroler, NowaZakladkaAktywnaNazwanaKluczemZTytulemRamki)
{
    EXPECT_EQ(otworz(QStringLiteral("MI_5"), QStringLiteral("MI_1_FRAME_CREATE"), QStringLiteral("Maszyny")), 1);
    EXPECT_EQ(otworz(QStringLiteral("MI_6"), QStringLiteral("MI_1_FRAME_CREATE"), QStringLiteral("Budynki")), 1);
    ASSERT_EQ(zakladki.count(), 2);
    // The tab opened last becomes the current one.
    EXPECT_EQ(zakladki.currentIndex(), 1);
    EXPECT_EQ(zakladki.currentWidget()->objectName(), QStringLiteral("MI_6"));
    EXPECT_EQ(zakladki.tabText(0), QStringLiteral("Maszyny"));
    EXPECT_EQ(zakladki.tabText(1), QStringLiteral("Budynki"));
    EXPECT_EQ(kontroler->Size(), 2u);
    EXPECT_EQ(kontroler->Tabs.Size(), 2u);
    // The request did not carry this entry, so it was added on the way to the frame.
    EXPECT_EQ(kontroler->Val(QStringLiteral("MI_5"))->GetParam(QStringLiteral("_@HIDE_TITLE")), QStringLiteral("1"));
    EXPECT_EQ(kontroler->Val(QStringLiteral("MI_5"))->parentWidget(), zakladki.widget(0));

    // The same list again: brought forward and refreshed, no second tab.
    zdarzenia().clear();
    // No title is passed here, so the request's TITLE is "MI_5" rather than "Maszyny".
    EXPECT_EQ(otworz(QStringLiteral("MI_5")), 1);
    EXPECT_EQ(zakladki.count(), 2);
    EXPECT_EQ(zakladki.currentIndex(), 0);
    // The whole list is compared: a second frame would have added AfterCreate to it.
    EXPECT_EQ(zdarzenia(), QStringList{QStringLiteral("Refresh:0")});
}

// A frame wider than any screen leaves the tab widget (and so the main window) as narrow as before.
TEST_F(Kontroler, SzerokaRamkaNiePoszerzaOkna)
{
    EXPECT_EQ(otworz(QStringLiteral("MI_5")), 1);
    // Taken with one ordinary tab open, so the later comparison shows the effect of adding the
    // wide one.
    const int przed = zakladki.minimumSizeHint().width();
    TvynParametry p;
    p.Ins(QStringLiteral("SZEROKA"), QStringLiteral("1"));
    EXPECT_EQ(otworz(QStringLiteral("MI_6"), QStringLiteral("MI_1_FRAME_CREATE"), QString(), &p), 1);
    // Confirms that the frame really demands 5000 pixels; otherwise the width checks below would
    // pass without testing anything.
    EXPECT_EQ(kontroler->Val(QStringLiteral("MI_6"))->minimumWidth(), 5000);
    EXPECT_LE(zakladki.minimumSizeHint().width(), przed);
    EXPECT_LT(zakladki.minimumSizeHint().width(), 5000);
}

TEST_F(Kontroler, ZamkniecieZakladkiUsuwaRamke)
{
    otworz(QStringLiteral("MI_5"));
    otworz(QStringLiteral("MI_6"));
    zdarzenia().clear();
    zamknij(QStringLiteral("MI_5"));
    // Both entries are present as soon as the signal returns, with no event loop run in between,
    // so the frame is deleted at once and not through deleteLater. BeforeDestroy has to come
    // first.
    EXPECT_EQ(zdarzenia(), QStringList({QStringLiteral("BeforeDestroy:MI_5"), QStringLiteral("usunieta:MI_5")}));
    EXPECT_EQ(zakladki.count(), 1);
    EXPECT_FALSE(kontroler->Exs(QStringLiteral("MI_5")));
    EXPECT_FALSE(kontroler->Tabs.Exs(QStringLiteral("MI_5")));
    EXPECT_EQ(kontroler->Size(), 1u);
}

TEST_F(Kontroler, NajwyzejDziesiecRamek)
{
    // Fills the controller with the keys MI_10 to MI_19, which makes MI_30 the eleventh.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(otworz(QStringLiteral("MI_%1").arg(i + 10)), 1);
    EXPECT_EQ(otworz(QStringLiteral("MI_30")), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Otwarto zbyt dużo zakładek.")});
    EXPECT_EQ(zakladki.count(), 10);
    // A refusal must not leave the controller marked as busy.
    EXPECT_FALSE(kontroler->Busy());

    // Closing one of the ten leaves nine, so the key refused above is now accepted and the count
    // returns to ten.
    zamknij(QStringLiteral("MI_12"));
    EXPECT_EQ(otworz(QStringLiteral("MI_30")), 1);
    EXPECT_EQ(zakladki.count(), 10);
}

TEST_F(Kontroler, PrzegladarkaZamykaOProgramie)
{
    const QString oProgramie = QStringLiteral("MI_%1").arg(kOProgramie);
    otworz(QStringLiteral("MI_5"));
    otworz(oProgramie);
    // Puts MI_5 in front, so the tab to be closed is not the current one.
    zakladki.setCurrentIndex(0);
    zdarzenia().clear();
    EXPECT_EQ(otworz(QStringLiteral("MI_8"), QStringLiteral("MI_2_FRAME_CREATE")), 1);
    // Counts one entry instead of comparing the list, because the new frame logs its own events as
    // well.
    EXPECT_EQ(zdarzenia().count(QStringLiteral("BeforeDestroy:") + oProgramie), 1);
    EXPECT_FALSE(kontroler->Exs(oProgramie));
    EXPECT_FALSE(kontroler->Tabs.Exs(oProgramie));
    // Two tabs, plus the new one, less MI_77.
    EXPECT_EQ(zakladki.count(), 2);
    EXPECT_EQ(zakladki.currentWidget()->objectName(), QStringLiteral("MI_8"));
}

TEST_F(Kontroler, PrzegladarkaOdrzuconaPrzyDziesieciuZakladkach)
{
    const QString oProgramie = QStringLiteral("MI_%1").arg(kOProgramie);
    otworz(oProgramie);
    // Nine more tabs next to MI_77 make ten.
    for (int i = 0; i < 9; ++i)
        otworz(QStringLiteral("MI_%1").arg(i + 10));
    EXPECT_EQ(otworz(QStringLiteral("MI_8"), QStringLiteral("MI_2_FRAME_CREATE")), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Otwarto zbyt dużo zakładek.")});
    // Closing MI_77 would have made room, but the limit refuses the request first, and a refused
    // request must not cost the user an open tab.
    EXPECT_TRUE(kontroler->Exs(oProgramie));
    EXPECT_EQ(zakladki.count(), 10);
}

TEST_F(Kontroler, OdmowyNieZostawiajaZakladki)
{
    // No creator of that name: the user is told once.
    EXPECT_EQ(otworz(QStringLiteral("MI_5"), QStringLiteral("MI_404_FRAME_CREATE")), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Ta funkcja nie jest jeszcze dostępna w tym programie.")});
    // A frame that throws while being placed goes with its tab.
    TvynParametry wadliwa;
    wadliwa.Ins(QStringLiteral("WYJATEK"), QStringLiteral("1"));
    // The exception thrown in AfterCreate does not reach the caller; it becomes the answer 0.
    EXPECT_EQ(otworz(QStringLiteral("MI_6"), QStringLiteral("MI_1_FRAME_CREATE"), QString(), &wadliwa), 0);
    EXPECT_TRUE(zdarzenia().contains(QStringLiteral("usunieta:MI_6")));
    EXPECT_EQ(zakladki.count(), 0);
    EXPECT_EQ(kontroler->Size(), 0u);
    EXPECT_EQ(kontroler->Tabs.Size(), 0u);
    EXPECT_FALSE(kontroler->Busy());
    // A request made from a frame's AfterCreate is dropped.
    TvynParametry zagniezdzona;
    zagniezdzona.Ins(QStringLiteral("OTWORZ_KOLEJNA"), QStringLiteral("1"));
    // The outer request still succeeds; only the nested one answers 0.
    EXPECT_EQ(otworz(QStringLiteral("MI_7"), QStringLiteral("MI_1_FRAME_CREATE"), QString(), &zagniezdzona), 1);
    EXPECT_TRUE(zdarzenia().contains(QStringLiteral("kolejna:0")));
    EXPECT_FALSE(kontroler->Exs(QStringLiteral("MI_99")));
    // The two refused requests above left no tabs behind, so MI_7 stands alone.
    EXPECT_EQ(zakladki.count(), 1);
}

TEST_F(Kontroler, GotowaRamkaIWlasneWpisyProsby)
{
    auto *gotowa = new Ramka(TvynMap<QString>(QStringLiteral("TITLE"), QStringLiteral("Gotowa")), {}, nullptr);
    TvynParametry p;
    p.Obiekty.Ins(QStringLiteral("FRAME"), gotowa);
    // The creator name is not registered, yet the answer is 1: a frame handed over under FRAME is
    // used as it is, and no creator is needed.
    EXPECT_EQ(otworz(QStringLiteral("MI_5"), QStringLiteral("MI_404_FRAME_CREATE"), QString(), &p), 1);
    // The entry added for the frame must not remain in the caller's parameters.
    EXPECT_FALSE(p.Exs(QStringLiteral("_@HIDE_TITLE")));
    EXPECT_EQ(kontroler->Val(QStringLiteral("MI_5")), gotowa);
    // The frame's own TITLE wins over the request's, which otworz set to "MI_5".
    EXPECT_EQ(zakladki.tabText(0), QStringLiteral("Gotowa"));

    QWidget wlasciciel;
    TvynParametry q;
    // A value given by the caller takes precedence over the "1" that a frame gets otherwise.
    q.Ins(QStringLiteral("_@HIDE_TITLE"), QStringLiteral("0"));
    q.Obiekty.Ins(QStringLiteral("FCR:FRAME_OWNER"), &wlasciciel);
    EXPECT_EQ(otworz(QStringLiteral("MI_6"), QStringLiteral("MI_1_FRAME_CREATE"), QString(), &q), 1);
    EXPECT_EQ(q.Val(QStringLiteral("_@HIDE_TITLE")).toString(), QStringLiteral("0"));
    // The caller's owner entry must still be in the request after the call.
    EXPECT_EQ(q.Obiekty.Val(QStringLiteral("FCR:FRAME_OWNER")), &wlasciciel);
    EXPECT_EQ(kontroler->Val(QStringLiteral("MI_6"))->GetParam(QStringLiteral("_@HIDE_TITLE")), QStringLiteral("0"));
}

TEST_F(Kontroler, DrugiKontrolerTejSamejNazwyIBrakZakladek)
{
    QTabWidget inne;
    TvynParametry p;
    p.InsOvr(QStringLiteral("NAME"), QStringLiteral("MAIN"));
    p.Obiekty.Ins(QStringLiteral("PAGE_CONTROL"), &inne);
    EXPECT_EQ(IF->Exe(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"), &p).toInt(), 0);
    // The refused creation must not replace the controller already registered.
    EXPECT_EQ(IF->FrameControllers.Val(QStringLiteral("MAIN")), kontroler);
    TvynParametry bez;
    // Without PAGE_CONTROL the creation answers 0, and nothing may be registered under the name.
    bez.InsOvr(QStringLiteral("NAME"), QStringLiteral("INNY"));
    EXPECT_EQ(IF->Exe(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"), &bez).toInt(), 0);
    EXPECT_FALSE(IF->FrameControllers.Exs(QStringLiteral("INNY")));
}

// Writes to the event list when destroyed, which shows whether the logs go before or after the
// frames.
class Logika : public TLog
{
public:
    Logika() : TLog(-1) {}
    ~Logika() override { zdarzenia() << QStringLiteral("logika"); }
};

// The fixture's controller given up for the one the main window makes when it is first shown.
void pokazOknoGlowne(TfrMain &okno, TcxPageControlFrameController *&kontroler)
{
    // The name has to be free before the window is shown, or its own controller would be refused
    // as a duplicate.
    IF->FrameControllers.Del(QStringLiteral("MAIN"));
    delete kontroler;
    // Made once and kept, so a later test in the same process reuses it.
    if (!AppData)
        AppData = new TAppData();
    okno.Zainicjowany = true;
    okno.show();
    // The parameter is a reference to the fixture's member, so TearDown later deletes the window's
    // controller. A missing or different controller gives null, which the callers assert against.
    kontroler = dynamic_cast<TcxPageControlFrameController *>(IF->FrameControllers.Val(QStringLiteral("MAIN")));
}

TEST_F(Kontroler, OknoGlowneTworzyKontrolerIZamykaZakladkiPrzedLogika)
{
    TfrMain okno;
    pokazOknoGlowne(okno, kontroler);
    ASSERT_NE(kontroler, nullptr);
    EXPECT_EQ(kontroler->PageControl(), okno.cxPageControl1);
    okno.hide();
    okno.show();
    // Showing the window a second time must keep the first controller.
    EXPECT_EQ(IF->FrameControllers.Val(QStringLiteral("MAIN")), kontroler);

    EXPECT_EQ(otworz(QStringLiteral("MI_5")), 1);
    EXPECT_EQ(otworz(QStringLiteral("MI_6")), 1);
    EXPECT_EQ(okno.cxPageControl1->count(), 2);
    AppIF->Logs.InsOvr(5, new Logika());
    zdarzenia().clear();
    okno.close();
    // Tabs are closed from the last to the first, each frame completely before the next, and the
    // log object goes only after them.
    EXPECT_EQ(zdarzenia(),
              QStringList({"BeforeDestroy:MI_6", "usunieta:MI_6", "BeforeDestroy:MI_5", "usunieta:MI_5", "logika"}));
    EXPECT_EQ(okno.cxPageControl1->count(), 0);
    EXPECT_EQ(kontroler->Size(), 0u);
    EXPECT_EQ(AppIF->Logs.Val(5), nullptr);
}

TEST_F(Kontroler, CtrlWICtrlF4ZamykajaBiezacaZakladke)
{
    TfrMain okno;
    pokazOknoGlowne(okno, kontroler);
    ASSERT_NE(kontroler, nullptr);
    // The first show ends a program that logged nobody in; the window is shown again as a session's.
    okno.show();
    okno.activateWindow();
    // Key presses depend on the focused widget, and Qt reports one only while a window of the
    // application is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    for (const char *klucz : {"MI_5", "MI_6", "MI_7"})
        ASSERT_EQ(otworz(QString::fromLatin1(klucz)), 1);
    // Selects MI_6, the middle tab, so that closing the current tab can be told apart from closing
    // the first or last.
    okno.cxPageControl1->setCurrentIndex(1);

    // The keys go where the user's would: to the focused widget of the main window.
    const auto wcisnij = [&okno](Qt::Key klawisz) {
        // Looked up at each press because closing a tab may destroy the widget that had the focus.
        // With no focused widget the window itself gets the key.
        QWidget *cel = QApplication::focusWidget();
        QTest::keyClick(cel ? cel : &okno, klawisz, Qt::ControlModifier);
    };
    zdarzenia().clear();
    wcisnij(Qt::Key_W);
    EXPECT_EQ(zdarzenia(), QStringList({"BeforeDestroy:MI_6", "usunieta:MI_6"}));
    wcisnij(Qt::Key_F4);
    EXPECT_EQ(okno.cxPageControl1->count(), 1);
    wcisnij(Qt::Key_W);
    EXPECT_EQ(okno.cxPageControl1->count(), 0);
    // With no tab left the shortcut must do nothing.
    wcisnij(Qt::Key_W);
    EXPECT_EQ(okno.cxPageControl1->count(), 0);
    okno.close();
}

}   // namespace

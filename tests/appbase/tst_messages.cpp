// SPDX-License-Identifier: GPL-3.0-or-later
// The message window, the wait window and the message services of AppIF.

#include "AppBaseTestSupport.h"
#include "MessageRecorder.h"
#include "dialogs/UnansweredDialogs.h"
#include "ufrKmn.h"
#include "ufrWait.h"
#include "uvynParametry.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using vyn::rtl::MessageAnswer;
using vyn::rtl::MessageButtons;
using vyn::rtl::MessageKind;
using namespace vynKmn;

namespace {

// Shows the window modally; `drive` runs inside its modal loop.
int show(TfrKmn &window, KmnTyp kind, int seconds, const std::function<void()> &drive)
{
    // Has to be queued before Pokaz(), which blocks until the window is answered. The zero timer
    // fires once the modal loop runs, and `drive` must then get the window closed or Pokaz() will
    // not return.
    QTimer::singleShot(0, &window, drive);
    return window.Pokaz(QStringLiteral("Tarvo"), QStringLiteral("Treść komunikatu"), kind, seconds);
}

TEST(MessageWindow, AnswersByKindAndKey)
{
    // One window serves all the cases in turn, so an answer or a button state left over from the
    // case before would show up as a wrong result.
    TfrKmn window;
    struct Case
    {
        KmnTyp kind;
        std::function<void(TfrKmn &)> press;
        int expected;
        const char *what;
    };
    const auto key = [](Qt::Key k) { return [k](TfrKmn &w) { QTest::keyClick(&w, k); }; };
    // Takes a pointer to a member, not a button, so that the table below can name buttons of
    // whichever window is passed in when the case runs.
    const auto click = [](QPushButton *TfrKmn::*b) {
        return [b](TfrKmn &w) { QTest::mouseClick(w.*b, Qt::LeftButton); };
    };
    const Case cases[] = {
        {kmnZapytanie, click(&TfrKmn::btTak), odpTak, "question Tak"},
        {kmnZapytanie, click(&TfrKmn::btNie), odpNie, "question Nie"},
        {kmnZapytanie, key(Qt::Key_Escape), odpNie, "question Esc"},
        {kmnZapytanie, key(Qt::Key_Return), odpTak, "question Enter"},
        {kmnOstrzezenie, key(Qt::Key_Escape), odpNie, "warning Esc"},
        {kmnBlad, click(&TfrKmn::btOk), odpOk, "error OK"},
        {kmnInformacja, key(Qt::Key_Return), odpOk, "information Enter"},
    };
    for (const Case &c : cases) {
        // Capturing `c` and `window` by reference is sound because show() returns only after the
        // lambda has run and the window is closed.
        const int answer = show(window, c.kind, 0, [&] { c.press(window); });
        EXPECT_EQ(answer, c.expected) << c.what;
        EXPECT_FALSE(window.isVisible()) << c.what;
    }
}

TEST(MessageWindow, EscapeDoesNotCloseErrorsAndInformation)
{
    TfrKmn window;
    for (KmnTyp kind : {kmnBlad, kmnInformacja}) {
        bool stillShown = false;
        // Both ways of dismissing are tried in one modal session. `stillShown` ends up true only
        // if the window survived Escape and then close() as well, and the click on OK is what
        // finally ends the loop.
        const int answer = show(window, kind, 0, [&] {
            QTest::keyClick(&window, Qt::Key_Escape);
            stillShown = window.isVisible();
            window.close();   // the close request is refused as well
            stillShown = stillShown && window.isVisible();
            QTest::mouseClick(window.btOk, Qt::LeftButton);
        });
        EXPECT_TRUE(stillShown) << kind;
        EXPECT_EQ(answer, odpOk) << kind;
    }
}

TEST(MessageWindow, KindSetsTitleButtonsAndPicture)
{
    TfrKmn window;
    struct Case
    {
        KmnTyp kind;
        const char *title;
        bool tak, nie, ok;
        QLabel *TfrKmn::*picture;
    } cases[] = {
        {kmnBlad, " · BŁĄD · ", false, false, true, &TfrKmn::imBlad},
        {kmnInformacja, " · INFORMACJA · ", false, false, true, &TfrKmn::imInfo},
        {kmnZapytanie, " · ZAPYTANIE · ", true, true, false, &TfrKmn::imZapytanie},
        {kmnOstrzezenie, " · OSTRZEŻENIE · ", true, true, false, &TfrKmn::imOstrzezenie},
    };
    for (const Case &c : cases) {
        // The checks run inside the modal loop because isVisible() is true for the buttons, the
        // picture and the labels only while their window is shown.
        show(window, c.kind, 0, [&] {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Tarvo"));
            EXPECT_EQ(window.laKomunikat->text(), QStringLiteral("Treść komunikatu"));
            EXPECT_EQ(window.stxTytul->text(), QString::fromUtf8(c.title));
            EXPECT_EQ(window.btTak->isVisible(), c.tak);
            EXPECT_EQ(window.btNie->isVisible(), c.nie);
            EXPECT_EQ(window.btOk->isVisible(), c.ok);
            EXPECT_TRUE((window.*c.picture)->isVisible());
            // The title is centred in its panel with integer division: a panel 400 wide and a
            // title 101 wide put it at x = 149.
            EXPECT_EQ(window.stxTytul->x(), (window.paTytul->width() - window.stxTytul->width()) / 2);
            // Zero seconds means no countdown, so neither the counter nor the closing timer may be
            // at work.
            EXPECT_FALSE(window.stCount->isVisible());
            EXPECT_FALSE(window.tmrClose->isActive());
            (c.ok ? window.btOk : window.btNie)->click();
        });
    }
}

TEST(MessageWindow, CountdownShowsSecondsAndClosesWithTheSafeAnswer)
{
    TfrKmn window;
    // A question answered "Tak" first: the countdown must not return that earlier answer.
    EXPECT_EQ(show(window, kmnZapytanie, 0, [&] { window.btTak->click(); }), odpTak);

    struct Case
    {
        KmnTyp kind;
        int expected;
    } cases[] = {{kmnZapytanie, odpNie}, {kmnOstrzezenie, odpNie}, {kmnInformacja, odpOk}, {kmnBlad, odpOk}};
    for (const Case &c : cases) {
        QStringList counts;
        bool timerRuns = false;
        // The ticks are made by calling tmrCloseTimer() directly, so three seconds of countdown
        // need no waiting. The timer itself is only checked for being active with an interval of
        // 1000 ms.
        const int answer = show(window, c.kind, 3, [&] {
            timerRuns = window.tmrClose->isActive() && window.tmrClose->interval() == 1000;
            // With 3 seconds the label reads 3, 2 and 1 before the first, second and third tick,
            // and the third tick closes the window. The visibility check ends the loop if the
            // window closes early.
            for (int tick = 0; tick < 3 && window.isVisible(); ++tick) {
                if (window.stCount->isVisible())
                    counts << window.stCount->text();
                window.tmrCloseTimer();
            }
        });
        EXPECT_TRUE(timerRuns);
        EXPECT_EQ(counts, QStringList({QStringLiteral("·3·"), QStringLiteral("·2·"), QStringLiteral("·1·")}));
        EXPECT_EQ(answer, c.expected) << c.kind;
        // The timer must stop with the window; left running, it could tick into the next message
        // shown in the same window.
        EXPECT_FALSE(window.tmrClose->isActive());
    }
    // An information closed by its countdown right after a question answered "Nie".
    EXPECT_EQ(show(window, kmnZapytanie, 0, [&] { window.btNie->click(); }), odpNie);
    // The answer before this one was odpNie, so odpOk proves that the countdown sets the answer by
    // kind and does not repeat the last one. One second needs a single tick.
    EXPECT_EQ(show(window, kmnInformacja, 1, [&] { window.tmrCloseTimer(); }), odpOk);
}

TEST(MessageWindow, RealTimerClosesTheWindow)
{
    const vyn::test::WindowsAnsweredByTheTest countdown;   // the window's own countdown answers it
    TfrKmn window;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(window.Pokaz(QStringLiteral("Tarvo"), QStringLiteral("Zaraz zniknę"), kmnZapytanie, 1), odpNie);
    // The lower limit is under the full second because a coarse Qt timer may fire up to 5% early,
    // at about 950 ms here.
    EXPECT_GE(clock.elapsed(), 900);
}

TEST(Kom, GoesThroughTheMessageFunctionWithKindButtonsCaptionAndCountdown)
{
    appIF();
    MessageRecorder recorder{MessageRecorder::Expecting};
    // The answers are laid down before the calls, as each Kom() below needs its answer at the
    // moment it asks. The two texts given without an answer come back as odpOk.
    recorder.expect(QStringLiteral("Usunąć?"), MessageAnswer::No)
        .expect(QStringLiteral("Na pewno?"), MessageAnswer::Yes)
        .expect(QStringLiteral("Zapisano."))
        .expect(QStringLiteral("Błąd."))
        .expect(QStringLiteral("Bez odpowiedzi?"), MessageAnswer::None);
    EXPECT_EQ(AppIF->Kom(QStringLiteral("Usunąć?"), kmnZapytanie, 5), odpNie);
    EXPECT_EQ(AppIF->Kom(QStringLiteral("Na pewno?"), kmnOstrzezenie), odpTak);
    // A number as the second argument is the countdown and not a kind: this call is recorded as
    // Information with 2 seconds.
    EXPECT_EQ(AppIF->Kom(QStringLiteral("Zapisano."), 2), odpOk);
    EXPECT_EQ(AppIF->Kom(QStringLiteral("Błąd."), kmnBlad), odpOk);
    // A question closed without an answer: its safe answer, which the box also offers as its default.
    EXPECT_EQ(AppIF->Kom(QStringLiteral("Bez odpowiedzi?"), kmnZapytanie), odpNie);

    // An ASSERT, because the messages are indexed up to 4 below.
    ASSERT_EQ(recorder.count(), 5);
    const auto &m = recorder.messages();
    EXPECT_EQ(m[0].caption, QStringLiteral("Tarvo test"));
    EXPECT_EQ(m[0].kind, MessageKind::Question);
    EXPECT_EQ(m[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(m[0].autoCloseSeconds, 5);
    EXPECT_EQ(m[1].kind, MessageKind::Warning);
    EXPECT_EQ(m[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(m[2].kind, MessageKind::Information);
    EXPECT_EQ(m[2].buttons, MessageButtons::Ok);
    EXPECT_EQ(m[2].autoCloseSeconds, 2);
    EXPECT_EQ(m[3].kind, MessageKind::Error);
    // These are the three messages with Yes and No, two questions and a warning. Their default
    // answer is No, so a careless Enter in a plain box refuses.
    for (int i : {0, 1, 4})
        EXPECT_EQ(m[i].defaultAnswer, MessageAnswer::No) << i;
    EXPECT_EQ(m[2].defaultAnswer, MessageAnswer::Ok);
}

// Nobody answering, the program's message window fails the test at once naming its text, and
// closes with its safe answer instead of waiting for a user.
TEST(Kom, TheMessageWindowNobodyAnswersFailsTheTestNamingItsText)
{
    appIF();
    // Starts at -1 so that the check at the end shows that Kom() really returned and assigned its
    // answer.
    int answer = -1;
    // Passes only if the statement causes exactly one non-fatal failure whose text contains the
    // given string. Changing the window's object name, title or label texts therefore changes what
    // must be written here.
    EXPECT_NONFATAL_FAILURE(
        answer = AppIF->Kom(QStringLiteral("Usunąć zaznaczone?"), kmnZapytanie),
        "A modal window nobody answered: TfrKmn \"frKmn\", title \"Tarvo test\", text \"· ZAPYTANIE · "
        "| Usunąć zaznaczone?\"");
    EXPECT_EQ(answer, odpNie);
    EXPECT_FALSE(AppIF->frKmn->isVisible());
}

TEST(Kom, TheProgramsMessageWindowIsTheDefaultPresenter)
{
    appIF();
    const vyn::test::WindowsAnsweredByTheTest timers;   // the timers below click the windows' buttons
    QString shownText;
    // Queued before Kom() because that call blocks. The text is read inside the modal loop, while
    // the message is still on screen.
    QTimer::singleShot(0, AppIF->frKmn, [&] {
        shownText = AppIF->frKmn->laKomunikat->text();
        AppIF->frKmn->btNie->click();
    });
    EXPECT_EQ(AppIF->Kom(QStringLiteral("Zamknąć okno?"), kmnZapytanie), odpNie);
    EXPECT_EQ(shownText, QStringLiteral("Zamknąć okno?"));

    // A message raised while the window is open gets a window of its own; both answer.
    int inner = -1;
    QString outerText;
    bool outerAsks = false;
    // Runs in the loop of the outer question. It queues a second timer, then opens the inner
    // message, whose own loop fires that timer and so gets the inner window closed.
    QTimer::singleShot(0, AppIF->frKmn, [&] {
        QTimer::singleShot(0, [&] {
            // The inner window has no name the test could use, so it is looked up among the
            // top-level windows. The program's own window is left out because it still shows the
            // outer question.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *k = qobject_cast<TfrKmn *>(w); k && k != AppIF->frKmn && k->isVisible())
                    k->btOk->click();
        });
        inner = AppIF->Kom(QStringLiteral("Z zegara"), kmnInformacja);
        // Read after the inner message has closed: the outer window must still hold its own text
        // and its Tak button. Only then is it answered, which lets the outer Kom() return.
        outerText = AppIF->frKmn->laKomunikat->text();
        outerAsks = AppIF->frKmn->btTak->isVisible();
        AppIF->frKmn->btTak->click();
    });
    EXPECT_EQ(AppIF->Kom(QStringLiteral("Pytanie"), kmnZapytanie), odpTak);
    EXPECT_EQ(inner, odpOk);
    EXPECT_EQ(outerText, QStringLiteral("Pytanie"));
    EXPECT_TRUE(outerAsks);

    // Plain boxes still go to the function that was in place before.
    MessageRecorder recorder{MessageRecorder::Expecting};
    {
        TAppInterface second;
        vyn::rtl::showMessage(QStringLiteral("Zwykły komunikat"));
        // This window belongs to `second` and is answered by a click, so its message does not
        // reach the recorder. The list checked below holds the plain box alone.
        QTimer::singleShot(0, second.frKmn, [&] { second.frKmn->btOk->click(); });
        EXPECT_EQ(second.Kom(QStringLiteral("Własne okno")), odpOk);
    }
    EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("Zwykły komunikat")});
}

TEST(Blad, TableLayerCodesBecomeTheirTexts)
{
    appIF();
    MessageRecorder recorder{MessageRecorder::Expecting};
    // Only the texts for -102 and -103 contain the field name. The other codes are given the same
    // "Nazwa" and must leave it out.
    struct Case
    {
        int code;
        const char *text;
    } cases[] = {
        {-102, "Pole 'Nazwa' nie może być puste!"},
        {-103, "Pole 'Nazwa' powinno mieć unikalną wartość!"},
        {-104, "Nie podano wartości klucza głównego!"},
        {-105, "Nie znaleziono w bazie wskazanego rekordu!"},
        {-106, "Nie przypisano żadnej kontrolki!"},
        {-107, "Nie wybrano żadnych pól do edycji."},
        {-108, "Ewidencja nie obsługuje edycji wielu rekordów. Proszę zaznaczyć jedną pozycję do edycji."},
    };
    for (const Case &c : cases) {
        // Clearing for each code keeps the count at 1 and makes messages()[0] the message of the
        // current case.
        recorder.clear();
        AppIF->Blad(c.code, QStringLiteral("Nazwa"), kmnBlad, 4);
        ASSERT_EQ(recorder.count(), 1) << c.code;
        EXPECT_EQ(recorder.lastText(), QString::fromUtf8(c.text));
        EXPECT_EQ(recorder.messages()[0].kind, MessageKind::Error);
        EXPECT_EQ(recorder.messages()[0].autoCloseSeconds, 4);
    }
    recorder.clear();
    AppIF->Blad(-102, QString(), kmnInformacja, 0);
    EXPECT_EQ(recorder.lastText(), QStringLiteral("Pole '' nie może być puste!"));
    recorder.clear();
    // -101 and -109 lie just outside the range -102 to -108 that has texts, and neither produces a
    // message.
    AppIF->Blad(-101, QStringLiteral("Nazwa"));
    AppIF->Blad(-109, QStringLiteral("Nazwa"));
    EXPECT_EQ(recorder.count(), 0);
}

TEST(SPBlad, ProcedureMessagesComeFromTheNamedFunction)
{
    appIF();
    const QString funkcja = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
    MessageRecorder recorder{MessageRecorder::Expecting};

    // Not registered: no text of the function (its absent answer is no "0" to show).
    IF->Funkcje.Del(funkcja);
    // -111 has no text in the table layer either, so without the registered function nothing is
    // shown. The next call shows that -105 still gets its text without that function.
    AppIF->SPBlad(-111, QString(), kmnBlad, 0);
    EXPECT_EQ(recorder.texts(), QStringList());
    recorder.clear();
    AppIF->SPBlad(-105, QString(), kmnBlad, 0);
    EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("Nie znaleziono w bazie wskazanego rekordu!")});

    // The function receives the code as NUMER and returns a text only for -111. The empty string
    // it returns for other codes means that it has nothing to say about them.
    IF->Funkcje.Ins(funkcja, [](TvynParametry *p) {
        return p->iVal(QStringLiteral("NUMER"), 0) == -111
            ? QVariant(QStringLiteral("Nieodpowiedni status dokumentu do wykonania tej operacji. [111]"))
            : QVariant(QString());
    });
    recorder.clear();

    // The function has no text for -105, so the table layer's text is used. The kind and countdown
    // passed in are not carried over: kmnBlad and 5 go in, Information and 0 are recorded.
    AppIF->SPBlad(-105, QStringLiteral("nieużywany"), kmnBlad, 5);
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.lastText(), QStringLiteral("Nie znaleziono w bazie wskazanego rekordu!"));
    EXPECT_EQ(recorder.messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(recorder.messages()[0].autoCloseSeconds, 0);

    recorder.clear();
    // The warning kind asks Tak/Nie; the refusal does not read the answer.
    recorder.expect(MessageKind::Warning, MessageAnswer::No);
    // With a text from the function, the caller's kind and countdown are kept, so Warning and 4
    // seconds are recorded.
    AppIF->SPBlad(-111, QString(), kmnOstrzezenie, 4);
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.lastText(), QStringLiteral("Nieodpowiedni status dokumentu do wykonania tej operacji. [111]"));
    EXPECT_EQ(recorder.messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(recorder.messages()[0].autoCloseSeconds, 4);

    recorder.clear();
    // Neither the function nor the table layer has a text for these codes, so no empty box may
    // appear.
    AppIF->SPBlad(-2500, QString(), kmnBlad, 0);
    AppIF->SPBlad(-110, QString(), kmnBlad, 0);
    EXPECT_EQ(recorder.count(), 0);
}

TEST(Czekaj, NestedShowsKeepTheFirstTitleAndOneHideHides)
{
    appIF();
    TfrWait *wait = AppIF->frWait;
    // Two shows in a row without a hide between them. The second one is ignored as far as the
    // title goes, so the first text stays until the window is hidden.
    AppIF->Czekaj(true, QStringLiteral(" · POBIERAM DANE... · "));
    AppIF->Czekaj(true, QStringLiteral(" · WYSYŁANIE... · "));
    EXPECT_TRUE(wait->isVisible());
    EXPECT_EQ(wait->stxTytul->text(), QStringLiteral(" · POBIERAM DANE... · "));
    EXPECT_TRUE(wait->tmrWait->isActive());
    EXPECT_EQ(wait->tmrWait->interval(), 100);
    EXPECT_GE(wait->stxTytul->x(), 0);

    // Shows are not counted: this single hide ends both of them and stops the timer that moves the
    // bar.
    AppIF->Czekaj(false);
    EXPECT_FALSE(wait->isVisible());
    EXPECT_FALSE(wait->tmrWait->isActive());
    AppIF->Czekaj(false);   // hiding again does nothing

    // After a hide the next show takes its own title, so the first title is kept only while the
    // window stays up.
    AppIF->Czekaj(true, QStringLiteral(" · WYSYŁANIE... · "));
    EXPECT_EQ(wait->stxTytul->text(), QStringLiteral(" · WYSYŁANIE... · "));
    AppIF->Czekaj(false);
}

// A message shown while the wait window is up is not covered by it: the window steps aside while
// the message is read and comes back for the work that goes on.
TEST(Czekaj, TheWaitWindowNeverCoversAMessage)
{
    appIF();
    TfrWait *wait = AppIF->frWait;
    AppIF->Czekaj(true, QStringLiteral(" · POBIERAM DANE... · "));
    ASSERT_TRUE(wait->isVisible());
    QList<bool> widoczneNadKomunikatem;
    const vyn::rtl::MessageBoxFunction poprzednia =
        vyn::rtl::setMessageBoxFunction([&](const vyn::rtl::MessageRequest &) {
            widoczneNadKomunikatem << wait->isVisible();
            return vyn::rtl::MessageAnswer::Ok;
        });
    AppIF->Kom(QStringLiteral("Utracono połączenie."), kmnBlad, 0);
    // Put back before the test ends, because the replacement captures local variables by
    // reference. It also comes before the checks, so that it happens whether or not they hold.
    vyn::rtl::setMessageBoxFunction(poprzednia);
    // A single entry proves both that one message was asked and that the wait window was hidden at
    // that time.
    EXPECT_EQ(widoczneNadKomunikatem, QList<bool>{false});
    EXPECT_TRUE(wait->isVisible());
    EXPECT_EQ(wait->stxTytul->text(), QStringLiteral(" · POBIERAM DANE... · "));
    AppIF->Czekaj(false);
}

TEST(Czekaj, TheBarFillsToTwelveAndStartsAgain)
{
    // A window of its own, apart from the one in AppIF, so that the bar starts at 0 whatever the
    // other tests have done.
    TfrWait wait;
    wait.show();
    EXPECT_EQ(wait.acpWait->value(), 0);
    QList<int> positions;
    // The ticks are called by hand and no events are processed in between, so the window's own
    // timer cannot add steps. The bar has 13 positions, 0 to 12: tick 12 reaches 12, tick 13 goes
    // back to 0 and tick 14 gives 1.
    for (int i = 0; i < 14; ++i) {
        wait.tmrWaitTimer();
        positions << wait.acpWait->value();
    }
    EXPECT_EQ(positions, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1}));
    // The bar stands at 1 here, so the 0 read after showing the window again proves that a show
    // resets it.
    wait.hide();
    wait.show();
    EXPECT_EQ(wait.acpWait->value(), 0);
}

}   // namespace

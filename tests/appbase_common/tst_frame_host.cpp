// SPDX-License-Identifier: GPL-3.0-or-later
// The frame host window: size and place from the caller's map, the frame it opens and what the frame
// receives, terminal mode, the results of its ways of closing, and nested windows.
#include "FrameHostSupport.h"
#include "dialogs/UnansweredDialogs.h"
#include "MessageRecorder.h"
#include "uxfrFormForFrame.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using Mapa = TxfrFormForFrame::TMapa;

// Expected sizes and places follow from the 1000 x 800 main window, which lives for the whole
// suite. The log of received parameters is emptied before each test, so a frame opened by an
// earlier test cannot satisfy a later check.
class FrameHost : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        registerFramePieces();
        s_main = new QMainWindow();
        s_main->setGeometry(100, 50, 1000, 800);
        s_main->show();
    }
    static void TearDownTestSuite()
    {
        delete s_main;
        s_main = nullptr;
    }
    void SetUp() override { FrameLog::received.clear(); }

    // Builds the window without showing it. The constructor both reads and changes the map, so the
    // caller must pass one that it can inspect or reuse afterwards.
    static std::unique_ptr<TxfrFormForFrame> open(Mapa &map, const char *name = "MI_KALENDARZ")
    {
        return std::make_unique<TxfrFormForFrame>(QString::fromLatin1(name), &map, s_main);
    }
    // Reads the parameters of the frame opened last. The two marker texts keep "no frame was
    // opened" and "the key was not passed" apart from a key passed with an empty value.
    static QString received(const char *key)
    {
        return FrameLog::received.isEmpty()
            ? QStringLiteral("<no frame>")
            : FrameLog::received.last().Val(QString::fromLatin1(key), QStringLiteral("<absent>"));
    }

    static inline QMainWindow *s_main = nullptr;
};

TEST_F(FrameHost, EmptyMapGivesEightyPercentCentredAndOpensTheFrame)
{
    Mapa map;
    const auto host = open(map);
    EXPECT_EQ(host->windowTitle(), QStringLiteral("Tarvo test"));
    // 80% of 1000 x 800 is 800 x 640, which leaves margins of (1000-800)/2 = 100 and (800-640)/2 =
    // 80.
    EXPECT_EQ(host->size(), QSize(800, 640));
    EXPECT_EQ(host->pos(), QPoint(100, 80));   // centred on an area of the main window's size at the origin
    EXPECT_FALSE(host->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(map, Mapa({{"_@TL_FILTER_OPEN", "1"}}));

    ASSERT_EQ(host->cxPageControl1->count(), 1);
    // The checks use isHidden() because the host is not shown: isVisible() would be false for
    // every child, whatever the window had set.
    EXPECT_FALSE(host->cxPageControl1->tabBar()->isHidden());
    EXPECT_FALSE(host->paButtons->isHidden());
    EXPECT_TRUE(host->btWstecz->isHidden());
    EXPECT_EQ(received("FCN:MAIN_INDEX"), QStringLiteral("MI_KALENDARZ"));
    EXPECT_EQ(received("FRG:FRAME_CONTROLLER_NAME"), QStringLiteral("MAIN_FROM_FRAME"));
    EXPECT_EQ(received("TYP"), QString());
    EXPECT_EQ(received("_@TL_FILTER_OPEN"), QStringLiteral("<absent>"));   // only the listed keys reach the frame
    EXPECT_EQ(received("TERMINAL_ADMIN"), QStringLiteral("<absent>"));
}

TEST_F(FrameHost, SizesAndPositions)
{
    struct Case
    {
        Mapa map;
        QSize size;
        QPoint pos;
    };
    // Centring drops the half pixel: M gives (1000-525)/2 = 237 and (800-375)/2 = 212. An explicit
    // width or height replaces just that side of the size, and one that is not a number leaves the
    // default of 800. LT starts 20 pixels inside the main window's corner and adds both offsets:
    // 20+30 and 20-10. In a centred window the offsets -30 and 10 change nothing.
    const Case cases[] = {
        {{{"_@SIZE", "M"}}, {525, 375}, {237, 212}},
        {{{"_@SIZE", "m"}}, {720, 500}, {140, 150}},
        {{{"_@SIZE", "L"}}, {720, 500}, {140, 150}},
        {{{"_@SIZE", "S"}, {"_@WIDTH", "600"}}, {600, 250}, {200, 275}},
        {{{"_@SIZE", "XS"}}, {240, 270}, {380, 265}},
        {{{"_@HEIGHT", "300"}, {"_@WIDTH", "x"}}, {800, 300}, {100, 250}},
        {{{"_@SIZE", "M"}, {"_@POSITION", "LT"}, {"_@LEFT_OFFSET", "30"}, {"_@TOP_OFFSET", "-10"}},
         {525, 375},
         s_main->pos() + QPoint(50, 10)},
        {{{"_@SIZE", "M"}, {"_@LEFT_OFFSET", "-30"}, {"_@TOP_OFFSET", "10"}}, {525, 375}, {237, 212}},
    };
    for (const Case &c : cases) {
        // The window removes keys from its map, so each case works on a copy of the constant
        // table.
        Mapa map = c.map;
        const auto host = open(map);
        EXPECT_EQ(host->size(), c.size) << map.size();
        EXPECT_EQ(host->pos(), c.pos);
        // Both offsets are taken out of the map even where they had no effect on the position.
        EXPECT_EQ(map.count("_@LEFT_OFFSET") + map.count("_@TOP_OFFSET"), 0u);
    }

    Mapa shared{{"_@SIZE", "M"}, {"_@LEFT_OFFSET", "40"}, {"_@TL_FILTER_OPEN", "0"}, {"TYP", "7"}};
    // A positive left offset does shift a centred window: 237 + 40 = 277.
    EXPECT_EQ(open(shared)->pos(), QPoint(277, 212));
    EXPECT_EQ(open(shared)->pos(), QPoint(237, 212));   // the offset was used up
    // The filter key is set to 1 just when it is absent; a value from the caller is kept.
    EXPECT_EQ(shared.at("_@TL_FILTER_OPEN"), QStringLiteral("0"));
    EXPECT_EQ(received("TYP"), QStringLiteral("7"));
}

TEST_F(FrameHost, TerminalModeHidesTabsAndButtons)
{
    // Neither TERMINAL_ADMIN nor an identifier that is not a number switches terminal mode on, and
    // the frame does not receive the admin key either. A numeric TERMINAL_EPR_ID, as in the second
    // map, is enough.
    Mapa admin{{"TERMINAL_ADMIN", "5"}, {"TERMINAL_PPR_ID", "abc"}};
    const auto plain = open(admin);
    EXPECT_FALSE(plain->paButtons->isHidden());
    EXPECT_EQ(received("TERMINAL_ADMIN"), QStringLiteral("<absent>"));

    Mapa terminal{{"TERMINAL_EPR_ID", "12"}, {"_@SIZE", "S"}};
    const auto host = open(terminal);
    EXPECT_TRUE(host->cxPageControl1->tabBar()->isHidden());
    EXPECT_TRUE(host->paButtons->isHidden());
    EXPECT_FALSE(host->btWstecz->isHidden());
    EXPECT_EQ(host->btWstecz->geometry(), QRect(760, 292, 150, 100));
    // In terminal mode the window takes the main window's position instead of being centred.
    EXPECT_EQ(host->pos(), s_main->pos());
    EXPECT_EQ(host->size(), QSize(350, 250));
    // Terminal keys missing from the caller's map reach the frame as 0, not as absent.
    EXPECT_EQ(received("TERMINAL_PPR_ID"), QStringLiteral("0"));
    EXPECT_EQ(received("TERMINAL_EPR_ID"), QStringLiteral("12"));
    EXPECT_EQ(received("TERMINAL_ADMIN"), QStringLiteral("0"));
}

// Runs the host modally, acts on it once it is shown, and returns its result.
int showAndThen(Mapa &map, const std::function<void(TxfrFormForFrame *)> &act)
{
    const vyn::test::DialogsRunTheirOwnLoop loop;
    // The timer has to be set before the modal call, which blocks. It fires inside that call's
    // event loop, when the host already exists and can be found among the top-level widgets.
    QTimer::singleShot(0, [act] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *host = qobject_cast<TxfrFormForFrame *>(w); host && host->isVisible())
                act(host);
    });
    return AppIF->ShowFormForFrame(QStringLiteral("MI_KALENDARZ"), &map, nullptr);
}

TEST_F(FrameHost, WaysOfClosingGiveTheirResults)
{
    Mapa map;
    EXPECT_EQ(showAndThen(map, [](TxfrFormForFrame *h) { QTest::keyClick(h, Qt::Key_Escape); }), 1);
    EXPECT_EQ(showAndThen(map, [](TxfrFormForFrame *h) { h->btZamknij->click(); }), 1);
    EXPECT_EQ(showAndThen(map, [](TxfrFormForFrame *h) { h->btWstecz->click(); }), 1);
    // Closing the window itself gives 2, which the caller can tell from the 1 of Escape and the
    // buttons.
    EXPECT_EQ(showAndThen(map, [](TxfrFormForFrame *h) { h->close(); }), 2);

    Mapa onTop{{"_@STAY_ON_TOP_FORM", "1"}};
    // A QPointer becomes null when its object is destroyed, so it can be tested after the window
    // has gone.
    QPointer<TxfrFormForFrame> seen;
    EXPECT_EQ(showAndThen(onTop,
                          [&seen](TxfrFormForFrame *h) {
                              EXPECT_TRUE(h->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
                              seen = h;
                              h->btZamknij->click();
                          }),
              1);
    // Deletion put off with deleteLater waits for an event loop; sending those events here
    // completes it before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(seen.isNull());
    EXPECT_FALSE(IF->FrameControllers.Exs(QStringLiteral("MAIN_FROM_FRAME")));
}

TEST_F(FrameHost, NestedWindowGivesTheNameBack)
{
    Mapa outerMap, innerMap;
    auto outer = open(outerMap);
    ASSERT_TRUE(IF->FrameControllers.Exs(QStringLiteral("MAIN_FROM_FRAME")));
    // Val() takes no name. It is read right after Exs has looked the name up, so the two calls
    // belong together.
    TvynFrameController *outerController = IF->FrameControllers.Val();
    {
        const auto inner = open(innerMap);
        EXPECT_EQ(inner->cxPageControl1->count(), 1);   // its own tabs, not the outer window's
        EXPECT_EQ(outer->cxPageControl1->count(), 1);
        ASSERT_TRUE(IF->FrameControllers.Exs(QStringLiteral("MAIN_FROM_FRAME")));
        EXPECT_NE(IF->FrameControllers.Val(), outerController);
    }
    ASSERT_TRUE(IF->FrameControllers.Exs(QStringLiteral("MAIN_FROM_FRAME")));
    EXPECT_EQ(IF->FrameControllers.Val(), outerController);
    outer.reset();
    EXPECT_FALSE(IF->FrameControllers.Exs(QStringLiteral("MAIN_FROM_FRAME")));
}

TEST_F(FrameHost, UnknownIdentifierOpensNoFrame)
{
    MessageRecorder messages{MessageRecorder::Expecting};
    Mapa map;
    const auto host = open(map, "MI_NIE_MA_TAKIEGO");
    EXPECT_EQ(messages.lastText(), QStringLiteral("BŁĄD!!! Nie odnaleziono indeksu MI_NIE_MA_TAKIEGO!"));
    // The window is still built when the identifier is unknown; it just has no tab.
    EXPECT_EQ(host->cxPageControl1->count(), 0);
    EXPECT_TRUE(FrameLog::received.isEmpty());
}

}   // namespace

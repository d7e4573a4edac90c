// SPDX-License-Identifier: GPL-3.0-or-later
// The application interface record's tables, the list openers, the hand-over list and the
// program's value maps.

#include "AppBaseTestSupport.h"
#include "MessageRecorder.h"
#include "uAppBrakFunkcji.h"
#include "uAppData.h"
#include "uAppSafe.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Makes a distinct non-null pointer with no object behind it: n = 1 gives 0x1010 and n = 3 gives
// 0x1030. The tables here only store, compare and drop such a value, so a test may use it as long
// as nothing dereferences it.
TLog *fakeLog(int n)
{
    return reinterpret_cast<TLog *>(quintptr(0x1000 + n * 16));
}

TEST(AppInterfaceTables, IndexOutsideATableIsLoggedAndWritesNothing)
{
    TAppInterface &app = appIF();
    // These slots must start empty. They are checked again after the refused writes, and an entry
    // already present would make those later checks meaningless.
    ASSERT_FALSE(app.Logs.Exs(599));
    ASSERT_FALSE(app.Tables.Exs(0));

    // Taken before the refused calls, so that logLinesSince() returns only the lines they add.
    const qsizetype before = logLineCount();
    EXPECT_FALSE(app.Logs.InsOvr(600, fakeLog(1)));
    EXPECT_FALSE(app.Logs.InsOvr(-1, fakeLog(2)));
    // An out-of-range read is logged like a write: this call accounts for the third of the four
    // lines counted below.
    EXPECT_EQ(app.Logs.Val(600), nullptr);
    EXPECT_FALSE(app.Dialogs.InsOvr(TAppInterface::iDLG_SIZE, [](TAppMapa *, TAppMapa *, QWidget *) { return 1; }));

    const QStringList lines = logLinesSince(before);
    // An ASSERT, because the lines are indexed up to 3 below. Their order is the call order, so 0
    // is the write to index 600 and 3 is the one to Dialogs.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("ERROR")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("600"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Logs")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("Dialogs")));
    // The neighbours of the refused writes stay empty.
    EXPECT_FALSE(app.Logs.Exs(599));
    EXPECT_FALSE(app.Tables.Exs(0));
    EXPECT_FALSE(app.Dialogs.Exs(TAppInterface::iDLG_SIZE - 1));

    // 599 is the last valid index of a table of 600, the counterpart of the refused 600. Del()
    // empties the slot again, since appIF() is shared with the other tests.
    EXPECT_TRUE(app.Logs.InsOvr(599, fakeLog(3)));
    EXPECT_EQ(app.Logs.Val(599), fakeLog(3));
    EXPECT_TRUE(app.Logs.Del(599));
    EXPECT_FALSE(app.Logs.Exs(599));
}

TEST(AppInterfaceTables, SizesAreTheFixedLengths)
{
    EXPECT_EQ(TAppInterface::Size(), 600);
    EXPECT_EQ(TAppInterface::TSize(), 600);
    EXPECT_EQ(TAppInterface::SPSize(), 300);
    EXPECT_EQ(TAppInterface::FreeFormSize(), 10);
    EXPECT_EQ(appIF().Procs.Size(), 300);
    EXPECT_EQ(appIF().Pivots.Size(), 30);
    EXPECT_EQ(appIF().Prints.Size(), 100);
}

TEST(AppInterfaceLists, FrameCreatorSeesTheMainIndexAlsoWithoutAMap)
{
    TAppInterface &app = appIF();
    QString seen;
    int seenLogic = -1, seenSql = -1;
    QWidget *seenParent = nullptr;
    auto *const frame = reinterpret_cast<TvynFrame *>(quintptr(0x4000));
    // The creator captures the locals of this test by reference, so it must be removed with
    // Del(12) before they go out of scope.
    app.ListFrames.InsOvr(12, [&](int logic, int sql, TAppMapa *params, QWidget *parent) {
        seen = params ? params->at(QStringLiteral("_@MAIN_INDEX")) : QStringLiteral("null");
        seenLogic = logic;
        seenSql = sql;
        seenParent = parent;
        return frame;
    });

    QWidget parent;
    // The caller gives no map, yet the creator reads "12" from one: fmLista() supplies a map of
    // its own to carry the index. The arguments 3 and 4 arrive as logic and sql.
    EXPECT_EQ(app.fmLista(12, 3, 4, nullptr, &parent), frame);
    EXPECT_EQ(seen, QStringLiteral("12"));
    EXPECT_EQ(seenLogic, 3);
    EXPECT_EQ(seenSql, 4);
    EXPECT_EQ(seenParent, &parent);

    // The caller's map starts with a stale "7". fmLista() overwrites it in that same map, so the
    // caller sees "12" afterwards.
    TAppMapa params{{QStringLiteral("_@MAIN_INDEX"), QStringLiteral("7")}};
    app.fmLista(12, 12, 12, &params, nullptr);
    EXPECT_EQ(params[QStringLiteral("_@MAIN_INDEX")], QStringLiteral("12"));
    app.ListFrames.Del(12);
}

TEST(AppInterfaceLists, WindowOpenerResultPassesThroughAndFailuresGiveMinusOne)
{
    TAppInterface &app = appIF();
    app.ListWindows.InsOvr(20, [](bool choose, int, int, TAppMapa *params, QWidget *) {
        // Reads the map without a null check, which relies on fmLista() turning a null params into
        // a real map, as the next two calls require.
        if (params->count(QStringLiteral("_@STAY_ON_TOP_FORM")))
            return -1;
        return choose ? 42 : 0;
    });
    EXPECT_EQ(app.fmLista(20, true, 20, 20, nullptr, nullptr), 42);
    EXPECT_EQ(app.fmLista(20, false, 20, 20, nullptr, nullptr), 0);
    TAppMapa onTop{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
    EXPECT_EQ(app.fmLista(20, true, 20, 20, &onTop, nullptr), -1);

    // No opener, a number outside the table, an opener that throws: -1 (or null) and a log line.
    MessageRecorder messages{MessageRecorder::Expecting};
    const qsizetype before = logLineCount();
    EXPECT_EQ(app.fmLista(21, true, 21, 21, nullptr, nullptr), -1);
    EXPECT_EQ(app.fmLista(700, true, 0, 0, nullptr, nullptr), -1);
    // The overload without the leading bool opens a frame rather than a window, so its failure
    // value is a null pointer and not -1.
    EXPECT_EQ(app.fmLista(21, 0, 0, nullptr, nullptr), nullptr);
    // The return type is written out because a lambda that only throws would be deduced as void
    // and would not fit an opener returning int. It runs last of the four failures, so that its
    // "boom" is in the last log line.
    app.ListWindows.InsOvr(22, [](bool, int, int, TAppMapa *, QWidget *) -> int { throw std::runtime_error("boom"); });
    EXPECT_EQ(app.fmLista(22, true, 22, 22, nullptr, nullptr), -1);
    const QStringList lines = logLinesSince(before);
    EXPECT_GE(lines.size(), 4);
    EXPECT_TRUE(lines.last().contains(QStringLiteral("boom")));
    // Only the missing opener is the user's to hear of: twice, once for each way of opening.
    const QString unavailable = QStringLiteral("Ta funkcja nie jest jeszcze dostępna w tym programie.");
    // The two texts come from the calls with index 21. Index 700 and the throwing opener leave log
    // lines only.
    EXPECT_EQ(messages.texts(), QStringList({unavailable, unavailable}));
    app.ListWindows.Del(20);
    app.ListWindows.Del(22);

    // A list window no module registered: one message for the user, and a line naming it.
    messages.clear();
    const qsizetype start = logLineCount();
    EXPECT_EQ(app.fmLista(23, true, 23, 23, nullptr, nullptr), -1);
    EXPECT_EQ(messages.texts(), QStringList{unavailable});
    const QStringList missing = logLinesSince(start);
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing[0].contains(QStringLiteral("WARN  | [AppIF] Funkcja niedostępna: ListWindows[23]")))
        << missing[0].toStdString();
}

TEST(AppInterfaceDialogs, ResultPassesThroughAndAMissingDialogIsTheMessageOfAMissingFunction)
{
    TAppInterface &app = appIF();
    app.Dialogs.InsOvr(30, [](TAppMapa *values, TAppMapa *params, QWidget *) {
        (*values)[QStringLiteral("X")] = QStringLiteral("1");
        // Calls empty() on params although the test passes null, so Dialog() has to hand over an
        // empty map; 8 would mean that something had been put in it.
        return params->empty() ? 7 : 8;
    });
    TAppMapa values;
    EXPECT_EQ(app.Dialog(30, &values, nullptr, nullptr), 7);
    EXPECT_EQ(values[QStringLiteral("X")], QStringLiteral("1"));

    MessageRecorder messages{MessageRecorder::Expecting};
    qsizetype start = logLineCount();
    // A missing dialog gives 0, unlike a missing list window, which gives -1.
    EXPECT_EQ(app.Dialog(31, &values, nullptr, nullptr), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Ta funkcja nie jest jeszcze dostępna w tym programie.")});
    QStringList lines = logLinesSince(start);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("WARN  | [AppIF] Funkcja niedostępna: Dialogs[31]")))
        << lines[0].toStdString();

    // A dialog that throws: 0 and an ERROR line, no message, nothing escapes.
    messages.clear();
    app.Dialogs.InsOvr(32, [](TAppMapa *, TAppMapa *, QWidget *) -> int { throw std::runtime_error("boom"); });
    start = logLineCount();
    EXPECT_EQ(app.Dialog(32, nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
    lines = logLinesSince(start);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("ERROR")) && lines[0].contains(QStringLiteral("boom")))
        << lines[0].toStdString();
    app.Dialogs.Del(30);
    app.Dialogs.Del(32);
}

TEST(AppInterfaceCheckBoxes, OnlyTheExactTextCounts)
{
    // The inverted reading is not the negation of the standard one: "1" gives true and false, "0"
    // gives false and true, but "", " 1" and "01" give false for both.
    struct Case
    {
        const char *text;
        bool std, inv;
    } cases[] = {
        {"1", true, false}, {"0", false, true}, {"", false, false}, {" 1", false, false}, {"01", false, false}};
    for (const Case &c : cases) {
        EXPECT_EQ(TAppInterface::CheckBoxStd(QString::fromLatin1(c.text)), c.std) << c.text;
        EXPECT_EQ(TAppInterface::CheckBoxInv(QString::fromLatin1(c.text)), c.inv) << c.text;
    }
}

TEST(AppSafe, IndexesAreTakenOnceAndNeverReused)
{
    TAppSafe safe;
    int a = 1, b = 2, c = 3;
    EXPECT_EQ(safe.Put(&a), 0);
    EXPECT_EQ(safe.Put(&b), 1);
    EXPECT_EQ(safe.Get(0), &a);
    // Get() hands a pointer out once: the first call emptied slot 0, so the second finds nothing
    // there.
    EXPECT_EQ(safe.Get(0), nullptr);
    EXPECT_EQ(safe.Get(-1), nullptr);
    // Index 2 has not been given out yet. After the next Put() the same index is valid and returns
    // &c.
    EXPECT_EQ(safe.Get(2), nullptr);
    // Slot 0 is free by now, but the new index is still 2, so an old index can't come to mean
    // another pointer.
    EXPECT_EQ(safe.Put(&c), 2);
    EXPECT_EQ(safe.Get(1), &b);
    EXPECT_EQ(safe.Get(2), &c);
}

TEST(AppData, NineNamedMapsAndNothingBeyond)
{
    TAppData data;
    // The same key goes into two maps with different values, so that the reads below would show a
    // mix-up between map 1 and map 8.
    data.Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("5");
    data.Wartosci()[QStringLiteral("ID")] = QStringLiteral("77");
    // Compares addresses: the numbered and the named access must reach the same map, not two equal
    // ones.
    EXPECT_EQ(data.Mapa(1), &data.Uzytkownik());
    EXPECT_EQ(data.Mapa(8), &data.Wartosci());
    EXPECT_EQ(data.Val(1, QStringLiteral("ID")), QStringLiteral("5"));
    EXPECT_EQ(data.Val(8, QStringLiteral("ID")), QStringLiteral("77"));
    EXPECT_EQ(data.Val(6, QStringLiteral("BAZA")), QString());
    // The maps are numbered from 0 to 8, so 9 is the first number past the end. Mapa() answers it
    // with null, while Val() answers a bad number with an empty string.
    EXPECT_EQ(data.Mapa(9), nullptr);
    EXPECT_EQ(data.Val(-1, QStringLiteral("ID")), QString());
}

}   // namespace

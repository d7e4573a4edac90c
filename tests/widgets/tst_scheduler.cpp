// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler: the layout engine's pure functions, the storages over a real query, and the
// widget (views and their dates, hit test, selection, hooks with their veto, the date navigator).
#include "DataSet.h"
#include "GanttLayout.h"
#include "GanttView.h"
#include "FbQuery.h"
#include "Scheduler.h"
#include "SchedulerDateNavigator.h"
#include "SchedulerLayout.h"
#include "SchedulerStorage.h"
#include "Screenshots.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace vyn::widgets;

namespace {

// Reads an ISO literal and turns it into wall-clock milliseconds with schedulerMsecs, the
// conversion whose round trip the first test checks. The literals here carry no offset, so Qt
// takes them as local time.
qint64 at(const char *iso)
{
    return schedulerMsecs(QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate));
}

// Builds a span for the layout functions. The fourth member is false in each span made here, so
// when the day-view test finds a span in the all-day row, it got there through its times alone.
SchedulerSpan span(const char *from, const char *to, int group = 0)
{
    return {at(from), at(to), group, false};
}

// The box of an event (the first piece).
const SchedulerBox *boxOf(const std::vector<SchedulerBox> &boxes, int event)
{
    // Scans in order, so an event cut into several boxes yields its first piece. The result points
    // into the caller's vector and is good only while that vector lives unchanged.
    for (const SchedulerBox &b : boxes)
        if (b.event == event)
            return &b;
    // Null means the event got no box. The tests use this as the proof that an event outside the
    // shown range was left out.
    return nullptr;
}

}   // namespace

// ---- layout engine ----

TEST(SchedulerLayout, WallClockMillisecondsRoundTrip)
{
    const QDateTime t(QDate(2026, 3, 29), QTime(2, 30));   // inside the spring daylight-saving gap
    // The round trip has to return the same QDateTime even for an hour that clocks moving forward
    // at 2:00 skip.
    EXPECT_EQ(schedulerDateTime(schedulerMsecs(t)), t);
    // Where the clocks change that night, 29 March has only 23 real hours. Wall-clock milliseconds
    // must still put the two midnights a full 24 hours apart, or positions computed from them
    // would shift by an hour after the change.
    EXPECT_EQ(schedulerMsecs(QDate(2026, 3, 30)) - schedulerMsecs(QDate(2026, 3, 29)), kSchedulerDayMsecs);
    // A time before 1970 checks the rounding. Counted from 1970 this is -3,600,000 ms, and a
    // division that truncates toward zero would give day 0, 1 January 1970, so the day has to be
    // rounded down.
    EXPECT_EQ(schedulerDate(at("1969-12-31T23:00:00")), QDate(1969, 12, 31));
}

// The returned number is the count of lanes used; the vector receives one lane index per interval,
// in input order.
TEST(SchedulerLayout, LanesTakeTheFirstFreeOne)
{
    std::vector<int> lane;
    // Traced: 0-10 takes lane 0; 0-5 overlaps it and takes lane 1; 5-8 reuses lane 1 because an
    // end is exclusive; 10-12 finds lane 0 free at 10; 11-20 finds lane 0 busy until 12 and lane 1
    // free since 8. Two lanes are enough.
    EXPECT_EQ(assignLanes({{0, 10}, {0, 5}, {5, 8}, {10, 12}, {11, 20}}, lane), 2);
    EXPECT_EQ(lane, (std::vector<int>{0, 1, 1, 0, 1}));
}

// Uses round sizes so that positions can be checked by hand: two days of 100 px each, and
// half-hour rows of 20 px, which makes an hour 40 px.
TEST(SchedulerLayout, DayViewPlacesTimedAndAllDayEvents)
{
    DayViewGeometry g;
    g.firstDay = QDate(2026, 3, 2);
    g.days = 2;
    g.scaleMinutes = 30;
    g.rowHeight = 20;
    g.rulerWidth = 50;
    g.columnWidth = 100;
    g.headerHeight = 20;
    const std::vector<SchedulerSpan> events = {
        span("2026-03-02T08:00:00", "2026-03-02T09:00:00"),   // 0: lane 0 of a cluster of two
        span("2026-03-02T08:30:00", "2026-03-02T10:00:00"),   // 1: lane 1
        span("2026-03-02T12:00:00", "2026-03-02T13:00:00"),   // 2: alone, full width
        span("2026-03-02T00:00:00", "2026-03-04T00:00:00"),   // 3: two days: all-day row
        span("2026-03-02T22:00:00", "2026-03-03T02:00:00"),   // 4: crosses midnight: two pieces
        span("2026-03-05T08:00:00", "2026-03-05T09:00:00"),   // 5: outside the days shown
    };
    const DayViewLayout l = layoutDayView(events, g);
    // The timed rows start below both the header (20 px) and the all-day row, so later
    // expectations add contentTop instead of a fixed offset.
    EXPECT_DOUBLE_EQ(l.contentTop, 20 + l.allDayHeight);
    // 24 hours at 30 minutes a row are 48 rows, 960 px in all.
    EXPECT_DOUBLE_EQ(l.contentHeight, 48 * 20);
    const SchedulerBox *a = boxOf(l.timed, 0), *b = boxOf(l.timed, 1), *c = boxOf(l.timed, 2);
    ASSERT_TRUE(a && b && c);
    // 08:00 is 16 half-hour rows after midnight, and the one-hour event covers two rows, 40 px.
    EXPECT_DOUBLE_EQ(a->rect.top(), l.contentTop + 16 * 20);
    EXPECT_DOUBLE_EQ(a->rect.height(), 40);
    // Events 0 and 1 overlap from 08:30 to 09:00, so they share the column in equal halves. Event
    // 2 overlaps nothing and takes the whole width, exactly twice theirs: sharing is decided per
    // group of overlapping events, not for the whole day.
    EXPECT_DOUBLE_EQ(a->rect.width(), b->rect.width());
    EXPECT_GT(b->rect.left(), a->rect.left());
    EXPECT_DOUBLE_EQ(c->rect.width(), 2 * a->rect.width());
    // Event 3 lasts from midnight to midnight two days later, so it leaves the timed area and
    // becomes one box across both columns, 200 px less a total margin of 4.
    ASSERT_EQ(l.allDay.size(), 1u);
    EXPECT_EQ(l.allDay[0].event, 3);
    EXPECT_DOUBLE_EQ(l.allDay[0].rect.width(), 2 * 100 - 4);
    // Crossing midnight does not make an event all day. 22:00 to 02:00 lasts four hours, so it
    // stays timed and is cut at midnight into a piece at the foot of the first column and one at
    // the head of the second.
    EXPECT_EQ(std::count_if(l.timed.begin(), l.timed.end(), [](const SchedulerBox &x) { return x.event == 4; }), 2);
    EXPECT_EQ(boxOf(l.timed, 5), nullptr);
}

TEST(SchedulerLayout, WeeksSplitBarsByWeekAndCountWhatDoesNotFit)
{
    WeeksGeometry g;
    g.firstDay = QDate(2026, 3, 2);   // a Monday
    g.weeks = 2;
    g.cellWidth = 100;
    // A cell has 16 px above its event lines and 18 px for each line. At 52 px exactly two lines
    // fit, which makes the third event of a Monday overflow.
    g.cellHeight = 16 + 2 * 18;   // two lines a cell
    std::vector<SchedulerSpan> events = {
        span("2026-03-06T10:00:00", "2026-03-10T12:00:00"),   // Friday to Tuesday: two pieces
        span("2026-03-02T10:00:00", "2026-03-02T11:00:00"), span("2026-03-02T12:00:00", "2026-03-02T13:00:00"),
        span("2026-03-02T14:00:00", "2026-03-02T15:00:00"),   // third of Monday: hidden
        span("2026-03-08T00:00:00", "2026-03-09T00:00:00"),   // Sunday only (finish exclusive)
    };
    const WeeksLayout l = layoutWeeks(events, g);
    std::vector<const SchedulerBox *> first;
    // Collects the pieces of event 0 in the order the layout returns them. The checks below count
    // on the earlier week coming first.
    for (const SchedulerBox &b : l.boxes)
        if (b.event == 0)
            first.push_back(&b);
    ASSERT_EQ(first.size(), 2u);
    // Friday is column 4 counted from Monday, so the piece starts at 400 plus a 2 px margin.
    // Friday to Sunday are three cells, 300 px less 4.
    EXPECT_DOUBLE_EQ(first[0]->rect.left(), 4 * 100 + 2);
    EXPECT_DOUBLE_EQ(first[0]->rect.width(), 3 * 100 - 4);
    // The flags mark the cut ends: the first piece goes on into the next week, the second comes
    // from the previous one.
    EXPECT_TRUE(first[0]->continuesAfter);
    EXPECT_TRUE(first[1]->continuesBefore);
    // The second week's row starts one cell height down (52 px), and its first event line lies 16
    // px below that, at 68.
    EXPECT_DOUBLE_EQ(first[1]->rect.top(), g.cellHeight + 16);
    // The counts are kept per day from firstDay, so index 0 is Monday 2 March. It has three events
    // and two lines, which leaves one hidden.
    EXPECT_EQ(l.hidden[0], 1);
    // The Friday bar already runs through this Sunday, so the cell needs both of its lines and the
    // event still gets its box. Sunday is column 6: left edge 602, width 96.
    const SchedulerBox *sunday = boxOf(l.boxes, 4);
    ASSERT_TRUE(sunday);
    EXPECT_DOUBLE_EQ(sunday->rect.left(), 6 * 100 + 2);
    EXPECT_DOUBLE_EQ(sunday->rect.width(), 100 - 4);
}

TEST(SchedulerLayout, YearViewAlignsMonthsByWeekday)
{
    YearGeometry g;
    g.year = 2026;
    g.dayWidth = 10;
    g.monthHeight = 40;
    g.monthCaptionWidth = 60;
    // Columns count weekdays from Monday as 0, so each month's row is shifted right by the weekday
    // of its 1st. That keeps equal weekdays of the twelve months under each other.
    EXPECT_EQ(yearViewColumn(QDate(2026, 1, 1)), 3);   // a Thursday
    // The inverse look-up takes the month counted from 1 and the column counted from 0. Column 3
    // of January is the 1st; column 2 comes before the month begins and has to give an invalid
    // date.
    EXPECT_EQ(yearViewDayAt(g, 1, 3), QDate(2026, 1, 1));
    EXPECT_FALSE(yearViewDayAt(g, 1, 2).isValid());
    // Four days over a month's end: 30 and 31 January in the first row, 1 and 2 February in the
    // second. The finish on 3 February at midnight is exclusive, so that day is not covered.
    const std::vector<SchedulerBox> boxes = layoutYear({span("2026-01-30T00:00:00", "2026-02-03T00:00:00")}, g);
    ASSERT_EQ(boxes.size(), 2u);
    // 30 January is 29 days after the 1st, which stands in column 3, so its column is 32 and its
    // left edge 60 + 320 + 1 = 381.
    EXPECT_DOUBLE_EQ(boxes[0].rect.left(), 60 + (3 + 29) * 10 + 1);
    EXPECT_DOUBLE_EQ(boxes[0].rect.width(), 2 * 10 - 2);
    // February is the second row, one month height (40 px) down, plus a 1 px margin.
    EXPECT_DOUBLE_EQ(boxes[1].rect.top(), 40 + 1);
    EXPECT_DOUBLE_EQ(boxes[1].rect.width(), 2 * 10 - 2);
}

// Here a unit is a day of 120 px, so an hour takes 5 px. The sixth value of rowTop's arithmetic
// never matters: only lanes in use decide a row's height, and the 30 px minimum applies to rows
// with less content.
TEST(SchedulerLayout, TimeLineRowsGrowWithTheirLanes)
{
    TimeLineGeometry g;
    g.start = at("2026-03-01T00:00:00");
    g.unitWidth = 120;
    g.groups = 2;
    g.top = 40;
    g.laneHeight = 20;
    g.minimumRowHeight = 30;
    const std::vector<SchedulerSpan> events = {
        span("2026-03-01T12:00:00", "2026-03-03T00:00:00", 0), span("2026-03-02T00:00:00", "2026-03-02T12:00:00", 0),
        span("2026-03-01T00:00:00", "2026-03-01T00:00:00", 1),   // an instant: minimum width
        span("2026-02-20T00:00:00", "2026-03-02T00:00:00", 1),   // starts before the view
        span("2026-03-09T00:00:00", "2026-03-10T00:00:00", 1),   // after the visible finish
    };
    const TimeLineLayout l = layoutTimeLine(events, g, at("2026-03-08T00:00:00"));
    // Two groups give three entries: the top of each row, then the bottom of the last one. A row's
    // height is therefore the difference of two neighbours.
    ASSERT_EQ(l.rowTop.size(), 3u);
    // The two events of group 0 overlap on 2 March and need two lanes, 2 * 20 + 4 = 44 px, which
    // exceeds the minimum of 30. In group 1 the instant on 1 March falls inside the event that
    // began in February, so that row has two lanes as well.
    EXPECT_DOUBLE_EQ(l.rowTop[1] - l.rowTop[0], 2 * 20 + 4);
    EXPECT_DOUBLE_EQ(l.rowTop[2] - l.rowTop[1], 2 * 20 + 4);
    // Twelve hours after the start of the line is half a unit, 60 px. The event lasts 36 hours,
    // one and a half units, 180 px.
    EXPECT_DOUBLE_EQ(boxOf(l.boxes, 0)->rect.left(), 60);
    EXPECT_DOUBLE_EQ(boxOf(l.boxes, 0)->rect.width(), 180);
    // The second lane of the first row: the row's top at 40, a 2 px margin, then one lane of 20.
    EXPECT_DOUBLE_EQ(boxOf(l.boxes, 1)->rect.top(), 40 + 2 + 20);
    // An event without duration would be zero pixels wide and could be neither seen nor hit, so it
    // is widened to the minimum.
    EXPECT_DOUBLE_EQ(boxOf(l.boxes, 2)->rect.width(), g.minimumWidth);
    // The event began on 20 February. Its box is cut at the left edge of the view instead of
    // getting a negative position, and the flag records that something was cut off.
    EXPECT_TRUE(boxOf(l.boxes, 3)->continuesBefore);
    EXPECT_DOUBLE_EQ(boxOf(l.boxes, 3)->rect.left(), 0);
    // The last argument of the layout call ends the visible range on 8 March, so an event that
    // starts on the 9th gets no box.
    EXPECT_EQ(boxOf(l.boxes, 4), nullptr);
}

// ---- storages over a query ----

namespace {

// Two literal rows selected from RDB$DATABASE, Firebird's system table with a single row, so the
// tests need no tables of their own. The second row has NULL as colour and hint to exercise the
// fallbacks. Tests address the events by position: 0 is "Przegląd", 1 is "Remont".
const char *const kEvents =
    "SELECT 7 AS ID, TIMESTAMP '2026-03-02 08:00' AS S, TIMESTAMP '2026-03-02 10:00' AS F, 'Przegląd' AS OPIS,"
    " 255 AS KOLOR, 1 AS ZASOB, 'Przegląd pompy' AS PODPOWIEDZ FROM RDB$DATABASE"
    " UNION ALL SELECT 8, TIMESTAMP '2026-03-03 12:00', TIMESTAMP '2026-03-05 12:00', 'Remont', NULL, 2, NULL"
    " FROM RDB$DATABASE";

// Chains a query, a data source and two storages joined by an aggregate. The order of the members
// matters: each is built from those above it, and destruction runs backwards, so the aggregate and
// the storages go before the source, the query, the transaction and the connection.
class SchedulerOverQuery : public testing::Test
{
protected:
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction reading{db, vyn::fb::FbTransactionMode::ReadOnly};
    vyn::fb::FbQuery query{reading, QString::fromUtf8(kEvents)};
    vyn::rtl::DataSource source{&query};
    SchedulerDbStorage storage;
    SchedulerStorage other;
    SchedulerAggregateStorage all;

    void SetUp() override
    {
        // Maps event fields to column names. A name left empty means that the query has no such
        // column; here that includes both all-day and options, so the two events stay timed.
        storage.setFields({.id = "ID",
                           .start = "S",
                           .finish = "F",
                           .caption = "OPIS",
                           .colour = "KOLOR",
                           .resourceId = "ZASOB",
                           .hint = "PODPOWIEDZ",
                           .allDay = {},
                           .type = {},
                           .options = {},
                           .state = {},
                           .location = {},
                           .message = {},
                           .reminder = {}});
        // The storage is attached before the query opens and fills itself from the opening: no
        // test asks it to load, yet the first one finds two events.
        storage.setDataSource(&source);
        ASSERT_TRUE(query.open()) << qPrintable(query.errorText());
        // The one event that comes from no query. It has no resource id, so it matches no row once
        // the views are grouped by resource.
        SchedulerEvent reczne;
        reczne.id = 1;
        reczne.start = QDateTime(QDate(2026, 3, 4), QTime(9, 0));
        reczne.finish = QDateTime(QDate(2026, 3, 4), QTime(10, 0));
        reczne.caption = QStringLiteral("Ręczne");
        other.setEvents({reczne});
        // The order of the links is the order of the joined events: the two from the query come
        // first, this one is third.
        all.addLink(&storage);
        all.addLink(&other);
    }
};

}   // namespace

TEST_F(SchedulerOverQuery, ReadsMappedFieldsAndFollowsTheDataSet)
{
    ASSERT_EQ(storage.events().size(), 2u);
    // This reference points into the storage's own list and holds only until the next reload. Each
    // setFields below reloads, so later checks fetch the events anew.
    const SchedulerEvent &e = storage.events()[0];
    EXPECT_EQ(e.id.toInt(), 7);
    EXPECT_EQ(e.start, QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
    EXPECT_EQ(e.caption, QStringLiteral("Przegląd"));
    EXPECT_EQ(schedulerColour(e.colour), QColor(255, 0, 0));   // BGR 0x0000FF is red
    EXPECT_EQ(schedulerColour(0xFF0000), QColor(0, 0, 255));
    // A NULL colour must come out as an invalid QColor, so that "no colour" can be told from
    // black, whose number is 0.
    EXPECT_FALSE(schedulerColour(storage.events()[1].colour).isValid());
    // A hint column with text wins. The second event has NULL there, so its hint is put together
    // from the caption and the times.
    EXPECT_EQ(Scheduler::eventHint(e), QStringLiteral("Przegląd pompy"));
    EXPECT_TRUE(Scheduler::eventHint(storage.events()[1]).startsWith(QStringLiteral("Remont\n2026-03-03 12:00")));

    // Read as whole days: from the start day's midnight to the end of the finish day, all day.
    SchedulerFields dni = storage.fields();
    // Changing the mapping has to rebuild the events that are already loaded, without reopening
    // the query. "Remont", 3 March 12:00 to 5 March 12:00, then becomes 3 March 00:00 to 6 March
    // 00:00, the exclusive end of its last day.
    dni.wholeDays = true;
    storage.setFields(dni);
    const SchedulerEvent &remont = storage.events()[1];
    EXPECT_EQ(remont.start, QDateTime(QDate(2026, 3, 3), QTime(0, 0)));
    EXPECT_EQ(remont.finish, QDateTime(QDate(2026, 3, 6), QTime(0, 0)));
    EXPECT_TRUE(remont.allDay);
    // An event within one day, 08:00 to 10:00 on 2 March, grows to that full day and ends at the
    // next midnight.
    EXPECT_EQ(storage.events()[0].finish, QDateTime(QDate(2026, 3, 3), QTime(0, 0)));
    dni.wholeDays = false;
    storage.setFields(dni);

    // The aggregate joins the storages in link order; its resources match numbers by value.
    const std::vector<SchedulerEventRef> refs = all.events();
    // The refs name a storage and an index within it, so the third one leads to the hand-made
    // event in the second storage.
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[2].storage, &other);
    // The ids arrive in different types: the query gives integers 1 and 2, the resources hold the
    // double 1.0 and the string "2". Both have to match by value, or events would lose their rows.
    // An empty id matches nothing and gives -1.
    all.addResource(QVariant(1.0), QStringLiteral("Pompa"));
    all.addResource(QVariant(QStringLiteral("2")), QStringLiteral("Prasa"));
    EXPECT_EQ(all.resourceIndex(storage.events()[0].resourceId), 0);   // reloaded: `e` is gone
    EXPECT_EQ(all.resourceIndex(storage.events()[1].resourceId), 1);
    EXPECT_EQ(all.resourceIndex(QVariant()), -1);
    // A repeated id finds the first; a fraction is no whole number; cleared, nothing is found.
    all.addResource(QVariant(qint64(2)), QStringLiteral("Prasa 2"));
    all.addResource(QVariant(2.5), QStringLiteral("Połowa"));
    // The resources now stand as 1.0, "2", 2 and 2.5, at indexes 0 to 3. The value 2 exists twice
    // and yields index 1, the first; the string "2.5" reaches the double at index 3 without being
    // rounded to 2.
    EXPECT_EQ(all.resourceIndex(QVariant(2.0)), 1);
    EXPECT_EQ(all.resourceIndex(QVariant(QStringLiteral("2.5"))), 3);
    EXPECT_EQ(all.resourceIndex(QVariant(2)), 1);
    // Clearing has to drop whatever the look-up remembers as well, otherwise id 1 would still lead
    // to an index that no longer exists.
    all.clearResources();
    EXPECT_EQ(all.resourceIndex(QVariant(1)), -1);
    all.addResource(QVariant(1.0), QStringLiteral("Pompa"));
    all.addResource(QVariant(QStringLiteral("2")), QStringLiteral("Prasa"));

    // An empty resource field unbinds the events; closing the query empties the storage.
    storage.setResourceIdField(QString());
    EXPECT_FALSE(storage.events()[0].resourceId.isValid());
    // Created only now, so that it counts what closing the query causes and none of the earlier
    // reloads.
    QSignalSpy changed(&all, &SchedulerAggregateStorage::changed);
    query.close();
    EXPECT_TRUE(storage.events().empty());
    EXPECT_GE(changed.count(), 1);
}

// A calendar's events: type, options, state, location, body and reminder read from their columns;
// without an all-day column, bit 1 of the options makes an event all day through the end of its
// last day (a finish at the next midnight is not one more day).
TEST(SchedulerCalendarFields, ReadsTheCalendarsColumnsAndAllDayFromTheOptions)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction reading{db, vyn::fb::FbTransactionMode::ReadOnly};
    // The three option values differ in bit 1: 4 lacks it, 5 has it next to another bit, 1 is that
    // bit alone. This shows that the bit is tested by itself and not the whole number.
    vyn::fb::FbQuery query{
        reading,
        QStringLiteral(
            "SELECT 1 AS ID, TIMESTAMP '2026-03-02 10:00' AS S, TIMESTAMP '2026-03-02 11:00' AS F, 'Narada' AS T, "
            "0 AS TYP, 4 AS OPCJE, 2 AS STAN, 'Sala 1' AS L, 'Plan' AS M, TIMESTAMP '2026-03-02 09:45' AS P "
            "FROM RDB$DATABASE UNION ALL SELECT 2, TIMESTAMP '2026-03-03 00:00', TIMESTAMP '2026-03-03 00:00', "
            "'Urlop', 0, 5, 0, NULL, NULL, NULL FROM RDB$DATABASE UNION ALL SELECT 3, TIMESTAMP '2026-03-04 00:00', "
            "TIMESTAMP '2026-03-06 00:00', 'Targi', 3, 1, 0, NULL, NULL, NULL FROM RDB$DATABASE")};
    vyn::rtl::DataSource source{&query};
    SchedulerDbStorage storage;
    // No all-day column is named here, which is what lets the options decide.
    SchedulerFields pola;
    pola.id = QStringLiteral("ID");
    pola.start = QStringLiteral("S");
    pola.finish = QStringLiteral("F");
    pola.caption = QStringLiteral("T");
    pola.type = QStringLiteral("TYP");
    pola.options = QStringLiteral("OPCJE");
    pola.state = QStringLiteral("STAN");
    pola.location = QStringLiteral("L");
    pola.message = QStringLiteral("M");
    pola.reminder = QStringLiteral("P");
    storage.setFields(pola);
    storage.setDataSource(&source);
    ASSERT_TRUE(query.open()) << qPrintable(query.errorText());
    ASSERT_EQ(storage.events().size(), 3u);
    const SchedulerEvent &narada = storage.events()[0];
    EXPECT_FALSE(narada.allDay);
    // The plain numbers are taken over unchanged; option value 4 leaves the event timed from 10:00
    // to 11:00.
    EXPECT_EQ(std::tuple(narada.type, narada.options, narada.state), std::tuple(0, 4, 2));
    EXPECT_EQ(narada.location, QStringLiteral("Sala 1"));
    EXPECT_EQ(narada.message, QStringLiteral("Plan"));
    EXPECT_EQ(narada.reminder, QDateTime(QDate(2026, 3, 2), QTime(9, 45)));
    EXPECT_EQ(narada.finish, QDateTime(QDate(2026, 3, 2), QTime(11, 0)));
    // Start and finish are the same midnight, so the stored event has no length. As an all-day
    // event it covers 3 March and ends at midnight of the 4th. Its NULL reminder becomes an
    // invalid date-time.
    const SchedulerEvent &urlop = storage.events()[1];
    EXPECT_TRUE(urlop.allDay);
    EXPECT_FALSE(urlop.reminder.isValid());
    EXPECT_EQ(std::pair(urlop.start, urlop.finish),
              std::pair(QDateTime(QDate(2026, 3, 3), QTime(0, 0)), QDateTime(QDate(2026, 3, 4), QTime(0, 0))));
    // The finish is already a midnight, 6 March, and stays there: the event covers the 4th and the
    // 5th. Rounding up without this exception would add the 6th as a third day.
    const SchedulerEvent &targi = storage.events()[2];
    EXPECT_TRUE(targi.allDay);
    EXPECT_EQ(targi.type, 3);
    EXPECT_EQ(targi.finish, QDateTime(QDate(2026, 3, 6), QTime(0, 0)));
}

// ---- the widget ----

namespace {

// Puts the widget on top of the query fixture. The scheduler is declared after the inherited
// storages and so is destroyed before them, while its storage pointer still leads to a live
// object.
class SchedulerWidget : public SchedulerOverQuery
{
protected:
    Scheduler scheduler;

    void SetUp() override
    {
        // The base has to run first, since it fills the aggregate that the scheduler is given
        // below.
        SchedulerOverQuery::SetUp();
        // 940 px wide: 190 are not available to the view, which leaves 750. Tests calculate with
        // this, for example 750 / 7 = 107 px for a day of the week view.
        scheduler.resize(190 + 50 + 7 * 100, 600);
        scheduler.setStorage(&all);
        scheduler.goToDate(QDate(2026, 3, 2));
        scheduler.show();
    }
};

}   // namespace

TEST_F(SchedulerWidget, ViewsShowTheirDays)
{
    struct Case
    {
        SchedulerView view;
        QDate from, to;
        QDate first, last;
    } const cases[] = {
        {SchedulerView::Day, {2026, 3, 4}, {2026, 3, 5}, {2026, 3, 4}, {2026, 3, 5}},
        {SchedulerView::Week, {2026, 3, 4}, {2026, 3, 4}, {2026, 3, 2}, {2026, 3, 8}},
        {SchedulerView::MultiWeek, {2026, 3, 4}, {2026, 3, 17}, {2026, 3, 2}, {2026, 3, 22}},
        {SchedulerView::Year, {2026, 3, 4}, {2026, 3, 4}, {2026, 1, 1}, {2026, 12, 31}},
        {SchedulerView::TimeLine, {2026, 3, 4}, {2026, 3, 4}, {2026, 3, 4}, {2026, 3, 15}},   // 750 px / 60
    };
    // The same selection is widened as each view needs: the day view keeps 4-5 March, the week
    // view takes Monday to Sunday, the multi-week view whole weeks from 2 to 22 March. The time
    // line shows as many full units as fit: 750 / 60 gives 12 days, 4 to 15 March.
    for (const Case &c : cases) {
        scheduler.setActiveView(c.view);
        scheduler.selectDays(c.from, c.to, true);
        EXPECT_EQ(scheduler.firstVisibleDate(), c.first) << int(c.view);
        EXPECT_EQ(scheduler.lastVisibleDate(), c.last) << int(c.view);
    }
    // The time line was the last case and is still the active view, so the unit changes below act
    // on it.
    EXPECT_EQ(scheduler.timeLineVisibleStart(), QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    scheduler.setTimeLineUnit(SchedulerTimeLineUnit::Hour);
    scheduler.setTimeLineUnitWidth(1000);   // clamped to 360: two hours fit
    EXPECT_EQ(scheduler.timeLineUnitWidth(), 360);
    // 750 / 360 leaves room for two whole units; the partly visible third one is not counted.
    EXPECT_EQ(scheduler.timeLineVisibleFinish(), QDateTime(QDate(2026, 3, 4), QTime(2, 0)));
    // Units of 30 minutes: the same two units span an hour; widths go down to 15 pixels.
    scheduler.setTimeLineTimeStep(30);
    EXPECT_EQ(scheduler.timeLineVisibleFinish(), QDateTime(QDate(2026, 3, 4), QTime(1, 0)));
    scheduler.setTimeLineUnitWidth(1);
    EXPECT_EQ(scheduler.timeLineUnitWidth(), 15);
    // The year follows the selection, and can be read while another view is active.
    EXPECT_EQ(scheduler.yearViewYear(), 2026);
}

// Week units on the time line: the line starts on the Monday of the first selected day's week,
// a column is a week, a day a seventh of it; the month scale runs over the weeks.
TEST_F(SchedulerWidget, TimeLineInWeeksUnderMonths)
{
    // Two resources turn on grouping, which puts a caption column beside the time line. The test
    // therefore asks for the viewport width below and does not assume 750.
    all.addResource(1, QStringLiteral("Pompa"));
    all.addResource(2, QStringLiteral("Prasa"));
    scheduler.setActiveView(SchedulerView::TimeLine);
    scheduler.setTimeLineUnit(SchedulerTimeLineUnit::Week);
    scheduler.setTimeLineUnitWidth(30);
    scheduler.selectDays(QDate(2026, 3, 4), QDate(2026, 3, 4), true);   // a Wednesday
    scheduler.fullRefresh();
    EXPECT_EQ(scheduler.timeLineVisibleStart(), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    // Integer division drops a week that is only partly visible, as the widget does for its
    // visible finish.
    const int weeks = scheduler.timeLineViewportWidth() / 30;
    EXPECT_EQ(scheduler.timeLineVisibleFinish(), QDateTime(QDate(2026, 3, 2).addDays(7 * weeks), QTime(0, 0)));
    EXPECT_EQ(scheduler.firstVisibleDate(), QDate(2026, 3, 2));

    // "Remont", 3 March 12:00 to 5 March 12:00: two sevenths of the first column, starting a day
    // and a quarter after "Przegląd" (2 March 8:00).
    const QRect przeglad = scheduler.eventRect({&storage, 0});
    const QRect remont = scheduler.eventRect({&storage, 1});
    ASSERT_FALSE(przeglad.isEmpty());
    ASSERT_FALSE(remont.isEmpty());
    // From 2 March 08:00 to 3 March 12:00 are 28 hours, 1.1667 days. With a day at 30 / 7 = 4.29
    // px that makes 5 px. Positions are rounded to whole pixels, hence the tolerance of 1.5.
    EXPECT_NEAR(remont.left() - przeglad.left(), 1.1667 * 30 / 7, 1.5);
    EXPECT_NEAR(remont.width(), 2 * 30.0 / 7, 1.5);
    // A cell is the week that starts on its Monday.
    const SchedulerHit hit = scheduler.hitTest(QPoint(remont.left() + 30, remont.center().y()));
    EXPECT_EQ(hit.kind, SchedulerHitKind::TimeCell);
    EXPECT_EQ(hit.time, QDateTime(QDate(2026, 3, 9), QTime(0, 0)));

    // Captions: a narrow week its Monday's day, a wide one Monday to Sunday; a wheel step a week.
    EXPECT_EQ(scheduler.timeLineUnitCaption(QDateTime(QDate(2026, 3, 30), QTime(0, 0))), QStringLiteral("30"));
    scheduler.setTimeLineUnitWidth(90);
    EXPECT_EQ(scheduler.timeLineUnitCaption(QDateTime(QDate(2026, 3, 30), QTime(0, 0))), QStringLiteral("30.03–5.04"));
    scheduler.setTimeLineUnitWidth(30);
    // An angle delta of 120 is one wheel notch, and a positive one turns away from the user. It
    // moves the line back by one unit, here a week: from 2 March to 23 February.
    QWheelEvent wheel(QPointF(300, 300), scheduler.mapToGlobal(QPointF(300, 300)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&scheduler, &wheel);
    EXPECT_EQ(scheduler.timeLineVisibleStart(), QDateTime(QDate(2026, 2, 23), QTime(0, 0)));
    vyn::test::saveScreenshot(&scheduler, QStringLiteral("scheduler_timeline_weeks.png"));
}

TEST_F(SchedulerWidget, MoreThanAWeekInTheWeekViewSwitchesToMultiWeek)
{
    scheduler.setActiveView(SchedulerView::Week);
    QSignalSpy views(&scheduler, &Scheduler::viewTypeChanged);
    QSignalSpy period(&scheduler, &Scheduler::periodChanged);
    // 1 March 2026 is a Sunday and the 31st a Tuesday. Whole weeks around them run from Monday 23
    // February to Sunday 5 April, six rows, which the week view cannot hold.
    scheduler.selectDays(QDate(2026, 3, 1), QDate(2026, 3, 31), false);
    EXPECT_EQ(scheduler.activeView(), SchedulerView::MultiWeek);
    // The change of view has to be reported exactly once, while the period may be reported more
    // than once.
    ASSERT_EQ(views.count(), 1);
    EXPECT_GE(period.count(), 1);
    EXPECT_EQ(scheduler.firstVisibleDate(), QDate(2026, 2, 23));
    EXPECT_EQ(scheduler.lastVisibleDate(), QDate(2026, 4, 5));
    // The navigator shows three months from the selection's month.
    EXPECT_EQ(scheduler.dateNavigator()->rows(), 3);
    EXPECT_EQ(scheduler.dateNavigator()->firstDate(), QDate(2026, 3, 1));
    EXPECT_EQ(scheduler.dateNavigator()->lastDate(), QDate(2026, 5, 31));
}

TEST_F(SchedulerWidget, HitTestFindsEventsCellsAndResources)
{
    scheduler.setActiveView(SchedulerView::Day);
    // At one hour a row of 20 px, the event from 08:00 to 10:00 is 40 px tall and the cells can be
    // found by simple offsets.
    scheduler.setDayTimeScale(60);
    const SchedulerEventRef first{&storage, 0};
    // Rectangles come in the widget's coordinates, the same that hitTest takes, so one can be fed
    // straight into the other.
    const QRect r = scheduler.eventRect(first);
    ASSERT_FALSE(r.isEmpty());
    SchedulerHit hit = scheduler.hitTest(r.center());
    EXPECT_TRUE(hit.atEvent());
    EXPECT_EQ(hit.event, first);
    // Ten pixels below the event is the middle of the next row, 10:00 to 11:00. The reported time
    // is the start of that cell.
    hit = scheduler.hitTest(QPoint(r.center().x(), r.bottom() + 10));   // 20 px an hour
    EXPECT_EQ(hit.kind, SchedulerHitKind::TimeCell);
    EXPECT_EQ(hit.time, QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    EXPECT_EQ(scheduler.hitTest(QPoint(10, r.center().y())).kind, SchedulerHitKind::TimeRuler);

    // Grouped by resource on the time line: a row per resource, the caption column at the left.
    all.addResource(1, QStringLiteral("Pompa"));
    all.addResource(2, QStringLiteral("Prasa"));
    scheduler.setActiveView(SchedulerView::TimeLine);
    scheduler.fullRefresh();
    EXPECT_TRUE(scheduler.isGroupedByResource());
    const QRect second = scheduler.eventRect({&storage, 1});
    ASSERT_FALSE(second.isEmpty());
    hit = scheduler.hitTest(QPoint(5, second.center().y()));
    EXPECT_EQ(hit.kind, SchedulerHitKind::Resource);
    // The hit carries the index of the resource in the aggregate, not its id: "Remont" has id 2,
    // which is the second resource, index 1.
    EXPECT_EQ(hit.resource, 1);
    // The unbound event of the other storage belongs to no resource: not shown while grouped.
    EXPECT_TRUE(scheduler.eventRect({&other, 0}).isEmpty());
}

// Fitting the content height: where the day's rows would leave the view partly empty they grow
// so 00:00-24:00 fills it exactly; where they would not fit they keep their height and scroll.
TEST_F(SchedulerWidget, DayViewFitsItsContentHeight)
{
    scheduler.setActiveView(SchedulerView::Day);
    scheduler.setDayTimeScale(60);
    const SchedulerEventRef first{&storage, 0};   // 08:00-10:00
    // 24 rows of 20 px are 480 px in a widget 600 px high, so part of the view stays empty under
    // the last row.
    EXPECT_DOUBLE_EQ(scheduler.dayRowHeight(), 20);
    const QRect before = scheduler.eventRect(first);
    EXPECT_EQ(scheduler.hitTest(QPoint(before.center().x(), scheduler.height() - 2)).kind, SchedulerHitKind::TimeCell);
    // Below 24:00 the hit test goes on counting rows, so the empty band reports times of the
    // following day.
    EXPECT_GE(scheduler.hitTest(QPoint(before.center().x(), scheduler.height() - 2)).time,
              QDateTime(QDate(2026, 3, 3), QTime(0, 0)))
        << "an empty band below the last row before fitting";

    scheduler.setDayViewFitsContentHeight(true);
    EXPECT_TRUE(scheduler.dayViewFitsContentHeight());
    // The row height is a double because the available height seldom divides evenly by 24.
    // Rectangles are whole pixels, hence the tolerance of 2 below.
    const double row = scheduler.dayRowHeight();
    EXPECT_GT(row, 20);
    const QRect fitted = scheduler.eventRect(first);
    EXPECT_NEAR(fitted.height(), 2 * row, 2);
    // The event starts at 08:00, so eight rows above its top is midnight. From there to the
    // widget's lower edge there must be 24 rows.
    EXPECT_NEAR(scheduler.height() - (fitted.top() - 8 * row), 24 * row, 2) << "00:00 to 24:00 fill the view";
    const int x = fitted.center().x();
    // With the band gone, the lowest pixels belong to the last hour, 23:00, and no longer to the
    // next day.
    EXPECT_EQ(scheduler.hitTest(QPoint(x, scheduler.height() - 2)).time, QDateTime(QDate(2026, 3, 2), QTime(23, 0)));
    EXPECT_EQ(scheduler.hitTest(QPoint(x, fitted.top() + 1)).time, QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
    // A notch toward the user would scroll down. The same event object is sent again later, where
    // there is something to scroll.
    QWheelEvent down(QPointF(x, 300), scheduler.mapToGlobal(QPointF(x, 300)), {}, {0, -120}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&scheduler, &down);
    EXPECT_EQ(scheduler.eventRect(first), fitted) << "nothing to scroll once the day fits";

    // A taller view grows the rows again; a finer scale that does not fit keeps 20 px and scrolls.
    scheduler.resize(scheduler.width(), 900);
    EXPECT_GT(scheduler.dayRowHeight(), row);
    // A quarter-hour scale has 96 rows, 1920 px at 20 px each, more than the 900 px available.
    // Fitting only enlarges rows, so the height falls back to 20.
    scheduler.setDayTimeScale(15);
    EXPECT_DOUBLE_EQ(scheduler.dayRowHeight(), 20);
    const QRect fine = scheduler.eventRect(first);
    // Two hours are eight quarter-hour rows, 160 px. One wheel notch then scrolls three rows, 60
    // px.
    EXPECT_EQ(fine.height(), 8 * 20);
    QCoreApplication::sendEvent(&scheduler, &down);
    EXPECT_EQ(scheduler.eventRect(first).top(), fine.top() - 3 * 20);

    scheduler.setDayViewFitsContentHeight(false);
    scheduler.setDayTimeScale(60);
    EXPECT_DOUBLE_EQ(scheduler.dayRowHeight(), 20);
}

TEST_F(SchedulerWidget, SelectionAndMenus)
{
    scheduler.setActiveView(SchedulerView::Day);
    QMenu content, events;
    scheduler.setContentMenu(&content);
    scheduler.setEventMenu(&events);
    QSignalSpy selection(&scheduler, &Scheduler::eventSelectionChanged);
    const QRect r = scheduler.eventRect({&storage, 0});
    QTest::mouseClick(&scheduler, Qt::LeftButton, {}, r.center());
    ASSERT_EQ(scheduler.selectedEvents().size(), 1u);
    ASSERT_EQ(selection.count(), 1);
    // The signal carries the ref itself, stored in a QVariant, so a receiver need not ask the
    // scheduler which event was chosen.
    EXPECT_EQ(selection.at(0).at(0).value<SchedulerEventRef>(), (SchedulerEventRef{&storage, 0}));
    // A click on an empty cell clears the selection, and the place of that click stays readable
    // through activeHitTest.
    QTest::mouseClick(&scheduler, Qt::LeftButton, {}, QPoint(r.center().x(), r.bottom() + 100));
    EXPECT_TRUE(scheduler.selectedEvents().empty());
    EXPECT_EQ(scheduler.activeHitTest().kind, SchedulerHitKind::TimeCell);

    // The context menu event is sent over the event's box, so the event menu must open and the
    // content menu must stay closed. Which of the two appears depends on the hit alone.
    QContextMenuEvent onEvent(QContextMenuEvent::Mouse, r.center(), scheduler.mapToGlobal(r.center()));
    QApplication::sendEvent(&scheduler, &onEvent);
    EXPECT_TRUE(events.isVisible());
    EXPECT_FALSE(content.isVisible());
    // An open popup menu takes the mouse input, so it is closed before the double click.
    events.hide();
    QSignalSpy doubles(&scheduler, &Scheduler::doubleClicked);
    QTest::mouseDClick(&scheduler, Qt::LeftButton, {}, r.center());
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_TRUE(doubles.at(0).at(0).value<SchedulerHit>().atEvent());
}

TEST_F(SchedulerWidget, MovesAndResizesOnlyWhenTheHookAllows)
{
    scheduler.setActiveView(SchedulerView::Week);
    QSignalSpy dragged(&scheduler, &Scheduler::eventDragged);
    QSignalSpy sized(&scheduler, &Scheduler::eventSized);
    QSignalSpy ended(&scheduler, &Scheduler::dragEnded);
    const SchedulerEventRef first{&storage, 0};
    // Plays a horizontal drag: press, a move half-way, a move to the target, release. The last
    // move names the left button as held, which is what tells a drag from plain hovering.
    const auto dragBy = [&](QPoint from, int dx) {
        QTest::mousePress(&scheduler, Qt::LeftButton, {}, from);
        QTest::mouseMove(&scheduler, from + QPoint(dx / 2, 0));
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(dx, 0)),
                         scheduler.mapToGlobal(QPointF(from + QPoint(dx, 0))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&scheduler, &move);
        QTest::mouseRelease(&scheduler, Qt::LeftButton, {}, from + QPoint(dx, 0));
    };
    const QRect r = scheduler.eventRect(first);
    const int cell = (scheduler.width() - 190) / 7;

    // Without a beforeDrag hook an event may not be moved: eventDragged stays silent. dragEnded
    // still comes, so a receiver can count on it after a refused drag too.
    dragBy(r.center(), 2 * cell);   // no hook: refused
    EXPECT_EQ(dragged.count(), 0);
    EXPECT_EQ(ended.count(), 1);
    int asked = 0;
    scheduler.beforeDrag = [&](const SchedulerEventRef &e) {
        ++asked;
        return e == first;
    };
    // Two cells to the right are two days: from Monday 2 March to Wednesday the 4th. The time of
    // day is kept, so 08:00 to 10:00 stays, and the hook is asked once for the whole drag, not for
    // each move.
    dragBy(r.center(), 2 * cell);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(dragged.count(), 1);
    EXPECT_EQ(dragged.at(0).at(1).toDateTime(), QDateTime(QDate(2026, 3, 4), QTime(8, 0)));
    EXPECT_EQ(dragged.at(0).at(2).toDateTime(), QDateTime(QDate(2026, 3, 4), QTime(10, 0)));

    scheduler.beforeSizing = [](const SchedulerEventRef &) { return false; };
    // A press just inside the right edge starts sizing instead of moving, and is decided by its
    // own hook. The rectangle from the start is still right because the scheduler reports a drag
    // but leaves the stored event alone.
    dragBy(QPoint(r.right() - 1, r.center().y()), cell);
    EXPECT_EQ(sized.count(), 0);
    scheduler.beforeSizing = [](const SchedulerEventRef &) { return true; };
    dragBy(QPoint(r.right() - 1, r.center().y()), cell);
    ASSERT_EQ(sized.count(), 1);
    // In the week view sizing works in whole days. The edge dropped on Tuesday 3 March gives the
    // end of that day as the finish, which is midnight of the 4th.
    EXPECT_EQ(sized.at(0).at(2).toDateTime(), QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
}

TEST_F(SchedulerWidget, HintsComeFromTheOwnersHook)
{
    scheduler.setActiveView(SchedulerView::Week);
    const SchedulerEventRef first{&storage, 0};
    EXPECT_EQ(scheduler.hintFor(first), QStringLiteral("Przegląd pompy"));
    // The hook receives the text the scheduler would show and returns the one to use, so an owner
    // can extend it or replace it; an empty string means no hint.
    scheduler.hintText = [&](const SchedulerEventRef &e, const QString &own) {
        return e == first ? own + u'!' : QString();
    };
    EXPECT_EQ(scheduler.hintFor(first), QStringLiteral("Przegląd pompy!"));
    EXPECT_TRUE(scheduler.hintFor({&storage, 9}).isEmpty());   // no such event
    const QPoint p = scheduler.eventRect(first).center();
    // Sends the event Qt delivers when the mouse rests on a widget, to check that the tooltip on
    // screen uses the hook's text too and not just hintFor.
    QHelpEvent help(QEvent::ToolTip, p, scheduler.mapToGlobal(p));
    QApplication::sendEvent(&scheduler, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Przegląd pompy!"));
}

TEST_F(SchedulerWidget, ExternalDropAndEditingAskTheirHooks)
{
    scheduler.setActiveView(SchedulerView::Week);
    // The event's centre is about 53 px into Monday's column. Another 200 px lead to 253, inside
    // the third column (214 to 321), which is Wednesday 4 March.
    const QPoint cell(scheduler.eventRect({&storage, 0}).center().x() + 200, 300);
    QMimeData mime;
    mime.setText(QStringLiteral("12"));
    QDragEnterEvent enter(cell, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&scheduler, &enter);
    // With no beforeDrop hook a foreign drag is turned away on entering.
    EXPECT_FALSE(enter.isAccepted());
    SchedulerHit seen;
    scheduler.beforeDrop = [&](const QMimeData *data, const SchedulerHit &hit) {
        seen = hit;
        return data->text() == QStringLiteral("12");
    };
    QSignalSpy dropped(&scheduler, &Scheduler::externalDropped);
    QDragEnterEvent again(cell, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&scheduler, &again);
    EXPECT_TRUE(again.isAccepted());
    QDropEvent drop(cell, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&scheduler, &drop);
    ASSERT_EQ(dropped.count(), 1);
    // The hook sees where the drop would land. In the week view a cell is a day, so its time is
    // that day's midnight.
    EXPECT_EQ(seen.time, QDateTime(QDate(2026, 3, 4), QTime(0, 0)));

    QSignalSpy edits(&scheduler, &Scheduler::editRequested);
    // F2 acts on the selected event. Without a beforeEditing hook nothing is requested; a hook
    // that returns true lets the request through.
    scheduler.selectEvent({&storage, 0});
    QTest::keyClick(&scheduler, Qt::Key_F2);
    EXPECT_EQ(edits.count(), 0);
    scheduler.beforeEditing = [](const SchedulerEventRef &) { return true; };
    QTest::keyClick(&scheduler, Qt::Key_F2);
    EXPECT_EQ(edits.count(), 1);
}

// The owner's display text is drawn in place of the caption, with the times where the view shows
// them; the Delete key deletes nothing and
// hands the first selected event to the owner's hook.
TEST_F(SchedulerWidget, DisplayTextAndTheDeleteKeyAreTheOwners)
{
    scheduler.setActiveView(SchedulerView::Week);
    std::vector<QString> pokazane;
    // Marks only the events of the query, to show that the hook can tell the storages apart by the
    // ref. Each text it returns is recorded.
    scheduler.displayText = [&](const SchedulerEventRef &e, const QString &tekst) {
        const QString t = e.storage == &storage ? QStringLiteral("KNT: ") + tekst : tekst;
        pokazane.push_back(t);
        return t;
    };
    // Grabbing renders the widget at once, and that painting is what calls the hook. The picture
    // itself is not needed.
    scheduler.grab();
    EXPECT_NE(std::find(pokazane.begin(), pokazane.end(), QStringLiteral("KNT: Przegląd")), pokazane.end());
    EXPECT_NE(std::find(pokazane.begin(), pokazane.end(), QStringLiteral("Ręczne")), pokazane.end());

    // Times before the text: always in the day view, in the week, multi-week and time-line views
    // when asked, never in the year view.
    const SchedulerEventRef przeglad{&storage, 0};
    EXPECT_EQ(scheduler.eventText(przeglad), QStringLiteral("KNT: Przegląd"));
    scheduler.setEventTimesShown(true);
    // The times are put before the text that the hook returned, so the owner's prefix comes after
    // them and the hook never sees them.
    for (const SchedulerView v :
         {SchedulerView::Week, SchedulerView::MultiWeek, SchedulerView::TimeLine, SchedulerView::Day}) {
        scheduler.setActiveView(v);
        EXPECT_EQ(scheduler.eventText(przeglad), QStringLiteral("08:00-10:00 KNT: Przegląd")) << int(v);
    }
    scheduler.setActiveView(SchedulerView::Year);
    EXPECT_EQ(scheduler.eventText(przeglad), QStringLiteral("KNT: Przegląd"));
    // With the setting off again, the day view still shows the times.
    scheduler.setEventTimesShown(false);
    scheduler.setActiveView(SchedulerView::Day);
    EXPECT_EQ(scheduler.eventText(przeglad), QStringLiteral("08:00-10:00 KNT: Przegląd"));
    scheduler.setActiveView(SchedulerView::Week);

    QTest::keyClick(&scheduler, Qt::Key_Delete);   // nothing selected, no hook: nothing
    std::vector<SchedulerEventRef> usuwane;
    scheduler.beforeDeleting = [&](const SchedulerEventRef &e) {
        usuwane.push_back(e);
        return true;
    };
    // The hook is set now, but nothing is selected, so it must not be called.
    QTest::keyClick(&scheduler, Qt::Key_Delete);
    EXPECT_TRUE(usuwane.empty());
    scheduler.selectEvent({&storage, 1});
    QTest::keyClick(&scheduler, Qt::Key_Delete);
    ASSERT_EQ(usuwane.size(), 1u);
    EXPECT_EQ(usuwane[0], (SchedulerEventRef{&storage, 1}));
    // The hook returned true and the storage still has both events: removing the event is up to
    // the owner.
    EXPECT_EQ(storage.events().size(), 2u);
}

// Times as clocks: the week, multi-week and time-line views draw a timed event's start and finish
// as two white dials before its text (shown even with the text times off); the day view keeps its
// times as text, the year view shows none, and without the setting no dial is drawn.
TEST_F(SchedulerWidget, EventTimesAsClocksInTheWeekAndTimeLineViews)
{
    const QString shots = qEnvironmentVariable("TARVO_SHOTS");
    const SchedulerEventRef reczne{&other, 0};
    const std::vector<QDateTime> godziny{QDateTime(QDate(2026, 3, 4), QTime(9, 0)),
                                         QDateTime(QDate(2026, 3, 4), QTime(10, 0))};
    // The white pixels inside the event: its fill is light blue and its text black.
    const auto tarcze = [&] {
        const QImage image = scheduler.grab().toImage();
        const QRect r = scheduler.eventRect(reczne);
        int biale = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                biale += image.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
        return biale;
    };
    // At a day per 60 px unit the one-hour event would be 2.5 px wide, with no room for dials.
    // With hours as units it gets a full 60 px.
    scheduler.setTimeLineUnit(SchedulerTimeLineUnit::Hour);
    struct Case
    {
        SchedulerView view;
        bool clocks;
        QString text;
        bool dials;
    } const cases[] = {
        {SchedulerView::Week, false, QStringLiteral("Ręczne"), false},
        {SchedulerView::Week, true, QStringLiteral("Ręczne"), true},
        {SchedulerView::MultiWeek, false, QStringLiteral("Ręczne"), false},
        {SchedulerView::MultiWeek, true, QStringLiteral("Ręczne"), true},
        {SchedulerView::TimeLine, false, QStringLiteral("Ręczne"), false},
        {SchedulerView::TimeLine, true, QStringLiteral("Ręczne"), true},
        {SchedulerView::Day, true, QStringLiteral("09:00-10:00 Ręczne"), false},
        {SchedulerView::Year, true, QStringLiteral("Ręczne"), false},
    };
    EXPECT_FALSE(scheduler.eventTimesAsClocks());
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.view));
        SCOPED_TRACE(c.clocks);
        scheduler.setEventTimesAsClocks(c.clocks);
        scheduler.setActiveView(c.view);
        // The multi-week view is given 4 to 15 March, more than one week; the others get the
        // single day of the event.
        scheduler.selectDays(QDate(2026, 3, 4), QDate(2026, 3, c.view == SchedulerView::MultiWeek ? 15 : 4), true);
        EXPECT_EQ(scheduler.eventTimesAsClocks(), c.clocks);
        EXPECT_EQ(scheduler.eventText(reczne), c.text);
        // eventClocks returns start and finish when the dials are drawn, and an empty list
        // otherwise.
        EXPECT_EQ(scheduler.eventClocks(reczne), c.dials ? godziny : std::vector<QDateTime>());
        // The exact number of white pixels depends on how the dials are rendered, so only a lower
        // bound is checked. Without dials there must be none at all. The day view is left out of
        // the count.
        if (c.dials) {
            EXPECT_GT(tarcze(), 10);
        } else if (c.view != SchedulerView::Day) {
            EXPECT_EQ(tarcze(), 0);
        }
        if (!shots.isEmpty())
            scheduler.grab().save(shots + QStringLiteral("/scheduler_clocks_%1_%2.png").arg(int(c.view)).arg(c.clocks));
    }
    // With the text times on as well the dials take their place; an all-day event has none.
    scheduler.setEventTimesShown(true);
    scheduler.setActiveView(SchedulerView::Week);
    EXPECT_EQ(scheduler.eventText(reczne), QStringLiteral("Ręczne"));
    EXPECT_EQ(scheduler.eventClocks(reczne), godziny);
    SchedulerEvent dzien;
    dzien.id = 2;
    dzien.start = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    dzien.finish = QDateTime(QDate(2026, 3, 6), QTime(0, 0));
    dzien.allDay = true;
    dzien.caption = QStringLiteral("Cały dzień");
    // A copy by value, since setEvents replaces the list that the ref looks into.
    const SchedulerEvent pierwsze = *reczne.event();
    other.setEvents({pierwsze, dzien});
    scheduler.fullRefresh();
    EXPECT_TRUE(scheduler.eventClocks({&other, 1}).empty());
    EXPECT_EQ(scheduler.eventClocks({&other, 0}), godziny);
}

// The go-to-date modes: the day alone, its week, its month's weeks, Monday to Friday of its week.
TEST_F(SchedulerWidget, GoToDateModesShowTheirDays)
{
    const struct
    {
        SchedulerGoToMode mode;
        SchedulerView view;
        QDate first, last;
    } cases[] = {
        {SchedulerGoToMode::Day, SchedulerView::Day, {2026, 3, 12}, {2026, 3, 12}},
        {SchedulerGoToMode::Week, SchedulerView::Week, {2026, 3, 9}, {2026, 3, 15}},
        {SchedulerGoToMode::WorkWeek, SchedulerView::Day, {2026, 3, 9}, {2026, 3, 13}},
    };
    // Each pass starts from the year view, so the mode itself has to bring about the change of
    // view. 12 March 2026 is a Thursday; its week runs from the 9th to the 15th, and its working
    // days are shown as five columns of the day view.
    for (const auto &c : cases) {
        scheduler.setActiveView(SchedulerView::Year);
        scheduler.goToDate(QDate(2026, 3, 12), c.mode);
        EXPECT_EQ(scheduler.activeView(), c.view) << int(c.mode);
        EXPECT_EQ(scheduler.firstVisibleDate(), c.first) << int(c.mode);
        EXPECT_EQ(scheduler.lastVisibleDate(), c.last) << int(c.mode);
    }
    // Month mode shows whole weeks, but the selection begins on the requested day and not on the
    // 1st.
    scheduler.goToDate(QDate(2026, 3, 12), SchedulerGoToMode::Month);
    EXPECT_EQ(scheduler.activeView(), SchedulerView::MultiWeek);
    EXPECT_EQ(scheduler.selectedFirstDay(), QDate(2026, 3, 12));
}

// On the time line grouped by resource, a move into another row takes that row's resource only
// while moving between resources is on; a drop is offered over a cell, over an event (with the
// cell's time and row) and outside the rows.
TEST_F(SchedulerWidget, MovesBetweenRowsAndDropsAnywhereWhenAllowed)
{
    all.addResource(1, QStringLiteral("Pompa"));
    all.addResource(2, QStringLiteral("Prasa"));
    scheduler.setActiveView(SchedulerView::TimeLine);
    scheduler.setTimeLineUnitWidth(180);   // the two-hour event wide enough to be taken by its middle
    scheduler.goToDate(QDate(2026, 3, 2));
    scheduler.fullRefresh();
    scheduler.beforeDrag = [](const SchedulerEventRef &) { return true; };
    const SchedulerEventRef first{&storage, 0};
    const QRect r = scheduler.eventRect(first);
    ASSERT_FALSE(r.isEmpty());
    // The height of the first row depends on its lanes, so the second row is searched for: down
    // from the event's lower edge until the hit test reports resource index 1. The widget's height
    // bounds the search.
    int secondRow = r.bottom();
    while (secondRow < scheduler.height() && scheduler.hitTest(QPoint(r.center().x(), secondRow)).resource != 1)
        ++secondRow;
    EXPECT_TRUE(scheduler.moveBetweenResources());
    QSignalSpy dragged(&scheduler, &Scheduler::eventDragged);
    for (const bool between : {true, false}) {
        scheduler.setMoveBetweenResources(between);
        const QPoint from = r.center();
        // One unit to the right is one day later, and a few pixels into the second row is the
        // other resource. A single drag thus changes the day and the row together.
        const QPoint to(from.x() + scheduler.timeLineUnitWidth(), secondRow + 5);
        QTest::mousePress(&scheduler, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), scheduler.mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&scheduler, &move);
        QTest::mouseRelease(&scheduler, Qt::LeftButton, {}, to);
        ASSERT_EQ(dragged.count(), 1) << between;
        EXPECT_EQ(dragged.at(0).at(1).toDateTime(), QDateTime(QDate(2026, 3, 3), QTime(8, 0)));
        // The fourth argument is the resource index to use: the target row's when moving between
        // resources is on, the event's own row 0 when it is off. The shift in time applies in both
        // cases.
        EXPECT_EQ(dragged.at(0).at(3).toInt(), between ? 1 : 0);
        // Emptied so that the next pass counts from zero again.
        dragged.clear();
    }

    std::vector<SchedulerHit> seen;
    scheduler.beforeDrop = [&](const QMimeData *, const SchedulerHit &hit) {
        seen.push_back(hit);
        return true;
    };
    QMimeData mime;
    QSignalSpy dropped(&scheduler, &Scheduler::externalDropped);
    // The first point lies on an event, the second near the widget's lower edge, below both rows.
    // Each is entered and dropped on.
    for (const QPoint &p : {r.center(), QPoint(r.center().x(), scheduler.height() - 5)}) {
        QDragEnterEvent enter(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&scheduler, &enter);
        QDropEvent drop(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&scheduler, &drop);
    }
    ASSERT_EQ(dropped.count(), 2);
    ASSERT_EQ(seen.size(), 4u);   // asked on entering and on dropping
    // The calls come in the order enter, drop, enter, drop, so indexes 1 and 3 are the two drops.
    EXPECT_TRUE(seen[1].atEvent());
    EXPECT_EQ(seen[1].resource, 0);
    // Over an event the hit still describes the cell beneath: its time is midnight of 2 March, not
    // the event's own start at 08:00.
    EXPECT_EQ(seen[1].time, QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    // Outside the rows there is no cell and the resource is -1. The drop is offered all the same,
    // so a beforeDrop hook has to handle such a hit.
    EXPECT_EQ(seen[3].kind, SchedulerHitKind::None);
    EXPECT_EQ(seen[3].resource, -1);
}

TEST_F(SchedulerWidget, NavigatorPicksDaysAndReportsMonths)
{
    SchedulerDateNavigator *nav = scheduler.dateNavigator();
    QSignalSpy period(&scheduler, &Scheduler::periodChanged);
    // The navigator follows the scheduler: a date in another month moves its first month to July.
    scheduler.goToDate(QDate(2026, 7, 15));
    EXPECT_EQ(nav->firstDate(), QDate(2026, 7, 1));
    EXPECT_GE(period.count(), 1);
    // A click on the 20th of the first month selects it in the scheduler.
    QPoint day;
    // The navigator's cell sizes are not assumed; the test probes point by point until dayAt
    // answers with the wanted date. The inner break leaves just one loop, and the outer one stops
    // because the point is no longer null.
    for (int y = 0; y < 500 && day.isNull(); ++y)
        for (int x = 0; x < 200; ++x)
            if (nav->dayAt(QPoint(x, y)) == QDate(2026, 7, 20)) {
                day = QPoint(x, y);
                break;
            }
    ASSERT_FALSE(day.isNull());
    QTest::mouseClick(nav, Qt::LeftButton, {}, day);
    // A plain click replaces the selection with one day, so first and last are equal.
    EXPECT_EQ(scheduler.selectedFirstDay(), QDate(2026, 7, 20));
    EXPECT_EQ(scheduler.selectedLastDay(), QDate(2026, 7, 20));
}

TEST_F(SchedulerWidget, NavigationButtonsGoToTheNearestEventOutside)
{
    scheduler.setActiveView(SchedulerView::Day);
    scheduler.goToDate(QDate(2026, 3, 10));
    // The argument picks the direction: false for earlier events, true for later ones. On 10 March
    // all events lie in the past, so only the first button has a rectangle.
    const QRect previous = scheduler.navigationButtonRect(false);
    ASSERT_FALSE(previous.isEmpty());
    EXPECT_TRUE(scheduler.navigationButtonRect(true).isEmpty());
    QTest::mouseClick(&scheduler, Qt::LeftButton, {}, previous.center());
    // "Ręczne" starts on 4 March and "Remont" on the 3rd, though the latter ends later, on the
    // 5th. The start decides, so the button leads to the 4th.
    EXPECT_EQ(scheduler.selectedFirstDay(), QDate(2026, 3, 4));   // the latest start of the earlier events
    // Before all events the next button has a target. Hiding the buttons must then empty its
    // rectangle even though that target exists.
    scheduler.goToDate(QDate(2026, 2, 1));
    EXPECT_FALSE(scheduler.navigationButtonRect(true).isEmpty());
    scheduler.setNavigationButtonsVisible(false);
    EXPECT_TRUE(scheduler.navigationButtonRect(true).isEmpty());
}

TEST_F(SchedulerWidget, PaintsEveryViewGroupedOrNot)
{
    // TARVO_SHOTS=<folder> keeps the pictures to be looked at.
    const QString shots = qEnvironmentVariable("TARVO_SHOTS");
    // The plain pass has to come first: adding the resources is what groups the views, and they
    // stay for the second pass.
    for (const bool grouped : {false, true}) {
        if (grouped) {
            all.addResource(1, QStringLiteral("Pompa"));
            all.addResource(2, QStringLiteral("Prasa"));
        }
        for (const SchedulerView view : {SchedulerView::Day, SchedulerView::Week, SchedulerView::MultiWeek,
                                         SchedulerView::Year, SchedulerView::TimeLine}) {
            scheduler.setActiveView(view);
            scheduler.selectDays(QDate(2026, 3, 2), QDate(2026, 3, view == SchedulerView::MultiWeek ? 15 : 3), true);
            const QImage image = scheduler.grab().toImage();
            EXPECT_FALSE(image.isNull());
            // "Remont" starts on 3 March at 12:00, which each of the selected ranges includes, so
            // it must have a box in each view, grouped or not.
            EXPECT_FALSE(scheduler.eventRect({&storage, 1}).isEmpty()) << int(view);
            if (!shots.isEmpty())
                image.save(shots + QStringLiteral("/scheduler_%1_%2.png").arg(int(view)).arg(grouped));
        }
    }
}

// ---- the Gantt view ----

TEST(GanttLayout, BarsStandAtTheirDaysAndLinksRunFromEndToStart)
{
    GanttGeometry g;
    g.firstDay = QDate(2026, 5, 4);
    g.unitWidth = 80;
    g.top = 30;
    g.rowHeight = 24;
    const std::vector<GanttSpan> spans = {{QDate(2026, 5, 4), QDate(2026, 5, 5)},
                                          {QDate(2026, 5, 5), QDate(2026, 5, 7)},
                                          {QDate(2026, 5, 2), QDate(2026, 5, 3)}};
    // Bars follow from the days alone: a day is 80 px wide and a finish is exclusive, so 5 to 7
    // May starts at 80 and is 160 px wide. The third link names event 7, which does not exist.
    const GanttLayout l = layoutGantt(spans, {{0, 1}, {0, 2}, {0, 7}}, g);
    ASSERT_EQ(l.bars.size(), 3u);
    EXPECT_DOUBLE_EQ(l.bars[0].left(), 0);
    EXPECT_DOUBLE_EQ(l.bars[0].width(), 80);
    EXPECT_DOUBLE_EQ(l.bars[1].left(), 80);
    EXPECT_DOUBLE_EQ(l.bars[1].width(), 160);
    // Bars are not cut at the first day shown. 2 May is two days before it, so the bar starts at
    // -160.
    EXPECT_DOUBLE_EQ(l.bars[2].left(), -160);   // before the first day shown
    EXPECT_DOUBLE_EQ(l.bars[1].top(), 30 + 24 + g.barMargin);
    ASSERT_EQ(l.links.size(), 2u) << "a link to a missing event draws nothing";
    for (const GanttLinkPath &path : l.links) {
        // Each path keeps the index of its link in the input, which is how a drawn line is traced
        // back to its two events. Both links begin at event 0.
        const int successor = path.link == 0 ? 1 : 2;
        EXPECT_EQ(path.points.front(), QPointF(l.bars[0].right(), l.bars[0].center().y()));
        EXPECT_EQ(path.points.back(), QPointF(l.bars[successor].left(), l.bars[successor].center().y()));
    }
    // Three rows of 24 px. The 30 px above the rows are not part of the content height.
    EXPECT_DOUBLE_EQ(l.contentHeight, 72);
}

// A view with two linked bars: A on 4 May, B on 6 and 7 May, with 80 px to a day. Both scales are
// hidden, so rows and columns are easy to reach by pixel.
class GanttWidget : public testing::Test
{
protected:
    void SetUp() override
    {
        view.resize(800, 300);
        view.setFirstDay(day0);
        view.setUnitWidth(80);
        view.setMajorScaleVisible(false);
        view.setMinorScaleVisible(false);
        view.addEvent({QStringLiteral("A"), day0, day0.addDays(1), 0, {{QStringLiteral("ID"), 11}}, QString()});
        view.addEvent(
            {QStringLiteral("B"), day0.addDays(2), day0.addDays(4), 0, {{QStringLiteral("ID"), 12}}, QString()});
        view.addLink(0, 1);
        view.show();
    }

    QPoint inside(int event) const { return view.barRect(event).center().toPoint(); }
    QPoint finishEdge(int event) const
    {
        // One pixel inside the right border, so the point still belongs to the bar but lies in the
        // zone that resizes it.
        const QRectF r = view.barRect(event);
        return QPointF(r.right() - 1, r.center().y()).toPoint();
    }
    // Drags a bar from its middle by whole days.
    void dragBy(int event, int days)
    {
        // The distance is a whole number of units, so a drag by 1 is 80 px and the expected dates
        // are exact. The one move already names the left button as held.
        const QPoint from = inside(event);
        const QPoint to = from + QPoint(days * view.unitWidth(), 0);
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), view.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    }

    const QDate day0{2026, 5, 4};
    GanttView view;
};

// Look-ups by field follow every change of the events: the first event of a value, a bar added,
// the events replaced.
TEST_F(GanttWidget, FindByFieldFollowsTheEvents)
{
    const auto id = [](int n) { return QHash<QString, int>{{QStringLiteral("ID"), n}}; };
    EXPECT_EQ(view.findByField(QStringLiteral("ID"), 11), 0);
    // C repeats the value 11 at index 2, and the look-up has to keep returning index 0.
    view.addEvent({QStringLiteral("C"), day0, day0, 0, id(11), QString()});
    view.addEvent({QStringLiteral("D"), day0, day0, 0, id(13), QString()});
    EXPECT_EQ(view.findByField(QStringLiteral("ID"), 11), 0);
    EXPECT_EQ(view.findByField(QStringLiteral("ID"), 13), 3);
    // A field that no event has gives -1, just like an unknown value.
    EXPECT_EQ(view.findByField(QStringLiteral("INNE"), 13), -1);
    // Replacing the list has to renew the look-up entirely: 13 moves from index 3 to 0, and 11 is
    // gone.
    view.setEvents({{QStringLiteral("E"), day0, day0, 0, id(13), QString()}});
    EXPECT_EQ(view.findByField(QStringLiteral("ID"), 13), 0);
    EXPECT_EQ(view.findByField(QStringLiteral("ID"), 11), -1);
}

TEST_F(GanttWidget, HitTestTellsBarEdgeLinkAndEmptySpace)
{
    EXPECT_EQ(view.findByField(QStringLiteral("ID"), 12), 1);
    EXPECT_EQ(view.findByField(QStringLiteral("ID"), 99), -1);
    EXPECT_EQ(view.hitTest(inside(1)).kind, GanttHitKind::Bar);
    EXPECT_EQ(view.hitTest(inside(1)).event, 1);
    EXPECT_EQ(view.hitTest(finishEdge(0)).kind, GanttHitKind::BarFinishEdge);
    EXPECT_TRUE(view.hitTest(finishEdge(0)).atLinkOrEdge());
    const QRectF b = view.barRect(1);
    EXPECT_EQ(view.hitTest(QPointF(b.left() + 1, b.center().y()).toPoint()).kind, GanttHitKind::BarStartEdge);
    const std::vector<QPointF> path = view.linkPath(0);
    ASSERT_GE(path.size(), 3u);
    // The middle of an inner segment of the path, away from both ends, where a bar or its edge
    // could be hit instead.
    const QPointF onLink = (path[1] + path[2]) / 2;
    const GanttHit link = view.hitTest(onLink.toPoint());
    EXPECT_EQ(link.kind, GanttHitKind::Link);
    EXPECT_EQ(link.link, 0);
    // 700 / 80 is 8.75, so the point lies in the column of day 8. The day is reported even where
    // there is no bar and no row.
    const GanttHit empty = view.hitTest(QPoint(700, 250));
    EXPECT_EQ(empty.kind, GanttHitKind::None);
    EXPECT_FALSE(empty.atBar());
    EXPECT_EQ(empty.day, day0.addDays(8));
    // Showing a scale reserves room above the rows, so a point at the very top no longer belongs
    // to the chart area.
    view.setMinorScaleVisible(true);
    EXPECT_EQ(view.hitTest(QPoint(5, 2)).kind, GanttHitKind::Scale);
}

TEST_F(GanttWidget, MovingAndResizingFollowTheirSwitchesAndTheVeto)
{
    // With no hook set the Gantt view allows editing, unlike the scheduler, which refuses a drag
    // without one. B moves from day 2 to day 3 and its finish from 4 to 5.
    dragBy(1, 1);
    EXPECT_EQ(view.events()[1].start, day0.addDays(3)) << "moving is on by default";
    int asked = 0;
    view.beforeEditing = [&](int) {
        ++asked;
        return false;
    };
    // The drag is undone as a whole after the refusal: both start and finish keep the values of
    // the first, permitted drag.
    dragBy(1, 2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(view.events()[1].start, day0.addDays(3)) << "the veto leaves the event as it was";
    EXPECT_EQ(view.events()[1].finish, day0.addDays(5));
    // A double click on a bar would open a line edit inside the view. It asks the same hook, which
    // brings the count to two.
    QTest::mouseDClick(&view, Qt::LeftButton, {}, inside(0));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(view.findChild<QLineEdit *>(), nullptr) << "no in-place editor after a veto";

    view.beforeEditing = nullptr;
    // With the hook gone, only the switches can stop anything. Moving, resizing, creating by a
    // double click on empty space and deleting are then tried in turn, and both events have to
    // come out unchanged.
    view.setOperations(GanttOperations::none());
    dragBy(1, -2);
    const QPoint edge = finishEdge(0);
    QTest::mousePress(&view, Qt::LeftButton, {}, edge);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, edge + QPoint(160, 0));
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(700, 250));
    view.selectEvent(0);
    QTest::keyClick(&view, Qt::Key_Delete);
    ASSERT_EQ(view.events().size(), 2u) << "neither created nor deleted";
    EXPECT_EQ(view.events()[1].start, day0.addDays(3));
    EXPECT_EQ(view.events()[0].finish, day0.addDays(1));
}

TEST_F(GanttWidget, PressHookSelectionHintsAndDrops)
{
    QSignalSpy selected(&view, &GanttView::selectionChanged);
    // The owner sees a press before the view acts on it, and false cancels it. This one refuses
    // the left button on links and bar edges and lets the rest through.
    view.mousePress = [](const GanttHit &hit, Qt::MouseButton button) {
        return !(button == Qt::LeftButton && hit.atLinkOrEdge());
    };
    QTest::mouseClick(&view, Qt::LeftButton, {}, finishEdge(0));
    EXPECT_EQ(view.selectedEvent(), -1) << "a cancelled press selects nothing";
    QTest::mouseClick(&view, Qt::LeftButton, {}, inside(1));
    EXPECT_EQ(view.selectedEvent(), 1);
    // One signal for two clicks: the cancelled one must not have reported a selection.
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 1);

    EXPECT_TRUE(view.hintFor(0).startsWith(QStringLiteral("A\n")));
    view.hintText = [](int event, const QString &) { return QStringLiteral("Etap %1").arg(event); };
    view.setMinimumHintWidth(400);
    EXPECT_EQ(view.hintFor(1), QStringLiteral("Etap 1"));
    EXPECT_EQ(view.minimumHintWidth(), 400);

    QMimeData data;
    data.setText(QStringLiteral("5"));
    GanttHit dropped;
    // dragOver decides whether a drag is taken, here by its text; drop then receives the place.
    // The second drag carries "6" and has to be refused although it is over the same bar.
    view.dragOver = [](const QMimeData *m, const GanttHit &) { return m->text() == QStringLiteral("5"); };
    view.drop = [&](const QMimeData *, const GanttHit &hit) { dropped = hit; };
    QDragEnterEvent over(inside(0), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &over);
    EXPECT_TRUE(over.isAccepted());
    QDropEvent drop(QPointF(inside(0)), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drop);
    EXPECT_EQ(dropped.event, 0);
    data.setText(QStringLiteral("6"));
    QDragEnterEvent refused(inside(0), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// With the switch on the selected bar is drawn as selected only while the view has the focus; a hint
// asked while hints are off still asks the owner, who may switch them back on.
TEST_F(GanttWidget, SelectionHiddenWithoutFocusAndHintsBackFromTheOwner)
{
    // A second window that can take the focus away from the view.
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    view.selectEvent(0);
    const QPoint bar = inside(0) + QPoint(0, 6);   // below the caption's text
    const auto colour = [&] { return view.grab().toImage().pixelColor(bar); };
    // The reference colour of a selected bar, taken while the switch is off and focus plays no
    // part.
    const QColor selected = colour();
    view.setHidesSelectionWithoutFocus(true);
    other.activateWindow();
    other.setFocus();
    EXPECT_FALSE(view.hasFocus());
    EXPECT_FALSE(view.selectionShown());
    EXPECT_NE(colour(), selected);
    view.activateWindow();
    // Activating a window is asynchronous, so the test waits for it before giving the view the
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    EXPECT_TRUE(view.selectionShown());
    EXPECT_EQ(colour(), selected);

    view.setHintsEnabled(false);
    int asked = 0;
    // The hook turns hints on while it is being asked, so the view has to call it even when hints
    // are off; otherwise an owner could not bring them back this way.
    view.hintText = [&](int, const QString &own) {
        ++asked;
        view.setHintsEnabled(true);
        return own;
    };
    QHelpEvent help(QEvent::ToolTip, inside(1), view.mapToGlobal(inside(1)));
    QApplication::sendEvent(&view, &help);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(view.hintsEnabled());
}

// The almanac's alerts: the void-of-course Moon's start and end and the Sun's rises and sets,
// each inside the range asked for, also the end of a period that began before the range.

#include "engine/alert_event_sources.h"
#include "ephemeris/day_calendar.h"
#include "ephemeris/swe_api.h"

#include <gtest/gtest.h>

#include <QDate>

#include <algorithm>

namespace kd {
namespace {

// Tests almanacAlertEvents, which turns requested alerts into dated events between two seconds, by
// checking it against what calendarOf itself finds over the same span. Void-of-course periods are
// fetched first so that ranges can be placed around a real period's start and end. Rises and sets
// are counted per day and checked against Hamburg's winter hours, and Moon turns and node
// crossings are matched second for second with the calendar. Every run uses the Hamburg position
// declared here, with no further arguments.
constexpr GeoPosition kHamburg{53.55, 9.99};

// Seconds from midnight of 30 December 1899 to midnight of the given date, so every value is a
// whole number of days times 86400; for 1 January 1900 that is 2 × 86400 = 172800.
qint64 secondOfDate(int year, int month, int day) {
    return QDate(1899, 12, 30).daysTo(QDate(year, month, day)) * 86400;
}

// The calendar's own void-of-course periods of a week, for choosing ranges around them.
std::vector<EventEntry> voidPeriods(qint64 from, qint64 to) {
    // The third argument of calendarOf hands each second back unchanged, so the periods keep the
    // calendar's own seconds.
    CalendarRequest request{from, to, {EventKind::Voc}, kHamburg, false};
    std::vector<EventEntry> periods;
    for (const CalendarEntry& e : calendarOf(request, {}, [](qint64 ut) { return ut; }).entries)
        periods.push_back(e.event);
    return periods;
}

// Keeps the events whose alert equals kind, in the order almanacAlertEvents returned them.
std::vector<UpcomingEvent> ofKind(const UpcomingEvents& events, Alert kind) {
    std::vector<UpcomingEvent> out;
    std::copy_if(events.events.begin(), events.events.end(), std::back_inserter(out),
                 [kind](const UpcomingEvent& e) { return e.alert == kind; });
    return out;
}

TEST(AlmanacAlertEvents, AVoidPeriodThatBeganBeforeTheRangeStillAnnouncesItsEnd) {
    const qint64 week = secondOfDate(2020, 3, 1);
    const auto periods = voidPeriods(week, week + 7 * 86400);
    ASSERT_GE(periods.size(), 2u);
    // The second period is used, and at least two must exist; it must have an end, because the
    // cases below place ranges around it.
    const EventEntry& period = periods[1];
    ASSERT_TRUE(period.end);
    // More than 120 seconds keeps start + 60 before the end, and keeps the end outside the range
    // start − 60 to start + 60.
    ASSERT_GT(*period.end - period.start, 120) << "a period long enough to start inside it";

    struct Case {
        const char* what;
        qint64 from, to;
        bool start, end;
    };
    // Together the last two cases show that ranges are half-open: a range that stops at the end's
    // second leaves the end out, and one that begins there takes it in. The first case shows that
    // a start before the range does not hide the end.
    const Case cases[] = {
        {"range inside the period", period.start + 60, *period.end + 60, false, true},
        {"range around the start", period.start - 60, period.start + 60, true, false},
        {"range ends at the end's second", period.start + 60, *period.end, false, false},
        {"range begins at the end's second", *period.end, *period.end + 60, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UpcomingEvents found = almanacAlertEvents(
            c.from, c.to,
            {Alert{EventKind::Voc, EventEdge::Start}, Alert{EventKind::Voc, EventEdge::End}},
            kHamburg, {}, {});
        ASSERT_TRUE(found.error.isEmpty()) << found.error.toStdString();
        const auto starts = ofKind(found, Alert{EventKind::Voc, EventEdge::Start});
        const auto ends = ofKind(found, Alert{EventKind::Voc, EventEdge::End});
        ASSERT_EQ(starts.size(), c.start ? 1u : 0u);
        ASSERT_EQ(ends.size(), c.end ? 1u : 0u);
        if (c.start) {
            EXPECT_EQ(starts[0].utSecond, period.start);
            // A start event carries the end of its period as well, compared here as the optional
            // value itself.
            EXPECT_EQ(starts[0].endUtSecond, period.end);
            EXPECT_EQ(starts[0].summary, QStringLiteral("Mond ohne Kurs"));
        }
        if (c.end) {
            EXPECT_EQ(ends[0].utSecond, *period.end);
            EXPECT_EQ(ends[0].summary, QStringLiteral("Mond ohne Kurs endet"));
        }
    }
}

TEST(AlmanacAlertEvents, OnlyTheKindsAskedForAndOnlyInsideTheRange) {
    const qint64 from = secondOfDate(2026, 12, 16);
    const qint64 to = from + 2 * 86400;
    struct Case {
        std::vector<Alert> kinds;
        size_t rises, sets, voids;
    };
    // Hamburg in December: one rise and one set a day.
    const Case cases[] = {
        {{Alert{EventKind::Sunrise}}, 2, 0, 0},
        {{Alert{EventKind::Sunset}}, 0, 2, 0},
        {{Alert{EventKind::Sunrise}, Alert{EventKind::Sunset}}, 2, 2, 0},
        {{Alert{EventKind::Sign}, Alert{EventKind::Phase}}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case asks only for its own kinds, so any rise or set found in the Sign and Phase
        // case would have come unasked.
        const UpcomingEvents found = almanacAlertEvents(from, to, c.kinds, kHamburg, {}, {});
        ASSERT_TRUE(found.error.isEmpty()) << found.error.toStdString();
        const auto rises = ofKind(found, Alert{EventKind::Sunrise});
        const auto sets = ofKind(found, Alert{EventKind::Sunset});
        EXPECT_EQ(rises.size(), c.rises);
        EXPECT_EQ(sets.size(), c.sets);
        EXPECT_EQ(ofKind(found, Alert{EventKind::Voc, EventEdge::Start}).size(), c.voids);
        // Every event must satisfy from ≤ second < to, whatever its kind.
        for (const auto& e : found.events) {
            EXPECT_GE(e.utSecond, from);
            EXPECT_LT(e.utSecond, to);
        }
        for (const auto& r : rises) {
            // Hamburg's winter sunrise lies between 07:30 and 08:00 UT (08:30 to 09:00 CET).
            const qint64 ofDay = ((r.utSecond % 86400) + 86400) % 86400;
            EXPECT_GT(ofDay, 7 * 3600 + 30 * 60);
            EXPECT_LT(ofDay, 8 * 3600);
            EXPECT_EQ(r.summary, QStringLiteral("Sonnenaufgang"));
        }
    }
}

// One alert, ascending, tells of the Moon's turns both ways; node of its crossings of the
// ecliptic, naming the node. Each at the calendar's second.
TEST(AlmanacAlertEvents, TheAscendingAlertCoversBothTurnsAndTheNodeAlertNamesItsNode) {
    // The ephemeris folder is set before any calculation in this test.
    swe::setEphePath(swe::epheFolder());
    const qint64 from = secondOfDate(2026, 5, 1);
    const qint64 to = secondOfDate(2026, 6, 1);
    // The starts that the calendar finds for one kind over the same month, in the order the
    // calendar gives them.
    const auto calendarSeconds = [&](EventKind kind) {
        CalendarRequest request{from, to, {kind}, kHamburg, false};
        std::vector<qint64> seconds;
        for (const CalendarEntry& e : calendarOf(request, {}, [](qint64 ut) { return ut; }).entries)
            seconds.push_back(e.event.start);
        return seconds;
    };
    const Alert ascending{EventKind::Ascending, EventEdge::Start};
    const Alert node{EventKind::Node, EventEdge::Start};
    const UpcomingEvents turns = almanacAlertEvents(from, to, {ascending}, kHamburg, {}, {});
    ASSERT_TRUE(turns.error.isEmpty()) << turns.error.toStdString();
    std::vector<qint64> up, down;
    for (const UpcomingEvent& e : turns.events) {
        EXPECT_EQ(e.alert, ascending);
        // The summary is the only thing that tells a rising turn from a falling one, because both
        // carry the ascending alert.
        if (e.summary == QStringLiteral("Aufsteigender Mond"))
            up.push_back(e.utSecond);
        else if (e.summary == QStringLiteral("Absteigender Mond"))
            down.push_back(e.utSecond);
        else
            ADD_FAILURE() << e.summary.toStdString();
    }
    // Sorting lets the comparison with the calendar ignore the order in which almanacAlertEvents
    // lists them.
    std::sort(up.begin(), up.end());
    std::sort(down.begin(), down.end());
    EXPECT_EQ(up, calendarSeconds(EventKind::Ascending));
    EXPECT_EQ(down, calendarSeconds(EventKind::Descending));
    EXPECT_FALSE(up.empty());
    EXPECT_FALSE(down.empty());

    const UpcomingEvents crossings = almanacAlertEvents(from, to, {node}, kHamburg, {}, {});
    ASSERT_TRUE(crossings.error.isEmpty()) << crossings.error.toStdString();
    std::vector<qint64> seconds;
    for (const UpcomingEvent& e : crossings.events) {
        EXPECT_EQ(e.alert, node);
        EXPECT_TRUE(e.summary == QStringLiteral("Mond im aufsteigenden Knoten") ||
                    e.summary == QStringLiteral("Mond im absteigenden Knoten"))
            << e.summary.toStdString();
        seconds.push_back(e.utSecond);
    }
    std::sort(seconds.begin(), seconds.end());
    EXPECT_EQ(seconds, calendarSeconds(EventKind::Node));
    // A month holds at least two node crossings, so a match on an empty list cannot pass.
    EXPECT_GE(seconds.size(), 2u);

    // Neither is told without being asked for.
    const UpcomingEvents none =
        almanacAlertEvents(from, to, {Alert{EventKind::Sunrise}}, kHamburg, {}, {});
    // If the list is empty this loop checks nothing; the error is not looked at here.
    for (const UpcomingEvent& e : none.events) EXPECT_EQ(e.alert, Alert{EventKind::Sunrise});
}

}  // namespace
}  // namespace kd

// The calendar's windows of the day: each kind's windows over a week are the almanac's of each
// day (whose figures the place test checks against swetest), with the vara of the local
// sunrise, and none in the polar night.

#include <gtest/gtest.h>

#include "ephemeris/almanac.h"
#include "ephemeris/event_engine.h"
#include "ephemeris/muhurta_event_texts.h"
#include "ephemeris/swe_api.h"
#include "tests/common/system_zone.h"
#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"
#include "timebase/wall_time.h"

#include <QDate>

#include <cstdlib>
#include <optional>
#include <string>

namespace kd::test {
namespace {

using kd::test::ScopedTz;
using kd::test::SystemZoneRig;

// Rebuilds from one almanac day the entries the engine is expected to report for the kind: one
// entry for each of the five fixed windows, and for any other kind all sixteen choghadiya.
std::vector<EventEntry> windowsOf(const MuhurtaDay& day, EventKind kind) {
    std::vector<EventEntry> out;
    // Fixed windows carry index 0 and default values in the other fields, so the engine's entries
    // must match these in every field for the equality check below to hold.
    auto add = [&](const MuhurtaWindow& w) { out.push_back({kind, 0, {}, w.start, w.end, {}}); };
    switch (kind) {
        case EventKind::Rahukalam:
            add(day.rahuKalam);
            break;
        case EventKind::Yamaganda:
            add(day.yamaganda);
            break;
        case EventKind::Gulika:
            add(day.gulikaKalam);
            break;
        case EventKind::Abhijit:
            add(day.abhijit);
            break;
        case EventKind::Brahma:
            add(day.brahma);
            break;
        default:
            // A choghadiya's index is its name's value plus one, which is the index
            // muhurtaEventTexts reads back.
            for (const ChoghadiyaWindow& c : day.choghadiya)
                out.push_back({kind, int(c.name) + 1, {}, c.start, c.end, {}});
    }
    return out;
}

TEST(MuhurtaWindows, TheCalendarsWindowsAreTheAlmanacsOfEachDay) {
    swe::setEphePath(swe::epheFolder());
    // Los Angeles: the sunrise falls on the local weekday, not on the UT one of the evening.
    for (const auto& [zoneName, place] :
         {std::pair{"Asia/Kolkata", GeoPosition{13.08, 80.27}},
          std::pair{"America/Los_Angeles", GeoPosition{34.05, -118.24}}}) {
        SCOPED_TRACE(zoneName);
        ScopedTz tz(zoneName);
        SystemZoneRig rig;
        const QDate first(2026, 3, 1);
        // The span starts at local midnight of 1 March and runs five times 86400 seconds from
        // there.
        const LocalDay span = localDayOf(rig.facade, first.year(), first.month(), first.day());
        const qint64 to = span.start + 5 * 86400;
        EventQuery query;
        query.from = span.start;
        query.to = to;
        query.place = place;
        // The engine converts each UT second to the zone's wall second through the rig, so the
        // local weekday and date apply.
        query.localOf = [&](qint64 ut) { return wallTimeOf(rig.facade, {.second = ut}).second; };
        const EventEngine engine(CalculationOptions{});
        for (const EventKind kind :
             {EventKind::Rahukalam, EventKind::Yamaganda, EventKind::Gulika, EventKind::Abhijit,
              EventKind::Brahma, EventKind::Choghadiya}) {
            SCOPED_TRACE(std::string(eventKindInfo(kind).key));
            std::vector<EventEntry> found;
            QString error;
            ASSERT_TRUE(engine.find(kind, query, found, &error)) << error.toStdString();
            std::vector<EventEntry> expected;
            // Almanacs from the day before through the sixth day after are gathered so that every
            // window that could start inside the span is considered; the filter below keeps only
            // those whose start lies in [from, to).
            for (int d = -1; d <= 6; ++d) {
                const QDate date = first.addDays(d);
                const Almanac a = almanacOfDay(CalculationOptions{}, place, rig.facade, date.year(),
                                               date.month(), date.day());
                ASSERT_TRUE(a.ok && a.muhurta) << a.error.toStdString();
                for (const EventEntry& e : windowsOf(*a.muhurta, kind))
                    if (e.start >= query.from && e.start < to) expected.push_back(e);
            }
            // The engine's list is compared in order, so the expected windows are put in order of
            // start.
            std::sort(expected.begin(), expected.end(),
                      [](const EventEntry& a, const EventEntry& b) { return a.start < b.start; });
            EXPECT_EQ(found, expected);
            // Five days give five of each fixed window and 5 × 16 = 80 choghadiya.
            EXPECT_EQ(found.size(), kind == EventKind::Choghadiya ? 80u : 5u);
        }
    }
}

TEST(MuhurtaWindows, NoneInThePolarNight) {
    swe::setEphePath(swe::epheFolder());
    // Counts the days from 1899-12-30 to 14 December 2026 and scales them to UT seconds at
    // midnight, the same zero as the engine's seconds.
    const qint64 from = QDate(1899, 12, 30).daysTo(QDate(2026, 12, 14)) * 86400;
    // Four days at Tromsø in mid-December; localOf is left unset.
    EventQuery query{from, from + 4 * 86400, GeoPosition{69.65, 18.96}};
    std::vector<EventEntry> found;
    QString error;
    ASSERT_TRUE(EventEngine(CalculationOptions{}).find(EventKind::Choghadiya, query, found, &error))
        << error.toStdString();
    EXPECT_TRUE(found.empty());
}

TEST(MuhurtaWindows, AChoghadiyaIsCalledByItsOwnName) {
    const struct {
        int index;
        const char* name;
        const char* summary;
    } cases[] = {{1, "Udveg", "Choghadiya Udveg (ungünstig)"},
                 {4, "Amrit", "Choghadiya Amrit (günstig)"},
                 {7, "Rog", "Choghadiya Rog (ungünstig)"}};
    for (const auto& c : cases) {
        // The index chooses the name, and the summary adds the verdict in German.
        const MoonChangeTexts t = muhurtaEventTexts({EventKind::Choghadiya, c.index, {}, 0, 1, {}});
        EXPECT_EQ(t.name, QString::fromUtf8(c.name));
        EXPECT_EQ(t.summary, QString::fromUtf8(c.summary));
    }
    // Index 8 lies past the names the cases use, and it gets an empty name.
    EXPECT_TRUE(muhurtaEventTexts({EventKind::Choghadiya, 8, {}, 0, 1, {}}).name.isEmpty());
    // For a fixed window the summary is just the window's name.
    EXPECT_EQ(muhurtaEventTexts({EventKind::Rahukalam, 0, {}, 0, 1, {}}).summary,
              QStringLiteral("Rahu Kalam"));
}

}  // namespace
}  // namespace kd::test

// The one engine refuses a span of sky events the ephemeris files do not reach, whole, instead of
// answering from the library's fallback, and gives the events of a span's first second but not
// of its end.
#include "ephemeris/event_engine.h"

#include <gtest/gtest.h>

#include <swephexp.h>

#include <cmath>

namespace kd {
namespace {

qint64 secondOfDate(int year, int month, int day) {
    return std::llround((swe_julday(year, month, day, 0, SE_GREG_CAL) - 2415018.5) * 86400);
}

TEST(EventEngine, SkyEventsOfASpanPastTheFilesAreRefusedWhole) {
    const EventEngine engine({});
    // The files of the build reach from 1800 to 2400: the span runs past their end.
    const EventQuery query{
        secondOfDate(2399, 6, 1), secondOfDate(2400, 6, 1), {53.55, 9.99}, false};
    for (const EventKind kind : {EventKind::Ingress, EventKind::Station, EventKind::Perigee,
                                 EventKind::Apogee, EventKind::Eclipse, EventKind::Element,
                                 EventKind::Ascending, EventKind::Descending, EventKind::Node}) {
        SCOPED_TRACE(eventKindKey(kind).toStdString());
        std::vector<EventEntry> found;
        QString error;
        EXPECT_FALSE(engine.find(kind, query, found, &error));
        EXPECT_TRUE(found.empty());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(EventEngine, SiderealElementsOfASpanPastTheFilesAreRefusedWhole) {
    CalculationOptions sidereal;
    sidereal.zodiac = Zodiac::Sidereal;
    const EventEngine engine(sidereal);
    std::vector<EventEntry> found;
    QString error;
    EXPECT_FALSE(engine.find(EventKind::Element,
                             {secondOfDate(2399, 6, 1), secondOfDate(2400, 6, 1), {}, false}, found,
                             &error));
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(error.isEmpty());
}

// A span holds the events of its first second and not those of the second it ends at: a span of
// one second holds exactly the event found there, the spans on either side of it none.
TEST(EventEngine, TheGardenersKindsCountTheSpansFirstSecondAndNotItsEnd) {
    CalculationOptions sidereal;
    sidereal.zodiac = Zodiac::Sidereal;
    const struct {
        EventKind kind;
        CalculationOptions options;
    } cases[] = {{EventKind::Element, {}},
                 {EventKind::Element, sidereal},
                 {EventKind::Ascending, {}},
                 {EventKind::Descending, {}},
                 {EventKind::Node, {}}};
    const qint64 from = secondOfDate(2026, 3, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(eventKindKey(c.kind).toStdString());
        const EventEngine engine(c.options);
        const auto within = [&](qint64 a, qint64 b) {
            std::vector<EventEntry> found;
            QString error;
            EXPECT_TRUE(engine.find(c.kind, {a, b, {}, false}, found, &error))
                << error.toStdString();
            return found;
        };
        const std::vector<EventEntry> month = within(from, from + 31 * 86400);
        ASSERT_FALSE(month.empty());
        const qint64 s = month.front().start;
        const std::vector<EventEntry> one = within(s, s + 1);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_EQ(one.front(), month.front());
        EXPECT_TRUE(within(s - 3600, s).empty());
        EXPECT_TRUE(within(s + 1, s + 3600).empty());
    }
}

}  // namespace
}  // namespace kd

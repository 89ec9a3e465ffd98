// The one engine refuses a span of sky events the ephemeris files do not reach, whole, instead of
// answering from the library's fallback.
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
                                 EventKind::Apogee, EventKind::Eclipse}) {
        SCOPED_TRACE(eventKindKey(kind).toStdString());
        std::vector<EventEntry> found;
        QString error;
        EXPECT_FALSE(engine.find(kind, query, found, &error));
        EXPECT_TRUE(found.empty());
        EXPECT_FALSE(error.isEmpty());
    }
}

}  // namespace
}  // namespace kd

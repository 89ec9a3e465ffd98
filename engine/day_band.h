#pragma once

#include "base/bodies.h"
#include "ephemeris/almanac.h"
#include "ephemeris/muhurta.h"
#include "ephemeris/rise_set.h"
#include "timebase/time_zone_facade.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace kd {

// The rows of the day's picture, top to bottom. A segment lies in exactly one row, so a point of
// the picture names at most one segment.
enum class DayBandRow { light, planetaryHours, choghadiya, kalam, abhijit };

enum class DayBandKind {
    day,    // the Sun above the horizon
    night,  // below it
    planetaryHour,
    choghadiya,
    rahuKalam,
    yamaganda,
    gulikaKalam,
    abhijit,
};

// One stretch of the picture: [start, end) in UT seconds, as the almanac gives it.
struct DayBandSegment {
    DayBandKind kind = DayBandKind::day;
    DayBandRow row = DayBandRow::light;
    qint64 start = 0;
    qint64 end = 0;
    QString label;                              // for people: "3. Tagstunde Mars", "Amrit"
    Body ruler = Body::sonne;                   // a planetary hour's ruler, which gives its colour
    Choghadiya choghadiya = Choghadiya::udveg;  // a choghadiya's name, which gives its colour,
    bool auspicious = false;                    // and whether it is a good one
    bool operator==(const DayBandSegment&) const = default;
};

enum class DayBandMarkKind { sunrise, sunset, moonrise, moonset };

// A moment drawn as a line across the picture.
struct DayBandMark {
    DayBandMarkKind kind = DayBandMarkKind::sunrise;
    qint64 at = 0;
    QString label;
    bool operator==(const DayBandMark&) const = default;
};

struct DayBand {
    qint64 start = 0;          // the sunrise that opens the band, or local midnight without one
    qint64 end = 0;            // the next sunrise, or the next local midnight
    bool fromSunrise = false;  // false: a day without sunrise or sunset, drawn from midnight
    QString note;              // for people: what is missing from the picture; empty when whole
    std::vector<DayBandSegment> segments;
    std::vector<DayBandMark> marks;
    bool operator==(const DayBand&) const = default;
};

struct DayBandInput {
    // The almanac whose sunrise opens the band; its planetary hours, muhurta windows and
    // choghadiya become the band's segments.
    const Almanac* day = nullptr;
    // Rises and sets of the Moon known beside the day's own (the day before, the morning after
    // midnight); each one inside the band is marked once.
    std::vector<RiseSet> moreMoon;
    // Without sunrise or sunset: whether the Sun stays above the horizon the whole day; none
    // when the library could not tell (the picture then leaves day and night out).
    std::optional<bool> sunUpAllDay;
    QString problem;  // the library's text for something the picture lacks; empty when none
};

// The picture's segments and marks: exactly the almanac's seconds, nothing rounded again.
DayBand dayBandOf(const DayBandInput& input);

// The segment of a row that holds a moment, or none.
const DayBandSegment* dayBandSegmentAt(const DayBand& band, DayBandRow row, qint64 ut);

// What hovering a segment tells: its name and its local times, "3. Tagstunde Mars\n09:33:04 –
// 10:32:09" (with the date where a time lies on another local day than the band's start).
QString dayBandSegmentText(const DayBand& band, const DayBandSegment& segment,
                           const TimeZoneFacade& zone);

}  // namespace kd

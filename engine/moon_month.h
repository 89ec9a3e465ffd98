#pragma once

#include "base/geo_position.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/moon_calendar.h"
#include "ephemeris/moon_elements.h"
#include "timebase/time_zone_facade.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace kd {

// The plant part of the Moon's sign 1..12 in the chosen zodiac.
inline PlantPart plantPartOfSign(int sign) {
    return plantPartOf(elementOfSign(sign).value_or(MoonElement::Fire));
}

// A value that changes within a day: from localSecond on (the local wall clock, seconds since
// 1899-12-30) it is index.
struct DayChange {
    qint64 localSecond = 0;
    int index = 0;
    bool operator==(const DayChange&) const = default;
};

// The Moon's way between its declination extremes: rising towards its northern turn, or sinking.
enum class MoonCourse { Ascending, Descending };

// One day of the month as the gardener's calendar shows it.
struct MoonMonthDay {
    QDate date;
    bool today = false;
    double litFraction = 0;  // the Moon's lit part at local noon, 0..1
    bool waxing = false;     // at local noon
    int signAtStart = 0;     // the Moon's sign in the chosen zodiac at local midnight, 1..12
    std::vector<DayChange> signChanges;  // the day's later signs, by their first second
    // The Moon's course at midnight and its switches in the day (index: a MoonCourse); none
    // when the calendar could not tell.
    std::optional<MoonCourse> courseAtStart;
    std::vector<DayChange> courseChanges;
    // The day's events of note: new and full moon (the phase steps that begin at the
    // conjunction and the opposition), perigee, apogee, node crossings and eclipses, in the
    // order of the day.
    std::vector<CalendarEntry> marks;

    // The plant part at midnight and at each sign change.
    PlantPart plantPartAtStart() const { return plantPartOfSign(signAtStart); }
};

struct MoonMonthRequest {
    int year = 2000;
    int month = 1;
    GeoPosition place;           // the eclipses seen from it
    QString placeName;           // as the page names it; empty: the coordinates only
    CalculationOptions options;  // the zodiac of the signs, the ayanamsa of the sidereal one
    std::optional<QDate> today;  // the user's local day, marked where it falls in the month

    bool operator==(const MoonMonthRequest&) const = default;
};

struct MoonMonth {
    MoonMonthRequest request;
    std::vector<MoonMonthDay> days;  // the month's days in order, the first is the 1st
    bool complete = false;           // false: the library gave no position (see error)
    QString error;
};

// The month's events, each found by its kind's own search on the event engine, on the zone's
// wall clock: the sign (element) and phase changes from three days before the month's first
// local midnight, the Moon's declination turns from fifteen days before (the values in force at
// that midnight began then), the rest of the month's own days.
MoonCalendar moonMonthEvents(const MoonMonthRequest& request, const TimeZoneFacade& zone);

// The month's days, made of moonMonthEvents and the Moon's lit part at each local noon.
MoonMonth moonMonthOf(const MoonMonthRequest& request, const TimeZoneFacade& zone);

// Whether an event is one of a day's marks (a new or full moon, perigee, apogee, node, eclipse).
bool isMoonMonthMark(const EventEntry& event);

// New and full moon: the phase steps that begin at the conjunction and at the opposition.
inline constexpr int kNewMoonPhaseStep = 1;
inline constexpr int kFullMoonPhaseStep = 16;

}  // namespace kd

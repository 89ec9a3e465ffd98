#pragma once

#include "base/geo_position.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/moon_calendar.h"
#include "timebase/time_zone_facade.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace kd {

// The zodiac the gardener's calendar counts the Moon's signs in.
enum class MonthZodiac { Tropical, Sidereal };

// The part of the plant a day favours, by the element of the Moon's sign.
enum class PlantPart { Fruit, Root, Flower, Leaf };
enum class Element { Fire, Earth, Air, Water };

// Aries, Leo, Sagittarius fire; Taurus, Virgo, Capricorn earth; Gemini, Libra, Aquarius air;
// Cancer, Scorpio, Pisces water. sign is 1..12.
constexpr Element elementOfSign(int sign) {
    return static_cast<Element>((sign - 1 + 12) % 4);
}
constexpr PlantPart plantPartOf(Element element) {
    switch (element) {
        case Element::Fire:
            return PlantPart::Fruit;
        case Element::Earth:
            return PlantPart::Root;
        case Element::Air:
            return PlantPart::Flower;
        case Element::Water:
            return PlantPart::Leaf;
    }
    return PlantPart::Fruit;
}
constexpr PlantPart plantPartOfSign(int sign) {
    return plantPartOf(elementOfSign(sign));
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
    // conjunction and the opposition), perigee, apogee, node crossings and eclipses.
    std::vector<CalendarEntry> marks;

    // The plant part at midnight and at each sign change.
    PlantPart plantPartAtStart() const { return plantPartOfSign(signAtStart); }
};

struct MoonMonthRequest {
    int year = 2000;
    int month = 1;
    GeoPosition place;  // the eclipses seen from it
    QString placeName;  // as the page names it; empty: the coordinates only
    MonthZodiac zodiac = MonthZodiac::Tropical;
    CalculationOptions options;  // the ayanamsa of the sidereal zodiac
    std::optional<QDate> today;  // the user's local day, marked where it falls in the month

    bool operator==(const MoonMonthRequest&) const = default;
};

struct MoonMonth {
    MoonMonthRequest request;
    std::vector<MoonMonthDay> days;  // the month's days in order, the first is the 1st
    bool complete = false;           // false: the library gave no position (see error)
    QString error;
};

// The kinds the month is made of, each found by the event engine's own search.
std::vector<EventKind> moonMonthKinds(MonthZodiac zodiac);

// The month's days, from the catalogue's events in the span from three days before its first
// local midnight (the values in force then) to its last, turned to the zone's wall clock.
MoonMonth moonMonthOf(const MoonMonthRequest& request, const TimeZoneFacade& zone);

// Whether an event is one of a day's marks (a new or full moon, perigee, apogee, node, eclipse).
bool isMoonMonthMark(const EventEntry& event);

// New and full moon: the phase steps that begin at the conjunction and at the opposition.
inline constexpr int kNewMoonPhaseStep = 1;
inline constexpr int kFullMoonPhaseStep = 16;

}  // namespace kd

#pragma once

#include "base/bodies.h"
#include "ephemeris/sky_event_detail.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kd {

// Every kind of event the program finds, shows, lists in its calendar or alerts about. What a
// kind is called, where it is found and who may use it is its row of kEventKinds.
enum class EventKind {
    Sign,       // the Moon's tropical sign, 1..12
    Nakshatra,  // the sidereal Moon's nakshatra, 1..27 (none at 0 arcseconds)
    Phase,      // the lunar phase step, 1..30 (none at elongation 0)
    Yoga,       // sidereal Sun plus sidereal Moon in 27 parts of 13 deg 20', 1..27
    Karana,     // the phase step's halves: the elongation in 60 parts of 6 deg, 1..60
    Voc,        // the void-of-course Moon, from its last aspect to its next sign
    Sunrise,
    Sunset,
    Moonrise,
    Moonset,
    Ingress,     // a body enters a tropical sign, 1..12 (the Moon's own is Sign)
    Station,     // a body's retrograde mark appears or goes
    Perigee,     // the Moon nearest the Earth
    Apogee,      // the Moon farthest from the Earth
    Eclipse,     // a solar or lunar eclipse of which some part is seen from the place
    Element,     // the element of the Moon's sign in the chosen zodiac, by the sign 1..12
    Ascending,   // the Moon's declination turns from its minimum towards its maximum
    Descending,  // the Moon's declination turns from its maximum towards its minimum
    Node,        // the Moon crosses the ecliptic, at its north or south node
};

// The Moon's quantities whose changes are events: each is whole arcseconds of one longitude,
// cut into equal ranges. A kind of the category LunarValue names its quantity in its row; the
// searches and the names switch over these, not over every kind.
enum class LunarQuantity {
    Sign,       // the Moon's tropical longitude in 12 signs
    Nakshatra,  // the sidereal Moon's longitude in 27 parts
    Phase,      // the elongation of the Moon from the Sun in 30 steps
    Yoga,       // the sum of the sidereal longitudes of Sun and Moon in 27 parts
    Karana,     // the elongation in 60 halves of the phase steps
};

// Counted on the sidereal zodiac: the quantity's changes move with the ayanamsa.
constexpr bool isSidereal(LunarQuantity quantity) {
    switch (quantity) {
        case LunarQuantity::Nakshatra:
        case LunarQuantity::Yoga:
            return true;
        case LunarQuantity::Sign:
        case LunarQuantity::Phase:
        case LunarQuantity::Karana:
            break;
    }
    return false;
}

// What sort of event a kind is.
enum class EventCategory {
    LunarValue,   // a changing value of the Moon, in force from one change to the next
    LunarPeriod,  // a stretch of time the Moon spends in a state, with a start and an end
    RiseOrSet,    // a body crossing the horizon at a place
    Motion,       // a moment in the course of a body round the sky
    Eclipse,      // an eclipse seen from a place, from its visible start to its visible end
};

// The search of the event engine that yields a kind.
enum class EventFinder {
    LunarChanges,      // EventEngine::changes: the changes of a lunar value
    VoidsOfCourse,     // EventEngine::voidsOfCourse: the void-of-course Moon by its start
    RisesAndSets,      // EventEngine::risesAndSets: one body's rises or sets at a place
    Ingresses,         // EventEngine::ingresses: the bodies' entries into the tropical signs
    Stations,          // EventEngine::stations: the bodies turning retrograde or direct
    MoonDistance,      // EventEngine::moonDistanceExtremes: the Moon's perigees or apogees
    Eclipses,          // EventEngine::eclipses: the solar and lunar eclipses seen from a place
    Elements,          // EventEngine::elements: the changes of the Moon's sign in the chosen zodiac
    DeclinationTurns,  // EventEngine::declinationTurns: the Moon's declination extremes
    NodeCrossings,     // EventEngine::nodeCrossings: the Moon crossing the ecliptic
};

// The two ends of an event an alert can be set for; a kind without an end has only its start.
enum class EventEdge { Start, End };

struct EventKindInfo {
    EventKind kind;
    std::string_view key;  // the machine key: --kinds, JSON, iCalendar UIDs, settings (English)
    const char* name;      // German, a translation source of the context "kd::EventKinds"
    EventCategory category;
    std::optional<Body> body;  // the body whose event it is, where that is one body
    bool needsPlace;           // found only for a place on Earth
    bool hasEnd;               // an event of the kind lasts, from its start to its end
    bool alertable;            // the user can be told of it in advance
    bool calendarDefault;      // listed by the calendar when no kinds are asked for
    EventFinder finder;
    std::optional<LunarQuantity> lunar;  // the Moon's quantity whose changes the kind lists
};

// In the order the calendar lists events of the same second.
inline constexpr std::array<EventKindInfo, 19> kEventKinds = {{
    {EventKind::Sign, "sign", QT_TRANSLATE_NOOP("kd::EventKinds", "Mondzeichen"),
     EventCategory::LunarValue, std::nullopt, false, false, true, true, EventFinder::LunarChanges,
     LunarQuantity::Sign},
    {EventKind::Nakshatra, "nakshatra", QT_TRANSLATE_NOOP("kd::EventKinds", "Nakshatra"),
     EventCategory::LunarValue, std::nullopt, false, false, true, true, EventFinder::LunarChanges,
     LunarQuantity::Nakshatra},
    {EventKind::Phase, "phase", QT_TRANSLATE_NOOP("kd::EventKinds", "Mondphase"),
     EventCategory::LunarValue, std::nullopt, false, false, true, true, EventFinder::LunarChanges,
     LunarQuantity::Phase},
    {EventKind::Yoga, "yoga", QT_TRANSLATE_NOOP("kd::EventKinds", "Yoga"),
     EventCategory::LunarValue, std::nullopt, false, false, false, false, EventFinder::LunarChanges,
     LunarQuantity::Yoga},
    {EventKind::Karana, "karana", QT_TRANSLATE_NOOP("kd::EventKinds", "Karana"),
     EventCategory::LunarValue, std::nullopt, false, false, false, false, EventFinder::LunarChanges,
     LunarQuantity::Karana},
    {EventKind::Voc, "voc", QT_TRANSLATE_NOOP("kd::EventKinds", "Mond ohne Kurs"),
     EventCategory::LunarPeriod, std::nullopt, false, true, true, false, EventFinder::VoidsOfCourse,
     std::nullopt},
    {EventKind::Sunrise, "sunrise", QT_TRANSLATE_NOOP("kd::EventKinds", "Sonnenaufgang"),
     EventCategory::RiseOrSet, Body::sonne, true, false, true, false, EventFinder::RisesAndSets,
     std::nullopt},
    {EventKind::Sunset, "sunset", QT_TRANSLATE_NOOP("kd::EventKinds", "Sonnenuntergang"),
     EventCategory::RiseOrSet, Body::sonne, true, false, true, false, EventFinder::RisesAndSets,
     std::nullopt},
    {EventKind::Moonrise, "moonrise", QT_TRANSLATE_NOOP("kd::EventKinds", "Mondaufgang"),
     EventCategory::RiseOrSet, Body::mond, true, false, false, false, EventFinder::RisesAndSets,
     std::nullopt},
    {EventKind::Moonset, "moonset", QT_TRANSLATE_NOOP("kd::EventKinds", "Monduntergang"),
     EventCategory::RiseOrSet, Body::mond, true, false, false, false, EventFinder::RisesAndSets,
     std::nullopt},
    {EventKind::Ingress, "ingress", QT_TRANSLATE_NOOP("kd::EventKinds", "Zeichenwechsel"),
     EventCategory::Motion, std::nullopt, false, false, false, false, EventFinder::Ingresses,
     std::nullopt},
    {EventKind::Station, "station", QT_TRANSLATE_NOOP("kd::EventKinds", "Station"),
     EventCategory::Motion, std::nullopt, false, false, false, false, EventFinder::Stations,
     std::nullopt},
    {EventKind::Perigee, "perigee", QT_TRANSLATE_NOOP("kd::EventKinds", "Perigäum"),
     EventCategory::Motion, Body::mond, false, false, false, false, EventFinder::MoonDistance,
     std::nullopt},
    {EventKind::Apogee, "apogee", QT_TRANSLATE_NOOP("kd::EventKinds", "Apogäum"),
     EventCategory::Motion, Body::mond, false, false, false, false, EventFinder::MoonDistance,
     std::nullopt},
    {EventKind::Eclipse, "eclipse", QT_TRANSLATE_NOOP("kd::EventKinds", "Finsternis"),
     EventCategory::Eclipse, std::nullopt, true, true, false, false, EventFinder::Eclipses,
     std::nullopt},
    // The Moon entering a sign of the chosen zodiac, as a body's ingress: no lunar quantity of
    // the window's, since the sidereal signs are not among them.
    {EventKind::Element, "element", QT_TRANSLATE_NOOP("kd::EventKinds", "Mondelement"),
     EventCategory::Motion, std::nullopt, false, false, false, false, EventFinder::Elements,
     std::nullopt},
    // The one alert of the ascending Moon tells of its turns both ways (descending has none).
    {EventKind::Ascending, "ascending", QT_TRANSLATE_NOOP("kd::EventKinds", "Aufsteigender Mond"),
     EventCategory::Motion, Body::mond, false, false, true, false, EventFinder::DeclinationTurns,
     std::nullopt},
    {EventKind::Descending, "descending", QT_TRANSLATE_NOOP("kd::EventKinds", "Absteigender Mond"),
     EventCategory::Motion, Body::mond, false, false, false, false, EventFinder::DeclinationTurns,
     std::nullopt},
    {EventKind::Node, "node", QT_TRANSLATE_NOOP("kd::EventKinds", "Knotentag"),
     EventCategory::Motion, Body::mond, false, false, true, false, EventFinder::NodeCrossings,
     std::nullopt},
}};

// The kind's row; the table holds one row for every kind.
constexpr const EventKindInfo& eventKindInfo(EventKind kind) {
    for (const EventKindInfo& row : kEventKinds) {
        if (row.kind == kind) return row;
    }
    return kEventKinds[0];  // unreachable: the table test checks that every kind has its row
}

// Where the kind's row stands in the table: events of the same second are listed in this order.
constexpr int eventKindOrder(EventKind kind) {
    for (int i = 0; i < int(kEventKinds.size()); ++i) {
        if (kEventKinds[size_t(i)].kind == kind) return i;
    }
    return int(kEventKinds.size());
}

// The Moon's quantity whose changes the kind lists; none for the kinds that are not a lunar
// value.
constexpr std::optional<LunarQuantity> lunarQuantityOf(EventKind kind) {
    return eventKindInfo(kind).lunar;
}

// The kind a machine key names ("sign", "voc" ...); none for an unknown key.
std::optional<EventKind> eventKindOfKey(std::string_view key);

// The kinds a calendar lists when none are asked for, in the table's order.
std::vector<EventKind> defaultCalendarKinds();

// The machine key as a QString.
QString eventKindKey(EventKind kind);

// The kind's name: German (machine output keeps it), and as a person reads it, in the program's
// language.
QString eventKindGermanName(EventKind kind);
QString eventKindShownName(EventKind kind);

// One event: a value in force or a moment. index is the value (sign 1..12, nakshatra 1..27,
// phase step 1..30, yoga 1..27, karana 1..60, the sign an ingress enters 1..12, the Moon's sign
// in the chosen zodiac for its element 1..12) and 0 for the kinds without one. body is the body
// whose event it is where the kind has several (the planet of an ingress or station, the Sun or
// Moon of an eclipse). detail holds what a station, perigee, apogee, eclipse or node crossing
// carries besides. start is the first whole second at which it holds, end the first at which it no
// longer does (none when the kind has no end or it was not searched). Seconds count from 1899-12-30
// 00:00 on the time scale the search used (UT unless told otherwise).
struct EventEntry {
    EventKind kind = EventKind::Sign;
    int index = 0;
    std::optional<Body> body;
    qint64 start = 0;
    std::optional<qint64> end;
    EventDetail detail;

    bool operator==(const EventEntry&) const = default;
};

}  // namespace kd

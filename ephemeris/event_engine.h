#pragma once

#include "base/geo_position.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/event_kinds.h"
#include "ephemeris/moon_change_finder.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace kd {

// What a search over a span is asked: the seconds from <= s < to (from 1899-12-30 00:00, UT
// unless the options name ephemeris time), the place for the kinds that need one, and whether
// the void-of-course Moon counts the Sun .. Saturn only.
struct EventQuery {
    qint64 from = 0;
    qint64 to = 0;
    GeoPosition place;
    bool vocClassical = false;
};

// The one engine every kind of event is found through. Each kind's row of kEventKinds names the
// search that yields it; find() runs that search. The lunar values are searched one
// MoonChangeFinder search after the other: each starts at the change before it, so no change is
// skipped and none is found twice.
class EventEngine {
  public:
    explicit EventEngine(const CalculationOptions& options);

    // Every event of the kind that begins at from <= s < to, by the kind's own search, appended
    // to out in the order found. False when the library gave no position (its text in *error).
    bool find(EventKind kind, const EventQuery& query, std::vector<EventEntry>& out,
              QString* error) const;

    // Every change of a lunar value at from <= s < to, without its end.
    bool changes(EventKind kind, qint64 from, qint64 to, std::vector<EventEntry>& out,
                 QString* error) const;

    // Every value of a lunar kind in force at some second of from <= s < to, with its start
    // (possibly before from) and its end (possibly after to).
    bool periods(EventKind kind, qint64 from, qint64 to, std::vector<EventEntry>& out,
                 QString* error) const;

    // Every void-of-course Moon that begins at from <= s < to, with its end.
    bool voidsOfCourse(const EventQuery& query, std::vector<EventEntry>& out, QString* error) const;

    // Every rise (or set, by the kind) of the kind's body at the place at from <= s < to. Where
    // the library finds none (the polar day or night) the search goes on a day later.
    bool risesAndSets(EventKind kind, const EventQuery& query, std::vector<EventEntry>& out,
                      QString* error) const;

    // Every ingress of the Sun, Mercury to Pluto, Chiron and the true node at from <= s < to,
    // sorted by time (bodies in the order of the pass within one second).
    bool ingresses(qint64 from, qint64 to, std::vector<EventEntry>& out, QString* error) const;

    // Every station of Mercury to Pluto and Chiron at from <= s < to, sorted by time.
    bool stations(qint64 from, qint64 to, std::vector<EventEntry>& out, QString* error) const;

    // Every perigee (or apogee, by the kind) of the Moon at from <= s < to.
    bool moonDistanceExtremes(EventKind kind, qint64 from, qint64 to, std::vector<EventEntry>& out,
                              QString* error) const;

    // Every solar and lunar eclipse seen from the place whose maximum lies at from <= s < to, by
    // its visible start.
    bool eclipses(const EventQuery& query, std::vector<EventEntry>& out, QString* error) const;

    // Every change of the Moon's element at from <= s < to, by the sign it enters in the options'
    // zodiac: in the tropical one the very changes of the Moon's sign, in the sidereal one the
    // sidereal Moon's as the window shows it.
    bool elements(qint64 from, qint64 to, std::vector<EventEntry>& out, QString* error) const;

    // Every minimum (Ascending) or maximum (Descending, by the kind) of the Moon's declination
    // at from <= s < to.
    bool declinationTurns(EventKind kind, qint64 from, qint64 to, std::vector<EventEntry>& out,
                          QString* error) const;

    // Every crossing of the ecliptic by the Moon at from <= s < to, with its node.
    bool nodeCrossings(qint64 from, qint64 to, std::vector<EventEntry>& out, QString* error) const;

    const MoonChangeFinder& finder() const { return finder_; }

  private:
    // Why the span cannot be searched (files missing or not reaching it); true when it can.
    bool covered(qint64 from, qint64 to, QString* error) const;
    bool searchPeriods(EventKind kind, qint64 from, qint64 to, std::vector<EventEntry>& out,
                       QString* error) const;
    // Adds the changes after the last of found up to to, and the last one's end.
    bool extendPeriods(EventKind kind, qint64 to, std::vector<EventEntry>& found,
                       QString* error) const;

    MoonChangeFinder finder_;
};

// The end the calculation pass stores for a quantity: the last quantity of its range. A blank
// nakshatra (0 arcseconds) follows Revati and a blank phase (elongation 0) follows the new-moon
// step.
std::int32_t rangeEndOf(EventKind kind, std::int32_t quantity);

}  // namespace kd

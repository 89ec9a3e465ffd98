/*
 * Runs each kind's search for the event engine and, for the lunar values, chains MoonChangeFinder
 * searches so that each one starts at the change before it. changes lists the changes inside a
 * span. periods, searchPeriods and extendPeriods build whole periods with a start and an end, and
 * periods keeps them in a process-wide store guarded by a mutex, so overlapping later requests
 * reuse the same seconds. Most other kinds first check through covered that the data files reach
 * the span, then hand off to their own finder. Each search appends to out and returns false on
 * failure, setting *error where it has a text.
 */
#include "ephemeris/event_engine.h"

#include "ephemeris/body_motion_finder.h"
#include "ephemeris/eclipse_finder.h"
#include "ephemeris/lunar_tables.h"
#include "ephemeris/moon_declination_finder.h"
#include "ephemeris/moon_distance_finder.h"
#include "ephemeris/moon_node_finder.h"
#include "ephemeris/rise_set.h"
#include "ephemeris/sidereal_sign_finder.h"
#include "ephemeris/swe_api.h"
#include "ephemeris/void_of_course.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

namespace kd {
namespace {

constexpr qint64 kDay = 86400;

// Longer than any value of the kind lasts: the Moon stays in a sign at most about two and a
// half days; a nakshatra, a phase step or a yoga at most about a day and a quarter.
qint64 longestOf(EventKind kind) {
    // searchPeriods looks this far back for the change that began the value in force: three days
    // for a sign, two for the others.
    return kind == EventKind::Sign ? 3 * kDay : 2 * kDay;
}

// The arcseconds of one range of the kind.
std::int32_t rangeWidthOf(EventKind kind) {
    const std::optional<LunarQuantity> quantity = lunarQuantityOf(kind);
    if (!quantity) return 0;  // no lunar quantity of its own
    // Widths are in arcseconds of the 1296000 in a full circle: 108000 is 30 degrees, 48000 is 13
    // deg 20', 43200 is 12 degrees and 21600 is 6 degrees.
    switch (*quantity) {
        case LunarQuantity::Sign:
            return 108000;
        case LunarQuantity::Nakshatra:
        case LunarQuantity::Yoga:
            return 48000;
        case LunarQuantity::Phase:
            return 43200;
        case LunarQuantity::Karana:
            return 21600;
    }
    return 0;
}

}  // namespace

std::int32_t rangeEndOf(EventKind kind, std::int32_t q) {
    const std::optional<LunarQuantity> quantity = lunarQuantityOf(kind);
    if (!quantity) return 0;  // no lunar quantity of its own
    switch (*quantity) {
        case LunarQuantity::Sign:
            return moonSignEndOf(shownIndex(kind, q));
        case LunarQuantity::Nakshatra:
            // A quantity nakshatraOf cannot place, the blank 0, is treated as 1296000, a full
            // circle, and so takes that range's end.
            if (const auto n = nakshatraOf(q)) return n->end;
            return nakshatraOf(1296000)->end;
        case LunarQuantity::Phase:
            if (const auto p = lunarPhaseOf(q)) return p->end;
            return lunarPhaseOf(1296000)->end;
        case LunarQuantity::Yoga:
            // Example: yoga 2 ends at 48000 * 2 - 1 = 95999, the last arcsecond of its range.
            return 48000 * shownIndex(kind, q) - 1;
        case LunarQuantity::Karana:
            // Example: karana 3 gives 21600 * 3 = 64800.
            return 21600 * shownIndex(kind, q);
    }
    return 0;
}

EventEngine::EventEngine(const CalculationOptions& options) : finder_(options) {}

bool EventEngine::changes(EventKind kind, qint64 from, qint64 to, std::vector<EventEntry>& out,
                          QString* error) const {
    // What is in force the second before the span: a change at its very first second counts.
    qint64 second = from - 1;
    const auto before = finder_.quantityAt(kind, second, error);
    if (!before) return false;
    // target is the end of the range of the value in force; the finder searches for the second the
    // quantity passes it.
    std::int32_t target = rangeEndOf(kind, *before);
    for (;;) {
        // The limit to - 1 keeps hits inside the span. BeyondLimit ends the loop with success, so
        // a span without a change adds nothing to out.
        const MoonChangeFinder::Result r = finder_.firstSecondAfter(kind, target, second, to - 1);
        if (r.status == MoonChangeFinder::Status::BeyondLimit) return true;
        if (r.status == MoonChangeFinder::Status::NoPosition) {
            if (error) *error = r.error;
            return false;
        }
        // No end is set here, because changes lists moments only.
        out.push_back(
            {kind, shownIndex(kind, r.quantity), std::nullopt, r.second, std::nullopt, {}});
        target = rangeEndOf(kind, r.quantity);
        // The next search goes on from the change just found.
        second = r.second;
    }
}

namespace {

// The periods found last, by kind and options: the almanacs of neighbouring days (the window
// moving on, a calendar of days) share most of theirs. Only what the searches found is kept, so
// a hit gives the very same seconds; the store forgets periods far from the latest request.
struct PeriodStore {
    std::mutex mutex;
    // Keyed by the kind's table position and the ayanamsa (0 for kinds not on the sidereal
    // zodiac); the inner map holds one period per start second.
    std::map<std::tuple<int, std::int32_t>, std::map<qint64, EventEntry>> byKey;
};

PeriodStore& periodStore() {
    // Function-local static: one store for the whole process, shared by every engine.
    static PeriodStore store;
    return store;
}

// After each request, periods starting more than 40 days before from or after to are dropped.
constexpr qint64 kKeptAround = 40 * kDay;

// The kinds counted on the sidereal zodiac: their periods are kept apart for each ayanamsa.
bool dependsOnAyanamsa(EventKind kind) {
    return kind == EventKind::Nakshatra || kind == EventKind::Yoga;
}

}  // namespace

bool EventEngine::periods(EventKind kind, qint64 from, qint64 to, std::vector<EventEntry>& out,
                          QString* error) const {
    const CalculationOptions& o = finder_.options();
    const auto key =
        std::make_tuple(eventKindOrder(kind), dependsOnAyanamsa(kind) ? o.ayanamsa : 0);
    PeriodStore& store = periodStore();
    std::vector<EventEntry> chain;  // known periods from the one in force at from on
    {
        const std::lock_guard lock(store.mutex);
        const std::map<qint64, EventEntry>& known = store.byKey[key];
        // upper_bound followed by one step back finds the last stored period starting at or before
        // from.
        auto it = known.upper_bound(from);
        if (it != known.begin()) {
            --it;
            for (; it != known.end(); ++it) {
                // The chain stops at the first gap, where a period does not start at the previous
                // one's end, and after the first period that reaches to.
                if (!chain.empty() && it->second.start != chain.back().end) break;
                chain.push_back(it->second);
                if (it->second.end >= to) break;
            }
            // A chain whose first period ended by from does not cover from, so it is dropped and a
            // fresh search runs.
            if (chain.empty() || chain.front().end <= from) chain.clear();
        }
    }
    std::vector<EventEntry> found;
    // Three cases: the store covers the whole span, it covers a beginning that must be continued,
    // or nothing usable is stored.
    if (!chain.empty() && *chain.back().end >= to) {
        found = std::move(chain);
    } else if (!chain.empty()) {
        // Go on from the end of what is known.
        const qint64 next = *chain.back().end;
        // The value at the chain's end opens a new period there, which extendPeriods completes;
        // the stored chain is put in front of it afterwards.
        const auto q = finder_.quantityAt(kind, next, error);
        if (!q) return false;
        found.push_back({kind, shownIndex(kind, *q), std::nullopt, next, std::nullopt, {}});
        if (!extendPeriods(kind, to, found, error)) return false;
        found.insert(found.begin(), chain.begin(), chain.end());
    } else if (!searchPeriods(kind, from, to, found, error)) {
        return false;
    }
    {
        // The lock is not held during the searches, so two requests may search the same periods;
        // the later write overwrites entries with the same start.
        const std::lock_guard lock(store.mutex);
        std::map<qint64, EventEntry>& known = store.byKey[key];
        // Each found period is stored under its start; an entry with the same start is replaced.
        for (const EventEntry& e : found) known[e.start] = e;
        known.erase(known.begin(), known.lower_bound(from - kKeptAround));
        known.erase(known.upper_bound(to + kKeptAround), known.end());
    }
    out.insert(out.end(), found.begin(), found.end());
    return true;
}

bool EventEngine::searchPeriods(EventKind kind, qint64 from, qint64 to,
                                std::vector<EventEntry>& out, QString* error) const {
    // The value in force at from began at the first second after the range before it ended:
    // one search from far enough back lands on it directly.
    const auto atFrom = finder_.quantityAt(kind, from, error);
    if (!atFrom) return false;
    // A quantity one range back lies in the range before.
    const std::int32_t before =
        rangeEndOf(kind, (*atFrom - rangeWidthOf(kind) + 1296000) % 1296000);
    const MoonChangeFinder::Result began =
        finder_.firstSecondAfter(kind, before, from - longestOf(kind), from);
    if (began.status != MoonChangeFinder::Status::Found) {
        // A search that finds nothing in that window without a text of its own still fails with a
        // message.
        if (error) *error = began.error.isEmpty() ? QStringLiteral("no change found") : began.error;
        return false;
    }
    std::vector<EventEntry> found{
        {kind, shownIndex(kind, began.quantity), std::nullopt, began.second, std::nullopt, {}}};
    if (!extendPeriods(kind, to, found, error)) return false;
    out.insert(out.end(), found.begin(), found.end());
    return true;
}

bool EventEngine::extendPeriods(EventKind kind, qint64 to, std::vector<EventEntry>& found,
                                QString* error) const {
    // Each search goes on from the change before it, without a limit: the change after the span
    // is the last period's end.
    qint64 second = found.back().start;
    const auto q = finder_.quantityAt(kind, second, error);
    if (!q) return false;
    std::int32_t target = rangeEndOf(kind, *q);
    for (;;) {
        const MoonChangeFinder::Result r = finder_.firstSecondAfter(kind, target, second);
        if (r.status != MoonChangeFinder::Status::Found) {
            if (error) *error = r.error.isEmpty() ? QStringLiteral("no change found") : r.error;
            return false;
        }
        // Each hit closes the period before it; the first hit at or after to gives the last
        // period's end, and the loop stops there.
        found.back().end = r.second;
        if (r.second >= to) return true;
        found.push_back(
            {kind, shownIndex(kind, r.quantity), std::nullopt, r.second, std::nullopt, {}});
        target = rangeEndOf(kind, r.quantity);
        second = r.second;
    }
}

bool EventEngine::find(EventKind kind, const EventQuery& query, std::vector<EventEntry>& out,
                       QString* error) const {
    // Dispatches on the finder named in the kind's row; the final return false runs only for a
    // value outside the enum.
    switch (eventKindInfo(kind).finder) {
        case EventFinder::LunarChanges:
            return changes(kind, query.from, query.to, out, error);
        case EventFinder::VoidsOfCourse:
            return voidsOfCourse(query, out, error);
        case EventFinder::RisesAndSets:
            return risesAndSets(kind, query, out, error);
        case EventFinder::Ingresses:
            return ingresses(query.from, query.to, out, error);
        case EventFinder::Stations:
            return stations(query.from, query.to, out, error);
        case EventFinder::MoonDistance:
            return moonDistanceExtremes(kind, query.from, query.to, out, error);
        case EventFinder::Eclipses:
            return eclipses(query, out, error);
        case EventFinder::Elements:
            return elements(query.from, query.to, out, error);
        case EventFinder::DeclinationTurns:
            return declinationTurns(kind, query.from, query.to, out, error);
        case EventFinder::NodeCrossings:
            return nodeCrossings(query.from, query.to, out, error);
    }
    return false;
}

bool EventEngine::covered(qint64 from, qint64 to, QString* error) const {
    // from - 1 matches changes, which first looks up the second before the span.
    if (const auto problem = finder_.coverageProblem(from - 1, to)) {
        if (error) *error = *problem;
        return false;
    }
    return true;
}

namespace {

// The events of every body, merged by time; within one second in the order of the bodies.
bool everyBody(const std::vector<Body>& bodies, qint64 from, qint64 to,
               bool (*search)(Body, qint64, qint64, std::vector<EventEntry>&, QString*),
               std::vector<EventEntry>& out, QString* error) {
    std::vector<EventEntry> found;
    for (const Body body : bodies) {
        // One failure stops the whole pass, and nothing reaches out, since found is local.
        if (!search(body, from, to, found, error)) return false;
    }
    // stable_sort keeps the bodies' order among events of the same second, because each body's
    // events are appended in turn.
    std::stable_sort(found.begin(), found.end(),
                     [](const EventEntry& a, const EventEntry& b) { return a.start < b.start; });
    out.insert(out.end(), found.begin(), found.end());
    return true;
}

}  // namespace

bool EventEngine::ingresses(qint64 from, qint64 to, std::vector<EventEntry>& out,
                            QString* error) const {
    if (!covered(from, to, error)) return false;
    return everyBody(ingressBodies(), from, to, findIngresses, out, error);
}

bool EventEngine::stations(qint64 from, qint64 to, std::vector<EventEntry>& out,
                           QString* error) const {
    if (!covered(from, to, error)) return false;
    return everyBody(stationBodies(), from, to, findStations, out, error);
}

bool EventEngine::moonDistanceExtremes(EventKind kind, qint64 from, qint64 to,
                                       std::vector<EventEntry>& out, QString* error) const {
    if (!covered(from, to, error)) return false;
    return findMoonDistanceExtremes(kind, from, to, out, error);
}

bool EventEngine::elements(qint64 from, qint64 to, std::vector<EventEntry>& out,
                           QString* error) const {
    if (finder_.options().zodiac == Zodiac::Tropical) {
        // The element changes with the sign the window shows, at the very same second.
        std::vector<EventEntry> signs;
        // In the tropical zodiac the element changes are the Moon's sign changes, relabelled. The
        // sign index 1..12 is kept, and the element follows from it.
        if (!changes(EventKind::Sign, from, to, signs, error)) return false;
        for (EventEntry& e : signs) e.kind = EventKind::Element;
        out.insert(out.end(), signs.begin(), signs.end());
        return true;
    }
    if (!covered(from, to, error)) return false;
    std::vector<SiderealSignChange> found;
    // In the sidereal zodiac the sign changes are searched separately for the options' ayanamsa,
    // because the lunar Sign quantity is tropical.
    if (!findSiderealSignChanges(finder_.options().ayanamsa, from, to, found, error)) return false;
    for (const SiderealSignChange& c : found)
        out.push_back({EventKind::Element, c.sign, std::nullopt, c.second, std::nullopt, {}});
    return true;
}

bool EventEngine::declinationTurns(EventKind kind, qint64 from, qint64 to,
                                   std::vector<EventEntry>& out, QString* error) const {
    if (!covered(from, to, error)) return false;
    return findMoonDeclinationTurns(kind, from, to, out, error);
}

bool EventEngine::nodeCrossings(qint64 from, qint64 to, std::vector<EventEntry>& out,
                                QString* error) const {
    if (!covered(from, to, error)) return false;
    return findMoonNodeCrossings(from, to, out, error);
}

bool EventEngine::eclipses(const EventQuery& query, std::vector<EventEntry>& out,
                           QString* error) const {
    if (!covered(query.from, query.to, error)) return false;
    return findEclipses(query.place, query.from, query.to, out, error);
}

bool EventEngine::voidsOfCourse(const EventQuery& query, std::vector<EventEntry>& out,
                                QString* error) const {
    const VoidSearch voids = voidOfCourseIn(*this, query.from, query.to, query.vocClassical);
    if (!voids.ok) {
        if (error) *error = voids.error;
        return false;
    }
    for (const VoidPeriod& v : voids.periods) {
        if (v.start < query.from) continue;  // it began before the span
        // index 0, because a void has no value; the end comes from the void search.
        out.push_back({EventKind::Voc, 0, std::nullopt, v.start, v.end, {}});
    }
    return true;
}

bool EventEngine::risesAndSets(EventKind kind, const EventQuery& query,
                               std::vector<EventEntry>& out, QString* error) const {
    const EventKindInfo& row = eventKindInfo(kind);
    // A kind without a body in its row cannot rise or set; it returns false and leaves *error
    // untouched.
    if (!row.body) return false;
    bool rise = false;
    switch (kind) {
        case EventKind::Sunrise:
        case EventKind::Moonrise:
            rise = true;
            break;
        case EventKind::Sunset:
        case EventKind::Moonset:
            break;
        case EventKind::Sign:
        case EventKind::Nakshatra:
        case EventKind::Phase:
        case EventKind::Yoga:
        case EventKind::Karana:
        case EventKind::Voc:
        case EventKind::Ingress:
        case EventKind::Station:
        case EventKind::Perigee:
        case EventKind::Apogee:
        case EventKind::Eclipse:
        case EventKind::Element:
        case EventKind::Ascending:
        case EventKind::Descending:
        case EventKind::Node:
            return false;  // no body crossing the horizon
    }
    const int libraryBody = bodyInfo(*row.body).libraryNumber;
    // The walk runs in Julian days of UT from the span's first second to its end.
    double jd = julianDayOfSecond(query.from);
    const double jdTo = julianDayOfSecond(query.to);
    while (jd < jdTo) {
        const NextCrossing next = nextRiseOrSet(libraryBody, rise, query.place, jd);
        if (!next.ok) {
            if (error) *error = next.error;
            return false;
        }
        if (!next.jdUt) {
            // With no crossing found from jd, the search moves on one day, so the loop still
            // advances towards jdTo.
            jd += 1;
            continue;
        }
        // The crossing is rounded up to a whole second, and one at or after to ends the walk.
        const qint64 second = secondAtOrAfter(*next.jdUt);
        if (second >= query.to) break;
        out.push_back({kind, 0, row.body, second, std::nullopt, {}});
        // The next search starts one second past the crossing, so the same crossing is not found
        // again.
        jd = *next.jdUt + 1.0 / 86400.0;
    }
    return true;
}

}  // namespace kd

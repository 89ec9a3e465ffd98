#include "ephemeris/rise_set.h"

#include "ephemeris/known_crossings.h"
#include "ephemeris/moon_change_finder.h"
#include "ephemeris/swe_api.h"

#include <cmath>
#include <mutex>

namespace kd {
namespace {

constexpr double kJdOfSecondZero = 2415018.5;  // 1899-12-30 00:00

// The library's search drifts when it starts long before the crossing: the Hindu sunset searched
// from the afternoon before comes some 20 seconds late, while a search from within a few hours
// of it finds what swetest -rise prints for that day. A crossing found farther on than this is
// searched again from an hour before it.
constexpr double kFarSearchDays = 2.0 / 24.0;
constexpr double kSearchAgainBeforeDays = 1.0 / 24.0;

swe::RiseOutcome crossingNear(double jdUt, int body, bool rise, const GeoPosition& place,
                              SunriseConvention convention) {
    const std::int32_t bits = riseSearchBits(convention);
    const swe::RiseOutcome first =
        swe::riseOrSet(jdUt, body, rise, place.latitude, place.longitude, bits);
    if (!first.ok || !first.jdUt || *first.jdUt - jdUt <= kFarSearchDays) return first;
    const swe::RiseOutcome again = swe::riseOrSet(*first.jdUt - kSearchAgainBeforeDays, body, rise,
                                                  place.latitude, place.longitude, bits);
    // Another crossing than the one first found (or none) leaves the first.
    if (!again.ok || !again.jdUt || std::abs(*again.jdUt - *first.jdUt) > kSearchAgainBeforeDays)
        return first;
    return again;
}

// Farther apart than this the moments belong to no ordinary day: the polar day or night lies
// between them.
constexpr double kLongestSpanDays = 2.0;

// Up to this latitude the library's answer for a sunrise or a moonrise holds, to a few
// ten-thousandths of a second, for any start within minutes of where a near search starts: a
// crossing found by the search of one day (the next sunrise after a sunset) is, to the bit, the
// one the next day finds from its own midnight, so one search serves both. Beyond it (Tromsø)
// the answer follows the start millisecond by millisecond and steps back every 13 ms: a crossing
// searched from another start lies up to 13 ms elsewhere, so another day's answer could move a
// boundary by a second. There each day keeps its own searches, and what a day shows never
// depends on what was asked before.
constexpr double kSteadyLatitude = 60.0;
bool answersHoldAcrossStarts(const GeoPosition& place) {
    return std::abs(place.latitude) <= kSteadyLatitude;
}

// The library's first search drifts only when it starts far from the crossing: a search that
// starts an hour before the crossing that was expected finds, in one search, what a search from
// afar and its second search from an hour before found.
//
// Away from the polar circles one sunrise (or sunset) follows the last by a day give or take a
// few minutes, one moonrise (or moonset) the last by a day and 10 to 80 minutes, and each step
// differs little from the step before: the next is expected where the last steps lead.
struct Steps {
    double shortest = 0;
    double longest = 0;
};
Steps steadyStepsOf(int body) {
    if (body == swe::kSun) return Steps{0.98, 1.02};
    return Steps{0.98, 1.08};
}
// Found within this of where it was expected, the aimed search started within minutes of where
// a second search from what a far search found starts: the library's two answers lie a few
// ten-thousandths of a second apart (three years at four places in the three conventions give
// the same seconds; at seven minutes one moonrise moved by a second). Found farther, it is
// searched again from an hour before what it found.
constexpr double kExpectedCloselyDays = 5.0 / 1440.0;
// Expected this close to the search's start, the library's first search is near already (what
// it finds lies within the near window); expected farther, the aimed search's answer lies beyond
// what a search from the start would have to search again.
constexpr double kAimBeyondDays = kFarSearchDays + kExpectedCloselyDays;

// Where a search starts moves the library's answer for a moonrise or moonset by the limb or the
// centre of the disc by less than 20 ms for any start from two hours to minutes before it (up to
// 60 degrees of latitude; 0.3 s with the Hindu rising, which the library searches otherwise). An
// answer this far inside its second lies in the second a search from an hour before finds, and
// only the second of a moonrise counts (a sunrise's exact moment divides the day).
constexpr double kClearOfSecondEdge = 0.1;
bool secondHoldsForAnyNearStart(int body, SunriseConvention convention, double jdUt) {
    if (body != swe::kMoon || convention == SunriseConvention::hindu) return false;
    const double seconds = (jdUt - kJdOfSecondZero) * 86400.0;
    const double intoSecond = seconds - std::floor(seconds);
    return intoSecond > kClearOfSecondEdge && intoSecond < 1.0 - kClearOfSecondEdge;
}

// The crossing the search from jdUt finds, by one library search aimed at the expected moment;
// none when it is not found where expected.
std::optional<double> aimedCrossing(double jdUt, double expected, int body, bool rise,
                                    const GeoPosition& place, SunriseConvention convention) {
    if (expected - jdUt <= kAimBeyondDays) return std::nullopt;
    const double start = expected - kSearchAgainBeforeDays;
    const swe::RiseOutcome aimed = swe::riseOrSet(start, body, rise, place.latitude,
                                                  place.longitude, riseSearchBits(convention));
    // Not where expected (found past the near window, or none): the steps changed, or a crossing
    // lies between jdUt and the aimed start.
    if (!aimed.ok || !aimed.jdUt || *aimed.jdUt < jdUt || *aimed.jdUt - start > kFarSearchDays)
        return std::nullopt;
    if (std::abs(*aimed.jdUt - expected) <= kExpectedCloselyDays) return aimed.jdUt;
    if (secondHoldsForAnyNearStart(body, convention, *aimed.jdUt)) return aimed.jdUt;
    // Found minutes from where it was expected (the Moon's step changed), near the edge of a
    // second: searched again from an hour before where it was found, as a search from afar is.
    const swe::RiseOutcome again =
        swe::riseOrSet(*aimed.jdUt - kSearchAgainBeforeDays, body, rise, place.latitude,
                       place.longitude, riseSearchBits(convention));
    if (!again.ok || !again.jdUt || std::abs(*again.jdUt - *aimed.jdUt) > kSearchAgainBeforeDays)
        return aimed.jdUt;
    return again.jdUt;
}

}  // namespace

qint64 secondAtOrAfter(double jdUt) {
    // A library moment a few microseconds past a whole second belongs to that second's next one;
    // one that lands on it to within the Julian day's rounding belongs to it.
    const double seconds = (jdUt - kJdOfSecondZero) * 86400.0;
    return static_cast<qint64>(std::ceil(seconds - 1e-6));
}

NextCrossing nextRiseOrSet(int body, bool rise, const GeoPosition& place, double jdUt,
                           SunriseConvention convention) {
    // The Sun's and the Moon's recent answers for each direction: the planetary hours' next
    // sunrise is the next day's sunrise, the Moon's rise after midnight often the next day's,
    // and the night before a day ends at the sunrise the day before looked for.
    static std::mutex mutex;
    static KnownCrossings known[2][2];
    const bool kept = (body == swe::kSun || body == swe::kMoon) && answersHoldAcrossStarts(place);
    KnownCrossings& searches = known[body == swe::kSun ? 0 : 1][rise ? 0 : 1];
    std::optional<double> expected;
    // An answer found from elsewhere that lies this near after the moment asked is not taken:
    // the search from the moment itself decides. The library misses a crossing less than half an
    // hour after its search's start (the Moon's Hindu set at 00:17, searched from midnight, is
    // the next day's), and a day that asks from its midnight must get what it gets alone.
    const auto farEnough = [jdUt](double found) { return found - jdUt > kFarSearchDays; };
    if (kept) {
        const std::lock_guard lock(mutex);
        const std::optional<double> found = searches.foundFrom(place, convention, jdUt);
        if (found && farEnough(*found)) return {true, *found, {}};
        const Steps steps = steadyStepsOf(body);
        expected = searches.expectedAfter(place, convention, jdUt, steps.shortest, steps.longest);
    }
    if (expected) {
        const std::optional<double> found =
            aimedCrossing(jdUt, *expected, body, rise, place, convention);
        if (found && farEnough(*found)) {
            const std::lock_guard lock(mutex);
            searches.keep({place, convention, jdUt, *found});
            return {true, found, {}};
        }
    }
    const swe::RiseOutcome r = crossingNear(jdUt, body, rise, place, convention);
    if (kept && r.ok && r.jdUt) {
        const std::lock_guard lock(mutex);
        searches.keep({place, convention, jdUt, *r.jdUt});
    }
    return {r.ok, r.jdUt, r.error};
}

RiseSetResult riseSetIn(int body, const GeoPosition& place, qint64 from, qint64 to,
                        SunriseConvention convention) {
    RiseSetResult result;
    const double jdFrom = julianDayOfSecond(from);
    for (const bool rise : {true, false}) {
        const NextCrossing next = nextRiseOrSet(body, rise, place, jdFrom, convention);
        if (!next.ok) {
            result.ok = false;
            result.error = next.error;
            return result;
        }
        if (!next.jdUt) continue;
        const qint64 second = secondAtOrAfter(*next.jdUt);
        if (second >= to) continue;
        (rise ? result.times.rise : result.times.set) = second;
        (rise ? result.times.riseJd : result.times.setJd) = *next.jdUt;
    }
    return result;
}

SunDay sunDayAfter(const GeoPosition& place, const RiseSet& sun, SunriseConvention convention) {
    SunDay day;
    if (!sun.riseJd) return day;
    const double sunrise = *sun.riseJd;
    NextCrossing sunset{true, sun.setJd, {}};
    if (!sun.setJd || *sun.setJd < sunrise)
        sunset = nextRiseOrSet(swe::kSun, false, place, sunrise, convention);
    if (!sunset.ok) return {false, std::nullopt, std::nullopt, sunset.error};
    if (!sunset.jdUt || *sunset.jdUt - sunrise > kLongestSpanDays) return day;
    const NextCrossing next = nextRiseOrSet(swe::kSun, true, place, *sunset.jdUt, convention);
    if (!next.ok) return {false, std::nullopt, std::nullopt, next.error};
    if (!next.jdUt || *next.jdUt - sunrise > kLongestSpanDays) return day;
    day.sunsetJd = sunset.jdUt;
    day.nextSunriseJd = next.jdUt;
    return day;
}

}  // namespace kd

#pragma once

#include "base/ut_moment.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/moon_change_finder.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace kd {

// One moment a search asked the library for: its Julian day (UT).
struct SearchSample {
    double jd = 0;
};

// What a search for the Moon's next event found: the first whole second at which the main window
// shows the sign, nakshatra or phase step after the one ending at the end value, or why there is
// none.
struct MoonEventSearchResult {
    std::optional<UtMoment> found;
    QString problem;  // why no second was found, in the user's language; empty when found
};

// The search itself: from a whole second of UT on, with MoonChangeFinder. It reads and writes
// nothing else, so the same arguments always give the same result; only the window decides to
// move its chosen moment to what it found. The observer sees every moment the search samples, in
// order (the benchmark replays them on the bare library).
MoonEventSearchResult searchMoonEvent(
    EventKind kind, std::int32_t endValue, qint64 fromUtSecond, const CalculationOptions& options,
    const std::function<void(const SearchSample&)>& observer = {});

}  // namespace kd

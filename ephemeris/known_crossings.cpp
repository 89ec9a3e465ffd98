/*
 * Stores recent rise or set searches in a ring of kKept slots and answers from them. It gives an
 * exact answer when a new start lies inside a kept search's span, or an extrapolated guess from
 * the latest kept crossings.
 */
#include "ephemeris/known_crossings.h"

#include <array>

namespace kd {

std::optional<double> KnownCrossings::foundFrom(const GeoPosition& place,
                                                SunriseConvention convention, double jdUt) const {
    for (const std::optional<Search>& s : kept_) {
        // The span is half-open, so a start at found itself is not covered.
        if (s && s->place == place && s->convention == convention && jdUt >= s->from &&
            jdUt < s->found)
            return s->found;
    }
    return std::nullopt;
}

std::optional<double> KnownCrossings::expectedAfter(const GeoPosition& place,
                                                    SunriseConvention convention, double jdUt,
                                                    double shortest, double longest) const {
    // The last three kept before jdUt, latest first.
    std::array<std::optional<double>, 3> latest;
    for (std::size_t i = 0; i < latest.size(); ++i) {
        const double below = i == 0 ? jdUt : *latest[i - 1];
        for (const std::optional<Search>& s : kept_) {
            // Each pass takes the largest found strictly below the previous pass's value, so a
            // crossing kept twice counts once.
            if (s && s->place == place && s->convention == convention && s->found < below &&
                (!latest[i] || s->found > *latest[i]))
                latest[i] = s->found;
        }
        if (!latest[i]) break;
    }
    const auto steady = [&](double step) { return step >= shortest && step <= longest; };
    if (!latest[0] || !latest[1] || !steady(*latest[0] - *latest[1])) return std::nullopt;
    // For example, latest 10.0, 9.0 and 8.1 with both steps in range give 10.0 + 1.0 + (1.0 − 0.9)
    // = 11.1. Without a steady third, the result is 11.0.
    const double step = *latest[0] - *latest[1];
    // Three in a row: the step changes as it changed before.
    if (latest[2] && steady(*latest[1] - *latest[2]))
        return *latest[0] + step + (step - (*latest[1] - *latest[2]));
    return *latest[0] + step;
}

void KnownCrossings::keep(const Search& search) {
    kept_[next_] = search;
    // After kKept keeps, the index wraps to slot 0, overwriting the oldest.
    next_ = (next_ + 1) % kKept;
}

}  // namespace kd

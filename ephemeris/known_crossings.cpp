#include "ephemeris/known_crossings.h"

namespace kd {

std::optional<double> KnownCrossings::foundFrom(const GeoPosition& place,
                                                SunriseConvention convention, double jdUt) const {
    for (const std::optional<Search>& s : kept_) {
        if (s && s->place == place && s->convention == convention && jdUt >= s->from &&
            jdUt < s->found)
            return s->found;
    }
    return std::nullopt;
}

void KnownCrossings::keep(const Search& search) {
    kept_[next_] = search;
    next_ = (next_ + 1) % kKept;
}

}  // namespace kd

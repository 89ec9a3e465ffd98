#pragma once

#include "base/geo_position.h"
#include "ephemeris/sunrise_convention.h"

#include <array>
#include <cstddef>
#include <optional>

namespace kd {

// What the library's rise and set searches answered lately, for one kind of crossing (a body's
// rise, or its set): a search from `from` found `found`, so nothing of that kind lies between
// them. The days of an almanac year search the same sunsets and sunrises from neighbouring days;
// kept here, each is searched once. Only where the library's answer does not depend on where its
// search starts may a kept answer stand for a search from another start: the caller decides
// (near the poles the answer moves by milliseconds with the start, and a crossing less than half
// an hour after a start can be missed).
class KnownCrossings {
  public:
    struct Search {
        GeoPosition place;
        SunriseConvention convention = SunriseConvention::limb;
        double from = 0;   // Julian day UT the search started at
        double found = 0;  // what it found
    };

    // The moment a search from jdUt would find, when a kept search covers it.
    std::optional<double> foundFrom(const GeoPosition& place, SunriseConvention convention,
                                    double jdUt) const;

    // Where the crossing after jdUt is to be expected when the last two kept before it follow each
    // other by shortest .. longest days: as far after the later one again.
    std::optional<double> expectedAfter(const GeoPosition& place, SunriseConvention convention,
                                        double jdUt, double shortest, double longest) const;

    // Keeps a search, in place of the oldest one kept.
    void keep(const Search& search);

  private:
    // A day asks for its own crossing, the next day's and the one before: a few cover a
    // sequence of days at one place, and a second place or convention looked at in between.
    static constexpr std::size_t kKept = 8;
    std::array<std::optional<Search>, kKept> kept_;
    std::size_t next_ = 0;
};

}  // namespace kd

#pragma once

#include <cstdint>

namespace kd {

// The ends in arcseconds of the Moon's sign, lunar phase step and nakshatra that the Moon
// searches look for: those of the last pass that had one (at elongation 0 and at sidereal 0"
// there is no step, and the end before stays in force).
struct EventEnds {
    std::int32_t moonSignEnd = 0;
    std::int32_t phaseEnd = 0;
    std::int32_t nakshatraEnd = 0;

    bool operator==(const EventEnds&) const = default;
};

}  // namespace kd

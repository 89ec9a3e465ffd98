#pragma once

#include <cstdint>

namespace kd {

// One moment in Universal Time as an exact count: whole seconds since 1899-12-30 00:00 UT plus
// the fraction of the next second. Local wall time is only ever a view made from it.
struct UtMoment {
    std::int64_t second = 0;
    double fraction = 0;  // 0 <= fraction < 1

    auto operator<=>(const UtMoment&) const = default;
};

}  // namespace kd

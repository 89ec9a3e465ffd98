#include "engine/clock_pacing.h"

#include <cmath>

namespace kd {

int msToNextHalfSecond(double nowLocal) {
    // A date-time value of this century holds the time of day to well under a millisecond;
    // whole milliseconds keep a reading on a boundary from waking just before it.
    double fraction = std::fmod(nowLocal, 1.0);
    if (fraction < 0) fraction += 1.0;
    const auto msOfDay = static_cast<long long>(std::llround(fraction * 86400000.0));
    return static_cast<int>(500 - msOfDay % 500);
}

}  // namespace kd

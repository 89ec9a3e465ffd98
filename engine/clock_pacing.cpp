#include "engine/clock_pacing.h"

#include <algorithm>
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

void PassesOnClockTicks::start(int msToNextPass) {
    const int ticksToPass = std::clamp((msToNextPass + 999) / 1000, 1, kTicksPerPass);
    ticksSincePass_ = kTicksPerPass - ticksToPass;
}

bool PassesOnClockTicks::tick() {
    if (++ticksSincePass_ < kTicksPerPass) return false;
    ticksSincePass_ = 0;
    return true;
}

}  // namespace kd

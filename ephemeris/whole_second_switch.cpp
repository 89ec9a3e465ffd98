/*
 * Narrows a bracket of whole seconds, not switched at lo and switched at hi, until the two are
 * neighbours; each probe moves one end, and a failed probe ends the search with none.
 */
#include "ephemeris/whole_second_switch.h"

#include <algorithm>
#include <cmath>

namespace kd {

std::optional<qint64> firstSwitchedSecond(const SwitchProbe& probe, qint64 lo, SwitchSample atLo,
                                          qint64 hi, SwitchSample atHi) {
    double valueLo = atLo.value;
    double valueHi = atHi.value;
    int keptSide = 0;  // +1: hi kept twice in a row, -1: lo
    for (int step = 0; hi - lo > 1; ++step) {
        qint64 guess = lo + (hi - lo) / 2;
        const double span = valueHi - valueLo;
        if (step % 3 != 2 && std::isfinite(span) && span != 0) {
            // The secant guess is where the line through both ends' values crosses zero: lo 0, hi
            // 100 with values -1 and 3 give 25.
            const double at = double(lo) + double(hi - lo) * (-valueLo / span);
            // Clamping keeps every guess strictly inside, so the bracket shrinks each step.
            if (std::isfinite(at)) guess = std::clamp<qint64>(std::llround(at), lo + 1, hi - 1);
        }
        const std::optional<SwitchSample> s = probe(guess);
        if (!s) return std::nullopt;
        if (s->switched) {
            hi = guess;
            valueHi = s->value;
            if (keptSide < 0) valueLo /= 2;  // lo kept again: its weight halves (Illinois)
            keptSide = -1;
        } else {
            lo = guess;
            valueLo = s->value;
            if (keptSide > 0) valueHi /= 2;
            keptSide = 1;
        }
    }
    return hi;
}

}  // namespace kd

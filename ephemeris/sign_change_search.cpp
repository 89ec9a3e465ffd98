#include "ephemeris/sign_change_search.h"

#include "ephemeris/whole_second_switch.h"

#include <algorithm>

namespace kd {

bool findSignChanges(const SignedValueAt& value, qint64 from, qint64 to, qint64 step,
                     std::vector<SignChange>& out) {
    if (from >= to) return true;
    // The second before the span decides the side the value starts on: a crossing at the span's
    // very first second counts.
    qint64 t = from - 1;
    std::optional<double> a = value(t);
    if (!a) return false;
    while (t < to - 1) {
        const qint64 u = std::min(t + step, to - 1);
        const std::optional<double> b = value(u);
        if (!b) return false;
        const bool rising = *a < 0;
        // A value of exactly 0 is the crossing itself: that second is the first at or after it.
        const auto crossed = [rising](double v) { return rising ? v >= 0 : v <= 0; };
        if (crossed(*b)) {
            const SwitchProbe probe = [&](qint64 second) -> std::optional<SwitchSample> {
                const std::optional<double> v = value(second);
                if (!v) return std::nullopt;
                return SwitchSample{*v, crossed(*v)};
            };
            const auto first =
                firstSwitchedSecond(probe, t, SwitchSample{*a, false}, u, SwitchSample{*b, true});
            if (!first) return false;
            out.push_back({*first, rising});
        }
        t = u;
        a = b;
    }
    return true;
}

}  // namespace kd

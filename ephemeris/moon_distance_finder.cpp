#include "ephemeris/moon_distance_finder.h"

#include "ephemeris/moon_change_finder.h"
#include "ephemeris/swe_api.h"
#include "ephemeris/whole_second_switch.h"

#include <algorithm>

namespace kd {
namespace {

// Shorter than the time between a perigee and the next apogee (never below eleven days): each
// step holds at most one extreme.
constexpr qint64 kStep = 86400;

}  // namespace

bool findMoonDistanceExtremes(EventKind kind, qint64 from, qint64 to, std::vector<EventEntry>& out,
                              QString* error) {
    const bool perigee = kind == EventKind::Perigee;
    if (!perigee && kind != EventKind::Apogee) return false;
    if (from >= to) return true;
    // The distance's speed is the probe's value, turned so that it rises through 0 at the
    // extreme sought: past a perigee it is no longer negative, past an apogee no longer
    // positive.
    double distanceKm = 0;
    const SwitchProbe past = [&](qint64 second) -> std::optional<SwitchSample> {
        const double jdUt = julianDayOfSecond(second);
        const auto d = swe::distanceFromFiles(jdUt + swe::deltat(jdUt), swe::kMoon,
                                              swe::positionFlags(), error);
        if (!d) return std::nullopt;
        distanceKm = d->au * kKmPerAu;
        const double rising = perigee ? d->auPerDay : -d->auPerDay;
        return SwitchSample{rising, rising >= 0};
    };
    qint64 t = from - 1;
    std::optional<SwitchSample> a = past(t);
    if (!a) return false;
    while (t < to - 1) {
        const qint64 u = std::min(t + kStep, to - 1);
        const std::optional<SwitchSample> b = past(u);
        if (!b) return false;
        if (!a->switched && b->switched) {
            const auto first = firstSwitchedSecond(past, t, *a, u, *b);
            if (!first) return false;
            if (!past(*first)) return false;  // the distance at the very second
            out.push_back({kind, 0, Body::mond, *first, std::nullopt, DistanceDetail{distanceKm}});
        }
        t = u;
        a = b;
    }
    return true;
}

}  // namespace kd

#include "ephemeris/sidereal_sign_finder.h"

#include "ephemeris/angle_text.h"
#include "ephemeris/moon_change_finder.h"
#include "ephemeris/swe_api.h"
#include "ephemeris/whole_second_switch.h"

#include <algorithm>
#include <cmath>

namespace kd {
namespace {

constexpr double kSignArcsec = 108000;
constexpr double kFullCircleArcsec = 1296000;
constexpr double kSecondsPerDay = 86400;
// The Moon needs almost two days for a sign: a bracket no longer than this holds one change.
constexpr qint64 kLongestStep = 36 * 3600;
// Past the boundary the speed aims at, so that the bracket holds the change although the speed
// changes on the way (the Moon covers some 30 arcseconds in a minute).
constexpr qint64 kAimPast = 60;

struct SiderealMoon {
    double arcsec = 0;        // exact, 0 to below 1296000
    double arcsecPerDay = 0;  // the speed
    int sign = 0;             // as the window shows it
};

}  // namespace

int siderealSignOfDegrees(double siderealDegrees) {
    return wholeArcsecOf(siderealDegrees) / 108000 % 12 + 1;
}

bool findSiderealSignChanges(std::int32_t ayanamsa, qint64 from, qint64 to,
                             std::vector<SiderealSignChange>& out, QString* error) {
    if (from >= to) return true;
    const auto moonAt = [&](qint64 second) -> std::optional<SiderealMoon> {
        const double jdUt = julianDayOfSecond(second);
        swe::setSidMode(ayanamsa);  // the library forgets it at every close
        const auto moon = swe::calcFromFiles(jdUt + swe::deltat(jdUt), swe::kMoon,
                                             swe::positionFlags() + swe::kFlagSidereal, error);
        if (!moon) return std::nullopt;
        return SiderealMoon{moon->degrees * 3600, moon->speed * 3600,
                            siderealSignOfDegrees(moon->degrees)};
    };
    qint64 t = from - 1;  // a change at the span's first second counts
    std::optional<SiderealMoon> a = moonAt(t);
    if (!a) return false;
    while (t < to - 1) {
        // The next boundary, where the sign after the one shown begins.
        const double boundary = std::fmod(a->sign * kSignArcsec, kFullCircleArcsec);
        const double ahead = std::fmod(boundary - a->arcsec + kFullCircleArcsec, kFullCircleArcsec);
        qint64 step = kLongestStep;
        if (a->arcsecPerDay > 0) {
            const double seconds = ahead / a->arcsecPerDay * kSecondsPerDay;
            if (seconds < double(kLongestStep)) step = qint64(std::ceil(seconds)) + kAimPast;
        }
        const qint64 u = std::min(t + std::clamp<qint64>(step, 1, kLongestStep), to - 1);
        const std::optional<SiderealMoon> b = moonAt(u);
        if (!b) return false;
        if (b->sign != a->sign) {
            const int before = a->sign;
            // How far past the boundary the Moon stands, the short way round the circle.
            const auto past = [boundary](double arcsec) {
                double d = arcsec - boundary;
                if (d > kFullCircleArcsec / 2) d -= kFullCircleArcsec;
                if (d <= -kFullCircleArcsec / 2) d += kFullCircleArcsec;
                return d;
            };
            const SwitchProbe probe = [&](qint64 second) -> std::optional<SwitchSample> {
                const std::optional<SiderealMoon> m = moonAt(second);
                if (!m) return std::nullopt;
                return SwitchSample{past(m->arcsec), m->sign != before};
            };
            const auto first = firstSwitchedSecond(probe, t, SwitchSample{past(a->arcsec), false},
                                                   u, SwitchSample{past(b->arcsec), true});
            if (!first) return false;
            out.push_back({*first, b->sign});
        }
        t = u;
        a = b;
    }
    return true;
}

}  // namespace kd

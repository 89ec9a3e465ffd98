#include "engine/polar_light.h"

#include "ephemeris/moon_change_finder.h"
#include "ephemeris/swe_api.h"

#include <cmath>
#include <numbers>

namespace kd {

PolarLight polarLightAt(const GeoPosition& place, qint64 utSecond) {
    const double jdUt = julianDayOfSecond(utSecond);
    QString error;
    const std::optional<swe::Longitude> sun =
        swe::calcFromFiles(jdUt + swe::deltat(jdUt), swe::kSun, swe::positionFlags(), &error);
    if (!sun) return {false, false, error};
    // On such a day the Sun keeps on one side of the horizon, and it is the side of the pole
    // the Sun's declination leans to: up where latitude and declination share their sign. The
    // sign needs no exact obliquity (the Sun's ecliptic latitude stays below an arcsecond).
    constexpr double kObliquity = 23.44 * std::numbers::pi / 180;
    const double declination =
        std::asin(std::sin(kObliquity) * std::sin(sun->degrees * std::numbers::pi / 180));
    return {true, place.latitude * declination > 0, {}};
}

}  // namespace kd

#include "places/place_position.h"

#include <cmath>

namespace kd {
namespace {

// Degrees and minutes as a count of hundredths of a degree, divided once: the quotient of two
// exact numbers is the double nearest to the decimal "53.58" (what reading that text gives).
std::optional<double> coordinateOf(float degrees, float minutes, const QString& hemisphere,
                                   const char* positive, const char* negative) {
    double sign = 1;
    if (hemisphere == QLatin1String(negative)) {
        sign = -1;
    } else if (hemisphere != QLatin1String(positive)) {
        return std::nullopt;
    }
    const double hundredths = std::floor(double(minutes) / 60.0 * 100.0);
    return sign * ((double(degrees) * 100.0 + hundredths) / 100.0) + 0.0;  // + 0.0: no "-0"
}

}  // namespace

std::optional<GeoPosition> geoPositionOf(const PlaceRecord& place) {
    const auto lat =
        coordinateOf(place.Breite_Grad, place.Breite_Minuten, place.BreiteNS, "N", "S");
    const auto lon =
        coordinateOf(place.Laenge_Grad, place.Laenge_Minuten, place.LaengeEW, "E", "W");
    if (!lat || !lon) return std::nullopt;
    return GeoPosition{*lat, *lon};
}

QString coordinateBoxText(double degrees) {
    return QString::number(degrees, 'f', 2);
}

}  // namespace kd

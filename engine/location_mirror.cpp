#include "engine/location_mirror.h"

#include "engine/coordinate_text.h"
#include "places/place_checks.h"

namespace kd {

LocationMirror::LocationMirror(AppState& state, DailyDisplay& display)
    : state_(state), display_(display) {}

void LocationMirror::tick() {
    const PlaceRecord& place = state_.currentLocation;
    const QChar degree(0x00B0);
    const QChar minute = QLatin1Char('\'');
    display_.setText("standort", place.Name);
    display_.setText("laenge_grad", floatText(place.Laenge_Grad) + degree);
    display_.setText("laenge_minuten", floatText(place.Laenge_Minuten) + minute);
    display_.setText("ew", place.LaengeEW);
    display_.setText("breite_grad", floatText(place.Breite_Grad) + degree);
    display_.setText("breite_minuten", floatText(place.Breite_Minuten) + minute);
    display_.setText("ns", place.BreiteNS);

    const auto problem = placeRuleMessage(place);
    state_.locationProblem = problem ? storedPlaceMessage(place, *problem) : QString();
    if (problem) {
        display_.setText("standort", state_.locationProblem);
        return;
    }

    const auto lon = coordinateText(place.Laenge_Grad, place.Laenge_Minuten, place.LaengeEW,
                                    QStringLiteral("E"), QStringLiteral("W"));
    if (lon) display_.setText("geolon", *lon);
    const auto lat = coordinateText(place.Breite_Grad, place.Breite_Minuten, place.BreiteNS,
                                    QStringLiteral("N"), QStringLiteral("S"));
    if (lat) display_.setText("geolat", *lat);
}

}  // namespace kd

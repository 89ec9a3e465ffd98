#include "engine/location_mirror.h"

#include "engine/coordinate_text.h"
#include "places/place_checks.h"
#include "places/place_position.h"
#include "timebase/zone_names.h"

namespace kd {

namespace {

// The file of the place's zone in the tz database, as the rules read it; empty without a zone.
std::string zoneFileOf(const PlaceRecord& place) {
    const std::string zone = place.Zeitzone.trimmed().toStdString();
    if (zone.empty() || zoneNameClimbsOut(zone)) return {};
    return zoneFolder() + '/' + zone;
}

}  // namespace

LocationMirror::LocationMirror(AppState& state, DailyDisplay& display,
                               std::function<qint64()> monotonicMs, bool watchZone)
    : state_(state),
      display_(display),
      monotonicMs_(std::move(monotonicMs)),
      watchZone_(watchZone) {
    if (!monotonicMs_) {
        running_.start();
        monotonicMs_ = [this] { return running_.elapsed(); };
    }
}

bool LocationMirror::tick() {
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

    const QString problemBefore = state_.locationProblem;
    const GeoPosition positionBefore = state_.location;
    const qint64 now = monotonicMs_();
    if (checkIsDue(place, now)) {
        // Watched before the rules read the file: a change while they read it is not lost.
        watchZoneOf(place);
        verdict_ = placeRuleMessage(place);
        checked_ = place;
        checkedAtMs_ = now;
    }
    const std::optional<QString>& problem = verdict_;
    state_.locationProblem = problem ? storedPlaceMessage(place, *problem) : QString();
    // The rules allow only N/S and E/W, so a place that passes them has a position.
    const auto position = problem ? std::nullopt : geoPositionOf(place);
    if (problem) {
        display_.setText("standort", state_.locationProblem);
    } else if (position) {
        state_.location = *position;
        display_.setText("geolon", coordinateBoxText(position->longitude));
        display_.setText("geolat", coordinateBoxText(position->latitude));
    }
    return state_.locationProblem != problemBefore || !(state_.location == positionBefore);
}

bool LocationMirror::checkIsDue(const PlaceRecord& place, qint64 now) const {
    if (!checked_ || !(*checked_ == place)) return true;
    // TZDIR may point elsewhere now.
    if (zoneWatch_.armed() && zonePath_ == zoneFileOf(place)) return zoneWatch_.mayHaveChanged();
    return now - checkedAtMs_ >= kRecheckMs;
}

void LocationMirror::watchZoneOf(const PlaceRecord& place) {
    zonePath_ = watchZone_ ? zoneFileOf(place) : std::string();
    zoneWatch_.arm(zonePath_);
}

std::optional<GeoPosition> housePlaceOf(const AppState& state) {
    if (!state.locationProblem.isEmpty()) return std::nullopt;
    return state.location;
}

}  // namespace kd

#include "app/cli/headless.h"

#include "app/cli/json_report.h"
#include "app/cli/start_options.h"
#include "engine/coordinate_text.h"
#include "engine/daily_engine.h"
#include "base/app_state.h"
#include "base/recording_display.h"
#include "ephemeris/calculation_pass.h"
#include "places/place_fields.h"
#include "places/place_list.h"
#include "places/place_statements.h"
#include "places/places_paths.h"
#include "base/recording_messages.h"
#include "timebase/date_value.h"
#include "timebase/tz_zone_source.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <optional>

namespace kd {
namespace {

constexpr int kBadInput = 2;

int fail(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return kBadInput;
}

// "YYYY-MM-DD HH:MM:SS" cut into the six texts of a CalcTime; whether the date exists is for the
// calendar check of the pass to say ("Illegal Date").
std::optional<CalcTime> parseUtText(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    return CalcTime{m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5), m.captured(6)};
}

std::optional<double> parseDegrees(const QString& text, double limit) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);  // "." as decimal point, as on the command line
    if (!ok || !std::isfinite(value) || std::fabs(value) > limit) return std::nullopt;
    return value;
}

void print(const QJsonObject& report) {
    const QByteArray json = QJsonDocument(report).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
}

QString isoLocal(double value) {
    const DateFields f = splitDateValue(value);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

// The current location as the program loads it at start: the first row of the location database.
// Without it the houses are computed for 0° / 0°, as in the window.
void loadCurrentLocation(AppState& state) {
    PlaceList list;
    RecordingMessages quiet;
    if (fillList(list, locationDbPath(), allStandortdaten(), QStringLiteral("No rows Returned"), quiet) > 0) {
        if (const auto row = list.selectedRow()) takeRowIntoRecord(*row, state.currentLocation);
    }
}

struct Coordinates {
    std::optional<double> lat;
    std::optional<double> lon;
};

int runAtUniversalTime(AppState& state, const CalcTime& calcTime) {
    RecordingDisplay display;
    NoMoonEventSearches searches;
    CalculationPass pass(state, display, searches);
    state.calcTime = calcTime;
    pass.berechnen();
    if (!display.messages().isEmpty()) return fail(display.messages().constFirst());
    print(passReport(state, display, pass.cuspSign()));
    return 0;
}

// As the main window runs: the clock tick, the mirror of the location, the scheduler's step 0
// (pass and weekday), then its steps 2 to 4 (the three moon event searches).
int runLive(AppState& state, const Clock& clock, const Coordinates& given) {
    RecordingDisplay display;
    TzZoneSource zone;
    DailyEngine engine(state, clock, zone, display);
    if (!given.lat || !given.lon) {
        loadCurrentLocation(state);
        engine.mirror().tick();
        state.geolatValue = leadingNumber(display.text("geolat"));
        state.geolonValue = leadingNumber(display.text("geolon"));
    }
    if (given.lat) state.geolatValue = *given.lat;
    if (given.lon) state.geolonValue = *given.lon;

    engine.clockTick().tick();
    int interval = engine.scheduler().tick(Scheduler::kStartupIntervalMs);
    if (!display.messages().isEmpty()) return fail(display.messages().constFirst());
    QJsonObject report = passReport(state, display, engine.pass().cuspSign());
    addControlTexts(report, display, {"LabelNowT", "LabelNowD", "labelgmt", "LabelWochentag"});
    report.insert(QStringLiteral("imgwochentag"), display.picture("imgwochentag"));
    report.insert(QStringLiteral("standort"), state.currentLocation.Name);
    report.insert(QStringLiteral("geolat"), state.geolatValue);
    report.insert(QStringLiteral("geolon"), state.geolonValue);

    QJsonObject events;
    interval = engine.scheduler().tick(interval);  // step 1
    for (const char* label : {"labelmondphasenende", "labelmondwechsel", "labelkonstellationwechsel"}) {
        interval = engine.scheduler().tick(interval);  // steps 2, 3, 4
        if (!display.messages().isEmpty()) return fail(display.messages().constFirst());
        events.insert(QLatin1String(label), QJsonObject{{"text", display.text(label)},
                                                        {"local", isoLocal(state.chosenLocal)}});
    }
    report.insert(QStringLiteral("events"), events);
    print(report);
    return 0;
}

}  // namespace

int runHeadless(const QStringList& arguments) {
    AppState state;
    state.placesDbFile = QStringLiteral("de_welt.db");
    state.liveMode = true;
    state.calcStep = 0;

    Coordinates given;
    if (const auto lat = optionValue(arguments, QStringLiteral("--lat"))) {
        given.lat = parseDegrees(*lat, 90);
        if (!given.lat) return fail(QStringLiteral("Ungültige Breite für --lat: \"%1\"").arg(*lat));
    }
    if (const auto lon = optionValue(arguments, QStringLiteral("--lon"))) {
        given.lon = parseDegrees(*lon, 180);
        if (!given.lon) return fail(QStringLiteral("Ungültige Länge für --lon: \"%1\"").arg(*lon));
    }
    QString error;
    const auto clock = clockFromArguments(arguments, /*frozen=*/true, &error);
    if (!clock) return fail(error);

    if (const auto ut = optionValue(arguments, QStringLiteral("--ut"))) {
        const auto calcTime = parseUtText(*ut);
        if (!calcTime) {
            return fail(QStringLiteral("Ungültige Weltzeit für --ut: \"%1\" (erwartet: JJJJ-MM-TT HH:MM:SS)").arg(*ut));
        }
        state.geolatValue = given.lat.value_or(0);
        state.geolonValue = given.lon.value_or(0);
        return runAtUniversalTime(state, *calcTime);
    }
    return runLive(state, *clock, given);
}

}  // namespace kd

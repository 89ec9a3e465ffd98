#include "app/cli/headless.h"

#include "app/cli/json_report.h"
#include "app/cli/start_options.h"
#include "app/core/scheduler.h"
#include "app/state/app_state.h"
#include "app/state/recording_display.h"
#include "ephemeris/calculation_pass.h"
#include "timebase/chosen_time.h"
#include "timebase/clock_tick.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"
#include "timebase/weekday.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>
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

}  // namespace

bool wantsHeadless(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--json") == 0) return true;
    }
    return false;
}

int runHeadless(const QStringList& arguments) {
    AppState state;
    state.placesDbFile = QStringLiteral("de_welt.db");
    state.liveMode = true;
    state.calcStep = 0;

    if (const auto lat = optionValue(arguments, QStringLiteral("--lat"))) {
        const auto value = parseDegrees(*lat, 90);
        if (!value) return fail(QStringLiteral("Ungültige Breite für --lat: \"%1\"").arg(*lat));
        state.geolatValue = *value;
    }
    if (const auto lon = optionValue(arguments, QStringLiteral("--lon"))) {
        const auto value = parseDegrees(*lon, 180);
        if (!value) return fail(QStringLiteral("Ungültige Länge für --lon: \"%1\"").arg(*lon));
        state.geolonValue = *value;
    }
    QString error;
    const auto clock = clockFromArguments(arguments, /*frozen=*/true, &error);
    if (!clock) return fail(error);

    RecordingDisplay display;
    NoMoonEventSearches searches;
    CalculationPass pass(state, display, searches);

    const auto ut = optionValue(arguments, QStringLiteral("--ut"));
    if (ut) {
        const auto calcTime = parseUtText(*ut);
        if (!calcTime) return fail(QStringLiteral("Ungültige Weltzeit für --ut: \"%1\" (erwartet: JJJJ-MM-TT HH:MM:SS)").arg(*ut));
        state.calcTime = *calcTime;
        pass.berechnen();
        if (!display.messages().isEmpty()) return fail(display.messages().constFirst());
        print(passReport(state, display, pass.cuspSign()));
        return 0;
    }

    // Live mode as the main window runs it: the clock tick, then the scheduler's steps.
    TzZoneSource zone;
    TimeZoneFacade facade(state, zone, *clock);
    ClockTick clockTick(state, facade, *clock, display);
    Weekday weekday(state, *clock, display);
    Scheduler scheduler(state, pass, weekday, searches);
    clockTick.tick();
    scheduler.tick(Scheduler::kStartupIntervalMs);
    if (!display.messages().isEmpty()) return fail(display.messages().constFirst());

    QJsonObject report = passReport(state, display, pass.cuspSign());
    addControlTexts(report, display, {"LabelNowT", "LabelNowD", "labelgmt", "LabelWochentag"});
    report.insert(QStringLiteral("imgwochentag"), display.picture("imgwochentag"));
    print(report);
    return 0;
}

}  // namespace kd

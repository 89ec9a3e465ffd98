#include "app/cli/headless.h"

#include "app/cli/exit_codes.h"
#include "app/cli/iso_time.h"
#include "app/cli/json_report.h"
#include "app/cli/standard_output.h"
#include "app/cli/start_options.h"
#include "base/app_state.h"
#include "base/recording_display.h"
#include "base/recording_messages.h"
#include "engine/daily_engine.h"
#include "engine/pass_presenter.h"
#include "ephemeris/calculation_pass.h"
#include "ephemeris/event_kinds.h"
#include "ephemeris/moon_change_texts.h"
#include "places/place_checks.h"
#include "places/place_fields.h"
#include "places/place_list.h"
#include "places/place_statements.h"
#include "places/places_paths.h"
#include "timebase/date_value.h"
#include "timebase/tz_zone_source.h"
#include "timebase/ut_moment_fields.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cmath>
#include <optional>

namespace kd {
namespace {

int fail(const QString& message, int code = kExitBadInput) {
    // One line: a message box's line breaks become blanks.
    return failWith(code, message);
}

// A pass that computed nothing: the ephemeris files could not give the moment (exit code 3), or
// its date is not one (bad input).
int failedPass(const CalculationPass& pass, const RecordingDisplay& display) {
    if (!pass.problem().isEmpty()) return fail(pass.problem(), kExitNotComputable);
    return fail(display.messages().constFirst());
}

// The report on stdout; a report that could not be written whole (a full disk, a closed pipe)
// is not a success.
int print(const QJsonObject& report) {
    return writeToStandardOutput(
        QJsonDocument(report).toJson(QJsonDocument::Indented),
        QCoreApplication::translate(
            "kd::Headless",
            "Der Bericht ließ sich nicht vollständig ausgeben. Prüfen Sie bitte, ob "
            "das Ziel der Ausgabe beschreibbar ist und freien Platz hat."));
}

// The current location as the program loads it at start: the first row of the location database.
// A database that cannot be read, or a stored place that fails the place rules, gives the
// message to print instead.
std::optional<QString> loadCurrentLocation(AppState& state) {
    PlaceList list;
    RecordingMessages messages;
    const QString noRows = QCoreApplication::translate(
        "kd::Headless", "in der Standort-Datenbank ist kein Standort gespeichert.");
    if (fillList(list, locationDbPath(), allStandortdaten(), noRows, messages) > 0) {
        if (const auto row = list.selectedRow()) takeRowIntoRecord(*row, state.currentLocation);
        if (const auto problem = placeRuleMessage(state.currentLocation)) {
            return storedPlaceMessage(state.currentLocation, *problem);
        }
        return std::nullopt;
    }
    QString why = noRows;
    if (!messages.messages().isEmpty()) {
        const RecordingMessages::Message& m = messages.messages().constLast();
        why = m.detail.isEmpty() ||
                      m.title == QCoreApplication::translate("kd::PlacesDatabase", "SQLite Error")
                  ? m.text
                  : m.detail;
    }
    return QCoreApplication::translate("kd::Headless", "Der Standort kann nicht geladen werden: %1")
        .arg(why);
}

struct Coordinates {
    std::optional<double> lat;
    std::optional<double> lon;
};

int runAtUniversalTime(AppState& state, UtMoment ut, const CalculationOptions& options) {
    RecordingDisplay display;
    PassPresenter presenter(display);
    NoMoonEventSearches searches;
    CalculationPass pass(state, presenter, searches);
    state.calcTime = ut;
    if (!pass.berechnen(options, housePlaceOf(state))) return failedPass(pass, display);
    return print(passReport(state, pass.result(), QString()));
}

// The location as given, else the current location that the window would load and mirror;
// what is wrong with the stored location, when it cannot be used.
std::optional<QString> takeLocation(AppState& state, DailyEngine& engine,
                                    const Coordinates& given) {
    if (!given.lat || !given.lon) {
        if (auto problem = loadCurrentLocation(state)) return problem;
        engine.mirror().tick();
    }
    if (given.lat) state.location.latitude = *given.lat;
    if (given.lon) state.location.longitude = *given.lon;
    return std::nullopt;
}

QJsonObject windowReport(const AppState& state, DailyEngine& engine) {
    QJsonObject report = passReport(state, engine.pass().result(), state.currentLocation.Name);
    const ClockTick::Shown& shown = engine.clockTick().shown();
    const int weekday = engine.weekday().lastWeekday();
    report.insert(
        QStringLiteral("clock"),
        QJsonObject{
            {"time", shown.time},
            {"date", shown.date},
            {"weekday", engine.weekday().lastText()},
            {"gmt", shown.gmt},
            {"dayRuler", weekday == 0 ? QString() : toQString(rulerOfWeekday(weekday).key)},
        });
    return report;
}

// The scheduler's steps 2 to 4, the three moon event searches, each with the moment it found and
// the text its label shows. The reason when one of them found none (exit code 3).
std::optional<QString> runSearchSteps(AppState& state, DailyEngine& engine, QJsonObject& events) {
    struct Step {
        EventKind kind;
        const QString AppState::*text;
    };
    // In the scheduler's order: phase, sign, nakshatra.
    static constexpr Step kSteps[] = {{EventKind::Phase, &AppState::phaseEndText},
                                      {EventKind::Sign, &AppState::moonChangeText},
                                      {EventKind::Nakshatra, &AppState::nakshatraChangeText}};
    state.calcStep = 2;
    int interval = Scheduler::kStartupIntervalMs;
    for (const Step& step : kSteps) {
        interval = engine.scheduler().tick(interval);
        const QString problem = engine.searches().lastProblem();
        if (!problem.isEmpty()) return problem;
        events.insert(eventKindKey(step.kind),
                      QJsonObject{{"ut", isoSecond(state.chosenUtc.second) + QLatin1Char('Z')},
                                  {"local", isoSecond(state.chosenLocalSecond)},
                                  {"text", state.*step.text}});
    }
    return std::nullopt;
}

// As the main window runs: the clock tick, the mirror of the location, the scheduler's step 0
// (pass and weekday), then its steps 2 to 4 (the three moon event searches).
int runLive(AppState& state, const Clock& clock, const Coordinates& given,
            const CalculationOptions& options) {
    RecordingDisplay display;
    TzZoneSource zone;
    DailyEngine engine(state, clock, zone, display);
    engine.setCalculationOptions(options);
    if (const auto problem = takeLocation(state, engine, given)) {
        return fail(*problem, kExitNotComputable);
    }

    engine.clockTick().tick();
    const int interval = engine.scheduler().tick(Scheduler::kStartupIntervalMs);
    if (!display.messages().isEmpty()) return failedPass(engine.pass(), display);
    QJsonObject report = windowReport(state, engine);

    QJsonObject events;
    engine.scheduler().tick(interval);  // step 1
    if (const auto problem = runSearchSteps(state, engine, events))
        return fail(*problem, kExitNotComputable);
    report.insert(QStringLiteral("events"), events);
    return print(report);
}

// As the timetable computes a chosen local wall time: opened from the present (the base moment
// is the clock's reading), stepped to the chosen time, then the pass and the weekday. The events
// are searched from the chosen moment, as live mode searches them from the present.
int runAtChosenLocal(AppState& state, const Clock& clock, const Coordinates& given,
                     double chosenLocal, const CalculationOptions& options) {
    RecordingDisplay display;
    TzZoneSource zone;
    DailyEngine engine(state, clock, zone, display);
    engine.setCalculationOptions(options);
    if (const auto problem = takeLocation(state, engine, given)) {
        return fail(*problem, kExitNotComputable);
    }

    ChosenTime& chosen = engine.chosenTime();
    chosen.voralleaufnull();
    chosen.gmtPre();
    state.timetableOpen = true;
    state.liveMode = false;
    // Days and seconds reach any wall time exactly (months and years would clip the day).
    const qint64 distance = toSeconds(chosenLocal) - toSeconds(chosen.baseTime());
    const qint64 days = distance / kSecondsPerDay - (distance % kSecondsPerDay < 0);
    state.offsets.days = int(days);
    state.offsets.seconds = int(distance - days * kSecondsPerDay);
    chosen.gmtPre();
    engine.clockTick().tick();
    const bool computed = engine.pass().berechnen(engine.options(), housePlaceOf(state));
    engine.weekday().wochentagber();
    if (!computed) return failedPass(engine.pass(), display);
    QJsonObject report = windowReport(state, engine);
    report.insert(QStringLiteral("chosenUt"), isoSecond(state.chosenUtc.second));

    FixedClock atChosen(fromSeconds(state.chosenLocalSecond));
    state.timetableOpen = false;
    state.liveMode = true;
    DailyEngine fromChosen(state, atChosen, zone, display);
    fromChosen.setCalculationOptions(options);
    QJsonObject events;
    if (const auto problem = runSearchSteps(state, fromChosen, events))
        return fail(*problem, kExitNotComputable);
    report.insert(QStringLiteral("events"), events);
    return print(report);
}

}  // namespace

int runHeadless(const ReportRequest& request) {
    AppState state;
    state.placesDbFile = QStringLiteral("de_welt.db");
    state.liveMode = true;
    state.calcStep = 0;

    Coordinates given;
    if (request.place) given = {request.place->latitude, request.place->longitude};
    if (request.ut) {
        state.location = request.place.value_or(GeoPosition{0, 0});
        return runAtUniversalTime(state, *request.ut, request.calculation);
    }
    const auto clock = clockStartingAt(request.presentLocal, /*frozen=*/true);
    if (request.chosenLocal) {
        return runAtChosenLocal(state, *clock, given, *request.chosenLocal, request.calculation);
    }
    return runLive(state, *clock, given, request.calculation);
}

std::optional<QString> storedGeoPosition(GeoPosition& position) {
    AppState state;
    state.placesDbFile = QStringLiteral("de_welt.db");
    RecordingDisplay display;
    SystemClock clock;
    TzZoneSource zone;
    DailyEngine engine(state, clock, zone, display);
    if (auto problem = takeLocation(state, engine, {})) return problem;
    position = state.location;
    return std::nullopt;
}

}  // namespace kd

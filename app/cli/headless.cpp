#include "app/cli/headless.h"

#include "app/cli/json_report.h"
#include "app/cli/option_values.h"
#include "app/cli/start_options.h"
#include "engine/coordinate_text.h"
#include "engine/daily_engine.h"
#include "engine/pass_presenter.h"
#include "base/app_state.h"
#include "base/recording_display.h"
#include "ephemeris/calculation_pass.h"
#include "places/place_checks.h"
#include "places/place_fields.h"
#include "places/place_list.h"
#include "places/place_statements.h"
#include "places/places_paths.h"
#include "base/recording_messages.h"
#include "timebase/date_value.h"
#include "timebase/tz_zone_source.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cmath>
#include <cstdio>
#include <optional>

namespace kd {
namespace {

constexpr int kBadInput = 2;
constexpr int kNoEphemeris = 3;
constexpr int kBadStoredLocation = 3;

int fail(const QString& message, int code = kBadInput) {
    // One line: a message box's line breaks become blanks.
    std::fprintf(stderr, "%s\n", message.simplified().toLocal8Bit().constData());
    return code;
}

// A pass that computed nothing: the ephemeris files could not give the moment (exit code 3), or
// its date is not one (bad input).
int failedPass(const CalculationPass& pass, const RecordingDisplay& display) {
    if (!pass.problem().isEmpty()) return fail(pass.problem(), kNoEphemeris);
    return fail(display.messages().constFirst());
}

// A search that ended without its moment: exit code 3 with its reason, or the message it gave.
int failedSearch(const RecordingDisplay& display, const QString& failure) {
    if (!display.messages().isEmpty()) return fail(display.messages().constFirst());
    return fail(failure.isEmpty()
                    ? QStringLiteral("Der nächste Wechsel des Mondes ließ sich nicht berechnen.")
                    : failure,
                kNoEphemeris);
}

constexpr int kOutputFailed = 1;

// The report on stdout; exit code 1 when it cannot be written whole (a full disk, a closed pipe).
int print(const QJsonObject& report) {
    const QByteArray json = QJsonDocument(report).toJson(QJsonDocument::Indented);
    if (std::fwrite(json.constData(), 1, size_t(json.size()), stdout) != size_t(json.size()) ||
        std::fflush(stdout) != 0) {
        return fail(QCoreApplication::translate(
                        "kd::Headless",
                        "Der Bericht ließ sich nicht vollständig ausgeben. Prüfen Sie bitte, ob "
                        "das Ziel der Ausgabe beschreibbar ist und freien Platz hat."),
                    kOutputFailed);
    }
    return 0;
}

QString isoLocal(double value) {
    const DateFields f = splitDateValue(value);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

// The current location as the program loads it at start: the first row of the location database.
// A database that cannot be read, or a stored place that fails the place rules, gives the
// message to print instead.
std::optional<QString> loadCurrentLocation(AppState& state) {
    PlaceList list;
    RecordingMessages messages;
    const QString noRows = QStringLiteral("in der Standort-Datenbank ist kein Standort gespeichert.");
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
        why = m.detail.isEmpty() || m.title == QLatin1String("SQLite Error") ? m.text : m.detail;
    }
    return QStringLiteral("Der Standort kann nicht geladen werden: %1").arg(why);
}

struct Coordinates {
    std::optional<double> lat;
    std::optional<double> lon;
};

int runAtUniversalTime(AppState& state, const CalcTime& calcTime) {
    RecordingDisplay display;
    PassPresenter presenter(display);
    NoMoonEventSearches searches;
    CalculationPass pass(state, presenter, searches);
    state.calcTime = calcTime;
    if (!pass.berechnen()) return failedPass(pass, display);
    return print(passReport(state, pass.result()));
}

// The location as given, else the current location that the window would load and mirror;
// what is wrong with the stored location, when it cannot be used.
std::optional<QString> takeLocation(AppState& state, DailyEngine& engine, const RecordingDisplay& display,
                                    const Coordinates& given) {
    if (!given.lat || !given.lon) {
        if (auto problem = loadCurrentLocation(state)) return problem;
        engine.mirror().tick();
        state.geolatValue = leadingNumber(display.text("geolat"));
        state.geolonValue = leadingNumber(display.text("geolon"));
    }
    if (given.lat) state.geolatValue = *given.lat;
    if (given.lon) state.geolonValue = *given.lon;
    return std::nullopt;
}

QJsonObject windowReport(const AppState& state, const RecordingDisplay& display, DailyEngine& engine) {
    QJsonObject report = passReport(state, engine.pass().result());
    addControlTexts(report, display, {"LabelNowT", "LabelNowD", "labelgmt", "LabelWochentag"});
    report.insert(QStringLiteral("imgwochentag"), display.picture("imgwochentag"));
    report.insert(QStringLiteral("standort"), state.currentLocation.Name);
    report.insert(QStringLiteral("geolat"), state.geolatValue);
    report.insert(QStringLiteral("geolon"), state.geolonValue);
    return report;
}

// The scheduler's steps 2 to 4, the three moon event searches, each label with the moment its
// search ended at. False when one of them reported a failure.
bool runSearchSteps(AppState& state, Scheduler& scheduler, const RecordingDisplay& display,
                    QJsonObject& events, QString* failure) {
    state.calcStep = 2;
    int interval = Scheduler::kStartupIntervalMs;
    const bool AppState::*const searching[] = {&AppState::phaseSearchActive,
                                               &AppState::moonSearchActive,
                                               &AppState::nakshatraSearchActive};
    int step = 0;
    for (const char* label : {"labelmondphasenende", "labelmondwechsel", "labelkonstellationwechsel"}) {
        interval = scheduler.tick(interval);
        if (!display.messages().isEmpty()) return false;
        // A search that found nothing (past the files' end, a damaged file) leaves its flag set
        // and says why in its label's tooltip: no moment is reported for it.
        if (state.*searching[step++]) {
            *failure = display.toolTip(label);
            return false;
        }
        events.insert(QLatin1String(label), QJsonObject{{"text", display.text(label)},
                                                        {"local", isoLocal(state.chosenLocal)}});
    }
    return true;
}

// As the main window runs: the clock tick, the mirror of the location, the scheduler's step 0
// (pass and weekday), then its steps 2 to 4 (the three moon event searches).
int runLive(AppState& state, const Clock& clock, const Coordinates& given) {
    RecordingDisplay display;
    TzZoneSource zone;
    DailyEngine engine(state, clock, zone, display);
    if (const auto problem = takeLocation(state, engine, display, given)) {
        return fail(*problem, kBadStoredLocation);
    }

    engine.clockTick().tick();
    const int interval = engine.scheduler().tick(Scheduler::kStartupIntervalMs);
    if (!display.messages().isEmpty()) return failedPass(engine.pass(), display);
    QJsonObject report = windowReport(state, display, engine);

    QJsonObject events;
    engine.scheduler().tick(interval);  // step 1
    QString searchFailure;
    if (!runSearchSteps(state, engine.scheduler(), display, events, &searchFailure)) {
        return failedSearch(display, searchFailure);
    }
    report.insert(QStringLiteral("events"), events);
    return print(report);
}

// As the timetable computes a chosen local wall time: opened from the present (the base moment
// is the clock's reading), stepped to the chosen time, then the pass and the weekday. The events
// are searched from the chosen moment, as live mode searches them from the present.
int runAtChosenLocal(AppState& state, const Clock& clock, const Coordinates& given, double chosenLocal) {
    RecordingDisplay display;
    TzZoneSource zone;
    DailyEngine engine(state, clock, zone, display);
    if (const auto problem = takeLocation(state, engine, display, given)) {
        return fail(*problem, kBadStoredLocation);
    }

    ChosenTime& chosen = engine.chosenTime();
    chosen.voralleaufnull();
    chosen.gmtPre();
    state.timetableOpen = true;
    state.liveMode = false;
    // Days and seconds reach any wall time exactly (months and years would clip the day).
    const qint64 distance = toSeconds(chosenLocal) - toSeconds(chosen.baseTime());
    const qint64 days = distance / kSecondsPerDay - (distance % kSecondsPerDay < 0);
    state.offsetDays = int(days);
    state.offsetSeconds = int(distance - days * kSecondsPerDay);
    chosen.gmtPre();
    engine.clockTick().tick();
    const bool computed = engine.pass().berechnen();
    engine.weekday().wochentagber();
    if (!computed) return failedPass(engine.pass(), display);
    QJsonObject report = windowReport(state, display, engine);
    report.insert(QStringLiteral("chosenUt"), isoLocal(state.chosenUtcDateTime));

    FixedClock atChosen(state.chosenLocal);
    state.timetableOpen = false;
    state.liveMode = true;
    DailyEngine fromChosen(state, atChosen, zone, display);
    QJsonObject events;
    QString searchFailure;
    if (!runSearchSteps(state, fromChosen.scheduler(), display, events, &searchFailure)) {
        return failedSearch(display, searchFailure);
    }
    report.insert(QStringLiteral("events"), events);
    return print(report);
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
        const QString fault = clockTimeFault(*ut);
        if (!calcTime || !fault.isEmpty()) {
            return fail(QStringLiteral("Ungültige Weltzeit für --ut: \"%1\"").arg(*ut) +
                        (fault.isEmpty() ? QStringLiteral(" (erwartet: JJJJ-MM-TT HH:MM:SS)") : fault));
        }
        state.geolatValue = given.lat.value_or(0);
        state.geolonValue = given.lon.value_or(0);
        return runAtUniversalTime(state, *calcTime);
    }
    if (const auto local = optionValue(arguments, QStringLiteral("--local"))) {
        const QString fault = clockTimeFault(*local);
        const auto chosen = fault.isEmpty() ? parseMomentText(*local) : std::nullopt;
        if (!chosen) {
            return fail(QStringLiteral("Ungültige Ortszeit für --local: \"%1\"").arg(*local) +
                        (fault.isEmpty() ? QStringLiteral(" (erwartet: JJJJ-MM-TT HH:MM:SS)") : fault));
        }
        return runAtChosenLocal(state, *clock, given, *chosen);
    }
    return runLive(state, *clock, given);
}

}  // namespace kd

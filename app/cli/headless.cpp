#include "app/cli/headless.h"

#include "app/cli/exit_codes.h"
#include "app/cli/iso_time.h"
#include "app/cli/json_report.h"
#include "app/cli/standard_output.h"
#include "app/cli/start_options.h"
#include "base/app_state.h"
#include "base/recording_display.h"
#include "engine/chosen_time_presenter.h"
#include "engine/clock_presenter.h"
#include "engine/weekday_presenter.h"
#include "ephemeris/compute_pass.h"
#include "ephemeris/event_kinds.h"
#include "ephemeris/moon_change_texts.h"
#include "ephemeris/moon_event_search.h"
#include "places/stored_location.h"
#include "timebase/chosen_time.h"
#include "timebase/clock_tick.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"
#include "timebase/ut_moment_fields.h"
#include "timebase/wall_time.h"
#include "timebase/weekday.h"
#include "timebase/when_text.h"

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
int failedPass(const PassOutcome& outcome) {
    return fail(outcome.problemText, outcome.problem == PassProblem::EphemerisFiles
                                         ? kExitNotComputable
                                         : kExitBadInput);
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

struct Coordinates {
    std::optional<double> lat;
    std::optional<double> lon;
};

int runAtUniversalTime(AppState& state, UtMoment ut, const CalculationOptions& options) {
    const PassOutcome outcome = computePass(ut, options, state.location);
    if (!outcome.result) return failedPass(outcome);
    return print(passReport(*outcome.result, state.location, QString()));
}

// The location as given, else the stored current location as the window loads it (its name for
// the report); what is wrong with the stored location, when it cannot be used.
std::optional<QString> takeLocation(AppState& state, const Coordinates& given) {
    if (!given.lat || !given.lon) {
        const StoredLocationReading stored = readStoredLocation();
        if (!stored.location) return stored.problem;
        state.currentLocation = stored.location->record;
        state.location = stored.location->position;
    }
    if (given.lat) state.location.latitude = *given.lat;
    if (given.lon) state.location.longitude = *given.lon;
    return std::nullopt;
}

// The clock and weekday of the main window, for the report's "clock" object.
struct WindowClock {
    WindowClock(AppState& state, const TimeZoneFacade& zone, const Clock& clock,
                DailyDisplay& display)
        : clockPresenter(display),
          tick(state, zone, clock, clockPresenter),
          weekdayPresenter(display),
          weekday(state, clock, weekdayPresenter) {}

    ClockPresenter clockPresenter;
    ClockTick tick;
    WeekdayPresenter weekdayPresenter;
    Weekday weekday;
};

QJsonObject windowReport(const AppState& state, const PassResult& result,
                         const WindowClock& clock) {
    QJsonObject report = passReport(result, state.location, state.currentLocation.Name);
    const ClockTick::Shown& shown = clock.tick.shown();
    const int weekday = clock.weekday.lastWeekday();
    report.insert(
        QStringLiteral("clock"),
        QJsonObject{
            {"time", shown.time},
            {"date", shown.date},
            {"weekday", clock.weekday.lastText()},
            {"gmt", shown.gmt},
            {"dayRuler", weekday == 0 ? QString() : toQString(rulerOfWeekday(weekday).key)},
        });
    return report;
}

// The three moon event searches from the present of a clock, each with the moment it found and
// the text its label would show. The reason when one of them found none (exit code 3).
std::optional<QString> runSearches(const PassResult& result, const TimeZoneFacade& zone,
                                   const Clock& clock, const CalculationOptions& options,
                                   QJsonObject& events) {
    struct Search {
        EventKind kind;
        std::int32_t end;
    };
    // In the window's order: phase, sign, nakshatra.
    const Search searches[] = {{EventKind::Phase, result.phaseEnd},
                               {EventKind::Sign, result.moonSignEnd},
                               {EventKind::Nakshatra, result.nakshatraEnd}};
    // Whole seconds of UT from the present as the clock reads it, as the window searches.
    const double now = clock.nowLocal();
    const qint64 nowLocal = toSeconds(now);
    const qint64 fromUt = toSeconds(zone.GMTTimeAt(now));
    for (const Search& search : searches) {
        const MoonEventSearchResult found =
            searchMoonEvent(search.kind, search.end, fromUt, options);
        if (!found.found) return found.problem;
        const qint64 local = wallTimeOf(zone, *found.found).second;
        events.insert(eventKindKey(search.kind),
                      QJsonObject{{"ut", isoSecond(found.found->second) + QLatin1Char('Z')},
                                  {"local", isoSecond(local)},
                                  {"text", whenTextOf(local, nowLocal).value_or(QString())}});
    }
    return std::nullopt;
}

// As the main window runs: the clock tick, the pass at its moment and the weekday, then the three
// moon event searches from the present.
int runLive(AppState& state, const Clock& clock, const Coordinates& given,
            const CalculationOptions& options) {
    if (const auto problem = takeLocation(state, given)) return fail(*problem, kExitNotComputable);
    RecordingDisplay display;
    TzZoneSource zoneSource;
    const TimeZoneFacade zone(zoneSource, clock);
    WindowClock windowClock(state, zone, clock, display);

    windowClock.tick.tick();
    const PassOutcome outcome = computePass(state.calcTime, options, state.location);
    windowClock.weekday.wochentagber();
    if (!outcome.result) return failedPass(outcome);
    QJsonObject report = windowReport(state, *outcome.result, windowClock);

    QJsonObject events;
    if (const auto problem = runSearches(*outcome.result, zone, clock, options, events))
        return fail(*problem, kExitNotComputable);
    report.insert(QStringLiteral("events"), events);
    return print(report);
}

// As the timetable computes a chosen local wall time: opened from the present (the base moment
// is the clock's reading), stepped to the chosen time, then the pass and the weekday. The events
// are searched from the chosen moment, as live mode searches them from the present.
int runAtChosenLocal(AppState& state, const Clock& clock, const Coordinates& given,
                     double chosenLocal, const CalculationOptions& options) {
    if (const auto problem = takeLocation(state, given)) return fail(*problem, kExitNotComputable);
    RecordingDisplay display;
    TzZoneSource zoneSource;
    const TimeZoneFacade zone(zoneSource, clock);
    ChosenTimePresenter chosenPresenter(display);
    ChosenTime chosen(state, zone, clock, chosenPresenter);
    WindowClock windowClock(state, zone, clock, display);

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
    windowClock.tick.tick();
    const PassOutcome outcome = computePass(state.chosenUtc, options, state.location);
    windowClock.weekday.wochentagber();
    if (!outcome.result) return failedPass(outcome);
    QJsonObject report = windowReport(state, *outcome.result, windowClock);
    report.insert(QStringLiteral("chosenUt"), isoSecond(state.chosenUtc.second));

    const FixedClock atChosen(fromSeconds(state.chosenLocalSecond));
    state.timetableOpen = false;
    state.liveMode = true;
    const TimeZoneFacade zoneAtChosen(zoneSource, atChosen);
    QJsonObject events;
    if (const auto problem = runSearches(*outcome.result, zoneAtChosen, atChosen, options, events))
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

}  // namespace kd

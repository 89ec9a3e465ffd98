/*
 * Builds what the "Himmelsereignisse" window and the info window say of coming sky events.
 * skyEventsView turns a calendar whose entries carry local times into a heading, a problem line,
 * the next eclipse's title and circumstance rows, and the list lines the filter lets through.
 * SkyEventsPresenter::view takes the moment the main window shows and calls compute only when its
 * local day, the location or the options differ from those of the last computation. compute keeps
 * twelve months of events and their eclipses, then adds one more from nextEclipseSeen.
 * nextEclipseSeen searches forward one year-long span at a time, and nextEclipseInfo uses it for a
 * single line.
 */
#include "engine/sky_events_presenter.h"

#include "base/program_locale.h"
#include "ephemeris/day_calendar.h"
#include "ephemeris/sky_event_texts.h"
#include "ephemeris/swe_api.h"
#include "timebase/date_texts.h"
#include "timebase/date_value.h"
#include "timebase/wall_time.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>

namespace kd {
namespace {

// The texts of this file, in one translation context.
struct SkyEventsText {
    // Gives SkyEventsText::tr, so every text here is looked up under the translation context
    // kd::SkyEvents.
    Q_DECLARE_TR_FUNCTIONS(kd::SkyEvents)
};

// Date and time as the main window writes them, in the program's locale.
QString localText(qint64 localSecond) {
    const double value = fromSeconds(localSecond);
    return shortDateText(value) + QLatin1Char(' ') + longTimeText(value);
}

QString magnitudeText(double magnitude) {
    // Always three decimals, with the program locale's decimal separator: a magnitude of 0.8 reads
    // as 0.800 with that separator.
    return programLocale().toString(magnitude, 'f', 3);
}

QString eclipseName(const CalendarEntry& e) {
    return skyEventTexts(e.event).summary;
}

// Null for any entry whose detail is not an eclipse's, so callers fall back to the kind's plain
// summary.
const EclipseDetail* eclipseDetail(const CalendarEntry& e) {
    return std::get_if<EclipseDetail>(&e.event.detail);
}

// What the list says of an event beyond its kind's name.
QString whatOf(const CalendarEntry& e) {
    const QString summary = skyEventTexts(e.event).summary;
    // The distance is rounded to whole kilometres and written with the locale's digit grouping.
    if (const auto* d = std::get_if<DistanceDetail>(&e.event.detail)) {
        return SkyEventsText::tr("%1, %2 km")
            .arg(summary, programLocale().toString(qint64(std::llround(d->distanceKm))));
    }
    if (const auto* d = eclipseDetail(e)) {
        return SkyEventsText::tr("%1 (%2), Größe %3")
            .arg(summary, eclipseTypeShownName(d->type), magnitudeText(d->magnitude));
    }
    return summary;
}

// A kind's index into a SkyEventFilter is its place in kSkyEventKinds, e.g. Perigee gives 2; a
// kind not listed gives none.
std::optional<size_t> filterPlace(EventKind kind) {
    for (size_t i = 0; i < kSkyEventKinds.size(); ++i) {
        if (kSkyEventKinds[i] == kind) return i;
    }
    return std::nullopt;
}

// Local midnight of the date on the local-second scale: its day count times 86400.
qint64 localSecondOfDate(const QDate& date) {
    return daysFromCivil(date.year(), date.month(), date.day()) * 86400;
}

}  // namespace

QString eclipseSummaryLine(const CalendarEntry& eclipse) {
    const EclipseDetail* d = eclipseDetail(eclipse);
    if (!d) return eclipseName(eclipse);
    // The maximum is named only when it is both above the horizon and has a local time; otherwise
    // the visible start is given.
    if (d->maximumVisible && eclipse.localMaximum) {
        return SkyEventsText::tr("%1 (%2), Maximum %3")
            .arg(eclipseName(eclipse), eclipseTypeShownName(d->type),
                 localText(*eclipse.localMaximum));
    }
    // The greatest eclipse is below the horizon: the moment to look is its visible start.
    return SkyEventsText::tr("%1 (%2), sichtbar ab %3")
        .arg(eclipseName(eclipse), eclipseTypeShownName(d->type), localText(eclipse.localStart));
}

SkyEventsView skyEventsView(const MoonCalendar& calendar,
                            const std::optional<CalendarEntry>& nextEclipse,
                            const QString& eclipseProblem, qint64 fromLocal, qint64 toLocal,
                            const SkyEventFilter& filter) {
    SkyEventsView v;
    // The span's last day is the one before its end.
    v.heading = SkyEventsText::tr("Vom %1 bis %2 (Ortszeit)")
                    .arg(shortDateText(fromSeconds(fromLocal)),
                         shortDateText(fromSeconds(toLocal - 86400)));
    // An incomplete calendar still lists the entries it holds; the problem line comes on top of
    // them.
    if (!calendar.complete) {
        v.problem =
            SkyEventsText::tr("Für diese Zeit liefern die Ephemeridendateien keine Positionen: %1")
                .arg(calendar.error);
    }
    if (nextEclipse) {
        const CalendarEntry& e = *nextEclipse;
        v.eclipseTitle = SkyEventsText::tr("Nächste Finsternis: %1").arg(eclipseName(e));
        if (const EclipseDetail* d = eclipseDetail(e)) {
            v.eclipse.push_back({SkyEventsText::tr("Art"), eclipseTypeShownName(d->type)});
            v.eclipse.push_back({SkyEventsText::tr("Beginn"), localText(e.localStart)});
            // Without a local maximum, the start's time appears under "Maximum".
            QString maximum = localText(e.localMaximum.value_or(e.localStart));
            if (!d->maximumVisible)
                maximum += QStringLiteral(" – ") + SkyEventsText::tr("Maximum unter dem Horizont");
            v.eclipse.push_back({SkyEventsText::tr("Maximum"), maximum});
            if (e.localEnd)
                v.eclipse.push_back({SkyEventsText::tr("Ende"), localText(*e.localEnd)});
            v.eclipse.push_back({SkyEventsText::tr("Größe"), magnitudeText(d->magnitude)});
        }
    } else if (!eclipseProblem.isEmpty()) {
        v.eclipseTitle =
            SkyEventsText::tr("Die nächste Finsternis ist nicht zu finden: %1").arg(eclipseProblem);
    } else if (calendar.complete) {
        v.eclipseTitle = SkyEventsText::tr("Keine Finsternis in den nächsten %1 Jahren sichtbar")
                             .arg(SkyEventsPresenter::kEclipseYearsAhead);
    }
    for (const CalendarEntry& e : calendar.entries) {
        const std::optional<size_t> place = filterPlace(e.event.kind);
        // Kinds outside kSkyEventKinds or switched off in the filter are dropped; the rest keep
        // the calendar's order.
        if (!place || !filter[*place]) continue;
        v.lines.push_back(
            {e.event.kind, localText(e.localStart), eventKindShownName(e.event.kind), whatOf(e)});
    }
    return v;
}

std::optional<CalendarEntry> nextEclipseSeen(const GeoPosition& place,
                                             const CalculationOptions& options,
                                             const TimeZoneFacade& zone, qint64 nowUt, int years,
                                             QString* error) {
    // An eclipse belongs to a span by its maximum; one in progress began up to hours before.
    const qint64 step = 366 * 86400;
    const auto localOf = [&zone](qint64 ut) { return wallTimeOf(zone, {.second = ut}).second; };
    for (int y = 0; y < years; ++y) {
        CalendarRequest request;
        // Each span starts one day before nowUt, plus y whole steps, so an eclipse whose maximum
        // falls just before nowUt is still in the first span.
        request.fromUt = nowUt - 86400 + y * step;
        request.toUt = request.fromUt + step;
        request.kinds = {EventKind::Eclipse};
        request.place = place;
        const MoonCalendar found = calendarOf(request, options, localOf);
        // A failing span ends the whole search, even when earlier spans were computed: the error
        // is set and none returned.
        if (!found.complete) {
            if (error) *error = found.error;
            return std::nullopt;
        }
        for (const CalendarEntry& e : found.entries) {
            // The end decides, or the start where there is no end: an eclipse that ended one
            // second before nowUt is skipped.
            if (e.event.end.value_or(e.event.start) >= nowUt) return e;
        }
    }
    return std::nullopt;
}

QString nextEclipseInfo(const AppState& state, const Clock& clock, const TimeZoneFacade& zone,
                        const CalculationOptions& options) {
    // The same moment view() uses: the timetable's chosen second when it is open, else the
    // clock's.
    const qint64 localSecond =
        state.timetableOpen ? state.chosenLocalSecond : toSeconds(clock.nowLocal());
    const qint64 nowUt = utMomentOfWall(zone, localSecond).ut.second;
    swe::setEphePath(swe::epheFolder());
    QString error;
    const std::optional<CalendarEntry> next = nextEclipseSeen(
        state.location, options, zone, nowUt, SkyEventsPresenter::kEclipseYearsAhead, &error);
    // A library failure is reported even if a later call could have found an eclipse; the error
    // text wins over "none seen".
    if (!error.isEmpty())
        return SkyEventsText::tr("Die nächste Finsternis ist nicht zu finden: %1").arg(error);
    if (!next) {
        return SkyEventsText::tr("Keine Finsternis in den nächsten %1 Jahren sichtbar")
            .arg(SkyEventsPresenter::kEclipseYearsAhead);
    }
    return SkyEventsText::tr("Nächste Finsternis hier: %1").arg(eclipseSummaryLine(*next));
}

SkyEventsPresenter::SkyEventsPresenter(const AppState& state, const Clock& clock,
                                       const TimeZoneFacade& zone,
                                       const CalculationOptions& options)
    : state_(state), clock_(clock), zone_(zone), options_(options) {}

void SkyEventsPresenter::compute(qint64 dayKey, int year, int month, int day) {
    // Counted for the test that checks view() does not recompute needlessly.
    ++computations_;
    dayKey_ = dayKey;
    // Place and options are stored so that view() can tell when they change and the year must be
    // computed again.
    place_ = state_.location;
    usedOptions_ = options_;
    const QDate from(year, month, day);
    fromLocal_ = localSecondOfDate(from);
    // QDate::addMonths keeps the day of the month where it exists, else takes the month's last
    // day: from the 29th of February the span ends on the 28th of February a year later.
    toLocal_ = localSecondOfDate(from.addMonths(12));
    CalendarRequest request;
    // Both local midnights go through the zone, so a span around a clock change still has exact UT
    // ends.
    request.fromUt = utMomentOfWall(zone_, fromLocal_).ut.second;
    request.toUt = utMomentOfWall(zone_, toLocal_).ut.second;
    request.kinds.assign(kSkyEventKinds.begin(), kSkyEventKinds.end());
    request.place = place_;
    swe::setEphePath(swe::epheFolder());
    year_ = calendarOf(request, usedOptions_,
                       [this](qint64 ut) { return wallTimeOf(zone_, {.second = ut}).second; });
    eclipses_.clear();
    eclipseProblem_.clear();
    // Only the eclipses are copied; the full year stays in year_ for the list.
    for (const CalendarEntry& e : year_.entries) {
        if (e.event.kind == EventKind::Eclipse) eclipses_.push_back(e);
    }
    // The year's eclipses may all be over at the moment, or there is none in it: the one after.
    if (year_.complete) {
        // The search starts at the year's end and runs one span fewer, so the eclipse search
        // reaches kEclipseYearsAhead years in all; a failure leaves its text in eclipseProblem_.
        if (auto later = nextEclipseSeen(place_, usedOptions_, zone_, request.toUt,
                                         kEclipseYearsAhead - 1, &eclipseProblem_))
            eclipses_.push_back(*later);
    }
}

SkyEventsView SkyEventsPresenter::view(const SkyEventFilter& filter) {
    // The moment the main window shows: the timetable's chosen one, or the clock's.
    const qint64 localSecond =
        state_.timetableOpen ? state_.chosenLocalSecond : toSeconds(clock_.nowLocal());
    const qint64 nowUt = utMomentOfWall(zone_, localSecond).ut.second;
    const DateFields f = splitSeconds(localSecond);
    const qint64 key = daysFromCivil(f.year, f.month, f.day);
    // The first call always computes, as dayKey_ is still empty.
    if (!dayKey_ || key != *dayKey_ || !(state_.location == place_) ||
        !(options_ == usedOptions_)) {
        compute(key, f.year, f.month, f.day);
    }
    // The eclipse on top is the first not yet over at the moment.
    std::optional<CalendarEntry> next;
    for (const CalendarEntry& e : eclipses_) {
        if (e.event.end.value_or(e.event.start) >= nowUt) {
            next = e;
            break;
        }
    }
    // The problem goes along only when no eclipse is left: if the year's eclipses are all over and
    // the search beyond it failed, the title says why.
    return skyEventsView(year_, next, next ? QString() : eclipseProblem_, fromLocal_, toLocal_,
                         filter);
}

}  // namespace kd

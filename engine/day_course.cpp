/*
 * Builds the rows and the picture of the Tageslauf window from an almanac. dayCourseView turns one
 * day's almanac, plus the night hours of the day before, into sections of local clock texts, each
 * row marked when it holds the given UT moment. nextDayCourseChange says when those rows next
 * change. DayCourse chooses the moment and keeps today's and yesterday's almanac until the local
 * day, place, options or almanac settings differ from those used. It makes the band again only
 * after such a recompute or when the moment crosses today's first sunrise.
 */
#include "engine/day_course.h"

#include "engine/polar_light.h"
#include "ephemeris/moon_calendar.h"
#include "ephemeris/swe_api.h"
#include "timebase/date_texts.h"
#include "timebase/date_value.h"
#include "timebase/wall_time.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <cmath>

namespace kd {
namespace {

// The texts of this file, in one translation context.
struct DayCourseText {
    Q_DECLARE_TR_FUNCTIONS(kd::DayCourse)
};

// Only the seven bodies listed by name get a name; any other body gives empty text.
QString rulerName(Body ruler) {
    switch (ruler) {
        case Body::saturn:
            return DayCourseText::tr("Saturn");
        case Body::jupiter:
            return DayCourseText::tr("Jupiter");
        case Body::mars:
            return DayCourseText::tr("Mars");
        case Body::sonne:
            return DayCourseText::tr("Sonne");
        case Body::venus:
            return DayCourseText::tr("Venus");
        case Body::merkur:
            return DayCourseText::tr("Merkur");
        case Body::mond:
            return DayCourseText::tr("Mond");
        case Body::uranus:
        case Body::neptun:
        case Body::pluto:
        case Body::chiron:
        case Body::lilith:
        case Body::mondknoten:
        case Body::mondsideral:
            break;  // rules no hour
    }
    return {};
}

QString localClock(const TimeZoneFacade& zone, qint64 ut, qint64 dayStartLocal) {
    return dayCourseClockText(zone, ut, dayStartLocal);
}

// Always two rows, rise then set, each holding a local time or a sentence when the body does not
// rise or set this day.
void addRiseSet(DayCourseSection& s, const TimeZoneFacade& zone, qint64 dayLocal, const RiseSet& r,
                bool sun) {
    s.rows.push_back({eventKindShownName(sun ? EventKind::Sunrise : EventKind::Moonrise),
                      r.rise ? localClock(zone, *r.rise, dayLocal)
                             : (sun ? DayCourseText::tr("Die Sonne geht heute nicht auf")
                                    : DayCourseText::tr("Der Mond geht heute nicht auf")),
                      false});
    s.rows.push_back({eventKindShownName(sun ? EventKind::Sunset : EventKind::Moonset),
                      r.set ? localClock(zone, *r.set, dayLocal)
                            : (sun ? DayCourseText::tr("Die Sonne geht heute nicht unter")
                                   : DayCourseText::tr("Der Mond geht heute nicht unter")),
                      false});
}

DayCourseSection valuesSection(const QString& title, const std::vector<EventEntry>& list,
                               const TimeZoneFacade& zone, qint64 dayLocal, qint64 now) {
    DayCourseSection s{title, {}};
    for (const EventEntry& e : list) {
        // An entry without an end shows its start twice and is never current; one with an end is
        // current on [start, end).
        s.rows.push_back({moonChangeShownName(e.kind, e.index),
                          localClock(zone, e.start, dayLocal) + QStringLiteral(" – ") +
                              localClock(zone, e.end.value_or(e.start), dayLocal),
                          e.start <= now && e.end && now < *e.end});
    }
    return s;
}

}  // namespace

QString dayCourseClockText(const TimeZoneFacade& zone, qint64 ut, qint64 dayStartLocal) {
    const qint64 local = wallTimeOf(zone, {.second = ut}).second;
    // Date and time as the main window writes them, in the program's locale.
    const QString time = longTimeText(fromSeconds(local));
    // Local seconds in [dayStartLocal, dayStartLocal + 86400) give the time alone. Any other day
    // gets its day and month before the time, as with a moment at 00:30 after the day's end.
    if (local >= dayStartLocal && local < dayStartLocal + kSecondsPerDay) return time;
    return dayMonthText(fromSeconds(local)) + QLatin1Char(' ') + time;
}

QString planetaryHourCaption(size_t index, Body ruler) {
    // Index 0..11 count as day hours 1..12 and 12..23 as night hours 1..12, so index 14 gives the
    // 3rd night hour.
    return (index < 12 ? DayCourseText::tr("%1. Tagstunde") : DayCourseText::tr("%1. Nachtstunde"))
               .arg(index % 12 + 1) +
           QStringLiteral(" ") + rulerName(ruler);
}

DayCourseView dayCourseView(const Almanac& a, const TimeZoneFacade& zone, qint64 now,
                            const std::optional<Almanac>& previousDay) {
    DayCourseView v;
    // The local second of the day's start dates the heading and is the day that every clock text
    // of the view is measured against.
    const qint64 dayLocal = wallTimeOf(zone, {.second = a.dayStart}).second;
    const DateFields d = splitSeconds(dayLocal);
    // The date as the main window writes it, in the program's locale.
    v.heading = DayCourseText::tr("Tageslauf am %1 (Ortszeit)")
                    .arg(shortDateText(makeDateValue(d.year, d.month, d.day)));
    // A failed almanac gives the heading and the problem only, with no sections.
    if (!a.ok) {
        v.problem =
            DayCourseText::tr("Für diesen Tag liefern die Ephemeridendateien keine Positionen: %1")
                .arg(a.error);
        return v;
    }
    DayCourseSection lights{DayCourseText::tr("Sonne und Mond"), {}};
    addRiseSet(lights, zone, dayLocal, a.sun, true);
    addRiseSet(lights, zone, dayLocal, a.moon, false);
    v.sections.push_back(std::move(lights));

    // Before sunrise the night hours of the day before hold.
    DayCourseSection hours{DayCourseText::tr("Planetenstunden"), {}};
    auto addHours = [&](const std::vector<PlanetaryHour>& list, bool onlyBeforeSunrise) {
        for (size_t i = 0; i < list.size(); ++i) {
            const PlanetaryHour& h = list[i];
            // From the day before, only its night hours (index 12 on) that still run after this
            // day's start are shown, ahead of this day's own hours.
            if (onlyBeforeSunrise && h.end <= a.dayStart) continue;
            if (onlyBeforeSunrise && i < 12) continue;
            hours.rows.push_back({planetaryHourCaption(i, h.ruler),
                                  localClock(zone, h.start, dayLocal) + QStringLiteral(" – ") +
                                      localClock(zone, h.end, dayLocal),
                                  h.start <= now && now < h.end});
        }
    };
    if (previousDay && previousDay->ok && !a.planetaryHours.empty())
        addHours(previousDay->planetaryHours, true);
    addHours(a.planetaryHours, false);
    // Rows are empty only when this day has no planetary hours, since yesterday's are then left
    // out as well.
    if (hours.rows.empty())
        hours.rows.push_back(
            {DayCourseText::tr("Keine Planetenstunden: kein Sonnenauf- oder -untergang"),
             {},
             false});
    v.sections.push_back(std::move(hours));

    v.sections.push_back(valuesSection(DayCourseText::tr("Tithi"), a.tithi, zone, dayLocal, now));
    v.sections.push_back(
        valuesSection(eventKindShownName(EventKind::Nakshatra), a.nakshatra, zone, dayLocal, now));
    v.sections.push_back(
        valuesSection(eventKindShownName(EventKind::Yoga), a.yoga, zone, dayLocal, now));
    v.sections.push_back(
        valuesSection(eventKindShownName(EventKind::Karana), a.karana, zone, dayLocal, now));

    DayCourseSection voids{eventKindShownName(EventKind::Voc), {}};
    for (const VoidPeriod& p : a.voidOfCourse) {
        voids.rows.push_back({eventKindShownName(EventKind::Voc),
                              localClock(zone, p.start, dayLocal) + QStringLiteral(" – ") +
                                  localClock(zone, p.end, dayLocal),
                              p.start <= now && now < p.end});
    }
    if (voids.rows.empty()) voids.rows.push_back({DayCourseText::tr("Heute nicht"), {}, false});
    v.sections.push_back(std::move(voids));
    return v;
}

qint64 nextDayCourseChange(const Almanac& a, qint64 now) {
    // Starts at the day's end and takes the earliest candidate strictly between now and it. At
    // 10:00, with an hour ending at 10:32 and a tithi ending at 15:00, the answer is 10:32; with
    // no candidate it is dayEnd.
    qint64 next = a.dayEnd;
    auto consider = [&](qint64 s) {
        if (s > now && s < next) next = s;
    };
    for (const PlanetaryHour& h : a.planetaryHours) consider(h.end);
    for (const auto* list : {&a.tithi, &a.nakshatra, &a.yoga, &a.karana})
        for (const EventEntry& e : *list) consider(e.end.value_or(e.start));
    for (const VoidPeriod& p : a.voidOfCourse) {
        consider(p.start);
        consider(p.end);
    }
    return next;
}

DayCourse::DayCourse(const AppState& state, const Clock& clock, const TimeZoneFacade& zone,
                     const CalculationOptions& options, const AlmanacSettings& almanac)
    : state_(state), clock_(clock), zone_(zone), options_(options), almanac_(almanac) {}

// A held day wins over the timetable's chosen second, which wins over the clock.
DayCourseView DayCourse::view() {
    // The moment the main window shows: the timetable's chosen one, or the clock's.
    const qint64 localSecond = held_                  ? *held_
                               : state_.timetableOpen ? state_.chosenLocalSecond
                                                      : toSeconds(clock_.nowLocal());
    // The wall second as UT, which the current flags and the band's choice compare against.
    const qint64 now = utMomentOfWall(zone_, localSecond).ut.second;
    const DateFields f = splitSeconds(localSecond);
    const GeoPosition place = state_.location;
    // The local date as a day count: a new local day computes the almanacs again.
    const qint64 key = daysFromCivil(f.year, f.month, f.day);
    if (!today_ || key != todayKey_ || !(place == place_) || !(options_ == usedOptions_) ||
        !(almanac_ == usedAlmanac_)) {
        place_ = place;
        usedOptions_ = options_;
        usedAlmanac_ = almanac_;
        todayKey_ = key;
        const AlmanacSettings settings = usedAlmanac_;
        const QDate date = QDate(f.year, f.month, f.day);
        const QDate before = date.addDays(-1);
        today_ = almanacOfDay(usedOptions_, place, zone_, f.year, f.month, f.day, settings);
        previous_ = almanacOfDay(usedOptions_, place, zone_, before.year(), before.month(),
                                 before.day(), settings);
        // The band's inputs are cleared so that nothing of the former day or place is drawn with
        // the new one.
        moonAfterMidnight_ = {};
        band_.reset();
        sunUpAllDay_.reset();
        bandProblem_.clear();
        // When the last planetary hour ends after the local day, the Moon's rises and sets up to
        // that next sunrise are searched so the band can mark them. A failure only leaves its text
        // for the band's note.
        if (today_->ok && !today_->planetaryHours.empty() &&
            today_->planetaryHours.back().end > today_->dayEnd) {
            const RiseSetResult moon =
                riseSetIn(swe::kMoon, place, today_->dayEnd, today_->planetaryHours.back().end,
                          today_->sunrise);
            if (moon.ok)
                moonAfterMidnight_ = moon.times;
            else
                bandProblem_ = moon.error;
        }
        // With neither sunrise nor sunset, the Sun's state at the middle of the local day decides
        // whether the band shows polar day or polar night.
        if (today_->ok && !today_->sun.rise && !today_->sun.set) {
            const PolarLight light = polarLightAt(place, (today_->dayStart + today_->dayEnd) / 2);
            if (light.ok)
                sunUpAllDay_ = light.sunUp;
            else
                bandProblem_ = light.error;
        }
    }
    lastMoment_ = now;
    DayCourseView v = dayCourseView(*today_, zone_, now, previous_);
    // The band changes only with the day or at sunrise: made again only then.
    const bool ofPrevious = bandOfPreviousDay(now);
    // An empty band_ means the almanacs were just computed; otherwise only crossing today's first
    // sunrise switches the band.
    if (!band_ || ofPrevious != bandOfPrevious_) {
        band_ = makeBand(ofPrevious);
        bandOfPrevious_ = ofPrevious;
    }
    v.band = *band_;
    return v;
}

// True only when both days have planetary hours and the moment lies before the start of today's
// first hour.
bool DayCourse::bandOfPreviousDay(qint64 now) const {
    // Before this day's sunrise the moment lies in the day that began at the sunrise before.
    return today_->ok && !today_->planetaryHours.empty() &&
           now < today_->planetaryHours.front().start && previous_ && previous_->ok &&
           !previous_->planetaryHours.empty();
}

DayBand DayCourse::makeBand(bool ofPreviousDay) const {
    DayBandInput input;
    // Yesterday's band, with today's Moon as extra marks. The polar answer and the band problem
    // belong to today, so they are not handed on.
    if (ofPreviousDay) {
        input.day = &*previous_;
        input.moreMoon = {today_->moon};
        return dayBandOf(input);
    }
    // Today's band, with the Moon after the next midnight and, on a day without sunrise or sunset,
    // the polar answer.
    input.day = &*today_;
    input.moreMoon = {moonAfterMidnight_};
    input.sunUpAllDay = sunUpAllDay_;
    input.problem = bandProblem_;
    return dayBandOf(input);
}

}  // namespace kd

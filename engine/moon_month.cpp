/*
 * Builds the gardener's moon month. Three searches gather the moon events on the zone's local wall
 * clock, and the merged, sorted list is then read once per local day. From it each day gets the
 * sign, declination course and phase in force, plus its changes and marks, and the ephemeris adds
 * the lit fraction at local noon. moonMonthOf needs the look-backs to place a sign, a phase and a
 * course turn before the first midnight. Without them, or on any failed search or lit fraction,
 * the month returns incomplete with an error.
 */
#include "engine/moon_month.h"

#include "ephemeris/day_calendar.h"
#include "ephemeris/moon_change_finder.h"
#include "ephemeris/swe_api.h"
#include "timebase/date_value.h"
#include "timebase/wall_time.h"

#include <QCoreApplication>

namespace kd {
namespace {

// The Moon stays in one sign at most about two and a half days, in one phase step about a day
// and a half: three days before the month the values in force at its first midnight have
// begun. From one declination turn to the next it takes about thirteen and a half days.
constexpr qint64 kValuesLookBack = 3 * kSecondsPerDay;
// Fifteen days exceeds the roughly thirteen-and-a-half-day gap between turns, so at least one turn
// falls before the month's first midnight.
constexpr qint64 kCourseLookBack = 15 * kSecondsPerDay;

bool isCourseTurn(const EventEntry& event) {
    return event.kind == EventKind::Ascending || event.kind == EventKind::Descending;
}

MoonCourse courseOf(const EventEntry& turn) {
    return turn.kind == EventKind::Ascending ? MoonCourse::Ascending : MoonCourse::Descending;
}

// What holds at a second: the last of the events that match before it, if any.
template <typename Matches>
const EventEntry* lastBefore(const std::vector<CalendarEntry>& entries, qint64 localSecond,
                             Matches matches) {
    // Needs entries sorted by localStart: the loop stops at the first entry at or after
    // localSecond, so it returns the latest match strictly before it.
    const EventEntry* last = nullptr;
    for (const CalendarEntry& e : entries) {
        if (e.localStart >= localSecond) break;
        if (matches(e.event)) last = &e.event;
    }
    return last;
}

}  // namespace

bool isMoonMonthMark(const EventEntry& event) {
    switch (event.kind) {
        case EventKind::Phase:
            return event.index == kNewMoonPhaseStep || event.index == kFullMoonPhaseStep;
        case EventKind::Perigee:
        case EventKind::Apogee:
        case EventKind::Eclipse:
        case EventKind::Node:
            return true;
        default:
            return false;
    }
}

MoonCalendar moonMonthEvents(const MoonMonthRequest& request, const TimeZoneFacade& zone) {
    // Local wall seconds of the 1st's midnight; endLocal adds the month's days (31 × 86400 for
    // January), giving the next month's first midnight.
    const qint64 firstLocal = daysFromCivil(request.year, request.month, 1) * kSecondsPerDay;
    const qint64 endLocal =
        firstLocal + qint64(daysInMonth(request.year, request.month)) * kSecondsPerDay;
    // utOf maps a local wall second to UT through the zone, and localOf maps back, so calendarOf
    // can give each event its localStart.
    const auto utOf = [&](qint64 local) { return utMomentOfWall(zone, local).ut.second; };
    const auto localOf = [&](qint64 ut) { return wallTimeOf(zone, {.second = ut}).second; };
    const qint64 toUt = utOf(endLocal);

    // Three searches over the spans each needs; every event from the kind's own finder.
    const CalendarRequest spans[] = {
        {utOf(firstLocal - kValuesLookBack),
         toUt,
         {EventKind::Element, EventKind::Phase},
         request.place,
         false},
        {utOf(firstLocal - kCourseLookBack),
         toUt,
         {EventKind::Ascending, EventKind::Descending},
         request.place,
         false},
        {utOf(firstLocal),
         toUt,
         {EventKind::Perigee, EventKind::Apogee, EventKind::Node, EventKind::Eclipse},
         request.place,
         false},
    };
    MoonCalendar all;
    for (const CalendarRequest& span : spans) {
        // The first incomplete search is returned as is, dropping earlier spans' entries, so its
        // error reaches the caller.
        MoonCalendar found = calendarOf(span, request.options, localOf);
        if (!found.complete) return found;
        all.entries.insert(all.entries.end(), found.entries.begin(), found.entries.end());
    }
    // Required after merging the spans, since lastBefore stops at the first entry past its second.
    sortCalendarEntries(all.entries);
    all.complete = true;
    return all;
}

MoonMonth moonMonthOf(const MoonMonthRequest& request, const TimeZoneFacade& zone) {
    MoonMonth month;
    month.request = request;
    const MoonCalendar calendar = moonMonthEvents(request, zone);
    if (!calendar.complete) {
        month.error = calendar.error;
        return month;
    }
    const std::vector<CalendarEntry>& entries = calendar.entries;
    const auto isSign = [](const EventEntry& e) { return e.kind == EventKind::Element; };
    const auto isPhase = [](const EventEntry& e) { return e.kind == EventKind::Phase; };

    const int length = daysInMonth(request.year, request.month);
    const qint64 firstLocal = daysFromCivil(request.year, request.month, 1) * kSecondsPerDay;
    for (int d = 1; d <= length; ++d) {
        MoonMonthDay day;
        day.date = QDate(request.year, request.month, d);
        day.today = request.today && *request.today == day.date;
        const qint64 midnight = firstLocal + qint64(d - 1) * kSecondsPerDay;
        const qint64 nextMidnight = midnight + kSecondsPerDay;
        const qint64 noon = midnight + kSecondsPerDay / 2;
        // A change at midnight itself gives the day's value from its start, not a change in it.
        const EventEntry* sign = lastBefore(entries, midnight + 1, isSign);
        const EventEntry* course = lastBefore(entries, midnight + 1, isCourseTurn);
        // Read at noon, like litFraction, so waxing describes the middle of the day.
        const EventEntry* phase = lastBefore(entries, noon + 1, isPhase);
        if (sign == nullptr || phase == nullptr || course == nullptr) {
            month.error =
                QCoreApplication::translate("kd::MoonMonth", "Die Werte am Monatsanfang fehlen.");
            return month;
        }
        day.signAtStart = sign->index;
        day.courseAtStart = courseOf(*course);
        // Steps 1 up to 15 count as waxing; step 16, the full moon, and all later steps do not.
        day.waxing = phase->index >= kNewMoonPhaseStep && phase->index < kFullMoonPhaseStep;
        // Scans all entries for each day; marks keep the sorted order and, unlike the changes,
        // include one exactly at midnight.
        for (const CalendarEntry& e : entries) {
            if (e.localStart < midnight || e.localStart >= nextMidnight) continue;
            if (isSign(e.event) && e.localStart > midnight)
                day.signChanges.push_back({e.localStart, e.event.index});
            if (isCourseTurn(e.event) && e.localStart > midnight)
                day.courseChanges.push_back({e.localStart, int(courseOf(e.event))});
            if (isMoonMonthMark(e.event)) day.marks.push_back(e);
        }
        QString error;
        // Noon's wall second goes to UT, then to a Julian day for the ephemeris; a failure ends
        // the whole month.
        const auto lit =
            swe::moonLitFraction(julianDayOfSecond(utMomentOfWall(zone, noon).ut.second), &error);
        if (!lit) {
            month.error = error;
            return month;
        }
        day.litFraction = *lit;
        month.days.push_back(std::move(day));
    }
    month.complete = true;
    return month;
}

}  // namespace kd

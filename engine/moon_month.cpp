#include "engine/moon_month.h"

#include "ephemeris/day_calendar.h"
#include "ephemeris/moon_change_finder.h"
#include "ephemeris/swe_api.h"
#include "timebase/date_value.h"
#include "timebase/wall_time.h"

#include <QCoreApplication>

#include <algorithm>

namespace kd {
namespace {

// The Moon stays in one sign at most about two and a half days, in one phase step about a day
// and a half: three days before the month the values in force at its first midnight have
// begun.
constexpr qint64 kLookBack = 3 * kSecondsPerDay;

// The events that give the day's sign in the chosen zodiac.
bool isZodiacSign(const EventEntry& event, MonthZodiac zodiac) {
    (void)zodiac;
    return event.kind == EventKind::Sign;
}

bool isPhaseStep(const EventEntry& event) {
    return event.kind == EventKind::Phase;
}

// The value of the last change before the second, or 0 when none came before it.
int lastIndexBefore(const std::vector<CalendarEntry>& entries, qint64 localSecond,
                    bool (*matches)(const EventEntry&, MonthZodiac), MonthZodiac zodiac) {
    int index = 0;
    for (const CalendarEntry& e : entries) {
        if (e.localStart >= localSecond) break;
        if (matches(e.event, zodiac)) index = e.event.index;
    }
    return index;
}

}  // namespace

std::vector<EventKind> moonMonthKinds(MonthZodiac zodiac) {
    (void)zodiac;
    return {EventKind::Sign, EventKind::Phase, EventKind::Perigee, EventKind::Apogee,
            EventKind::Eclipse};
}

bool isMoonMonthMark(const EventEntry& event) {
    switch (event.kind) {
        case EventKind::Phase:
            return event.index == kNewMoonPhaseStep || event.index == kFullMoonPhaseStep;
        case EventKind::Perigee:
        case EventKind::Apogee:
        case EventKind::Eclipse:
            return true;
        default:
            return false;
    }
}

MoonMonth moonMonthOf(const MoonMonthRequest& request, const TimeZoneFacade& zone) {
    MoonMonth month;
    month.request = request;
    const int length = daysInMonth(request.year, request.month);
    const qint64 firstLocal = daysFromCivil(request.year, request.month, 1) * kSecondsPerDay;
    const qint64 endLocal = firstLocal + qint64(length) * kSecondsPerDay;
    const qint64 fromUt = utMomentOfWall(zone, firstLocal - kLookBack).ut.second;
    const qint64 toUt = utMomentOfWall(zone, endLocal).ut.second;
    const auto localOf = [&](qint64 ut) { return wallTimeOf(zone, {.second = ut}).second; };

    const CalendarRequest asked{fromUt, toUt, moonMonthKinds(request.zodiac), request.place, false};
    const MoonCalendar calendar = calendarOf(asked, request.options, localOf);
    if (!calendar.complete) {
        month.error = calendar.error;
        return month;
    }
    const std::vector<CalendarEntry>& entries = calendar.entries;
    const auto isSign = [](const EventEntry& e, MonthZodiac z) { return isZodiacSign(e, z); };
    const auto isPhase = [](const EventEntry& e, MonthZodiac) { return isPhaseStep(e); };

    for (int d = 1; d <= length; ++d) {
        MoonMonthDay day;
        day.date = QDate(request.year, request.month, d);
        day.today = request.today && *request.today == day.date;
        const qint64 midnight = firstLocal + qint64(d - 1) * kSecondsPerDay;
        const qint64 nextMidnight = midnight + kSecondsPerDay;
        const qint64 noon = midnight + kSecondsPerDay / 2;
        day.signAtStart = lastIndexBefore(entries, midnight + 1, isSign, request.zodiac);
        // A change at midnight itself is the day's value from its start, not a change in it.
        for (const CalendarEntry& e : entries) {
            if (e.localStart <= midnight || e.localStart >= nextMidnight) continue;
            if (isZodiacSign(e.event, request.zodiac))
                day.signChanges.push_back({e.localStart, e.event.index});
        }
        for (const CalendarEntry& e : entries) {
            if (e.localStart < midnight || e.localStart >= nextMidnight) continue;
            if (isMoonMonthMark(e.event)) day.marks.push_back(e);
        }
        const int phaseAtNoon = lastIndexBefore(entries, noon + 1, isPhase, request.zodiac);
        day.waxing = phaseAtNoon >= 1 && phaseAtNoon <= 15;
        QString error;
        const auto lit =
            swe::moonLitFraction(julianDayOfSecond(utMomentOfWall(zone, noon).ut.second), &error);
        if (!lit || day.signAtStart == 0 || phaseAtNoon == 0) {
            month.error = lit ? QCoreApplication::translate("kd::MoonMonth",
                                                            "Die Werte am Monatsanfang fehlen.")
                              : error;
            month.days.clear();
            return month;
        }
        day.litFraction = *lit;
        month.days.push_back(std::move(day));
    }
    month.complete = true;
    return month;
}

}  // namespace kd

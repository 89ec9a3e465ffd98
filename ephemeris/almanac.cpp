/*
 * Assembles the almanac of one local day. localDayOf turns the date into the UT span between two
 * local midnights. almanacOfDay then fills the four lists, the rises and sets, the planetary hours
 * and the muhurta over that span in a fixed order. At the first failing step it copies that step's
 * error into the result and returns with ok false, leaving later fields at their defaults.
 */
#include "ephemeris/almanac.h"

#include "ephemeris/muhurta_day.h"
#include "ephemeris/swe_api.h"
#include "timebase/date_value.h"
#include "timebase/wall_time.h"

namespace kd {

LocalDay localDayOf(const TimeZoneFacade& zone, qint64 year, int month, int day) {
    // These are the wall-clock seconds of the date's midnight and of the next one. Each is mapped
    // to UT on its own, so a switch day's span keeps its true length.
    const qint64 midnight = daysFromCivil(year, month, day) * kSecondsPerDay;
    return {utMomentOfWall(zone, midnight).ut.second,
            utMomentOfWall(zone, midnight + kSecondsPerDay).ut.second};
}

int localWeekdayOf(const TimeZoneFacade& zone, qint64 utSecond) {
    const qint64 local = wallTimeOf(zone, {.second = utSecond}).second;
    qint64 days = local / kSecondsPerDay;
    // Floors the division so a second before the epoch's local midnight lands on the day before.
    // Days 0 gives 6 (Saturday), and days -1 gives 5.
    if (local % kSecondsPerDay < 0) --days;
    // 1899-12-30 was a Saturday.
    return int(((days % 7) + 7 + 5) % 7) + 1;
}

Almanac almanacOfDay(const CalculationOptions& options, const GeoPosition& place,
                     const TimeZoneFacade& zone, qint64 year, int month, int day,
                     AlmanacSettings settings) {
    // Setting the folder anew makes the library drop its open files and tables: once is enough.
    static QString folderSet;
    if (const QString folder = swe::epheFolder(); folder != folderSet) {
        swe::setEphePath(folder);
        folderSet = folder;
    }
    Almanac a;
    const LocalDay local = localDayOf(zone, year, month, day);
    a.dayStart = local.start;
    a.dayEnd = local.end;
    const EventEngine engine(options);
    // The pointers let one loop fill the four lists in order. When periods fails, it writes its
    // text into a.error.
    const std::pair<EventKind, std::vector<EventEntry>*> lists[] = {
        {EventKind::Phase, &a.tithi},
        {EventKind::Nakshatra, &a.nakshatra},
        {EventKind::Yoga, &a.yoga},
        {EventKind::Karana, &a.karana},
    };
    for (const auto& [kind, list] : lists) {
        if (!engine.periods(kind, a.dayStart, a.dayEnd, *list, &a.error)) return a;
    }
    VoidSearch voids = voidOfCourseIn(engine, a.dayStart, a.dayEnd, settings.vocClassical);
    if (!voids.ok) {
        a.error = voids.error;
        return a;
    }
    a.voidOfCourse = std::move(voids.periods);
    a.sunrise = settings.sunrise;
    const RiseSetResult sun = riseSetIn(swe::kSun, place, a.dayStart, a.dayEnd, settings.sunrise);
    const RiseSetResult moon = riseSetIn(swe::kMoon, place, a.dayStart, a.dayEnd, settings.sunrise);
    for (const RiseSetResult* r : {&sun, &moon}) {
        if (!r->ok) {
            a.error = r->error;
            return a;
        }
    }
    a.sun = sun.times;
    a.moon = moon.times;
    const auto weekdayOf = [&](qint64 s) { return localWeekdayOf(zone, s); };
    // The day's sunset and next sunrise divide both the planetary hours and the windows.
    const SunDay sunDay = sunDayAfter(place, a.sun, settings.sunrise);
    // weekdayOf hands local weekdays to the hours and muhurta steps.
    const PlanetaryDay hours = planetaryDay(a.sun, sunDay, weekdayOf);
    if (!hours.ok) {
        a.error = hours.error;
        return a;
    }
    a.planetaryHours = hours.hours;
    const MuhurtaSearch muhurta = muhurtaDayAt(place, a.sun, sunDay, weekdayOf, settings.sunrise);
    if (!muhurta.ok) {
        a.error = muhurta.error;
        return a;
    }
    a.muhurta = muhurta.day;
    a.ok = true;
    return a;
}

}  // namespace kd

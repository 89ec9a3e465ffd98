/*
 * Computes the moon calendar for a span of local days and writes it to standard output as
 * iCalendar or JSON. The span runs from local midnight of the first day to local midnight after
 * the last. Both ends are converted to UT through the user's zone, and the calendar gets a
 * function that turns UT seconds back into local wall seconds. The place is loaded from storage
 * only when a chosen kind needs it. Nothing is written when the calendar is incomplete.
 */
#include "app/cli/calendar_run.h"

#include "app/cli/calculation_choice.h"
#include "app/cli/exit_codes.h"
#include "app/cli/moon_calendar_ics.h"
#include "app/cli/moon_calendar_json.h"
#include "app/cli/standard_output.h"
#include "ephemeris/day_calendar.h"
#include "ephemeris/moon_calendar.h"
#include "ephemeris/swe_api.h"
#include "places/stored_location.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"
#include "timebase/wall_time.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace kd {
int runCalendar(const CalendarOptions& options) {
    // The user's zone as the window reads it; the present only decides which year's record
    // the zone source hands out.
    SystemClock clock;
    TzZoneSource zone;
    const TimeZoneFacade facade(zone, clock);
    // Hands calendarOf the wall-clock second of a UT second in the user's zone, so its entries can
    // be grouped or labelled by local time.
    auto localOf = [&](qint64 ut) { return wallTimeOf(facade, {.second = ut}).second; };

    const QDate from = options.from;
    // Local midnight of --from as a count of wall seconds: its day number times the seconds of a
    // day.
    const qint64 firstLocal = daysFromCivil(from.year(), from.month(), from.day()) * kSecondsPerDay;
    const qint64 fromUt = utMomentOfWall(facade, firstLocal).ut.second;
    // The end is local midnight after the last day. --from 2027-01-01 --days 365 ends at
    // 2028-01-01 00:00 local, converted through the zone so that a changed UTC offset inside the
    // span is respected.
    const qint64 toUt =
        utMomentOfWall(facade, firstLocal + qint64(options.days) * kSecondsPerDay).ut.second;

    const AlmanacSettings almanac = readAlmanacSettings();
    // The place is left empty here and filled below; the void-of-course rule comes from the
    // settings file. --sunrise overrides the stored sunrise convention.
    CalendarRequest request{fromUt,
                            toUt,
                            options.kinds,
                            {},
                            almanac.vocClassical,
                            options.sunrise.value_or(almanac.sunrise)};
    // Without --lat and --lon, the stored location is read only if some chosen kind needs a place.
    // A calendar of signs and phases therefore runs even without a usable stored location.
    const bool needsPlace = std::any_of(options.kinds.begin(), options.kinds.end(),
                                        [](EventKind k) { return eventKindInfo(k).needsPlace; });
    if (options.place) {
        request.place = *options.place;
    } else if (needsPlace) {
        // The stored current location, as the window loads it.
        const StoredLocationReading stored = readStoredLocation();
        if (!stored.location) return failWith(kExitNotComputable, stored.problem);
        request.place = stored.location->position;
    }
    const MoonCalendar calendar = calendarOf(request, options.calculation, localOf);
    // An incomplete calendar fails with the calculation's own error appended, and nothing is
    // written.
    if (!calendar.complete) {
        return failWith(kExitNotComputable,
                        QCoreApplication::translate("kd::CommandLine",
                                                    "Der Mondkalender wurde nicht berechnet. %1")
                            .arg(calendar.error));
    }
    // The present moment in UT is passed only to the iCalendar writer; the JSON output does not
    // use it.
    const qint64 nowUt = toSeconds(fromQDateTime(QDateTime::currentDateTimeUtc()));
    const QByteArray out = options.json ? moonCalendarJson(calendar.entries)
                                        : moonCalendarIcs(calendar.entries, nowUt);
    return writeToStandardOutput(
        out, QCoreApplication::translate("kd::CommandLine",
                                         "Der Kalender ließ sich nicht vollständig ausgeben."));
}

}  // namespace kd

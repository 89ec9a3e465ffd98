#include "app/cli/almanac_run.h"

#include "app/cli/almanac_json.h"
#include "app/cli/calculation_choice.h"
#include "app/cli/exit_codes.h"
#include "app/cli/standard_output.h"
#include "app/cli/start_options.h"
#include "ephemeris/almanac.h"
#include "ephemeris/moon_change_finder.h"
#include "ephemeris/swe_api.h"
#include "places/stored_location.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"

#include <QCoreApplication>

namespace kd {
namespace {

// The searches of a day's almanac start this far before the day (the Moon's sign in force at its
// start) and may end as far after it.
constexpr qint64 kSearchReachSeconds = 3 * kSecondsPerDay;

// Whether the day's searches reach outside the span of the ephemeris files.
bool reachesBeyondTheFiles(const LocalDay& day) {
    QString problem;
    const std::optional<swe::FileSpan> span = swe::fileSpan(swe::epheFolder(), &problem);
    if (!span) return false;
    return julianDayOfSecond(day.start - kSearchReachSeconds) < span->startEt ||
           julianDayOfSecond(day.end + kSearchReachSeconds) > span->endEt;
}

}  // namespace

int runAlmanac(const AlmanacRequest& request) {
    // The present (--at or the system clock) only decides which day is today.
    const auto clock = clockStartingAt(request.presentLocal, /*frozen=*/true);
    TzZoneSource zone;
    const TimeZoneFacade facade(zone, *clock);

    QDate date;
    if (request.date) {
        date = *request.date;
    } else {
        const DateFields today = splitDateValue(clock->nowLocal());
        date = QDate(today.year, today.month, today.day);
    }

    // A day the zone jumped over (Samoa's 30 December 2011) has no hours: nothing rises or sets
    // in it, and saying so would pass for an answer.
    const LocalDay day = localDayOf(facade, date.year(), date.month(), date.day());
    if (day.end <= day.start) {
        return failWith(kExitBadInput,
                        QCoreApplication::translate("kd::CommandLine",
                                                    "Den Tag %1 gibt es in der Zeitzone dieses "
                                                    "Rechners nicht: die Uhren springen über ihn "
                                                    "hinweg.")
                            .arg(date.toString(Qt::ISODate)));
    }

    GeoPosition place;
    if (request.place) {
        place = *request.place;
    } else {
        // The stored current location, as the window loads it.
        const StoredLocationReading stored = readStoredLocation();
        if (!stored.location) return failWith(kExitNotComputable, stored.problem);
        place = stored.location->position;
    }

    AlmanacSettings settings = readAlmanacSettings();
    if (request.sunrise) settings.sunrise = *request.sunrise;
    const Almanac almanac = almanacOfDay(request.calculation, place, facade, date.year(),
                                         date.month(), date.day(), settings);
    if (!almanac.ok) {
        // The library's problem says what the files lack; a day near either end of their span
        // fails although it lies inside it, which wants a word of its own.
        QString text =
            QCoreApplication::translate("kd::CommandLine", "Für den %1 gibt es keinen Almanach: %2")
                .arg(date.toString(Qt::ISODate), almanac.error.trimmed());
        if (reachesBeyondTheFiles(day)) {
            text += QLatin1Char(' ') +
                    QCoreApplication::translate(
                        "kd::CommandLine",
                        "Der Almanach eines Tages sucht den Beginn der Tithi, des Nakshatra, des "
                        "Yoga, des Karana und des Mondzeichens, die bei Tagesbeginn gelten, bis zu "
                        "drei Tage vor dem Tag, und ihr Ende bis zu drei Tage nach ihm; so weit "
                        "reichen die Dateien nicht.");
        }
        return failWith(kExitNotComputable, text);
    }
    const QByteArray out = almanacJson(date, almanac);
    return writeToStandardOutput(
        out, QCoreApplication::translate("kd::CommandLine",
                                         "Der Almanach ließ sich nicht vollständig ausgeben."));
}

}  // namespace kd

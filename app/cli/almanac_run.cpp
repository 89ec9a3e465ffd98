#include "app/cli/almanac_run.h"

#include "app/cli/almanac_json.h"
#include "app/cli/exit_codes.h"
#include "app/cli/standard_output.h"
#include "app/cli/start_options.h"
#include "app/settings/settings_file.h"
#include "app/settings/user_settings_file.h"
#include "ephemeris/almanac.h"
#include "ephemeris/swe_api.h"
#include "places/stored_location.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"

#include <QCoreApplication>

namespace kd {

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

    GeoPosition place;
    if (request.place) {
        place = *request.place;
    } else {
        // The stored current location, as the window loads it.
        const StoredLocationReading stored = readStoredLocation();
        if (!stored.location) return failWith(kExitNotComputable, stored.problem);
        place = stored.location->position;
    }

    const Almanac almanac =
        almanacOfDay(request.calculation, place, facade, date.year(), date.month(), date.day(),
                     readUserSettings(settingsFilePath()).settings.almanac);
    if (!almanac.ok) {
        return failWith(
            kExitNotComputable,
            QCoreApplication::translate("kd::CommandLine",
                                        "Für diesen Tag liefern die Ephemeridendateien in \"%1\" "
                                        "keine Positionen (sie reichen von 1800 bis 2399): %2")
                .arg(swe::epheFolder(), almanac.error));
    }
    const QByteArray out = almanacJson(date, almanac);
    return writeToStandardOutput(
        out, QCoreApplication::translate("kd::CommandLine",
                                         "Der Almanach ließ sich nicht vollständig ausgeben."));
}

}  // namespace kd

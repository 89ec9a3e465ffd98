/*
 * Computes the gardener's month and writes it as a PDF. The request's place (or else the stored
 * location), its zodiac options and the user's time zone go into moonMonthOf, and the finished
 * month goes to writeMonthPdf. Each failure is reported on standard error through failWith and
 * becomes an exit code; success returns kExitOk.
 */
#include "app/cli/month_run.h"

#include "app/cli/exit_codes.h"
#include "app/cli/standard_output.h"
#include "app/month/month_pdf.h"
#include "engine/moon_month.h"
#include "places/stored_location.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"

#include <QCoreApplication>

namespace kd {

int runMonth(const MonthRequest& request) {
    // The user's zone as the window reads it.
    SystemClock clock;
    TzZoneSource zone;
    const TimeZoneFacade facade(zone, clock);

    MoonMonthRequest asked;
    asked.year = request.year;
    asked.month = request.month;
    asked.options = request.calculation;
    if (request.place) {
        asked.place = *request.place;
    } else {
        // The stored current location, as the window loads it.
        const StoredLocationReading stored = readStoredLocation();
        // Without --lat and --lon, an unusable stored location stops the run with its problem
        // text; a place given on the command line carries no place name.
        if (!stored.location) return failWith(kExitNotComputable, stored.problem);
        asked.place = stored.location->position;
        asked.placeName = stored.location->record.Name;
    }
    const MoonMonth month = moonMonthOf(asked, facade);
    if (!month.complete) {
        return failWith(kExitNotComputable,
                        QCoreApplication::translate("kd::CommandLine",
                                                    "Der Mondkalender wurde nicht berechnet. %1")
                            .arg(month.error));
    }
    if (const auto refused = writeMonthPdf(month, request.pdfFile))
        return failWith(kExitCannotRun, *refused);
    return kExitOk;
}

}  // namespace kd

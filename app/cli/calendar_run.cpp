#include "app/cli/calendar_run.h"

#include "app/cli/calculation_choice.h"
#include "app/cli/calendar_options.h"
#include "app/cli/exit_codes.h"
#include "app/cli/headless.h"
#include "app/cli/moon_calendar_ics.h"
#include "app/cli/moon_calendar_json.h"
#include "engine/almanac_settings.h"
#include "ephemeris/day_calendar.h"
#include "ephemeris/moon_calendar.h"
#include "ephemeris/swe_api.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"
#include "timebase/wall_time.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cstdio>

namespace kd {
namespace {

int fail(int code, const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return code;
}

}  // namespace

int runCalendar(const QStringList& arguments) {
    QString error;
    const auto options = readCalendarOptions(arguments, &error);
    if (!options) return fail(kExitBadInput, error);
    const auto calculation = calculationOptionsOf(arguments, &error);
    if (!calculation) return fail(kExitBadInput, error);

    // The user's zone as the window reads it; the present only decides which year's record
    // the zone source hands out.
    SystemClock clock;
    TzZoneSource zone;
    const TimeZoneFacade facade(zone, clock);
    auto localOf = [&](qint64 ut) { return wallTimeOf(facade, {.second = ut}).second; };

    const QDate from = options->from;
    const qint64 firstLocal = daysFromCivil(from.year(), from.month(), from.day()) * kSecondsPerDay;
    const qint64 fromUt = utMomentOfWall(facade, firstLocal).ut.second;
    const qint64 toUt =
        utMomentOfWall(facade, firstLocal + qint64(options->days) * kSecondsPerDay).ut.second;

    CalendarRequest request{fromUt, toUt, options->kinds, {}, readAlmanacSettings().vocClassical};
    const bool risesAndSets = std::any_of(
        options->kinds.begin(), options->kinds.end(),
        [](CalendarKind k) { return static_cast<int>(k) > static_cast<int>(CalendarKind::Voc); });
    if (options->place) {
        request.place = *options->place;
    } else if (risesAndSets) {
        if (const auto problem = storedGeoPosition(request.place))
            return fail(kExitNotComputable, *problem);
    }
    const MoonCalendar calendar = calendarOf(request, *calculation, localOf);
    if (!calendar.complete) {
        return fail(kExitNotComputable,
                    QCoreApplication::translate("kd::CommandLine",
                                                "Der Mondkalender wurde nicht berechnet. %1")
                        .arg(calendar.error));
    }
    const qint64 nowUt = toSeconds(fromQDateTime(QDateTime::currentDateTimeUtc()));
    const QByteArray out = options->json ? moonCalendarJson(calendar.changes)
                                         : moonCalendarIcs(calendar.changes, nowUt);
    if (std::fwrite(out.constData(), 1, size_t(out.size()), stdout) != size_t(out.size()) ||
        std::fflush(stdout) != 0) {
        return fail(kExitCannotRun,
                    QCoreApplication::translate(
                        "kd::CommandLine", "Der Kalender ließ sich nicht vollständig ausgeben."));
    }
    return 0;
}

}  // namespace kd

#include "app/cli/almanac_run.h"

#include "app/cli/almanac_json.h"
#include "app/cli/calculation_choice.h"
#include "app/cli/exit_codes.h"
#include "app/cli/headless.h"
#include "app/cli/option_values.h"
#include "app/cli/start_options.h"
#include "engine/almanac_settings.h"
#include "ephemeris/almanac.h"
#include "ephemeris/swe_api.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>

namespace kd {
namespace {

int fail(int code, const QString& message) {
    std::fprintf(stderr, "%s\n", message.simplified().toLocal8Bit().constData());
    return code;
}

std::optional<QDate> readDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}

}  // namespace

int runAlmanac(const QStringList& arguments) {
    // The present (--at or the system clock) only decides which day is today.
    QString error;
    const auto clock = clockFromArguments(arguments, /*frozen=*/true, &error);
    if (!clock) return fail(kExitBadInput, error);
    const auto calculation = calculationOptionsOf(arguments, &error);
    if (!calculation) return fail(kExitBadInput, error);
    TzZoneSource zone;
    const TimeZoneFacade facade(zone, *clock);

    QDate date;
    if (const auto text = optionValue(arguments, QStringLiteral("--date"))) {
        const auto read = readDate(*text);
        if (!read) {
            return fail(kExitBadInput, QCoreApplication::translate(
                                           "kd::CommandLine",
                                           "Ungültiges Datum für --date: \"%1\" (erwartet: "
                                           "ein Tag im Kalender als JJJJ-MM-TT)")
                                           .arg(*text));
        }
        date = *read;
    } else {
        const DateFields today = splitDateValue(clock->nowLocal());
        date = QDate(today.year, today.month, today.day);
    }

    const auto latText = optionValue(arguments, QStringLiteral("--lat"));
    const auto lonText = optionValue(arguments, QStringLiteral("--lon"));
    GeoPosition place;
    if (latText || lonText) {
        if (!latText || !lonText) {
            return fail(
                kExitBadInput,
                QCoreApplication::translate(
                    "kd::CommandLine", "--lat und --lon gehören zusammen: bitte beide angeben."));
        }
        const auto lat = parseDegrees(*latText, 90);
        if (!lat)
            return fail(kExitBadInput, QCoreApplication::translate(
                                           "kd::CommandLine", "Ungültige Breite für --lat: \"%1\"")
                                           .arg(*latText));
        const auto lon = parseDegrees(*lonText, 180);
        if (!lon)
            return fail(kExitBadInput, QCoreApplication::translate(
                                           "kd::CommandLine", "Ungültige Länge für --lon: \"%1\"")
                                           .arg(*lonText));
        place = {*lat, *lon};
    } else if (const auto problem = storedGeoPosition(place)) {
        return fail(kExitNotComputable, *problem);
    }

    const Almanac almanac = almanacOfDay(*calculation, place, facade, date.year(), date.month(),
                                         date.day(), readAlmanacSettings());
    if (!almanac.ok) {
        return fail(
            kExitNotComputable,
            QCoreApplication::translate("kd::CommandLine",
                                        "Für diesen Tag liefern die Ephemeridendateien in \"%1\" "
                                        "keine Positionen (sie reichen von 1800 bis 2399): %2")
                .arg(swe::epheFolder(), almanac.error));
    }
    const QByteArray out = almanacJson(date, almanac);
    if (std::fwrite(out.constData(), 1, size_t(out.size()), stdout) != size_t(out.size()) ||
        std::fflush(stdout) != 0) {
        return fail(kExitCannotRun,
                    QCoreApplication::translate(
                        "kd::CommandLine", "Der Almanach ließ sich nicht vollständig ausgeben."));
    }
    return kExitOk;
}

}  // namespace kd

#include "app/cli/option_values.h"

#include "timebase/date_value.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace kd {

std::optional<UtMoment> parseUtText(const QString& text, QString* illegalDate) {
    // ASCII digits only: other scripts' digits match \d but do not read as numbers.
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const DateFields f{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                       m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()};
    // Checked here, where the text becomes a moment: a moment always names a real date, so
    // nothing later has to refuse one.
    if (f.day < 1 || f.day > daysInMonth(f.year, f.month) || f.hour > 23 || f.minute > 59 ||
        f.second > 59) {
        if (illegalDate)
            *illegalDate = QCoreApplication::translate(
                "kd::CommandLine",
                " (Illegal Date: kein gültiges Datum des gregorianischen Kalenders)");
        return std::nullopt;
    }
    return UtMoment{joinSeconds(f), 0};
}

std::optional<double> parseDegrees(const QString& text, double limit) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > limit) return std::nullopt;
    return value;
}

std::optional<QString> readPlace(const GivenOptions& line, std::optional<GeoPosition>& place) {
    const auto lat = line.value("lat");
    const auto lon = line.value("lon");
    if (!lat && !lon) return std::nullopt;
    // The pair is checked before its values: a latitude without its longitude names no place,
    // whatever it reads as.
    if (!lat || !lon) {
        return QCoreApplication::translate(
            "kd::CommandLine", "--lat und --lon gehören zusammen: bitte beide angeben.");
    }
    const auto latitude = parseDegrees(*lat, 90);
    if (!latitude) {
        return QCoreApplication::translate("kd::CommandLine", "Ungültige Breite für --lat: \"%1\"")
            .arg(*lat);
    }
    const auto longitude = parseDegrees(*lon, 180);
    if (!longitude) {
        return QCoreApplication::translate("kd::CommandLine", "Ungültige Länge für --lon: \"%1\"")
            .arg(*lon);
    }
    place = GeoPosition{*latitude, *longitude};
    return std::nullopt;
}

}  // namespace kd

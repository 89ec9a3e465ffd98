/*
 * Reads the options of --calendar into CalendarOptions, stopping at the first refusal and leaving
 * its one-line message in *error. The steps run in a fixed order: --from and --days must be
 * present, --from must be a real day, --days must lie in 1 to kMaxCalendarDays, and --format must
 * be ics or json. Then --kinds is read, and finally the place, calculation and sunrise options
 * through the shared readers. A later option is therefore only checked once every earlier one
 * passed.
 */
#include "app/cli/calendar_options.h"

#include "app/cli/calculation_choice.h"
#include "app/cli/option_values.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace kd {

std::optional<CalendarOptions> readCalendarOptions(const GivenOptions& line, QString* error) {
    CalendarOptions options;
    // The calendar's span has no default: without its first day or its length there is nothing
    // to ask for.
    for (const auto& [name, what] :
         {std::pair{"from", QT_TRANSLATE_NOOP("kd::CommandLine", "der erste Tag als JJJJ-MM-TT")},
          std::pair{"days", QT_TRANSLATE_NOOP("kd::CommandLine", "die Anzahl Tage")}}) {
        // --from is checked before --days, so a call with neither names --from. The translated
        // description of the missing option is added to the message.
        if (line.has(name)) continue;
        *error = QCoreApplication::translate("kd::CommandLine", "--calendar braucht --%1 (%2).")
                     .arg(QString::fromLatin1(name),
                          QCoreApplication::translate("kd::CommandLine", what));
        return std::nullopt;
    }
    // Both options are present here; value_or only gives the type.
    const QString from = line.value("from").value_or(QString());
    static const QRegularExpression dateForm(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto m = dateForm.match(from);
    // Text that does not match leaves from as a default QDate, which is invalid. So both a wrong
    // form and a day not in the calendar, such as 2027-13-01, reach the same refusal.
    if (m.hasMatch()) {
        options.from = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    if (!options.from.isValid()) {
        *error = QCoreApplication::translate(
                     "kd::CommandLine",
                     "Ungültiges Datum für --from: \"%1\" (erwartet: ein Tag im Kalender als "
                     "JJJJ-MM-TT)")
                     .arg(from);
        return std::nullopt;
    }

    const QString days = line.value("days").value_or(QString());
    bool ok = false;
    // toInt fails on text such as "" or "12x", and the range check refuses 0 and 3661.
    options.days = days.toInt(&ok);
    if (!ok || options.days < 1 || options.days > kMaxCalendarDays) {
        *error =
            QCoreApplication::translate(
                "kd::CommandLine", "Ungültige Anzahl Tage für --days: \"%1\" (erwartet: 1 bis %2)")
                .arg(days)
                .arg(kMaxCalendarDays);
        return std::nullopt;
    }

    // Without --format, the output is iCalendar. The comparison is exact, so "JSON" is refused.
    const QString format = line.value("format").value_or(QStringLiteral("ics"));
    if (format != QLatin1String("ics") && format != QLatin1String("json")) {
        *error = QCoreApplication::translate(
                     "kd::CommandLine",
                     "Unbekanntes Format für --format: \"%1\" (erwartet: ics oder json)")
                     .arg(format);
        return std::nullopt;
    }
    options.json = format == QLatin1String("json");

    if (const auto kinds = line.value("kinds")) {
        // A given --kinds replaces the default kinds entirely instead of adding to them.
        options.kinds.clear();
        for (const QString& given : kinds->split(QLatin1Char(','))) {
            // Each item is trimmed, so "sign, phase" reads as sign and phase.
            const auto kind = eventKindOfKey(given.trimmed().toStdString());
            if (!kind) {
                QStringList known;
                // The message lists every known kind key, in the order of kEventKinds.
                for (const EventKindInfo& row : kEventKinds) known << toQString(row.key);
                *error = QCoreApplication::translate(
                             "kd::CommandLine",
                             "Unbekannte Art für --kinds: \"%1\" (erwartet: eine "
                             "Liste aus %2)")
                             .arg(given, known.join(QStringLiteral(", ")));
                return std::nullopt;
            }
            // Duplicates are dropped and the first position kept: "phase,sign,phase" gives phase,
            // sign.
            if (std::find(options.kinds.begin(), options.kinds.end(), *kind) == options.kinds.end())
                options.kinds.push_back(*kind);
        }
    }

    // The place, calculation and sunrise choices come last, in this order, and each refusal is
    // passed on unchanged.
    if (const auto refused = readPlace(line, options.place)) {
        *error = *refused;
        return std::nullopt;
    }
    if (const auto refused = readCalculationOptions(line, options.calculation)) {
        *error = *refused;
        return std::nullopt;
    }
    if (const auto refused = readSunriseChoice(line, options.sunrise)) {
        *error = *refused;
        return std::nullopt;
    }
    return options;
}

}  // namespace kd

/*
 * Reads the options of --almanac into an AlmanacRequest. One reader runs per part: the clock
 * start, the calculation options, the day, the place and the sunrise convention. Each reader fills
 * its field or returns the message of a refusal. readDay accepts --date only in the form of four,
 * two and two digits that names a real calendar day.
 */
#include "app/cli/almanac_request.h"

#include "app/cli/calculation_choice.h"
#include "app/cli/option_values.h"
#include "app/cli/start_options.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace kd {
namespace {

// --date: none when not given, else a day of the calendar or why its text names none.
std::optional<QString> readDay(const GivenOptions& line, std::optional<QDate>& date) {
    const auto text = line.value("date");
    // Without --date, there is no refusal and date stays unset.
    if (!text) return std::nullopt;
    // The pattern needs exactly four, two and two digits. QDate then rejects days that do not
    // exist, such as 2027-02-30, which gets the same message as text in a wrong form.
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    if (const auto m = form.match(*text); m.hasMatch()) {
        const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (day.isValid()) {
            date = day;
            return std::nullopt;
        }
    }
    return QCoreApplication::translate("kd::CommandLine",
                                       "Ungültiges Datum für --date: \"%1\" (erwartet: "
                                       "ein Tag im Kalender als JJJJ-MM-TT)")
        .arg(*text);
}

}  // namespace

std::optional<AlmanacRequest> readAlmanacRequest(const GivenOptions& line, QString* error) {
    AlmanacRequest request;
    // In this order, and no further than the first refusal.
    std::optional<QString> refusal = readClockStart(line, request.presentLocal);
    if (!refusal) refusal = readCalculationOptions(line, request.calculation);
    if (!refusal) refusal = readDay(line, request.date);
    if (!refusal) refusal = readPlace(line, request.place);
    if (!refusal) refusal = readSunriseChoice(line, request.sunrise);
    if (refusal) {
        *error = *refusal;
        return std::nullopt;
    }
    return request;
}

}  // namespace kd

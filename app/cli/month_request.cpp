/*
 * Turns the given command-line options into a MonthRequest for the month page, checking in a fixed
 * order: the month text, then the PDF file, then the place, then the ayanamsa and zodiac. The
 * first check that fails writes its message to *error and ends the reading, so later options are
 * not looked at and their faults are never reported.
 */
#include "app/cli/month_request.h"

#include "app/cli/calculation_choice.h"
#include "app/cli/option_values.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace kd {

std::optional<MonthRequest> readMonthRequest(const GivenOptions& line, QString* error) {
    MonthRequest request;
    const QString month = line.value("month").value_or(QString());
    static const QRegularExpression monthForm(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const auto m = monthForm.match(month);
    // The month number is 0 when the form does not match, so "2026-1" and "2026-13" meet the same
    // refusal; the year may be any four digits, "0000" included.
    const int number = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (!m.hasMatch() || number < 1 || number > 12) {
        *error = QCoreApplication::translate(
                     "kd::CommandLine",
                     "Ungültiger Monat für --month: \"%1\" (erwartet: ein Monat als JJJJ-MM)")
                     .arg(month);
        return std::nullopt;
    }
    request.year = m.captured(1).toInt();
    request.month = number;

    // The page has nowhere else to go: standard output is no place for a PDF.
    const QString file = line.value("pdf").value_or(QString());
    if (file.isEmpty()) {
        *error = QCoreApplication::translate("kd::CommandLine",
                                             "--month braucht --pdf (die Datei der Seite).");
        return std::nullopt;
    }
    request.pdfFile = file;

    if (const auto refused = readPlace(line, request.place)) {
        *error = *refused;
        return std::nullopt;
    }
    // The ayanamsa and the zodiac (--zodiac over the settings file's choice).
    if (const auto refused = readCalculationOptions(line, request.calculation)) {
        *error = *refused;
        return std::nullopt;
    }
    return request;
}

}  // namespace kd

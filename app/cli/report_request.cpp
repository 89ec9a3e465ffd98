#include "app/cli/report_request.h"

#include "app/cli/calculation_choice.h"
#include "app/cli/option_values.h"
#include "app/cli/start_options.h"

#include <QCoreApplication>

namespace kd {
namespace {

// --ut: none when not given, else the moment or why its text names none.
std::optional<QString> readUniversalTime(const GivenOptions& line, std::optional<UtMoment>& ut) {
    const auto text = line.value("ut");
    if (!text) return std::nullopt;
    QString illegalDate;
    ut = parseUtText(*text, &illegalDate);
    // A clock time past 59 says more than the date's verdict on the same text.
    QString fault = clockTimeFault(*text);
    if (fault.isEmpty()) fault = illegalDate;
    if (ut && fault.isEmpty()) return std::nullopt;
    return QCoreApplication::translate("kd::CommandLine", "Ungültige Weltzeit für --ut: \"%1\"")
               .arg(*text) +
           (fault.isEmpty()
                ? QCoreApplication::translate("kd::CommandLine", " (erwartet: JJJJ-MM-TT HH:MM:SS)")
                : fault);
}

// --local: none when not given, else the wall time or why its text names none.
std::optional<QString> readChosenLocal(const GivenOptions& line,
                                       std::optional<double>& chosenLocal) {
    const auto text = line.value("local");
    if (!text) return std::nullopt;
    QString why;
    chosenLocal = readWallReading(*text, &why);
    if (chosenLocal) return std::nullopt;
    return QCoreApplication::translate("kd::CommandLine", "Ungültige Ortszeit für --local: \"%1\"")
               .arg(*text) +
           why;
}

}  // namespace

std::optional<ReportRequest> readReportRequest(const GivenOptions& line, QString* error) {
    ReportRequest request;
    // In this order, and no further than the first refusal: of several faults the one named is
    // the first, and the settings file is read only for values that passed.
    std::optional<QString> refusal = readPlace(line, request.place);
    if (!refusal) refusal = readClockStart(line, request.presentLocal);
    if (!refusal) refusal = readCalculationOptions(line, request.calculation);
    if (!refusal) refusal = readUniversalTime(line, request.ut);
    if (!refusal) refusal = readChosenLocal(line, request.chosenLocal);
    if (refusal) {
        *error = *refusal;
        return std::nullopt;
    }
    return request;
}

}  // namespace kd

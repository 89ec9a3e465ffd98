/*
 * Turns a failed position lookup into a German message for the user, translated in the context
 * kd::EphemerisProblem. ephemerisProblemText checks its cases in a fixed order: a moment outside
 * the files' span first, whatever the library's text says, then a missing file, then a damaged
 * one, and only then the library's own words. universalTextOfEt formats the span's ends, and
 * fileNamed pulls the file name out of the library's text for the two file cases.
 */
#include "ephemeris/ephemeris_problem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace kd {
namespace {

// The file the library names in its text: 'sepl_12.se1' when it is missing, a full path when it
// is damaged.
QString fileNamed(const QString& error) {
    // The two forms the library's text takes: a quoted bare name, or a path after the word file.
    static const QRegularExpression quoted(QStringLiteral("'([^']+\\.se1)'"));
    static const QRegularExpression path(QStringLiteral("file (\\S+\\.se1)"));
    if (const auto m = quoted.match(error); m.hasMatch()) return m.captured(1);
    // Only the name part of a path is kept, so the message names the file once and the folder
    // separately.
    if (const auto m = path.match(error); m.hasMatch()) return QFileInfo(m.captured(1)).fileName();
    return {};
}

}  // namespace

QString universalTextOfEt(double jdEt, SecondRounding rounding) {
    // Subtracting delta T turns ephemeris time into universal time before the calendar split; hour
    // holds the day's fraction in hours, so hour * 3600 is the seconds since midnight.
    const CalendarMoment m = swe::revjul(jdEt - swe::deltat(jdEt));
    const double exact = m.hour * 3600.0;
    // Rounding the start up and the end down keeps both shown moments inside the span. Example:
    // 3599.4 seconds shows as 01:00:00 with Up and as 00:59:59 with Down.
    const long long seconds = static_cast<long long>(
        rounding == SecondRounding::Up ? std::ceil(exact) : std::floor(exact));
    return QStringLiteral("%1.%2.%3 %4:%5:%6")
        .arg(m.day, 2, 10, QLatin1Char('0'))
        .arg(m.month, 2, 10, QLatin1Char('0'))
        .arg(m.year, 4, 10, QLatin1Char('0'))
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString ephemerisProblemText(const swe::Status& status, double jdEt,
                             const std::optional<swe::FileSpan>& span, const QString& folder) {
    // Checked only when a span is known; a moment exactly at either end counts as inside.
    if (span && (jdEt < span->startEt || jdEt > span->endEt)) {
        return QCoreApplication::translate(
                   "kd::EphemerisProblem",
                   "Für diesen Zeitpunkt gibt es keine Ephemeriden-Daten: Die Dateien im Ordner %1 "
                   "reichen von %2 bis %3 Weltzeit.")
            .arg(QDir::toNativeSeparators(folder),
                 universalTextOfEt(span->startEt, SecondRounding::Up),
                 universalTextOfEt(span->endEt, SecondRounding::Down));
    }
    const QString file = fileNamed(status.error);
    // Needs both the keyword and a recognised file name; if either is missing, the text falls
    // through to the general message.
    if (status.error.contains(QLatin1String("not found")) && !file.isEmpty()) {
        return QCoreApplication::translate(
                   "kd::EphemerisProblem",
                   "Die Ephemeriden-Datei %1 fehlt im Ordner %2. Legen Sie sie bitte aus dem "
                   "Paket swe-basic-data wieder dorthin.")
            .arg(file, QDir::toNativeSeparators(folder));
    }
    if (status.error.contains(QLatin1String("damaged")) && !file.isEmpty()) {
        return QCoreApplication::translate(
                   "kd::EphemerisProblem",
                   "Die Ephemeriden-Datei %1 im Ordner %2 ist beschädigt, unvollständig oder keine "
                   "gewöhnliche Datei. Ersetzen Sie sie bitte durch die Datei aus dem Paket "
                   "swe-basic-data.")
            .arg(file, QDir::toNativeSeparators(folder));
    }
    // simplified() folds the library's line breaks and runs of spaces into single spaces inside
    // the parentheses.
    return QCoreApplication::translate(
               "kd::EphemerisProblem",
               "Die Ephemeriden-Dateien im Ordner %1 liefern für diesen Zeitpunkt keine Position "
               "(%2). Ersetzen Sie sie bitte durch die Dateien aus dem Paket swe-basic-data.")
        .arg(QDir::toNativeSeparators(folder), status.error.simplified());
}

}  // namespace kd

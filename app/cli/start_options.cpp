/*
 * Reads the local-time options. parseMomentText turns a "YYYY-MM-DD HH:MM:SS" text into a
 * date-time value, clockTimeFault names a minute or second out of range, and readWallReading joins
 * the two into one reading with the text of its refusal. readClockStart uses them for --at and
 * also refuses a reading the user's zone skips; clockStartingAt builds the program's clock from
 * what was read.
 */
#include "app/cli/start_options.h"

#include "timebase/date_value.h"
#include "timebase/tz_zone_source.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace kd {

std::optional<double> parseMomentText(const QString& text) {
    // Date and time read apart: a QDateTime would be read in the machine's zone and move a time
    // that the clock skips there.
    const QStringList parts = text.trimmed().split(QLatin1Char(' '));
    // Exactly one blank between date and time: a doubled blank or a missing time gives a part
    // count other than two.
    if (parts.size() != 2) return std::nullopt;
    const QDate d = QDate::fromString(parts[0], QStringLiteral("yyyy-MM-dd"));
    // QTime refuses a minute or second of 60, so such texts end here as invalid; clockTimeFault is
    // what names that cause.
    const QTime t = QTime::fromString(parts[1], QStringLiteral("HH:mm:ss"));
    if (!d.isValid() || !t.isValid()) return std::nullopt;
    return makeDateValue(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

QString clockTimeFault(const QString& text) {
    // Not anchored at the start, so only the last "HH:MM:SS" of the text is looked at; trailing
    // blanks are allowed.
    static const QRegularExpression form(QStringLiteral("\\d{2}:(\\d{2}):(\\d{2})\\s*$"));
    const auto m = form.match(text);
    if (!m.hasMatch()) return {};
    const int minutes = m.captured(1).toInt();
    const int seconds = m.captured(2).toInt();
    // Only 59:60 counts as a leap second; something like 30:60 gets the general range message.
    if (seconds == 60 && minutes == 59)
        return QCoreApplication::translate(
            "kd::CommandLine", " (Schaltsekunden werden nicht angenommen: Sekunden von 00 bis 59)");
    if (minutes > 59 || seconds > 59)
        return QCoreApplication::translate("kd::CommandLine",
                                           " (Minuten und Sekunden laufen von 00 bis 59)");
    return {};
}

std::optional<double> readWallReading(const QString& text, QString* why) {
    const QString fault = clockTimeFault(text);
    // A clock-time fault wins even when the rest of the text would read, and the parse is skipped
    // then.
    const auto moment = fault.isEmpty() ? parseMomentText(text) : std::nullopt;
    if (!moment) {
        *why = fault.isEmpty() ? QCoreApplication::translate("kd::CommandLine",
                                                             " (erwartet: JJJJ-MM-TT HH:MM:SS)")
                               : fault;
    }
    return moment;
}

bool zoneSkipsReading(const ZoneSource& zone, qint64 localSecond) {
    // Goes from local time to UT with the offset the zone gives for the local reading, then back
    // with the offset in force at that UT; a reading the clocks skip comes back as another local
    // second.
    const qint64 ut = localSecond - zone.atLocal(localSecond).offset;
    return ut + zone.atUt(ut).offset != localSecond;
}

std::optional<QString> readClockStart(const GivenOptions& line, std::optional<double>& startLocal) {
    const auto at = line.value("at");
    if (!at) return std::nullopt;
    QString why;
    startLocal = readWallReading(*at, &why);
    if (!startLocal) {
        return QCoreApplication::translate("kd::CommandLine",
                                           "Ungültige Zeitangabe für --at: \"%1\"")
                   .arg(*at) +
               why;
    }
    // A clock started in the gap would show a time no clock there ever shows, beside the UT of
    // another one.
    if (zoneSkipsReading(TzZoneSource(), toSeconds(*startLocal))) {
        // The value read is dropped, so a refused --at leaves startLocal empty, as if --at had not
        // been given.
        startLocal.reset();
        return QCoreApplication::translate("kd::CommandLine",
                                           "Die Ortszeit \"%1\" für --at gibt es in der "
                                           "Zeitzone dieses Rechners nicht: die Uhren springen "
                                           "über sie hinweg (etwa beim Beginn der Sommerzeit).")
            .arg(*at);
    }
    return std::nullopt;
}

std::unique_ptr<Clock> clockStartingAt(std::optional<double> startLocal, bool frozen) {
    // Without --at the system clock is used, whatever frozen says.
    if (!startLocal) return std::make_unique<SystemClock>();
    if (frozen) return std::make_unique<FixedClock>(*startLocal);
    return std::make_unique<RunningClock>(*startLocal);
}

}  // namespace kd

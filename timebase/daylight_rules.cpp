#include "timebase/daylight_rules.h"

#include "timebase/date_value.h"

#include <QCoreApplication>

namespace kd {

std::optional<qint64> transitionLocalSeconds(const SystemTime& rule, qint64 year) {
    if (rule.wDay < 1 || rule.wDay > 5 || rule.wMonth < 1 || rule.wMonth > 12 ||
        rule.wDayOfWeek < 0 || rule.wDayOfWeek > 6)
        return std::nullopt;
    const qint64 first = daysFromCivil(year, rule.wMonth, 1);
    int day = 0;
    if (rule.wDay <= 4) {
        const int firstWeekday = isoWeekday(first) % 7;  // 0 = Sunday
        day = 1 + (rule.wDayOfWeek - firstWeekday + 7) % 7 + 7 * (rule.wDay - 1);
    } else {
        const int last = daysInMonth(year, rule.wMonth);
        const int lastWeekday = isoWeekday(first + last - 1) % 7;
        day = last - (lastWeekday - rule.wDayOfWeek + 7) % 7;
    }
    return (first + day - 1) * kSecondsPerDay + qint64(rule.wHour) * 3600 +
           qint64(rule.wMinute) * 60 + rule.wSecond;
}

DaylightVerdict decideDaylight(bool daylightExists, qint64 firstDaylight, qint64 firstStandard,
                               qint64 local) {
    if (!daylightExists) return DaylightVerdict::Nein;
    if (firstDaylight < firstStandard)
        return firstDaylight < local && local < firstStandard ? DaylightVerdict::Ja
                                                              : DaylightVerdict::Nein;
    if (firstStandard < firstDaylight)
        return firstStandard < local && local < firstDaylight ? DaylightVerdict::Normalzeit
                                                              : DaylightVerdict::Ja;
    // Rules that yield no date (or the same one twice) cannot place the moment.
    return DaylightVerdict::Nein;
}

DaylightVerdict decideDaylight(const TimeZoneInformation& record, qint64 local) {
    const qint64 year = splitSeconds(local).year;
    return decideDaylight(record.DaylightDate.wMonth != 0,
                          transitionLocalSeconds(record.DaylightDate, year).value_or(0),
                          transitionLocalSeconds(record.StandardDate, year).value_or(0), local);
}

QString verdictText(DaylightVerdict verdict) {
    switch (verdict) {
        case DaylightVerdict::Ja:
            return QCoreApplication::translate("kd::DaylightSaving", "Ja",
                                               "daylight saving time is in force");
        case DaylightVerdict::Normalzeit:
            return QCoreApplication::translate("kd::DaylightSaving", "Normalzeit");
        case DaylightVerdict::Nein:
            break;
    }
    return QCoreApplication::translate("kd::DaylightSaving", "Nein",
                                       "daylight saving time is not in force");
}

}  // namespace kd

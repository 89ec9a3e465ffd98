#pragma once

#include <QString>

namespace kd {

// One instant in Universal Time as the six texts the calculation reads.
struct CalcTime {
    QString yyyy;
    QString mm;
    QString dd;
    QString hh;
    QString nn;
    QString ss;

    bool operator==(const CalcTime&) const = default;
};

// The calendar date and the hour of the day with its fraction, as the library's date calls take
// them.
struct CalendarMoment {
    int year = 0;
    int month = 0;
    int day = 0;
    double hour = 0;
};

inline CalendarMoment calendarMomentOf(const CalcTime& t) {
    return {t.yyyy.toInt(), t.mm.toInt(), t.dd.toInt(),
            t.hh.toInt() + t.nn.toInt() / 60.0 + t.ss.toInt() / 3600.0};
}

}  // namespace kd

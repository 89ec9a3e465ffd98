#pragma once

#include <QDateTime>

#include <cstdint>

namespace kd {

// Date-time values count days since 1899-12-30 00:00 with the time of day as the fraction.
// All conversions round to the nearest whole second, which is the finest unit the program shows.
// The count runs on evenly before 1899-12-30 (-1.25 is 1899-12-28 18:00), so that stepping a
// moment backwards never changes the arithmetic.

struct DateFields {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

double makeDateValue(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
DateFields splitDateValue(double value);

// As a QDateTime without zone meaning (Qt::UTC is used only as a neutral carrier).
QDateTime toQDateTime(double value);
double fromQDateTime(const QDateTime& dt);  // reads the wall-clock fields of dt

double addSeconds(double value, qint64 seconds);

// The same values as whole seconds since 1899-12-30 00:00, for exact arithmetic.
inline constexpr qint64 kSecondsPerDay = 86400;
qint64 toSeconds(double value);
double fromSeconds(qint64 seconds);
DateFields splitSeconds(qint64 seconds);
qint64 joinSeconds(const DateFields& fields);  // fields out of range carry over

// Calendar helpers (proleptic Gregorian, astronomical year numbering).
qint64 daysFromCivil(qint64 year, int month, int day);  // days since 1899-12-30
bool isLeapYear(qint64 year);
int daysInMonth(qint64 year, int month);
int isoWeekday(qint64 days);  // of a day count: 1 = Monday .. 7 = Sunday

}  // namespace kd

#pragma once

#include <QDateTime>

namespace kd {

// Date-time values count days since 1899-12-30 00:00 with the time of day as the fraction.
// All conversions round to the nearest whole second, which is the finest unit the program shows.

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

}  // namespace kd

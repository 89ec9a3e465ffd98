#include "timebase/date_value.h"

#include <cmath>
#include <limits>

namespace kd {
namespace {

qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days of 1899-12-30 counted from 0000-03-01 in the era scheme below.
constexpr qint64 kEpochShift = 693899;

// Howard Hinnant's days-from-civil, counted from 0000-03-01.
qint64 civilToEraDays(qint64 y, int m, int d) {
    y -= m <= 2;
    const qint64 era = floorDiv(y, 400);
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

void eraDaysToCivil(qint64 z, qint64& y, int& m, int& d) {
    const qint64 era = floorDiv(z, 146097);
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

int clampToInt(qint64 v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(v);
}

}  // namespace

qint64 daysFromCivil(qint64 year, int month, int day) {
    // Months outside 1..12 carry into the year; days outside the month simply run on.
    const qint64 monthIndex = year * 12 + (month - 1);
    const qint64 y = floorDiv(monthIndex, 12);
    const int m = int(monthIndex - y * 12) + 1;
    return civilToEraDays(y, m, 1) + (day - 1) - kEpochShift;
}

bool isLeapYear(qint64 year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(qint64 year, int month) {
    static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kLengths[month - 1] + (month == 2 && isLeapYear(year));
}

int isoWeekday(qint64 days) {
    // 1899-12-30 was a Saturday.
    const qint64 fromMonday = ((days + 5) % 7 + 7) % 7;
    return int(fromMonday) + 1;
}

qint64 toSeconds(double value) {
    if (!std::isfinite(value)) return 0;
    // Far beyond any calendar the program shows; keeps the rounding defined.
    constexpr double kLimit = 1e15;
    const double seconds = std::fmin(std::fmax(value * double(kSecondsPerDay), -kLimit), kLimit);
    return std::llround(seconds);
}

double fromSeconds(qint64 seconds) {
    return double(seconds) / double(kSecondsPerDay);
}

DateFields splitSeconds(qint64 seconds) {
    const qint64 days = floorDiv(seconds, kSecondsPerDay);
    const qint64 timeOfDay = seconds - days * kSecondsPerDay;
    qint64 year = 0;
    DateFields f;
    eraDaysToCivil(days + kEpochShift, year, f.month, f.day);
    f.year = clampToInt(year);
    f.hour = int(timeOfDay / 3600);
    f.minute = int(timeOfDay / 60 % 60);
    f.second = int(timeOfDay % 60);
    return f;
}

qint64 joinSeconds(const DateFields& f) {
    return daysFromCivil(f.year, f.month, f.day) * kSecondsPerDay + qint64(f.hour) * 3600 +
           qint64(f.minute) * 60 + f.second;
}

double makeDateValue(int year, int month, int day, int hour, int minute, int second) {
    return fromSeconds(joinSeconds({year, month, day, hour, minute, second}));
}

DateFields splitDateValue(double value) {
    return splitSeconds(toSeconds(value));
}

QDateTime toQDateTime(double value) {
    const qint64 seconds = toSeconds(value);
    const qint64 days = floorDiv(seconds, kSecondsPerDay);
    // QDate counts Julian day numbers; 1899-12-30 is day 2415019.
    const QDate date = QDate::fromJulianDay(days + 2415019);
    return QDateTime(date, QTime(0, 0).addSecs(int(seconds - days * kSecondsPerDay)), Qt::UTC);
}

double fromQDateTime(const QDateTime& dt) {
    const QTime t = dt.time();
    const qint64 days = dt.date().toJulianDay() - 2415019;
    return fromSeconds(days * kSecondsPerDay + t.hour() * 3600 + t.minute() * 60 + t.second());
}

double addSeconds(double value, qint64 seconds) {
    return fromSeconds(toSeconds(value) + seconds);
}

}  // namespace kd

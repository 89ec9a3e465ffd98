#pragma once

namespace kd {

// The calendar date and the hour of the day with its fraction, as the library's date calls take
// them.
struct CalendarMoment {
    int year = 0;
    int month = 0;
    int day = 0;
    double hour = 0;
};

}  // namespace kd

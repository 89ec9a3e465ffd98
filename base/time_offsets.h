#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kd {

// The units of the chosen moment's six offsets, largest first.
enum class TimeUnit { Year, Month, Day, Hour, Minute, Second };

// How far the chosen moment lies from its base, in six signed units that are stepped apart and
// added one after another (seconds first, years last).
struct TimeOffsets {
    int years = 0;
    int months = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    int& of(TimeUnit unit) { return this->*field(unit); }
    int of(TimeUnit unit) const { return this->*field(unit); }

    // Moves one unit by delta; steps stop at the ends of int instead of wrapping round.
    void step(TimeUnit unit, int delta) {
        int& offset = of(unit);
        offset = int(std::clamp<std::int64_t>(std::int64_t(offset) + delta,
                                              std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
    }

    bool operator==(const TimeOffsets&) const = default;

    static constexpr int TimeOffsets::*field(TimeUnit unit) {
        switch (unit) {
            case TimeUnit::Year:
                return &TimeOffsets::years;
            case TimeUnit::Month:
                return &TimeOffsets::months;
            case TimeUnit::Day:
                return &TimeOffsets::days;
            case TimeUnit::Hour:
                return &TimeOffsets::hours;
            case TimeUnit::Minute:
                return &TimeOffsets::minutes;
            case TimeUnit::Second:
                break;
        }
        return &TimeOffsets::seconds;
    }
};

}  // namespace kd

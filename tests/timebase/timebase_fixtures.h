#pragma once

#include "tests/common/zones.h"
#include "timebase/chosen_time_view.h"
#include "timebase/clock_view.h"
#include "timebase/date_value.h"
#include "timebase/daylight_rules.h"
#include "timebase/weekday_view.h"
#include "timebase/zone_record.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace kd::test {

// Keeps the last clock texts a ClockTick handed over.
struct RecordingClockView : ClockView {
    void showClock(const ClockShown& shown) override { last = shown; }
    ClockShown last;
};

// Keeps the last chosen moment a ChosenTime handed over and how often it did.
struct RecordingChosenTimeView : ChosenTimeView {
    void showChosenTime(const ChosenTimeShown& shown) override {
        last = shown;
        ++calls;
    }
    // The verdict as the window's label reads it; empty before the first rebuild.
    QString verdict() const { return calls == 0 ? QString() : verdictText(last.verdict); }
    ChosenTimeShown last;
    int calls = 0;
};

// Keeps the last weekday a Weekday handed over and how often it did.
struct RecordingWeekdayView : WeekdayView {
    void showWeekday(const WeekdayShown& shown) override {
        last = shown;
        ++calls;
    }
    WeekdayShown last;
    int calls = 0;
};

// Sets TZ for one test (and tells the C library), restoring what was there afterwards.
class ScopedTz {
  public:
    explicit ScopedTz(const char* value) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        set(value);
    }
    ~ScopedTz() { set(saved_ ? saved_->c_str() : nullptr); }
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

    static void set(const char* value) {
        if (value)
            ::setenv("TZ", value, 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

  private:
    std::optional<std::string> saved_;
};

// The C library's UT for a local reading under the current TZ, letting it decide daylight time.
inline double mktimeUt(const DateFields& f) {
    std::tm tm{};
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    return fromSeconds(qint64(t) + 25569 * kSecondsPerDay);
}

inline SystemTime rule(int month, int dayOfWeek, int day, int hour, int minute = 0) {
    SystemTime t;
    t.wMonth = month;
    t.wDayOfWeek = dayOfWeek;
    t.wDay = day;
    t.wHour = hour;
    t.wMinute = minute;
    return t;
}

// India: +05:30 all year.
inline TimeZoneInformation kolkataRecord() {
    TimeZoneInformation r;
    r.Bias = -330;
    return r;
}

}  // namespace kd::test

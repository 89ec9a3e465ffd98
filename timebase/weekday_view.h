#pragma once

#include <QString>

namespace kd {

// The weekday of the displayed moment, as the window shows it.
struct WeekdayShown {
    int weekday = 0;  // 1 = Monday .. 7 = Sunday
    QString text;     // the label's abbreviation ("Mo.")
    QString picture;  // the ruling planet's picture file
};

// Where the weekday goes. The program's presenter writes the main window's controls; tests may
// record the values instead.
class WeekdayView {
  public:
    virtual ~WeekdayView() = default;
    virtual void showWeekday(const WeekdayShown& shown) = 0;
};

}  // namespace kd

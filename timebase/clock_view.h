#pragma once

#include <QString>

namespace kd {

// The three clock texts of one tick, as the window shows them.
struct ClockShown {
    QString date;         // the local date; empty in timetable mode
    QString time;         // the local time, or the chosen local moment in timetable mode
    QString gmt;          // "GMT " and the Universal Time
    bool chosen = false;  // the chosen moment, not the present (shown in blue)
};

// Where the clock goes. The program's presenter writes the main window's controls; tests may
// record the values instead.
class ClockView {
  public:
    virtual ~ClockView() = default;
    virtual void showClock(const ClockShown& shown) = 0;
};

}  // namespace kd

#include "engine/clock_presenter.h"

namespace kd {

void ClockPresenter::showClock(const ClockShown& shown) {
    display_.setText("LabelNowD", shown.date);
    display_.setText("LabelNowT", shown.time);
    display_.setText("labelgmt", shown.gmt);
    // The present keeps whatever colour the label has; closing the timetable turns it black.
    if (shown.chosen) display_.setForeColor("LabelNowT", kRgbBlue);
}

}  // namespace kd

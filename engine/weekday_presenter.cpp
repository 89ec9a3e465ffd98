/*
 * Passes a weekday's text and picture to the main window's display.
 */
#include "engine/weekday_presenter.h"

namespace kd {

void WeekdayPresenter::showWeekday(const WeekdayShown& shown) {
    display_.setText("LabelWochentag", shown.text);
    display_.setPicture("imgwochentag", shown.picture);
}

}  // namespace kd

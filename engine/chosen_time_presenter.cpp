/*
 * Writes only the verdict's text into the label; other shown fields go unused.
 */
#include "engine/chosen_time_presenter.h"

#include "timebase/daylight_rules.h"

namespace kd {

void ChosenTimePresenter::showChosenTime(const ChosenTimeShown& shown) {
    display_.setText("lblCurrentTimezone2", verdictText(shown.verdict));
}

}  // namespace kd

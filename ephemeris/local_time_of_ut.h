#pragma once

#include "base/app_state.h"
#include "timebase/time_zone_facade.h"

#include <QtGlobal>

namespace kd {

// The user's local wall-clock second of a UT second (both counted from 1899-12-30 00:00), for
// the labels of the moon event searches and the moon calendar. Inside the repeated autumn hour
// the second pass reads as standard time. The zone's rules come from the facade, which takes
// the transition dates of the year of state.chosenLocal; this sets chosenLocal to the UT
// reading first, so a caller that keeps a chosen moment sets it afterwards.
qint64 localSecondOfUt(const TimeZoneFacade& zone, AppState& state, qint64 utSecond);

// The UT second of a local wall-clock second: in the repeated autumn hour its first pass, in the
// spring gap the reading with the offset before the switch.
qint64 utSecondOfLocal(const TimeZoneFacade& zone, AppState& state, qint64 localSecond);

}  // namespace kd

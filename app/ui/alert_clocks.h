#pragma once

#include "app/ui/alert_service.h"

namespace kd {

// The file named by this environment variable, when set, holds whole seconds by which the alerts'
// wall clock is stepped from the moment the file changes: the script tests step the clock as a
// user or a time sync would, which they cannot do to the machine's clock.
inline constexpr const char* kClockStepFileVariable = "KALVORA_DAILY_CLOCK_STEP_FILE";

// The running program's clocks for the alerts: the system's UTC moved by startOffsetMs (what
// --at set) and by the step file, and a monotonic clock that stands while the machine sleeps.
AlertClocks programAlertClocks(qint64 startOffsetMs);

}  // namespace kd

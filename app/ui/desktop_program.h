#pragma once

#include "timebase/clock.h"

#include <QApplication>

namespace kd {

// Starts the windows of the program (main window first) and runs the event loop until the
// main window closes. The clock is the program's present local time (the system's, or --at's).
int runDesktop(QApplication& app, const Clock& clock);

}  // namespace kd

#pragma once

#include "base/user_data.h"
#include "timebase/clock.h"

#include <QApplication>

#include <functional>

namespace kd {

// Starts the windows of the program (main window first) and runs the event loop until the
// main window closes. The clock is the program's present local time (the system's, or --at's);
// chooseDatabases sets up the databases of this run. A second start only brings the running
// program's main window back and ends (exit code 0) before it chooses anything.
int runDesktop(QApplication& app, const Clock& clock,
               const std::function<OrteChoice()>& chooseDatabases);

}  // namespace kd

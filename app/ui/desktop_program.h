#pragma once

#include "base/user_data.h"
#include "timebase/clock.h"

#include <QApplication>

#include <QtGlobal>

#include <functional>
#include <optional>

namespace kd {

// Starts the windows of the program (main window first) and runs the event loop until the
// main window closes. The clock is the program's present local time (the system's, or --at's);
// chooseDatabases sets up the databases of this run. A second start only brings the running
// program's main window back and ends (exit code 0) before it chooses anything.
struct DesktopStart {
    bool inTray = false;  // --tray: hidden in the notification area from the start
    // --at: the local reading the program's clock started at, and the system's UTC (Unix
    // milliseconds) at that moment; the alerts' wall clock runs that far from the system's.
    std::optional<double> clockStartLocal;
    qint64 clockStartedWallMs = 0;
};

int runDesktop(QApplication& app, const Clock& clock,
               const std::function<OrteChoice()>& chooseDatabases, const DesktopStart& start = {});

}  // namespace kd

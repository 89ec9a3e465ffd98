#pragma once

#include "app/cli/given_options.h"

#include <QString>

#include <optional>

namespace kd {

// kalvora-daily [--tray] [--at "YYYY-MM-DD HH:MM:SS"]
struct WindowRequest {
    bool inTray = false;                    // hidden in the notification area from the start
    std::optional<double> clockStartLocal;  // --at: the local reading the clock starts at

    bool operator==(const WindowRequest&) const = default;
};

// The window's request from the options given, or the one-line German message of its refusal in
// *error.
std::optional<WindowRequest> readWindowRequest(const GivenOptions& line, QString* error);

}  // namespace kd

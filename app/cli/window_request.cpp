/*
 * Builds the window's request from the given options; a clock start that readClockStart refuses
 * yields no request and its message in *error.
 */
#include "app/cli/window_request.h"

#include "app/cli/start_options.h"

namespace kd {

std::optional<WindowRequest> readWindowRequest(const GivenOptions& line, QString* error) {
    WindowRequest request;
    request.inTray = line.has("tray");
    if (const auto refused = readClockStart(line, request.clockStartLocal)) {
        *error = *refused;
        return std::nullopt;
    }
    return request;
}

}  // namespace kd

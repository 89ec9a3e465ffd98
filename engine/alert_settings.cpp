/*
 * Lists the alerts switched on, in kAlerts order; empty when none are on.
 */
#include "engine/alert_settings.h"

namespace kd {

std::vector<Alert> AlertSettings::wantedAlerts() const {
    std::vector<Alert> alerts;
    for (const Alert alert : kAlerts) {
        if (wants(alert)) alerts.push_back(alert);
    }
    return alerts;
}

}  // namespace kd

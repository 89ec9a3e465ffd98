#include "engine/alert_settings.h"

namespace kd {

std::vector<AlertKind> AlertSettings::wantedKinds() const {
    std::vector<AlertKind> kinds;
    for (const AlertKind kind : kAllAlertKinds) {
        if (wants(kind)) kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace kd

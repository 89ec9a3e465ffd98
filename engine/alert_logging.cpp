#include "engine/alert_logging.h"

namespace kd {

Q_LOGGING_CATEGORY(lcAlerts, "kalvora.alerts", QtInfoMsg)

}  // namespace kd

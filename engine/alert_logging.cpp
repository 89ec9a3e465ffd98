/*
 * Defines lcAlerts; by default only warnings and more severe messages show.
 */
#include "engine/alert_logging.h"

namespace kd {

Q_LOGGING_CATEGORY(lcAlerts, "kalvora.alerts", QtWarningMsg)

}  // namespace kd

/*
 * Defines the settings category, enabled by default only for critical messages.
 */
#include "engine/logging.h"

namespace kd {

Q_LOGGING_CATEGORY(lcSettings, "kalvora.settings", QtCriticalMsg)

}  // namespace kd

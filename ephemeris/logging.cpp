/*
 * Defines the ephemeris log category, passing only critical messages by default.
 */
#include "ephemeris/logging.h"

namespace kd {

Q_LOGGING_CATEGORY(lcEphemeris, "kalvora.ephemeris", QtCriticalMsg)

}  // namespace kd

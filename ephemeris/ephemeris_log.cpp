#include "ephemeris/ephemeris_log.h"

namespace kd {

Q_LOGGING_CATEGORY(lcEphemeris, "kalvora.ephemeris",
                   QtCriticalMsg)  // warnings are shown only when switched on

}  // namespace kd

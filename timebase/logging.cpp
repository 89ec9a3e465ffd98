#include "timebase/logging.h"

namespace kd {

Q_LOGGING_CATEGORY(lcTime, "kalvora.time", QtCriticalMsg)

}  // namespace kd

#include "timebase/logging.h"

Q_LOGGING_CATEGORY(lcTime, "kalvora.time", QtCriticalMsg)

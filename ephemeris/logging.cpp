#include "ephemeris/logging.h"

Q_LOGGING_CATEGORY(lcEphemeris, "kalvora.ephemeris", QtCriticalMsg)

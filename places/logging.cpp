#include "places/logging.h"

Q_LOGGING_CATEGORY(lcPlaces, "kalvora.places", QtCriticalMsg)

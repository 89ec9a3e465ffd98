/*
 * Defines the places log category; by default only critical messages show.
 */
#include "places/logging.h"

namespace kd {

Q_LOGGING_CATEGORY(lcPlaces, "kalvora.places", QtCriticalMsg)

}  // namespace kd

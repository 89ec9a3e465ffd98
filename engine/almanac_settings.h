#pragma once

#include "base/settings_file.h"
#include "ephemeris/almanac.h"

#include <QString>

namespace kd {

// The almanac's settings from group [Almanach]: vocKlassisch (default false).
AlmanacSettings readAlmanacSettings();

}  // namespace kd

#pragma once

#include "ephemeris/almanac.h"

#include <QString>

namespace kd {

// The user's settings file: $XDG_CONFIG_HOME/kalvora-daily/kalvora-daily.conf (INI).
QString settingsFilePath();

// The almanac's settings from group [Almanach]: vocKlassisch (default false).
AlmanacSettings readAlmanacSettings();

}  // namespace kd

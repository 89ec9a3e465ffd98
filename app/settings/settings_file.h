#pragma once

#include <QString>

namespace kd {

// The one file of the settings the user chooses, in QSettings' INI form:
// $XDG_CONFIG_HOME/kalvora-daily/kalvora-daily.conf (~/.config/kalvora-daily/... by default).
// Each part of the program keeps its own group in it ([Berechnung], ...).
QString settingsFilePath();

}  // namespace kd

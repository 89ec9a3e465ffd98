#pragma once

#include <QString>

namespace kd {

// The file of every setting the user chooses: $XDG_CONFIG_HOME/kalvora-daily/kalvora-daily.conf
// (~/.config when XDG_CONFIG_HOME is unset), read and written as QSettings::IniFormat.
QString settingsFilePath();

}  // namespace kd

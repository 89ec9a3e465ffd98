#include "app/settings/settings_file.h"

#include <QStandardPaths>

namespace kd {

QString settingsFilePath() {
    // GenericConfigLocation honours $XDG_CONFIG_HOME and falls back to ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kalvora-daily/kalvora-daily.conf");
}

}  // namespace kd

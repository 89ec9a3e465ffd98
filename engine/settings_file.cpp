#include "engine/settings_file.h"

#include <QDir>
#include <QStandardPaths>

namespace kd {

QString settingsFilePath() {
    // GenericConfigLocation honours XDG_CONFIG_HOME and falls back to ~/.config.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("kalvora-daily/kalvora-daily.conf"));
}

}  // namespace kd

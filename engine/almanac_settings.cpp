#include "engine/almanac_settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace kd {

QString settingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kalvora-daily/kalvora-daily.conf");
}

AlmanacSettings readAlmanacSettings() {
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    AlmanacSettings almanac;
    almanac.vocClassical = settings.value(QStringLiteral("Almanach/vocKlassisch"), false).toBool();
    return almanac;
}

}  // namespace kd

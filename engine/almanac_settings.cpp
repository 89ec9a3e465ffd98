/*
 * Reads the classical void-of-course flag from group Almanach of the settings file, false when the
 * key is absent.
 */
#include "engine/almanac_settings.h"

#include <QSettings>

namespace kd {

AlmanacSettings readAlmanacSettings() {
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    AlmanacSettings almanac;
    almanac.vocClassical = settings.value(QStringLiteral("Almanach/vocKlassisch"), false).toBool();
    return almanac;
}

}  // namespace kd

#include "app/settings/user_settings_file.h"

#include "app/settings/setting_keys.h"
#include "app/settings/settings_texts.h"
#include "engine/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kd {
namespace {

StoredText storedText(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return {value.toStringList().join(QLatin1Char(',')), false};
    return {value.toString(), value.typeId() == QMetaType::QString};
}

// A file the program cannot read leaves every group at its defaults; the calculation and the
// alerts each say so, the alerts only when the file's form is broken.
std::vector<SettingsProblem> unreadableFile(const QString& file, QSettings::Status status) {
    std::vector<SettingsProblem> problems{
        {kCalculationGroup,
         CalculationSettingsText::tr(
             "Die Einstellungsdatei \"%1\" kann nicht gelesen werden; es gelten die Vorgaben.")
             .arg(file)}};
    if (status == QSettings::FormatError) {
        problems.push_back(
            {kAlertsGroup,
             AlertSettingsText::tr(
                 "Die Einstellungsdatei \"%1\" ist fehlerhaft; Erinnerungen bleiben aus.")
                 .arg(file)});
    }
    return problems;
}

}  // namespace

QStringList UserSettingsReading::problemTexts() const {
    QStringList texts;
    for (const SettingsProblem& problem : problems) texts << problem.text;
    return texts;
}

QStringList UserSettingsReading::problemsIn(const QString& group) const {
    QStringList texts;
    for (const SettingsProblem& problem : problems) {
        if (problem.group == group) texts << problem.text;
    }
    return texts;
}

UserSettingsReading readUserSettings(const QString& file) {
    UserSettingsReading reading;
    if (!QFileInfo::exists(file)) return reading;
    const QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        reading.problems = unreadableFile(file, ini.status());
    } else {
        for (const SettingKey& key : settingKeys()) {
            const QString path = key.group + QLatin1Char('/') + key.key;
            if (!ini.contains(path)) continue;
            const StoredText value = storedText(ini.value(path));
            if (key.take(value, reading.settings) || !key.badValue) continue;
            reading.problems.push_back({key.group, key.badValue(file, value.text)});
        }
    }
    for (const SettingsProblem& problem : reading.problems)
        qCWarning(lcSettings).noquote() << problem.text;
    return reading;
}

bool writeUserSettings(const QString& file, const UserSettings& settings, QString* error) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSettings ini(file, QSettings::IniFormat);
    for (const SettingKey& key : settingKeys())
        ini.setValue(key.group + QLatin1Char('/') + key.key, key.text(settings));
    ini.sync();
    if (ini.status() == QSettings::NoError) return true;
    qCWarning(lcSettings) << "cannot write" << file;
    if (error) {
        *error = CalculationSettingsText::tr(
                     "Die Einstellungen können nicht in \"%1\" gespeichert werden.")
                     .arg(file);
    }
    return false;
}

}  // namespace kd

#include "app/settings/user_settings_file.h"

#include "app/settings/setting_keys.h"
#include "app/settings/settings_file_text.h"
#include "app/settings/settings_texts.h"
#include "engine/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <optional>

namespace kd {
namespace {

StoredText storedText(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return {value.toStringList().join(QLatin1Char(',')), false};
    return {value.toString(), value.typeId() == QMetaType::QString};
}

// Qt's INI reader reads only files: the file's text without its comments is handed to it in a
// file of its own in a temporary folder, which also takes the lock file Qt makes beside it. The
// user's file is never opened by Qt, so it can neither wait on it nor change it.
struct IniScratch {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("kalvora-daily.conf"));
    bool ready = false;

    explicit IniScratch(const QByteArray& ini) {
        if (!folder.isValid()) return;
        QFile out(path);
        ready = out.open(QIODevice::WriteOnly) && out.write(ini) == ini.size() && out.flush();
    }
};

// Qt reads a group only when it is first asked for it and finds a fault there only then: every
// key is asked for before the status is looked at.
QSettings::Status statusOfWholeFile(QSettings& ini) {
    (void)ini.allKeys();
    return ini.status();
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

// Only a regular file is read, as every other file of the program: a folder, a FIFO or a device
// in its place is said once and the defaults stand.
SettingsProblem notARegularFile(const QString& file) {
    return {kCalculationGroup,
            CalculationSettingsText::tr("Die Einstellungsdatei \"%1\" ist keine gewöhnliche "
                                        "Datei; es gelten die Vorgaben.")
                .arg(file)};
}

void readKeys(const QString& file, const QSettings& ini, UserSettingsReading& reading) {
    for (const SettingKey& key : settingKeys()) {
        const QString path = key.group + QLatin1Char('/') + key.key;
        if (!ini.contains(path)) continue;
        const StoredText value = storedText(ini.value(path));
        if (key.take(value, reading.settings) || !key.badValue) continue;
        reading.problems.push_back({key.group, key.badValue(file, value.text)});
    }
}

bool failedSave(const QString& text, const QString& reason, QString* error) {
    qCWarning(lcSettings).noquote() << text << reason;
    if (error) *error = text;
    return false;
}

QString cannotSave(const QString& file) {
    return CalculationSettingsText::tr(
               "Die Einstellungen können nicht in \"%1\" gespeichert werden.")
        .arg(file);
}

// The file's text with every key of the table set to settings, or a message why there is none.
std::optional<QByteArray> textToSave(const QString& file, const SettingsFileText& old,
                                     const UserSettings& settings, QString* error) {
    const IniScratch scratch(old.ini);
    if (!scratch.ready) {
        failedSave(cannotSave(file), QStringLiteral("(no temporary file)"), error);
        return std::nullopt;
    }
    {
        QSettings ini(scratch.path, QSettings::IniFormat);
        // Qt would write back only what it understood of a broken file; the rest would be lost.
        if (statusOfWholeFile(ini) != QSettings::NoError) {
            failedSave(CalculationSettingsText::tr(
                           "Die Einstellungsdatei \"%1\" ist fehlerhaft; die Einstellungen "
                           "werden nicht gespeichert, damit nichts von ihr verloren geht.")
                           .arg(file),
                       QString(), error);
            return std::nullopt;
        }
        for (const SettingKey& key : settingKeys())
            ini.setValue(key.group + QLatin1Char('/') + key.key, key.text(settings));
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            failedSave(cannotSave(file), QStringLiteral("(temporary file not written)"), error);
            return std::nullopt;
        }
    }
    QFile written(scratch.path);
    if (!written.open(QIODevice::ReadOnly)) {
        failedSave(cannotSave(file), written.errorString(), error);
        return std::nullopt;
    }
    return withComments(written.readAll(), old.comments);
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
    const SettingsFileText text = readSettingsFileText(file);
    switch (text.state) {
        case SettingsFileText::State::Missing:
            return reading;
        case SettingsFileText::State::NotRegular:
            reading.problems.push_back(notARegularFile(file));
            break;
        case SettingsFileText::State::Unreadable:
            reading.problems = unreadableFile(file, QSettings::AccessError);
            break;
        case SettingsFileText::State::Read: {
            const IniScratch scratch(text.ini);
            if (!scratch.ready) {
                reading.problems = unreadableFile(file, QSettings::AccessError);
                break;
            }
            QSettings ini(scratch.path, QSettings::IniFormat);
            const QSettings::Status status = statusOfWholeFile(ini);
            if (status != QSettings::NoError) {
                reading.problems = unreadableFile(file, status);
            } else {
                readKeys(file, ini, reading);
            }
            break;
        }
    }
    for (const SettingsProblem& problem : reading.problems)
        qCWarning(lcSettings).noquote() << problem.text;
    return reading;
}

bool writeUserSettings(const QString& file, const UserSettings& settings, QString* error) {
    const SettingsFileText old = readSettingsFileText(file);
    if (old.state == SettingsFileText::State::NotRegular) {
        return failedSave(CalculationSettingsText::tr(
                              "Die Einstellungsdatei \"%1\" ist keine gewöhnliche Datei; die "
                              "Einstellungen werden nicht gespeichert.")
                              .arg(file),
                          QString(), error);
    }
    if (old.state == SettingsFileText::State::Unreadable)
        return failedSave(cannotSave(file), QStringLiteral("(not readable)"), error);
    const std::optional<QByteArray> text = textToSave(file, old, settings, error);
    if (!text) return false;
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return failedSave(cannotSave(file), QStringLiteral("(no folder)"), error);
    // Written beside the file and renamed over it only when the whole text is on the disk: a
    // save that fails leaves the file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(*text) != text->size() || !out.commit())
        return failedSave(cannotSave(file), out.errorString(), error);
    return true;
}

}  // namespace kd

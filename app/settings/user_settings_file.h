#pragma once

#include "engine/user_settings.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kd {

// A value of the file the program cannot use, or a file it cannot read, said in one German
// (translated) line; group names the part of the settings it concerns.
struct SettingsProblem {
    QString group;
    QString text;
};

struct UserSettingsReading {
    UserSettings settings;  // the defaults wherever the file holds no usable value
    std::vector<SettingsProblem> problems;

    QStringList problemTexts() const;
    QStringList problemsIn(const QString& group) const;
};

// Reads every key of the key table; a value the program cannot use is logged and named once in
// problems, and its default stands. The file itself is never changed by reading.
UserSettingsReading readUserSettings(const QString& file);

// Writes every key of the key table (the file's other groups and keys stay as they are). False
// with a message in *error when the file cannot be written.
bool writeUserSettings(const QString& file, const UserSettings& settings, QString* error);

}  // namespace kd

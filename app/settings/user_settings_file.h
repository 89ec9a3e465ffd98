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
// problems, and its default stands. Comment lines ("#", ";") and a byte-order mark are no
// settings; a file that is not a regular file is never opened for long, never waited on, and
// gives the defaults. The file itself is never changed by reading.
UserSettingsReading readUserSettings(const QString& file);

// Writes every key of the key table (the file's other groups, keys and comment lines stay). All
// or nothing: the new text replaces the file only once it is wholly written, so false (with a
// message in *error) means the file is as it was. A broken file or one that is not a regular
// file is not overwritten.
bool writeUserSettings(const QString& file, const UserSettings& settings, QString* error);

}  // namespace kd

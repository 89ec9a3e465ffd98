#pragma once

#include "engine/user_settings.h"

#include <QString>

#include <functional>
#include <vector>

namespace kd {

// A value as the settings file holds it. The INI form reads "a, b" as a list, which no key of
// the program is; such a value (or any other typed one, "@Rect(...)") is not plain text.
struct StoredText {
    QString text;  // as written; a list joined with ","
    bool plain = true;
};

enum class SettingType { Switch, Minutes, HouseLetter, AyanamsaNumber, ZodiacName };

// One key of the settings file and how the program reads and keeps it.
struct SettingKey {
    QString group;
    QString key;
    SettingType type;
    QString defaultText;  // what the program uses while the file does not name the key
    // Takes a stored value into the settings; false when the program cannot use it, and the
    // default stands.
    std::function<bool(const StoredText& value, UserSettings& settings)> take;
    // The value as the file keeps it.
    std::function<QString(const UserSettings& settings)> text;
    // The one message (German, translated) for a value take refused; null for a key whose
    // every value is taken.
    std::function<QString(const QString& file, const QString& value)> badValue;
};

// The groups of the file.
inline const QString kCalculationGroup = QStringLiteral("Berechnung");
inline const QString kAlmanacGroup = QStringLiteral("Almanach");
inline const QString kAlertsGroup = QStringLiteral("Erinnerungen");
inline const QString kMoonCalendarGroup = QStringLiteral("Mondkalender");

// Every key the program reads from or writes to the settings file, in the file's order.
const std::vector<SettingKey>& settingKeys();

}  // namespace kd

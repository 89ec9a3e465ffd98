#pragma once

#include "app/settings/user_settings_file.h"
#include "engine/user_settings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kd {

// The settings of the running program: read from the file once when made, and replaced only by
// save, which every settings window calls. Whoever follows them is handed each saved value.
class SettingsStore {
  public:
    explicit SettingsStore(QString file);

    const QString& file() const { return file_; }
    const UserSettings& value() const { return value_; }
    // What the file held at start that cannot be used, said once by whoever starts the program.
    const UserSettingsReading& reading() const { return reading_; }

    // Writes every key of next. When the file cannot be written, false with the message in
    // *error, and the value and the file stay as they were; else next is the value and every
    // follower gets it.
    bool save(const UserSettings& next, QString* error);

    // Called with every saved value, in the order the followers came.
    void follow(std::function<void(const UserSettings&)> follower);

  private:
    QString file_;
    UserSettingsReading reading_;
    UserSettings value_;
    std::vector<std::function<void(const UserSettings&)>> followers_;
};

}  // namespace kd

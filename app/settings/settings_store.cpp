/*
 * Keeps the program's settings. They are made from the file once, with value_ copied from what was
 * read, and changed only by a save that wrote the file, after which followers hear of it in order.
 */
#include "app/settings/settings_store.h"

#include <utility>

namespace kd {

SettingsStore::SettingsStore(QString file)
    : file_(std::move(file)), reading_(readUserSettings(file_)), value_(reading_.settings) {}

bool SettingsStore::save(const UserSettings& next, QString* error) {
    if (!writeUserSettings(file_, next, error)) return false;
    value_ = next;
    for (const auto& follower : followers_) follower(value_);
    return true;
}

void SettingsStore::follow(std::function<void(const UserSettings&)> follower) {
    followers_.push_back(std::move(follower));
}

}  // namespace kd

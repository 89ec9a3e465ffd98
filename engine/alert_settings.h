#pragma once

#include "engine/alert_event.h"

#include <QString>
#include <QStringList>

#include <array>

class QSettings;

namespace kd {

// What the user wants to be told, and how long in advance. Everything is off by default.
struct AlertSettings {
    static constexpr int kMaxLeadMinutes = 1440;

    std::array<bool, kAlerts.size()> on{};  // by the alert's place in kAlerts
    int leadMinutes = 0;                    // 0..1440

    bool wants(Alert alert) const {
        const size_t i = alertPosition(alert);
        return i < on.size() && on[i];
    }
    void set(Alert alert, bool value) {
        if (const size_t i = alertPosition(alert); i < on.size()) on[i] = value;
    }
    std::vector<Alert> wantedAlerts() const;
    bool anyWanted() const { return !wantedAlerts().empty(); }

    bool operator==(const AlertSettings&) const = default;
};

// The group of the settings file that holds them.
inline constexpr const char* kAlertSettingsGroup = "Erinnerungen";
inline constexpr const char* kLeadMinutesKey = "vorlaufMinuten";

// Reads [Erinnerungen] of the settings file. A value that is no "true"/"false", or no whole number
// of minutes from 0 to 1440, counts as off (0 minutes); problems gets one line for each.
AlertSettings readAlertSettings(QSettings& file, QStringList* problems = nullptr);

// Writes every key of [Erinnerungen]; false with a message when the file cannot be written.
bool writeAlertSettings(QSettings& file, const AlertSettings& settings, QString* error = nullptr);

}  // namespace kd

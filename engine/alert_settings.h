#pragma once

#include "engine/alert_event.h"

#include <array>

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

}  // namespace kd

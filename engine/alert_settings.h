#pragma once

#include "engine/alert_event.h"

#include <array>

namespace kd {

// What the user wants to be told, and how long in advance. Everything is off by default.
struct AlertSettings {
    static constexpr int kMaxLeadMinutes = 1440;

    std::array<bool, std::size(kAllAlertKinds)> on{};  // by AlertKind
    int leadMinutes = 0;                               // 0..1440

    bool wants(AlertKind kind) const { return on[size_t(kind)]; }
    void set(AlertKind kind, bool value) { on[size_t(kind)] = value; }
    std::vector<AlertKind> wantedKinds() const;
    bool anyWanted() const { return !wantedKinds().empty(); }

    bool operator==(const AlertSettings&) const = default;
};

}  // namespace kd

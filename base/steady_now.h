#pragma once

#include <chrono>

namespace kd {

// The present of a steady clock, as the file checks go by it: replaceable, so that a test can
// step over an interval without waiting for it.
using SteadyNow = std::chrono::steady_clock::time_point (*)();

inline std::chrono::steady_clock::time_point realSteadyNow() {
    return std::chrono::steady_clock::now();
}

// Lets a check run at most once an interval of a steady clock: asking a file watch is a system
// call, and the readers ask far more often than a change needs noticing. A clock set back, as
// tests do, lets it run at once.
class AtMostOncePer {
  public:
    explicit AtMostOncePer(std::chrono::steady_clock::duration interval) : interval_(interval) {}

    // Whether the check is due at this moment; if so, it counts as run now.
    bool due(std::chrono::steady_clock::time_point now) {
        if (now >= last_ && now - last_ < interval_) return false;
        last_ = now;
        return true;
    }
    // The check ran now by other means (a fresh look).
    void ranAt(std::chrono::steady_clock::time_point now) { last_ = now; }

  private:
    std::chrono::steady_clock::duration interval_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace kd

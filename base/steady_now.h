#pragma once

#include <chrono>

namespace kd {

// The present of a steady clock, as the file checks go by it: replaceable, so that a test can
// step over an interval without waiting for it.
using SteadyNow = std::chrono::steady_clock::time_point (*)();

inline std::chrono::steady_clock::time_point realSteadyNow() {
    return std::chrono::steady_clock::now();
}

}  // namespace kd

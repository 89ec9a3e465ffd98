#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace kd {

// A value of the Moon at a whole second whose changes of sign are events (the declination's
// speed at its extremes, the ecliptic latitude at the nodes); none when the library gave no
// position (the function keeps its text).
using SignedValueAt = std::function<std::optional<double>(qint64 second)>;

struct SignChange {
    qint64 second = 0;    // the first whole second at or after the crossing
    bool rising = false;  // from below 0 to 0 and above; else from above 0 to 0 and below
};

// Every change of sign of the value at from <= s < to, in time order. The value is sampled every
// step seconds (shorter than the time between two changes), and each change is then settled to
// the whole second by secant steps and halvings on the value itself. False when a sample failed.
bool findSignChanges(const SignedValueAt& value, qint64 from, qint64 to, qint64 step,
                     std::vector<SignChange>& out);

}  // namespace kd

#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

namespace kd {

// What a search sees at one whole second: whether the event has happened by then (switched),
// and a number that crosses zero near where it happens (the speed, the distance to a sign's
// boundary) to aim the next guess with.
struct SwitchSample {
    double value = 0;
    bool switched = false;
};

// None when the library gave no position; the probe keeps its text.
using SwitchProbe = std::function<std::optional<SwitchSample>(qint64 second)>;

// The first whole second after lo at which the probe has switched, where it has not at lo, has
// at hi, and switches once in between. Secant steps on the values (the Illinois rule keeps them
// from stalling on one side), every third step a halving, until the two seconds are neighbours.
// None when a probe fails.
std::optional<qint64> firstSwitchedSecond(const SwitchProbe& probe, qint64 lo, SwitchSample atLo,
                                          qint64 hi, SwitchSample atHi);

}  // namespace kd

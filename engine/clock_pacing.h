#pragma once

namespace kd {

// Milliseconds from a clock reading (a date-time value) to the next whole or half second,
// 1..500. The clock labels show whole seconds; waking at each half second catches the change of
// the shown second whether the reading is rounded or cut to the second.
int msToNextHalfSecond(double nowLocal);

}  // namespace kd

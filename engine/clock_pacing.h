#pragma once

namespace kd {

// Milliseconds from a clock reading (a date-time value) to the next whole or half second,
// 1..500. The clock labels show whole seconds; waking at each half second catches the change of
// the shown second whether the reading is rounded or cut to the second.
int msToNextHalfSecond(double nowLocal);

// The steady passes carried by the clock's ticks: the clock wakes once a second anyway, so a
// pass on every third of its ticks costs no wake-up, no paint and no round trip to the display
// of its own, where the scheduler's timer would bring all three at a moment of its own.
class PassesOnClockTicks {
  public:
    // The clock ticks once a second; the steady passes come every three seconds.
    static constexpr int kTicksPerPass = 3;

    // From now on the ticks carry the passes; the next is due in the milliseconds given (what
    // the scheduler's timer had left). It runs on the first tick at or after that moment.
    void start(int msToNextPass);
    // One tick of the clock; true when it is the one to run the next pass.
    bool tick();

  private:
    int ticksSincePass_ = 0;
};

}  // namespace kd

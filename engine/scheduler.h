#pragma once

#include "base/app_state.h"
#include "engine/moon_event_searches.h"
#include "engine/pass_runner.h"
#include "timebase/weekday.h"

#include <cstdint>

namespace kd {

// The calculation scheduler's steps without the timer: step 0 a pass and the weekday, step 1 back
// to the short interval, steps 2 to 4 the three moon event searches, from step 5 on a pass and
// the weekday every 3000 ms (both only in live mode). Step 0 also takes the short interval, so
// that after the timetable has restarted the sequence the searches follow its pass at once.
class Scheduler {
  public:
    static constexpr int kStartupIntervalMs = 10;
    static constexpr int kSteadyIntervalMs = 3000;
    // From this step on every step is a pass and the weekday.
    static constexpr std::int64_t kFirstSteadyStep = 5;

    // The passes use the options as they are at each tick.
    Scheduler(AppState& state, PassRunner& pass, Weekday& weekday, MoonEventSearches& searches,
              const CalculationOptions& options);

    // One tick; gives the timer interval to use from now on.
    int tick(int currentIntervalMs);
    // Whether every tick from now on is a pass of live mode, one every kSteadyIntervalMs: the
    // start-up steps and their searches are done and the display follows the clock.
    bool steadyLive() const { return state_.liveMode && state_.calcStep >= kFirstSteadyStep; }

  private:
    AppState& state_;
    PassRunner& pass_;
    Weekday& weekday_;
    MoonEventSearches& searches_;
    const CalculationOptions& options_;
};

}  // namespace kd

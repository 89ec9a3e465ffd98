#include "engine/scheduler.h"

#include "engine/location_mirror.h"

namespace kd {

Scheduler::Scheduler(AppState& state, PassRunner& pass, Weekday& weekday,
                     MoonEventSearches& searches, const CalculationOptions& options)
    : state_(state), pass_(pass), weekday_(weekday), searches_(searches), options_(options) {}

int Scheduler::tick(int interval) {
    switch (state_.calcStep) {
        case 1:
            interval = kStartupIntervalMs;
            break;
        case 2:
            searches_.mondphasenendeber();
            break;
        case 3:
            searches_.mondwechselber();
            break;
        case 4:
            searches_.konstellationwechselber();
            interval = kSteadyIntervalMs;
            break;
        default:  // 0 and the steady state
            if (state_.liveMode) {
                pass_.berechnen(options_, housePlaceOf(state_));
                weekday_.wochentagber();
            }
            // After the timetable has set the step back to 0 the interval is still the steady
            // one; the three searches must follow this pass at once, not a period later.
            if (state_.calcStep == 0) interval = kStartupIntervalMs;
            break;
    }
    ++state_.calcStep;
    return interval;
}

}  // namespace kd

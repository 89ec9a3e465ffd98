#pragma once

#include "base/app_state.h"
#include "base/daily_display.h"
#include "ephemeris/moon_event_searches.h"

#include <array>

namespace kd {

// The calculation pass "berechnen": positions of the thirteen bodies, the Moon's sign-change
// target, lunar phase, sidereal Moon and nakshatra, then the houses and the house of each body.
// Everything goes into AppState and the main window's controls.
class CalculationPass {
public:
    CalculationPass(AppState& state, DailyDisplay& display, MoonEventSearches& searches);

    void berechnen();
    void haeuserber();
    void hausposber();

    // Cusp sign indices of the last pass (they choose the cusp pictures).
    const std::array<int, 13>& cuspSign() const { return cuspSign_; }

private:
    bool computePositions();  // false after "Illegal Date"
    void computeLunarValues();

    AppState& state_;
    DailyDisplay& display_;
    MoonEventSearches& searches_;
    std::array<int, 13> cuspSign_{};
};

}  // namespace kd

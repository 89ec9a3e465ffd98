#pragma once

#include "base/app_state.h"
#include "base/daily_display.h"
#include "ephemeris/moon_change_finder.h"
#include "ephemeris/moon_event_searches.h"
#include "timebase/chosen_time.h"

#include <functional>

namespace kd {

// One moment a search asked the library for: its Julian day on the sampled time scale (UT, or
// ephemeris time with "et_flag").
struct SearchSample {
    double jd = 0;
};

// The three moon event searches as one algorithm with three settings. Each starts at the present
// second in UT and finds, with MoonChangeFinder, the first whole second at which the main window
// shows the next sign, nakshatra or phase step; only then is that second turned into local wall
// time, for its label and for the chosen moment, which stays at the found moment.
class MoonEventSearch : public MoonEventSearches {
  public:
    MoonEventSearch(AppState& state, ChosenTime& chosen, DailyDisplay& display);

    void mondwechselber() override;
    void konstellationwechselber() override;
    void mondphasenendeber() override;
    void setOptions(const CalculationOptions& options) override { options_ = options; }

    // Sees every moment a search samples, in order (the benchmark replays them on the bare
    // library). Empty by default.
    void setSampleObserver(std::function<void(const SearchSample&)> observer);

    struct Setting;

  private:
    void run(const Setting& setting);

    AppState& state_;
    ChosenTime& chosen_;
    DailyDisplay& display_;
    CalculationOptions options_;
    std::function<void(const SearchSample&)> observer_;
};

}  // namespace kd

#pragma once

#include "base/app_state.h"
#include "ephemeris/moon_change_finder.h"
#include "ephemeris/moon_event_searches.h"
#include "ephemeris/moon_event_view.h"
#include "timebase/chosen_time.h"

#include <functional>

namespace kd {

// One moment a search asked the library for: its Julian day on the sampled time scale (UT, or
// ephemeris time with CalculationOptions::ephemerisTime).
struct SearchSample {
    double jd = 0;
};

// The three moon event searches as one algorithm with three settings. Each starts at the present
// second in UT and finds, with MoonChangeFinder, the first whole second at which the main window
// shows the next sign, nakshatra or phase step; only then is that second turned into local wall
// time, for its label's text and for the chosen moment, which stays at the found moment. What it
// found, or why it found nothing, goes to a view. The options are those in use when a search
// starts (the engine's one value, seen through the reference).
class MoonEventSearch : public MoonEventSearches {
  public:
    MoonEventSearch(AppState& state, ChosenTime& chosen, MoonEventView& view,
                    const CalculationOptions& options);

    void mondwechselber() override;
    void konstellationwechselber() override;
    void mondphasenendeber() override;
    QString lastProblem() const override { return lastProblem_; }

    // Sees every moment a search samples, in order (the benchmark replays them on the bare
    // library). Empty by default.
    void setSampleObserver(std::function<void(const SearchSample&)> observer);

    struct Setting;

  private:
    void run(const Setting& setting);
    // A search that found no second: its text is blanked and the view learns why.
    void fail(const Setting& setting, const MoonChangeFinder::Result& found);

    AppState& state_;
    ChosenTime& chosen_;
    MoonEventView& view_;
    const CalculationOptions& options_;
    std::function<void(const SearchSample&)> observer_;
    QString lastProblem_;
};

}  // namespace kd

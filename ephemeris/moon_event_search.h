#pragma once

#include "base/app_state.h"
#include "base/daily_display.h"
#include "ephemeris/moon_event_searches.h"
#include "timebase/chosen_time.h"

#include <functional>

namespace kd {

// One moment a search handed to the library: the date and the hour of the chosen moment in UT.
struct SearchSample {
    int year = 0;
    int month = 0;
    int day = 0;
    double hour = 0;
};

// The three moon event searches as one algorithm with three settings. Each walks the chosen
// moment forward from the present in hour, minute and second steps, measuring its quantity in
// whole arcseconds at every step, and writes the first whole second at which the quantity has
// reached its end value into its label. The chosen moment stays at the found moment.
class MoonEventSearch : public MoonEventSearches {
  public:
    MoonEventSearch(AppState& state, ChosenTime& chosen, DailyDisplay& display);

    void mondwechselber() override;
    void konstellationwechselber() override;
    void mondphasenendeber() override;

    // Sees every moment a search samples, in order (the benchmark replays them on the bare
    // library). Empty by default.
    void setSampleObserver(std::function<void(const SearchSample&)> observer);

    struct Setting;

  private:
    void run(const Setting& setting);

    AppState& state_;
    ChosenTime& chosen_;
    DailyDisplay& display_;
    std::function<void(const SearchSample&)> observer_;
};

}  // namespace kd

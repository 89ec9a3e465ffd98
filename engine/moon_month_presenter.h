#pragma once

#include "base/app_state.h"
#include "engine/moon_month.h"
#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"

#include <QDate>

namespace kd {

// Where the month goes: the "Mondkalender" window paints it; tests may record it.
class MoonMonthView {
  public:
    virtual ~MoonMonthView() = default;
    virtual void showMonth(const MoonMonth& month) = 0;
};

// Chooses the month the window shows and computes it for the current location, the user's zone
// and zodiac (the calculation options'). It starts at the month of the clock's local day, steps by
// whole months, and computes again only when something the month depends on changed: the month, the
// location, the calculation options, the zodiac or the local day (today's mark).
class MoonMonthPresenter {
  public:
    // state, clock, zone and options are the main window's own and outlive the presenter.
    MoonMonthPresenter(const AppState& state, const Clock& clock, const TimeZoneFacade& zone,
                       const CalculationOptions& options, MoonMonthView& view);

    // Shows the month again when what it depends on changed since the last look.
    void look();
    // Steps by months (negative: back) and shows that month.
    void step(int months);
    // Back to the month of today.
    void showToday();

    const MoonMonth& month() const { return month_; }
    // The local day of the clock.
    QDate today() const;

  private:
    MoonMonthRequest wanted() const;

    const AppState& state_;
    const Clock& clock_;
    const TimeZoneFacade& zone_;
    const CalculationOptions& options_;
    MoonMonthView& view_;
    int year_ = 2000;
    int monthNumber_ = 1;
    MoonMonth month_;
    bool shown_ = false;
};

}  // namespace kd

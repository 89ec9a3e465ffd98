#pragma once

#include "base/daily_display.h"
#include "ephemeris/moon_event_view.h"

namespace kd {

// Writes a moon event search's result into the main window: "labelmondwechsel" (sign),
// "labelkonstellationwechsel" (nakshatra) or "labelmondphasenende" (phase step). A found moment
// shows its text and clears the tooltip; a failed search blanks the label, so no earlier time
// stays standing, puts the reason in its tooltip and logs it.
class MoonEventPresenter : public MoonEventView {
  public:
    explicit MoonEventPresenter(DailyDisplay& display) : display_(display) {}
    void showMoonEvent(const MoonEventFound& found) override;

  private:
    DailyDisplay& display_;
};

}  // namespace kd

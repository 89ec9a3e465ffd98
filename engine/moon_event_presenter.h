#pragma once

#include "base/daily_display.h"
#include "engine/moon_event_view.h"

#include <map>

namespace kd {

// Writes a moon event search's result into the main window: "labelmondwechsel" (sign),
// "labelkonstellationwechsel" (nakshatra) or "labelmondphasenende" (phase step). A found moment
// shows its text and clears the tooltip; a failed search blanks the label, so no earlier time
// stays standing, puts the reason in its tooltip and logs it. It keeps what it showed last of each
// kind: the searched texts live here, not in the program's state.
class MoonEventPresenter : public MoonEventView {
  public:
    explicit MoonEventPresenter(DailyDisplay& display) : display_(display) {}
    void showMoonEvent(const MoonEventFound& found) override;

    // What the window shows for the kind since its last search; none before the first.
    const MoonEventFound* shown(EventKind kind) const;

  private:
    DailyDisplay& display_;
    std::map<EventKind, MoonEventFound> shown_;
};

}  // namespace kd

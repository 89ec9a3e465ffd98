#pragma once

#include "base/app_state.h"
#include "engine/moon_event_searches.h"
#include "engine/moon_event_view.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/event_ends.h"
#include "ephemeris/moon_event_search.h"
#include "timebase/chosen_time.h"

#include <QString>

#include <functional>

namespace kd {

// The main window's three moon event searches: each runs the search (searchMoonEvent) from the
// present second in UT for the end the last pass left in force, and, being the window's, moves
// the chosen moment to the found second (the timetable opens there); only then is that second
// turned into local wall time, for its label's text. What it found, or why it found nothing,
// goes to a view, which keeps what is shown. The options are those in use when a search starts
// (the engine's one value, seen through the reference).
class MoonSearchRunner : public MoonEventSearches {
  public:
    MoonSearchRunner(AppState& state, ChosenTime& chosen, MoonEventView& view,
                     const CalculationOptions& options, const EventEnds& ends);

    void mondwechselber() override;
    void konstellationwechselber() override;
    void mondphasenendeber() override;
    QString lastProblem() const override { return lastProblem_; }

    // Sees every moment a search samples, in order. Empty by default.
    void setSampleObserver(std::function<void(const SearchSample&)> observer);

  private:
    void run(EventKind kind, std::int32_t endValue);
    // A search that found no second: the view learns why and blanks what it showed.
    void fail(EventKind kind, const QString& reason);

    AppState& state_;
    ChosenTime& chosen_;
    MoonEventView& view_;
    const CalculationOptions& options_;
    const EventEnds& ends_;
    std::function<void(const SearchSample&)> observer_;
    QString lastProblem_;
};

}  // namespace kd

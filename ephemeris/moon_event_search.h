#pragma once

#include "base/app_state.h"
#include "base/ut_moment.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/event_ends.h"
#include "ephemeris/moon_change_finder.h"
#include "ephemeris/moon_event_searches.h"
#include "ephemeris/moon_event_view.h"
#include "timebase/chosen_time.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace kd {

// One moment a search asked the library for: its Julian day (UT).
struct SearchSample {
    double jd = 0;
};

// What a search for the Moon's next event found: the first whole second at which the main window
// shows the sign, nakshatra or phase step after the one ending at the end value, or why there is
// none.
struct MoonEventSearchResult {
    std::optional<UtMoment> found;
    QString problem;  // why no second was found, in the user's language; empty when found
};

// The search itself: from a whole second of UT on, with MoonChangeFinder. It reads and writes
// nothing else, so the same arguments always give the same result. The observer sees every moment
// the search samples, in order (the benchmark replays them on the bare library).
MoonEventSearchResult searchMoonEvent(
    EventKind kind, std::int32_t endValue, qint64 fromUtSecond,
    const CalculationOptions& options,
    const std::function<void(const SearchSample&)>& observer = {});

// The main window's three moon event searches: each searches from the present second in UT for
// the end the last pass left in force, and moves the chosen moment to the found second (the
// timetable opens there); only then is that second turned into local wall time, for its label's
// text. What it found, or why it found nothing, goes to a view. The options are those in use when
// a search starts (the engine's one value, seen through the reference).
class MoonEventSearch : public MoonEventSearches {
  public:
    MoonEventSearch(AppState& state, ChosenTime& chosen, MoonEventView& view,
                    const CalculationOptions& options, const EventEnds& ends);

    void mondwechselber() override;
    void konstellationwechselber() override;
    void mondphasenendeber() override;
    QString lastProblem() const override { return lastProblem_; }

    // Sees every moment a search samples, in order. Empty by default.
    void setSampleObserver(std::function<void(const SearchSample&)> observer);

    struct Setting;

  private:
    void run(const Setting& setting);
    // A search that found no second: its text is blanked and the view learns why.
    void fail(const Setting& setting, const QString& reason);

    AppState& state_;
    ChosenTime& chosen_;
    MoonEventView& view_;
    const CalculationOptions& options_;
    const EventEnds& ends_;
    std::function<void(const SearchSample&)> observer_;
    QString lastProblem_;
};

}  // namespace kd

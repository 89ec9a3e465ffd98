#pragma once

#include "base/app_state.h"
#include "base/geo_position.h"
#include "engine/moon_event_searches.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/compute_pass.h"
#include "ephemeris/event_ends.h"
#include "ephemeris/pass_result.h"
#include "ephemeris/pass_view.h"

#include <QString>

#include <optional>

namespace kd {

// The main window's calculation pass "berechnen": computes the moment in force (the clock's in
// live mode, else the chosen one), shows the result, and in the steady state starts the Moon
// searches whose event moved on since the pass before. A problem with the ephemeris files is
// shown once, not at every tick of the clock; the window then keeps the last pass.
class PassRunner {
  public:
    // The searches look for the ends this runner keeps in `ends`.
    PassRunner(AppState& state, PassView& view, MoonEventSearches& searches, EventEnds& ends);

    // False when nothing was computed: "Illegal Date", or a moment or body the ephemeris files
    // cannot give (then problem() says why).
    bool berechnen(const CalculationOptions& options, const std::optional<GeoPosition>& place);
    // The same pass with a new calculation setting: every search starts again, as a target may
    // keep its end value yet move in time (a new ayanamsa moves the nakshatra's boundaries).
    bool recompute(const CalculationOptions& options, const std::optional<GeoPosition>& place);
    // The houses of the last pass at another place (none: blank houses); nothing before a pass.
    void haeuserber(const CalculationOptions& options, const std::optional<GeoPosition>& place);

    // The last computed pass; none before the first.
    const std::optional<PassResult>& last() const { return last_; }
    // The values of the last computed pass; all zero before the first.
    const PassResult& result() const;
    // Why the last pass could not use the ephemeris files; empty after a computed pass.
    const QString& problem() const { return problem_; }

  private:
    void report(const PassFailure& failure);
    bool compute(const CalculationOptions& options, const std::optional<GeoPosition>& place,
                 bool searchAll);
    void startSearchesOfMovedEvents(const PassResult& result, bool searchAll);
    void showHouses(const PassResult& result);

    AppState& state_;
    PassView& view_;
    MoonEventSearches& searches_;
    EventEnds& ends_;
    std::optional<PassResult> last_;
    PassResult first_;  // what the first pass is computed into, until one computed
    QString problem_;
};

}  // namespace kd

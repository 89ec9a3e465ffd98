#pragma once

#include "base/app_state.h"
#include "base/geo_position.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/moon_event_searches.h"
#include "ephemeris/pass_result.h"
#include "ephemeris/pass_view.h"
#include "ephemeris/swe_api.h"

#include <QString>

#include <optional>

namespace kd {

// The calculation pass "berechnen": positions of the thirteen bodies, the Moon's sign-change
// target, lunar phase, sidereal Moon and nakshatra, then the houses and the house of each body.
// The values go into AppState and the result; the view shows them. The options and the place of
// the houses are arguments of each pass; without a place (a stored location no real place has)
// the houses are cleared.
class CalculationPass {
  public:
    CalculationPass(AppState& state, PassView& view, MoonEventSearches& searches);

    // False when nothing was computed: "Illegal Date", or a moment or body the ephemeris files
    // cannot give (then problem() says why; the window keeps the last pass).
    bool berechnen(const CalculationOptions& options, const std::optional<GeoPosition>& place);
    void haeuserber(const CalculationOptions& options, const std::optional<GeoPosition>& place);
    void hausposber();

    // The values of the last pass.
    const PassResult& result() const { return result_; }
    // Why the last pass could not use the ephemeris files; empty after a computed pass.
    const QString& problem() const { return problem_; }

  private:
    // False after "Illegal Date" or an ephemeris problem.
    bool computePositions(const CalculationOptions& options);
    void computeLunarValues(const CalculationOptions& options,
                            const std::optional<GeoPosition>& place);
    void reportProblem(const swe::Status& status, double jdEt, const QString& folder);

    AppState& state_;
    PassView& view_;
    MoonEventSearches& searches_;
    PassResult result_;
    QString problem_;
    std::optional<std::optional<swe::FileSpan>>
        span_;              // the files' span, read at the first problem
    QString filesProblem_;  // what that reading found wrong with the files
};

}  // namespace kd

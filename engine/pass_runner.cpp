#include "engine/pass_runner.h"

namespace kd {
namespace {

// From the fifth step on the scheduler no longer runs the three searches itself.
constexpr std::int64_t kLastStartupStep = 4;

}  // namespace

PassRunner::PassRunner(AppState& state, PassView& view, MoonEventSearches& searches,
                       EventEnds& ends)
    : state_(state), view_(view), searches_(searches), ends_(ends) {}

bool PassRunner::berechnen(const CalculationOptions& options,
                           const std::optional<GeoPosition>& place) {
    return compute(options, place, false);
}

bool PassRunner::recompute(const CalculationOptions& options,
                           const std::optional<GeoPosition>& place) {
    return compute(options, place, true);
}

bool PassRunner::compute(const CalculationOptions& options, const std::optional<GeoPosition>& place,
                         bool searchAll) {
    if (!state_.liveMode) state_.calcTime = state_.chosenUtc;
    // Every pass after the first is written over the one before: a failing pass leaves it as
    // it was.
    PassResult& into = last_ ? *last_ : first_;
    const PassFailure failure = computePassInto(into, state_.calcTime, options, place);
    if (failure.failed()) {
        report(failure);
        return false;
    }
    if (!last_) last_.emplace(std::move(first_));
    problem_.clear();
    startSearchesOfMovedEvents(*last_, searchAll);
    view_.showPositions(*last_);
    showHouses(*last_);
    return true;
}

const PassResult& PassRunner::result() const {
    static const PassResult none;
    return last_ ? *last_ : none;
}

void PassRunner::haeuserber(const CalculationOptions& options,
                            const std::optional<GeoPosition>& place) {
    if (!last_) return;
    computeHouses(*last_, options, place);
    showHouses(*last_);
}

void PassRunner::report(const PassFailure& failure) {
    if (failure.problem == PassProblem::IllegalDate) {
        // The displays keep the previous pass; the box comes at every such pass.
        problem_.clear();
        view_.showMessage(failure.text);
        return;
    }
    // Once, not at every pass: the clock would otherwise open a new box every three seconds.
    if (failure.text == problem_) return;
    problem_ = failure.text;
    view_.showMessage(problem_);
}

void PassRunner::startSearchesOfMovedEvents(const PassResult& result, bool searchAll) {
    const EventEnds before = ends_;
    ends_.moonSignEnd = result.moonSignEnd;
    // Without a phase step or nakshatra (elongation 0, sidereal 0") the end before stays.
    if (result.phaseEnd != 0) ends_.phaseEnd = result.phaseEnd;
    if (result.nakshatraEnd != 0) ends_.nakshatraEnd = result.nakshatraEnd;
    // Until then the scheduler's own steps run the three searches, with the options in force.
    if (state_.calcStep <= kLastStartupStep) return;
    if (searchAll || ends_.moonSignEnd != before.moonSignEnd) searches_.mondwechselber();
    if (searchAll || ends_.phaseEnd != before.phaseEnd) searches_.mondphasenendeber();
    if (searchAll || ends_.nakshatraEnd != before.nakshatraEnd) searches_.konstellationwechselber();
}

void PassRunner::showHouses(const PassResult& result) {
    // No houses for a place that cannot exist; the name label says why.
    if (result.hasHouses)
        view_.showHouses(result);
    else
        view_.clearHouses();
}

}  // namespace kd

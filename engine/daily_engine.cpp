/*
 * Builds every part of the engine around one AppState and one display, and passes the user's
 * settings on. Members are made in their declaration order, whatever the order of this list. So
 * the searches, built by the factory or else as a MoonSearchRunner, find options_, chosenTime_,
 * moonEventPresenter_ and ends_ already made.
 */
#include "engine/daily_engine.h"

#include "engine/location_mirror.h"
#include "engine/moon_search_runner.h"

namespace kd {

DailyEngine::DailyEngine(AppState& state, const Clock& clock, const ZoneSource& zone,
                         DailyDisplay& display, const SearchesFactory& factory)
    : state_(state),
      clock_(clock),
      display_(display),
      facade_(zone, clock),
      chosenTimePresenter_(display),
      chosenTime_(state, facade_, clock, chosenTimePresenter_),
      moonEventPresenter_(display),
      weekdayPresenter_(display),
      weekday_(state, clock, weekdayPresenter_),
      searches_(makeSearches(*this, factory)),
      presenter_(display),
      pass_(state, presenter_, *searches_, ends_),
      clockPresenter_(display),
      clockTick_(state, facade_, clock, clockPresenter_),
      scheduler_(state, pass_, weekday_, *searches_, options_),
      mirror_(state, display) {}

void DailyEngine::setUserSettings(const UserSettings& settings) {
    almanac_ = settings.almanac;
    // Unchanged calculation options stop here: the almanac settings are still taken, but no pass
    // is computed.
    if (settings.calculation == options_) return;
    options_ = settings.calculation;
    // Before the first pass there is nothing to bring up to date: the start computes with these.
    if (pass_.last()) pass_.recompute(options_, housePlaceOf(state_));
}

std::unique_ptr<MoonEventSearches> DailyEngine::makeSearches(DailyEngine& engine,
                                                             const SearchesFactory& factory) {
    // An empty factory and one that gives null both fall back to the program's own searches.
    if (factory) {
        if (auto searches = factory(engine)) return searches;
    }
    return std::make_unique<MoonSearchRunner>(engine.state(), engine.chosenTime(),
                                              engine.moonEventView(), engine.options(),
                                              engine.ends());
}

}  // namespace kd

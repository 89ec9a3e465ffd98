#include "engine/daily_engine.h"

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

void DailyEngine::setOptions(const CalculationOptions& options) {
    options_ = options;
}

void DailyEngine::setCalculationOptions(const CalculationOptions& options) {
    CalculationOptions chosen = options_;
    chosen.houseSystem = options.houseSystem;
    chosen.ayanamsa = options.ayanamsa;
    setOptions(chosen);
}

void DailyEngine::setUserSettings(const UserSettings& settings) {
    setCalculationOptions(settings.calculation);
    almanac_ = settings.almanac;
}

std::unique_ptr<MoonEventSearches> DailyEngine::makeSearches(DailyEngine& engine,
                                                             const SearchesFactory& factory) {
    if (factory) {
        if (auto searches = factory(engine)) return searches;
    }
    return std::make_unique<MoonSearchRunner>(engine.state(), engine.chosenTime(),
                                              engine.moonEventView(), engine.options(),
                                              engine.ends());
}

}  // namespace kd

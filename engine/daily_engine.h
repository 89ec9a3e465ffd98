#pragma once

#include "base/app_state.h"
#include "base/daily_display.h"
#include "engine/chosen_time_presenter.h"
#include "engine/clock_presenter.h"
#include "engine/location_mirror.h"
#include "engine/moon_event_presenter.h"
#include "engine/moon_event_searches.h"
#include "engine/pass_presenter.h"
#include "engine/pass_runner.h"
#include "engine/scheduler.h"
#include "engine/user_settings.h"
#include "engine/weekday_presenter.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/event_ends.h"
#include "timebase/chosen_time.h"
#include "timebase/clock.h"
#include "timebase/clock_tick.h"
#include "timebase/time_zone_facade.h"
#include "timebase/weekday.h"
#include "timebase/zone_record.h"

#include <functional>
#include <memory>

namespace kd {

// Everything the main window's timers drive, without the window: time zone facade, chosen time,
// weekday, calculation pass, moon event searches, clock tick, scheduler and location mirror,
// all wired to one AppState and one display.
class DailyEngine {
  public:
    // Makes the moon event searches. It may use state(), clock(), display(), options(), facade(),
    // chosenTime(), moonEventView() and ends(); the rest of the engine is built after it. Empty (or
    // giving null): the program's own searches, MoonSearchRunner.
    using SearchesFactory = std::function<std::unique_ptr<MoonEventSearches>(DailyEngine&)>;

    DailyEngine(AppState& state, const Clock& clock, const ZoneSource& zone, DailyDisplay& display,
                const SearchesFactory& makeSearches = {});
    DailyEngine(const DailyEngine&) = delete;
    DailyEngine& operator=(const DailyEngine&) = delete;

    AppState& state() { return state_; }
    const Clock& clock() const { return clock_; }
    DailyDisplay& display() { return display_; }
    // The calculation options every pass and search of this engine uses; the program's defaults
    // until set.
    const CalculationOptions& options() const { return options_; }
    const TimeZoneFacade& facade() const { return facade_; }
    ChosenTime& chosenTime() { return chosenTime_; }
    // Where the searches hand what they found: the main window's three event labels.
    MoonEventView& moonEventView() { return moonEventPresenter_; }
    // What those labels show since the last search of each kind.
    const MoonEventPresenter& moonEvents() const { return moonEventPresenter_; }
    Weekday& weekday() { return weekday_; }
    // The ends the last pass left in force, which the searches look for.
    const EventEnds& ends() const { return ends_; }
    MoonEventSearches& searches() { return *searches_; }
    PassRunner& pass() { return pass_; }
    ClockTick& clockTick() { return clockTick_; }
    Scheduler& scheduler() { return scheduler_; }
    LocationMirror& mirror() { return mirror_; }

    // The almanac's settings the day window follows; the defaults until set.
    const AlmanacSettings& almanacSettings() const { return almanac_; }
    // Everything the user chose, as read at start or saved in a settings window; the one way a
    // setting reaches the engine. Every value that depends on a calculation setting follows it
    // at once: after a pass the pass is computed anew and the three searches start again (a new
    // ayanamsa keeps the nakshatra's end but moves its moment); the day window reads the same
    // values at its next look.
    void setUserSettings(const UserSettings& settings);

  private:
    static std::unique_ptr<MoonEventSearches> makeSearches(DailyEngine& engine,
                                                           const SearchesFactory& factory);

    AppState& state_;
    const Clock& clock_;
    DailyDisplay& display_;
    CalculationOptions options_;
    AlmanacSettings almanac_;
    TimeZoneFacade facade_;
    ChosenTimePresenter chosenTimePresenter_;
    ChosenTime chosenTime_;
    MoonEventPresenter moonEventPresenter_;
    WeekdayPresenter weekdayPresenter_;
    Weekday weekday_;
    EventEnds ends_;
    std::unique_ptr<MoonEventSearches> searches_;
    PassPresenter presenter_;
    PassRunner pass_;
    ClockPresenter clockPresenter_;
    ClockTick clockTick_;
    Scheduler scheduler_;
    LocationMirror mirror_;
};

}  // namespace kd

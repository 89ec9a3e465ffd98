#include "ephemeris/moon_event_search.h"

#include "ephemeris/local_time_of_ut.h"
#include "timebase/clock_tick.h"
#include "timebase/date_value.h"
#include "timebase/when_text.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace kd {

struct MoonEventSearch::Setting {
    MoonChangeKind kind;
    bool AppState::*flag;
    QString AppState::*text;
    std::int32_t AppState::*endValue;
    std::string_view label;
};

namespace {

const MoonEventSearch::Setting kSignChange{
    .kind = MoonChangeKind::Sign,
    .flag = &AppState::moonSearchActive,
    .text = &AppState::moonChangeText,
    .endValue = &AppState::moonSignEnd,
    .label = "labelmondwechsel",
};
const MoonEventSearch::Setting kNakshatraChange{
    .kind = MoonChangeKind::Nakshatra,
    .flag = &AppState::nakshatraSearchActive,
    .text = &AppState::nakshatraChangeText,
    .endValue = &AppState::nakshatraEnd,
    .label = "labelkonstellationwechsel",
};
const MoonEventSearch::Setting kPhaseEnd{
    .kind = MoonChangeKind::Phase,
    .flag = &AppState::phaseSearchActive,
    .text = &AppState::phaseEndText,
    .endValue = &AppState::phaseEnd,
    .label = "labelmondphasenende",
};

}  // namespace

MoonEventSearch::MoonEventSearch(AppState& state, ChosenTime& chosen, DailyDisplay& display)
    : state_(state), chosen_(chosen), display_(display) {}

void MoonEventSearch::mondwechselber() {
    run(kSignChange);
}
void MoonEventSearch::konstellationwechselber() {
    run(kNakshatraChange);
}
void MoonEventSearch::mondphasenendeber() {
    run(kPhaseEnd);
}

void MoonEventSearch::setSampleObserver(std::function<void(const SearchSample&)> observer) {
    observer_ = std::move(observer);
}

void MoonEventSearch::run(const Setting& setting) {
    if (!state_.liveMode) return;

    state_.*setting.flag = true;
    // The chosen moment is written from the found second at the end; no rebuild of it from
    // offsets is needed on the way (each would read the zone again).
    chosen_.voralleaufnull();
    const bool sidereal = setting.kind == MoonChangeKind::Nakshatra;
    if (sidereal) display_.setChecked("is_sidereal", true);

    // Nothing else runs while a search does, so the options are read once. The search counts
    // whole seconds of UT from the present as the clock tick reads it, so both passes of a
    // repeated autumn hour are searched.
    MoonChangeFinder finder({.apparent = display_.isChecked("is_apparent"),
                             .ephemerisTime = display_.isChecked("et_flag")});
    if (observer_) finder.setSampleObserver([this](double jd) { observer_({jd}); });
    const double now = chosen_.zone().clock().nowLocal();
    const qint64 nowLocal = toSeconds(now);
    const qint64 startUt = toSeconds(chosen_.zone().GMTTimeAt(now));
    const MoonChangeFinder::Result found =
        finder.firstSecondAfter(setting.kind, state_.*setting.endValue, startUt);
    // A failure ends the search without a message box: the flag stays set, the label's tooltip
    // says why; the next search starts afresh.
    if (found.status != MoonChangeFinder::Status::Found) {
        display_.setToolTip(setting.label, found.error);
        return;
    }
    display_.setToolTip(setting.label, QString());

    const qint64 local = localSecondOfUt(chosen_.zone(), found.second);
    state_.chosenLocal = fromSeconds(local);
    state_.chosenUtcDateTime = fromSeconds(found.second);
    state_.chosenUtc = calcTimeOf(state_.chosenUtcDateTime);
    // The offsets name the found moment as the local clock reads it.
    state_.offsetSeconds = int(local - nowLocal);
    if (auto text = whenTextOf(local, nowLocal)) state_.*setting.text = *text;
    display_.setText(setting.label, state_.*setting.text);
    state_.*setting.flag = false;
    if (sidereal) display_.setChecked("is_sidereal", false);
}

}  // namespace kd

#include "ephemeris/moon_event_search.h"

#include "timebase/date_value.h"
#include "timebase/wall_time.h"
#include "timebase/when_text.h"

#include <QCoreApplication>

#include <cstdint>
#include <string_view>
#include <utility>

namespace kd {

struct MoonEventSearch::Setting {
    EventKind kind;
    bool AppState::*flag;
    QString AppState::*text;
    std::int32_t EventEnds::*endValue;
};

namespace {

const MoonEventSearch::Setting kSignChange{
    .kind = EventKind::Sign,
    .flag = &AppState::moonSearchActive,
    .text = &AppState::moonChangeText,
    .endValue = &EventEnds::moonSignEnd,
};
const MoonEventSearch::Setting kNakshatraChange{
    .kind = EventKind::Nakshatra,
    .flag = &AppState::nakshatraSearchActive,
    .text = &AppState::nakshatraChangeText,
    .endValue = &EventEnds::nakshatraEnd,
};
const MoonEventSearch::Setting kPhaseEnd{
    .kind = EventKind::Phase,
    .flag = &AppState::phaseSearchActive,
    .text = &AppState::phaseEndText,
    .endValue = &EventEnds::phaseEnd,
};

}  // namespace

MoonEventSearchResult searchMoonEvent(EventKind kind, std::int32_t endValue,
                                      qint64 fromUtSecond, const CalculationOptions& options,
                                      const std::function<void(const SearchSample&)>& observer) {
    MoonChangeFinder finder(options);
    if (observer) finder.setSampleObserver([&observer](double jd) { observer({jd}); });
    const MoonChangeFinder::Result found = finder.firstSecondAfter(kind, endValue, fromUtSecond);
    if (found.status == MoonChangeFinder::Status::Found)
        return {UtMoment{.second = found.second}, {}};
    const QString why = found.status == MoonChangeFinder::Status::BeyondLimit
                            ? QCoreApplication::translate("kd::MoonEventSearch",
                                                          "kein Wechsel innerhalb der Suchgrenze")
                            : found.error;
    return {std::nullopt, QCoreApplication::translate("kd::MoonEventSearch",
                                                      "Der Zeitpunkt ließ sich nicht berechnen: %1")
                              .arg(why)};
}

MoonEventSearch::MoonEventSearch(AppState& state, ChosenTime& chosen, MoonEventView& view,
                                 const CalculationOptions& options, const EventEnds& ends)
    : state_(state), chosen_(chosen), view_(view), options_(options), ends_(ends) {}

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

    // The search counts whole seconds of UT from the present as the clock tick reads it, so both
    // passes of a repeated autumn hour are searched.
    const double now = chosen_.zone().clock().nowLocal();
    const qint64 nowLocal = toSeconds(now);
    const qint64 startUt = toSeconds(chosen_.zone().GMTTimeAt(now));
    const MoonEventSearchResult result =
        searchMoonEvent(setting.kind, ends_.*setting.endValue, startUt, options_, observer_);
    if (!result.found) {
        fail(setting, result.problem);
        return;
    }

    const UtMoment ut = *result.found;
    const qint64 local = wallTimeOf(chosen_.zone(), ut).second;
    state_.chosenLocalSecond = local;
    state_.chosenUtc = ut;
    // The offsets name the found moment as the local clock reads it.
    state_.offsets.seconds = int(local - nowLocal);
    if (auto text = whenTextOf(local, nowLocal)) state_.*setting.text = *text;
    lastProblem_.clear();
    state_.*setting.flag = false;
    view_.showMoonEvent(
        {.kind = setting.kind, .ut = ut, .text = state_.*setting.text, .problem = {}});
}

void MoonEventSearch::fail(const Setting& setting, const QString& reason) {
    // A time that was not found must not look like one: its text goes blank and the view says
    // why; no message box, as the clock would repeat it.
    (state_.*setting.text).clear();
    lastProblem_ = reason;
    state_.*setting.flag = false;
    view_.showMoonEvent({.kind = setting.kind, .ut = std::nullopt, .text = {}, .problem = reason});
}

}  // namespace kd

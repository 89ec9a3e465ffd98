#include "engine/moon_search_runner.h"

#include "timebase/date_value.h"
#include "timebase/wall_time.h"
#include "timebase/when_text.h"
#include "timebase/zone_record.h"

#include <utility>

namespace kd {

MoonSearchRunner::MoonSearchRunner(AppState& state, ChosenTime& chosen, MoonEventView& view,
                                   const CalculationOptions& options, const EventEnds& ends)
    : state_(state), chosen_(chosen), view_(view), options_(options), ends_(ends) {}

void MoonSearchRunner::mondwechselber() {
    run(EventKind::Sign, ends_.moonSignEnd);
}
void MoonSearchRunner::konstellationwechselber() {
    run(EventKind::Nakshatra, ends_.nakshatraEnd);
}
void MoonSearchRunner::mondphasenendeber() {
    run(EventKind::Phase, ends_.phaseEnd);
}

void MoonSearchRunner::setSampleObserver(std::function<void(const SearchSample&)> observer) {
    observer_ = std::move(observer);
}

void MoonSearchRunner::run(EventKind kind, std::int32_t endValue) {
    // With the timetable open the user steers the chosen moment; no search moves it.
    if (!state_.liveMode) return;

    // The chosen moment is written from the found second at the end; no rebuild of it from
    // offsets is needed on the way (each would read the zone again).
    chosen_.voralleaufnull();

    // The present and the found second are read in one zone, looked at once.
    const ZoneLookHold oneLook(chosen_.zone().zoneSource());

    // The search counts whole seconds of UT from the present as the clock tick reads it, so both
    // passes of a repeated autumn hour are searched.
    const double now = chosen_.zone().clock().nowLocal();
    const qint64 nowLocal = toSeconds(now);
    const qint64 startUt = toSeconds(chosen_.zone().GMTTimeAt(now));
    const MoonEventSearchResult result =
        searchMoonEvent(kind, endValue, startUt, options_, observer_);
    if (!result.found) {
        fail(kind, result.problem);
        return;
    }

    const UtMoment ut = *result.found;
    const qint64 local = wallTimeOf(chosen_.zone(), ut).second;
    state_.chosenLocalSecond = local;
    state_.chosenUtc = ut;
    // The offsets name the found moment as the local clock reads it.
    state_.offsets.seconds = int(local - nowLocal);
    lastProblem_.clear();
    view_.showMoonEvent({.kind = kind,
                         .ut = ut,
                         .text = whenTextOf(local, nowLocal).value_or(QString()),
                         .problem = {}});
}

void MoonSearchRunner::fail(EventKind kind, const QString& reason) {
    // A time that was not found must not look like one: the view blanks it and says why; no
    // message box, as the clock would repeat it.
    lastProblem_ = reason;
    view_.showMoonEvent({.kind = kind, .ut = std::nullopt, .text = {}, .problem = reason});
}

}  // namespace kd

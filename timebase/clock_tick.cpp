#include "timebase/clock_tick.h"

#include "timebase/date_texts.h"
#include "timebase/date_value.h"
#include "timebase/ut_moment_fields.h"

namespace kd {

ClockTick::ClockTick(AppState& state, const TimeZoneFacade& zone, const Clock& clock,
                     ClockView& view)
    : state_(state), zone_(zone), clock_(clock), view_(view) {}

void ClockTick::tick() {
    static const QString gmt = QStringLiteral("GMT ");
    if (state_.liveMode) {
        // One reading for all three labels, so they show the same second.
        const double local = clock_.nowLocal();
        const double ut = zone_.GMTTimeAt(local);
        shown_ = {shortDateText(local), longTimeText(local), gmt + generalDateText(ut), false};
        view_.showClock(shown_);
        state_.calcTime = utMomentOfDateValue(ut);
        return;
    }
    shown_ = {QString(), generalDateText(fromSeconds(state_.chosenLocalSecond)),
              gmt + generalDateText(utDateValueOf(state_.chosenUtc)), true};
    view_.showClock(shown_);
    state_.calcTime = state_.chosenUtc;
}

}  // namespace kd

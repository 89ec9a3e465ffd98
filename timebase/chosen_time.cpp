#include "timebase/chosen_time.h"

#include "timebase/date_value.h"
#include "timebase/wall_time.h"

#include <algorithm>
#include <limits>

namespace kd {
namespace {

// Calendar months (or years) later, on the same day and time; a day the target month lacks
// becomes its last day (31 January + 1 month = 28 or 29 February).
qint64 addMonths(qint64 seconds, qint64 months) {
    if (months == 0) return seconds;
    DateFields f = splitSeconds(seconds);
    const qint64 index = qint64(f.year) * 12 + (f.month - 1) + months;
    qint64 year = index / 12 - (index % 12 < 0);
    year = std::clamp<qint64>(year, std::numeric_limits<int>::min() / 2,
                              std::numeric_limits<int>::max() / 2);
    f.year = int(year);
    f.month = int(index - year * 12) + 1;
    f.day = std::min(f.day, daysInMonth(f.year, f.month));
    return joinSeconds(f);
}

}  // namespace

ChosenTime::ChosenTime(AppState& state, const TimeZoneFacade& zone, const Clock& clock,
                       ChosenTimeView& view)
    : state_(state), zone_(zone), clock_(clock), view_(view) {}

// Seconds first, years last, each added to the result of the one before: 31 January + 1 day
// + 1 month is 1 March, not 29 February + 1 day.
qint64 ChosenTime::offsetMoment(qint64 base) const {
    const TimeOffsets& o = state_.offsets;
    qint64 t = base + qint64(o.seconds) + qint64(o.minutes) * 60 + qint64(o.hours) * 3600 +
               qint64(o.days) * kSecondsPerDay;
    t = addMonths(t, o.months);
    return addMonths(t, qint64(o.years) * 12);
}

void ChosenTime::gmtPre() {
    // The open timetable holds its base moment; otherwise the base is the present.
    if (!state_.timetableOpen) baseTime_ = clock_.nowLocal();

    const qint64 local = offsetMoment(toSeconds(baseTime_));

    const ChosenInstant instant = utMomentOfWall(zone_, local);
    state_.chosenUtc = instant.ut;
    // The reading as chosen: in the spring gap it names a time the clock skips, and is shown so.
    state_.chosenLocalSecond = local;
    view_.showChosenTime({.localSecond = local, .ut = instant.ut, .verdict = instant.zone.verdict});
}

void ChosenTime::voralleaufnull() {
    state_.offsets = {};
}

void ChosenTime::step(TimeUnit unit, int delta) {
    state_.offsets.step(unit, delta);
    gmtPre();
}

}  // namespace kd

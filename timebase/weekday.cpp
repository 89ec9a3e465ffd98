#include "timebase/weekday.h"

#include "base/bodies.h"
#include "base/program_folder.h"
#include "base/program_locale.h"
#include "timebase/date_value.h"

#include <array>

namespace kd {
namespace {

// The picture of the planet that rules the day.
QString rulerPicture(int isoWeekday) {
    return programPath(QStringLiteral("Img/") + toQString(rulerOfWeekday(isoWeekday).rulerPicture));
}

int weekdayOfLocal(qint64 seconds) {
    return isoWeekday(seconds / kSecondsPerDay - (seconds % kSecondsPerDay < 0));
}

// The locale's abbreviation with exactly one full stop: German's "Mo." already carries it,
// English "Mon" gets it.
QString dayLabel(int weekday) {
    QString name = programLocale().dayName(weekday, QLocale::ShortFormat);
    while (name.endsWith(QLatin1Char('.'))) name.chop(1);
    return name + QLatin1Char('.');
}

}  // namespace

Weekday::Weekday(const AppState& state, const Clock& clock, WeekdayView& view)
    : state_(state), clock_(clock), view_(view) {}

WeekdayShown Weekday::shown() const {
    if (lastWeekday_ == 0) return {};
    return {lastWeekday_, dayLabel(lastWeekday_), rulerPicture(lastWeekday_)};
}

QString Weekday::lastText() const {
    return lastWeekday_ == 0 ? QString() : dayLabel(lastWeekday_);
}

void Weekday::wochentagber() {
    auto show = [this](qint64 local) {
        const int n = weekdayOfLocal(local);
        lastWeekday_ = n;
        view_.showWeekday(shown());
    };
    if (state_.liveMode) show(toSeconds(clock_.nowLocal()));
    if (state_.timetableOpen) show(state_.chosenLocalSecond);
}

}  // namespace kd

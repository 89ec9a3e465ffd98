#include "timebase/clock_tick.h"

#include "timebase/date_texts.h"
#include "timebase/date_value.h"

namespace kd {
namespace {

QString digits(qint64 value, int width) {
    const bool negative = value < 0;
    QString text = QString::number(negative ? -value : value);
    if (text.size() < width) text.prepend(QString(width - text.size(), QLatin1Char('0')));
    if (negative) text.prepend(QLatin1Char('-'));
    return text;
}

}  // namespace

CalcTime calcTimeOf(double value) {
    const DateFields f = splitDateValue(value);
    return {digits(f.year, 4), digits(f.month, 2),  digits(f.day, 2),
            digits(f.hour, 2), digits(f.minute, 2), digits(f.second, 2)};
}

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
        state_.calcTime = calcTimeOf(ut);
        return;
    }
    shown_ = {QString(), generalDateText(state_.chosenLocal),
              gmt + generalDateText(state_.chosenUtcDateTime), true};
    view_.showClock(shown_);
    state_.calcTime = state_.chosenUtc;
}

}  // namespace kd

/*
 * Keeps the shown year and month and builds a request from them, the app state's location and
 * name, the options and today's date. The month is recomputed and sent to the view only when that
 * request differs from the last one shown.
 */
#include "engine/moon_month_presenter.h"

#include "timebase/date_value.h"

namespace kd {

MoonMonthPresenter::MoonMonthPresenter(const AppState& state, const Clock& clock,
                                       const TimeZoneFacade& zone,
                                       const CalculationOptions& options, MoonMonthView& view)
    : state_(state), clock_(clock), zone_(zone), options_(options), view_(view) {
    const QDate now = today();
    year_ = now.year();
    monthNumber_ = now.month();
}

QDate MoonMonthPresenter::today() const {
    // The clock's local time is cut to whole seconds and split into date fields, so today follows
    // the local wall clock.
    const DateFields f = splitSeconds(toSeconds(clock_.nowLocal()));
    return QDate(f.year, f.month, f.day);
}

MoonMonthRequest MoonMonthPresenter::wanted() const {
    MoonMonthRequest request;
    request.year = year_;
    request.month = monthNumber_;
    request.place = state_.location;
    request.placeName = state_.currentLocation.Name;
    request.options = options_;
    request.today = today();
    return request;
}

void MoonMonthPresenter::look() {
    const MoonMonthRequest request = wanted();
    // The same request gives the same month: nothing to compute, nothing to repaint.
    if (shown_ && request == month_.request) return;
    month_ = moonMonthOf(request, zone_);
    shown_ = true;
    view_.showMonth(month_);
}

void MoonMonthPresenter::step(int months) {
    // Stepping from the 1st avoids clamping to a shorter month; month 12 stepped by +1 gives month
    // 1 of the next year.
    const QDate first = QDate(year_, monthNumber_, 1).addMonths(months);
    year_ = first.year();
    monthNumber_ = first.month();
    look();
}

void MoonMonthPresenter::showToday() {
    const QDate now = today();
    year_ = now.year();
    monthNumber_ = now.month();
    look();
}

}  // namespace kd

#pragma once

#include "base/app_state.h"
#include "base/daily_display.h"
#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"

#include <QString>

namespace kd {

// The chosen moment: a base moment plus six signed offsets, rebuilt by gmtPre with its own
// daylight-saving verdict. The timetable and the moon event searches step it.
class ChosenTime {
public:
    ChosenTime(AppState& state, const TimeZoneFacade& zone, const Clock& clock,
               DailyDisplay& display);

    void gmtPre();
    void voralleaufnull();

    void vorJahr();
    void zurückJahr();
    void vorMonat();
    void zurückMonat();
    void vorTag();
    void zurückTag();
    void vorStunde();
    void zurückStunde();
    void vorMinute();
    void zurückMinute();
    void vorSekunde();
    void zurückSekunde();

    double baseTime() const { return baseTime_; }
    const QString& whenText() const { return whenText_; }
    const TimeZoneFacade& zone() const { return zone_; }

private:
    qint64 offsetMoment(qint64 base) const;
    void updateWhenText(qint64 chosen, qint64 now);

    AppState& state_;
    const TimeZoneFacade& zone_;
    const Clock& clock_;
    DailyDisplay& display_;
    double baseTime_ = 0;
    QString whenText_;
};

}  // namespace kd

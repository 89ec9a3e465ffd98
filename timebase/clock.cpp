#include "timebase/clock.h"

#include "timebase/date_value.h"

#include <QDateTime>

namespace kd {

// Whole seconds, as the clock labels show them: a reading never runs ahead of the real second.
double SystemClock::nowLocal() const {
    return fromQDateTime(QDateTime::currentDateTime());
}

RunningClock::RunningClock(double startLocal) : start_(startLocal) {
    elapsed_.start();
}

double RunningClock::nowLocal() const {
    return addSeconds(start_, elapsed_.elapsed() / 1000);
}

}  // namespace kd

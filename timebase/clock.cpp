#include "timebase/clock.h"

#include "timebase/date_value.h"

#include <QDateTime>

#include <cmath>

namespace kd {

int Clock::msIntoShownSecond() const {
    double fraction = std::fmod(nowLocal(), 1.0);
    if (fraction < 0) fraction += 1.0;
    const auto msOfDay = std::llround(fraction * 86400000.0);
    return static_cast<int>((msOfDay + 500) % 1000);
}

int SystemClock::msIntoShownSecond() const {
    // The zone moves the reading by whole minutes at most, never its fraction of a second.
    return static_cast<int>(QDateTime::currentMSecsSinceEpoch() % 1000);
}

int RunningClock::msIntoShownSecond() const {
    return static_cast<int>(elapsed_.elapsed() % 1000);
}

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

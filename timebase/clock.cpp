#include "timebase/clock.h"

#include "timebase/date_value.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace kd {

int Clock::msIntoShownSecond() const {
    // Counted from the same rounding that names the shown second, so a reading a hair below the
    // half still counts as the second before.
    const double now = nowLocal();
    const qint64 shown = toSeconds(now);
    const qint64 ms = std::llround(now * 86400000.0) - (shown * 1000 - 500);
    return static_cast<int>(std::clamp<qint64>(ms, 0, 999));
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

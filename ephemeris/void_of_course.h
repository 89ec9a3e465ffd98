#pragma once

#include "ephemeris/calculation_options.h"
#include "ephemeris/event_engine.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace kd {

// One void-of-course Moon: from its last exact aspect in a sign (or the ingress) to its sign
// change, in UT seconds since 1899-12-30 00:00.
struct VoidPeriod {
    qint64 start = 0;
    qint64 end = 0;
};

struct VoidSearch {
    bool ok = true;
    std::vector<VoidPeriod> periods;
    QString error;
};

// The Moon's last exact aspect (0, 60, 90, 120 or 180 degrees, tropical, the pass's positions)
// to the Sun, Mercury .. Pluto (Sun .. Saturn when classical) at ingress <= t < egress, as the
// first whole second at or after it; none when it makes none in the sign.
struct LastAspect {
    bool ok = true;
    std::optional<qint64> second;
    QString error;
};
LastAspect lastAspectInSign(qint64 ingress, qint64 egress, bool classical);

// The void-of-course periods of every Moon sign that overlaps from <= s < to. The sign changes
// are the window's, found by the engine.
VoidSearch voidOfCourseIn(const EventEngine& engine, qint64 from, qint64 to, bool classical);

}  // namespace kd

// The engine's search for the day's windows: one kind of them, day by day from each sunrise.

#include "ephemeris/event_engine.h"
#include "ephemeris/muhurta_day.h"
#include "ephemeris/swe_api.h"

#include <cmath>

namespace kd {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// A day's windows reach from the night before its sunrise to the next sunrise: the sunrises
// searched begin this long before the span and end this long after it.
constexpr double kDaysAround = 1.5;

// A search that starts on the sunrise found would find it again.
constexpr double kPastOneSunriseDays = 1.0 / 1440.0;

// The ISO weekday (1 = Monday .. 7 = Sunday) of a wall-clock second counted from 1899-12-30, a
// Saturday.
int isoWeekdayOfLocal(qint64 local) {
    const qint64 days = local / qint64(kSecondsPerDay) - (local % qint64(kSecondsPerDay) < 0);
    return int(((days % 7) + 7 + 5) % 7) + 1;
}

void addWindows(EventKind kind, const MuhurtaDay& day, std::vector<EventEntry>& found) {
    auto add = [&](const MuhurtaWindow& w) {
        found.push_back({kind, 0, std::nullopt, w.start, w.end, {}});
    };
    switch (kind) {
        case EventKind::Rahukalam:
            add(day.rahuKalam);
            break;
        case EventKind::Yamaganda:
            add(day.yamaganda);
            break;
        case EventKind::Gulika:
            add(day.gulikaKalam);
            break;
        case EventKind::Abhijit:
            add(day.abhijit);
            break;
        case EventKind::Brahma:
            add(day.brahma);
            break;
        case EventKind::Choghadiya:
            // Numbered from 1 in the cycle from Udveg.
            for (const ChoghadiyaWindow& c : day.choghadiya)
                found.push_back({kind, int(c.name) + 1, std::nullopt, c.start, c.end, {}});
            break;
        default:
            break;
    }
}

}  // namespace

bool EventEngine::muhurtaWindows(EventKind kind, const EventQuery& query,
                                 std::vector<EventEntry>& out, QString* error) const {
    if (eventKindInfo(kind).finder != EventFinder::Muhurta) return false;
    const std::function<int(qint64)> weekdayOf = [&](qint64 ut) {
        const qint64 local = query.localOf
                                 ? query.localOf(ut)
                                 : ut + qint64(std::lround(query.place.longitude * 240.0));
        return isoWeekdayOfLocal(local);
    };
    double jd = julianDayOfSecond(query.from) - kDaysAround;
    const double jdTo = julianDayOfSecond(query.to) + kDaysAround;
    std::vector<EventEntry> found;
    while (jd < jdTo) {
        const NextCrossing rise = nextRiseOrSet(swe::kSun, true, query.place, jd, query.sunrise);
        if (!rise.ok) {
            if (error) *error = rise.error;
            return false;
        }
        if (!rise.jdUt) {
            jd += 1;  // the polar night or day: no sunrise in the library's search
            continue;
        }
        if (*rise.jdUt >= jdTo) break;
        RiseSet sun;
        sun.rise = secondAtOrAfter(*rise.jdUt);
        sun.riseJd = *rise.jdUt;
        const MuhurtaSearch day = muhurtaDayAt(query.place, sun, weekdayOf, query.sunrise);
        if (!day.ok) {
            if (error) *error = day.error;
            return false;
        }
        if (day.day) addWindows(kind, *day.day, found);
        jd = *rise.jdUt + kPastOneSunriseDays;
    }
    for (const EventEntry& e : found) {
        if (e.start >= query.from && e.start < query.to) out.push_back(e);
    }
    return true;
}

}  // namespace kd

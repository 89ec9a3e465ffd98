#include "ephemeris/day_calendar.h"

#include "ephemeris/event_engine.h"
#include "ephemeris/moon_change_finder.h"
#include "ephemeris/rise_set.h"
#include "ephemeris/swe_api.h"
#include "ephemeris/void_of_course.h"

#include <algorithm>

namespace kd {
namespace {

bool isLunar(CalendarKind kind) {
    return static_cast<int>(kind) <= static_cast<int>(CalendarKind::Karana);
}

// Every rise (or set) of a body in the span, one library search after the other. Where the
// library finds none (the polar day or night) the search goes on a day later.
bool risesOrSets(CalendarKind kind, const CalendarRequest& r,
                 const std::function<qint64(qint64)>& localOf, MoonCalendar& out) {
    const bool sun = kind == CalendarKind::Sunrise || kind == CalendarKind::Sunset;
    const bool rise = kind == CalendarKind::Sunrise || kind == CalendarKind::Moonrise;
    double jd = julianDayOfSecond(r.fromUt);
    const double jdTo = julianDayOfSecond(r.toUt);
    while (jd < jdTo) {
        const NextCrossing next = nextRiseOrSet(sun ? swe::kSun : swe::kMoon, rise, r.place, jd);
        if (!next.ok) {
            out.error = next.error;
            return false;
        }
        if (!next.jdUt) {
            jd += 1;
            continue;
        }
        const qint64 second = secondAtOrAfter(*next.jdUt);
        if (second >= r.toUt) break;
        out.changes.push_back(changeAt(kind, 0, second, localOf(second)));
        jd = *next.jdUt + 1.0 / 86400.0;
    }
    return true;
}

}  // namespace

MoonCalendar calendarOf(const CalendarRequest& r, const CalculationOptions& options,
                        const std::function<qint64(qint64)>& localOf) {
    MoonCalendar calendar;
    swe::setEphePath(swe::epheFolder());
    const EventEngine engine(options);
    calendar.complete = true;
    auto failed = [&calendar](const QString& error) {
        calendar.complete = false;
        calendar.error = error;
        return calendar;
    };
    for (const CalendarKind kind : r.kinds) {
        if (isLunar(kind)) {
            const auto lunar = static_cast<MoonChangeKind>(static_cast<int>(kind));
            std::vector<SkyEvent> found;
            QString error;
            if (!engine.changes(lunar, r.fromUt, r.toUt, found, &error)) return failed(error);
            for (const SkyEvent& e : found)
                calendar.changes.push_back(changeAt(kind, e.index, e.start, localOf(e.start)));
        } else if (kind == CalendarKind::Voc) {
            const VoidSearch voids = voidOfCourseIn(engine, r.fromUt, r.toUt, r.vocClassical);
            if (!voids.ok) return failed(voids.error);
            for (const VoidPeriod& v : voids.periods) {
                if (v.start < r.fromUt) continue;  // it began before the span
                MoonChange c = changeAt(CalendarKind::Voc, 0, v.start, localOf(v.start));
                c.endUt = v.end;
                c.endLocal = localOf(v.end);
                calendar.changes.push_back(c);
            }
        } else if (!risesOrSets(kind, r, localOf, calendar)) {
            calendar.complete = false;
            return calendar;
        }
    }
    std::stable_sort(calendar.changes.begin(), calendar.changes.end(),
                     [](const MoonChange& a, const MoonChange& b) {
                         if (a.utSecond != b.utSecond) return a.utSecond < b.utSecond;
                         return static_cast<int>(a.entry) < static_cast<int>(b.entry);
                     });
    return calendar;
}

}  // namespace kd

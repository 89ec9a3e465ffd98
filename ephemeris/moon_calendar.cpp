#include "ephemeris/moon_calendar.h"

#include "ephemeris/event_engine.h"
#include "ephemeris/lunar_tables.h"
#include "ephemeris/moon_change_texts.h"
#include "ephemeris/swe_api.h"

#include <algorithm>
#include <array>

namespace kd {
namespace {

int kindOrder(MoonChangeKind kind) {
    return static_cast<int>(kind);
}

}  // namespace

CalendarKind calendarKindOf(MoonChangeKind kind) {
    return static_cast<CalendarKind>(static_cast<int>(kind));
}

MoonChange changeAt(CalendarKind entry, int index, qint64 utSecond, qint64 localSecond) {
    MoonChange c;
    if (static_cast<int>(entry) <= static_cast<int>(CalendarKind::Karana))
        c.kind = static_cast<MoonChangeKind>(static_cast<int>(entry));
    c.entry = entry;
    c.index = index;
    c.utSecond = utSecond;
    c.localSecond = localSecond;
    return c;
}

MoonCalendar moonCalendar(qint64 fromUt, qint64 toUt, const std::function<qint64(qint64)>& localOf,
                          CalculationOptions options) {
    MoonCalendar calendar;
    swe::setEphePath(swe::epheFolder());
    const EventEngine engine(options);
    // A span reaching past the files is refused whole, not cut short at their end.
    if (auto problem = engine.finder().coverageProblem(fromUt - 1, toUt)) {
        calendar.error = *problem;
        return calendar;
    }
    calendar.complete = true;
    for (MoonChangeKind kind :
         {MoonChangeKind::Sign, MoonChangeKind::Nakshatra, MoonChangeKind::Phase}) {
        std::vector<SkyEvent> found;
        if (!engine.changes(kind, fromUt, toUt, found, &calendar.error)) {
            calendar.complete = false;
            break;
        }
        for (const SkyEvent& e : found)
            calendar.changes.push_back(
                changeAt(calendarKindOf(kind), e.index, e.start, localOf(e.start)));
    }
    std::stable_sort(calendar.changes.begin(), calendar.changes.end(),
                     [](const MoonChange& a, const MoonChange& b) {
                         if (a.utSecond != b.utSecond) return a.utSecond < b.utSecond;
                         return kindOrder(a.kind) < kindOrder(b.kind);
                     });
    return calendar;
}

QString moonChangeName(MoonChangeKind kind, int index) {
    return moonChangeTexts(kind, index).name;
}

QString moonChangeShownName(MoonChangeKind kind, int index) {
    return moonChangeTexts(kind, index).shownName;
}

}  // namespace kd

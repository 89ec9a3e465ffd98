#include "ephemeris/moon_calendar.h"

#include "ephemeris/lunar_tables.h"
#include "ephemeris/swe_api.h"

#include <algorithm>
#include <array>

namespace kd {
namespace {

constexpr std::array<const char*, 12> kSignNames = {
    "Widder", "Stier",    "Zwillinge", "Krebs",     "Löwe",       "Jungfrau",
    "Waage",  "Skorpion", "Schütze",   "Steinbock", "Wassermann", "Fische",
};

// The target the calculation pass stores for a quantity. A blank nakshatra (0 arcseconds)
// follows Revati and a blank phase (elongation 0) follows the new-moon step: the pass keeps
// their targets then.
std::int32_t storedTargetOf(MoonChangeKind kind, std::int32_t q) {
    switch (kind) {
        case MoonChangeKind::Sign:
            return moonSignEndOf(shownIndex(kind, q));
        case MoonChangeKind::Nakshatra:
            if (const auto n = nakshatraOf(q)) return n->end;
            return nakshatraOf(1296000)->end;
        case MoonChangeKind::Phase:
            if (const auto p = lunarPhaseOf(q)) return p->end;
            return lunarPhaseOf(1296000)->end;
    }
    return 0;
}

int kindOrder(MoonChangeKind kind) {
    return static_cast<int>(kind);
}

// The changes of one kind, in order.
bool changesOf(MoonChangeKind kind, qint64 fromUt, qint64 toUt, const MoonChangeFinder& finder,
               const std::function<qint64(qint64)>& localOf, MoonCalendar& out) {
    // What the window shows the second before the period: a change at its very first second
    // counts.
    qint64 second = fromUt - 1;
    const auto before = finder.quantityAt(kind, second, &out.error);
    if (!before) return false;
    std::int32_t target = storedTargetOf(kind, *before);
    for (;;) {
        const MoonChangeFinder::Result r = finder.firstSecondAfter(kind, target, second, toUt - 1);
        if (r.status == MoonChangeFinder::Status::BeyondLimit) return true;
        if (r.status == MoonChangeFinder::Status::NoPosition) {
            out.error = r.error;
            return false;
        }
        out.changes.push_back({kind, shownIndex(kind, r.quantity), r.second, localOf(r.second)});
        target = storedTargetOf(kind, r.quantity);
        second = r.second;
    }
}

}  // namespace

MoonCalendar moonCalendar(qint64 fromUt, qint64 toUt, const std::function<qint64(qint64)>& localOf,
                          MoonChangeOptions options) {
    MoonCalendar calendar;
    swe::setEphePath(swe::epheFolder());
    const MoonChangeFinder finder(options);
    // A span reaching past the files is refused whole, not cut short at their end.
    if (auto problem = finder.coverageProblem(fromUt - 1, toUt)) {
        calendar.error = *problem;
        return calendar;
    }
    calendar.complete = true;
    for (MoonChangeKind kind :
         {MoonChangeKind::Sign, MoonChangeKind::Nakshatra, MoonChangeKind::Phase}) {
        if (!changesOf(kind, fromUt, toUt, finder, localOf, calendar)) {
            calendar.complete = false;
            break;
        }
    }
    std::stable_sort(calendar.changes.begin(), calendar.changes.end(),
                     [](const MoonChange& a, const MoonChange& b) {
                         if (a.utSecond != b.utSecond) return a.utSecond < b.utSecond;
                         return kindOrder(a.kind) < kindOrder(b.kind);
                     });
    return calendar;
}

QString moonChangeName(MoonChangeKind kind, int index) {
    switch (kind) {
        case MoonChangeKind::Sign:
            if (index < 1 || index > 12) return {};
            return QString::fromUtf8(kSignNames[index - 1]);
        case MoonChangeKind::Nakshatra:
            if (const auto n = nakshatraOf(48000 * (index - 1) + 1)) return n->name.trimmed();
            return {};
        case MoonChangeKind::Phase:
            if (const auto p = lunarPhaseOf(43200 * (index - 1) + 1)) return p->name.trimmed();
            return {};
    }
    return {};
}

}  // namespace kd

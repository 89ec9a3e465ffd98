#include "ephemeris/event_engine.h"

#include "ephemeris/lunar_tables.h"

#include <algorithm>

namespace kd {
namespace {

constexpr qint64 kDay = 86400;

// Longer than any value of the kind lasts: the Moon stays in a sign at most about two and a
// half days; a nakshatra, a phase step or a yoga at most about a day and a quarter.
qint64 longestOf(MoonChangeKind kind) {
    return kind == MoonChangeKind::Sign ? 3 * kDay : 2 * kDay;
}

}  // namespace

std::int32_t rangeEndOf(MoonChangeKind kind, std::int32_t q) {
    switch (kind) {
        case MoonChangeKind::Sign:
            return moonSignEndOf(shownIndex(kind, q));
        case MoonChangeKind::Nakshatra:
            if (const auto n = nakshatraOf(q)) return n->end;
            return nakshatraOf(1296000)->end;
        case MoonChangeKind::Phase:
            if (const auto p = lunarPhaseOf(q)) return p->end;
            return lunarPhaseOf(1296000)->end;
        case MoonChangeKind::Yoga:
            return 48000 * shownIndex(kind, q) - 1;
        case MoonChangeKind::Karana:
            return 21600 * shownIndex(kind, q);
    }
    return 0;
}

MoonChangeOptions searchOptionsOf(const CalculationOptions& options) {
    return {options.apparent, options.ephemerisTime, options.ayanamsa};
}

EventEngine::EventEngine(MoonChangeOptions options) : finder_(options) {}

EventEngine::EventEngine(const CalculationOptions& options) : finder_(searchOptionsOf(options)) {}

bool EventEngine::changes(MoonChangeKind kind, qint64 from, qint64 to, std::vector<SkyEvent>& out,
                          QString* error) const {
    // What is in force the second before the span: a change at its very first second counts.
    qint64 second = from - 1;
    const auto before = finder_.quantityAt(kind, second, error);
    if (!before) return false;
    std::int32_t target = rangeEndOf(kind, *before);
    for (;;) {
        const MoonChangeFinder::Result r = finder_.firstSecondAfter(kind, target, second, to - 1);
        if (r.status == MoonChangeFinder::Status::BeyondLimit) return true;
        if (r.status == MoonChangeFinder::Status::NoPosition) {
            if (error) *error = r.error;
            return false;
        }
        out.push_back({kind, shownIndex(kind, r.quantity), r.second, 0});
        target = rangeEndOf(kind, r.quantity);
        second = r.second;
    }
}

bool EventEngine::periods(MoonChangeKind kind, qint64 from, qint64 to, std::vector<SkyEvent>& out,
                          QString* error) const {
    std::vector<SkyEvent> found;
    const qint64 lookBack = from - longestOf(kind);
    if (!changes(kind, lookBack, to, found, error)) return false;
    // The value in force at from began at the last change not after it.
    const auto first = std::find_if(found.rbegin(), found.rend(),
                                    [&](const SkyEvent& e) { return e.start <= from; });
    if (first == found.rend()) {
        if (error) *error = QStringLiteral("no change found before the span");
        return false;
    }
    found.erase(found.begin(), std::prev(first.base()));
    // The end of the last one: the change after it, searched without a limit.
    const SkyEvent& last = found.back();
    const auto atLast = finder_.quantityAt(kind, last.start, error);
    if (!atLast) return false;
    const MoonChangeFinder::Result r =
        finder_.firstSecondAfter(kind, rangeEndOf(kind, *atLast), last.start);
    if (r.status != MoonChangeFinder::Status::Found) {
        if (error) *error = r.error.isEmpty() ? QStringLiteral("no change found") : r.error;
        return false;
    }
    for (size_t i = 0; i + 1 < found.size(); ++i) found[i].end = found[i + 1].start;
    found.back().end = r.second;
    out.insert(out.end(), found.begin(), found.end());
    return true;
}

}  // namespace kd

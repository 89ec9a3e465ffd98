#include "ephemeris/event_engine.h"

#include "ephemeris/lunar_tables.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

namespace kd {
namespace {

constexpr qint64 kDay = 86400;

// Longer than any value of the kind lasts: the Moon stays in a sign at most about two and a
// half days; a nakshatra, a phase step or a yoga at most about a day and a quarter.
qint64 longestOf(MoonChangeKind kind) {
    return kind == MoonChangeKind::Sign ? 3 * kDay : 2 * kDay;
}

// The arcseconds of one range of the kind.
std::int32_t rangeWidthOf(MoonChangeKind kind) {
    switch (kind) {
        case MoonChangeKind::Sign:
            return 108000;
        case MoonChangeKind::Nakshatra:
        case MoonChangeKind::Yoga:
            return 48000;
        case MoonChangeKind::Phase:
            return 43200;
        case MoonChangeKind::Karana:
            return 21600;
    }
    return 0;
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

EventEngine::EventEngine(const CalculationOptions& options) : finder_(options) {}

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

namespace {

// The periods found last, by kind and options: the almanacs of neighbouring days (the window
// moving on, a calendar of days) share most of theirs. Only what the searches found is kept, so
// a hit gives the very same seconds; the store forgets periods far from the latest request.
struct PeriodStore {
    std::mutex mutex;
    std::map<std::tuple<int, std::int32_t>, std::map<qint64, SkyEvent>> byKey;
};

PeriodStore& periodStore() {
    static PeriodStore store;
    return store;
}

constexpr qint64 kKeptAround = 40 * kDay;

}  // namespace

bool EventEngine::periods(MoonChangeKind kind, qint64 from, qint64 to, std::vector<SkyEvent>& out,
                          QString* error) const {
    const CalculationOptions& o = finder_.options();
    const auto key =
        std::make_tuple(static_cast<int>(kind), kind == MoonChangeKind::Yoga ? o.ayanamsa : 0);
    PeriodStore& store = periodStore();
    std::vector<SkyEvent> chain;  // known periods from the one in force at from on
    {
        const std::lock_guard lock(store.mutex);
        const std::map<qint64, SkyEvent>& known = store.byKey[key];
        auto it = known.upper_bound(from);
        if (it != known.begin()) {
            --it;
            for (; it != known.end(); ++it) {
                if (!chain.empty() && it->second.start != chain.back().end) break;
                chain.push_back(it->second);
                if (it->second.end >= to) break;
            }
            if (chain.empty() || chain.front().end <= from) chain.clear();
        }
    }
    std::vector<SkyEvent> found;
    if (!chain.empty() && chain.back().end >= to) {
        found = std::move(chain);
    } else if (!chain.empty()) {
        // Go on from the end of what is known.
        const qint64 next = chain.back().end;
        const auto q = finder_.quantityAt(kind, next, error);
        if (!q) return false;
        found.push_back({kind, shownIndex(kind, *q), next, 0});
        if (!extendPeriods(kind, to, found, error)) return false;
        found.insert(found.begin(), chain.begin(), chain.end());
    } else if (!searchPeriods(kind, from, to, found, error)) {
        return false;
    }
    {
        const std::lock_guard lock(store.mutex);
        std::map<qint64, SkyEvent>& known = store.byKey[key];
        for (const SkyEvent& e : found) known[e.start] = e;
        known.erase(known.begin(), known.lower_bound(from - kKeptAround));
        known.erase(known.upper_bound(to + kKeptAround), known.end());
    }
    out.insert(out.end(), found.begin(), found.end());
    return true;
}

bool EventEngine::searchPeriods(MoonChangeKind kind, qint64 from, qint64 to,
                                std::vector<SkyEvent>& out, QString* error) const {
    // The value in force at from began at the first second after the range before it ended:
    // one search from far enough back lands on it directly.
    const auto atFrom = finder_.quantityAt(kind, from, error);
    if (!atFrom) return false;
    // A quantity one range back lies in the range before.
    const std::int32_t before =
        rangeEndOf(kind, (*atFrom - rangeWidthOf(kind) + 1296000) % 1296000);
    const MoonChangeFinder::Result began =
        finder_.firstSecondAfter(kind, before, from - longestOf(kind), from);
    if (began.status != MoonChangeFinder::Status::Found) {
        if (error) *error = began.error.isEmpty() ? QStringLiteral("no change found") : began.error;
        return false;
    }
    std::vector<SkyEvent> found{{kind, shownIndex(kind, began.quantity), began.second, 0}};
    if (!extendPeriods(kind, to, found, error)) return false;
    out.insert(out.end(), found.begin(), found.end());
    return true;
}

bool EventEngine::extendPeriods(MoonChangeKind kind, qint64 to, std::vector<SkyEvent>& found,
                                QString* error) const {
    // Each search goes on from the change before it, without a limit: the change after the span
    // is the last period's end.
    qint64 second = found.back().start;
    const auto q = finder_.quantityAt(kind, second, error);
    if (!q) return false;
    std::int32_t target = rangeEndOf(kind, *q);
    for (;;) {
        const MoonChangeFinder::Result r = finder_.firstSecondAfter(kind, target, second);
        if (r.status != MoonChangeFinder::Status::Found) {
            if (error) *error = r.error.isEmpty() ? QStringLiteral("no change found") : r.error;
            return false;
        }
        found.back().end = r.second;
        if (r.second >= to) return true;
        found.push_back({kind, shownIndex(kind, r.quantity), r.second, 0});
        target = rangeEndOf(kind, r.quantity);
        second = r.second;
    }
}

}  // namespace kd

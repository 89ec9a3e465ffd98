#include "engine/moon_alert_events.h"

#include "ephemeris/moon_calendar.h"
#include "ephemeris/moon_change_texts.h"

#include <algorithm>

namespace kd {
namespace {

std::optional<AlertKind> alertKindOf(MoonChangeKind kind) {
    switch (kind) {
        case MoonChangeKind::Sign:
            return AlertKind::Sign;
        case MoonChangeKind::Nakshatra:
            return AlertKind::Nakshatra;
        case MoonChangeKind::Phase:
            return AlertKind::Phase;
        case MoonChangeKind::Yoga:
        case MoonChangeKind::Karana:
            break;  // no alerts for them
    }
    return std::nullopt;
}

bool asked(const std::vector<AlertKind>& kinds, AlertKind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

UpcomingEvents moonAlertEvents(qint64 fromUt, qint64 toUt, const std::vector<AlertKind>& kinds,
                               CalculationOptions options) {
    UpcomingEvents out;
    if (!asked(kinds, AlertKind::Sign) && !asked(kinds, AlertKind::Nakshatra) &&
        !asked(kinds, AlertKind::Phase)) {
        return out;
    }
    // The local seconds of the calendar are not needed here: the alert writes its own.
    const MoonCalendar calendar = moonCalendar(
        fromUt, toUt, [](qint64 ut) { return ut; }, options);
    for (const MoonChange& change : calendar.changes) {
        const auto kind = alertKindOf(change.kind);
        if (!kind || !asked(kinds, *kind)) continue;
        out.events.push_back(
            {*kind, change.utSecond, moonChangeTexts(change.kind, change.index).summary, std::nullopt});
    }
    if (!calendar.complete) out.error = calendar.error;
    return out;
}

}  // namespace kd

#include "engine/alert_event_sources.h"

#include "engine/moon_alert_events.h"
#include "ephemeris/day_calendar.h"

#include <QCoreApplication>

#include <algorithm>

namespace kd {
namespace {

// A void-of-course Moon lasts at most about two and a half days; one that began this long before
// the range may still end inside it.
constexpr qint64 kLongestVoidSeconds = 3 * 86400;

bool asked(const std::vector<AlertKind>& kinds, AlertKind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool inRange(qint64 second, qint64 fromUt, qint64 toUt) {
    return second >= fromUt && second < toUt;
}

}  // namespace

UpcomingEvents almanacAlertEvents(qint64 fromUt, qint64 toUt, const std::vector<AlertKind>& kinds,
                                  const GeoPosition& place, const CalculationOptions& options,
                                  const AlmanacSettings& almanac) {
    UpcomingEvents out;
    const bool voc = asked(kinds, AlertKind::VocStart) || asked(kinds, AlertKind::VocEnd);
    const bool sun = asked(kinds, AlertKind::Sunrise) || asked(kinds, AlertKind::Sunset);
    if (!voc && !sun) return out;

    CalendarRequest request;
    request.fromUt = voc ? fromUt - kLongestVoidSeconds : fromUt;
    request.toUt = toUt;
    request.place = place;
    request.vocClassical = almanac.vocClassical;
    if (voc) request.kinds.push_back(CalendarKind::Voc);
    if (sun)
        request.kinds.insert(request.kinds.end(), {CalendarKind::Sunrise, CalendarKind::Sunset});
    // The alert writes its own local time; the calendar's is not needed.
    const MoonCalendar calendar = calendarOf(request, options, [](qint64 ut) { return ut; });

    const QString vocText = QCoreApplication::translate("kd::AlertEvents", "Mond ohne Kurs");
    for (const MoonChange& entry : calendar.changes) {
        switch (entry.entry) {
            case CalendarKind::Voc:
                if (asked(kinds, AlertKind::VocStart) && inRange(entry.utSecond, fromUt, toUt))
                    out.events.push_back(
                        {AlertKind::VocStart, entry.utSecond, vocText, entry.endUt});
                if (asked(kinds, AlertKind::VocEnd) && entry.endUt &&
                    inRange(*entry.endUt, fromUt, toUt)) {
                    out.events.push_back(
                        {AlertKind::VocEnd, *entry.endUt,
                         QCoreApplication::translate("kd::AlertEvents", "Mond ohne Kurs endet"),
                         std::nullopt});
                }
                break;
            case CalendarKind::Sunrise:
                if (asked(kinds, AlertKind::Sunrise) && inRange(entry.utSecond, fromUt, toUt)) {
                    out.events.push_back(
                        {AlertKind::Sunrise, entry.utSecond,
                         QCoreApplication::translate("kd::AlertEvents", "Sonnenaufgang"),
                         std::nullopt});
                }
                break;
            case CalendarKind::Sunset:
                if (asked(kinds, AlertKind::Sunset) && inRange(entry.utSecond, fromUt, toUt)) {
                    out.events.push_back(
                        {AlertKind::Sunset, entry.utSecond,
                         QCoreApplication::translate("kd::AlertEvents", "Sonnenuntergang"),
                         std::nullopt});
                }
                break;
            default:
                break;
        }
    }
    if (!calendar.complete) out.error = calendar.error;
    return out;
}

UpcomingEventSource programAlertEventSource(std::function<GeoPosition()> place,
                                            std::function<CalculationOptions()> options,
                                            std::function<AlmanacSettings()> almanac) {
    return [place = std::move(place), options = std::move(options), almanac = std::move(almanac)](
               qint64 fromUt, qint64 toUt, const std::vector<AlertKind>& kinds) {
        const CalculationOptions chosen = options ? options() : CalculationOptions{};
        UpcomingEvents all = moonAlertEvents(fromUt, toUt, kinds, chosen);
        UpcomingEvents ofDays =
            almanacAlertEvents(fromUt, toUt, kinds, place ? place() : GeoPosition{}, chosen,
                               almanac ? almanac() : AlmanacSettings{});
        all.events.insert(all.events.end(), ofDays.events.begin(), ofDays.events.end());
        if (all.error.isEmpty()) all.error = ofDays.error;
        return all;
    };
}

}  // namespace kd

/*
 * Runs one MoonChangeFinder search from a UT second and packs the outcome: either the found second
 * as a UtMoment, or a translated message. When an observer is given, it receives each Julian day
 * the finder samples.
 */
#include "ephemeris/moon_event_search.h"

#include <QCoreApplication>

namespace kd {

MoonEventSearchResult searchMoonEvent(EventKind kind, std::int32_t endValue, qint64 fromUtSecond,
                                      const CalculationOptions& options,
                                      const std::function<void(const SearchSample&)>& observer) {
    MoonChangeFinder finder(options);
    if (observer) finder.setSampleObserver([&observer](double jd) { observer({jd}); });
    const MoonChangeFinder::Result found = finder.firstSecondAfter(kind, endValue, fromUtSecond);
    if (found.status == MoonChangeFinder::Status::Found)
        return {UtMoment{.second = found.second}, {}};
    // Running past the search limit gets a fixed reason; any other failure passes on the finder's
    // own error text.
    const QString why = found.status == MoonChangeFinder::Status::BeyondLimit
                            ? QCoreApplication::translate("kd::MoonEventSearch",
                                                          "kein Wechsel innerhalb der Suchgrenze")
                            : found.error;
    return {std::nullopt, QCoreApplication::translate("kd::MoonEventSearch",
                                                      "Der Zeitpunkt ließ sich nicht berechnen: %1")
                              .arg(why)};
}

}  // namespace kd

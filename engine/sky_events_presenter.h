#pragma once

#include "base/app_state.h"
#include "base/geo_position.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/moon_calendar.h"
#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace kd {

// The kinds the window "Himmelsereignisse" lists, in the catalogue's order.
inline constexpr std::array<EventKind, 5> kSkyEventKinds = {EventKind::Ingress, EventKind::Station,
                                                            EventKind::Perigee, EventKind::Apogee,
                                                            EventKind::Eclipse};

// One line of the list: the local date and time, the kind's name and what happens.
struct SkyEventLine {
    EventKind kind = EventKind::Ingress;
    QString when;  // "02.08.2027 10:15:59" in the program's locale
    QString kindName;
    QString what;  // "Merkur wird rückläufig", "Perigäum, 369 287 km"
    bool operator==(const SkyEventLine&) const = default;
};

// Everything the window writes.
struct SkyEventsView {
    QString heading;       // the span, in local dates
    QString problem;       // the library's failure, for people; empty when computed
    QString eclipseTitle;  // "Nächste Finsternis: partielle Sonnenfinsternis", or that none comes
    std::vector<std::pair<QString, QString>> eclipse;  // its local circumstances, caption and value
    std::vector<SkyEventLine> lines;                   // the kinds shown, by time
    bool operator==(const SkyEventsView&) const = default;
};

// Which kinds the list shows, by their place in kSkyEventKinds.
using SkyEventFilter = std::array<bool, kSkyEventKinds.size()>;
inline constexpr SkyEventFilter kEverySkyEvent = {true, true, true, true, true};

// The view of a calendar of the sky events (local times filled in) of the span
// fromLocal <= s < toLocal (the local dates of its heading), with nextEclipse on top; without
// one, eclipseProblem says why the search failed, and when it is empty none is seen.
SkyEventsView skyEventsView(const MoonCalendar& calendar,
                            const std::optional<CalendarEntry>& nextEclipse,
                            const QString& eclipseProblem, qint64 fromLocal, qint64 toLocal,
                            const SkyEventFilter& filter);

// Follows the moment the main window shows (the clock, or the timetable's chosen moment) and the
// location, and keeps the sky events of the twelve months from that moment's local day on. A
// year is computed only when the day, the place or the options change; the filter only chooses
// what is written.
class SkyEventsPresenter {
  public:
    // The next eclipse is looked for this far when none falls in the year.
    static constexpr int kEclipseYearsAhead = 5;

    SkyEventsPresenter(const AppState& state, const Clock& clock, const TimeZoneFacade& zone,
                       const CalculationOptions& options);

    SkyEventsView view(const SkyEventFilter& filter);

    // The span of the last computed year, local seconds (fromLocal <= s < toLocal).
    qint64 spanFromLocal() const { return fromLocal_; }
    qint64 spanToLocal() const { return toLocal_; }
    // How often a year was computed: the window's test checks that it is not done needlessly.
    int computations() const { return computations_; }

  private:
    void compute(qint64 dayKey, int year, int month, int day);

    const AppState& state_;
    const Clock& clock_;
    const TimeZoneFacade& zone_;
    const CalculationOptions& options_;
    CalculationOptions usedOptions_;
    GeoPosition place_;
    std::optional<qint64> dayKey_;
    qint64 fromLocal_ = 0;
    qint64 toLocal_ = 0;
    MoonCalendar year_;
    std::vector<CalendarEntry> eclipses_;  // the year's eclipses, and the next one after it
    QString eclipseProblem_;               // why the one after it could not be looked for
    int computations_ = 0;
};

// The next eclipse seen from the place that has not ended at nowUt, looked for up to years
// ahead; none when there is none, or when the library failed (its text in *error).
std::optional<CalendarEntry> nextEclipseSeen(const GeoPosition& place,
                                             const CalculationOptions& options,
                                             const TimeZoneFacade& zone, qint64 nowUt, int years,
                                             QString* error);

// What the info window says of the next eclipse seen from the location, counted from the moment
// the main window shows: "Nächste Finsternis hier: " and eclipseSummaryLine, or that none is
// seen in the next years, or why it could not be looked for.
QString nextEclipseInfo(const AppState& state, const Clock& clock, const TimeZoneFacade& zone,
                        const CalculationOptions& options);

// "Sonnenfinsternis (partiell), Maximum 02.08.2027 11:10:37": the eclipse's name, its type and
// the local time of its maximum, or of its visible start where the maximum is below the horizon
// (saying which).
QString eclipseSummaryLine(const CalendarEntry& eclipse);

}  // namespace kd

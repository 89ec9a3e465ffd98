#pragma once

#include "base/app_state.h"
#include "base/geo_position.h"
#include "engine/day_band.h"
#include "ephemeris/almanac.h"
#include "ephemeris/calculation_options.h"
#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <vector>

namespace kd {

// One line of the "Tageslauf" window: a caption, its local times, and whether it holds now.
struct DayCourseRow {
    QString caption;
    QString value;
    bool current = false;
    bool operator==(const DayCourseRow&) const = default;
};

struct DayCourseSection {
    QString title;
    std::vector<DayCourseRow> rows;
    bool operator==(const DayCourseSection&) const = default;
};

struct DayCourseView {
    QString heading;  // "Mittwoch, 16.12.2026 – 14:03:12 Ortszeit"
    QString problem;  // the library's failure, for people; empty when computed
    std::vector<DayCourseSection> sections;
    DayBand band;  // the day as a picture: the sunrise-to-sunrise day that holds the moment
    bool operator==(const DayCourseView&) const = default;
};

// "07:30:58", or "16.12. 07:30:58" (in German) when the moment lies on another local day than the
// one that begins at dayStartLocal (local seconds).
QString dayCourseClockText(const TimeZoneFacade& zone, qint64 ut, qint64 dayStartLocal);

// "3. Tagstunde Mars": the index-th (0 .. 23) hour of a planetary day and its ruler.
QString planetaryHourCaption(size_t index, Body ruler);

// The rows the window shows for an almanac at a moment (UT seconds): local times, the present
// planetary hour and the values in force marked. The moment's own clock text is not part of
// the rows, so they change only when something in the day changes.
DayCourseView dayCourseView(const Almanac& almanac, const TimeZoneFacade& zone, qint64 nowUt,
                            const std::optional<Almanac>& previousDay);

// The next second after nowUt at which the rows change (an hour, a value or a day ends).
qint64 nextDayCourseChange(const Almanac& almanac, qint64 nowUt);

// Follows the moment the main window shows (the clock, or the timetable's chosen moment) and
// keeps the almanac of its local day, computing a day only when the moment reaches another.
class DayCourse {
  public:
    // options and almanac are the main window's own values: a new ayanamsa moves the yoga, and
    // a new void-of-course rule the Moon's idle times, at the next view.
    DayCourse(const AppState& state, const Clock& clock, const TimeZoneFacade& zone,
              const CalculationOptions& options, const AlmanacSettings& almanac);

    // The view at the moment the main window shows now.
    DayCourseView view();

    // Shows the local day of the wall-clock second instead of the main window's moment (a day
    // chosen in the month calendar), at that second; none follows the main window again.
    void holdDay(std::optional<qint64> localSecond) { held_ = localSecond; }

    // The moment (UT seconds) the last view was made for.
    qint64 lastMoment() const { return lastMoment_; }

  private:
    bool bandOfPreviousDay(qint64 now) const;
    DayBand makeBand(bool ofPreviousDay) const;

    const AppState& state_;
    const Clock& clock_;
    const TimeZoneFacade& zone_;
    const CalculationOptions& options_;
    const AlmanacSettings& almanac_;
    CalculationOptions usedOptions_;  // the options today_ and previous_ were computed with
    AlmanacSettings usedAlmanac_;     // and the almanac settings
    std::optional<Almanac> today_;
    std::optional<Almanac> previous_;  // the day before: its night hours run until sunrise
    RiseSet moonAfterMidnight_;        // the Moon from the next midnight to the next sunrise
    std::optional<bool> sunUpAllDay_;  // on a day without sunrise or sunset, when known
    QString bandProblem_;              // the library's text for what the picture lacks
    std::optional<DayBand> band_;      // made for the day, and again at its sunrise
    bool bandOfPrevious_ = false;
    qint64 todayKey_ = 0;
    qint64 lastMoment_ = 0;
    GeoPosition place_;
    std::optional<qint64> held_;
};

}  // namespace kd

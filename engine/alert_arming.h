#pragma once

#include "engine/alert_event.h"
#include "engine/alert_settings.h"

#include <QtGlobal>

#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace kd {

// Both clocks read at one moment. The wall clock is the system's UTC (it jumps when the user or
// a time sync steps it, and runs on while the machine sleeps); the monotonic clock only counts
// time the machine is awake and never jumps. Daylight-saving switches move neither.
struct AlertClockReading {
    qint64 wallMs = 0;       // Unix milliseconds, UTC
    qint64 monotonicMs = 0;  // milliseconds from any fixed start
};

// An alert that is due, with how late it comes (0 when its timer woke right on time).
struct DueAlert {
    UpcomingEvent event;
    qint64 alertWallMs = 0;  // the change's second minus the lead time (none for one announced at
                             // its second), Unix milliseconds
    qint64 lateMs = 0;
};

// What one look at the clocks decided.
struct ArmingStep {
    std::vector<DueAlert> show;     // to announce now
    std::vector<DueAlert> dropped;  // never announced: passed more than ten minutes ago (while
                                    // asleep, or skipped by a step of the wall clock), or passed
                                    // before the alerts were armed (see AlertArming)
    bool clockJumped = false;       // the wall clock left the monotonic clock since the last look
    std::optional<qint64> nextAlertWallMs;  // the next alert's moment, none when nothing is ahead
    std::optional<qint64> timerMs;          // how long the one alert timer waits for it
    QString sourceError;                    // the source of changes failed this time (for people)
};

// The arming rule of the alerts, without any timer: the caller looks at the clocks on every tick
// of its watch and when its alert timer fires, hands the reading in, announces what is due and
// arms its one timer for timerMs.
//
// An alert is due once its moment (the change's second minus the lead time) lies between the
// previous look and this one on the wall clock. Measured on the wall clock, and in UT, it keeps
// its second through daylight-saving switches, steps of the clock, and sleep: after a forward
// jump (a step or a resume) the moments jumped over are due at once, shown when at most ten
// minutes late and dropped otherwise; after a backward step nothing is due until the clock
// reaches moments not yet announced. No change is announced twice, whatever the clock does.
//
// When the alerts are armed afresh (at start, with new settings or after a refetch) the lead time
// may already have begun: a change that is still ahead but whose alert moment has passed would
// otherwise never be announced. The next such change of each alert is announced at once; later
// ones of the same alert inside the lead time are dropped (one alert per kind and edge, not a
// flood), as are the changes of the last lead time that are already past. Every dropped change
// is logged. A change counts as announced when one of the same alert and text within
// kSameChangeSeconds was: a new place or ayanamsa moves a change a little, and the user has
// already been told of it.
class AlertArming {
  public:
    static constexpr qint64 kJumpToleranceMs = 1500;
    static constexpr qint64 kMaxLateMs = 10 * 60 * 1000;
    // How far ahead the changes are fetched at once (beyond the lead time).
    static constexpr qint64 kLookAheadSeconds = 2 * 86400;
    // Changes of one alert with one text closer than this are one change seen twice. The same
    // text comes again a day later at the soonest (sunrise), a Moon's text after weeks.
    static constexpr qint64 kSameChangeSeconds = 6 * 3600;

    explicit AlertArming(UpcomingEventSource source);

    // New settings: only moments from now on count, those already announced stay announced.
    void setSettings(const AlertSettings& settings);
    const AlertSettings& settings() const { return settings_; }
    // The location (or anything else the changes depend on) changed: fetch them again.
    void refetch();

    ArmingStep look(const AlertClockReading& now);

  private:
    using Key = std::tuple<int, qint64, QString>;
    static Key keyOf(const UpcomingEvent& event);
    qint64 leadMs() const { return qint64(settings_.leadMinutes) * 60000; }
    void cover(qint64 fromUt, qint64 toUt, ArmingStep& step);
    bool handled(const UpcomingEvent& event) const;
    void armAfresh(const UpcomingEvent& event, qint64 alertMs, qint64 nowMs,
                   std::set<size_t>& caughtUp, ArmingStep& step);

    UpcomingEventSource source_;
    AlertSettings settings_;
    std::optional<AlertClockReading> last_;
    bool restartFromNow_ = true;  // the next look arms only moments after it

    std::vector<UpcomingEvent> events_;
    qint64 coveredFrom_ = 0;
    qint64 coveredTo_ = 0;  // events_ holds the changes of coveredFrom_ <= s < coveredTo_
    std::vector<Alert> coveredKinds_;
    std::set<Key> handled_;  // changes announced or dropped: never looked at again
};

}  // namespace kd

#include "engine/alert_arming.h"

#include "engine/alert_logging.h"

#include <algorithm>
#include <cstdlib>

namespace kd {

AlertArming::AlertArming(UpcomingEventSource source) : source_(std::move(source)) {}

void AlertArming::setSettings(const AlertSettings& settings) {
    settings_ = settings;
    restartFromNow_ = true;
}

void AlertArming::refetch() {
    coveredFrom_ = coveredTo_ = 0;
    events_.clear();
    restartFromNow_ = true;
}

AlertArming::Key AlertArming::keyOf(const UpcomingEvent& event) {
    return {int(alertPosition(event.alert)), event.utSecond, event.summary};
}

// Fetches the changes again when the range asked for is not covered (or other kinds are wanted).
void AlertArming::cover(qint64 fromUt, qint64 toUt, ArmingStep& step) {
    const std::vector<Alert> kinds = settings_.wantedAlerts();
    if (fromUt >= coveredFrom_ && toUt <= coveredTo_ && kinds == coveredKinds_) return;
    const qint64 until = toUt + kLookAheadSeconds;
    UpcomingEvents found = source_ ? source_(fromUt, until, kinds) : UpcomingEvents{};
    events_ = std::move(found.events);
    coveredFrom_ = fromUt;
    coveredTo_ = until;
    coveredKinds_ = kinds;
    if (!found.error.isEmpty()) {
        step.sourceError = found.error;
        qCWarning(lcAlerts).noquote() << "changes for the alerts not found:" << found.error;
    }
    // Announced changes that lie before everything that can still come are forgotten.
    std::erase_if(announced_,
                  [fromUt](const Key& key) { return std::get<1>(key) < fromUt - 86400; });
}

ArmingStep AlertArming::look(const AlertClockReading& now) {
    ArmingStep step;
    if (last_) {
        const qint64 wallMoved = now.wallMs - last_->wallMs;
        const qint64 awakeMoved = now.monotonicMs - last_->monotonicMs;
        step.clockJumped = std::llabs(wallMoved - awakeMoved) > kJumpToleranceMs;
        if (step.clockJumped) {
            qCInfo(lcAlerts) << "wall clock jumped by" << (wallMoved - awakeMoved)
                             << "ms against the monotonic clock; alerts re-armed";
        }
    }
    // The moments that count in this look: after the previous look up to now. A fresh start
    // (program start, new settings or place) counts only from now on.
    const qint64 afterMs = (last_ && !restartFromNow_) ? last_->wallMs : now.wallMs - 1;
    last_ = now;
    restartFromNow_ = false;
    if (!settings_.anyWanted()) return step;

    // Changes whose alert moment lies after the last look (or from now on, after a step back),
    // at most a day back: older ones would be dropped anyway and are only noted in the log.
    const qint64 lead = leadMs();
    const qint64 dayMs = 86400 * 1000;
    const qint64 fromMs = std::max(std::min(afterMs + 1, now.wallMs), now.wallMs - dayMs) + lead;
    const qint64 toMs = now.wallMs + lead + 1000;
    cover(utSecondOfUnixMs(fromMs), utSecondOfUnixMs(toMs) + 1, step);

    std::vector<const UpcomingEvent*> order;
    for (const UpcomingEvent& e : events_) order.push_back(&e);
    std::sort(order.begin(), order.end(), [](const UpcomingEvent* a, const UpcomingEvent* b) {
        return std::make_pair(a->utSecond, alertPosition(a->alert)) <
               std::make_pair(b->utSecond, alertPosition(b->alert));
    });
    for (const UpcomingEvent* e : order) {
        if (!settings_.wants(e->alert) || announced_.count(keyOf(*e))) continue;
        const qint64 alertMs = unixMsOfUtSecond(e->utSecond) - lead;
        if (alertMs > now.wallMs) {
            if (!step.nextAlertWallMs || alertMs < *step.nextAlertWallMs)
                step.nextAlertWallMs = alertMs;
            continue;
        }
        if (alertMs <= afterMs) continue;  // before the last look: announced then or not wanted
        announced_.insert(keyOf(*e));
        DueAlert due{*e, alertMs, now.wallMs - alertMs};
        if (due.lateMs <= kMaxLateMs) {
            step.show.push_back(std::move(due));
        } else {
            qCWarning(lcAlerts).noquote()
                << "alert dropped, it is" << due.lateMs / 1000 << "s late:" << e->summary;
            step.dropped.push_back(std::move(due));
        }
    }
    if (afterMs < now.wallMs - dayMs) {
        qCWarning(lcAlerts) << "alerts of more than a day ago dropped unseen after a jump of"
                            << (now.wallMs - afterMs) / 1000 << "s";
    }
    if (step.nextAlertWallMs) step.timerMs = *step.nextAlertWallMs - now.wallMs;
    return step;
}

}  // namespace kd

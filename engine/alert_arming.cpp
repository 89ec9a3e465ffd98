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
    // Handled changes that lie before everything that can still come are forgotten.
    std::erase_if(handled_, [fromUt](const Key& key) { return std::get<1>(key) < fromUt - 86400; });
}

bool AlertArming::handled(const UpcomingEvent& event) const {
    const Key key = keyOf(event);
    return std::any_of(handled_.begin(), handled_.end(), [&key](const Key& seen) {
        return std::get<0>(seen) == std::get<0>(key) && std::get<2>(seen) == std::get<2>(key) &&
               std::llabs(std::get<1>(seen) - std::get<1>(key)) <= kSameChangeSeconds;
    });
}

// A change whose alert moment has passed, met when the alerts are armed afresh.
void AlertArming::armAfresh(const UpcomingEvent& event, qint64 alertMs, qint64 nowMs,
                            std::set<size_t>& caughtUp, ArmingStep& step) {
    handled_.insert(keyOf(event));
    DueAlert due{event, alertMs, nowMs - alertMs};
    if (unixMsOfUtSecond(event.utSecond) < nowMs) {
        qCWarning(lcAlerts).noquote()
            << "alert dropped, its change was already past when the alerts were armed:"
            << event.summary;
        step.dropped.push_back(std::move(due));
    } else if (caughtUp.insert(alertPosition(event.alert)).second) {
        qCInfo(lcAlerts).noquote()
            << "alert moment passed" << due.lateMs / 1000
            << "s before the alerts were armed, announced at once:" << event.summary;
        step.show.push_back(std::move(due));
    } else {
        qCWarning(lcAlerts).noquote()
            << "alert dropped, an earlier change of its kind was announced at once:"
            << event.summary;
        step.dropped.push_back(std::move(due));
    }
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
    // The moments that count in this look: after the previous look up to now. Armed afresh
    // (program start, new settings or place), the alerts take up what the lead time has passed.
    const bool afresh = !last_ || restartFromNow_;
    const qint64 afterMs = afresh ? now.wallMs - 1 : last_->wallMs;
    last_ = now;
    restartFromNow_ = false;
    if (!settings_.anyWanted()) return step;

    // Changes whose alert moment lies after the last look (or from now on, after a step back),
    // at most a day back: older ones would be dropped anyway and are only noted in the log.
    // Armed afresh: the changes of the last lead time on, so that those past are noted.
    const qint64 lead = leadMs();
    const qint64 dayMs = 86400 * 1000;
    const qint64 fromMs =
        afresh ? now.wallMs - lead
               : std::max(std::min(afterMs + 1, now.wallMs), now.wallMs - dayMs) + lead;
    const qint64 toMs = now.wallMs + lead + 1000;
    cover(utSecondOfUnixMs(fromMs), utSecondOfUnixMs(toMs) + 1, step);

    std::vector<const UpcomingEvent*> order;
    for (const UpcomingEvent& e : events_) order.push_back(&e);
    std::sort(order.begin(), order.end(), [](const UpcomingEvent* a, const UpcomingEvent* b) {
        return std::make_pair(a->utSecond, alertPosition(a->alert)) <
               std::make_pair(b->utSecond, alertPosition(b->alert));
    });
    std::set<size_t> caughtUp;  // the alerts announced at once in this fresh look
    for (const UpcomingEvent* e : order) {
        if (!settings_.wants(e->alert) || handled(*e)) continue;
        // Without a lead time the change's own announcement already comes at its second.
        if (e->atItsSecond && lead == 0) continue;
        const qint64 alertMs = unixMsOfUtSecond(e->utSecond) - (e->atItsSecond ? 0 : lead);
        if (alertMs > now.wallMs) {
            if (!step.nextAlertWallMs || alertMs < *step.nextAlertWallMs)
                step.nextAlertWallMs = alertMs;
            continue;
        }
        if (afresh) {
            armAfresh(*e, alertMs, now.wallMs, caughtUp, step);
            continue;
        }
        if (alertMs <= afterMs) continue;  // before the last look: announced then or not wanted
        handled_.insert(keyOf(*e));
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

#pragma once

#include "ephemeris/event_kinds.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace kd {

// One alert the user can ask for: the start, or the end, of one kind of event. A kind that can
// be alerted gives its start, and its end too when it has one (the void-of-course Moon).
struct Alert {
    EventKind kind = EventKind::Sign;
    EventEdge edge = EventEdge::Start;

    bool operator==(const Alert&) const = default;
};

namespace detail {
constexpr size_t alertCount() {
    size_t n = 0;
    for (const EventKindInfo& row : kEventKinds) {
        if (row.alertable) n += row.hasEnd ? 2 : 1;
    }
    return n;
}
}  // namespace detail

// Every alert, in the order of kEventKinds, a kind's start before its end.
inline constexpr std::array<Alert, detail::alertCount()> kAlerts = [] {
    std::array<Alert, detail::alertCount()> alerts{};
    size_t i = 0;
    for (const EventKindInfo& row : kEventKinds) {
        if (!row.alertable) continue;
        alerts[i++] = {row.kind, EventEdge::Start};
        if (row.hasEnd) alerts[i++] = {row.kind, EventEdge::End};
    }
    return alerts;
}();

// Where an alert stands in kAlerts.
constexpr size_t alertPosition(Alert alert) {
    for (size_t i = 0; i < kAlerts.size(); ++i) {
        if (kAlerts[i] == alert) return i;
    }
    return kAlerts.size();
}

// The alert that tells of the start of a kind: the kind's own, and for the descending Moon the
// ascending Moon's, whose one alert covers the turns of the declination both ways.
constexpr Alert startAlertOf(EventKind kind) {
    if (kind == EventKind::Descending) return {EventKind::Ascending, EventEdge::Start};
    return {kind, EventEdge::Start};
}

// The alert's settings key in the group [Erinnerungen]: the kind's key ("sign", "sunrise"), and
// for a kind with an end the key of its start or end ("vocStart", "vocEnd").
QString alertKey(Alert alert);

// One change that lies ahead, as every source of changes hands it to the alerts.
struct UpcomingEvent {
    Alert alert;
    qint64 utSecond = 0;  // whole seconds since 1899-12-30 00:00, UT: the change's second
    QString summary;      // the change's text as the calendar gives it, "Mond im Steinbock"
    std::optional<qint64> endUtSecond;  // a void-of-course Moon's end; none for the others

    bool operator==(const UpcomingEvent&) const = default;
};

struct UpcomingEvents {
    std::vector<UpcomingEvent> events;  // any order
    QString error;                      // empty when the source found every change of the range
};

// Every change of the alerts asked for at the UT seconds fromUt <= s < toUt.
using UpcomingEventSource =
    std::function<UpcomingEvents(qint64 fromUt, qint64 toUt, const std::vector<Alert>& alerts)>;

// Unix milliseconds of a UT second counted from 1899-12-30 00:00.
inline constexpr qint64 kUnixEpochUtSecond = qint64(25569) * 86400;
inline constexpr qint64 unixMsOfUtSecond(qint64 utSecond) {
    return (utSecond - kUnixEpochUtSecond) * 1000;
}
// The UT second (from 1899-12-30) that holds a Unix millisecond.
inline constexpr qint64 utSecondOfUnixMs(qint64 ms) {
    const qint64 s = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return s + kUnixEpochUtSecond;
}

}  // namespace kd

#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace kd {

// The kinds of change the user can be told about in advance. The key of each is its settings key
// in the group [Erinnerungen] (alertKindKey).
enum class AlertKind { Sign, Nakshatra, Phase, VocStart, VocEnd, Sunrise, Sunset };

inline constexpr AlertKind kAllAlertKinds[] = {
    AlertKind::Sign,   AlertKind::Nakshatra, AlertKind::Phase, AlertKind::VocStart,
    AlertKind::VocEnd, AlertKind::Sunrise,   AlertKind::Sunset};

// "sign", "nakshatra", "phase", "vocStart", "vocEnd", "sunrise", "sunset".
const char* alertKindKey(AlertKind kind);

// One change that lies ahead, as every source of changes hands it to the alerts.
struct UpcomingEvent {
    AlertKind kind = AlertKind::Sign;
    qint64 utSecond = 0;  // whole seconds since 1899-12-30 00:00, UT: the change's second
    QString summary;      // the change's text as the calendar gives it, "Mond im Steinbock"
    std::optional<qint64> endUtSecond;  // a void-of-course Moon's end; none for the others

    bool operator==(const UpcomingEvent&) const = default;
};

struct UpcomingEvents {
    std::vector<UpcomingEvent> events;  // any order
    QString error;                      // empty when the source found every change of the range
};

// Every change of the kinds asked for at the UT seconds fromUt <= s < toUt.
using UpcomingEventSource =
    std::function<UpcomingEvents(qint64 fromUt, qint64 toUt, const std::vector<AlertKind>& kinds)>;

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

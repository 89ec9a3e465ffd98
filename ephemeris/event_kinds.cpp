/*
 * Looks up kinds in kEventKinds and turns their rows into the strings the program uses. The German
 * name is the table's source text as stored; the shown name is the same text passed through
 * translation.
 */
#include "ephemeris/event_kinds.h"

#include <QCoreApplication>

namespace kd {

// A linear scan in which the first matching row wins; an unknown key gives no kind.
std::optional<EventKind> eventKindOfKey(std::string_view key) {
    for (const EventKindInfo& row : kEventKinds) {
        if (row.key == key) return row.kind;
    }
    return std::nullopt;
}

std::vector<EventKind> defaultCalendarKinds() {
    std::vector<EventKind> kinds;
    // Kept in table order, which is also the order for events of the same second.
    for (const EventKindInfo& row : kEventKinds) {
        if (row.calendarDefault) kinds.push_back(row.kind);
    }
    return kinds;
}

QString eventKindKey(EventKind kind) {
    return toQString(eventKindInfo(kind).key);
}

QString eventKindGermanName(EventKind kind) {
    return QString::fromUtf8(eventKindInfo(kind).name);
}

QString eventKindShownName(EventKind kind) {
    return QCoreApplication::translate("kd::EventKinds", eventKindInfo(kind).name);
}

}  // namespace kd

/*
 * Builds an alert's settings key: the kind's key alone, or with "Start" or "End" appended when
 * alertsItsEnd holds for the kind.
 */
#include "engine/alert_event.h"

namespace kd {

QString alertKey(Alert alert) {
    const QString key = eventKindKey(alert.kind);
    if (!alertsItsEnd(eventKindInfo(alert.kind))) return key;
    switch (alert.edge) {
        case EventEdge::Start:
            return key + QStringLiteral("Start");
        case EventEdge::End:
            return key + QStringLiteral("End");
    }
    // Reached only when the edge holds a value outside both enumerators.
    return key;
}

}  // namespace kd

/*
 * Builds the alerts' clocks: a wall clock of system UTC plus the start offset and the step file's
 * seconds, and a monotonic clock that counts from this call.
 */
#include "app/ui/alert_clocks.h"

#include "engine/alert_logging.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>

#include <memory>

namespace kd {
namespace {

qint64 stepSecondsFrom(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    bool ok = false;
    const qint64 seconds = file.readAll().trimmed().toLongLong(&ok);
    if (!ok) {
        qCWarning(lcAlerts) << "clock step file" << path << "holds no whole number of seconds";
        return 0;
    }
    return seconds;
}

}  // namespace

AlertClocks programAlertClocks(qint64 startOffsetMs) {
    auto awake = std::make_shared<QElapsedTimer>();
    awake->start();
    const QString stepFile = qEnvironmentVariable(kClockStepFileVariable);
    return {[startOffsetMs, stepFile] {
                // The step file is read on every call, so a change shows at the next reading. For
                // example, "30" adds 30 000 ms, and a missing or unparsable file adds none.
                const qint64 step = stepFile.isEmpty() ? 0 : stepSecondsFrom(stepFile) * 1000;
                return QDateTime::currentMSecsSinceEpoch() + startOffsetMs + step;
            },
            [awake] { return awake->elapsed(); }};
}

}  // namespace kd

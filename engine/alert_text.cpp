/*
 * Formats an alert's body as translatable text around a zero-padded hour, minute and second of a
 * local second.
 */
#include "engine/alert_text.h"

#include "timebase/date_value.h"

#include <QCoreApplication>

namespace kd {

QString alertBody(qint64 localSecond) {
    const DateFields f = splitSeconds(localSecond);
    return QCoreApplication::translate("kd::AlertText", "um %1")
        .arg(QString::asprintf("%02d:%02d:%02d", f.hour, f.minute, f.second));
}

}  // namespace kd

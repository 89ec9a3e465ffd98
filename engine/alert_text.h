#pragma once

#include <QString>
#include <QtGlobal>

namespace kd {

// The body of an alert: the change's local time, "um 08:32:59".
QString alertBody(qint64 localSecond);

}  // namespace kd

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace kd {

// How a local moment reads in the moon event labels, seen from the present local moment (both
// whole seconds since 1899-12-30): "heute " or "morgen " with the long time, or the general
// date-time from the day after tomorrow on; none for a moment before today.
std::optional<QString> whenTextOf(qint64 localSecond, qint64 nowLocal);

}  // namespace kd

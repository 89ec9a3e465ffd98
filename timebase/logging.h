#pragma once

#include <QLoggingCategory>

// Library errors and fallbacks of this layer; silent by default, shown with
// QT_LOGGING_RULES="kalvora.time=true" (or "kalvora.*=true").
namespace kd {

Q_DECLARE_LOGGING_CATEGORY(lcTime)

}  // namespace kd

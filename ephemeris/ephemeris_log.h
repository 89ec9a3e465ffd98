#pragma once

#include <QLoggingCategory>

namespace kd {

// "kalvora.ephemeris": what the ephemeris library reported; silent unless switched on
// (QT_LOGGING_RULES="kalvora.ephemeris.warning=true").
Q_DECLARE_LOGGING_CATEGORY(lcEphemeris)

}  // namespace kd

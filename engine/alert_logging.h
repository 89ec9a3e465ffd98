#pragma once

#include <QLoggingCategory>

// The alerts' arming, their settings and the notifications they show; shown with
// QT_LOGGING_RULES="kalvora.alerts=true" (warnings always).
namespace kd {

Q_DECLARE_LOGGING_CATEGORY(lcAlerts)

}  // namespace kd

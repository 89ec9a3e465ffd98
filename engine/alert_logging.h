#pragma once

#include <QLoggingCategory>

// The alerts' arming, their settings and the notifications they show; shown with
// QT_LOGGING_RULES="kalvora.alerts=true"; its warnings (a dropped alert, one nobody saw, a bad
// setting) show by default.
namespace kd {

Q_DECLARE_LOGGING_CATEGORY(lcAlerts)

}  // namespace kd

#pragma once

#include <QLoggingCategory>

namespace kd {

// The user's settings file: values it holds that the program cannot use.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

}  // namespace kd

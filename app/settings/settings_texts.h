#pragma once

#include <QCoreApplication>

namespace kd {

// The translation contexts of the settings' messages: the texts keep the contexts they had when
// each group read itself.
struct CalculationSettingsText {
    Q_DECLARE_TR_FUNCTIONS(kd::CalculationSettings)
};
struct AlertSettingsText {
    Q_DECLARE_TR_FUNCTIONS(kd::AlertSettings)
};
struct AlmanacSettingsText {
    Q_DECLARE_TR_FUNCTIONS(kd::AlmanacSettings)
};
struct MoonCalendarSettingsText {
    Q_DECLARE_TR_FUNCTIONS(kd::MoonCalendarSettings)
};

}  // namespace kd

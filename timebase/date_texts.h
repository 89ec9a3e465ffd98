#pragma once

#include <QString>

namespace kd {

// Texts of date-time values in the program's locale (programLocale()).
// German: short date "16.12.2026", long time "09:05:07" (without a zone name),
// general date "16.12.2026 09:05:07", or the date alone at exactly midnight.
QString shortDateText(double value);
// The short date without the year: "16.12." in German, "12/16" in English.
QString dayMonthText(double value);
QString longTimeText(double value);
QString generalDateText(double value);

}  // namespace kd

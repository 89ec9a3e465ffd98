#pragma once

#include "timebase/zone_record.h"

#include <QString>

namespace kd::test {

// Central European Time with the EU rules (since 1996): UT + 1 h, daylight time UT + 2 h from the
// last Sunday of March 02:00 to the last Sunday of October 03:00.
inline TimeZoneInformation berlinRecord() {
    TimeZoneInformation z;
    z.Bias = -60;
    z.StandardName = QStringLiteral("Mitteleuropäische Zeit");
    z.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
    z.StandardBias = 0;
    z.DaylightName = QStringLiteral("Mitteleuropäische Sommerzeit");
    z.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

}  // namespace kd::test

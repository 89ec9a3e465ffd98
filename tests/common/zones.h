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

// Eastern Time with the US rules (since 2007): second Sunday of March 02:00 to first Sunday of
// November 02:00.
inline TimeZoneInformation newYorkRecord() {
    TimeZoneInformation z;
    z.Bias = 300;
    z.StandardDate = {0, 11, 0, 1, 2, 0, 0, 0};
    z.DaylightDate = {0, 3, 0, 2, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

// Australian Eastern Time in New South Wales (since 2008): daylight saving from the first Sunday
// of October 02:00 to the first Sunday of April 03:00.
inline TimeZoneInformation sydneyRecord() {
    TimeZoneInformation z;
    z.Bias = -600;
    z.StandardDate = {0, 4, 0, 1, 3, 0, 0, 0};
    z.DaylightDate = {0, 10, 0, 1, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

}  // namespace kd::test

#pragma once

#include "timebase/zone_record.h"

namespace kd::bench {

// Central European Time as a record held in memory (the EU rules): the baseline against which
// the tz database zone source is measured.
inline TimeZoneInformation berlinRecord() {
    TimeZoneInformation z;
    z.Bias = -60;
    z.DaylightBias = -60;
    z.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};   // last Sunday of March, 02:00
    z.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};  // last Sunday of October, 03:00
    return z;
}

}  // namespace kd::bench

#pragma once

#include "ephemeris/sunrise_convention.h"

#include <swephexp.h>

#include <array>
#include <cstdint>

namespace kd::test {

// The three sunrise conventions as the library's rise and set searches and swetest name them:
// the reference the program's own choice of bits is checked against.
struct Convention {
    SunriseConvention value;
    const char* swetestFlag;  // besides -rise; empty for none
    std::int32_t bits;        // added to the library's SE_CALC_RISE / SE_CALC_SET
};
inline constexpr std::array<Convention, 3> kConventions = {{
    {SunriseConvention::limb, "", 0},
    {SunriseConvention::centre, "-disccenter", SE_BIT_DISC_CENTER},
    {SunriseConvention::hindu, "-hindu",
     SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION | SE_BIT_GEOCTR_NO_ECL_LAT},
}};

}  // namespace kd::test

#pragma once

#include <cstdint>

namespace kd {

// What the user chose about how positions and houses are computed. The pass, the searches, the
// calendar and the almanac take it as an argument; nothing reads it from a window's controls.
struct CalculationOptions {
    char houseSystem = 'P';     // the library's house letter; Placidus by default
    std::int32_t ayanamsa = 1;  // the library's sidereal mode number; Lahiri by default

    bool operator==(const CalculationOptions&) const = default;
};

}  // namespace kd

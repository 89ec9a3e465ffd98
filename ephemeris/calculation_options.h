#pragma once

#include <cstdint>

namespace kd {

// Which signs the gardeners' plant parts are counted in: the signs the main window shows, or the
// sidereal Moon's with the chosen ayanamsa.
enum class Zodiac { Tropical, Sidereal };

// What the user chose about how positions and houses are computed. The pass, the searches, the
// calendar and the almanac take it as an argument; nothing reads it from a window's controls.
struct CalculationOptions {
    char houseSystem = 'P';            // the library's house letter; Placidus by default
    std::int32_t ayanamsa = 1;         // the library's sidereal mode number; Lahiri by default
    Zodiac zodiac = Zodiac::Tropical;  // the signs of the Moon's elements

    bool operator==(const CalculationOptions&) const = default;
};

}  // namespace kd

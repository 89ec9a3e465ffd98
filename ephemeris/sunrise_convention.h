#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace kd {

// Which moment counts as a body's rise and set; every rise and set, the planetary hours, the
// vara and the muhurta windows follow the one chosen.
enum class SunriseConvention {
    limb,    // the upper limb, with refraction at 1013.25 hPa and 15 °C
    centre,  // the centre of the disc, with refraction
    hindu,   // the centre of the disc, no refraction, geocentric without ecliptic latitude
};

// Its machine key ("limb", "centre", "hindu"): settings file, --sunrise and the JSON.
std::string_view sunriseConventionKey(SunriseConvention convention);
QString sunriseConventionText(SunriseConvention convention);

// The convention a key names; none for any other text.
std::optional<SunriseConvention> sunriseConventionOfKey(const QString& key);

// The bits the library's rise search adds to its rise or set for the convention.
std::int32_t riseSearchBits(SunriseConvention convention);

}  // namespace kd

#include "ephemeris/angle_text.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_entries.h"

#include <cmath>

namespace kd::fuzz {

// Any text as an angle text: the fields are cut without reading past the text; degrees of a
// circle give a sign 1 to 12 and a degree in the sign 0 to 29; the arcseconds are a number.
int angleText(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const SecondsWidth width : {SecondsWidth::Whole, SecondsWidth::FourDecimals}) {
        const AngleParts parts = decomposeAngle(text, width);
        KD_FUZZ_CHECK(parts.degrees >= 0 && parts.degrees <= 999);
        if (parts.degrees < 360) {
            KD_FUZZ_CHECK(parts.signIndex >= 1 && parts.signIndex <= 12);
            KD_FUZZ_CHECK(parts.degInSign >= 0 && parts.degInSign <= 29);
        }
        KD_FUZZ_CHECK(!std::isnan(parts.arcsec));
        (void)shortDisplayText(parts);
    }
    return 0;
}

}  // namespace kd::fuzz

#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace kd {

// The Moon's distance ahead of the Sun in whole arcseconds, 0..1295999.
std::int32_t elongationOf(std::int32_t sunArcsec, std::int32_t moonArcsec);

struct NamedStep {
    QString name;          // German as the machine output writes it (nakshatras transliterated)
    std::int32_t end = 0;  // phaseEnd or nakshatraEnd
    QString shownName;     // what a person reads, in the program's language
};

// The lunar phase step whose closed range holds the elongation; none for 0.
std::optional<NamedStep> lunarPhaseOf(std::int32_t elongation);

// The nakshatra whose closed range holds the sidereal Moon's whole arcseconds; none for 0.
std::optional<NamedStep> nakshatraOf(std::int32_t siderealArcsec);

// The Moon's sign-change target for sign index 1..12, and the sign it enters next.
std::int32_t moonSignEndOf(int signIndex);
int nextSignOf(int signIndex);

// The house of a body (1..12) by the cusps in arcseconds (cusps[1..12]); none when neither
// the direct nor the opposite tests match.
std::optional<int> housePositionOf(double bodyArcsec, const double* cusps);

}  // namespace kd

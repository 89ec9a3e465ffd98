#pragma once

// The calculation pass itself as the judge of when the main window shows the next sign,
// nakshatra or phase step.

#include "tests/ephemeris/search_reference.h"

#include <cstdint>

namespace kd::test {

// The target (moonSignEnd, nakshatraEnd or phaseEnd) that a pass at the Julian day (UT; a whole
// second) leaves in force, when the one before it had left `previous`.
std::int32_t passTargetAt(Event event, double jd, std::int32_t previous);

// The target of the range after the one that ends at endValue, by the window's tables.
std::int32_t nextTargetOf(Event event, std::int32_t endValue);

// Whether a pass at jd shows the range after the one ending at endValue.
bool passShowsNext(Event event, std::int32_t endValue, double jd);

}  // namespace kd::test

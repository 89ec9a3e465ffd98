#pragma once

#include "base/geo_position.h"
#include "base/ut_moment.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/pass_result.h"

#include <QString>

#include <optional>

namespace kd {

// Why a pass computed nothing.
enum class PassProblem {
    None,
    IllegalDate,     // the library refused the moment's date
    EphemerisFiles,  // a position the ephemeris files cannot give: outside their span, or a
                     // missing or damaged file
};

// What one pass gave: its result, or why there is none.
struct PassOutcome {
    std::optional<PassResult> result;
    PassProblem problem = PassProblem::None;
    QString problemText;  // what to tell the user; empty when the pass computed its result

    bool computed() const { return result.has_value(); }
};

// Why a pass computed nothing; problem None when it computed its result.
struct PassFailure {
    PassProblem problem = PassProblem::None;
    QString text;  // what to tell the user

    bool failed() const { return problem != PassProblem::None; }
};

// The calculation pass: the positions of the thirteen bodies and the sidereal Moon at a moment in
// UT, the Moon's next sign with its sign-change target, the lunar phase step and the nakshatra
// with their ends, then the houses at the place and the house of each body. Without a place (a
// stored location no real place has) the result holds no houses. The outcome depends on the
// arguments alone (and the ephemeris files): nothing is kept from one pass for the next.
PassOutcome computePass(UtMoment moment, const CalculationOptions& options,
                        const std::optional<GeoPosition>& place);
// The same pass written into a result the caller keeps (the clock's pass every few seconds
// reuses one): every field is written when it computed; on a failure the result stays as it
// was.
PassFailure computePassInto(PassResult& result, UtMoment moment, const CalculationOptions& options,
                            const std::optional<GeoPosition>& place);

// The houses of a computed result at a place, or none without one; the positions stay as they
// are.
void computeHouses(PassResult& result, const CalculationOptions& options,
                   const std::optional<GeoPosition>& place);

}  // namespace kd

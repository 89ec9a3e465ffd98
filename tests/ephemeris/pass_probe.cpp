/*
 * Runs the calculation pass at a Julian day and checks whether the target it leaves is the one
 * that follows a known range end. passTargetAt reduces the pass outcome to the single target for
 * the event, and keeps `previous` when the pass has no result or reports 0. nextTargetOf steps an
 * end value one range on by fixed strides and wraps at the cycle's last value. passShowsNext
 * compares the two, so a caller can probe moments until the pass moves past endValue.
 */
#include "tests/ephemeris/pass_probe.h"

#include "ephemeris/compute_pass.h"
#include "timebase/ut_moment_fields.h"

namespace kd::test {

std::int32_t passTargetAt(Event event, double jd, std::int32_t previous) {
    const PassOutcome outcome = computePass(utMomentOfDateValue(dateValueOfJd(jd)), {}, {});
    if (!outcome.result) return previous;
    const PassResult& r = *outcome.result;
    // Where there is no phase step or nakshatra (0 as its end) the end before stays in force.
    switch (event) {
        case Event::SignChange:
            return r.moonSignEnd;
        case Event::NakshatraChange:
            return r.nakshatraEnd != 0 ? r.nakshatraEnd : previous;
        case Event::PhaseEnd:
            return r.phaseEnd != 0 ? r.phaseEnd : previous;
    }
    return 0;
}

std::int32_t nextTargetOf(Event event, std::int32_t endValue) {
    switch (event) {
        case Event::SignChange:  // 108001 .. 1188001, then 1295999 for Pisces
            if (endValue == 1295999) return 108001;
            // For example, 108001 steps to 216001, 1188001 steps to 1295999, and 1295999 wraps
            // back to 108001, so Pisces ends one short of the others' stride.
            return endValue == 1188001 ? 1295999 : endValue + 108000;
        case Event::NakshatraChange:  // 48000 .. 1248000, then 1295999 for Revati
            if (endValue == 1295999) return 48000;
            return endValue == 1248000 ? 1295999 : endValue + 48000;
        case Event::PhaseEnd:  // 43200 .. 1296000
            return endValue == 1296000 ? 43200 : endValue + 43200;
    }
    return 0;
}

bool passShowsNext(Event event, std::int32_t endValue, double jd) {
    return passTargetAt(event, jd, endValue) == nextTargetOf(event, endValue);
}

}  // namespace kd::test

/*
 * Reference moments and quantities for the moon event searches, taken straight from the Swiss
 * Ephemeris. Sign and nakshatra moments come from swe_mooncross_ut, and phase ends from a
 * bisection of the Moon-Sun elongation. Helpers convert between date values, Julian days and a
 * zone's wall clock. Every position passes through longitudeAt, which sets Lahiri sidereal mode
 * before each sidereal call because that mode is library-wide state. quantityAt, endValueAt,
 * nextRangeStartOf, shows and reached compare whole-arcsecond quantities with end values on a
 * circle of 1296000 arcseconds.
 */
#include "tests/ephemeris/search_reference.h"

#include "ephemeris/angle_text.h"
#include "ephemeris/lunar_tables.h"

#include <swephexp.h>

#include <QDateTime>

#include <cmath>
#include <stdexcept>

namespace kd::test {
namespace {

// Date value 0 is this Julian day, so value 1.5 maps to 2415020.0.
constexpr double kJdOfDateValueZero = 2415018.5;  // 1899-12-30 00:00
constexpr double kJdOfUnixEpoch = 2440587.5;
// Arcseconds in a full circle, 360 × 3600; half of it is the cut-off for "the short way round".
constexpr double kFull = 1296000.0;

// The time scale of a Julian day handed to the library.
enum class Scale { Ut, Et };

std::int32_t flagsOf(bool sidereal) {
    std::int32_t flags = SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_TRUEPOS;
    if (sidereal) flags |= SEFLG_SIDEREAL;
    return flags;
}

// Longitude in degrees of a body at a moment on the given time scale.
double longitudeAt(int body, double jd, Scale scale, bool sidereal) {
    // Sidereal mode is global in the library, so it is set again before every sidereal call and no
    // other ayanamsa set elsewhere can carry over.
    if (sidereal) swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
    double xx[6] = {0};
    char serr[AS_MAXCH] = {0};
    const std::int32_t flags = flagsOf(sidereal);
    // With Et the day is handed to swe_calc as ephemeris time as it stands; with Ut, swe_calc_ut
    // adds delta T itself.
    const std::int32_t rc = scale == Scale::Et ? swe_calc(jd, body, flags, xx, serr)
                                               : swe_calc_ut(jd, body, flags, xx, serr);
    // A negative return code means failure, and serr then holds the library's message.
    if (rc < 0) throw std::runtime_error(serr);
    return xx[0];
}

// Arcseconds the elongation still lacks to reach the target, the short way round the circle.
double elongationShortfall(double targetArcsec, double jd) {
    const double moon = longitudeAt(SE_MOON, jd, Scale::Ut, false);
    const double sun = longitudeAt(SE_SUN, jd, Scale::Ut, false);
    // The elongation is first brought into [0, 1296000), then the difference is wrapped into
    // (-648000, 648000]. For example, target 1296000 with elongation 10" gives 1295990, wrapped to
    // -10: already 10" past.
    double r = targetArcsec - std::fmod((moon - sun) * 3600.0 + kFull, kFull);
    while (r > kFull / 2) r -= kFull;
    while (r <= -kFull / 2) r += kFull;
    return r;
}

double bisectElongation(double targetArcsec, double jdStart) {
    constexpr double kHour = 1.0 / 24.0;
    constexpr double kHundredthSecond = 0.01 / 86400.0;
    double before = jdStart;
    double shortBefore = elongationShortfall(targetArcsec, before);
    double after = before + kHour;
    // The elongation gains at most 0.7 degrees an hour, so the target is crossed where the
    // shortfall turns from a few arcseconds to none; the jump from +180 to -180 degrees at the
    // opposite point is no crossing.
    for (;;) {
        const double shortAfter = elongationShortfall(targetArcsec, after);
        // A real crossing has a small drop, at most about 2520" an hour. The wrap at the opposite
        // point drops by nearly a full circle, which the kFull/4 bound rejects.
        if (shortBefore > 0 && shortAfter <= 0 && shortBefore - shortAfter < kFull / 4) break;
        before = after;
        shortBefore = shortAfter;
        after += kHour;
        if (after > jdStart + 40) throw std::runtime_error("no phase end within 40 days");
    }
    // The loop keeps a positive shortfall at before and a non-positive one at after, halving until
    // they lie under 0.01 s apart. after is then the first moment found at or past the target.
    while (after - before > kHundredthSecond) {
        const double middle = (before + after) / 2;
        (elongationShortfall(targetArcsec, middle) > 0 ? before : after) = middle;
    }
    return after;
}

std::int32_t wholeArcsec(double degrees) {
    return kd::wholeArcsecOf(degrees);
}

}  // namespace

double jdOfDateValue(double value) {
    return value + kJdOfDateValueZero;
}
double dateValueOfJd(double jd) {
    return jd - kJdOfDateValueZero;
}

double julianDayOf(const SearchSample& s) {
    return s.jd;
}

// Minutes and seconds become a fraction of an hour, so 6:30:00 gives 6.5.
double dateValueOf(int year, int month, int day, int hour, int minute, int second) {
    return dateValueOfJd(
        swe_julday(year, month, day, hour + minute / 60.0 + second / 3600.0, SE_GREG_CAL));
}

double localOfUt(double utValue, const QTimeZone& zone) {
    if (!zone.isValid()) return utValue;
    const auto ms =
        static_cast<qint64>(std::llround((jdOfDateValue(utValue) - kJdOfUnixEpoch) * 86400000.0));
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    return utValue + zone.offsetFromUtc(utc) / 86400.0;
}

double utOfLocal(double localValue, const QTimeZone& zone) {
    if (!zone.isValid()) return localValue;
    // Two rounds settle the offset for every moment outside the switch hours.
    double ut = localValue;
    // Fixed-point rounds of ut = local − offset(ut). The first round uses the offset at the local
    // value read as UT, and the second uses the offset at that estimate.
    for (int i = 0; i < 2; ++i) ut = localValue - (localOfUt(ut, zone) - ut);
    return ut;
}

double crossingOf(Event event, std::int32_t endValue, double jdStart) {
    char serr[AS_MAXCH] = {0};
    // End values are arcseconds, so 108000 becomes 30 degrees.
    const double target = endValue / 3600.0;
    double jd = 0;
    switch (event) {
        case Event::SignChange:
        case Event::NakshatraChange: {
            const bool sidereal = event == Event::NakshatraChange;
            if (sidereal) swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
            // The sidereal flag goes on to swe_mooncross_ut, so nakshatra ends are crossings of
            // the Lahiri sidereal longitude.
            const std::int32_t flags = flagsOf(sidereal) & ~SEFLG_SPEED;
            jd = swe_mooncross_ut(target, jdStart, flags, serr);
            break;
        }
        case Event::PhaseEnd:
            jd = bisectElongation(static_cast<double>(endValue), jdStart);
            break;
    }
    // A result before jdStart is taken as the library's failure, and its serr text is thrown.
    if (jd < jdStart) throw std::runtime_error(serr);
    return jd;
}

double moonSpeedArcsecPerHour(double jdUt) {
    double xx[6] = {0};
    char serr[AS_MAXCH] = {0};
    swe_calc_ut(jdUt, SE_MOON, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_TRUEPOS, xx, serr);
    // xx[3] is the longitude speed in degrees per day, so 13.2°/day gives 1980"/h.
    return xx[3] * 3600.0 / 24.0;
}

double elongationSpeedArcsecPerHour(double jdUt) {
    double moon[6] = {0};
    double sun[6] = {0};
    char serr[AS_MAXCH] = {0};
    swe_calc_ut(jdUt, SE_MOON, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_TRUEPOS, moon, serr);
    swe_calc_ut(jdUt, SE_SUN, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_TRUEPOS, sun, serr);
    return (moon[3] - sun[3]) * 3600.0 / 24.0;
}

std::int32_t quantityAt(Event event, double jd) {
    // The same time scale as the search: UT plus swe_deltat.
    constexpr Scale et = Scale::Et;
    // swe_deltat returns delta T in days, turning the UT day into the ephemeris-time day handed to
    // swe_calc.
    const double jdEt = jd + swe_deltat(jd);
    switch (event) {
        case Event::SignChange:
            return wholeArcsec(longitudeAt(SE_MOON, jdEt, et, false));
        case Event::NakshatraChange:
            return wholeArcsec(longitudeAt(SE_MOON, jdEt, et, true));
        case Event::PhaseEnd: {
            const std::int32_t moon = wholeArcsec(longitudeAt(SE_MOON, jdEt, et, false));
            const std::int32_t sun = wholeArcsec(longitudeAt(SE_SUN, jdEt, et, false));
            // Equal longitudes give 1296000, not 0. For example, Sun 100" and Moon 50" give
            // 1295950.
            return sun < moon ? moon - sun : 1296000 - sun + moon;
        }
    }
    return 0;
}

std::int32_t nextRangeStartOf(Event event, std::int32_t endValue) {
    switch (event) {
        case Event::SignChange:  // 108000k+1 follows the boundary 108000k; Pisces ends at 360
            return endValue == 1295999 ? 0 : endValue - 1;
        case Event::NakshatraChange:  // 0 shows no nakshatra: Aswini starts at 1
            return endValue == 1295999 ? 1 : endValue + 1;
        case Event::PhaseEnd:  // elongation 0 shows no step: the first starts at 1
            return endValue == 1296000 ? 1 : endValue + 1;
    }
    return 0;
}

bool shows(Event event, std::int32_t endValue, std::int32_t quantity) {
    if (event == Event::PhaseEnd && quantity == 1296000) quantity = 0;  // equal arcseconds
    return reached(nextRangeStartOf(event, endValue), quantity);
}

bool reached(std::int32_t endValue, std::int32_t quantity) {
    std::int32_t r = endValue - quantity;
    // r is wrapped into (-648000, 648000]. End 1000 with quantity 1295000 gives r = 2000, so it is
    // not reached; quantity 1500 gives r = -500, so it is reached.
    if (r > 648000) r -= 1296000;
    if (r <= -648000) r += 1296000;
    return r <= 0;
}

std::int32_t endValueAt(Event event, double jdUt) {
    constexpr Scale ut = Scale::Ut;
    const std::int32_t moon = wholeArcsec(longitudeAt(SE_MOON, jdUt, ut, false));
    switch (event) {
        case Event::SignChange:
            return moonSignEndOf(signIndexOf(moon / 3600));
        case Event::NakshatraChange: {
            const auto n = nakshatraOf(wholeArcsec(longitudeAt(SE_MOON, jdUt, ut, true)));
            // When nakshatraOf yields nothing, 1295999 stands in as the end value.
            return n ? n->end : 1295999;
        }
        case Event::PhaseEnd: {
            const std::int32_t sun = wholeArcsec(longitudeAt(SE_SUN, jdUt, ut, false));
            const auto p = lunarPhaseOf(elongationOf(sun, moon));
            // When lunarPhaseOf yields nothing, 43200 is returned.
            return p ? p->end : 43200;
        }
    }
    return 0;
}

}  // namespace kd::test

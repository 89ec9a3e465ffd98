#pragma once

#include "ephemeris/calculation_options.h"
#include "ephemeris/event_kinds.h"
#include "ephemeris/swe_api.h"

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

namespace kd {

// The whole-arcsecond value that decides what the main window shows, measured as the calculation
// pass measures it. For the sign it is the Moon's arcseconds with the degree of its angle text
// (a second that rounds up to 60 does not carry into the degree, so it does not change the sign).
// Never equal at the start of the next range before the window shows that range.
std::int32_t shownQuantity(EventKind kind, double moonDegrees, double sunDegrees);

// For the yoga the quantity is the whole arcseconds of the exact sum of the sidereal Sun and
// Moon; for the karana it is the phase step's elongation, so that every second karana changes
// at the very second the phase step does.

// The value the window shows for a quantity: sign, nakshatra or phase step; 0 for none.
// The yoga 1..27; the karana 1..60 (elongation 0 is the last arcsecond of karana 60).
int shownIndex(EventKind kind, std::int32_t quantity);

// The first quantity of the range after the one that ends at endValue (the stored targets
// moonSignEnd, nakshatraEnd, phaseEnd): the window shows the next value from there on.
// moonSignEnd 108000k+1 gives 108000k; the Pisces and Revati targets 1295999 give 0 (Aries)
// and 1 (Aswini, as 0 shows no nakshatra); a phase end 43200n gives 43200n+1, the new-moon
// end 1296000 gives 1. The yoga's and karana's ranges end at their last quantity as well.
std::int32_t nextRangeStart(EventKind kind, std::int32_t endValue);

// The one search engine of the window's moon event searches and of the moon calendar.
//
// Moments are whole seconds of UT counted from 1899-12-30 00:00. The finder gets near the crossing
// with a Newton iteration on the library's positions and speeds, then settles the exact whole
// second by measuring the quantity as the window does, second by second. It asks for no position
// outside the span the ephemeris files cover: a search that would go past their end stops there
// with NoPosition, as a missing or damaged file stops it.
class MoonChangeFinder {
  public:
    // Reads the span of the files in the program's ephemeris folder (the library is closed and
    // set to that folder).
    explicit MoonChangeFinder(CalculationOptions options = {});

    enum class Status { Found, BeyondLimit, NoPosition };
    struct Result {
        Status status = Status::NoPosition;
        qint64 second = 0;          // Found: the first second at which the next range is shown
        std::int32_t quantity = 0;  // Found: the quantity at that second
        QString error;              // NoPosition: what went wrong, as a German sentence
    };

    // Why the seconds fromSecond to toSecond cannot all be searched (a missing or damaged file,
    // or a span reaching past the files), as a German sentence; none when they can.
    std::optional<QString> coverageProblem(qint64 fromSecond, qint64 toSecond) const;

    // The exact quantity as last measured near a change found: a chain of searches, each
    // starting at the change before it, aims the next one from there instead of measuring again
    // at its start. Its speed's change from the change before gives the aim its curve.
    struct Motion {
        bool known = false;
        double jd = 0;  // UT
        double arcsec = 0;
        double arcsecPerDay = 0;
        double arcsecPerDay2 = 0;  // the speed's change per day; 0 until two are known
        // How that change changes per day, from the cubic through both changes' quantities and
        // speeds (arcsecPerDay2 is then the change at jd itself).
        double arcsecPerDay3 = 0;
    };

    // The first whole second after startSecond at which the window shows the range after the
    // one ending at endValue; startSecond itself when it already shows it (or a later one, the
    // short way round the circle). A change later than limitSecond is not settled: BeyondLimit.
    // With a known motion the window is taken to show the range ending at endValue at
    // startSecond (the change the motion was measured at); the motion of the change found is
    // left in it. A chained search (with a motion) finds the very second a search without one
    // finds, with fewer and cheaper requests: its measurements lie on whole seconds, each
    // counting as a sample of the settling, the settling's other samples ask for no speeds, and
    // the second before the change is not sampled when the bodies moved on from the last
    // measurement surely do not show the next range there.
    Result firstSecondAfter(EventKind kind, std::int32_t endValue, qint64 startSecond,
                            qint64 limitSecond = std::numeric_limits<qint64>::max(),
                            Motion* motion = nullptr) const;

    // The quantity at a whole second; none when the library gives no position from its files.
    std::optional<std::int32_t> quantityAt(EventKind kind, qint64 second,
                                           QString* error = nullptr) const;

    const CalculationOptions& options() const { return options_; }

    // Sees the Julian day (UT) of every position request, in order.
    void setSampleObserver(std::function<void(double jd)> observer);

  private:
    struct Exact {
        double arcsec = 0;        // the exact quantity, 0 to below 1296000
        double arcsecPerDay = 0;  // its speed
        std::int32_t whole = 0;   // the quantity as the window measures it
        swe::Longitude moon;      // the positions it comes from (the Sun's 0 when not needed)
        swe::Longitude sun;
    };
    // Whether the window would show the range starting at target a little later or earlier
    // than a measurement, with both bodies moved on at their speeds: where the settling starts.
    // None when a body lies so near an arcsecond's edge that moving on might be wrong.
    std::optional<bool> expectedReached(EventKind kind, std::int32_t target, const Exact& at,
                                        double jdAt, double jd) const;
    std::optional<Exact> measure(EventKind kind, double jd, QString* error) const;
    // The quantity as the window measures it, from positions without speeds; measured with
    // them, as the window does, where a body lies so near an edge that the two could differ.
    std::optional<std::int32_t> wholeWithoutSpeeds(EventKind kind, double jd, QString* error) const;
    // The position flags of the kind (the sidereal mode set where it counts).
    // The sample's moment in ephemeris time, seen by the observer; none outside the files' span.
    std::optional<double> sampledEphemerisTime(double jd, QString* error) const;
    std::int32_t preparedFlags(EventKind kind) const;
    double ephemerisTimeOf(double jd) const;
    QString problemText(const QString& libraryError, double jdEt) const;

    CalculationOptions options_;
    QString folder_;
    std::optional<swe::FileSpan> span_;  // none when a file is missing or damaged
    QString filesProblem_;               // the library's text then
    std::function<void(double)> observer_;
};

// Julian day of a whole second counted from 1899-12-30 00:00, as the calculation pass computes
// it from the six texts of the moment (the same library call, so both agree to the last bit).
double julianDayOfSecond(qint64 second);

}  // namespace kd

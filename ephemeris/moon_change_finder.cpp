#include "ephemeris/moon_change_finder.h"

#include "base/program_folder.h"
#include "ephemeris/angle_text.h"
#include "ephemeris/ephemeris_problem.h"
#include "ephemeris/kept_file_span.h"
#include "ephemeris/logging.h"
#include "ephemeris/lunar_tables.h"
#include "ephemeris/swe_api.h"
#include "timebase/date_value.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kd {
namespace {

constexpr std::int32_t kFullCircle = 1296000;
constexpr std::int32_t kHalfCircle = 648000;
constexpr std::int32_t kLastArcsec = kFullCircle - 1;  // the Pisces and Revati targets
constexpr double kSecondsPerDayD = 86400.0;

// How far before the next range's first arcsecond the Newton iteration aims. The Moon's whole
// arcseconds lag its exact value by less than one and run ahead by at most the 0.00005 of the
// angle text's rounding, so a hair before the boundary suffices. The elongation is the
// difference of two such values and can run up to one arcsecond ahead of the exact elongation:
// before that point no second can show the next phase step, so the settling starts there.
constexpr double kLeadMoonArcsec = 0.01;
constexpr double kLeadElongationArcsec = 1.01;

// Close enough: the step just taken left the aim off by some hundredths of a second at most
// (the error shrinks with the square of the step), and the settling starts from the quantity
// moved on from the last measurement, with a margin for the minutes it was moved.
constexpr double kNewtonToleranceDays = 300.0 / kSecondsPerDayD;
// How far the settling's start is moved from the aim to where the moved-on quantity reaches the
// next range (the elongation's whole arcseconds lie up to one arcsecond from the exact value), and
// how many seconds before the aim the moved-on quantity is first looked at: the aim is off by far
// less.
constexpr int kMaxExpectedShift = 30;
constexpr int kSecondsBeforeAim = 3;
// A body moved on at its speed for some days misses its place by at most half the change of its
// speed per day per day times the days squared: for the Moon at most 0.52 degrees a day per day
// from 1900 to 2100, for the Sun far less. Doubled, with a margin for the library's rounding.
constexpr double kMaxSpeedChangeDegrees = 1.0;
constexpr double kExpectedMarginFloorDegrees = 0.0002 / 3600.0;
constexpr int kMaxNewtonSteps = 60;
// The settling walks whole seconds; the elongation shows its next value within about six
// seconds of the aimed-at point, the Moon within one.
constexpr int kMaxSettleSeconds = 600;

// The remaining distance to target, the short way round the circle: a quantity that has wrapped
// past 0 while the target lies just below 360 degrees counts as past it.
template <class T>
T remainingOf(T target, T q) {
    T r = target - q;
    while (r > kHalfCircle) r -= kFullCircle;
    while (r <= -kHalfCircle) r += kFullCircle;
    return r;
}

bool reached(std::int32_t target, std::int32_t q) {
    return remainingOf(target, q) <= 0;
}

// x brought into [0, turn), as fmod gives it with a turn added below 0. The searches wrap values
// at most a turn off (positions and their small moves, sums and differences of two): there one
// subtraction or addition gives fmod's very double (the subtraction is exact), without its call.
double wrapped(double x, double turn) {
    if (x >= 0 && x < turn) return x;
    if (x >= turn && x < 2 * turn) return x - turn;
    if (x < 0 && x > -turn) return x + turn;
    const double r = std::fmod(x, turn);
    return r < 0 ? r + turn : r;
}

// The program's ephemeris folder. Every search starts a finder, and the path changes only with
// the program's folders (without an application object it follows the working folder: built
// afresh then).
QString ephemerisFolder() {
    thread_local int generation = -1;
    thread_local QString folder;
    if (QCoreApplication::instance() == nullptr) return swe::epheFolder();
    if (generation != programFoldersGeneration() || folder.isEmpty()) {
        folder = swe::epheFolder();
        generation = programFoldersGeneration();
    }
    return folder;
}

// Positions asked for without speeds differ from those with them in the last bits only (at most
// about 1e-13 degrees from 1900 to 2100): a quantity that is the same this far either side of
// both bodies is the one measured with speeds.
constexpr double kWithoutSpeedsMarginDegrees = 1e-9;

// The quantities measured from the Sun as well as the Moon.
bool needsSun(EventKind kind) {
    return kind == EventKind::Yoga || kind == EventKind::Phase || kind == EventKind::Karana;
}

}  // namespace

std::int32_t shownQuantity(EventKind kind, double moonDegrees, double sunDegrees) {
    const std::optional<LunarQuantity> quantity = lunarQuantityOf(kind);
    if (!quantity) return 0;  // no lunar quantity of its own
    switch (*quantity) {
        case LunarQuantity::Sign: {
            const std::int32_t whole = wholeArcsecOf(moonDegrees);
            const std::int32_t degreeStart = 3600 * (whole / 3600);
            const auto degree = static_cast<std::int32_t>(std::floor(moonDegrees));
            // The degree of the angle text, with the seconds that rounded up to 60 kept inside it.
            if (degree * 3600 < degreeStart) return degree * 3600 + 3599;
            return whole;
        }
        case LunarQuantity::Nakshatra:
            return wholeArcsecOf(moonDegrees);
        case LunarQuantity::Phase:
        case LunarQuantity::Karana:
            return elongationOf(wholeArcsecOf(sunDegrees), wholeArcsecOf(moonDegrees));
        case LunarQuantity::Yoga: {
            const double sum = wrapped(moonDegrees + sunDegrees, 360.0) * 3600.0;
            return std::clamp(static_cast<std::int32_t>(std::floor(sum)), 0, kLastArcsec);
        }
    }
    return 0;
}

int shownIndex(EventKind kind, std::int32_t q) {
    const std::optional<LunarQuantity> quantity = lunarQuantityOf(kind);
    if (!quantity) return 0;  // no lunar quantity of its own
    switch (*quantity) {
        case LunarQuantity::Sign:
            return signIndexOf(q / 3600);
        case LunarQuantity::Nakshatra:
            return q >= 1 && q <= kFullCircle ? (q - 1) / 48000 + 1 : 0;
        case LunarQuantity::Phase:
            return q >= 1 && q <= kFullCircle ? (q - 1) / 43200 + 1 : 0;
        case LunarQuantity::Yoga:
            return q >= 0 && q < kFullCircle ? q / 48000 + 1 : 0;
        case LunarQuantity::Karana:
            if (q == 0) return 60;
            return q >= 1 && q <= kFullCircle ? (q - 1) / 21600 + 1 : 0;
    }
    return 0;
}

std::int32_t nextRangeStart(EventKind kind, std::int32_t endValue) {
    const std::optional<LunarQuantity> quantity = lunarQuantityOf(kind);
    if (!quantity) return 0;  // no lunar quantity of its own
    switch (*quantity) {
        case LunarQuantity::Sign:
            // The sign targets lie one arcsecond after the boundary at which the degree of the
            // angle text (and so the window's sign) changes.
            return endValue == kLastArcsec ? 0 : endValue - 1;
        case LunarQuantity::Nakshatra:
            return endValue == kLastArcsec ? 1 : (endValue + 1) % kFullCircle;
        case LunarQuantity::Phase:
        case LunarQuantity::Yoga:
        case LunarQuantity::Karana:
            return (endValue + 1) % kFullCircle;
    }
    return 0;
}

double julianDayOfSecond(qint64 second) {
    // The library's Julian day adds the day's fraction (the hour over 24) to a sum of whole and
    // half days and then takes whole days off again. Where every one of those sums lies between
    // 2^21 and 2^22 (the years 1029 to 6771), doubles there are evenly spaced: only the first sum
    // rounds, and the day's midnight plus the same fraction is the library's value to the last
    // bit. A search asks for seconds of its start's day, of its limit's and of the change's, and
    // the three searches of the window start at one second: the midnights of a few days are kept.
    constexpr double kEvenSpacingFrom = 2097152.0 + 1000.0;  // margin for the library's sums
    constexpr double kEvenSpacingTo = 4194304.0 - 1000.0;
    struct KeptDay {
        qint64 day = std::numeric_limits<qint64>::min();
        double midnight = 0;
        DateFields fields;
    };
    constexpr std::size_t kKeptDays = 6;
    thread_local std::array<KeptDay, kKeptDays> kept;
    thread_local std::size_t nextReplaced = 0;
    const qint64 day = second / kSecondsPerDay - (second % kSecondsPerDay < 0);
    const KeptDay* at = nullptr;
    for (const KeptDay& k : kept) {
        if (k.day == day) {
            at = &k;
            break;
        }
    }
    if (at == nullptr) {
        KeptDay& k = kept[nextReplaced];
        nextReplaced = (nextReplaced + 1) % kKeptDays;
        k.fields = splitSeconds(day * kSecondsPerDay);
        k.midnight = swe::julday(k.fields.year, k.fields.month, k.fields.day, 0);
        k.day = day;
        at = &k;
    }
    const qint64 ofDay = second - day * kSecondsPerDay;
    const double hour = int(ofDay / 3600) + int(ofDay / 60 % 60) / 60.0 + int(ofDay % 60) / 3600.0;
    if (at->midnight > kEvenSpacingFrom && at->midnight < kEvenSpacingTo)
        return at->midnight + hour / 24.0;
    return swe::julday(at->fields.year, at->fields.month, at->fields.day, hour);
}

MoonChangeFinder::MoonChangeFinder(CalculationOptions options)
    : options_(options), folder_(ephemerisFolder()) {
    // The folder's span may come from the cache without the library having been pointed at
    // the folder: whatever else pointed it elsewhere since, the searches read this one.
    swe::setEphePath(folder_);
    const KeptFileSpan& reading = keptFileSpan(folder_);
    span_ = reading.span;
    filesProblem_ = reading.problem;
}

double MoonChangeFinder::ephemerisTimeOf(double jd) const {
    return jd + swe::deltat(jd);
}

QString MoonChangeFinder::problemText(const QString& libraryError, double jdEt) const {
    const swe::Status status{false, false, span_ ? libraryError : filesProblem_};
    return ephemerisProblemText(status, jdEt, span_, folder_);
}

std::optional<QString> MoonChangeFinder::coverageProblem(qint64 fromSecond, qint64 toSecond) const {
    for (const qint64 second : {fromSecond, toSecond}) {
        const double jdEt = ephemerisTimeOf(julianDayOfSecond(second));
        if (!span_ || jdEt < span_->startEt || jdEt > span_->endEt)
            return problemText(QString(), jdEt);
    }
    return std::nullopt;
}

void MoonChangeFinder::setSampleObserver(std::function<void(double)> observer) {
    observer_ = std::move(observer);
}

std::optional<double> MoonChangeFinder::sampledEphemerisTime(double jd, QString* error) const {
    if (observer_) observer_(jd);
    const double jdEt = ephemerisTimeOf(jd);
    // Nothing past the files' end: the library would still answer there for a while, from the
    // last block of its files or from its analytical fallback.
    if (!span_ || jdEt < span_->startEt || jdEt > span_->endEt) {
        if (error) *error = problemText(QString(), jdEt);
        return std::nullopt;
    }
    return jdEt;
}

std::int32_t MoonChangeFinder::preparedFlags(EventKind kind) const {
    if (kind != EventKind::Nakshatra && kind != EventKind::Yoga) return swe::positionFlags();
    swe::setSidMode(options_.ayanamsa);  // the library forgets it at every close
    return swe::positionFlags() + swe::kFlagSidereal;
}

std::optional<MoonChangeFinder::Exact> MoonChangeFinder::measure(EventKind kind, double jd,
                                                                 QString* error) const {
    const std::optional<double> sampled = sampledEphemerisTime(jd, error);
    if (!sampled) return std::nullopt;
    const double jdEt = *sampled;
    const std::int32_t flags = preparedFlags(kind);
    QString libraryError;
    const auto moon = swe::calcFromFiles(jdEt, swe::kMoon, flags, &libraryError);
    if (!moon) {
        if (error) *error = problemText(libraryError, jdEt);
        return std::nullopt;
    }
    Exact e;
    if (needsSun(kind)) {
        const auto sun = swe::calcFromFiles(jdEt, swe::kSun, flags, &libraryError);
        if (!sun) {
            if (error) *error = problemText(libraryError, jdEt);
            return std::nullopt;
        }
        if (kind == EventKind::Yoga) {
            e.arcsec = wrapped((moon->degrees + sun->degrees) * 3600.0, double(kFullCircle));
            e.arcsecPerDay = (moon->speed + sun->speed) * 3600.0;
        } else {
            e.arcsec = wrapped((moon->degrees - sun->degrees) * 3600.0 + kFullCircle, kFullCircle);
            e.arcsecPerDay = (moon->speed - sun->speed) * 3600.0;
        }
        e.whole = shownQuantity(kind, moon->degrees, sun->degrees);
        e.sun = *sun;
    } else {
        e.arcsec = moon->degrees * 3600.0;
        e.arcsecPerDay = moon->speed * 3600.0;
        e.whole = shownQuantity(kind, moon->degrees, 0);
    }
    e.moon = *moon;
    return e;
}

std::optional<std::int32_t> MoonChangeFinder::wholeWithoutSpeeds(EventKind kind, double jd,
                                                                 QString* error) const {
    const std::optional<double> sampled = sampledEphemerisTime(jd, error);
    if (!sampled) return std::nullopt;
    const double jdEt = *sampled;
    const std::int32_t flags = preparedFlags(kind) - swe::kFlagSpeed;
    QString libraryError;
    const auto moon = swe::calcFromFiles(jdEt, swe::kMoon, flags, &libraryError);
    if (!moon) {
        if (error) *error = problemText(libraryError, jdEt);
        return std::nullopt;
    }
    const bool withSun = needsSun(kind);
    double sun = 0;
    if (withSun) {
        const auto s = swe::calcFromFiles(jdEt, swe::kSun, flags, &libraryError);
        if (!s) {
            if (error) *error = problemText(libraryError, jdEt);
            return std::nullopt;
        }
        sun = s->degrees;
    }
    auto shifted = [](double degrees, double shift) { return wrapped(degrees + shift, 360.0); };
    std::optional<std::int32_t> whole;
    for (const double moonShift : {-kWithoutSpeedsMarginDegrees, kWithoutSpeedsMarginDegrees}) {
        for (const double sunShift : {-kWithoutSpeedsMarginDegrees, kWithoutSpeedsMarginDegrees}) {
            const std::int32_t q = shownQuantity(kind, shifted(moon->degrees, moonShift),
                                                 withSun ? shifted(sun, sunShift) : 0.0);
            if (whole && *whole != q) {
                // At an edge: what the window measures decides.
                const auto e = measure(kind, jd, error);
                if (!e) return std::nullopt;
                return e->whole;
            }
            whole = q;
        }
    }
    return whole;
}

std::optional<bool> MoonChangeFinder::expectedReached(EventKind kind, std::int32_t target,
                                                      const Exact& at, double jdAt,
                                                      double jd) const {
    const double days = jd - jdAt;
    const double margin = 0.5 * kMaxSpeedChangeDegrees * days * days + kExpectedMarginFloorDegrees;
    auto moved = [days](const swe::Longitude& l, double shift) {
        return wrapped(l.degrees + l.speed * days + shift, 360.0);
    };
    // Each quantity grows with the Moon and with or against the Sun: the corners of the box
    // around the moved-on positions bound it. Where the Sun does not count, the box is a line.
    const bool withSun = needsSun(kind);
    const std::array<double, 2> moons{moved(at.moon, -margin), moved(at.moon, margin)};
    const std::array<double, 2> suns =
        withSun ? std::array<double, 2>{moved(at.sun, -margin), moved(at.sun, margin)}
                : std::array<double, 2>{0.0, 0.0};
    // The elongation is the difference of each body's whole arcseconds: those are cut once per
    // moved-on position, not once per corner.
    const bool elongation = kind == EventKind::Phase || kind == EventKind::Karana;
    std::array<std::int32_t, 2> wholeMoons{};
    std::array<std::int32_t, 2> wholeSuns{};
    if (elongation) {
        for (std::size_t i = 0; i < 2; ++i) {
            wholeMoons[i] = wholeArcsecOf(moons[i]);
            wholeSuns[i] = wholeArcsecOf(suns[i]);
        }
    }
    std::optional<bool> shown;
    for (std::size_t m = 0; m < 2; ++m) {
        for (std::size_t corner = 0; corner < (withSun ? 2U : 1U); ++corner) {
            const std::int32_t q = elongation ? elongationOf(wholeSuns[corner], wholeMoons[m])
                                              : shownQuantity(kind, moons[m], suns[corner]);
            const bool r = reached(target, q);
            if (shown && *shown != r) return std::nullopt;
            shown = r;
        }
    }
    return shown;
}

std::optional<std::int32_t> MoonChangeFinder::quantityAt(EventKind kind, qint64 second,
                                                         QString* error) const {
    const auto e = measure(kind, julianDayOfSecond(second), error);
    if (!e) return std::nullopt;
    return e->whole;
}

MoonChangeFinder::Result MoonChangeFinder::firstSecondAfter(EventKind kind, std::int32_t endValue,
                                                            qint64 startSecond, qint64 limitSecond,
                                                            Motion* motion) const {
    Result result;
    auto noPosition = [&](const QString& error) {
        qCWarning(lcEphemeris) << "moon change search stopped:" << error;
        result.status = Status::NoPosition;
        result.error = error;
        if (motion) motion->known = false;
        return result;
    };
    auto beyondLimit = [&] {
        result.status = Status::BeyondLimit;
        if (motion) motion->known = false;
        return result;
    };
    const std::int32_t target = nextRangeStart(kind, endValue);
    const double jdStart = julianDayOfSecond(startSecond);
    const bool elongation = kind == EventKind::Phase || kind == EventKind::Karana;
    const double aim = target - (elongation ? kLeadElongationArcsec : kLeadMoonArcsec);
    QString error;
    std::optional<Exact> exact;
    double jd = jdStart;
    if (motion && motion->known && motion->arcsecPerDay > 0) {
        // The change before was just found: aim from its motion, with the speed's change and
        // how that changes (Newton's method on the cubic).
        const double remaining = remainingOf(aim, motion->arcsec);
        const double v = motion->arcsecPerDay;
        const double a = motion->arcsecPerDay2;
        const double j = motion->arcsecPerDay3;
        double days = remaining / v;
        for (int i = 0; i < 4; ++i) {
            const double gained = days * (v + days * (a / 2 + days * j / 6));
            const double speed = v + days * (a + days * j / 2);
            const double next = days - (gained - remaining) / speed;
            if (!std::isfinite(next) || next <= 0) break;
            days = next;
        }
        // Measured where the target itself is expected, past the lead, the measurement is more
        // often the very second of the change.
        const double leadDays = (target - aim) / v;
        jd = std::max(jdStart, motion->jd + days + leadDays);
    }
    // A chained search measures on whole seconds: the quantity each measurement gives is then a
    // sample of the settling as well, and the last one is often the very change or the second
    // before it.
    const bool chained = motion != nullptr;
    qint64 measuredSecond = startSecond;
    auto onWholeSecond = [&](double aimed) {
        const qint64 ahead = std::llround((aimed - jdStart) * kSecondsPerDayD);
        measuredSecond = startSecond + std::max<qint64>(1, ahead);
        return julianDayOfSecond(measuredSecond);
    };
    if (chained && jd > jdStart) jd = onWholeSecond(jd);
    exact = measure(kind, jd, &error);
    if (!exact) return noPosition(error);
    if (jd == jdStart && reached(target, exact->whole)) {
        result.status = Status::Found;
        result.second = startSecond;
        result.quantity = exact->whole;
        if (motion) motion->known = false;
        return result;
    }

    // Near the crossing: Newton's method on the exact quantity, which always grows (the Moon
    // never moves backwards and always outruns the Sun).
    const double jdLimit = julianDayOfSecond(std::min(limitSecond, startSecond + 400 * 86400LL));
    double jdMeasured = jd;
    // Worded only when it is told: most searches find their crossing.
    auto noCrossing = [this] {
        return QCoreApplication::translate(
                   "kd::MoonChangeFinder",
                   "Der nächste Wechsel ließ sich aus den Positionen der Ephemeriden-Dateien nicht "
                   "bestimmen. Prüfen Sie bitte die Dateien im Ordner %1 und ersetzen Sie sie "
                   "gegebenenfalls "
                   "durch die Dateien des Pakets swe-basic-data.")
            .arg(folder_);
    };
    for (int step = 0;; ++step) {
        if (step == kMaxNewtonSteps || !(exact->arcsecPerDay > 0)) return noPosition(noCrossing());
        const double days = remainingOf(aim, exact->arcsec) / exact->arcsecPerDay;
        jd += days;
        if (std::fabs(days) < kNewtonToleranceDays) break;
        if (jd > jdLimit + 1) return beyondLimit();
        if (chained) jd = onWholeSecond(jd);
        exact = measure(kind, jd, &error);
        if (!exact) return noPosition(error);
        jdMeasured = jd;
    }

    // The exact whole second, measured as the window measures it.
    const double secondsAhead = std::ceil((jd - jdStart) * kSecondsPerDayD);
    qint64 second = startSecond + std::max<qint64>(1, static_cast<qint64>(secondsAhead));
    // The aim may be a second late; the settled second decides in the end.
    if (second - 1 > limitSecond) return beyondLimit();
    // Start at the second where the quantity moved on from the last measurement reaches the
    // next range; the measured seconds below decide. Looked at from a little before the aim,
    // forward only over seconds surely not showing it (the elongation's whole arcseconds may
    // step back for a second, so the first showing it must not be passed), back only over
    // seconds surely showing it.
    auto surely = [&](qint64 s) {
        return expectedReached(kind, target, *exact, jdMeasured, julianDayOfSecond(s));
    };
    const qint64 probe = std::max(startSecond + 1, second - kSecondsBeforeAim);
    qint64 expectedFirst = probe;
    const auto atProbe = surely(probe);
    if (atProbe && *atProbe) {
        while (expectedFirst - 1 > startSecond && probe - expectedFirst < kMaxExpectedShift &&
               surely(expectedFirst - 1).value_or(false))
            --expectedFirst;
    } else if (atProbe) {
        while (expectedFirst - probe < kMaxExpectedShift) {
            const auto next = surely(expectedFirst + 1);
            ++expectedFirst;
            if (!next || *next) break;
        }
    }
    second = expectedFirst;
    std::int32_t quantity = 0;
    const std::int32_t measuredWhole = exact->whole;
    auto shows = [&](qint64 s) -> std::optional<bool> {
        std::optional<std::int32_t> q;
        if (!chained)
            q = quantityAt(kind, s, &error);
        else if (s == measuredSecond)
            q = measuredWhole;
        else
            q = wholeWithoutSpeeds(kind, julianDayOfSecond(s), &error);
        if (!q) return std::nullopt;
        if (reached(target, *q)) quantity = *q;
        return reached(target, *q);
    };
    bool shownAtFirst = false;
    for (int n = 0;; ++n, ++second) {
        if (n == kMaxSettleSeconds) return noPosition(noCrossing());
        const auto r = shows(second);
        if (!r) return noPosition(error);
        if (*r) {
            shownAtFirst = n == 0;
            break;
        }
    }
    // Back while the second before shows it too (the second before a later first one was
    // measured on the way: it does not). A chained search takes a second before that surely does
    // not show it, the bodies moved on from the measurement within their bounds, without asking.
    while (shownAtFirst && second - 1 > startSecond) {
        if (chained && surely(second - 1) == std::optional<bool>(false)) break;
        const auto r = shows(second - 1);
        if (!r) return noPosition(error);
        if (!*r) break;
        --second;
    }
    if (second > limitSecond) return beyondLimit();
    result.status = Status::Found;
    result.second = second;
    result.quantity = quantity;
    if (motion) {
        Motion now{true, jdMeasured, exact->arcsec, exact->arcsecPerDay, 0, 0};
        const double h = jdMeasured - motion->jd;
        if (motion->known && h > 0) {
            // The cubic through the quantity and its speed here and at the change before.
            const double gained =
                std::fmod(exact->arcsec - motion->arcsec + 2.0 * kFullCircle, double(kFullCircle));
            const double speedGained = exact->arcsecPerDay - motion->arcsecPerDay;
            const double beyondSpeed = exact->arcsecPerDay * h - gained;
            now.arcsecPerDay3 = 12.0 * (beyondSpeed - speedGained * h / 2) / (h * h * h);
            now.arcsecPerDay2 = speedGained / h + now.arcsecPerDay3 * h / 2;
            if (!std::isfinite(now.arcsecPerDay2) || !std::isfinite(now.arcsecPerDay3))
                now.arcsecPerDay2 = now.arcsecPerDay3 = 0;
        }
        *motion = now;
    }
    return result;
}

}  // namespace kd

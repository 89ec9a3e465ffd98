#include "ephemeris/void_of_course.h"

#include "ephemeris/moon_change_finder.h"
#include "ephemeris/rise_set.h"
#include "ephemeris/swe_api.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace kd {
namespace {

constexpr std::array<int, 9> kPlanets = {0, 2, 3, 4, 5, 6, 7, 8, 9};  // Sun, Mercury .. Pluto
constexpr int kClassicalCount = 6;                                    // Sun .. Saturn
// The five aspects as the Moon's distance ahead of the planet.
constexpr std::array<double, 8> kAspectAngles = {0, 60, 90, 120, 180, 240, 270, 300};
constexpr int kMaxNewtonSteps = 30;
constexpr double kToleranceDays = 0.001 / 86400.0;

struct Relative {
    double degrees = 0;  // Moon minus planet, 0 to below 360
    double speed = 0;    // degrees per day; always positive, as the Moon outruns every planet
};

double wrap180(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

std::optional<Relative> relativeAt(int planet, double jdUt, std::int32_t flags, QString* error) {
    const double jdEt = jdUt + swe::deltat(jdUt);
    const auto moon = swe::calcFromFiles(jdEt, swe::kMoon, flags, error);
    if (!moon) return std::nullopt;
    const auto body = swe::calcFromFiles(jdEt, planet, flags, error);
    if (!body) return std::nullopt;
    return Relative{std::fmod(moon->degrees - body->degrees + 720.0, 360.0),
                    moon->speed - body->speed};
}

// The last aspects found for the latest signs: neighbouring days share their signs. Only
// searches that succeeded are kept.
struct AspectStore {
    std::mutex mutex;
    std::map<std::tuple<qint64, qint64, bool>, std::optional<qint64>> bySign;
};

AspectStore& aspectStore() {
    static AspectStore store;
    return store;
}

constexpr size_t kKeptSigns = 64;

LastAspect searchLastAspect(qint64 ingress, qint64 egress, bool classical);

}  // namespace

LastAspect lastAspectInSign(qint64 ingress, qint64 egress, bool classical) {
    const auto key = std::make_tuple(ingress, egress, classical);
    AspectStore& store = aspectStore();
    {
        const std::lock_guard lock(store.mutex);
        if (const auto it = store.bySign.find(key); it != store.bySign.end())
            return {true, it->second, {}};
    }
    LastAspect found = searchLastAspect(ingress, egress, classical);
    if (!found.ok) return found;
    const std::lock_guard lock(store.mutex);
    if (store.bySign.size() >= kKeptSigns) store.bySign.clear();
    store.bySign[key] = found.second;
    return found;
}

namespace {

LastAspect searchLastAspect(qint64 ingress, qint64 egress, bool classical) {
    LastAspect out;
    const std::int32_t flags = swe::positionFlags();
    const double jdIn = julianDayOfSecond(ingress);
    const double jdOut = julianDayOfSecond(egress);
    std::optional<double> last;
    const int count = classical ? kClassicalCount : int(kPlanets.size());
    for (int p = 0; p < count; ++p) {
        const int planet = kPlanets[p];
        const auto atIn = relativeAt(planet, jdIn, flags, &out.error);
        const auto atOut = atIn ? relativeAt(planet, jdOut, flags, &out.error) : std::nullopt;
        if (!atOut) {
            out.ok = false;
            return out;
        }
        // The Moon gains less than 45 degrees on any planet inside one sign.
        const double gained = std::fmod(atOut->degrees - atIn->degrees + 360.0, 360.0);
        for (const double angle : kAspectAngles) {
            const double ahead = std::fmod(angle - atIn->degrees + 360.0, 360.0);
            if (ahead > gained + 0.5) continue;  // the margin: Newton settles the edge cases
            // The Moon's gain on the planet is nearly even over a sign: start where it would be.
            double jd = gained > 0 ? jdIn + (jdOut - jdIn) * std::min(ahead / gained, 1.0)
                                   : jdIn + ahead / atIn->speed;
            bool settled = false;
            for (int step = 0; step < kMaxNewtonSteps; ++step) {
                const auto r = relativeAt(planet, jd, flags, &out.error);
                if (!r) {
                    out.ok = false;
                    return out;
                }
                if (!(r->speed > 0)) break;
                const double days = wrap180(angle - r->degrees) / r->speed;
                jd += days;
                if (std::fabs(days) < kToleranceDays) {
                    settled = true;
                    break;
                }
            }
            if (!settled || jd < jdIn || jd >= jdOut) continue;
            if (!last || jd > *last) last = jd;
        }
    }
    if (last) out.second = secondAtOrAfter(*last);
    return out;
}

}  // namespace

VoidSearch voidOfCourseIn(const EventEngine& engine, qint64 from, qint64 to, bool classical) {
    VoidSearch search;
    std::vector<EventEntry> signs;
    if (!engine.periods(EventKind::Sign, from, to, signs, &search.error)) {
        search.ok = false;
        return search;
    }
    for (const EventEntry& sign : signs) {
        const qint64 egress = sign.end.value_or(sign.start);  // periods come with their ends
        const LastAspect aspect = lastAspectInSign(sign.start, egress, classical);
        if (!aspect.ok) return {false, {}, aspect.error};
        const VoidPeriod period{aspect.second.value_or(sign.start), egress};
        if (period.start < to && period.end > from && period.start < period.end)
            search.periods.push_back(period);
    }
    return search;
}

}  // namespace kd

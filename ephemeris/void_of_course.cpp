#include "ephemeris/void_of_course.h"

#include "ephemeris/moon_change_finder.h"
#include "ephemeris/rise_set.h"
#include "ephemeris/swe_api.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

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

// The positions at the latest sign changes: one sign's egress is the next one's ingress. Only
// positions the library gave are kept.
std::optional<swe::Longitude> positionAtSignChange(double jdEt, int body, std::int32_t flags,
                                                   QString* error) {
    struct Kept {
        double jdEt = 0;
        int body = 0;
        std::int32_t flags = 0;
        swe::Longitude at;
    };
    static std::mutex mutex;
    static std::vector<Kept> kept;
    constexpr size_t kKeptPositions = 40;
    {
        const std::lock_guard lock(mutex);
        for (const Kept& k : kept) {
            if (k.jdEt == jdEt && k.body == body && k.flags == flags) return k.at;
        }
    }
    const auto at = swe::calcFromFiles(jdEt, body, flags, error);
    if (at) {
        const std::lock_guard lock(mutex);
        if (kept.size() >= kKeptPositions)
            kept.erase(kept.begin(), kept.begin() + kKeptPositions / 2);
        kept.push_back({jdEt, body, flags, *at});
    }
    return at;
}

// One aspect the Moon may make in the sign: its angle to one planet and where it is expected.
struct Candidate {
    int planet = 0;
    double angle = 0;
    double estimate = 0;  // Julian day UT
};

// Where the relative longitude, which grows from 0 at jdIn to gained at jdOut with the speeds
// speedIn and speedOut, reaches ahead: the cubic through both ends and their speeds, solved by
// bisection. Past the end it goes on at the end's speed.
double hermiteEstimate(double jdIn, double jdOut, double gained, double speedIn, double speedOut,
                       double ahead) {
    const double span = jdOut - jdIn;
    if (ahead >= gained) return jdOut + (ahead - gained) / std::max(speedOut, 1.0);
    auto at = [&](double u) {  // u from 0 to 1
        const double u2 = u * u;
        const double u3 = u2 * u;
        return (3 * u2 - 2 * u3) * gained + (u3 - 2 * u2 + u) * span * speedIn +
               (u3 - u2) * span * speedOut;
    };
    double lo = 0;
    double hi = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (at(mid) < ahead ? lo : hi) = mid;
    }
    return jdIn + span * (lo + hi) / 2;
}

// Newton's method on the Moon's distance ahead of the planet from the estimate: the exact
// aspect, or none when it does not settle.
std::optional<double> exactAspect(int planet, double angle, double jd, std::int32_t flags,
                                  QString* error, bool* failed) {
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const auto r = relativeAt(planet, jd, flags, error);
        if (!r) {
            *failed = true;
            return std::nullopt;
        }
        if (!(r->speed > 0)) return std::nullopt;
        const double days = wrap180(angle - r->degrees) / r->speed;
        jd += days;
        if (std::fabs(days) < kToleranceDays) return jd;
    }
    return std::nullopt;
}

// Far more than the cubic's error over a sign (about a minute where the Moon's speed changes
// fastest): an aspect expected earlier than this before the latest one found cannot be the last.
constexpr double kEstimateMarginDays = 0.05;

LastAspect searchLastAspect(qint64 ingress, qint64 egress, bool classical) {
    LastAspect out;
    const std::int32_t flags = swe::positionFlags();
    const double jdIn = julianDayOfSecond(ingress);
    const double jdOut = julianDayOfSecond(egress);
    const double jdEtIn = jdIn + swe::deltat(jdIn);
    const double jdEtOut = jdOut + swe::deltat(jdOut);
    const auto moonIn = positionAtSignChange(jdEtIn, swe::kMoon, flags, &out.error);
    const auto moonOut =
        moonIn ? positionAtSignChange(jdEtOut, swe::kMoon, flags, &out.error) : std::nullopt;
    if (!moonOut) {
        out.ok = false;
        return out;
    }
    std::vector<Candidate> candidates;
    const int count = classical ? kClassicalCount : int(kPlanets.size());
    for (int p = 0; p < count; ++p) {
        const int planet = kPlanets[p];
        const auto bodyIn = positionAtSignChange(jdEtIn, planet, flags, &out.error);
        const auto bodyOut =
            bodyIn ? positionAtSignChange(jdEtOut, planet, flags, &out.error) : std::nullopt;
        if (!bodyOut) {
            out.ok = false;
            return out;
        }
        const Relative atIn{std::fmod(moonIn->degrees - bodyIn->degrees + 720.0, 360.0),
                            moonIn->speed - bodyIn->speed};
        const Relative atOut{std::fmod(moonOut->degrees - bodyOut->degrees + 720.0, 360.0),
                             moonOut->speed - bodyOut->speed};
        // The Moon gains less than 45 degrees on any planet inside one sign.
        const double gained = std::fmod(atOut.degrees - atIn.degrees + 360.0, 360.0);
        for (const double angle : kAspectAngles) {
            const double ahead = std::fmod(angle - atIn.degrees + 360.0, 360.0);
            if (ahead > gained + 0.5) continue;  // the margin: Newton settles the edge cases
            const double estimate =
                gained > 0 ? hermiteEstimate(jdIn, jdOut, gained, atIn.speed, atOut.speed, ahead)
                           : jdIn + ahead / atIn.speed;
            candidates.push_back({planet, angle, estimate});
        }
    }
    // Only the last aspect counts: the latest expected ones are settled first, and the search
    // stops at the first one expected well before the latest settled one.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.estimate > b.estimate; });
    std::optional<double> last;
    for (const Candidate& c : candidates) {
        if (last && c.estimate + kEstimateMarginDays < *last) break;
        bool failed = false;
        const auto jd = exactAspect(c.planet, c.angle, c.estimate, flags, &out.error, &failed);
        if (failed) {
            out.ok = false;
            return out;
        }
        if (!jd || *jd < jdIn || *jd >= jdOut) continue;
        if (!last || *jd > *last) last = jd;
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

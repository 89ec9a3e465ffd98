#include "ephemeris/body_motion_finder.h"

#include "ephemeris/angle_text.h"
#include "ephemeris/moon_change_finder.h"
#include "ephemeris/swe_api.h"
#include "ephemeris/whole_second_switch.h"

#include <algorithm>
#include <cmath>

namespace kd {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// Degrees per day above the fastest the body moves in longitude over the ephemeris files' span,
// so that no sign boundary can be reached sooner than the distance to it at that speed; and the
// step that brackets its stations, shorter than the shortest time between two of them (Mercury
// is retrograde for about three weeks, the outer planets for months).
struct BodyMotion {
    Body body;
    double maxSpeed;
    qint64 stationStep;  // seconds; 0 for a body without stations of its own
};

constexpr qint64 kDay = 86400;
constexpr BodyMotion kMotions[] = {
    {Body::sonne, 1.2, 0},
    {Body::merkur, 2.8, 2 * kDay},
    {Body::venus, 1.6, 4 * kDay},
    {Body::mars, 1.0, 5 * kDay},
    {Body::jupiter, 0.35, 10 * kDay},
    {Body::saturn, 0.2, 10 * kDay},
    {Body::uranus, 0.1, 10 * kDay},
    {Body::neptun, 0.06, 10 * kDay},
    {Body::pluto, 0.06, 10 * kDay},
    {Body::chiron, 0.4, 10 * kDay},
    {Body::mondknoten, 0.5, 0},
};

const BodyMotion* motionOf(Body body) {
    for (const BodyMotion& m : kMotions) {
        if (m.body == body) return &m;
    }
    return nullptr;
}

// Within this many degrees of a boundary the degree of the angle text may already show the next
// sign (its seconds round to four decimals, 0.00005" = 1.4e-8 degrees).
constexpr double kRoundingMargin = 1e-7;

// Close to a boundary the speed aims a guess at it; further off the body is stepped towards it
// by its maximum speed. Within such a window no body turns twice (the true node, which wobbles,
// gets a shorter one).
qint64 newtonWindowOf(Body body) {
    return body == Body::mondknoten ? 600 : 3600;
}

struct Position {
    double degrees = 0;
    double speed = 0;
    int sign = 0;  // as the window shows it
};

class BodyTrack {
  public:
    explicit BodyTrack(Body body) : info_(bodyInfo(body)) {}

    std::optional<Position> at(qint64 second, QString* error) const {
        const double jdUt = julianDayOfSecond(second);
        const auto lon = swe::calcFromFiles(jdUt + swe::deltat(jdUt), info_.libraryNumber,
                                            swe::positionFlags(), error);
        if (!lon) return std::nullopt;
        // The sign the pass shows: the degree of the angle text.
        const int sign =
            decomposeAngle(gradFormat(lon->degrees, QLatin1Char('.')), info_.width).signIndex;
        return Position{lon->degrees, lon->speed, sign};
    }

  private:
    const BodyInfo& info_;
};

// The degrees from lon to the nearest sign boundary.
double boundaryDistance(double degrees) {
    const double inSign = std::fmod(degrees, 30.0);
    return std::min(inSign, 30.0 - inSign);
}

// How far past the boundary between sign and the next one in the direction of travel the
// longitude lies, negative before it.
double pastBoundary(double degrees, int sign, bool forward) {
    const double boundary = forward ? 30.0 * sign : 30.0 * (sign - 1);
    double d = degrees - boundary;
    while (d > 180) d -= 360;
    while (d <= -180) d += 360;
    return forward ? d : -d;
}

int nextSignOf(int sign, bool forward) {
    return forward ? sign % 12 + 1 : (sign + 10) % 12 + 1;
}

}  // namespace

const std::vector<Body>& ingressBodies() {
    static const std::vector<Body> bodies = {
        Body::sonne,  Body::merkur, Body::venus, Body::mars,   Body::jupiter,   Body::saturn,
        Body::uranus, Body::neptun, Body::pluto, Body::chiron, Body::mondknoten};
    return bodies;
}

const std::vector<Body>& stationBodies() {
    static const std::vector<Body> bodies = {Body::merkur,  Body::venus,  Body::mars,
                                             Body::jupiter, Body::saturn, Body::uranus,
                                             Body::neptun,  Body::pluto,  Body::chiron};
    return bodies;
}

bool findIngresses(Body body, qint64 from, qint64 to, std::vector<EventEntry>& out,
                   QString* error) {
    const BodyMotion* motion = motionOf(body);
    if (!motion || from >= to) return motion != nullptr;
    const BodyTrack track(body);
    const qint64 window = newtonWindowOf(body);
    // What the window shows the second before the span: a change at its first second counts.
    qint64 t = from - 1;
    std::optional<Position> p = track.at(t, error);
    if (!p) return false;
    while (t < to - 1) {
        // No boundary can be reached sooner than this at the body's greatest speed.
        const double reach = (boundaryDistance(p->degrees) - kRoundingMargin) / motion->maxSpeed;
        const auto safe = static_cast<qint64>(std::floor(std::max(0.0, reach) * kSecondsPerDay));
        if (safe >= window) {
            t = std::min(t + safe, to - 1);
            p = track.at(t, error);
            if (!p) return false;
            continue;  // the sign is still the one shown at the last step
        }
        // Near a boundary: aim at the one the body heads for with its speed.
        const bool forward = p->speed >= 0;
        const double ahead = -pastBoundary(p->degrees, p->sign, forward);
        qint64 probe = t + window;
        if (p->speed != 0) {
            const double eta = ahead / std::abs(p->speed) * kSecondsPerDay;
            if (eta < double(window)) probe = t + std::llround(std::ceil(eta)) + 1;
        }
        probe = std::clamp(probe, t + 1, std::min(t + window, to - 1));
        const std::optional<Position> q = track.at(probe, error);
        if (!q) return false;
        if (q->sign == p->sign) {
            // Not there yet (or turned away): where the body kept to one direction over the
            // window no boundary was crossed; else only what its greatest speed rules out.
            const bool oneWay = (q->speed >= 0) == forward;
            const qint64 next = oneWay ? probe : t + std::max<qint64>(safe, 1);
            if (next == probe) {
                t = probe;
                p = q;
            } else {
                t = next;
                p = track.at(t, error);
                if (!p) return false;
            }
            continue;
        }
        const bool crossedForward = q->sign == nextSignOf(p->sign, true);
        const int oldSign = p->sign;
        const SwitchProbe shown = [&](qint64 second) -> std::optional<SwitchSample> {
            const std::optional<Position> s = track.at(second, error);
            if (!s) return std::nullopt;
            return SwitchSample{pastBoundary(s->degrees, oldSign, crossedForward),
                                s->sign != oldSign};
        };
        const auto first = firstSwitchedSecond(
            shown, t, {pastBoundary(p->degrees, oldSign, crossedForward), false}, probe,
            {pastBoundary(q->degrees, oldSign, crossedForward), true});
        if (!first) return false;
        t = *first;
        p = track.at(t, error);
        if (!p) return false;
        if (t >= from && t < to)
            out.push_back({EventKind::Ingress, p->sign, body, t, std::nullopt, {}});
    }
    return true;
}

bool findStations(Body body, qint64 from, qint64 to, std::vector<EventEntry>& out, QString* error) {
    const BodyMotion* motion = motionOf(body);
    if (!motion) return false;
    if (motion->stationStep == 0 || from >= to) return true;
    const BodyTrack track(body);
    const SwitchProbe speed = [&](qint64 second) -> std::optional<SwitchSample> {
        const std::optional<Position> s = track.at(second, error);
        if (!s) return std::nullopt;
        return SwitchSample{s->speed, s->speed < 0};
    };
    qint64 t = from - 1;
    std::optional<SwitchSample> a = speed(t);
    if (!a) return false;
    while (t < to - 1) {
        const qint64 u = std::min(t + motion->stationStep, to - 1);
        const std::optional<SwitchSample> b = speed(u);
        if (!b) return false;
        if (a->switched != b->switched) {
            // The retrograde mark is the probe's switch; turning direct is its opposite.
            const bool toRetrograde = b->switched;
            const SwitchProbe turned = [&](qint64 second) -> std::optional<SwitchSample> {
                const auto s = speed(second);
                if (!s) return std::nullopt;
                return toRetrograde ? *s : SwitchSample{-s->value, !s->switched};
            };
            const auto flip = [&](SwitchSample s) {
                return toRetrograde ? s : SwitchSample{-s.value, !s.switched};
            };
            const auto first = firstSwitchedSecond(turned, t, flip(*a), u, flip(*b));
            if (!first) return false;
            out.push_back({EventKind::Station, 0, body, *first, std::nullopt,
                           StationDetail{toRetrograde ? StationDirection::Retrograde
                                                      : StationDirection::Direct}});
        }
        t = u;
        a = b;
    }
    return true;
}

}  // namespace kd

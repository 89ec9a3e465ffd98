#include "ephemeris/moon_declination_finder.h"

#include "ephemeris/moon_change_finder.h"
#include "ephemeris/sign_change_search.h"
#include "ephemeris/swe_api.h"

namespace kd {
namespace {

// Far shorter than the near fortnight from one extreme of the declination to the next: each
// step holds at most one turn.
constexpr qint64 kStep = 86400;

}  // namespace

bool findMoonDeclinationTurns(EventKind kind, qint64 from, qint64 to, std::vector<EventEntry>& out,
                              QString* error) {
    const bool ascending = kind == EventKind::Ascending;
    if (!ascending && kind != EventKind::Descending) return false;
    const SignedValueAt speed = [error](qint64 second) -> std::optional<double> {
        const double jdUt = julianDayOfSecond(second);
        const auto declination =
            swe::latitudeFromFiles(jdUt + swe::deltat(jdUt), swe::kMoon,
                                   swe::positionFlags() + swe::kFlagEquatorial, error);
        if (!declination) return std::nullopt;
        return declination->speed;
    };
    std::vector<SignChange> turns;
    if (!findSignChanges(speed, from, to, kStep, turns)) return false;
    for (const SignChange& turn : turns) {
        // A speed rising through 0 is the minimum: the Moon ascends from there.
        if (turn.rising == ascending)
            out.push_back({kind, 0, Body::mond, turn.second, std::nullopt, {}});
    }
    return true;
}

}  // namespace kd

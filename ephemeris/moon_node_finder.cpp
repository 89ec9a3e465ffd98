#include "ephemeris/moon_node_finder.h"

#include "ephemeris/moon_change_finder.h"
#include "ephemeris/sign_change_search.h"
#include "ephemeris/swe_api.h"

namespace kd {
namespace {

// Far shorter than the near fortnight from one node to the other: each step holds at most one
// crossing.
constexpr qint64 kStep = 86400;

}  // namespace

bool findMoonNodeCrossings(qint64 from, qint64 to, std::vector<EventEntry>& out, QString* error) {
    const SignedValueAt latitude = [error](qint64 second) -> std::optional<double> {
        const double jdUt = julianDayOfSecond(second);
        const auto l = swe::latitudeFromFiles(jdUt + swe::deltat(jdUt), swe::kMoon,
                                              swe::positionFlags(), error);
        if (!l) return std::nullopt;
        return l->degrees;
    };
    std::vector<SignChange> crossings;
    if (!findSignChanges(latitude, from, to, kStep, crossings)) return false;
    for (const SignChange& c : crossings) {
        const NodeDirection direction = c.rising ? NodeDirection::North : NodeDirection::South;
        out.push_back(
            {EventKind::Node, 0, Body::mond, c.second, std::nullopt, NodeDetail{direction}});
    }
    return true;
}

}  // namespace kd

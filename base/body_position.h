#pragma once

#include <QString>

#include <array>
#include <string_view>

namespace kd {

// One body's result of a calculation pass.
struct BodyPosition {
    QString angleText;
    int degInSign = 0;
    int signIndex = 0;
    QString minutes;
    QString seconds;
    double arcsec = 0;
    QString retro;
};

// The bodies of a pass, in the order the pass computes them, plus the sidereal Moon.
enum class Body {
    sonne,
    mond,
    merkur,
    venus,
    mars,
    jupiter,
    saturn,
    uranus,
    neptun,
    pluto,
    chiron,
    lilith,
    mondknoten,
    mondsideral,
};

inline constexpr int kBodyCount = 14;

inline constexpr std::array<std::string_view, kBodyCount> kBodyKeys = {
    "sonne",  "mond",   "merkur", "venus", "mars",   "jupiter",    "saturn",
    "uranus", "neptun", "pluto",  "chiron", "lilith", "mondknoten", "mondsideral",
};

inline constexpr std::string_view bodyKey(Body b) { return kBodyKeys[static_cast<int>(b)]; }

// The positions of all bodies, reachable by body.
struct Positions {
    std::array<BodyPosition, kBodyCount> byBody{};

    BodyPosition& operator[](Body b) { return byBody[static_cast<int>(b)]; }
    const BodyPosition& operator[](Body b) const { return byBody[static_cast<int>(b)]; }
};

}  // namespace kd

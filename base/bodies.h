#pragma once

#include <QString>

#include <array>
#include <string_view>

namespace kd {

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

// How many decimals the seconds of a body's angle keep: the Sun, the Moon and the sidereal Moon
// are compared in whole arcseconds, the others keep four decimals.
enum class SecondsWidth { Whole, FourDecimals };

// Everything the program knows about a body besides its position: the pass, the window layout,
// the pictures and the headless report are all derived from this one table.
struct BodyInfo {
    Body body;
    std::string_view key;  // the body's machine key in every JSON report (English camelCase)
    int libraryNumber;     // Swiss Ephemeris body number
    bool sidereal;         // computed with the sidereal flag (Lahiri)
    SecondsWidth width;
    bool showsRetrograde;            // "r" while the speed in longitude is below 0, else " "
    std::string_view degreeLabel;    // the degree text
    std::string_view retroLabel;     // the retrograde mark's place; empty outside the body rows
    std::string_view signPicture;    // the sign picture beside the degree text
    std::string_view houseLabel;     // "(n)"; empty for the sidereal Moon, which has no house
    std::string_view symbolPicture;  // the body's own symbol at the head of its row
    std::string_view symbolFile;     // the symbol's file in Img/
    int windowRow;                   // row of the body block, top to bottom; -1 outside it
    int weekdayRuled;                // the day the body rules, 1 = Monday .. 7 = Sunday; 0 none
    std::string_view rulerPicture;   // the day ruler's picture in Img/; empty for the others
};

// In the order of computation.
inline constexpr std::array<BodyInfo, kBodyCount> kBodies = {{
    {Body::sonne, "sun", 0, false, SecondsWidth::Whole, false, "sonnegrad", "labelsonner",
     "imgzeichenso", "hauspossonne", "imgsonne", "sym_sonne.gif", 0, 7, "sonne.gif"},
    {Body::mond, "moon", 1, false, SecondsWidth::Whole, false, "mondgrad", "labelmondr",
     "imgzeichenmo", "hausposmond", "imgmond", "sym_mond.gif", 1, 1, "mond.gif"},
    {Body::merkur, "mercury", 2, false, SecondsWidth::FourDecimals, true, "merkurgrad",
     "labelmerkurr", "imgzeichenme", "hausposmerkur", "imgmerkur", "sym_merkur.gif", 2, 3,
     "merkur.gif"},
    {Body::venus, "venus", 3, false, SecondsWidth::FourDecimals, true, "venusgrad", "labelvenusr",
     "imgzeichenve", "hausposvenus", "imgvenus", "sym_venus.gif", 3, 5, "venus.gif"},
    {Body::mars, "mars", 4, false, SecondsWidth::FourDecimals, true, "marsgrad", "labelmarsr",
     "imgzeichenma", "hausposmars", "imgmars", "sym_mars.gif", 4, 2, "mars.gif"},
    {Body::jupiter, "jupiter", 5, false, SecondsWidth::FourDecimals, true, "jupitergrad",
     "labeljupiterr", "imgzeichenju", "hausposjupiter", "imgjupiter", "sym_jupiter.gif", 5, 4,
     "jupiter.gif"},
    {Body::saturn, "saturn", 6, false, SecondsWidth::FourDecimals, true, "saturngrad",
     "labelsaturnr", "imgzeichensa", "hauspossaturn", "imgsaturn", "sym_saturn.gif", 6, 6,
     "saturn.gif"},
    {Body::uranus, "uranus", 7, false, SecondsWidth::FourDecimals, true, "uranusgrad",
     "labeluranusr", "imgzeichenur", "hausposuranus", "imguranus", "sym_uranus.gif", 7, 0, ""},
    {Body::neptun, "neptune", 8, false, SecondsWidth::FourDecimals, true, "neptungrad",
     "labelneptunr", "imgzeichenne", "hausposneptun", "imgneptun", "sym_neptun.gif", 8, 0, ""},
    {Body::pluto, "pluto", 9, false, SecondsWidth::FourDecimals, true, "plutograd", "labelplutor",
     "imgzeichenpl", "hauspospluto", "imgpluto", "sym_pluto.gif", 9, 0, ""},
    {Body::chiron, "chiron", 15, false, SecondsWidth::FourDecimals, true, "chirongrad",
     "labelchironr", "imgzeichench", "hausposchiron", "imgchiron", "sym_chiron.gif", 11, 0, ""},
    // Lilith is the mean lunar apogee.
    {Body::lilith, "lilith", 12, false, SecondsWidth::FourDecimals, true, "lilithgrad",
     "labellilithr", "imgzeichenli", "hausposlilith", "imglilith", "sym_lilith.gif", 12, 0, ""},
    // The true lunar node.
    {Body::mondknoten, "node", 11, false, SecondsWidth::FourDecimals, true, "mondknotengrad",
     "labelmondknotenr", "imgzeichenmk", "hausposmondknoten", "imgmondknoten", "sym_mondknoten.gif",
     10, 0, ""},
    {Body::mondsideral, "siderealMoon", 1, true, SecondsWidth::Whole, false, "Mondsideralgrad", "",
     "imgzeichenms", "", "", "", -1, 0, ""},
}};

constexpr const BodyInfo& bodyInfo(Body b) {
    return kBodies[static_cast<int>(b)];
}

// The body that rules a weekday (1 = Monday .. 7 = Sunday).
constexpr const BodyInfo& rulerOfWeekday(int isoWeekday) {
    for (const BodyInfo& info : kBodies) {
        if (info.weekdayRuled == isoWeekday) return info;
    }
    return kBodies[0];
}

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kd

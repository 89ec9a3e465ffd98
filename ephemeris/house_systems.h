#pragma once

#include <QString>

#include <optional>
#include <span>

namespace kd {

// Which of the angles are cusps of a system: the Ascendant is cusp 1 (and the Descendant cusp 7),
// the MC cusp 10 (and the IC cusp 4). Where an angle is no cusp, the window labels those rows with
// their numbers and shows the angle on a line of its own.
struct AngleCusps {
    bool ascendant = false;
    bool mc = false;
};

inline constexpr AngleCusps kAscendantAndMcAreCusps{true, true};
inline constexpr AngleCusps kOnlyAscendantIsCusp{true, false};
inline constexpr AngleCusps kOnlyMcIsCusp{false, true};
inline constexpr AngleCusps kNoAngleIsCusp{false, false};

// One house system the program offers: the library's letter, its German name and a short
// German explanation for the tooltip (both translation sources of the context "HouseSystems"),
// and which angles its cusps are by the system's definition.
struct HouseSystemInfo {
    char letter;
    const char* name;
    const char* explanation;
    AngleCusps angles;
};

inline constexpr char kDefaultHouseSystem = 'P';
inline constexpr char kFallbackHouseSystem = 'O';  // what the library gives where one is undefined

// The offered systems, Placidus first, in the order the settings window lists them.
std::span<const HouseSystemInfo> offeredHouseSystems();

// The offered system with the letter; 'E' (the library's other letter for the equal houses)
// gives the equal houses. None for a letter the program does not offer.
const HouseSystemInfo* findHouseSystem(char letter);

// A letter as the user wrote it ("--houses", the settings file): one offered letter, else none.
std::optional<char> houseSystemOfText(const QString& text);

// The German name and explanation of an offered system, translated.
QString houseSystemDisplayName(char letter);
QString houseSystemExplanation(char letter);

// Which angles are cusps of the system; none for a letter the program does not offer.
AngleCusps angleCuspsOf(char letter);

// The library's name of the system, for machine output ("Placidus", "Porphyry", "Koch").
QString houseSystemName(char letter);

}  // namespace kd

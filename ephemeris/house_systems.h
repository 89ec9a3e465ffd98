#pragma once

#include <QString>

#include <optional>
#include <span>

namespace kd {

// One house system the program offers: the library's letter, its German name and a short
// German explanation for the tooltip (both translation sources of the context "HouseSystems").
struct HouseSystemInfo {
    char letter;
    const char* name;
    const char* explanation;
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

// The library's name of the system, for machine output ("Placidus", "Porphyry", "Koch").
QString houseSystemName(char letter);

}  // namespace kd

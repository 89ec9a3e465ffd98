#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kd {

inline constexpr std::int32_t kDefaultAyanamsa = 1;  // Lahiri

// One ayanamsa the program offers: the library's sidereal mode number and name, the German
// name the settings window lists and a short German explanation for its tooltip.
struct AyanamsaInfo {
    std::int32_t number = 0;
    QString libraryName;  // machine output uses it: "Lahiri", "Fagan/Bradley"
    QString name;
    QString explanation;
};

// Every ayanamsa the library names, Lahiri first, then by number.
std::vector<AyanamsaInfo> offeredAyanamsas();

// True when the library names the sidereal mode.
bool isOfferedAyanamsa(std::int32_t number);

// A number as the user wrote it ("--ayanamsa", the settings file): a whole decimal number the
// library names, else none.
std::optional<std::int32_t> ayanamsaOfText(const QString& text);

// The German name of an offered ayanamsa, translated; the number for any other.
QString ayanamsaDisplayName(std::int32_t number);

}  // namespace kd

#pragma once

#include "ephemeris/calculation_options.h"
#include "ephemeris/moon_change_texts.h"

#include <QString>

namespace kd {

// The gardeners' reading of the Moon's sign: its element and the part of the plant the days of
// that element favour.
enum class MoonElement { Fire, Earth, Air, Water };
enum class PlantPart { Fruit, Root, Flower, Leaf };

// The element of sign 1..12 (Aries fire, Taurus earth, Gemini air, Cancer water, and so round);
// none outside 1..12.
std::optional<MoonElement> elementOfSign(int signIndex);
// Fire fruit, earth root, air flower, water leaf.
PlantPart plantPartOf(MoonElement element);

// The machine words: "fire", "earth", "air", "water"; "fruit", "root", "flower", "leaf".
QString moonElementKey(MoonElement element);
QString plantPartKey(PlantPart part);

// The plant part's name: German for machine output ("Frucht", "Wurzel", "Blüte", "Blatt"), and
// as a person reads it, in the program's language.
QString plantPartGermanName(PlantPart part);
QString plantPartShownName(PlantPart part);

// The zodiac's machine word, "tropical" or "sidereal" (the settings file and --zodiac), and
// the zodiac a word names; none for any other text.
QString zodiacKey(Zodiac zodiac);
std::optional<Zodiac> zodiacOfKey(const QString& key);

// The texts of an element change to sign 1..12: name and shownName the plant part, summary the
// plant part with the sign ("Frucht (Widder)"); empty outside 1..12.
MoonChangeTexts moonElementTexts(int signIndex);

}  // namespace kd

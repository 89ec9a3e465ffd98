/*
 * Keeps a fixed table of the house systems the program offers and answers lookups by the library's
 * one-letter code. Each entry pairs the letter with a German name and tooltip text. These strings
 * are marked for translation under the context "HouseSystems" but stored untranslated. The display
 * functions translate them at call time with that same context, so the language in force at the
 * call decides what is shown. Every lookup goes through findHouseSystem, which folds 'E' into 'A'
 * before scanning, so both letters reach the same entry. A letter missing from the table gives a
 * null entry, and each caller picks its own fallback.
 */
#include "ephemeris/house_systems.h"

#include "ephemeris/swe_api.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace kd {
namespace {

// The order here is the order offeredHouseSystems hands out. The angles field says which of cusps
// 1 and 10 coincide with the Ascendant and MC: 'P' has both, 'W' has neither, and 'X' has only the
// MC.
const std::array<HouseSystemInfo, 22> kHouseSystems = {{
    {'P', QT_TRANSLATE_NOOP("HouseSystems", "Placidus"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Drittelt die Zeit, die jeder Grad der Ekliptik vom Horizont bis zum "
                       "Meridian braucht. Jenseits der Polarkreise nicht definiert."),
     kAscendantAndMcAreCusps},
    {'K', QT_TRANSLATE_NOOP("HouseSystems", "Koch (Geburtsort)"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Drittelt den Halbbogen des Medium Coeli in der Zeit, bezogen auf den "
                       "Geburtsort. Jenseits der Polarkreise nicht definiert."),
     kAscendantAndMcAreCusps},
    {'O', QT_TRANSLATE_NOOP("HouseSystems", "Porphyry"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Drittelt jeden Quadranten zwischen Aszendent und Medium Coeli gleichmäßig "
                       "auf der Ekliptik."),
     kAscendantAndMcAreCusps},
    {'R', QT_TRANSLATE_NOOP("HouseSystems", "Regiomontanus"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Teilt den Himmelsäquator in zwölf gleiche Teile und überträgt sie über "
                       "Kreise durch Nord- und Südpunkt des Horizonts auf die Ekliptik."),
     kAscendantAndMcAreCusps},
    {'C', QT_TRANSLATE_NOOP("HouseSystems", "Campanus"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Teilt den ersten Vertikal (den Kreis durch Zenit, Ost- und Westpunkt) in "
                       "zwölf gleiche Teile."),
     kAscendantAndMcAreCusps},
    {'A', QT_TRANSLATE_NOOP("HouseSystems", "Äqual (vom Aszendenten)"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Zwölf Häuser von je 30°; das erste beginnt am Aszendenten."),
     kOnlyAscendantIsCusp},
    {'W', QT_TRANSLATE_NOOP("HouseSystems", "Ganzzeichen"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Jedes Haus ist ein ganzes Tierkreiszeichen; das erste ist das Zeichen "
                       "des Aszendenten."),
     kNoAngleIsCusp},
    {'B', QT_TRANSLATE_NOOP("HouseSystems", "Alcabitius"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Drittelt den Tag- und den Nachtbogen des Aszendentengrades in der Zeit."),
     kAscendantAndMcAreCusps},
    {'M', QT_TRANSLATE_NOOP("HouseSystems", "Morinus"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Teilt den Äquator vom Meridian an in zwölf gleiche Teile und überträgt "
                       "sie über die Pole der Ekliptik; ohne Aszendent."),
     kNoAngleIsCusp},
    {'T', QT_TRANSLATE_NOOP("HouseSystems", "Topozentrisch"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Nach Polich und Page: nähert Placidus mit Kegeln um die Erdachse an; "
                       "auch in hohen Breiten berechenbar."),
     kAscendantAndMcAreCusps},
    {'X', QT_TRANSLATE_NOOP("HouseSystems", "Meridian (axial)"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Teilt den Äquator vom Meridian an in Schritte von 30° und überträgt sie "
                       "über die Pole des Äquators; gleich an jedem Ort."),
     kOnlyMcIsCusp},
    {'H', QT_TRANSLATE_NOOP("HouseSystems", "Azimutal (Horizont)"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Teilt den Horizont vom Ostpunkt an in zwölf gleiche Teile; die Häuser "
                       "folgen dem Azimut."),
     kOnlyMcIsCusp},
    {'U', QT_TRANSLATE_NOOP("HouseSystems", "Krusinski-Pisa-Goelzer"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Teilt den Großkreis durch Aszendent und Zenit in zwölf gleiche Teile."),
     kAscendantAndMcAreCusps},
    {'V', QT_TRANSLATE_NOOP("HouseSystems", "Äqual nach Vehlow"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Zwölf Häuser von je 30°; der Aszendent liegt in der Mitte des ersten "
                       "Hauses."),
     kNoAngleIsCusp},
    {'D', QT_TRANSLATE_NOOP("HouseSystems", "Äqual (vom Medium Coeli)"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Zwölf Häuser von je 30°; das zehnte beginnt am Medium Coeli."),
     kOnlyMcIsCusp},
    {'N', QT_TRANSLATE_NOOP("HouseSystems", "Ganzzeichen ab Widder"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Jedes Haus ist ein ganzes Tierkreiszeichen; das erste ist immer der "
                       "Widder."),
     kNoAngleIsCusp},
    {'F', QT_TRANSLATE_NOOP("HouseSystems", "Carter (poli-äquatorial)"),
     QT_TRANSLATE_NOOP("HouseSystems", "Teilt den Äquator vom Aszendenten an in Schritte von 30°."),
     kOnlyAscendantIsCusp},
    {'S', QT_TRANSLATE_NOOP("HouseSystems", "Sripati"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Porphyry-Häuser, deren Spitzen in die Mitte zwischen zwei "
                       "Porphyry-Spitzen rücken."),
     kNoAngleIsCusp},
    {'Y', QT_TRANSLATE_NOOP("HouseSystems", "APC-Häuser"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Teilen den Parallelkreis des Aszendenten in gleiche Zeitabschnitte."),
     kAscendantAndMcAreCusps},
    {'L', QT_TRANSLATE_NOOP("HouseSystems", "Pullen (Sinus-Differenz)"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Quadranten wie bei Porphyry; die Größe der Häuser folgt einer "
                       "Sinuskurve."),
     kAscendantAndMcAreCusps},
    {'Q', QT_TRANSLATE_NOOP("HouseSystems", "Pullen (Sinus-Verhältnis)"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Quadranten wie bei Porphyry; die Häuser stehen im Verhältnis einer "
                       "Sinuskurve zueinander."),
     kAscendantAndMcAreCusps},
    {'I', QT_TRANSLATE_NOOP("HouseSystems", "Sunshine (Makransky)"),
     QT_TRANSLATE_NOOP("HouseSystems",
                       "Teilt den Tag- und den Nachtbogen der Sonne in je sechs gleiche Teile."),
     kAscendantAndMcAreCusps},
}};

}  // namespace

std::span<const HouseSystemInfo> offeredHouseSystems() {
    // The span views the static array, so it stays valid for the whole run.
    return kHouseSystems;
}

const HouseSystemInfo* findHouseSystem(char letter) {
    // 'E' is mapped before the scan, so the table needs only the one entry 'A' for equal houses
    // from the Ascendant.
    if (letter == 'E') letter = 'A';
    // A linear scan with exact char comparison makes lookups case-sensitive: 'p' finds nothing.
    const auto it = std::find_if(kHouseSystems.begin(), kHouseSystems.end(),
                                 [letter](const HouseSystemInfo& h) { return h.letter == letter; });
    // The pointer points into the static table, so it needs no freeing and outlives every call.
    return it == kHouseSystems.end() ? nullptr : &*it;
}

std::optional<char> houseSystemOfText(const QString& text) {
    // Only a single ASCII character gets further: "PP", an empty text or a non-ASCII character
    // give none before toLatin1 is reached.
    if (text.size() != 1 || text.at(0).unicode() > 127) return std::nullopt;
    // The character is ASCII here, so toLatin1 gives the same value.
    const HouseSystemInfo* info = findHouseSystem(text.at(0).toLatin1());
    if (info == nullptr) return std::nullopt;
    // This returns the table's letter, not the typed one, so "E" comes back as 'A'.
    return info->letter;
}

QString houseSystemDisplayName(char letter) {
    const HouseSystemInfo* info = findHouseSystem(letter);
    // An unknown letter falls back to the bare letter, so 'Z' shows as "Z".
    return info ? QCoreApplication::translate("HouseSystems", info->name)
                : QString(QLatin1Char(letter));
}

QString houseSystemExplanation(char letter) {
    const HouseSystemInfo* info = findHouseSystem(letter);
    // An unknown letter gets an empty string.
    return info ? QCoreApplication::translate("HouseSystems", info->explanation) : QString();
}

AngleCusps angleCuspsOf(char letter) {
    const HouseSystemInfo* info = findHouseSystem(letter);
    // An unknown letter counts as having no angle on a cusp. By the header's rule, the angles then
    // get lines of their own.
    return info ? info->angles : kNoAngleIsCusp;
}

QString houseSystemName(char letter) {
    // The table and translation are bypassed, and the name comes from the library wrapper for
    // whatever letter is passed.
    return swe::houseSystemLibraryName(letter);
}

}  // namespace kd

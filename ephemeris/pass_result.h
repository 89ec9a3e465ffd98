#pragma once

#include "base/bodies.h"
#include "ephemeris/angle_text.h"
#include "ephemeris/lunar_tables.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace kd {

// What one calculation pass computed, as values; the presenter turns it into the main window's
// texts and pictures, the headless mode into JSON.
struct PassResult {
    struct BodyValue {
        AngleParts angle;
        bool retrograde = false;   // meaningful where the body table shows a retrograde mark
        std::optional<int> house;  // 1..12; none when neither house test matched
    };

    double jdUt = 0;
    double jdEt = 0;
    std::array<BodyValue, kBodyCount> bodies{};  // by Body
    std::array<AngleParts, 13> cusps{};          // 1..12; 0 unused
    bool hasHouses = false;                      // false without a place: no cusps, no body's house
    // The Ascendant and the MC at the place, whichever system the cusps are in; set with the cusps.
    AngleParts ascendant;
    AngleParts mc;
    char chosenHouseSystem = 'P';        // the library's letter of the system the user chose
    char houseSystem = 'P';              // the system the cusps are in: the chosen one, or Porphyry
                                         // ('O') where that one is undefined at the place
    std::int32_t ayanamsa = 1;           // the library's sidereal mode of the sidereal Moon
    std::optional<NamedStep> phase;      // none at elongation 0
    std::optional<NamedStep> nakshatra;  // none at sidereal 0"
    int nextMoonSign = 0;                // the sign the Moon enters next, 1..12
    // The ends in arcseconds that the Moon searches look for: of the Moon's sign (its
    // sign-change target), of the phase step and of the nakshatra; 0 where there is no step.
    std::int32_t moonSignEnd = 0;
    std::int32_t phaseEnd = 0;
    std::int32_t nakshatraEnd = 0;

    BodyValue& operator[](Body b) { return bodies[static_cast<int>(b)]; }
    const BodyValue& operator[](Body b) const { return bodies[static_cast<int>(b)]; }
};

// "(7)": the house of a body as the window writes it.
inline QString houseText(int house) {
    // Each pass writes thirteen of these: the twelve texts are made once.
    static const std::array<QString, 13> texts = [] {
        std::array<QString, 13> made;
        for (int i = 1; i <= 12; ++i) made[std::size_t(i)] = QStringLiteral("(%1)").arg(i);
        return made;
    }();
    if (house >= 1 && house <= 12) return texts[std::size_t(house)];
    return QLatin1Char('(') + QString::number(house) + QLatin1Char(')');
}

// "r" or " " for a body that shows a retrograde mark.
inline QString retroText(bool retrograde) {
    return retrograde ? QStringLiteral("r") : QStringLiteral(" ");
}

}  // namespace kd

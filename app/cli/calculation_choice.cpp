/*
 * Settles the calculation options and almanac settings of a run without a window. Each function
 * reads the settings file anew through readUserSettings. readCalculationOptions starts from the
 * stored values and overrides each one that --houses, --ayanamsa or --zodiac gives. It returns the
 * message of the first option it cannot read. Problems in the settings file are printed to
 * standard error rather than refused.
 */
#include "app/cli/calculation_choice.h"

#include "app/settings/setting_keys.h"
#include "app/settings/settings_file.h"
#include "app/settings/user_settings_file.h"
#include "ephemeris/ayanamsas.h"
#include "ephemeris/house_systems.h"
#include "ephemeris/moon_elements.h"
#include "ephemeris/swe_api.h"

#include <QCoreApplication>

#include <cstdio>

namespace kd {

std::optional<QString> readCalculationOptions(const GivenOptions& line,
                                              CalculationOptions& options) {
    const UserSettingsReading stored = readUserSettings(settingsFilePath());
    // Starting from the stored settings keeps every value not given on the command line.
    options = stored.settings.calculation;
    if (const auto houses = line.value("houses")) {
        const auto letter = houseSystemOfText(*houses);
        if (!letter) {
            // The first unreadable option returns at once, so later options are not checked and
            // the settings file's problems are not printed in that run.
            return QCoreApplication::translate(
                       "kd::CommandLine",
                       "Unbekanntes Häusersystem für --houses: \"%1\" (erwartet: ein Buchstabe "
                       "wie bei swetest -house, etwa P, K, O, R, C, A, W)")
                .arg(*houses);
        }
        options.houseSystem = *letter;
    }
    if (const auto ayanamsa = line.value("ayanamsa")) {
        const auto number = ayanamsaOfText(*ayanamsa);
        if (!number) {
            return QCoreApplication::translate(
                       "kd::CommandLine",
                       "Unbekanntes Ayanamsa für --ayanamsa: \"%1\" (erwartet: eine Nummer wie "
                       "bei swetest -sid, 0 bis %2)")
                .arg(*ayanamsa)
                .arg(swe::ayanamsaCount() - 1);
        }
        options.ayanamsa = *number;
    }
    if (const auto zodiac = line.value("zodiac")) {
        const auto chosen = zodiacOfKey(*zodiac);
        if (!chosen) {
            return QCoreApplication::translate(
                       "kd::CommandLine",
                       "Unbekannter Tierkreis für --zodiac: \"%1\" (erwartet: tropical oder "
                       "sidereal)")
                .arg(*zodiac);
        }
        options.zodiac = *chosen;
    }
    // Reported once per run; the run goes on with the defaults for those values.
    for (const QString& group : {kCalculationGroup, kMoonCalendarGroup}) {
        for (const QString& problem : stored.problemsIn(group))
            std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    }
    return std::nullopt;
}

AlmanacSettings readAlmanacSettings() {
    const UserSettingsReading stored = readUserSettings(settingsFilePath());
    // Only the almanac group's problems are printed here, so a run calling both functions prints
    // each group's problems once.
    for (const QString& problem : stored.problemsIn(kAlmanacGroup))
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    return stored.settings.almanac;
}

}  // namespace kd

#include "app/cli/calculation_choice.h"

#include "app/cli/start_options.h"
#include "app/settings/setting_keys.h"
#include "app/settings/settings_file.h"
#include "app/settings/user_settings_file.h"
#include "ephemeris/ayanamsas.h"
#include "ephemeris/house_systems.h"
#include "ephemeris/swe_api.h"

#include <QCoreApplication>

#include <cstdio>

namespace kd {

std::optional<CalculationOptions> calculationOptionsOf(const QStringList& arguments,
                                                       QString* error) {
    const UserSettingsReading stored = readUserSettings(settingsFilePath());
    CalculationOptions options = stored.settings.calculation;
    if (const auto houses = optionValue(arguments, QStringLiteral("--houses"))) {
        const auto letter = houseSystemOfText(*houses);
        if (!letter) {
            *error = QCoreApplication::translate(
                         "kd::CommandLine",
                         "Unbekanntes Häusersystem für --houses: \"%1\" (erwartet: ein Buchstabe "
                         "wie bei swetest -house, etwa P, K, O, R, C, A, W)")
                         .arg(*houses);
            return std::nullopt;
        }
        options.houseSystem = *letter;
    }
    if (const auto ayanamsa = optionValue(arguments, QStringLiteral("--ayanamsa"))) {
        const auto number = ayanamsaOfText(*ayanamsa);
        if (!number) {
            *error = QCoreApplication::translate(
                         "kd::CommandLine",
                         "Unbekanntes Ayanamsa für --ayanamsa: \"%1\" (erwartet: eine Nummer wie "
                         "bei swetest -sid, 0 bis %2)")
                         .arg(*ayanamsa)
                         .arg(swe::ayanamsaCount() - 1);
            return std::nullopt;
        }
        options.ayanamsa = *number;
    }
    // Reported once per run; the run goes on with the defaults for those values.
    for (const QString& problem : stored.problemsIn(kCalculationGroup))
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    return options;
}

}  // namespace kd

/*
 * Builds the table of settings keys. Each SettingKey names its group and key and its default text,
 * and carries three functions: take parses a stored value into UserSettings, text turns the
 * setting back into the file's text, and badValue gives the translated message for a refused
 * value. Readers call take for each key present and, on false, keep the default and report
 * badValue; writers call text for every key. The table is built on the first call of settingKeys
 * and kept for the program's life.
 */
#include "app/settings/setting_keys.h"

#include "app/settings/settings_texts.h"
#include "ephemeris/ayanamsas.h"
#include "ephemeris/house_systems.h"
#include "ephemeris/moon_elements.h"

#include <QCoreApplication>
#include <QVariant>

namespace kd {
namespace {

// Writes exactly the two spellings strictSwitch accepts, so a value the program saved always reads
// back.
QString switchText(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// Every switch of the file is written in lower case and read only so: any other text ("ja",
// "no", "1", "") is no choice the program could guess, and is reported.
std::optional<bool> strictSwitch(const StoredText& value) {
    // A typed or list value is no switch, even when its text reads true.
    if (!value.plain) return std::nullopt;
    // Surrounding spaces are dropped, so " true " is a switch, but case is not folded, so "True"
    // is refused.
    const QString text = value.text.trimmed();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return std::nullopt;
}

SettingKey houseSystemKey() {
    return {kCalculationGroup,
            QStringLiteral("hausSystem"),
            SettingType::HouseLetter,
            QStringLiteral("P"),
            [](const StoredText& value, UserSettings& settings) {
                // A typed value ("@ByteArray(W)") is not a letter the file was given.
                if (!value.plain) return false;
                // houseSystemOfText decides which texts name a house system; on none, the setting
                // keeps what it held, and the false result makes the reader report it.
                const auto letter = houseSystemOfText(value.text);
                if (letter) settings.calculation.houseSystem = *letter;
                return letter.has_value();
            },
            [](const UserSettings& settings) {
                // The house system is kept as a single character and written back as a one-letter
                // text.
                return QString(QLatin1Char(settings.calculation.houseSystem));
            },
            [](const QString& file, const QString& value) {
                return CalculationSettingsText::tr(
                           "Unbekanntes Häusersystem \"%1\" in %2 ([Berechnung] "
                           "hausSystem); es gilt Placidus.")
                    .arg(value, file);
            }};
}

SettingKey ayanamsaKey() {
    return {
        kCalculationGroup,
        QStringLiteral("ayanamsa"),
        SettingType::AyanamsaNumber,
        QStringLiteral("1"),
        [](const StoredText& value, UserSettings& settings) {
            if (!value.plain) return false;
            const auto number = ayanamsaOfText(value.text);
            // Only a parsed number replaces the setting; the returned flag tells the reader
            // whether to report badValue.
            if (number) settings.calculation.ayanamsa = *number;
            return number.has_value();
        },
        [](const UserSettings& settings) { return QString::number(settings.calculation.ayanamsa); },
        [](const QString& file, const QString& value) {
            return CalculationSettingsText::tr(
                       "Unbekanntes Ayanamsa \"%1\" in %2 ([Berechnung] ayanamsa); "
                       "es gilt Lahiri.")
                .arg(value, file);
        }};
}

SettingKey classicalVoidKey() {
    return {kAlmanacGroup,
            QStringLiteral("vocKlassisch"),
            SettingType::Switch,
            QStringLiteral("false"),
            [](const StoredText& value, UserSettings& settings) {
                const auto on = strictSwitch(value);
                if (on) settings.almanac.vocClassical = *on;
                return on.has_value();
            },
            [](const UserSettings& settings) { return switchText(settings.almanac.vocClassical); },
            [](const QString& file, const QString& value) {
                return AlmanacSettingsText::tr(
                           "[Almanach] vocKlassisch=%1 in %2 ist weder true noch false; für den "
                           "Mond ohne Kurs zählen Sonne bis Pluto (false).")
                    .arg(value, file);
            }};
}

SettingKey zodiacKeyRow() {
    return {kMoonCalendarGroup,
            QStringLiteral("tierkreis"),
            SettingType::ZodiacName,
            QStringLiteral("tropical"),
            [](const StoredText& value, UserSettings& settings) {
                // A typed value yields an empty optional without a lookup, so zodiacOfKey only
                // ever sees plain, trimmed text.
                const auto zodiac =
                    value.plain ? zodiacOfKey(value.text.trimmed()) : std::optional<Zodiac>();
                if (zodiac) settings.calculation.zodiac = *zodiac;
                return zodiac.has_value();
            },
            [](const UserSettings& settings) { return zodiacKey(settings.calculation.zodiac); },
            [](const QString& file, const QString& value) {
                return MoonCalendarSettingsText::tr(
                           "[Mondkalender] tierkreis=%1 in %2 ist weder tropical noch sidereal; "
                           "die Pflanzenteile folgen den tropischen Zeichen (tropical).")
                    .arg(value, file);
            }};
}

// One row per alert kind; kind is captured by value, so each row's lambdas read and write their
// own alert.
SettingKey alertKeyRow(Alert kind) {
    return {
        kAlertsGroup,
        alertKey(kind),
        SettingType::Switch,
        QStringLiteral("false"),
        [kind](const StoredText& value, UserSettings& settings) {
            const auto on = strictSwitch(value);
            if (on) settings.alerts.set(kind, *on);
            return on.has_value();
        },
        [kind](const UserSettings& settings) { return switchText(settings.alerts.wants(kind)); },
        [kind](const QString&, const QString& value) {
            return AlertSettingsText::tr(
                       "[Erinnerungen] %1=%2 ist weder true noch false; die Erinnerung bleibt "
                       "aus.")
                .arg(alertKey(kind), value);
        }};
}

SettingKey leadMinutesKey() {
    return {
        kAlertsGroup,
        QStringLiteral("vorlaufMinuten"),
        SettingType::Minutes,
        QStringLiteral("0"),
        [](const StoredText& value, UserSettings& settings) {
            bool ok = false;
            // A typed value leaves ok false. For example, " 45 " trims to 45 and is taken, while
            // "-5", "abc" or a number above kMaxLeadMinutes is refused and the old value stays.
            const int minutes = value.plain ? value.text.trimmed().toInt(&ok) : 0;
            if (!ok || minutes < 0 || minutes > AlertSettings::kMaxLeadMinutes) return false;
            settings.alerts.leadMinutes = minutes;
            return true;
        },
        [](const UserSettings& settings) { return QString::number(settings.alerts.leadMinutes); },
        [](const QString&, const QString& value) {
            return AlertSettingsText::tr(
                       "[Erinnerungen] %1=%2 ist keine ganze Zahl von 0 bis 1440; der Vorlauf "
                       "ist 0 Minuten.")
                .arg(QStringLiteral("vorlaufMinuten"), value);
        }};
}

std::vector<SettingKey> makeSettingKeys() {
    // The order of this vector is the order keys are read and written in.
    std::vector<SettingKey> keys{houseSystemKey(), ayanamsaKey(), classicalVoidKey(),
                                 zodiacKeyRow()};
    // Alert rows follow kAlerts' order and sit between the zodiac and the lead minutes.
    for (const Alert alert : kAlerts) keys.push_back(alertKeyRow(alert));
    keys.push_back(leadMinutesKey());
    return keys;
}

}  // namespace

const std::vector<SettingKey>& settingKeys() {
    // A function-local static is built once, on first call, and its initialisation is thread-safe
    // by the language's rules; the returned reference stays valid for the program's life.
    static const std::vector<SettingKey> keys = makeSettingKeys();
    return keys;
}

}  // namespace kd

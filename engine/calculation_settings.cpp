/*
 * Reads and writes the house system and the ayanamsa in group Berechnung of an INI settings file.
 * Reading starts from default options and replaces a value only when its text parses; an
 * unreadable file or an unknown value is logged, described in problems, and leaves the default.
 * Writing sets both keys in that group and reports failure through the file's status after sync.
 */
#include "engine/calculation_settings.h"

#include "engine/logging.h"
#include "ephemeris/ayanamsas.h"
#include "ephemeris/house_systems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kd {
namespace {

const QString kGroup = QStringLiteral("Berechnung");
const QString kHouseKey = QStringLiteral("hausSystem");
const QString kAyanamsaKey = QStringLiteral("ayanamsa");

// The texts of this file, in one translation context.
struct CalculationSettingsText {
    Q_DECLARE_TR_FUNCTIONS(kd::CalculationSettings)
};

// A value as the file holds it; QSettings reads "a, b" as a list, which no key here is.
QString textOf(const QVariant& value) {
    // A value with a comma comes back as a string list; joining it again hands the parser one text
    // to accept or reject.
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                    : value.toString();
}

}  // namespace

CalculationSettings readCalculationSettings(const QString& file) {
    CalculationSettings settings;
    // A missing file is not a problem: the defaults stand and problems stays empty.
    if (!QFileInfo::exists(file)) return settings;
    QSettings ini(file, QSettings::IniFormat);
    // The status is checked before any key, so a broken file yields one message and all defaults.
    if (ini.status() != QSettings::NoError) {
        const QString problem =
            CalculationSettingsText::tr(
                "Die Einstellungsdatei \"%1\" kann nicht gelesen werden; es gelten die Vorgaben.")
                .arg(file);
        qCWarning(lcSettings) << "cannot read" << file;
        settings.problems << problem;
        return settings;
    }
    ini.beginGroup(kGroup);
    // An absent key keeps its default silently; only a present value that does not parse is
    // reported.
    if (ini.contains(kHouseKey)) {
        const QString text = textOf(ini.value(kHouseKey));
        if (const auto letter = houseSystemOfText(text)) {
            settings.options.houseSystem = *letter;
        } else {
            qCWarning(lcSettings) << file << "[Berechnung] hausSystem: unknown value" << text;
            settings.problems << CalculationSettingsText::tr(
                                     "Unbekanntes Häusersystem \"%1\" in %2 ([Berechnung] "
                                     "hausSystem); es gilt Placidus.")
                                     .arg(text, file);
        }
    }
    if (ini.contains(kAyanamsaKey)) {
        const QString text = textOf(ini.value(kAyanamsaKey));
        if (const auto number = ayanamsaOfText(text)) {
            settings.options.ayanamsa = *number;
        } else {
            qCWarning(lcSettings) << file << "[Berechnung] ayanamsa: unknown value" << text;
            settings.problems << CalculationSettingsText::tr(
                                     "Unbekanntes Ayanamsa \"%1\" in %2 ([Berechnung] ayanamsa); "
                                     "es gilt Lahiri.")
                                     .arg(text, file);
        }
    }
    return settings;
}

bool writeCalculationSettings(const QString& file, char houseSystem, std::int32_t ayanamsa,
                              QString* error) {
    // mkpath's result is not checked; a folder that cannot be made shows up in the status check
    // after sync.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup(kGroup);
    // The house letter goes in as a one-character string and the ayanamsa as a number; reading
    // passes both through the same text parsers.
    ini.setValue(kHouseKey, QString(QLatin1Char(houseSystem)));
    ini.setValue(kAyanamsaKey, ayanamsa);
    ini.endGroup();
    // sync writes now, so the status below reflects this write rather than a later one.
    ini.sync();
    if (ini.status() == QSettings::NoError) return true;
    qCWarning(lcSettings) << "cannot write" << file;
    if (error)
        *error = CalculationSettingsText::tr(
                     "Die Einstellungen können nicht in \"%1\" gespeichert werden.")
                     .arg(file);
    return false;
}

}  // namespace kd

#include "engine/alert_settings.h"

#include <QCoreApplication>
#include <QSettings>

namespace kd {
namespace {

// The texts of this file, in one translation context.
struct AlertSettingsText {
    Q_DECLARE_TR_FUNCTIONS(kd::AlertSettings)
};

QString shown(const QVariant& value) {
    return value.toStringList().join(QLatin1Char(','));
}

}  // namespace

std::vector<Alert> AlertSettings::wantedAlerts() const {
    std::vector<Alert> alerts;
    for (const Alert alert : kAlerts) {
        if (wants(alert)) alerts.push_back(alert);
    }
    return alerts;
}

AlertSettings readAlertSettings(QSettings& file, QStringList* problems) {
    const auto report = [problems](const QString& text) {
        if (problems) problems->append(text);
    };
    AlertSettings settings;
    if (file.status() == QSettings::FormatError) {
        report(AlertSettingsText::tr(
                   "Die Einstellungsdatei \"%1\" ist fehlerhaft; Erinnerungen bleiben aus.")
                   .arg(file.fileName()));
        return settings;
    }
    file.beginGroup(QLatin1String(kAlertSettingsGroup));
    for (const Alert alert : kAlerts) {
        const QString key = alertKey(alert);
        if (!file.contains(key)) continue;
        // An INI value is text; a list ("a,b") comes back as a string list and is no switch.
        const QVariant raw = file.value(key);
        const QString text =
            raw.typeId() == QMetaType::QString ? raw.toString().trimmed() : QString();
        if (text == QLatin1String("true")) {
            settings.set(alert, true);
        } else if (text != QLatin1String("false")) {
            report(AlertSettingsText::tr(
                       "[Erinnerungen] %1=%2 ist weder true noch false; die Erinnerung bleibt aus.")
                       .arg(key, shown(raw)));
        }
    }
    const QString leadKey = QLatin1String(kLeadMinutesKey);
    if (file.contains(leadKey)) {
        const QVariant raw = file.value(leadKey);
        bool ok = false;
        const int minutes =
            raw.typeId() == QMetaType::QString ? raw.toString().trimmed().toInt(&ok) : 0;
        if (ok && minutes >= 0 && minutes <= AlertSettings::kMaxLeadMinutes) {
            settings.leadMinutes = minutes;
        } else {
            report(AlertSettingsText::tr(
                       "[Erinnerungen] %1=%2 ist keine ganze Zahl von 0 bis 1440; der Vorlauf ist "
                       "0 Minuten.")
                       .arg(leadKey, shown(raw)));
        }
    }
    file.endGroup();
    return settings;
}

bool writeAlertSettings(QSettings& file, const AlertSettings& settings, QString* error) {
    file.beginGroup(QLatin1String(kAlertSettingsGroup));
    for (const Alert alert : kAlerts) {
        file.setValue(alertKey(alert),
                      settings.wants(alert) ? QStringLiteral("true") : QStringLiteral("false"));
    }
    file.setValue(QLatin1String(kLeadMinutesKey), QString::number(settings.leadMinutes));
    file.endGroup();
    file.sync();
    if (file.status() != QSettings::NoError) {
        if (error) {
            *error =
                AlertSettingsText::tr("Die Einstellungen ließen sich nicht in \"%1\" schreiben.")
                    .arg(file.fileName());
        }
        return false;
    }
    return true;
}

}  // namespace kd

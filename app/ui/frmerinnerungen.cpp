#include "app/ui/frmerinnerungen.h"

#include "engine/autostart_entry.h"
#include "uikit/tool_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kd {
namespace {

QString captionOf(AlertKind kind) {
    switch (kind) {
        case AlertKind::Sign:
            return frmerinnerungen::tr("Wechsel des Mondzeichens");
        case AlertKind::Nakshatra:
            return frmerinnerungen::tr("Wechsel des Nakshatra");
        case AlertKind::Phase:
            return frmerinnerungen::tr("Nächster Phasenschritt");
        case AlertKind::VocStart:
            return frmerinnerungen::tr("Beginn Mond im Leerlauf (void of course)");
        case AlertKind::VocEnd:
            return frmerinnerungen::tr("Ende Mond im Leerlauf");
        case AlertKind::Sunrise:
            return frmerinnerungen::tr("Sonnenaufgang");
        case AlertKind::Sunset:
            return frmerinnerungen::tr("Sonnenuntergang");
    }
    return {};
}

}  // namespace

frmerinnerungen::frmerinnerungen(AlertFiles files, SettingsStore& store, QWidget* parent)
    : QDialog(parent, kToolWindowFlags), files_(std::move(files)), store_(store) {
    setUpToolWindow(*this, QStringLiteral("frmerinnerungen"), tr("Erinnerungen"));
    auto* layout = new QVBoxLayout(this);

    auto* kindsGroup = new QGroupBox(tr("Erinnern an"), this);
    auto* kindsLayout = new QVBoxLayout(kindsGroup);
    for (const AlertKind kind : kAllAlertKinds) {
        auto* box = new QCheckBox(captionOf(kind), kindsGroup);
        box->setObjectName(QStringLiteral("chk_") + QLatin1String(alertKindKey(kind)));
        kindsLayout->addWidget(box);
        kinds_[size_t(kind)] = box;
    }
    layout->addWidget(kindsGroup);

    auto* form = new QFormLayout;
    lead_ = new QSpinBox(this);
    lead_->setObjectName(QStringLiteral("txtVorlauf"));
    lead_->setRange(0, AlertSettings::kMaxLeadMinutes);
    lead_->setSuffix(tr(" Minuten"));
    form->addRow(tr("Vorlauf:"), lead_);
    layout->addLayout(form);

    autostart_ = new QCheckBox(tr("Beim Anmelden starten"), this);
    autostart_->setObjectName(QStringLiteral("chkAutostart"));
    layout->addWidget(autostart_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* saveButton = buttons->addButton(tr("Speichern"), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("cmdSpeichern"));
    QPushButton* cancelButton = buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cmdAbbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (save()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    showStored();
}

void frmerinnerungen::showStored() {
    // Bad values of the file show as off; they were reported at start.
    const AlertSettings& stored = store_.value().alerts;
    for (const AlertKind kind : kAllAlertKinds) kindBox(kind)->setChecked(stored.wants(kind));
    lead_->setValue(stored.leadMinutes);
    autostart_->setChecked(autostartIsSet(files_.autostartFile));
}

AlertSettings frmerinnerungen::chosen() const {
    AlertSettings settings;
    for (const AlertKind kind : kAllAlertKinds) settings.set(kind, kindBox(kind)->isChecked());
    settings.leadMinutes = lead_->value();
    return settings;
}

bool frmerinnerungen::save() {
    UserSettings next = store_.value();
    next.alerts = chosen();
    QString error;
    if (!store_.save(next, &error)) {
        say(error);
        return false;
    }
    // Written again when on, so that it names the program as it runs now.
    if (!setAutostart(files_.autostartFile, autostart_->isChecked(), files_.programPath, &error)) {
        say(error);
        return false;
    }
    return true;
}

void frmerinnerungen::say(const QString& text) {
    if (messages_) {
        messages_(text);
    } else {
        QMessageBox::warning(this, windowTitle(), text);
    }
}

}  // namespace kd

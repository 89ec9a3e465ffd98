#include "app/ui/frmerinnerungen.h"

#include "engine/autostart_entry.h"
#include "uikit/tool_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kd {
namespace {

// The autostart entry as it was before a save, to put back when the settings cannot be saved
// after it: a save takes effect wholly or not at all.
struct AutostartBefore {
    bool present = false;
    bool known = true;  // false for what is no regular file: it is left alone
    QByteArray text;
};

AutostartBefore autostartBefore(const QString& entryPath) {
    AutostartBefore before;
    const QFileInfo entry(entryPath);
    if (!entry.exists()) return before;
    // Only a regular file is read (a FIFO would wait for ever).
    QFile in(entryPath);
    before.known = entry.isFile() && in.open(QIODevice::ReadOnly);
    before.present = before.known;
    if (before.known) before.text = in.readAll();
    return before;
}

void putBack(const QString& entryPath, const AutostartBefore& before) {
    if (!before.known) return;
    if (!before.present) {
        QFile::remove(entryPath);
        return;
    }
    QSaveFile out(entryPath);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(before.text);
        out.commit();
    }
}

// The kind's one name; the two ends of a kind that lasts say which end they are.
QString captionOf(Alert alert) {
    // Its one alert tells of the descending Moon's start as well.
    if (alert.kind == EventKind::Ascending)
        return frmerinnerungen::tr("Auf- und absteigender Mond");
    const QString name = eventKindShownName(alert.kind);
    if (!eventKindInfo(alert.kind).hasEnd) return name;
    switch (alert.edge) {
        case EventEdge::Start:
            return frmerinnerungen::tr("%1 beginnt").arg(name);
        case EventEdge::End:
            return frmerinnerungen::tr("%1 endet").arg(name);
    }
    return name;
}

}  // namespace

frmerinnerungen::frmerinnerungen(AlertFiles files, SettingsStore& store, QWidget* parent)
    : QDialog(parent, kToolWindowFlags), files_(std::move(files)), store_(store) {
    setUpToolWindow(*this, QStringLiteral("frmerinnerungen"), tr("Erinnerungen"));
    auto* layout = new QVBoxLayout(this);

    auto* kindsGroup = new QGroupBox(tr("Erinnern an"), this);
    auto* kindsLayout = new QVBoxLayout(kindsGroup);
    for (const Alert alert : kAlerts) {
        auto* box = new QCheckBox(captionOf(alert), kindsGroup);
        box->setObjectName(QStringLiteral("chk_") + alertKey(alert));
        kindsLayout->addWidget(box);
        kinds_[alertPosition(alert)] = box;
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
    for (const Alert alert : kAlerts) kindBox(alert)->setChecked(stored.wants(alert));
    lead_->setValue(stored.leadMinutes);
    autostart_->setChecked(autostartIsSet(files_.autostartFile));
}

AlertSettings frmerinnerungen::chosen() const {
    AlertSettings settings;
    for (const Alert alert : kAlerts) settings.set(alert, kindBox(alert)->isChecked());
    settings.leadMinutes = lead_->value();
    return settings;
}

bool frmerinnerungen::save() {
    UserSettings next = store_.value();
    next.alerts = chosen();
    QString error;
    // The entry first: of the two it is the one whose old state can be put back without a
    // trace, while a saved setting has reached the alerts at once.
    const AutostartBefore before = autostartBefore(files_.autostartFile);
    // Written again when on, so that it names the program as it runs now.
    if (!setAutostart(files_.autostartFile, autostart_->isChecked(), files_.programPath, &error)) {
        putBack(files_.autostartFile, before);
        say(error);
        return false;
    }
    if (!store_.save(next, &error)) {
        putBack(files_.autostartFile, before);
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

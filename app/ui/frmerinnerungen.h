#pragma once

#include "app/settings/settings_store.h"
#include "engine/alert_settings.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QSpinBox;

namespace kd {

// Where the window keeps whether the program starts with the session; the alerts themselves are
// kept with the other settings.
struct AlertFiles {
    QString autostartFile;  // the session's autostart entry of the program
    QString programPath;    // the running program, for the autostart entry's Exec line
};

// The window "Erinnerungen": which changes to be told about in advance, how many minutes
// before, and whether the program starts (in the tray) with the session. It shows the settings
// in force and the autostart entry when it opens; "Speichern" saves the settings (the store
// hands them on) and writes the autostart entry.
class frmerinnerungen : public QDialog {
    Q_OBJECT

  public:
    frmerinnerungen(AlertFiles files, SettingsStore& store, QWidget* parent);

    // Shows the settings in force and the autostart entry in the controls.
    void showStored();
    // "Speichern": writes the settings and the autostart entry, both or neither; false (with a
    // message) when a file could not be written, and then both are as they were.
    bool save();

    AlertSettings chosen() const;
    QCheckBox* kindBox(Alert alert) const { return kinds_[alertPosition(alert)]; }
    QSpinBox* leadBox() const { return lead_; }
    QCheckBox* autostartBox() const { return autostart_; }

    // Where messages go (a message box unless set; tests collect them).
    void setMessageSink(std::function<void(const QString&)> sink) { messages_ = std::move(sink); }

  private:
    void say(const QString& text);

    AlertFiles files_;
    SettingsStore& store_;
    std::function<void(const QString&)> messages_;
    std::array<QCheckBox*, kAlerts.size()> kinds_{};
    QSpinBox* lead_ = nullptr;
    QCheckBox* autostart_ = nullptr;
};

}  // namespace kd

#pragma once

#include "base/app_state.h"
#include "base/user_messages.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QListWidget;

namespace kd {

// The database chooser "Ortedatenbank auswählen": lists the *.db files of Orte/daten in name
// order; the selected one becomes AppState::placesDbFile. Closing it by the user brings back
// the places browser.
class frmdir : public QWidget {
    Q_OBJECT
  public:
    frmdir(AppState& state, QWidget* mainWindow, UserMessages& messages,
           QWidget* parent = nullptr);

    // The program closes the chooser (exit, hiding in the notification area): no browser.
    void unloadQuietly();

    void timer1Tick();  // take the selected file over
    void timer2Tick();  // follow the main window and keep the focus

    QTimer& timer1() { return Timer1; }
    QTimer& timer2() { return Timer2; }
    QListWidget* fileList() const { return File1; }

  signals:
    void closedByUser();
    // The window is closing (it is deleted afterwards when it was opened by PlacesWindows).
    void unloaded();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    AppState& state_;
    QPointer<QWidget> mainWindow_;
    bool quiet_ = false;

    QListWidget* File1 = nullptr;
    QTimer Timer1;
    QTimer Timer2;
};

}  // namespace kd

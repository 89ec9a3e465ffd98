#pragma once

#include "base/app_state.h"
#include "base/user_messages.h"
#include "places/ui/frmdir.h"
#include "places/ui/frmorte.h"
#include "places/ui/frmstandort.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace kd {

// Opens, brings forward and unloads the three places windows, and wires them to each other.
// The main window owns one; every window it opens is a tool window of the main window, placed
// relative to the main window's position (QWidget::pos()) and deleted when it closes.
class PlacesWindows : public QObject {
    Q_OBJECT
  public:
    // Messages go to message boxes unless a sink is given (tests).
    PlacesWindows(AppState& state, QWidget* mainWindow, UserMessages* messages = nullptr);
    ~PlacesWindows() override;

    // Start-up: the location window, minimised, loads the current location on its first tick.
    frmstandort* openLocationWindowMinimised();
    // Menu "Standort": shows the location window (loading it if needed) and starts its placement.
    frmstandort* openLocationWindow();
    // Menu "Ortedatenbank öffnen" (and the location window's "Aus Ortedatenbank übernehmen").
    frmorte* openPlacesBrowser();
    // Menu "Ortedatenbank auswählen": closes the browser, so that its next load takes the chosen
    // file, and shows the chooser. Closing the chooser by hand opens the browser again.
    frmdir* openDatabaseChooser();

    // The main window's Timer3 after start-up.
    void unloadLocationWindow();
    // Exit and hiding in the notification area: every places window closes; the chooser
    // without bringing back the browser.
    void unloadAll();

    // The open windows; null when not loaded.
    frmstandort* locationWindow() const;
    frmorte* placesBrowser() const;
    frmdir* databaseChooser() const;

  private:
    frmstandort* loadLocationWindow();
    void handOverToLocation();

    AppState& state_;
    QPointer<QWidget> mainWindow_;
    std::unique_ptr<UserMessages> ownMessages_;
    UserMessages& messages_;
    QPointer<frmstandort> standort_;
    QPointer<frmorte> orte_;
    QPointer<frmdir> dir_;
};

}  // namespace kd

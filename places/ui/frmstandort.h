#pragma once

#include "base/app_state.h"
#include "places/place_list.h"
#include "base/user_messages.h"
#include "places/ui/place_fields_view.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QPushButton;

namespace kd {

// The location window "Standort": loads the current location from Orte/standort.db into
// AppState::currentLocation, shows it for editing, takes a place over from the places browser
// and saves it back. Loading happens on construction (its first Timer1 tick fills the location).
class frmstandort : public QWidget {
    Q_OBJECT
  public:
    frmstandort(AppState& state, QWidget* mainWindow, UserMessages& messages,
                QWidget* parent = nullptr);
    ~frmstandort() override;

    // The menu entry "Standort" starts the placement beside the main window.
    void startPlacement();

    // Handover entry for the places browser, after it has written currentLocation: the fields
    // show the place once and the save button reads "Speichern".
    void handOver();

    // The timers' work, callable directly.
    void timer1Tick();  // refresh currentLocation and the fields from the selected row
    void timer2Tick();  // show currentLocation after a handover
    void timer3Tick();  // follow the main window

    QTimer& timer1() { return Timer1; }
    QTimer& timer2() { return Timer2; }
    QTimer& timer3() { return Timer3; }
    PlaceFieldsView& fields() { return txtFields; }
    const PlaceList& list() const { return List1; }
    QPushButton* updateButton() const { return cmdUpdate; }
    QPushButton* browserButton() const { return Command6; }

  signals:
    // "Aus Ortedatenbank übernehmen": the places browser should be shown.
    void placesBrowserWanted();
    // The window is closing (it is deleted afterwards when it was opened by PlacesWindows).
    void unloaded();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void LoadGrid();
    void save();
    void unload();

    AppState& state_;
    QPointer<QWidget> mainWindow_;
    UserMessages& messages_;
    QString dbPath_;
    bool handedOver_ = false;  // a handover came before the first refresh: keep its place
    bool unloaded_ = false;

    PlaceFieldsView txtFields;
    PlaceList List1;
    QPushButton* Command6 = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QTimer Timer1;
    QTimer Timer2;
    QTimer Timer3;
};

}  // namespace kd

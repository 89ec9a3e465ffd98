#pragma once

#include "base/app_state.h"
#include "places/place_list.h"
#include "base/user_messages.h"
#include "places/ui/place_fields_view.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace kd {

// The places browser "Ortedatenbank": one record of the places database AppState::placesDbFile
// at a time, searched by name, paged, edited, and handed over to the location window. The file
// is taken when the window loads (on construction).
class frmorte : public QWidget {
    Q_OBJECT
  public:
    // Longer search texts add nothing a name could match and only slow the GLOB down.
    static constexpr int kMaxSearchTextLength = 100;

    frmorte(AppState& state, QWidget* mainWindow, UserMessages& messages,
            QWidget* parent = nullptr);

    // The timers' work, callable directly.
    void timer1Tick();  // show the selected row (one refresh)
    void timer2Tick();  // offer the handover while the location window is open
    void timer3Tick();  // follow the main window

    QTimer& timer1() { return Timer1; }
    QTimer& timer2() { return Timer2; }
    QTimer& timer3() { return Timer3; }
    PlaceFieldsView& fields() { return txtFields; }
    const PlaceList& list() const { return List1; }
    QString databasePath() const { return dbPath_; }

    QLineEdit* positionBox() const { return Text1; }
    QLineEdit* countBox() const { return Text3; }
    QLineEdit* searchBox() const { return Text4; }
    QPushButton* firstButton() const { return Command1; }
    QPushButton* previousButton() const { return Command2; }
    QPushButton* nextButton() const { return Command4; }
    QPushButton* lastButton() const { return Command3; }
    QPushButton* searchButton() const { return Command5; }
    QPushButton* handoverButton() const { return Command6; }
    QPushButton* addButton() const { return cmdAdd; }
    QPushButton* deleteButton() const { return cmdDelete; }
    QPushButton* updateButton() const { return cmdUpdate; }

  signals:
    // "Ort an Standort übergeben", after currentLocation took the place: the location window's
    // handover entry is to be called.
    void handoverRequested();
    // The window is closing (it is deleted afterwards when it was opened by PlacesWindows).
    void unloaded();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildView();
    void LoadGrid();
    void search();
    void page(QPushButton* button);
    void add();
    void change();
    void remove();
    void handOver();
    void setPagingEnabled(bool enabled);
    void setEditingEnabled(bool enabled);
    int typedPosition() const;
    QString searchPattern() const;

    AppState& state_;
    QPointer<QWidget> mainWindow_;
    UserMessages& messages_;
    QString dbPath_;

    PlaceFieldsView txtFields;
    PlaceList List1;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QTimer Timer1;
    QTimer Timer2;
    QTimer Timer3;
};

}  // namespace kd

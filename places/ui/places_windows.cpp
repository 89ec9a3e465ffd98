#include "places/ui/places_windows.h"

#include "places/ui/frmdir.h"
#include "places/ui/frmorte.h"
#include "places/ui/frmstandort.h"
#include "uikit/message_box_messages.h"

namespace kd {
namespace {
UserMessages& chooseMessages(UserMessages* given, std::unique_ptr<UserMessages>& own,
                               QWidget* mainWindow) {
    if (given) return *given;
    own = std::make_unique<MessageBoxMessages>(mainWindow);
    return *own;
}

void bringForward(QWidget* window) {
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

PlacesWindows::PlacesWindows(AppState& state, QWidget* mainWindow, UserMessages* messages)
    : state_(state),
      mainWindow_(mainWindow),
      messages_(chooseMessages(messages, ownMessages_, mainWindow)) {}

PlacesWindows::~PlacesWindows() {
    // Windows outliving this object would keep a dangling message sink.
    for (QWidget* window : std::initializer_list<QWidget*>{dir_, orte_, standort_}) {
        if (window) {
            window->disconnect(this);
            delete window;
        }
    }
}

frmstandort* PlacesWindows::locationWindow() const {
    return standort_;
}
frmorte* PlacesWindows::placesBrowser() const {
    return orte_;
}
frmdir* PlacesWindows::databaseChooser() const {
    return dir_;
}

frmstandort* PlacesWindows::loadLocationWindow() {
    if (standort_) return standort_;
    standort_ = new frmstandort(state_, mainWindow_, messages_, mainWindow_);
    standort_->setAttribute(Qt::WA_DeleteOnClose);
    connect(standort_, &frmstandort::placesBrowserWanted, this, &PlacesWindows::openPlacesBrowser);
    connect(standort_, &frmstandort::unloaded, this, [this] { standort_ = nullptr; });
    return standort_;
}

frmstandort* PlacesWindows::openLocationWindowMinimised() {
    frmstandort* window = loadLocationWindow();
    window->showMinimized();
    return window;
}

frmstandort* PlacesWindows::openLocationWindow() {
    frmstandort* window = loadLocationWindow();
    window->startPlacement();
    bringForward(window);
    return window;
}

frmorte* PlacesWindows::openPlacesBrowser() {
    if (!orte_) {
        orte_ = new frmorte(state_, mainWindow_, messages_, mainWindow_);
        orte_->setAttribute(Qt::WA_DeleteOnClose);
        connect(orte_, &frmorte::handoverRequested, this, &PlacesWindows::handOverToLocation);
        connect(orte_, &frmorte::unloaded, this, [this] { orte_ = nullptr; });
    }
    bringForward(orte_);
    return orte_;
}

frmdir* PlacesWindows::openDatabaseChooser() {
    if (orte_) orte_->close();
    if (!dir_) {
        dir_ = new frmdir(state_, mainWindow_, messages_, mainWindow_);
        dir_->setAttribute(Qt::WA_DeleteOnClose);
        connect(dir_, &frmdir::unloaded, this, [this] { dir_ = nullptr; });
        connect(dir_, &frmdir::closedByUser, this, &PlacesWindows::openPlacesBrowser);
    }
    bringForward(dir_);
    return dir_;
}

// A location window closed in the meantime is opened again, and the handed-over place goes
// into it as into an open one.
void PlacesWindows::handOverToLocation() {
    frmstandort* window = standort_ ? standort_.data() : openLocationWindow();
    window->handOver();
}

void PlacesWindows::unloadLocationWindow() {
    if (standort_) standort_->close();
}

void PlacesWindows::unloadAll() {
    if (standort_) standort_->close();
    if (orte_) orte_->close();
    if (dir_) dir_->unloadQuietly();
}

}  // namespace kd

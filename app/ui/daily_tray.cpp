#include "app/ui/daily_tray.h"

#include "app/ui/daily_menus.h"
#include "app/ui/frmdaily.h"
#include "app/ui/frminfo.h"
#include "app/ui/tray_messages.h"
#include "places/ui/places_windows.h"

#include <QMenu>

namespace kd {

DailyTray::DailyTray(frmdaily& window, QMenu& mnBar, std::unique_ptr<TrayIcon> icon)
    : QObject(&window), window_(window), mnBar_(mnBar) {
    setObjectName(QStringLiteral("DailyTray"));
    timer5_.setParent(this);
    timer5_.setObjectName(QStringLiteral("Timer5"));
    timer5_.setInterval(kTimer5Ms);
    connect(&timer5_, &QTimer::timeout, this, &DailyTray::timer5Tick);
    useIcon(std::move(icon));
}

DailyTray::~DailyTray() = default;

void DailyTray::useIcon(std::unique_ptr<TrayIcon> icon) {
    if (icon_) icon_->remove();
    icon_ = std::move(icon);
    icon_->setMessageHandler([this](int number) { message(number); });
    icon_->offerMenu(mnBar_);
}

bool DailyTray::windowMinimised() const {
    return window_.isMinimized() && !normalWhileHidden_;
}

void DailyTray::windowStateChanged() {
    if (!windowMinimised()) {
        ordinaryMinimise_ = false;
    } else if (window_.isVisible() && !timer5_.isActive()) {
        timer5_.start();
    }
}

void DailyTray::timer5Tick() {
    // A tick that finds nothing to do is the last until the window is minimised again: a timer
    // that wakes the program ten times a second for nothing costs more than the clock.
    if (!windowMinimised()) {
        ordinaryMinimise_ = false;
        timer5_.stop();
        return;
    }
    // The desktop is asked for its notification area once per minimise, not on every tick.
    if (ordinaryMinimise_) {
        timer5_.stop();
        return;
    }
    if (!canHide()) {
        ordinaryMinimise_ = true;
        timer5_.stop();
        return;
    }
    hideInTray();
    timer5_.stop();
}

void DailyTray::inTrayMinimieren() {
    if (canHide()) hideInTray();
}

// Without a notification area the hidden window could not be reached again.
bool DailyTray::canHide() const {
    return icon_->isPresent() || icon_->isAvailable();
}

void DailyTray::hideInTray() {
    closeAuxiliaryWindows();
    // A hidden window has no entry in the task bar.
    window_.hide();
    keepMenuHidden(mnBar_);
    icon_->add();
}

// The timetable stays open: it keeps its chosen moment and follows the hidden window.
void DailyTray::closeAuxiliaryWindows() {
    PlacesWindows& places = window_.placesWindows();
    places.unloadLocationWindow();
    if (QWidget* browser = places.placesBrowser()) browser->close();
    if (frminfo* info = window_.loadedInfoWindow()) info->close();
    // The chooser closed by the program does not bring the browser back.
    if (frmdir* chooser = places.databaseChooser()) chooser->unloadQuietly();
}

void DailyTray::message(int number) {
    setStateNormal();
    switch (trayReaction(number)) {
        case TrayReaction::ShowAndRemoveIcon:
            showWindow();
            removeIcon();
            break;
        case TrayReaction::PopUpMenu:
            icon_->popUp(mnBar_);
            break;
        case TrayReaction::ShowKeepingIcon:
            showWindow();
            break;
        case TrayReaction::None:
            break;
    }
}

void DailyTray::anzeigen() {
    removeIcon();
    setStateNormal();
    showWindow();
}

void DailyTray::beenden() {
    removeIcon();
    window_.close();
}

void DailyTray::removeIcon() {
    icon_->remove();
}

void DailyTray::setStateNormal() {
    if (window_.isVisible()) {
        window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    } else {
        normalWhileHidden_ = true;
    }
}

void DailyTray::showWindow() {
    normalWhileHidden_ = false;
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
}

}  // namespace kd

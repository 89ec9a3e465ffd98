#pragma once

#include "app/ui/tray_icon.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QMenu;

namespace kd {

class frmdaily;

// Hides the program in the notification area while the main window is minimised, reacts to the
// icon's messages and ends the program from either "Beenden".
//
// Where the desktop has no notification area, minimising stays an ordinary minimise: a hidden
// window without an icon could not be reached again.
class DailyTray : public QObject {
    Q_OBJECT

  public:
    static constexpr int kTimer5Ms = 100;

    DailyTray(frmdaily& window, QMenu& mnBar, std::unique_ptr<TrayIcon> icon);
    ~DailyTray() override;

    // Replaces the icon (tests put a fake one here before the icon is first added).
    void useIcon(std::unique_ptr<TrayIcon> icon);
    TrayIcon& icon() { return *icon_; }
    QTimer& timer5() { return timer5_; }

    // Whether the main window counts as minimised. While the window is hidden behind the icon its
    // state goes back to normal only here; the window system gets it when the window is shown
    // (un-minimising a hidden window would map it on X11).
    bool windowMinimised() const;

    // Timer5 runs while the window is minimised and not yet behind the icon: the window's
    // change of state starts it, and it stops once there is nothing left to do.
    void windowStateChanged();
    void timer5Tick();
    void inTrayMinimieren();
    // A mouse message of the icon, by number.
    void message(int number);
    // "Anzeigen" in the icon's menu.
    void anzeigen();
    // "Beenden" in either menu: the icon goes, then the main window closes, and its unload ends
    // the program.
    void beenden();
    // The main window's unload, and everything that brings the window back, removes the icon.
    void removeIcon();

  private:
    bool canHide() const;
    void hideInTray();
    void closeAuxiliaryWindows();
    void setStateNormal();
    void showWindow();

    frmdaily& window_;
    QMenu& mnBar_;
    std::unique_ptr<TrayIcon> icon_;
    QTimer timer5_;
    bool normalWhileHidden_ = false;
    bool ordinaryMinimise_ = false;  // this minimise found no notification area
};

}  // namespace kd

#pragma once

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

namespace kd {

// The program's icon in the desktop's notification area. The main window hides behind it while
// minimised; the icon passes its mouse messages on as numbers (tray_messages.h).
class TrayIcon {
  public:
    virtual ~TrayIcon() = default;

    // Whether the desktop has a notification area to put the icon in.
    virtual bool isAvailable() const = 0;
    virtual bool isPresent() const = 0;
    // Adding an icon that is there, or removing one that is not, changes nothing.
    virtual void add() = 0;
    virtual void remove() = 0;
    // Pops the menu up where the user clicked the icon.
    virtual void popUp(QMenu& menu) = 0;
    // The icon's menu, for a host that shows the menu itself instead of asking the program.
    virtual void offerMenu(QMenu& menu) = 0;
    // A message beside the icon (a balloon); false when no icon is shown to carry it.
    virtual bool showMessage(const QString& /*title*/, const QString& /*text*/) { return false; }

    void setMessageHandler(std::function<void(int)> handler) { handler_ = std::move(handler); }

  protected:
    void deliver(int message) {
        if (handler_) handler_(message);
    }

  private:
    std::function<void(int)> handler_;
};

// How the desktop's notification area reports clicks. The XEmbed tray of X11 (trayer, stalonetray,
// the panels of Xfce, LXQt and MATE without the StatusNotifier plugin) reports a left click and a
// left double-click. A StatusNotifierItem host (KDE Plasma, GNOME with the AppIndicator extension,
// Xfce's and LXQt's StatusNotifier plugins, waybar) reports a left click only as one activation
// and no double-click at all.
enum class TrayHost { ReportsDoubleClicks, SingleActivationOnly };

// The host Qt's tray icons use in this program: a StatusNotifierItem host when one is registered
// on the session bus, else the XEmbed tray. Qt chooses once, at the program's first tray icon,
// and keeps its choice even when the desktop's tray changes later; so does this answer.
TrayHost programTrayHost();

// The message number of a click as Qt reports it. Qt knows no right double-click, and reports
// a right click once, when the desktop wants the icon's menu: that is the message on which the
// menu pops up. Where the host reports no double-click, its left-click activation is the only
// click the user can give, and counts as the left double-click that shows the window.
int trayMessageOf(QSystemTrayIcon::ActivationReason reason,
                  TrayHost host = TrayHost::ReportsDoubleClicks);

// The program icon in the sizes a notification area asks for.
QIcon programTrayIcon();

// The icon on the desktop's own notification area. Qt's tray icon is shown (and so registered
// with the desktop) only when the icon is added, so a program that never hides behind it never
// appears there.
class SystemTrayIcon : public TrayIcon {
  public:
    SystemTrayIcon(QIcon icon, QString tip);
    ~SystemTrayIcon() override;

    bool isAvailable() const override;
    bool isPresent() const override;
    void add() override;
    void remove() override;
    void popUp(QMenu& menu) override;
    void offerMenu(QMenu& menu) override;
    bool showMessage(const QString& title, const QString& text) override;

    // Qt's icon.
    const QSystemTrayIcon* systemIcon() const { return &tray_; }

  private:
    QIcon icon_;
    QString tip_;
    // Asked just before Qt asks, as Qt makes the icon below.
    const TrayHost host_ = programTrayHost();
    QSystemTrayIcon tray_;  // shown only while the window hides
    QPointer<QMenu> menu_;
};

}  // namespace kd

#include "app/ui/tray_icon.h"

#include "app/ui/picture_names.h"
#include "app/ui/tray_messages.h"
#include "base/program_folder.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QMenu>

namespace kd {
namespace {

QString pictureFile(std::string_view name) {
    return programPath(QStringLiteral("Img/") +
                       QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

TrayHost currentTrayHost() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(watcherService)) {
        return TrayHost::ReportsDoubleClicks;
    }
    QDBusInterface watcher(watcherService, QStringLiteral("/StatusNotifierWatcher"), watcherService,
                           bus);
    return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool()
               ? TrayHost::SingleActivationOnly
               : TrayHost::ReportsDoubleClicks;
}

}  // namespace

TrayHost programTrayHost() {
    static const TrayHost chosen = currentTrayHost();
    return chosen;
}

int trayMessageOf(QSystemTrayIcon::ActivationReason reason, TrayHost host) {
    switch (reason) {
        case QSystemTrayIcon::DoubleClick:
            return tray_message::kLeftDoubleClick;
        case QSystemTrayIcon::Context:
            return tray_message::kRightUp;
        case QSystemTrayIcon::Trigger:
            if (host == TrayHost::SingleActivationOnly) return tray_message::kLeftDoubleClick;
            // Qt reports a left click when the button goes down.
            return tray_message::kLeftDown;
        case QSystemTrayIcon::MiddleClick:
            return tray_message::kMiddleDown;
        case QSystemTrayIcon::Unknown:
            break;
    }
    return tray_message::kMouseMove;
}

QIcon programTrayIcon() {
    QIcon icon;
    for (std::string_view file : kProgramIconSizes) icon.addFile(pictureFile(file));
    icon.addFile(pictureFile(kProgramIcon));
    return icon;
}

SystemTrayIcon::SystemTrayIcon(QIcon icon, QString tip)
    : icon_(std::move(icon)), tip_(std::move(tip)), tray_(icon_) {
    tray_.setToolTip(tip_);
    QObject::connect(&tray_, &QSystemTrayIcon::activated, &tray_,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         deliver(trayMessageOf(reason, host_));
                     });
}

SystemTrayIcon::~SystemTrayIcon() = default;

bool SystemTrayIcon::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool SystemTrayIcon::isPresent() const {
    return tray_.isVisible();
}

void SystemTrayIcon::add() {
    // A StatusNotifierItem host shows the menu itself, by its panel, once Qt hands it over on
    // the bus; popped up by the program it would go to the pointer, whose place a Wayland
    // desktop does not tell. An XEmbed tray gets none: the program pops the menu up itself on
    // the right click, and Qt would pop it up a second time.
    if (!tray_.isVisible()) {
        tray_.setContextMenu(host_ == TrayHost::SingleActivationOnly ? menu_.data() : nullptr);
        tray_.show();
    }
}

void SystemTrayIcon::remove() {
    if (tray_.isVisible()) tray_.hide();
}

void SystemTrayIcon::offerMenu(QMenu& menu) {
    menu_ = &menu;
}

bool SystemTrayIcon::showMessage(const QString& title, const QString& text) {
    if (!tray_.isVisible()) return false;
    tray_.showMessage(title, text, icon_);
    return true;
}

void SystemTrayIcon::popUp(QMenu& menu) {
    // On the message that asks for it, at the pointer that clicked the icon. A host that shows
    // the menu itself (see add) sends the message only when it was made not to.
    menu.popup(QCursor::pos());
}

}  // namespace kd

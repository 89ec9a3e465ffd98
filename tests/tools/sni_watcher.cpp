// A stand-in for the StatusNotifierWatcher of a desktop with a StatusNotifierItem host (KDE
// Plasma, GNOME's AppIndicator extension, waybar): it owns the watcher's name on the session bus,
// says a host is registered, and prints every item that registers or leaves, one line each, so a
// script can call the item as a host would:
//
//   ready
//   registered <bus name> <object path>
//   unregistered <bus name>
//
//   sni-watcher        (on the bus of DBUS_SESSION_BUS_ADDRESS)

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>

#include <cstdio>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

class Watcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

  public:
    explicit Watcher(const QDBusConnection& bus)
        : owners_(QString(), bus, QDBusServiceWatcher::WatchForUnregistration) {
        owners_.setParent(this);
        connect(&owners_, &QDBusServiceWatcher::serviceUnregistered, this, &Watcher::itemGone);
    }

    QStringList registeredItems() const { return items_; }
    // The watcher stands in for the host as well, so a host is there from the start.
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

  public slots:
    // An item names its bus name, or only its object path (then the caller's connection is
    // the item's bus name).
    void RegisterStatusNotifierItem(const QString& service) {
        const QString sender = message().service();
        const bool pathOnly = service.startsWith(QLatin1Char('/'));
        const QString busName = pathOnly ? sender : service;
        const QString path = pathOnly ? service : kItemPath;
        const QString item = busName + path;
        if (!items_.contains(item)) items_.append(item);
        owners_.addWatchedService(busName);
        say(QStringLiteral("registered %1 %2").arg(busName, path));
        emit StatusNotifierItemRegistered(item);
    }

    void RegisterStatusNotifierHost(const QString& service) {
        say(QStringLiteral("host %1").arg(service));
        emit StatusNotifierHostRegistered();
    }

  signals:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

  private:
    void itemGone(const QString& busName) {
        owners_.removeWatchedService(busName);
        for (qsizetype i = items_.size() - 1; i >= 0; --i) {
            if (!items_[i].startsWith(busName + QLatin1Char('/'))) continue;
            emit StatusNotifierItemUnregistered(items_[i]);
            items_.removeAt(i);
        }
        say(QStringLiteral("unregistered %1").arg(busName));
    }

    QDBusServiceWatcher owners_;
    QStringList items_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "sni-watcher: no session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    Watcher watcher(bus);
    if (!bus.registerObject(kWatcherPath, &watcher,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties)) {
        std::fprintf(stderr, "sni-watcher: cannot export %s\n", qPrintable(kWatcherPath));
        return 1;
    }
    // The name last: once it is on the bus, the watcher answers.
    if (!bus.registerService(kWatcherService)) {
        std::fprintf(stderr, "sni-watcher: %s is taken: %s\n", qPrintable(kWatcherService),
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    say(QStringLiteral("ready"));
    return app.exec();
}

#include "sni_watcher.moc"

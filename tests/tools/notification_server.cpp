// A stand-in for a desktop's notification server (org.freedesktop.Notifications): it answers
// Notify as a real server does and prints every call, one line each, so a script can check what
// the program showed and when:
//
//   ready
//   notify <Unix ms at arrival> <id>	<app_name>	<app_icon>	<summary>	<body>
//
//   notification-server        (on the bus of DBUS_SESSION_BUS_ADDRESS)

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

class Server : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout) {
        Q_UNUSED(replacesId);
        Q_UNUSED(actions);
        Q_UNUSED(hints);
        Q_UNUSED(expireTimeout);
        const uint id = ++last_;
        say(QStringLiteral("notify %1 %2\t%3\t%4\t%5\t%6")
                .arg(QDateTime::currentMSecsSinceEpoch())
                .arg(id)
                .arg(appName, appIcon, summary, body));
        return id;
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    void CloseNotification(uint id) { Q_UNUSED(id); }
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = QStringLiteral("Kalvora tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("notification-server");
    }

  private:
    uint last_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "notification-server: no session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    Server server;
    if (!bus.registerObject(kPath, &server, QDBusConnection::ExportAllSlots)) {
        std::fprintf(stderr, "notification-server: cannot export %s\n", qPrintable(kPath));
        return 1;
    }
    if (!bus.registerService(kService)) {
        std::fprintf(stderr, "notification-server: %s is taken: %s\n", qPrintable(kService),
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    say(QStringLiteral("ready"));
    return app.exec();
}

#include "notification_server.moc"

// A stand-in for a desktop's notification server (org.freedesktop.Notifications): it answers
// Notify as a real server does and prints every call, one line each, so a script can check what
// the program showed and when:
//
//   ready
//   notify <Unix ms at arrival> <id>	<app_name>	<app_icon>	<summary>	<body>
//   answered <Unix ms> <id>    (only with --delay-ms: when the late answer goes out)
//
//   notification-server [--delay-ms N | --fail | --vanish]
//                              (on the bus of DBUS_SESSION_BUS_ADDRESS)
//
// Ill-behaved servers, as desktops have them: --delay-ms shows the notification at once but
// answers the call N ms later; --fail answers with an error; --vanish ends without answering.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <cstdio>

namespace {

// Serves the desktop notifications interface on the session bus through one Server object. Its
// Notify slot numbers each call, prints a line for it, then answers promptly, late, with an error
// or not at all, according to the Manner that main chose from the options. main connects to the
// bus, exports the object and only then claims the service name, printing "ready" once callers can
// reach it. Every printed line goes through say, which flushes it so a reading script sees it at
// once.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// Flushes after each line, because stdout to a pipe is block-buffered: without it, a script
// waiting for "ready" could wait until the process ends.
void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Prompt returns the id as the reply. Late defers the reply by delayMs. Failing replies with a
// D-Bus error. Vanishing quits with the call unanswered.
enum class Manner { Prompt, Late, Failing, Vanishing };

class Server : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    Server(Manner manner, int delayMs) : manner_(manner), delayMs_(delayMs) {}

  public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout) {
        Q_UNUSED(replacesId);
        Q_UNUSED(actions);
        Q_UNUSED(hints);
        Q_UNUSED(expireTimeout);
        // Ids start at 1 and rise by one per call, so three calls get 1, 2 and 3. replacesId is
        // ignored, so a replacing call still gets a new id.
        const uint id = ++last_;
        // Printed before any reply is handled, so the time is the arrival time in every manner.
        say(QStringLiteral("notify %1 %2\t%3\t%4\t%5\t%6")
                .arg(QDateTime::currentMSecsSinceEpoch())
                .arg(id)
                .arg(appName, appIcon, summary, body));
        switch (manner_) {
            case Manner::Prompt:
                break;
            case Manner::Late: {
                // The reply is built now because message() and connection() are only available
                // while the slot runs. setDelayedReply keeps QtDBus from sending the return value.
                setDelayedReply(true);
                QDBusMessage reply = message().createReply(QVariant::fromValue(id));
                QDBusConnection bus = connection();
                // The lambda holds its own handles to the connection and reply, so it can send
                // after Notify has returned. The timer is tied to this server.
                QTimer::singleShot(delayMs_, this, [bus, reply, id]() mutable {
                    say(QStringLiteral("answered %1 %2")
                            .arg(QDateTime::currentMSecsSinceEpoch())
                            .arg(id));
                    bus.send(reply);
                });
                break;
            }
            case Manner::Failing:
                // The error takes the place of the normal reply, so the id returned below is not
                // sent.
                sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                               QStringLiteral("refused by the test server"));
                break;
            case Manner::Vanishing:
                // The reply is deferred and never sent. The quit is queued, so the slot returns
                // first and the caller sees the name leave the bus without an answer.
                setDelayedReply(true);
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
                break;
        }
        return id;
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    void CloseNotification(uint id) { Q_UNUSED(id); }
    // The reference parameters go out as extra D-Bus outputs after the returned name.
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = QStringLiteral("Kalvora tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("notification-server");
    }

  private:
    Manner manner_;
    int delayMs_;
    uint last_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    const QCommandLineOption delay(QStringLiteral("delay-ms"),
                                   QStringLiteral("Answer Notify this many ms late."),
                                   QStringLiteral("ms"));
    const QCommandLineOption fail(QStringLiteral("fail"),
                                  QStringLiteral("Answer Notify with an error."));
    const QCommandLineOption vanish(QStringLiteral("vanish"),
                                    QStringLiteral("End on Notify without answering."));
    options.addOptions({delay, fail, vanish});
    options.process(app);
    // Later checks override earlier ones, so --vanish beats --fail and --fail beats --delay-ms.
    // For example, --delay-ms 5 --fail gives Failing.
    Manner manner = Manner::Prompt;
    int delayMs = 0;
    if (options.isSet(delay)) {
        bool ok = false;
        delayMs = options.value(delay).toInt(&ok);
        // Text that is not a number and negative values are refused. Zero is allowed and defers
        // the answer to the next event-loop turn.
        if (!ok || delayMs < 0) {
            std::fprintf(stderr, "notification-server: --delay-ms takes a number of ms\n");
            return 2;
        }
        manner = Manner::Late;
    }
    if (options.isSet(fail)) manner = Manner::Failing;
    if (options.isSet(vanish)) manner = Manner::Vanishing;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "notification-server: no session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    Server server(manner, delayMs);
    if (!bus.registerObject(kPath, &server, QDBusConnection::ExportAllSlots)) {
        std::fprintf(stderr, "notification-server: cannot export %s\n", qPrintable(kPath));
        return 1;
    }
    // The name is claimed last, so a caller can find it only once the object is exported.
    if (!bus.registerService(kService)) {
        std::fprintf(stderr, "notification-server: %s is taken: %s\n", qPrintable(kService),
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    say(QStringLiteral("ready"));
    return app.exec();
}

#include "notification_server.moc"

/*
 * Sends alerts to the notification server on a D-Bus connection without blocking, and reports how
 * each alert ended through the delivered signal. notify makes the Notify call, and a lambda
 * handles its reply when the call finishes. An error that only means no answer came leads to a
 * NameHasOwner query to the bus. Other errors, and a bus that is not connected, go straight to
 * fallBack, which tries the tray balloon callback and otherwise only logs. Each path ends in one
 * emission of delivered.
 */
#include "app/ui/desktop_notifier.h"

#include "engine/alert_logging.h"
#include "engine/autostart_entry.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QElapsedTimer>
#include <QUrl>
#include <QVariantMap>

namespace kd {
namespace {

// Used as the service and also as the interface name in createMethodCall below.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

}  // namespace

DesktopNotifier::DesktopNotifier(QString appIcon,
                                 std::function<bool(const QString&, const QString&)> balloon,
                                 QObject* parent, QDBusConnection bus, int replyTimeoutMs)
    : QObject(parent),
      bus_(std::move(bus)),
      replyTimeoutMs_(replyTimeoutMs),
      appIcon_(std::move(appIcon)),
      balloon_(std::move(balloon)) {}

// Running from the installed program path, the notification names the icon-theme icon; any other
// path gets a file URL of the picture.
QString DesktopNotifier::programNotificationIcon(const QString& programPath,
                                                 const QString& pictureFile) {
    if (programPath == QLatin1String(kInstalledProgram)) return QStringLiteral("kalvora-daily");
    return QUrl::fromLocalFile(pictureFile).toString();
}

void DesktopNotifier::notify(const QString& summary, const QString& body) {
    // Without a connection no call is made; the reason comes from the bus's last error.
    if (!bus_.isConnected()) {
        fallBack(summary, body, QStringLiteral("no session bus: ") + bus_.lastError().message());
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the
    // server's own).
    call << QStringLiteral("Kalvora Daily") << uint(0) << appIcon_ << summary << body
         << QStringList()
         << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("kalvora-daily")}}
         << int(-1);
    // Captured by value in the lambda, so the log tells how long the answer took.
    QElapsedTimer waited;
    waited.start();
    // The watcher is parented to this notifier and freed by deleteLater in its own handler;
    // replyTimeoutMs_ sets when Qt gives up waiting and reports an error.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, replyTimeoutMs_), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this,
        [this, summary, body, waited](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusPendingReply<uint> reply = *w;
            if (reply.isError()) {
                const QDBusError error = reply.error();
                const QString why = error.name() + QStringLiteral(": ") + error.message();
                // No answer: our wait ran out, or the server left the bus without one. Only
                // the second means that nothing was shown.
                if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout ||
                    error.type() == QDBusError::TimedOut) {
                    fallBackUnlessServerIsThere(summary, body, why);
                } else {
                    fallBack(summary, body, why);
                }
                return;
            }
            qCInfo(lcAlerts).noquote() << "notification" << reply.value() << "shown, answered after"
                                       << waited.elapsed() << "ms:" << summary;
            emit delivered(summary, QStringLiteral("notification %1").arg(reply.value()));
        });
}

void DesktopNotifier::fallBackUnlessServerIsThere(const QString& summary, const QString& body,
                                                  const QString& why) {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << kService;
    // This query uses the bus's default call timeout, not replyTimeoutMs_.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, summary, body, why](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<bool> owned = *w;
                // A failed query is treated like a name without an owner: the fallback is used.
                if (owned.isError() || !owned.value()) {
                    fallBack(summary, body, why);
                    return;
                }
                qCWarning(lcAlerts).noquote()
                    << "the notification server is there but did not answer within"
                    << replyTimeoutMs_ / 1000 << "s; the alert is taken as shown:" << summary;
                emit delivered(summary, QStringLiteral("unanswered"));
            });
}

void DesktopNotifier::fallBack(const QString& summary, const QString& body, const QString& why) {
    qCWarning(lcAlerts).noquote() << "no notification shown (" << why << ")";
    // An empty balloon callback counts the same as a tray with no icon.
    if (balloon_ && balloon_(summary, body)) {
        qCInfo(lcAlerts).noquote() << "alert shown as a tray balloon:" << summary;
        emit delivered(summary, QStringLiteral("balloon"));
        return;
    }
    qCWarning(lcAlerts).noquote() << "alert not shown, no tray icon either:" << summary << body;
    emit delivered(summary, QStringLiteral("none"));
}

}  // namespace kd

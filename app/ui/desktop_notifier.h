#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

namespace kd {

// Shows an alert on the desktop: through the notification server of the session bus
// (org.freedesktop.Notifications), where there is none or it refuses as a balloon of the tray
// icon, where there is neither only in the log.
//
// The call never blocks: the answer is awaited in the event loop. A server that is slow to answer
// has usually shown the notification already, so slowness alone never brings the balloon; only an
// error answer does, or a server that is gone (no owner of the name) when no answer came.
class DesktopNotifier : public QObject {
    Q_OBJECT

  public:
    // How long an answer is awaited before the notifier asks whether the server is still there.
    static constexpr int kReplyTimeoutMs = 120 * 1000;

    // balloon shows a message at the tray icon; false when there is no icon to show it at.
    DesktopNotifier(QString appIcon, std::function<bool(const QString&, const QString&)> balloon,
                    QObject* parent, QDBusConnection bus = QDBusConnection::sessionBus(),
                    int replyTimeoutMs = kReplyTimeoutMs);

    // Returns at once; delivered tells how it went.
    void notify(const QString& summary, const QString& body);

    // The icon a notification names: the installed icon theme's name, else the picture's file.
    static QString programNotificationIcon(const QString& programPath, const QString& pictureFile);

  signals:
    // How the alert reached the user (for the log and the tests): "notification <id>",
    // "unanswered" (the server is there but gave no answer in time: taken as shown), "balloon"
    // or "none".
    void delivered(const QString& summary, const QString& how);

  private:
    void fallBack(const QString& summary, const QString& body, const QString& why);
    void fallBackUnlessServerIsThere(const QString& summary, const QString& body,
                                     const QString& why);

    QDBusConnection bus_;
    int replyTimeoutMs_;
    QString appIcon_;
    std::function<bool(const QString&, const QString&)> balloon_;
};

}  // namespace kd

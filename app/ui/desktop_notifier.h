#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

namespace kd {

// Shows an alert on the desktop: through the notification server of the session bus
// (org.freedesktop.Notifications), where none answers as a balloon of the tray icon, where there
// is neither only in the log.
class DesktopNotifier : public QObject {
    Q_OBJECT

  public:
    static constexpr int kReplyTimeoutMs = 5000;

    // balloon shows a message at the tray icon; false when there is no icon to show it at.
    DesktopNotifier(QString appIcon, std::function<bool(const QString&, const QString&)> balloon,
                    QObject* parent, QDBusConnection bus = QDBusConnection::sessionBus());

    void notify(const QString& summary, const QString& body);

    // The icon a notification names: the installed icon theme's name, else the picture's file.
    static QString programNotificationIcon(const QString& programPath, const QString& pictureFile);

  signals:
    // How the alert reached the user (for the log and the tests): "notification <id>",
    // "balloon" or "none".
    void delivered(const QString& summary, const QString& how);

  private:
    void fallBack(const QString& summary, const QString& body, const QString& why);

    QDBusConnection bus_;
    QString appIcon_;
    std::function<bool(const QString&, const QString&)> balloon_;
};

}  // namespace kd

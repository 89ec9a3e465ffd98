/*
 * Keeps one running instance per user and display over a local socket. The first start listens; a
 * later start connects, writes a short show request and ends. Each incoming client is read once:
 * text that contains the request emits showRequested, and the client is then disconnected and
 * deleted.
 */
#include "app/ui/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kd {
namespace {

// The newline ends the request; the server compares the trimmed word, so partial or extra text
// around it still counts.
const QByteArray kShowRequest = QByteArrayLiteral("anzeigen\n");

const QLoggingCategory& log() {
    static const QLoggingCategory category("kalvora.app", QtWarningMsg);
    return category;
}

}  // namespace

QString SingleInstance::defaultSocketPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    // One instance per user and display: a second desktop of the same user (or a test's private
    // X server) gets its own window.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY", qEnvironmentVariable("DISPLAY"));
    // Characters outside letters, digits, dot, underscore and hyphen become underscores: DISPLAY
    // ":0" gives "_0". With neither variable set, the name ends in "kalvora-daily-.socket".
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return folder + QStringLiteral("/kalvora-daily-%1.socket").arg(display);
}

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)), server_(this) {
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = server_.nextPendingConnection()) {
            // Parented to this object, so a client still open when the instance goes is deleted
            // with it.
            client->setParent(this);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (client->readAll().contains(kShowRequest.trimmed())) emit showRequested();
                client->disconnectFromServer();
            });
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        }
    });
}

bool SingleInstance::askRunningInstanceToShow(int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    // Its result is ignored: once the request was written the call reports success, even if the
    // server has not yet hung up.
    socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen() {
    // Limits the socket to the user who runs the program.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (server_.listen(socketPath_)) return true;
    // Nobody answered before, so the socket is one a crashed run left behind.
    QLocalServer::removeServer(socketPath_);
    if (server_.listen(socketPath_)) return true;
    qCWarning(log) << "single instance socket:" << server_.errorString();
    return false;
}

}  // namespace kd

#include "app/ui/window_pixels_path.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace kd {
namespace {
Q_LOGGING_CATEGORY(lcXConnection, "kalvora.x11", QtWarningMsg)

constexpr char kQtSwitch[] = "QT_XCB_NO_MITSHM";
constexpr int kXSendBufferBytes = 1 << 20;
}  // namespace

WindowPixelsThroughConnection::WindowPixelsThroughConnection() {
    if (qEnvironmentVariableIsSet(kQtSwitch)) return;
    set_ = qputenv(kQtSwitch, "1");
}

WindowPixelsThroughConnection::~WindowPixelsThroughConnection() {
    if (set_) qunsetenv(kQtSwitch);
}

void widenXConnectionSendBuffer() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr || xcb_connection_has_error(connection)) return;
    const int socket = xcb_get_file_descriptor(connection);
    int size = 0;
    socklen_t length = sizeof size;
    if (getsockopt(socket, SOL_SOCKET, SO_SNDBUF, &size, &length) != 0) {
        qCWarning(lcXConnection) << "reading the X connection's send buffer size failed:"
                                 << std::strerror(errno);
        return;
    }
    if (size >= kXSendBufferBytes) return;
    if (setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kXSendBufferBytes, sizeof kXSendBufferBytes) !=
        0) {
        qCWarning(lcXConnection) << "widening the X connection's send buffer from" << size
                                 << "bytes failed:" << std::strerror(errno);
    }
}

}  // namespace kd

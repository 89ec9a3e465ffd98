#include "app/ui/window_pixels_path.h"

#include <QByteArray>
#include <QtGlobal>

namespace kd {
namespace {
constexpr char kQtSwitch[] = "QT_XCB_NO_MITSHM";
}  // namespace

WindowPixelsThroughConnection::WindowPixelsThroughConnection() {
    if (qEnvironmentVariableIsSet(kQtSwitch)) return;
    set_ = qputenv(kQtSwitch, "1");
}

WindowPixelsThroughConnection::~WindowPixelsThroughConnection() {
    if (set_) qunsetenv(kQtSwitch);
}

}  // namespace kd

#include "uikit/tool_window.h"

#include <QPalette>

namespace kd {

void setUpToolWindow(QWidget& window, const QString& objectName, const QString& title,
                     ToolBackground background) {
    window.setObjectName(objectName);
    window.setWindowTitle(title);
    window.setAttribute(Qt::WA_QuitOnClose, false);
    if (background == ToolBackground::White) {
        QPalette white = window.palette();
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::Base, Qt::white);
        window.setPalette(white);
        window.setAutoFillBackground(true);
    }
}

}  // namespace kd

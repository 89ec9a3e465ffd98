#include "places/ui/record_window_setup.h"

#include "uikit/design_font.h"

namespace kd {

QPalette dressRecordWindow(QWidget* window, const QString& objectName, const QString& caption) {
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    useDesignFont(window);
    window->setAutoFillBackground(true);
    QPalette white = window->palette();
    white.setColor(QPalette::Window, Qt::white);
    window->setPalette(white);
    return white;
}

}  // namespace kd

/*
 * Creates a push button owned by the window, named and placed at the given geometry, with a style
 * sheet painting its background light blue.
 */
#include "uikit/light_blue_button.h"

namespace kd {

QPushButton* makeLightBlueButton(QWidget* window, const QString& objectName, const QString& caption,
                                 const QRect& geometry) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(192, 192, 255); }"));
    return button;
}

}  // namespace kd

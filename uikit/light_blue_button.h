#pragma once

#include <QPushButton>
#include <QString>

namespace kd {

// The places windows' command buttons: light blue (red 192, green 192, blue 255).
QPushButton* makeLightBlueButton(QWidget* window, const QString& objectName, const QString& caption,
                                 const QRect& geometry);

}  // namespace kd

#pragma once

#include <QFont>

class QWidget;

namespace kd {

// The windows are designed in "MS Sans Serif"; where it is missing, a sans-serif of similar
// width stands in at the same point size.
QFont designFont(double pointSize, bool bold = false);

// The windows' default font (MS Sans Serif 8.25 point).
QFont defaultDesignFont();

// Gives a window (and so its controls) the default design font.
void useDesignFont(QWidget* window);

}  // namespace kd

#pragma once

#include <QPaintDevice>
#include <QRect>
#include <QtMath>

namespace kd {

// The windows are designed in twips, 1440 to the inch; the screen's logical resolution turns
// them into pixels.
inline int twipsToPx(int twips, const QPaintDevice& device) {
    return qRound(twips * device.logicalDpiX() / 1440.0);
}

inline QRect twipsRect(int left, int top, int width, int height, const QPaintDevice& device) {
    return QRect(twipsToPx(left, device), twipsToPx(top, device), twipsToPx(width, device),
                 twipsToPx(height, device));
}

}  // namespace kd

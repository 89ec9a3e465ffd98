#pragma once

#include <QPaintDevice>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace kd {

// Places and sizes of the window designs are in twips, 1440 to the inch; on screen they become
// pixels at the device's logical resolution.
class TwipsScale {
  public:
    explicit TwipsScale(const QPaintDevice& device)
        : dpiX_(device.logicalDpiX()), dpiY_(device.logicalDpiY()) {}
    TwipsScale(int dpiX, int dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}

    int x(int twips) const { return toPixels(twips, dpiX_); }
    int y(int twips) const { return toPixels(twips, dpiY_); }
    QPoint point(int left, int top) const { return {x(left), y(top)}; }
    QSize size(int width, int height) const { return {x(width), y(height)}; }
    // Edges are converted, not the size, so that neighbouring controls meet without gaps.
    QRect rect(int left, int top, int width, int height) const {
        return QRect(QPoint(x(left), y(top)), QPoint(x(left + width) - 1, y(top + height) - 1));
    }

  private:
    static int toPixels(int twips, int dpi) {
        const long long scaled = static_cast<long long>(twips) * dpi;
        return static_cast<int>(scaled >= 0 ? (scaled + 720) / 1440 : -((-scaled + 720) / 1440));
    }

    int dpiX_;
    int dpiY_;
};

}  // namespace kd

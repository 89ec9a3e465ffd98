#pragma once

#include <QPaintDevice>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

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

inline int twipsToPx(int twips, const QPaintDevice& device) { return TwipsScale(device).x(twips); }

inline QRect twipsRect(int left, int top, int width, int height, const QPaintDevice& device) {
    return TwipsScale(device).rect(left, top, width, height);
}

// How often a window that follows the main window looks where it is. The old design said 1 ms,
// "as often as the platform's timers allow" (about 16 ms there); 25 ms follows a dragged window
// without visible lag and keeps an idle program from waking a thousand times a second.
inline constexpr int kFollowMainWindowMs = 25;

// Gives the window this outer size (frame and title included, as the sizes are meant).
void setOuterSizeTwips(QWidget* window, int width, int height);

// Puts the window at the main window's position plus the offsets; a window without a main
// window stays where it is.
void placeBesideMainWindow(QWidget* window, const QWidget* mainWindow, int leftTwips, int topTwips);

}  // namespace kd

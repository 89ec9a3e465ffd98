#include "places/ui/twips.h"

#include <QFont>
#include <QWidget>

#include <cmath>

namespace kd {
namespace {
constexpr int kTwipsPerInch = 1440;
// The frame a fixed single border adds around the client area: its borders and its title bar.
constexpr int kFrameWidthTwips = 90;
constexpr int kFrameHeightTwips = 405;

int scaled(int twips, int dpi) {
    return int(std::lround(double(twips) * dpi / kTwipsPerInch));
}
}  // namespace

int twipsToPxX(const QWidget* widget, int twips) {
    return scaled(twips, widget->logicalDpiX());
}
int twipsToPxY(const QWidget* widget, int twips) {
    return scaled(twips, widget->logicalDpiY());
}

QRect twipsRect(const QWidget* widget, int left, int top, int width, int height) {
    return QRect(twipsToPxX(widget, left), twipsToPxY(widget, top), twipsToPxX(widget, width),
                 twipsToPxY(widget, height));
}

void setOuterSizeTwips(QWidget* window, int width, int height) {
    window->setFixedSize(twipsToPxX(window, width - kFrameWidthTwips),
                         twipsToPxY(window, height - kFrameHeightTwips));
}

void useDesignFont(QWidget* window) {
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    window->setFont(font);
}

void placeBesideMainWindow(QWidget* window, const QWidget* mainWindow, int leftTwips,
                           int topTwips) {
    if (!mainWindow) return;
    const QPoint target =
        mainWindow->pos() + QPoint(twipsToPxX(window, leftTwips), twipsToPxY(window, topTwips));
    if (window->pos() != target) window->move(target);
}

}  // namespace kd

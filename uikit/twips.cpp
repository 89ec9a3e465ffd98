#include "uikit/twips.h"

#include <QWidget>

namespace kd {
namespace {
// The frame a fixed single border adds around the client area: its borders and its title bar.
constexpr int kFrameWidthTwips = 90;
constexpr int kFrameHeightTwips = 405;
}  // namespace

void setOuterSizeTwips(QWidget* window, int width, int height) {
    const TwipsScale s(*window);
    window->setFixedSize(s.size(width - kFrameWidthTwips, height - kFrameHeightTwips));
}

void placeBesideMainWindow(QWidget* window, const QWidget* mainWindow, int leftTwips, int topTwips) {
    if (!mainWindow) return;
    const QPoint target = mainWindow->pos() + TwipsScale(*window).point(leftTwips, topTwips);
    if (window->pos() != target) window->move(target);
}

}  // namespace kd

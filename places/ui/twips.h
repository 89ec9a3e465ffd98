#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kd {

// How often a window that follows the main window looks where it is. The old design said 1 ms,
// "as often as the platform's timers allow" (about 16 ms there); 25 ms follows a dragged window
// without visible lag and keeps an idle program from waking a thousand times a second.
inline constexpr int kFollowMainWindowMs = 25;

// Sizes and places of the places windows are given in twips, 1440 to the inch; a twip
// becomes pixels through the screen's logical resolution.
int twipsToPxX(const QWidget* widget, int twips);
int twipsToPxY(const QWidget* widget, int twips);
QRect twipsRect(const QWidget* widget, int left, int top, int width, int height);

// Gives the window this outer size (frame and title included, as the sizes are meant).
void setOuterSizeTwips(QWidget* window, int width, int height);

// The windows' design font: MS Sans Serif 8 point, or the platform's sans-serif in its place.
void useDesignFont(QWidget* window);

// Puts the window at the main window's position plus the offsets; a window without a main
// window stays where it is.
void placeBesideMainWindow(QWidget* window, const QWidget* mainWindow, int leftTwips, int topTwips);

}  // namespace kd

#pragma once

#include "uikit/twips.h"

#include <QPalette>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace kd {

// What the location window and the places browser share when they are built: name, caption,
// the design font on a white background, and their three timers (Timer1 and Timer2 every
// 10 ms, Timer3 following the main window), each bound to its tick. Gives the white palette for
// frames inside the window.
QPalette dressRecordWindow(QWidget* window, const QString& objectName, const QString& caption);

template <typename Window>
void bindRecordTimers(Window* window, QTimer& timer1, QTimer& timer2, QTimer& timer3) {
    timer1.setInterval(10);
    timer2.setInterval(10);
    timer3.setInterval(kFollowMainWindowMs);
    QObject::connect(&timer1, &QTimer::timeout, window, [window] { window->timer1Tick(); });
    QObject::connect(&timer2, &QTimer::timeout, window, [window] { window->timer2Tick(); });
    QObject::connect(&timer3, &QTimer::timeout, window, [window] { window->timer3Tick(); });
}

}  // namespace kd

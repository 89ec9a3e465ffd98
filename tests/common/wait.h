#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

namespace kd::test {

// Lets the event loop (and so the real timers) run for about this long.
inline void waitMs(int ms) {
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    } while (!deadline.hasExpired());
}

// Runs the event loop until the condition holds or the time is up; gives the condition.
template <typename Condition>
bool waitFor(Condition condition, int ms) {
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace kd::test

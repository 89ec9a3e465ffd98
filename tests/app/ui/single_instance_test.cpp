/*
 * Checks SingleInstance on a local socket path. A second instance's askRunningInstanceToShow
 * reaches a listening first instance, which then emits showRequested. A leftover file at the path
 * does not stop listen. defaultSocketPath differs from one X display to another. The sockets lie
 * in temporary folders, so the tests never meet a running program.
 */
#include "app/ui/single_instance.h"
#include "tests/common/wait.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kd {
namespace {

TEST(SingleInstance, ASecondStartAsksTheFirstToShowItsWindow) {
    QTemporaryDir dir;
    const QString socket = dir.path() + "/kd.socket";
    SingleInstance first(socket);
    // With nobody listening yet, the request fails within the 200 ms limit.
    EXPECT_FALSE(first.askRunningInstanceToShow(200)) << "nobody runs yet";
    ASSERT_TRUE(first.listen());
    int shown = 0;
    QObject::connect(&first, &SingleInstance::showRequested, [&shown] { ++shown; });

    SingleInstance second(socket);
    EXPECT_TRUE(second.askRunningInstanceToShow(200));
    // The signal comes through the event loop, so the test waits up to 2000 ms for it.
    EXPECT_TRUE(test::waitFor([&shown] { return shown == 1; }, 2000));
}

TEST(SingleInstance, ASocketLeftByACrashedRunIsTakenOver) {
    QTemporaryDir dir;
    const QString socket = dir.path() + "/kd.socket";
    {
        QFile stale(socket);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance instance(socket);
    EXPECT_FALSE(instance.askRunningInstanceToShow(200));
    EXPECT_TRUE(instance.listen());
}

TEST(SingleInstance, EachDisplayHasItsOwnSocket) {
    const QByteArray saved = qgetenv("DISPLAY");
    const QByteArray savedWayland = qgetenv("WAYLAND_DISPLAY");
    // WAYLAND_DISPLAY is cleared so that DISPLAY alone decides the name; both variables are put
    // back before the checks.
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":57");
    const QString first = SingleInstance::defaultSocketPath();
    qputenv("DISPLAY", ":58");
    const QString second = SingleInstance::defaultSocketPath();
    qputenv("DISPLAY", saved);
    if (!savedWayland.isEmpty()) qputenv("WAYLAND_DISPLAY", savedWayland);
    EXPECT_NE(first, second);
    // The colon of ":57" appears as an underscore in the socket's file name.
    EXPECT_TRUE(first.endsWith("kalvora-daily-_57.socket")) << first.toStdString();
}

}  // namespace
}  // namespace kd

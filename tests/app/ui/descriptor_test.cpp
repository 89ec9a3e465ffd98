// An always-open clock must not leak handles: many passes with browser searches and location
// loads leave the open file descriptors and the database connections as they were.
#include "places/ui/frmorte.h"
#include "places/ui/places_windows.h"
#include "tests/app/daily_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace kd::test {
namespace {

struct OpenFiles {
    int descriptors = 0;
    int databases = 0;  // descriptors on .db files: one per SQLite connection (and its journal)
};

// What /proc says this process holds open; none where /proc is not there.
std::optional<OpenFiles> openFiles() {
    const QDir fds(QStringLiteral("/proc/self/fd"));
    if (!fds.exists()) return std::nullopt;
    OpenFiles open;
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        ++open.descriptors;
        const QString target = fd.symLinkTarget();
        if (target.endsWith(QStringLiteral(".db")) || target.contains(QStringLiteral(".db-"))) ++open.databases;
    }
    return open;
}

TEST_F(DailyWindowTest, TenThousandPassesAndAThousandSearchesKeepHandlesConstant) {
    window().show();
    state_.currentLocation = hamburg();
    startLive();
    frmorte* browser = window().placesWindows().openPlacesBrowser();
    ASSERT_NE(browser, nullptr);
    const QStringList searchTexts = {QStringLiteral("Ham"), QStringLiteral("A"), QStringLiteral("["),
                                     QStringLiteral("Zz"), QStringLiteral("*")};
    int searches = 0;
    auto run = [&](int passes) {
        for (int i = 0; i < passes; ++i) {
            clock_.advanceSeconds(3);
            window().clockTick();
            window().schedulerTick();
            window().locationMirrorTick();
            if (i % 10 == 0) {
                browser->searchBox()->setText(searchTexts[searches++ % searchTexts.size()]);
                browser->searchButton()->click();
                browser->timer1Tick();
            }
            if (i % 500 == 0) {
                window().placesWindows().openLocationWindow();
                window().placesWindows().unloadLocationWindow();
            }
            if (i % 50 == 0) QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };

    run(100);  // warm-up: fonts, pictures, the first connections
    const auto before = openFiles();
    if (!before) GTEST_SKIP() << "no /proc/self/fd";
    searches = 0;
    run(10000);
    const auto after = openFiles();
    ASSERT_TRUE(after);
    std::printf("[ handles  ] %d descriptors (%d on databases) before, %d (%d) after 10000 passes, %d searches\n",
                before->descriptors, before->databases, after->descriptors, after->databases, searches);
    EXPECT_EQ(searches, 1000);
    EXPECT_EQ(after->descriptors, before->descriptors);
    EXPECT_EQ(after->databases, 0);  // every access closes its connection again
    EXPECT_EQ(before->databases, 0);
    EXPECT_TRUE(messages_.isEmpty());
}

}  // namespace
}  // namespace kd::test

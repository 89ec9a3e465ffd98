#include "app/ui/alert_service.h"
#include "app/ui/desktop_notifier.h"
#include "timebase/date_value.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QFile>
#include <QTemporaryDir>

namespace kd {
namespace {

qint64 utSecond(int y, int mo, int d, int h, int mi, int s) {
    return toSeconds(makeDateValue(y, mo, d, h, mi, s));
}

// The service with clocks the test sets, and a session bus that cannot be reached: every alert
// takes the way of a desktop without a notification server.
class AlertServiceTest : public ::testing::Test {
  protected:
    AlertServiceTest() {
        QObject::connect(&notifier, &DesktopNotifier::delivered,
                         [this](const QString& summary, const QString& how) {
                             deliveries << summary + QStringLiteral(" / ") + how;
                         });
        QObject::connect(&service, &AlertService::settingsProblems,
                         [this](const QStringList& p) { problems << p; });
    }
    ~AlertServiceTest() override {
        QDBusConnection::disconnectFromBus(QStringLiteral("kalvora-no-bus"));
    }
    void writeSettings(const QByteArray& text) {
        QFile f(settingsFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    const UpcomingEvent change{Alert{EventKind::Sign},
                               utSecond(2026, 12, 16, 7, 32, 59),
                               QStringLiteral("Mond im Steinbock"),
                               {}};
    qint64 wallMs = unixMsOfUtSecond(change.utSecond) - 120000;
    qint64 monotonicMs = 1000;
    bool trayIconShown = true;
    QStringList balloons;
    QStringList deliveries;
    QStringList problems;
    QTemporaryDir dir;
    QString settingsFile = dir.filePath(QStringLiteral("kalvora-daily.conf"));
    DesktopNotifier notifier{
        QStringLiteral("kalvora-daily"),
        [this](const QString& title, const QString& text) {
            if (trayIconShown) balloons << title + QLatin1Char('|') + text;
            return trayIconShown;
        },
        nullptr,
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/kalvora-test-bus"),
                                      QStringLiteral("kalvora-no-bus"))};
    AlertService service{{[this] { return wallMs; }, [this] { return monotonicMs; }},
                         [this](qint64 from, qint64 to, const std::vector<Alert>&) {
                             UpcomingEvents out;
                             if (change.utSecond >= from && change.utSecond < to)
                                 out.events.push_back(change);
                             return out;
                         },
                         // Central European Time in December.
                         [](qint64 ut) { return ut + 3600; },
                         notifier,
                         nullptr};
};

TEST_F(AlertServiceTest, WithoutNotificationServerTheTrayBalloonShowsTheAlert) {
    writeSettings("[Erinnerungen]\nsign=true\nvorlaufMinuten=1\n");
    service.loadSettings(settingsFile);
    ASSERT_TRUE(service.alertTimer().isActive());
    EXPECT_NEAR(service.alertTimer().remainingTime(), 60000, 1000);  // a minute before the change

    wallMs += 60000;
    monotonicMs += 60000;
    service.look();
    EXPECT_EQ(balloons, QStringList{QStringLiteral("Mond im Steinbock|um 08:32:59")});
    EXPECT_EQ(deliveries, QStringList{QStringLiteral("Mond im Steinbock / balloon")});
    EXPECT_FALSE(service.alertTimer().isActive());  // nothing else ahead
}

TEST_F(AlertServiceTest, WithNeitherServerNorTrayIconTheAlertIsOnlyLogged) {
    trayIconShown = false;
    writeSettings("[Erinnerungen]\nsign=true\n");
    service.loadSettings(settingsFile);
    wallMs = unixMsOfUtSecond(change.utSecond);
    monotonicMs += 120000;
    service.look();
    EXPECT_TRUE(balloons.isEmpty());
    EXPECT_EQ(deliveries, QStringList{QStringLiteral("Mond im Steinbock / none")});
}

TEST_F(AlertServiceTest, BadSettingIsReportedOnceHoweverOftenTheFileIsRead) {
    writeSettings("[Erinnerungen]\nsign=ja\nvorlaufMinuten=1\n");
    service.loadSettings(settingsFile);
    service.loadSettings(settingsFile);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("sign=ja"))) << problems[0].toStdString();
    EXPECT_FALSE(service.settings().wants(Alert{EventKind::Sign}));
    EXPECT_FALSE(service.alertTimer().isActive());  // everything off: nothing armed
}

}  // namespace
}  // namespace kd

#include "app/ui/alert_service.h"
#include "app/settings/settings_store.h"
#include "app/ui/desktop_notifier.h"
#include "timebase/date_value.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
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
    }
    ~AlertServiceTest() override {
        QDBusConnection::disconnectFromBus(QStringLiteral("kalvora-no-bus"));
    }
    static AlertSettings signAlerts(int leadMinutes) {
        AlertSettings settings;
        settings.set(Alert{EventKind::Sign}, true);
        settings.leadMinutes = leadMinutes;
        return settings;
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
    service.applySettings(signAlerts(1));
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
    service.applySettings(signAlerts(0));
    wallMs = unixMsOfUtSecond(change.utSecond);
    monotonicMs += 120000;
    service.look();
    EXPECT_TRUE(balloons.isEmpty());
    EXPECT_EQ(deliveries, QStringList{QStringLiteral("Mond im Steinbock / none")});
}

TEST_F(AlertServiceTest, EverythingOffArmsNothing) {
    service.applySettings(signAlerts(1));
    ASSERT_TRUE(service.alertTimer().isActive());
    service.applySettings(AlertSettings{});
    EXPECT_FALSE(service.alertTimer().isActive());
}

// The running alerts follow the settings: armed as the store holds them at start, and a saved
// kind counts at once, without a restart.
TEST_F(AlertServiceTest, ASavedKindIsArmedWithoutARestart) {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("kalvora-daily.conf")));
    followStoredSettings(service, store);
    EXPECT_FALSE(service.alertTimer().isActive());  // everything off at first

    UserSettings next = store.value();
    next.alerts = signAlerts(1);
    QString error;
    ASSERT_TRUE(store.save(next, &error)) << error.toStdString();
    EXPECT_EQ(service.settings(), signAlerts(1));
    ASSERT_TRUE(service.alertTimer().isActive());
    EXPECT_NEAR(service.alertTimer().remainingTime(), 60000, 1000);

    next.alerts = AlertSettings{};
    ASSERT_TRUE(store.save(next, &error)) << error.toStdString();
    EXPECT_FALSE(service.alertTimer().isActive());
}

// The trial's lead time raised in the window: two minutes before the change, a lead of three
// minutes has passed its alert moment. The save announces the change at once, and only once,
// though it both re-arms and finds the changes again.
TEST_F(AlertServiceTest, ALeadTimeRaisedPastTheAlertMomentAnnouncesTheChangeAtOnce) {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("kalvora-daily.conf")));
    followStoredSettings(service, store);
    UserSettings next = store.value();
    next.alerts = signAlerts(1);
    QString error;
    ASSERT_TRUE(store.save(next, &error)) << error.toStdString();
    EXPECT_TRUE(balloons.isEmpty());

    next.alerts = signAlerts(3);
    ASSERT_TRUE(store.save(next, &error)) << error.toStdString();
    EXPECT_EQ(balloons, QStringList{QStringLiteral("Mond im Steinbock|um 08:32:59")});

    // Saved again, and the clock run past the change: still one.
    ASSERT_TRUE(store.save(next, &error)) << error.toStdString();
    wallMs += 180000;
    monotonicMs += 180000;
    service.look();
    EXPECT_EQ(balloons.size(), 1);
}

}  // namespace
}  // namespace kd

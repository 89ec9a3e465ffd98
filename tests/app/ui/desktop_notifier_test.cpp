#include "app/ui/desktop_notifier.h"
#include "tests/common/wait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

namespace kd {
namespace {

// A private session bus (dbus-daemon) for one test, in a folder of its own.
class PrivateBus {
  public:
    PrivateBus() {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
            problem_ = "dbus-daemon is missing (tools/setup-deps.sh)";
            return;
        }
        QFile config(dir_.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly)) {
            problem_ = "cannot write the bus configuration";
            return;
        }
        // The policy of tools/xsession.sh's bus: everything allowed.
        config.write(QStringLiteral(
                         "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                         "1.0//EN\"\n \"http://www.freedesktop.org/standards/dbus/1.0/"
                         "busconfig.dtd\">\n<busconfig>\n  <type>session</type>\n"
                         "  <listen>unix:dir=%1</listen>\n  <auth>EXTERNAL</auth>\n"
                         "  <policy context=\"default\">\n"
                         "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                         "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n"
                         "  </policy>\n</busconfig>\n")
                         .arg(dir_.path())
                         .toUtf8());
        config.close();
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + config.fileName(),
                       QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted(5000) ||
            !test::waitFor([this] { return daemon_.canReadLine(); }, 10000)) {
            problem_ = "the bus did not start";
            return;
        }
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    const char* problem() const { return problem_; }
    const QString& address() const { return address_; }

  private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    const char* problem_ = nullptr;
};

// The stand-in notification server (beside the test programs) on a private bus.
class StandInServer {
  public:
    StandInServer(const QString& busAddress, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        process_.setProcessEnvironment(env);
        process_.start(
            QCoreApplication::applicationDirPath() + QStringLiteral("/notification-server"), args);
        ready_ = process_.waitForStarted(5000) && test::waitFor(
                                                      [this] {
                                                          out_ += process_.readAllStandardOutput();
                                                          return out_.contains("ready\n");
                                                      },
                                                      10000);
    }
    ~StandInServer() {
        process_.kill();
        process_.waitForFinished(5000);
    }
    bool ready() const { return ready_; }
    // The notifications it was asked to show.
    int notifyCalls() {
        out_ += process_.readAllStandardOutput();
        int n = 0;
        for (const QByteArray& line : out_.split('\n')) n += line.startsWith("notify ") ? 1 : 0;
        return n;
    }

  private:
    QProcess process_;
    QByteArray out_;
    bool ready_ = false;
};

struct NotifierCase {
    const char* name;
    std::optional<QStringList> server;  // the stand-in's options; none: no server on the bus
    int replyTimeoutMs;
    const char* how;  // what delivered says
    bool balloon;     // the tray balloon shows the alert too
    int serverShows;  // Notify calls the server saw
};

void PrintTo(const NotifierCase& c, std::ostream* os) {
    *os << c.name;
}

const NotifierCase kCases[] = {
    {"prompt server", QStringList{}, DesktopNotifier::kReplyTimeoutMs, "notification 1", false, 1},
    // An answer 6.5 s late: later than the five seconds after which the alert used to be taken as
    // lost and shown a second time as a balloon.
    {"server answering after 6.5 s",
     QStringList{QStringLiteral("--delay-ms"), QStringLiteral("6500")},
     DesktopNotifier::kReplyTimeoutMs, "notification 1", false, 1},
    {"server there but silent past the wait",
     QStringList{QStringLiteral("--delay-ms"), QStringLiteral("3000")}, 1000, "unanswered", false,
     1},
    {"server refusing", QStringList{QStringLiteral("--fail")}, DesktopNotifier::kReplyTimeoutMs,
     "balloon", true, 1},
    {"server leaving without an answer", QStringList{QStringLiteral("--vanish")},
     DesktopNotifier::kReplyTimeoutMs, "balloon", true, 1},
    {"no server", std::nullopt, DesktopNotifier::kReplyTimeoutMs, "balloon", true, 0},
};

class DesktopNotifierTest : public ::testing::TestWithParam<NotifierCase> {};

// Exactly one alert reaches the user, however the server behaves; a slow server never brings the
// balloon as well, and the event loop runs on while the answer is awaited.
TEST_P(DesktopNotifierTest, OneAlertAndTheBalloonOnlyWhenNothingWasShown) {
    const NotifierCase& c = GetParam();
    PrivateBus bus;
    ASSERT_FALSE(bus.problem()) << bus.problem();
    std::optional<StandInServer> server;
    if (c.server) {
        server.emplace(bus.address(), *c.server);
        ASSERT_TRUE(server->ready()) << "the stand-in server did not start";
    }
    const QString connectionName = QStringLiteral("kalvora-notifier-test");
    // Closed however the test ends: the bus library aborts on a private connection left open.
    struct CloseConnection {
        QString name;
        ~CloseConnection() { QDBusConnection::disconnectFromBus(name); }
    } closeConnection{connectionName};
    QStringList balloons;
    QStringList deliveries;
    {
        DesktopNotifier notifier(
            QStringLiteral("kalvora-daily"),
            [&balloons](const QString& title, const QString& text) {
                balloons << title + QLatin1Char('|') + text;
                return true;
            },
            nullptr, QDBusConnection::connectToBus(bus.address(), connectionName),
            c.replyTimeoutMs);
        QObject::connect(&notifier, &DesktopNotifier::delivered,
                         [&deliveries](const QString& summary, const QString& how) {
                             deliveries << summary + QStringLiteral(" / ") + how;
                         });
        int ticks = 0;
        QTimer ui;
        QObject::connect(&ui, &QTimer::timeout, [&ticks] { ++ticks; });
        ui.start(100);

        QElapsedTimer elapsed;
        elapsed.start();
        notifier.notify(QStringLiteral("Nakshatra 26. Uttarabhadra"),
                        QStringLiteral("um 09:42:06"));
        EXPECT_LT(elapsed.elapsed(), 1000) << "notify waited for the server";
        ASSERT_TRUE(test::waitFor([&] { return !deliveries.isEmpty(); }, 20000))
            << "no word on the alert after 20 s";
        const qint64 answeredAfter = elapsed.elapsed();
        test::waitMs(1000);  // nothing more comes
        EXPECT_EQ(deliveries, QStringList{QStringLiteral("Nakshatra 26. Uttarabhadra / ") +
                                          QString::fromLatin1(c.how)});
        EXPECT_EQ(balloons.size(), c.balloon ? 1 : 0)
            << balloons.join(QLatin1Char(';')).toStdString();
        // The timer of the window kept ticking while the answer was awaited.
        EXPECT_GE(ticks, int(answeredAfter / 200)) << answeredAfter << " ms";
        if (c.server && c.server->contains(QStringLiteral("--delay-ms")) &&
            c.replyTimeoutMs > 6500) {
            EXPECT_GE(answeredAfter, 6000);  // the answer itself was awaited
        }
    }
    if (server) EXPECT_EQ(server->notifyCalls(), c.serverShows);
}

INSTANTIATE_TEST_SUITE_P(Servers, DesktopNotifierTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

}  // namespace
}  // namespace kd

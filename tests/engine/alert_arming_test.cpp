#include "engine/alert_arming.h"
#include "engine/alert_text.h"
#include "tests/common/zones.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/wall_time.h"
#include "timebase/zone_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace kd {
namespace {

constexpr qint64 kMinuteMs = 60 * 1000;
constexpr qint64 kWatchMs = 1000;  // the program's watch looks at the clocks every second

qint64 utSecond(int y, int mo, int d, int h, int mi, int s) {
    return toSeconds(makeDateValue(y, mo, d, h, mi, s));
}

// A source of changes written down by hand; it counts how often it is asked.
struct ListedChanges {
    std::vector<UpcomingEvent> events;
    int fetches = 0;
    QString error;

    UpcomingEventSource source() {
        return [this](qint64 from, qint64 to, const std::vector<Alert>& kinds) {
            ++fetches;
            UpcomingEvents out;
            out.error = error;
            for (const UpcomingEvent& e : events) {
                const bool asked = std::find(kinds.begin(), kinds.end(), e.alert) != kinds.end();
                if (asked && e.utSecond >= from && e.utSecond < to) out.events.push_back(e);
            }
            return out;
        };
    }
};

// The machine as the program meets it: a wall clock (UTC) that sleeps along and can be stepped,
// a monotonic clock that only counts waking time, one alert timer and the watch's tick.
struct SimulatedMachine {
    AlertArming& arming;
    AlertClockReading clock;
    std::optional<qint64> timerDueMono;  // the alert timer, on the monotonic clock
    struct Shown {
        UpcomingEvent event;
        qint64 wallMs;
        qint64 lateMs;
    };
    std::vector<Shown> shown;
    std::vector<DueAlert> dropped;
    int jumps = 0;

    void look() {
        const ArmingStep step = arming.look(clock);
        for (const DueAlert& d : step.show) shown.push_back({d.event, clock.wallMs, d.lateMs});
        dropped.insert(dropped.end(), step.dropped.begin(), step.dropped.end());
        jumps += step.clockJumped ? 1 : 0;
        timerDueMono.reset();
        if (step.timerMs) timerDueMono = clock.monotonicMs + *step.timerMs;
    }
    // Runs awake for ms: the watch ticks every second, the alert timer fires at its moment.
    void run(qint64 ms) {
        const qint64 endMono = clock.monotonicMs + ms;
        qint64 nextWatch = clock.monotonicMs + kWatchMs;
        while (true) {
            qint64 next = nextWatch;
            if (timerDueMono) next = std::min(next, *timerDueMono);
            if (next > endMono) {
                awake(endMono);
                return;
            }
            awake(next);
            if (next == nextWatch) nextWatch += kWatchMs;
            look();
        }
    }
    void awake(qint64 untilMono) {
        clock.wallMs += untilMono - clock.monotonicMs;
        clock.monotonicMs = untilMono;
    }
    // The machine sleeps: the wall clock runs on, the monotonic clock stands; it looks on waking.
    void suspend(qint64 ms) {
        clock.wallMs += ms;
        look();
    }
    // The user or a time sync steps the wall clock.
    void step(qint64 ms) {
        clock.wallMs += ms;
        look();
    }
};

class AlertArmingTest : public ::testing::Test {
  protected:
    AlertArmingTest() : arming(changes.source()) {}

    void start(qint64 wallMs, int leadMinutes, std::initializer_list<Alert> on) {
        AlertSettings s;
        for (Alert k : on) s.set(k, true);
        s.leadMinutes = leadMinutes;
        arming.setSettings(s);
        machine.clock = {wallMs, 5'000'000};
        machine.look();
    }
    qint64 alertMs(const UpcomingEvent& e, int leadMinutes) {
        return unixMsOfUtSecond(e.utSecond) - leadMinutes * kMinuteMs;
    }
    int timesShown(const UpcomingEvent& e) {
        return int(std::count_if(machine.shown.begin(), machine.shown.end(),
                                 [&](const auto& s) { return s.event == e; }));
    }

    ListedChanges changes;
    AlertArming arming;
    SimulatedMachine machine{arming, {}, {}, {}, {}, 0};
};

TEST_F(AlertArmingTest, AlertComesAtTheChangesSecondMinusTheLeadTimeOnlyForKindsSwitchedOn) {
    const UpcomingEvent sign{Alert{EventKind::Sign},
                             utSecond(2026, 12, 16, 7, 32, 59),
                             QStringLiteral("Mond im Steinbock"),
                             {}};
    const UpcomingEvent nakshatra{Alert{EventKind::Nakshatra},
                                  utSecond(2026, 12, 16, 9, 0, 1),
                                  QStringLiteral("Nakshatra 20. Purvashadha"),
                                  {}};
    const UpcomingEvent phase{Alert{EventKind::Phase},
                              utSecond(2026, 12, 16, 8, 0, 0),
                              QStringLiteral("Vollmond exakt"),
                              {}};
    changes.events = {nakshatra, sign, phase};
    start(unixMsOfUtSecond(utSecond(2026, 12, 16, 6, 0, 0)) + 437, 15,
          {Alert{EventKind::Sign}, Alert{EventKind::Nakshatra}});
    machine.run(4 * 3600 * 1000);

    ASSERT_EQ(machine.shown.size(), 2u);
    EXPECT_EQ(machine.shown[0].event, sign);
    EXPECT_EQ(machine.shown[1].event, nakshatra);
    // The run started 437 ms into a second; the timer is armed to the millisecond.
    EXPECT_EQ(machine.shown[0].wallMs, alertMs(sign, 15));
    EXPECT_EQ(machine.shown[1].wallMs, alertMs(nakshatra, 15));
    EXPECT_EQ(machine.shown[0].lateMs, 0);
    EXPECT_EQ(machine.jumps, 0);
    EXPECT_TRUE(machine.dropped.empty());
}

// The changes of the night of the autumn switch in Berlin: 02:30 local comes twice, an hour
// apart, and each is announced once, at its own UT second, with its own reading of the clock.
TEST_F(AlertArmingTest, DaylightSavingSwitchesMoveNoAlertAndRepeatNone) {
    FixedZoneSource zone(test::berlinRecord());
    FixedClock localClock(makeDateValue(2026, 10, 24, 12, 0, 0));
    const TimeZoneFacade facade(zone, localClock);

    const UpcomingEvent firstPass{Alert{EventKind::Phase},
                                  utSecond(2026, 10, 25, 0, 30, 0),
                                  QStringLiteral("3. abnehmende"),
                                  {}};
    const UpcomingEvent secondPass{Alert{EventKind::Sign},
                                   utSecond(2026, 10, 25, 1, 30, 0),
                                   QStringLiteral("Mond im Krebs"),
                                   {}};
    const UpcomingEvent spring{Alert{EventKind::Nakshatra},
                               utSecond(2027, 3, 28, 1, 30, 0),
                               QStringLiteral("Nakshatra 1. Aswini"),
                               {}};
    changes.events = {firstPass, secondPass, spring};
    start(unixMsOfUtSecond(utSecond(2026, 10, 24, 22, 0, 0)), 0,
          {Alert{EventKind::Sign}, Alert{EventKind::Phase}, Alert{EventKind::Nakshatra}});
    machine.run(6 * 3600 * 1000);
    ASSERT_EQ(machine.shown.size(), 2u);
    EXPECT_EQ(machine.shown[0].wallMs, unixMsOfUtSecond(firstPass.utSecond));
    EXPECT_EQ(machine.shown[1].wallMs - machine.shown[0].wallMs, 3600 * 1000);
    // Both read 02:30:00 on the wall clock: summer time first, then standard time.
    EXPECT_EQ(alertBody(wallTimeOf(facade, {.second = firstPass.utSecond}).second),
              QStringLiteral("um 02:30:00"));
    EXPECT_EQ(alertBody(wallTimeOf(facade, {.second = secondPass.utSecond}).second),
              QStringLiteral("um 02:30:00"));

    // Spring: 01:30 UT is 03:30 summer time, the hour 02:00-03:00 never shows.
    machine.step(unixMsOfUtSecond(utSecond(2027, 3, 28, 0, 0, 0)) - machine.clock.wallMs);
    machine.run(3 * 3600 * 1000);
    ASSERT_EQ(machine.shown.size(), 3u);
    EXPECT_EQ(machine.shown[2].wallMs, unixMsOfUtSecond(spring.utSecond));
    EXPECT_EQ(alertBody(wallTimeOf(facade, {.second = spring.utSecond}).second),
              QStringLiteral("um 03:30:00"));
    EXPECT_EQ(timesShown(firstPass) + timesShown(secondPass) + timesShown(spring), 3);
}

// Asleep over the alert's moment: five minutes late it is still worth showing at resume,
// thirty minutes late it is dropped. Either way the next alert keeps its second.
TEST_F(AlertArmingTest, AlertMissedWhileAsleepIsShownAtResumeUpToTenMinutesLate) {
    const UpcomingEvent a{Alert{EventKind::Sign},
                          utSecond(2026, 12, 16, 10, 0, 0),
                          QStringLiteral("Mond im Steinbock"),
                          {}};
    const UpcomingEvent b{Alert{EventKind::Sign},
                          utSecond(2026, 12, 16, 14, 0, 0),
                          QStringLiteral("Mond im Wassermann"),
                          {}};
    const UpcomingEvent c{Alert{EventKind::Sign},
                          utSecond(2026, 12, 16, 18, 0, 0),
                          QStringLiteral("Mond in den Fischen"),
                          {}};
    changes.events = {a, b, c};
    start(unixMsOfUtSecond(a.utSecond) - 10 * kMinuteMs, 0, {Alert{EventKind::Sign}});

    machine.run(7 * kMinuteMs);      // 09:57
    machine.suspend(8 * kMinuteMs);  // asleep until 10:05
    ASSERT_EQ(machine.shown.size(), 1u);
    EXPECT_EQ(machine.shown[0].event, a);
    EXPECT_EQ(machine.shown[0].lateMs, 5 * kMinuteMs);
    EXPECT_EQ(machine.jumps, 1);

    // 13:55 asleep until 14:30: thirty minutes late, dropped and never shown after.
    machine.run(unixMsOfUtSecond(b.utSecond) - 5 * kMinuteMs - machine.clock.wallMs);
    machine.suspend(35 * kMinuteMs);
    EXPECT_EQ(machine.shown.size(), 1u);
    ASSERT_EQ(machine.dropped.size(), 1u);
    EXPECT_EQ(machine.dropped[0].event, b);
    EXPECT_EQ(machine.dropped[0].lateMs, 30 * kMinuteMs);

    machine.run(4 * 3600 * 1000);
    ASSERT_EQ(machine.shown.size(), 2u);
    EXPECT_EQ(machine.shown[1].event, c);
    EXPECT_EQ(machine.shown[1].wallMs, unixMsOfUtSecond(c.utSecond));
    EXPECT_EQ(timesShown(b), 0);
}

// A suspend shorter than a tick's tolerance is no jump; a sleep ending exactly ten minutes late
// still shows.
TEST_F(AlertArmingTest, TenMinutesLateIsTheLastMomentThatShows) {
    const UpcomingEvent a{Alert{EventKind::Phase},
                          utSecond(2026, 12, 16, 10, 0, 0),
                          QStringLiteral("Vollmond exakt"),
                          {}};
    const UpcomingEvent b{Alert{EventKind::Phase},
                          utSecond(2026, 12, 16, 11, 0, 0),
                          QStringLiteral("17. abnehmende"),
                          {}};
    changes.events = {a, b};
    start(unixMsOfUtSecond(a.utSecond) - kMinuteMs, 0, {Alert{EventKind::Phase}});
    machine.suspend(11 * kMinuteMs);  // 10:10:00 exactly
    ASSERT_EQ(machine.shown.size(), 1u);
    EXPECT_EQ(machine.shown[0].lateMs, 10 * kMinuteMs);
    machine.run(kMinuteMs * 49);          // 10:59
    machine.suspend(11 * kMinuteMs + 1);  // 11:10:00.001
    EXPECT_EQ(machine.shown.size(), 1u);
    EXPECT_EQ(machine.dropped.size(), 1u);
}

// The wall clock stepped forward over a change and back again: the change is past (dropped, two
// hours late) and then ahead again, and still not announced; the one after comes on time once.
TEST_F(AlertArmingTest, StepsOfTheWallClockAnnounceNoChangeTwice) {
    const UpcomingEvent a{Alert{EventKind::Nakshatra},
                          utSecond(2026, 12, 16, 10, 0, 0),
                          QStringLiteral("Nakshatra 20. Purvashadha"),
                          {}};
    const UpcomingEvent b{Alert{EventKind::Nakshatra},
                          utSecond(2026, 12, 17, 10, 0, 0),
                          QStringLiteral("Nakshatra 21. Uttarashadha"),
                          {}};
    changes.events = {a, b};
    start(unixMsOfUtSecond(a.utSecond) - 5 * kMinuteMs, 0, {Alert{EventKind::Nakshatra}});
    machine.run(kMinuteMs);
    machine.step(2 * 3600 * 1000);  // 11:56
    machine.run(kMinuteMs);
    machine.step(-2 * 3600 * 1000);  // 09:57, before the change again
    machine.run(2 * 3600 * 1000);
    EXPECT_EQ(timesShown(a), 0);
    ASSERT_EQ(machine.dropped.size(), 1u);
    EXPECT_EQ(machine.jumps, 2);

    // Now shown, then the clock goes back over it: not again.
    machine.step(unixMsOfUtSecond(b.utSecond) - 30000 - machine.clock.wallMs);
    machine.run(kMinuteMs);
    machine.step(-10 * kMinuteMs);
    machine.run(20 * kMinuteMs);
    EXPECT_EQ(timesShown(b), 1);
    EXPECT_EQ(machine.shown.size(), 1u);
}

TEST_F(AlertArmingTest, NewSettingsRearmWithoutAnnouncingAChangeTwice) {
    const UpcomingEvent a{Alert{EventKind::Sign},
                          utSecond(2026, 12, 16, 10, 0, 0),
                          QStringLiteral("Mond im Steinbock"),
                          {}};
    const UpcomingEvent s{Alert{EventKind::Sunrise},
                          utSecond(2026, 12, 16, 10, 30, 0),
                          QStringLiteral("Sonnenaufgang"),
                          {}};
    const UpcomingEvent b{Alert{EventKind::Sign},
                          utSecond(2026, 12, 18, 11, 0, 0),
                          QStringLiteral("Mond im Wassermann"),
                          {}};
    changes.events = {a, s, b};
    start(unixMsOfUtSecond(a.utSecond) - 30 * kMinuteMs, 0, {});
    EXPECT_EQ(changes.fetches, 0);  // nothing switched on, nothing to find
    EXPECT_FALSE(machine.timerDueMono);

    // A lead time of an hour puts the sign's alert moment in the past while the change is still
    // ahead: it is announced at once; sunrise minus an hour is now.
    AlertSettings s1;
    s1.set(Alert{EventKind::Sign}, true);
    s1.set(Alert{EventKind::Sunrise}, true);
    s1.leadMinutes = 60;
    arming.setSettings(s1);
    const qint64 savedAt = machine.clock.wallMs;
    machine.look();
    ASSERT_EQ(machine.shown.size(), 2u);
    EXPECT_EQ(machine.shown[0].event, a);
    EXPECT_EQ(machine.shown[1].event, s);
    EXPECT_EQ(machine.shown[0].wallMs, savedAt);

    // Back to no lead time: the sign change is ahead again, but the user knows of it already.
    s1.leadMinutes = 0;
    arming.setSettings(s1);
    machine.look();
    machine.run(3 * 86400 * 1000);
    ASSERT_EQ(machine.shown.size(), 3u);
    EXPECT_EQ(timesShown(a), 1);
    EXPECT_EQ(machine.shown[2].event, b);
    EXPECT_EQ(machine.shown[2].wallMs, unixMsOfUtSecond(b.utSecond));
}

// The warnings of the alerts' log category while it lives.
QStringList* gAlertWarnings = nullptr;
void keepAlertWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (gAlertWarnings && type == QtWarningMsg &&
        QLatin1String(context.category) == "kalvora.alerts")
        gAlertWarnings->append(text);
}
class AlertLog {
  public:
    AlertLog() {
        gAlertWarnings = &lines;
        previous_ = qInstallMessageHandler(keepAlertWarnings);
    }
    ~AlertLog() {
        qInstallMessageHandler(previous_);
        gAlertWarnings = nullptr;
    }
    bool mentions(const QString& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&text](const QString& line) { return line.contains(text); });
    }
    QStringList lines;

  private:
    QtMessageHandler previous_ = nullptr;
};

// The hostile trial's alerts, in UT (its clock read Berlin time, an hour ahead): a nakshatra
// change at 08:42:06, the program armed at 08:40:51, 75 s before it. Around it a few days of
// changes of three kinds, some of them already past when the alerts are armed.
namespace trial {
const UpcomingEvent signPast{Alert{EventKind::Sign},
                             utSecond(2026, 12, 16, 20, 0, 0),
                             QStringLiteral("Mond in den Fischen"),
                             {}};
const UpcomingEvent sunrisePast{Alert{EventKind::Sunrise},
                                utSecond(2026, 12, 17, 7, 4, 0),
                                QStringLiteral("Sonnenaufgang"),
                                {}};
const UpcomingEvent nakshatra{Alert{EventKind::Nakshatra},
                              utSecond(2026, 12, 17, 8, 42, 6),
                              QStringLiteral("Nakshatra 26. Uttarabhadra"),
                              {}};
const UpcomingEvent sunrise{Alert{EventKind::Sunrise},
                            utSecond(2026, 12, 18, 7, 5, 0),
                            QStringLiteral("Sonnenaufgang"),
                            {}};
const UpcomingEvent nextNakshatra{Alert{EventKind::Nakshatra},
                                  utSecond(2026, 12, 18, 7, 10, 0),
                                  QStringLiteral("Nakshatra 27. Revati"),
                                  {}};
// Aswini begins where Aries does: two alerts of one second.
const UpcomingEvent aswini{Alert{EventKind::Nakshatra},
                           utSecond(2026, 12, 19, 6, 0, 0),
                           QStringLiteral("Nakshatra 1. Aswini"),
                           {}};
const UpcomingEvent aries{
    Alert{EventKind::Sign}, utSecond(2026, 12, 19, 6, 0, 0), QStringLiteral("Mond im Widder"), {}};
const UpcomingEvent nextSunrise{Alert{EventKind::Sunrise},
                                utSecond(2026, 12, 19, 7, 5, 30),
                                QStringLiteral("Sonnenaufgang"),
                                {}};
const std::vector<UpcomingEvent> all{signPast,      sunrisePast, nakshatra, sunrise,
                                     nextNakshatra, aswini,      aries,     nextSunrise};
const qint64 armedMs = unixMsOfUtSecond(utSecond(2026, 12, 17, 8, 40, 51));
const std::vector<Alert> threeKinds{Alert{EventKind::Nakshatra}, Alert{EventKind::Sunrise},
                                    Alert{EventKind::Sign}};
}  // namespace trial

struct LateArmingCase {
    const char* name;
    int leadMinutes;
    std::vector<Alert> on;
    qint64 armedMs;
    // Set: the program ran from 08:00 with these settings, and the user saved the ones above
    // at armedMs; unset: the program starts at armedMs.
    std::optional<std::pair<int, std::vector<Alert>>> runningBefore;
    std::vector<UpcomingEvent> atOnce;   // announced the moment the alerts are armed
    std::vector<UpcomingEvent> dropped;  // never announced, each named in the log
};

void PrintTo(const LateArmingCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<LateArmingCase>& lateArmingCases() {
    using namespace trial;
    const std::vector<Alert> nak{Alert{EventKind::Nakshatra}};
    static const std::vector<LateArmingCase> cases{
        {"lead 2 min, change 75 s ahead: at once", 2, nak, armedMs, {}, {nakshatra}, {}},
        {"lead raised from 0 to 2 min while running",
         2,
         nak,
         armedMs,
         std::pair{0, nak},
         {nakshatra},
         {}},
        {"nakshatra chosen while running, lead 2 min",
         2,
         nak,
         armedMs,
         std::pair{2, std::vector<Alert>{Alert{EventKind::Sign}}},
         {nakshatra},
         {}},
        {"no lead time: nothing has passed", 0, nak, armedMs, {}, {}, {}},
        {"change 24 s past: dropped", 2, nak, armedMs + 99'000, {}, {}, {nakshatra}},
        {"lead 1440: one per kind at once",
         1440,
         threeKinds,
         armedMs,
         {},
         {nakshatra, sunrise},
         {signPast, sunrisePast, nextNakshatra}},
        {"lead raised from 0 to 1440 while running",
         1440,
         threeKinds,
         armedMs,
         std::pair{0, threeKinds},
         {nakshatra, sunrise},
         {signPast, sunrisePast, nextNakshatra}},
    };
    return cases;
}

class LateArmingTest : public AlertArmingTest,
                       public ::testing::WithParamInterface<LateArmingCase> {};

// When the alerts are armed after an alert moment has passed, the next change of each kind that
// is still ahead is announced at once, one per kind; a change already past is dropped and
// logged; every other change comes at its own alert moment, and none twice.
TEST_P(LateArmingTest, PassedAlertMomentsAreAnnouncedOncePerKind) {
    const LateArmingCase& c = GetParam();
    changes.events = trial::all;
    AlertLog log;
    if (c.runningBefore) {
        start(unixMsOfUtSecond(utSecond(2026, 12, 17, 8, 0, 0)), c.runningBefore->first,
              std::initializer_list<Alert>{});
        AlertSettings before;
        for (Alert a : c.runningBefore->second) before.set(a, true);
        before.leadMinutes = c.runningBefore->first;
        arming.setSettings(before);
        machine.look();
        machine.run(c.armedMs - machine.clock.wallMs);
        ASSERT_TRUE(machine.shown.empty());  // the fixture has no change in that hour
        ASSERT_TRUE(machine.dropped.empty());
        AlertSettings after;
        for (Alert a : c.on) after.set(a, true);
        after.leadMinutes = c.leadMinutes;
        arming.setSettings(after);
        machine.look();
    } else {
        AlertSettings after;
        for (Alert a : c.on) after.set(a, true);
        after.leadMinutes = c.leadMinutes;
        arming.setSettings(after);
        machine.clock = {c.armedMs, 5'000'000};
        machine.look();
    }
    ASSERT_EQ(machine.clock.wallMs, c.armedMs);

    std::vector<UpcomingEvent> atOnce;
    for (const auto& shown : machine.shown) atOnce.push_back(shown.event);
    EXPECT_EQ(atOnce, c.atOnce);
    std::vector<UpcomingEvent> dropped;
    for (const DueAlert& d : machine.dropped) dropped.push_back(d.event);
    std::sort(dropped.begin(), dropped.end(),
              [](const auto& a, const auto& b) { return a.utSecond < b.utSecond; });
    EXPECT_EQ(dropped, c.dropped);
    for (const UpcomingEvent& e : c.dropped) {
        EXPECT_TRUE(log.mentions(e.summary)) << e.summary.toStdString() << " dropped unlogged";
    }

    // Afterwards the alerts go on as before: each change not yet handled comes at its second
    // minus the lead time.
    machine.run(3 * 86400 * 1000);
    size_t expected = c.atOnce.size();
    for (const UpcomingEvent& e : trial::all) {
        const bool wanted = std::find(c.on.begin(), c.on.end(), e.alert) != c.on.end();
        const bool handledAtArming =
            std::find(c.atOnce.begin(), c.atOnce.end(), e) != c.atOnce.end() ||
            std::find(c.dropped.begin(), c.dropped.end(), e) != c.dropped.end();
        if (!wanted) {
            EXPECT_EQ(timesShown(e), 0) << e.summary.toStdString();
            continue;
        }
        EXPECT_LE(timesShown(e), 1) << e.summary.toStdString();
        if (handledAtArming) continue;
        ++expected;
        const auto it = std::find_if(machine.shown.begin(), machine.shown.end(),
                                     [&e](const auto& s) { return s.event == e; });
        ASSERT_NE(it, machine.shown.end()) << e.summary.toStdString() << " never announced";
        EXPECT_EQ(it->wallMs, alertMs(e, c.leadMinutes)) << e.summary.toStdString();
    }
    EXPECT_EQ(machine.shown.size(), expected);
    for (size_t i = 0; i < c.atOnce.size() && i < machine.shown.size(); ++i)
        EXPECT_EQ(machine.shown[i].wallMs, c.armedMs);
}

INSTANTIATE_TEST_SUITE_P(TrialNumbers, LateArmingTest, ::testing::ValuesIn(lateArmingCases()),
                         [](const auto& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// A new place or ayanamsa moves a change a little; the user, told of it already, is not told
// again. The change after it still comes at its own moment.
TEST_F(AlertArmingTest, AChangeMovedByARefetchIsNotAnnouncedAgain) {
    const UpcomingEvent lahiri{Alert{EventKind::Nakshatra},
                               utSecond(2026, 12, 17, 10, 0, 57),
                               QStringLiteral("Nakshatra 25. Purvabhadra"),
                               {}};
    UpcomingEvent trueChitra = lahiri;
    trueChitra.utSecond = utSecond(2026, 12, 17, 9, 59, 9);
    const UpcomingEvent next{Alert{EventKind::Nakshatra},
                             utSecond(2026, 12, 18, 11, 0, 0),
                             QStringLiteral("Nakshatra 26. Uttarabhadra"),
                             {}};
    changes.events = {lahiri, next};
    start(unixMsOfUtSecond(lahiri.utSecond) - 70 * kMinuteMs, 60, {Alert{EventKind::Nakshatra}});
    machine.run(20 * kMinuteMs);
    ASSERT_EQ(machine.shown.size(), 1u);
    EXPECT_EQ(machine.shown[0].event, lahiri);

    // Now the change's alert moment has passed while it is still ahead: not again.
    changes.events = {trueChitra, next};
    arming.refetch();
    machine.look();
    machine.run(2 * 86400 * 1000);
    ASSERT_EQ(machine.shown.size(), 2u);
    EXPECT_EQ(machine.shown[1].event, next);
    EXPECT_EQ(machine.shown[1].wallMs, alertMs(next, 60));
}

TEST_F(AlertArmingTest, NewPlaceFetchesTheChangesAgain) {
    changes.events = {{Alert{EventKind::Sunset},
                       utSecond(2026, 12, 16, 15, 0, 0),
                       QStringLiteral("Sonnenuntergang"),
                       {}}};
    start(unixMsOfUtSecond(utSecond(2026, 12, 16, 12, 0, 0)), 0, {Alert{EventKind::Sunset}});
    machine.run(kMinuteMs);
    EXPECT_EQ(changes.fetches, 1);
    // At the new place the Sun sets a quarter of an hour later.
    changes.events = {{Alert{EventKind::Sunset},
                       utSecond(2026, 12, 16, 15, 15, 0),
                       QStringLiteral("Sonnenuntergang"),
                       {}}};
    arming.refetch();
    machine.look();
    EXPECT_EQ(changes.fetches, 2);
    machine.run(4 * 3600 * 1000);
    ASSERT_EQ(machine.shown.size(), 1u);
    EXPECT_EQ(machine.shown[0].wallMs, unixMsOfUtSecond(utSecond(2026, 12, 16, 15, 15, 0)));
}

TEST_F(AlertArmingTest, ChangesFarAheadAreFetchedWhenTheyComeNear) {
    std::vector<UpcomingEvent> many;
    for (int day = 0; day < 10; ++day) {
        many.push_back({Alert{EventKind::Phase},
                        utSecond(2026, 12, 16 + day, 12, 0, 0),
                        QStringLiteral("%1. zunehmende").arg(day + 2),
                        {}});
    }
    changes.events = many;
    start(unixMsOfUtSecond(utSecond(2026, 12, 16, 0, 0, 0)), 0, {Alert{EventKind::Phase}});
    machine.run(qint64(10) * 86400 * 1000);
    ASSERT_EQ(machine.shown.size(), many.size());
    for (size_t i = 0; i < many.size(); ++i) {
        EXPECT_EQ(machine.shown[i].wallMs, unixMsOfUtSecond(many[i].utSecond)) << i;
    }
    EXPECT_LE(changes.fetches, 7);  // not once per look
}

// An eclipse comes twice from its source: told the lead time ahead, and once more at its
// visible start, the moment to look. Without a lead time both are one announcement.
TEST_F(AlertArmingTest, AnEclipseIsToldAheadAndAgainAtItsSecond) {
    const qint64 start = utSecond(2027, 8, 2, 8, 15, 59);
    const UpcomingEvent ahead{Alert{EventKind::Eclipse}, start, QStringLiteral("Sonnenfinsternis"),
                              utSecond(2027, 8, 2, 10, 7, 3)};
    UpcomingEvent atStart = ahead;
    atStart.summary = QStringLiteral("Sonnenfinsternis beginnt");
    atStart.atItsSecond = true;
    for (const int lead : {0, 30, 1440}) {
        SCOPED_TRACE(lead);
        AlertArming fresh(changes.source());
        SimulatedMachine m{fresh, {}, {}, {}, {}, 0};
        changes.events = {atStart, ahead};
        AlertSettings s;
        s.set(Alert{EventKind::Eclipse}, true);
        s.leadMinutes = lead;
        fresh.setSettings(s);
        m.clock = {unixMsOfUtSecond(start) - (lead + 60) * kMinuteMs, 5'000'000};
        m.look();
        m.run((lead + 120) * kMinuteMs);
        if (lead == 0) {
            ASSERT_EQ(m.shown.size(), 1u);
            EXPECT_EQ(m.shown[0].event, ahead);
            EXPECT_EQ(m.shown[0].wallMs, unixMsOfUtSecond(start));
            continue;
        }
        ASSERT_EQ(m.shown.size(), 2u);
        EXPECT_EQ(m.shown[0].event, ahead);
        EXPECT_EQ(m.shown[0].wallMs, alertMs(ahead, lead));
        EXPECT_EQ(m.shown[1].event, atStart);
        EXPECT_EQ(m.shown[1].wallMs, unixMsOfUtSecond(start));
        EXPECT_TRUE(m.dropped.empty());
    }
}

TEST_F(AlertArmingTest, SourceErrorIsReported) {
    changes.error = QStringLiteral("keine Ephemeridendatei");
    AlertSettings s;
    s.set(Alert{EventKind::Sign}, true);
    arming.setSettings(s);
    const ArmingStep step = arming.look({unixMsOfUtSecond(utSecond(2026, 12, 16, 0, 0, 0)), 0});
    EXPECT_EQ(step.sourceError, changes.error);
    EXPECT_FALSE(step.timerMs);
}

}  // namespace
}  // namespace kd

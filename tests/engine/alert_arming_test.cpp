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

TEST_F(AlertArmingTest, NewSettingsRearmAndCountOnlyFromNowOn) {
    const UpcomingEvent a{Alert{EventKind::Sign},
                          utSecond(2026, 12, 16, 10, 0, 0),
                          QStringLiteral("Mond im Steinbock"),
                          {}};
    const UpcomingEvent s{Alert{EventKind::Sunrise},
                          utSecond(2026, 12, 16, 10, 30, 0),
                          QStringLiteral("Sonnenaufgang"),
                          {}};
    changes.events = {a, s};
    start(unixMsOfUtSecond(a.utSecond) - 30 * kMinuteMs, 0, {});
    EXPECT_EQ(changes.fetches, 0);  // nothing switched on, nothing to find
    EXPECT_FALSE(machine.timerDueMono);

    // A lead time of an hour puts the sign's alert in the past: it is not sprung on the user.
    AlertSettings s1;
    s1.set(Alert{EventKind::Sign}, true);
    s1.set(Alert{EventKind::Sunrise}, true);
    s1.leadMinutes = 60;
    arming.setSettings(s1);
    machine.look();  // sunrise minus an hour is now
    ASSERT_EQ(machine.shown.size(), 1u);
    EXPECT_EQ(machine.shown[0].event, s);

    // Back to no lead time: the sign change is ahead again, and announced at its second.
    s1.leadMinutes = 0;
    arming.setSettings(s1);
    machine.look();
    machine.run(3600 * 1000);
    ASSERT_EQ(machine.shown.size(), 2u);
    EXPECT_EQ(machine.shown[1].event, a);
    EXPECT_EQ(machine.shown[1].wallMs, unixMsOfUtSecond(a.utSecond));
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

#include "timebase/tz_zone_source.h"

#include "tests/common/process_run.h"
#include "tests/common/test_support.h"
#include "tests/timebase/timebase_fixtures.h"
#include "timebase/chosen_time.h"
#include "timebase/clock_tick.h"
#include "timebase/date_texts.h"
#include "timebase/date_value.h"
#include "timebase/ut_moment_fields.h"
#include "timebase/weekday.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace kd {
namespace {

using test::mktimeUt;
using test::ScopedTz;

// Zones whose rules keep the program honest: both hemispheres, offsets with minutes, switch
// times outside the day, negative daylight saving, rules that changed in this decade.
const char* const kZones[] = {
    "Europe/Berlin",     "Europe/London",    "Europe/Dublin",    "America/New_York",
    "America/Sao_Paulo", "America/Santiago", "Australia/Sydney", "Australia/Lord_Howe",
    "Asia/Kolkata",      "Asia/Jerusalem",   "Asia/Tehran",      "Pacific/Chatham",
    "America/St_Johns",  "America/Nuuk",     "America/Godthab",  "Africa/Casablanca",
    "Europe/Moscow",     "Pacific/Auckland", "America/Havana",   "Asia/Kathmandu",
};

// Readings at 06:00, 12:00 and 18:00 of every day of 2020-2029: away from every switch hour of
// these zones.
template <typename Check>
void forEachReading(Check check) {
    for (qint64 day = daysFromCivil(2020, 1, 1); day < daysFromCivil(2030, 1, 1); ++day)
        for (int hour : {6, 12, 18}) check(splitSeconds(day * kSecondsPerDay + hour * 3600));
}

class RealZoneTest : public testing::TestWithParam<const char*> {
  protected:
    RealZoneTest() : tz(GetParam()) {}

    test::ScopedLocale german{test::german()};
    ScopedTz tz;
    AppState state;
    TzZoneSource zone;
    FixedClock clock{0};
    test::RecordingChosenTimeView chosenView;
    TimeZoneFacade facade{zone, clock};
};

TEST_P(RealZoneTest, ClockTickAgreesWithTheCLibrary) {
    state.liveMode = true;
    test::RecordingClockView clockView;
    ClockTick tick(state, facade, clock, clockView);
    test::RecordingWeekdayView weekdayView;
    Weekday weekday(state, clock, weekdayView);
    int failures = 0;
    forEachReading([&](const DateFields& f) {
        if (failures > 5) return;
        const double local = makeDateValue(f.year, f.month, f.day, f.hour, f.minute, f.second);
        clock.set(local);
        tick.tick();
        weekday.wochentagber();
        const double ut = mktimeUt(f);
        const QString expected = QStringLiteral("GMT ") + generalDateText(ut);
        const int isoDay = QDate(f.year, f.month, f.day).dayOfWeek();
        if (clockView.last.gmt != expected || state.calcTime != utMomentOfDateValue(ut) ||
            weekday.lastWeekday() != isoDay) {
            ++failures;
            ADD_FAILURE() << qPrintable(generalDateText(local)) << ": "
                          << qPrintable(clockView.last.gmt) << ", C library "
                          << qPrintable(expected) << ", weekday " << weekday.lastWeekday();
        }
    });
}

TEST_P(RealZoneTest, ChosenMomentAgreesWithTheCLibrary) {
    ChosenTime chosen(state, facade, clock, chosenView);
    int failures = 0;
    forEachReading([&](const DateFields& f) {
        if (failures > 5) return;
        clock.set(makeDateValue(f.year, f.month, f.day, f.hour, f.minute, f.second));
        chosen.voralleaufnull();
        chosen.gmtPre();
        const double ut = mktimeUt(f);
        if (utDateValueOf(state.chosenUtc) != ut || state.chosenUtc != utMomentOfDateValue(ut)) {
            ++failures;
            ADD_FAILURE() << qPrintable(generalDateText(fromSeconds(state.chosenLocalSecond)))
                          << ": " << qPrintable(generalDateText(utDateValueOf(state.chosenUtc)))
                          << ", C library " << qPrintable(generalDateText(ut)) << " ("
                          << qPrintable(chosenView.verdict()) << ")";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(TzDatabase, RealZoneTest, testing::ValuesIn(kZones), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
});

// With the clock in 2026 the record holds 2026's rules; stepping the chosen moment through the
// rest of the decade uses them for other years too. Where the rules have not changed and are
// exact in recurring form, the result still matches the C library.
class StepIntoOtherYearsTest : public RealZoneTest {};

TEST_P(StepIntoOtherYearsTest, CurrentRulesCarryToOtherYears) {
    ChosenTime chosen(state, facade, clock, chosenView);
    const double base = makeDateValue(2026, 1, 15, 12);
    clock.set(base);
    int failures = 0;
    for (int days = -6 * 365; days < 4 * 365 && failures <= 5; ++days) {
        chosen.voralleaufnull();
        state.offsets.days = days;
        chosen.gmtPre();
        const double ut = mktimeUt(splitDateValue(fromSeconds(state.chosenLocalSecond)));
        if (utDateValueOf(state.chosenUtc) != ut) {
            ++failures;
            ADD_FAILURE() << qPrintable(generalDateText(fromSeconds(state.chosenLocalSecond)))
                          << ": " << qPrintable(generalDateText(utDateValueOf(state.chosenUtc)))
                          << ", C library " << qPrintable(generalDateText(ut));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StableRules, StepIntoOtherYearsTest,
                         testing::Values("Europe/Berlin", "Europe/Dublin", "America/New_York",
                                         "Australia/Sydney", "Australia/Lord_Howe",
                                         "Pacific/Chatham", "America/St_Johns", "Asia/Kolkata"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '/') c = '_';
                             return name;
                         });

struct RecordCase {
    const char* zone;
    int year;
    int bias;
    int daylightBias;
    bool hasDaylight;
};

TEST(TzZoneSource, RecordOfThePresentYear) {
    const RecordCase table[] = {
        {"Europe/Berlin", 2026, -60, -60, true},    {"America/New_York", 2026, 300, -60, true},
        {"Europe/Dublin", 2026, 0, -60, true},      {"Australia/Lord_Howe", 2026, -630, -30, true},
        {"America/St_Johns", 2026, 210, -60, true}, {"Asia/Kolkata", 2026, -330, 0, false},
        {"Asia/Tehran", 2021, -210, -60, true},  // before Iran gave up daylight saving
        {"Asia/Tehran", 2026, -210, 0, false},      {"America/Sao_Paulo", 2026, 180, 0, false},
        {"America/Nuuk", 2021, 180, -60, true},  // -03/-02 then, -02/-01 now
        {"America/Nuuk", 2026, 120, -60, true},
    };
    for (const RecordCase& c : table) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.year);
        ScopedTz tz(c.zone);
        TzZoneSource source;
        const TimeZoneInformation r = source.read(makeDateValue(c.year, 6, 1)).record;
        EXPECT_EQ(r.Bias, c.bias);
        EXPECT_EQ(r.StandardBias, 0);
        EXPECT_EQ(r.DaylightBias, c.daylightBias);
        EXPECT_EQ(r.DaylightDate.wMonth != 0, c.hasDaylight);
    }
}

TEST(TzZoneSource, VerdictIsForTheProgramsPresentMoment) {
    ScopedTz tz("Europe/Berlin");
    TzZoneSource source;
    EXPECT_TRUE(source.read(makeDateValue(2026, 7, 1, 12)).daylightNow);
    EXPECT_FALSE(source.read(makeDateValue(2026, 1, 1, 12)).daylightNow);
    EXPECT_FALSE(source.read(makeDateValue(2026, 3, 29, 1, 59, 59)).daylightNow);
    EXPECT_TRUE(source.read(makeDateValue(2026, 3, 29, 3)).daylightNow);
    ScopedTz dublin(
        "Europe/Dublin");  // "IST" is standard time in the data; it reads as summer time
    EXPECT_TRUE(source.read(makeDateValue(2026, 7, 1, 12)).daylightNow);
    EXPECT_FALSE(source.read(makeDateValue(2026, 1, 1, 12)).daylightNow);
    ScopedTz sydney("Australia/Sydney");
    EXPECT_TRUE(source.read(makeDateValue(2026, 1, 1, 12)).daylightNow);
    EXPECT_FALSE(source.read(makeDateValue(2026, 7, 1, 12)).daylightNow);
}

TEST(TzZoneSource, AChangeOfTzTakesEffectAtTheNextRead) {
    ScopedTz tz("Europe/Berlin");
    TzZoneSource source;
    FixedClock clock(makeDateValue(2026, 1, 10, 12));
    TimeZoneFacade facade(source, clock);
    // The offset in force at the clock's present, minutes east of Greenwich.
    auto offsetMinutes = [&] {
        return (toSeconds(clock.nowLocal()) - toSeconds(facade.GMTTimeAt(clock.nowLocal()))) / 60;
    };
    EXPECT_EQ(offsetMinutes(), 60);
    ScopedTz::set("America/New_York");
    EXPECT_EQ(offsetMinutes(), -300);
    ScopedTz::set(":Asia/Kolkata");
    EXPECT_EQ(offsetMinutes(), 330);
    ScopedTz::set("JST-9");
    EXPECT_EQ(offsetMinutes(), 540);
    ScopedTz::set("<+0530>-5:30");
    EXPECT_EQ(offsetMinutes(), 330);
    ScopedTz::set("CET-1CEST,M3.5.0,M10.5.0/3");
    clock.set(makeDateValue(2026, 7, 10, 12));
    EXPECT_EQ(offsetMinutes(), 120);
    ScopedTz::set("");
    EXPECT_EQ(offsetMinutes(), 0);
}

// One source read across two centuries in a scrambled order (more years than it keeps) answers
// each reading as a source made for that reading alone, its records and its history.
TEST(TzZoneSource, YearsReadInAnyOrderAnswerAsAlone) {
    ScopedTz tz("America/Santiago");
    TzZoneSource shared;
    for (int i = 0; i < 400; ++i) {
        const int year = 1900 + (i * 73) % 200;
        const double moment = makeDateValue(year, i % 2 == 0 ? 1 : 7, 10, 12);
        SCOPED_TRACE(year);
        const TzZoneSource alone;
        const ZoneReading expected = alone.read(moment);
        const ZoneReading got = shared.read(moment);
        EXPECT_EQ(got.record.Bias, expected.record.Bias);
        EXPECT_EQ(got.record.DaylightBias, expected.record.DaylightBias);
        EXPECT_EQ(got.record.StandardDate.wMonth, expected.record.StandardDate.wMonth);
        EXPECT_EQ(got.daylightNow, expected.daylightNow);
        // The chosen moments' history likewise, from either side of a new year.
        for (const qint64 second :
             {toSeconds(moment), toSeconds(makeDateValue(year, 1, 1, 0, 30))}) {
            EXPECT_EQ(shared.atLocal(second).offset, alone.atLocal(second).offset);
            EXPECT_EQ(shared.atUt(second).verdict, alone.atUt(second).verdict);
        }
    }
}

// Readings held together (a search's present and the second it found) look at the zone once, at
// the first of them; a hold that outlived its readings would keep a changed zone from ever
// taking effect.
TEST(TzZoneSource, ReadingsHeldTogetherLookOnceAtTheFirst) {
    ScopedTz tz("Europe/Berlin");
    TzZoneSource source;
    const double winter = makeDateValue(2026, 1, 10, 12);
    const qint64 second = toSeconds(winter);
    EXPECT_EQ(source.read(winter).record.Bias, -60);
    {
        ScopedTz::set("America/New_York");
        const ZoneLookHold hold(source);
        EXPECT_EQ(source.read(winter).record.Bias, 300);
        ScopedTz::set("Asia/Tokyo");
        EXPECT_EQ(source.read(winter).record.Bias, 300);
        EXPECT_EQ(source.atLocal(second).offset, -5 * 3600);
        {
            const ZoneLookHold inner(source);
            EXPECT_EQ(source.atUt(second).offset, -5 * 3600);
        }
        EXPECT_EQ(source.atUt(second).offset, -5 * 3600);
    }
    EXPECT_EQ(source.read(winter).record.Bias, -540);
    EXPECT_EQ(source.atUt(second).offset, 9 * 3600);
}

TEST(TzZoneSource, UnknownOrUnsafeNamesFallBackToUniversalTime) {
    TzZoneSource source;
    for (const char* name :
         {"Nowhere/Atlantis", ":Nowhere/Atlantis", "../../../etc/passwd", "/etc/hostname",
          "Europe/Berlin/..", "CET-1CEST,M3.5.0", "/dev/zero"}) {
        SCOPED_TRACE(name);
        ScopedTz tz(name);
        const ZoneReading r = source.read(makeDateValue(2026, 7, 1));
        EXPECT_EQ(r.record.Bias, 0);
        EXPECT_FALSE(r.daylightNow);
    }
}

// The file checks' clock, moved by the tests below.
std::chrono::steady_clock::time_point simulatedNow;

std::chrono::steady_clock::time_point simulatedClock() {
    return simulatedNow;
}

// The zone file itself may change under the same name (a tzdata update, or /etc/localtime
// pointed elsewhere): the first read a second after the last look sees it, and the reads within
// that second ask nothing of the file system.
TEST(TzZoneSource, AChangedZoneFileTakesEffectWithinASecond) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Here");
    ASSERT_TRUE(QFile::copy("/usr/share/zoneinfo/Europe/Berlin", path));
    ScopedTz tz(path.toLocal8Bit().constData());
    simulatedNow = std::chrono::steady_clock::now();
    TzZoneSource source(&simulatedClock);
    const double winter = makeDateValue(2026, 1, 10, 12);
    const double summerBefore = makeDateValue(2025, 7, 10, 12);
    EXPECT_EQ(source.read(winter).record.Bias, -60);
    EXPECT_TRUE(source.read(summerBefore).daylightNow);
    EXPECT_EQ(source.read(winter).record.Bias, -60);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy("/usr/share/zoneinfo/America/New_York", path));
    simulatedNow += std::chrono::milliseconds(999);
    EXPECT_EQ(source.read(winter).record.Bias, -60);
    simulatedNow += std::chrono::milliseconds(1);
    EXPECT_EQ(source.read(winter).record.Bias, 300);
    // No year read before the change keeps the zone it was read in.
    EXPECT_EQ(source.read(summerBefore).record.Bias, 300);
    // A damaged file leaves the program on Universal Time rather than stumbling.
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("TZif2 but nothing more");
    damaged.close();
    simulatedNow += std::chrono::seconds(1);
    EXPECT_EQ(source.read(winter).record.Bias, 0);
}

// The way a system changes its zone: /etc/localtime is replaced by a link to another zone,
// here by another process, so the change is seen only through the file system.
TEST(TzZoneSource, ALinkRetargetedByAnotherProcessTakesEffectWithinASecond) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString link = dir.filePath("localtime");
    ASSERT_TRUE(QFile::link("/usr/share/zoneinfo/Europe/Berlin", link));
    ScopedTz tz(link.toLocal8Bit().constData());
    simulatedNow = std::chrono::steady_clock::now();
    TzZoneSource source(&simulatedClock);
    const double winter = makeDateValue(2026, 1, 10, 12);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(source.read(winter).record.Bias, -60);
        simulatedNow += std::chrono::seconds(1);
    }

    const QString next = dir.filePath("localtime.new");
    ASSERT_EQ(test::runProcess("ln", {"-s", "/usr/share/zoneinfo/Asia/Tokyo", next}).exitCode, 0);
    ASSERT_EQ(test::runProcess("mv", {"-T", next, link}).exitCode, 0);
    // The kernel's notice reaches us asynchronously from the other process; give it a moment.
    for (int i = 0; i < 100 && source.read(winter).record.Bias != -540; ++i) {
        QThread::msleep(10);
        simulatedNow += std::chrono::seconds(1);
    }
    EXPECT_EQ(source.read(winter).record.Bias, -540);
}

// Opening a pipe would wait for a writer and freeze the window. (TZ is set without telling
// the C library, whose own tzset would wait on it.)
TEST(TzZoneSource, APipeIsNotRead) {
    QTemporaryDir dir;
    const QByteArray pipe = dir.filePath("pipe").toLocal8Bit();
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    ScopedTz restore("UTC");
    ::setenv("TZ", pipe.constData(), 1);
    TzZoneSource source;
    const std::int32_t bias = source.read(makeDateValue(2026, 1, 10)).record.Bias;
    ::setenv("TZ", "UTC", 1);
    EXPECT_EQ(bias, 0);
}

TEST(TzZoneSource, DaylightTimeAllYear) {
    ScopedTz tz("EST5EDT,0/0,J365/25");
    TzZoneSource source;
    for (int month : {1, 6, 12}) {
        SCOPED_TRACE(month);
        const ZoneReading r = source.read(makeDateValue(2026, month, 15, 12));
        EXPECT_EQ(r.record.Bias, 240);
        EXPECT_EQ(r.record.DaylightDate.wMonth, 0);
        EXPECT_EQ(mktimeUt({2026, month, 15, 12, 0, 0}), makeDateValue(2026, month, 15, 16));
    }
}

TEST(TzZoneSource, TzdirNamesAnotherZoneFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Mine"));
    ASSERT_TRUE(QFile::copy("/usr/share/zoneinfo/Asia/Tokyo", dir.filePath("Mine/Zone")));
    const QByteArray folder = dir.path().toLocal8Bit();
    ::setenv("TZDIR", folder.constData(), 1);
    ScopedTz tz("Mine/Zone");
    TzZoneSource source;
    EXPECT_EQ(source.read(makeDateValue(2026, 1, 10)).record.Bias, -540);
    // Another folder with a zone of the same name: its zone from the next reading on.
    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkpath("Mine"));
    ASSERT_TRUE(QFile::copy("/usr/share/zoneinfo/America/New_York", other.filePath("Mine/Zone")));
    ::setenv("TZDIR", other.path().toLocal8Bit().constData(), 1);
    EXPECT_EQ(source.read(makeDateValue(2026, 1, 10)).record.Bias, 300);
    ::unsetenv("TZDIR");
    EXPECT_EQ(source.read(makeDateValue(2026, 1, 10)).record.Bias,
              0);  // no such zone in the usual folder
}

}  // namespace
}  // namespace kd

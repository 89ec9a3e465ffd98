// The moon calendar against the ephemeris library's own crossing finder, the calculation pass and
// the window's searches, in three real zones over a year each.

#include <gtest/gtest.h>

#include "ephemeris/day_calendar.h"
#include "ephemeris/lunar_tables.h"
#include "ephemeris/moon_calendar.h"
#include "ephemeris/moon_change_texts.h"
#include "tests/common/test_support.h"
#include "tests/ephemeris/pass_probe.h"
#include "tests/ephemeris/search_reference.h"
#include "tests/ephemeris/search_rig.h"
#include "timebase/date_value.h"
#include "timebase/ut_moment_fields.h"
#include "timebase/wall_time.h"

#include <QTimeZone>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace kd::test {
namespace {

constexpr double kSecond = 1.0 / 86400.0;
constexpr double kHour = 1.0 / 24.0;

Event eventOf(EventKind kind) {
    switch (kind) {
        case EventKind::Sign:
            return Event::SignChange;
        case EventKind::Nakshatra:
            return Event::NakshatraChange;
        case EventKind::Phase:
            return Event::PhaseEnd;
    }
    return Event::SignChange;
}

std::string describe(double value) {
    return toQDateTime(value).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

// The user's zone as the program reads it: a zone record through the time zone facade.
struct ZoneRig {
    explicit ZoneRig(TimeZoneInformation record)
        : clock(0), zone(std::move(record)), facade(zone, clock) {}
    qint64 localOf(qint64 ut) { return wallTimeOf(facade, {.second = ut}).second; }
    qint64 utOf(qint64 local) { return utMomentOfWall(facade, local).ut.second; }
    FixedClock clock;
    FixedZoneSource zone;
    TimeZoneFacade facade;
};

struct ZoneCase {
    const char* name;
    TimeZoneInformation record;
};

// Switches of a zone in [from, to): UT date values, autumn (clocks back) or spring.
std::vector<std::pair<double, bool>> switchesOf(const QTimeZone& tz, double fromUt, double toUt) {
    std::vector<std::pair<double, bool>> out;
    const auto toQt = [](double v) {
        return QDateTime(toQDateTime(v).date(), toQDateTime(v).time(), Qt::UTC);
    };
    for (const auto& t : tz.transitions(toQt(fromUt), toQt(toUt))) {
        const QDateTime at = t.atUtc;
        out.push_back({dateValueOf(at.date().year(), at.date().month(), at.date().day(),
                                   at.time().hour(), at.time().minute(), at.time().second()),
                       t.daylightTimeOffset == 0});
    }
    return out;
}

// A first day from which a year of changes includes one inside a repeated autumn hour.
QDate yearWithARepeatedHourChange(const QTimeZone& tz) {
    for (int year = 2025; year <= 2045; ++year) {
        for (const auto& [at, autumn] : switchesOf(tz, dateValueOf(year, 1, 1, 0, 0, 0),
                                                   dateValueOf(year + 1, 1, 1, 0, 0, 0))) {
            if (!autumn) continue;
            for (Event event : {Event::SignChange, Event::NakshatraChange, Event::PhaseEnd}) {
                const double from = at - kHour;
                const double c = dateValueOfJd(crossingOf(
                    event, nextRangeStartOf(event, endValueAt(event, jdOfDateValue(from))),
                    jdOfDateValue(from)));
                if (c < at + kHour) return toQDateTime(at).date().addDays(-200);
            }
        }
    }
    return {};
}

// The library's reference moments of one kind in [fromUt, toUt): for the Moon the crossing of the
// first arcsecond of each next range, for the phase the bisected elongation.
std::vector<double> referenceChanges(Event event, double fromUt, double toUt) {
    std::vector<double> out;
    double jd = jdOfDateValue(fromUt) - kSecond;
    std::int32_t end = endValueAt(event, jd);
    for (;;) {
        const double c = crossingOf(event, nextRangeStartOf(event, end), jd);
        if (c >= jdOfDateValue(toUt)) return out;
        out.push_back(c);
        end = nextTargetOf(event, end);
        jd = c + kSecond;
    }
}

// How far a change may lie from the first whole second after the exact crossing: for the Moon
// only the rounding of Julian days, for the elongation (two values cut to whole arcseconds)
// up to as many seconds as it needs for one arcsecond, and one more.
double allowedSeconds(Event event, double jdCrossing) {
    if (event != Event::PhaseEnd) return 0.001;
    return 1.0 + 3600.0 / elongationSpeedArcsecPerHour(jdCrossing) + 0.001;
}

TEST(MoonCalendar, AYearInThreeZonesAgreesWithTheLibraryAndThePass) {
    ScopedLocale german(kd::test::german());
    const ZoneCase zones[] = {{"Europe/Berlin", berlinRecord()},
                              {"America/New_York", newYorkRecord()},
                              {"Australia/Sydney", sydneyRecord()}};
    int inRepeatedHour = 0;
    int nearSpringSwitch = 0;
    for (const ZoneCase& zc : zones) {
        SCOPED_TRACE(zc.name);
        const QTimeZone tz(zc.name);
        ASSERT_TRUE(tz.isValid());
        const QDate first = yearWithARepeatedHourChange(tz);
        ASSERT_TRUE(first.isValid());
        ZoneRig zone(zc.record);
        const qint64 firstLocal =
            daysFromCivil(first.year(), first.month(), first.day()) * kSecondsPerDay;
        const qint64 fromUt = zone.utOf(firstLocal);
        const qint64 toUt = zone.utOf(firstLocal + 365 * kSecondsPerDay);
        EXPECT_NEAR(fromSeconds(fromUt), utOfLocal(fromSeconds(firstLocal), tz), 0.5 * kSecond);

        const MoonCalendar calendar =
            calendarOf({.fromUt = fromUt, .toUt = toUt, .kinds = defaultCalendarKinds()}, {},
                       [&](qint64 ut) { return zone.localOf(ut); });
        ASSERT_TRUE(calendar.complete) << calendar.error.toStdString();
        ASSERT_GT(calendar.entries.size(), 800u);

        std::map<EventKind, std::vector<const CalendarEntry*>> byKind;
        for (size_t i = 0; i < calendar.entries.size(); ++i) {
            const CalendarEntry& c = calendar.entries[i];
            if (i > 0) EXPECT_LE(calendar.entries[i - 1].event.start, c.event.start);
            EXPECT_GE(c.event.start, fromUt);
            EXPECT_LT(c.event.start, toUt);
            byKind[c.event.kind].push_back(&c);
            // The wall clock as the tz database reads it.
            const double ut = fromSeconds(c.event.start);
            EXPECT_NEAR(fromSeconds(c.localStart), localOfUt(ut, tz), 0.5 * kSecond)
                << describe(ut);
        }
        for (const auto& [at, autumn] : switchesOf(tz, fromSeconds(fromUt), fromSeconds(toUt))) {
            for (const CalendarEntry& c : calendar.entries) {
                const double ut = fromSeconds(c.event.start);
                if (autumn && ut >= at - kHour && ut < at + kHour) ++inRepeatedHour;
                if (!autumn && ut >= at - kHour && ut < at + kHour) ++nearSpringSwitch;
            }
        }

        for (const EventKind kind : {EventKind::Sign, EventKind::Nakshatra, EventKind::Phase}) {
            const Event event = eventOf(kind);
            const std::vector<double> reference =
                referenceChanges(event, fromSeconds(fromUt), fromSeconds(toUt));
            const std::vector<const CalendarEntry*>& found = byKind[kind];
            ASSERT_EQ(found.size(), reference.size()) << "changes of kind " << int(kind);
            for (size_t i = 0; i < found.size(); ++i) {
                const double jdFound = jdOfDateValue(fromSeconds(found[i]->event.start));
                // The angle text rounds to 0.0001 arcseconds, so the window may show the next
                // value up to 0.0002 s before the exact crossing (2033-02-28 16:30:43 UT: the
                // sidereal Moon reads 306°40'01.0000" while still a hair short of it).
                const double firstSecondAfter =
                    std::ceil(dateValueOfJd(reference[i]) / kSecond - 0.0002) * kSecond;
                EXPECT_LE(std::fabs((jdFound - jdOfDateValue(firstSecondAfter)) / kSecond),
                          allowedSeconds(event, reference[i]))
                    << describe(fromSeconds(found[i]->event.start));
            }
        }
        // The pass is the judge: at each change it shows the new value, a second earlier the old
        // one. (Checked in one zone: the UT moments do not depend on the zone.)
        if (std::string(zc.name) != "Europe/Berlin") continue;
        std::map<EventKind, std::int32_t> target;
        for (const CalendarEntry& c : calendar.entries) {
            const Event event = eventOf(c.event.kind);
            const double jd = jdOfDateValue(fromSeconds(c.event.start));
            const std::int32_t before =
                target.count(c.event.kind) ? target[c.event.kind] : endValueAt(event, jd - kSecond);
            EXPECT_TRUE(passShowsNext(event, before, jd)) << describe(fromSeconds(c.event.start));
            EXPECT_FALSE(passShowsNext(event, before, jd - kSecond))
                << describe(fromSeconds(c.event.start));
            target[c.event.kind] = nextTargetOf(event, before);
            EXPECT_FALSE(moonChangeName(c.event.kind, c.event.index).isEmpty());
        }
    }
    EXPECT_GE(inRepeatedHour, 3) << "each zone's year has a change in a repeated hour";
    std::printf("[ calendar ] %d changes in repeated hours, %d within an hour of a spring switch\n",
                inRepeatedHour, nearSpringSwitch);
}

// Around the spring switches from 2025 to 2045: changes in the hour on either side of the gap
// read on the clock as the tz database reads them, never inside the skipped hour.
TEST(MoonCalendar, ChangesBesideTheSpringGap) {
    ScopedLocale german(kd::test::german());
    const ZoneCase zones[] = {{"Europe/Berlin", berlinRecord()},
                              {"America/New_York", newYorkRecord()},
                              {"Australia/Sydney", sydneyRecord()}};
    int beside = 0;
    for (const ZoneCase& zc : zones) {
        SCOPED_TRACE(zc.name);
        const QTimeZone tz(zc.name);
        ZoneRig zone(zc.record);
        for (int year = 2025; year <= 2045; ++year) {
            for (const auto& [at, autumn] : switchesOf(tz, dateValueOf(year, 1, 1, 0, 0, 0),
                                                       dateValueOf(year + 1, 1, 1, 0, 0, 0))) {
                if (autumn) continue;
                const qint64 from = toSeconds(at) - 3600;
                const MoonCalendar calendar = calendarOf(
                    {.fromUt = from, .toUt = toSeconds(at) + 3600, .kinds = defaultCalendarKinds()},
                    {}, [&](qint64 ut) { return zone.localOf(ut); });
                ASSERT_TRUE(calendar.complete);
                for (const CalendarEntry& c : calendar.entries) {
                    ++beside;
                    const double ut = fromSeconds(c.event.start);
                    EXPECT_NEAR(fromSeconds(c.localStart), localOfUt(ut, tz), 0.5 * kSecond)
                        << describe(ut);
                    // The skipped hour: the hour of local standard time after the switch.
                    const double gapStart = localOfUt(at - kSecond, tz) + kSecond;
                    const double local = fromSeconds(c.localStart);
                    EXPECT_FALSE(local >= gapStart && local < gapStart + kHour) << describe(local);
                    const double jd = jdOfDateValue(ut);
                    const Event event = eventOf(c.event.kind);
                    const std::int32_t before = endValueAt(event, jd - kSecond);
                    EXPECT_TRUE(passShowsNext(event, before, jd)) << describe(ut);
                }
            }
        }
    }
    EXPECT_GE(beside, 3) << "too few changes beside a spring gap";
    std::printf("[ spring ] %d changes within an hour of a spring switch\n", beside);
}

// The calendar and the window's searches name the same seconds: searches from random moments
// announce the calendar's next change of their kind.
TEST(MoonCalendar, AgreesWithTheWindowsSearchesAtRandomMoments) {
    ScopedLocale german(kd::test::german());
    std::mt19937 random(20270101);
    std::uniform_real_distribution<double> day(dateValueOf(2025, 1, 1, 0, 0, 0),
                                               dateValueOf(2045, 1, 1, 0, 0, 0));
    ZoneRig zone(berlinRecord());
    for (int i = 0; i < 12; ++i) {
        const double startLocal = std::round(day(random) / kSecond) * kSecond;
        const qint64 fromUt = zone.utOf(toSeconds(startLocal));
        const MoonCalendar calendar = calendarOf({.fromUt = fromUt + 1,
                                                  .toUt = fromUt + 3 * kSecondsPerDay,
                                                  .kinds = defaultCalendarKinds()},
                                                 {}, [&](qint64 ut) { return zone.localOf(ut); });
        ASSERT_TRUE(calendar.complete);
        for (const EventKind kind : {EventKind::Sign, EventKind::Nakshatra, EventKind::Phase}) {
            const Event event = eventOf(kind);
            SearchRig rig(startLocal, berlinRecord());
            rig.run(event, endValueAt(event, jdOfDateValue(fromSeconds(fromUt))));
            const CalendarEntry* next = nullptr;
            for (const CalendarEntry& c : calendar.entries) {
                if (c.event.kind == kind) {
                    next = &c;
                    break;
                }
            }
            if (!next) continue;  // a sign may last beyond the three days
            EXPECT_EQ(toSeconds(utDateValueOf(rig.foundUt)), next->event.start)
                << describe(startLocal);
            EXPECT_EQ(rig.foundLocalSecond, next->localStart) << describe(startLocal);
        }
    }
}

// Names as the window writes them, without leading blanks.
TEST(MoonCalendar, NamesAsTheWindowWritesThem) {
    const struct {
        EventKind kind;
        int index;
        const char* name;
    } cases[] = {
        {EventKind::Sign, 1, "Widder"},
        {EventKind::Sign, 12, "Fische"},
        {EventKind::Nakshatra, 2, "2. Bharani"},
        {EventKind::Nakshatra, 27, "27. Revathi"},
        {EventKind::Phase, 1, "1. zunehmende"},
        {EventKind::Phase, 15, "Vollmond"},
        {EventKind::Phase, 16, "1.abnehmende"},
        {EventKind::Phase, 30, "Neumond"},
        {EventKind::Phase, 31, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moonChangeName(c.kind, c.index), QString::fromUtf8(c.name));
}

// One mapping names a change for the window, the JSON and the calendar: the name, the title of
// an event (the Moon "in" a sign with its article, the exact new and full moon), the category
// and the machine key; a window label names the same step.
TEST(MoonCalendar, OneMappingGivesEveryTextOfAChange) {
    const struct {
        EventKind kind;
        int index;
        const char* key;
        const char* category;
        const char* name;
        const char* summary;
    } cases[] = {
        {EventKind::Sign, 3, "sign", "Mondzeichen", "Zwillinge", "Mond in den Zwillingen"},
        {EventKind::Sign, 5, "sign", "Mondzeichen", "Löwe", "Mond im Löwen"},
        {EventKind::Nakshatra, 2, "nakshatra", "Nakshatra", "2. Bharani", "Nakshatra 2. Bharani"},
        {EventKind::Phase, 1, "phase", "Mondphase", "1. zunehmende", "Neumond exakt"},
        {EventKind::Phase, 16, "phase", "Mondphase", "1.abnehmende", "Vollmond exakt"},
        {EventKind::Phase, 20, "phase", "Mondphase", "5. abnehmende", "5. abnehmende"},
        {EventKind::Sign, 13, "sign", "Mondzeichen", "", ""},
    };
    for (const auto& c : cases) {
        const MoonChangeTexts texts = moonChangeTexts(c.kind, c.index);
        EXPECT_EQ(eventKindInfo(c.kind).key, c.key) << c.name;
        EXPECT_EQ(eventKindGermanName(c.kind), QString::fromUtf8(c.category)) << c.name;
        EXPECT_EQ(texts.name, QString::fromUtf8(c.name));
        EXPECT_EQ(texts.summary, QString::fromUtf8(c.summary));
    }
    // The window's phase label at the first arcsecond of step 20 names the same step.
    EXPECT_EQ(lunarPhaseOf(19 * 43200 + 1)->name.trimmed(),
              moonChangeTexts(EventKind::Phase, 20).name);
}

}  // namespace
}  // namespace kd::test

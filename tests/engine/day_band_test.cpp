// The day's picture holds the almanac's own seconds: the band from sunrise to the next sunrise
// against swetest -rise (its figures written here), the planetary hours as the almanac's list,
// the Moon's rises and sets inside the band, and the polar days at Tromsø drawn from midnight.

#include "engine/day_band.h"
#include "engine/day_course.h"
#include "engine/polar_light.h"
#include "ephemeris/swe_api.h"
#include "tests/common/system_zone.h"
#include "tests/common/test_support.h"
#include "timebase/date_value.h"
#include "timebase/tz_zone_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace kd::test {
namespace {

using kd::test::ScopedTz;

// A UT moment as swetest prints it, in seconds since 1899-12-30 00:00 UT.
double utOf(int year, int month, int day, int hour, int minute, double second) {
    return double(daysFromCivil(year, month, day) * kSecondsPerDay) + hour * 3600.0 +
           minute * 60.0 + second;
}

// A whole second the program keeps for swetest's moment (printed to a tenth): the first whole
// second at or after it.
void expectSecondOf(qint64 second, double swetest) {
    EXPECT_GE(double(second), swetest - 0.05) << second << " vs " << qint64(swetest);
    EXPECT_LT(double(second), swetest + 1.05) << second << " vs " << qint64(swetest);
}

class DayBandTest : public testing::Test {
  protected:
    void SetUp() override { swe::setEphePath(swe::epheFolder()); }

    ScopedLocale german_{german()};
    AppState state_;
    FixedClock clock_{makeDateValue(2026, 3, 15, 14, 30, 5)};
    TzZoneSource source_;
    TimeZoneFacade zone_{source_, clock_};
    CalculationOptions options_;
    AlmanacSettings almanacSettings_;
    DayCourse course_{state_, clock_, zone_, options_, almanacSettings_};
};

std::vector<DayBandSegment> inRow(const DayBand& band, DayBandRow row) {
    std::vector<DayBandSegment> out;
    for (const DayBandSegment& s : band.segments)
        if (s.row == row) out.push_back(s);
    return out;
}

// Sunday 2026-03-15 at Hamburg. swetest -rise -b15.3.2026 -geopos9.99,53.55,0 -n2: sunrise
// 05:34:57.8 UT, sunset 17:23:56.0, next sunrise 16.03. 05:32:32.7; with -p1: moonrise 04:37:18.9
// (before sunrise, outside the band), moonset 12:48:21.5, next moonrise 16.03. 04:51:48.7 (after
// midnight, before the next sunrise), next moonset 16.03. 14:12:05.1 (outside).
TEST_F(DayBandTest, HamburgBandIsTheAlmanacsDayFromSunriseToSunrise) {
    ScopedTz tz("Europe/Berlin");
    state_.location = {53.55, 9.99};
    const DayBand band = course_.view().band;
    const Almanac a = almanacOfDay(options_, state_.location, zone_, 2026, 3, 15);
    ASSERT_TRUE(a.ok) << a.error.toStdString();
    ASSERT_TRUE(band.fromSunrise);
    EXPECT_TRUE(band.note.isEmpty()) << band.note.toStdString();

    expectSecondOf(band.start, utOf(2026, 3, 15, 5, 34, 57.8));
    expectSecondOf(band.end, utOf(2026, 3, 16, 5, 32, 32.7));
    EXPECT_EQ(band.start, *a.sun.rise);

    const std::vector<DayBandSegment> light = inRow(band, DayBandRow::light);
    ASSERT_EQ(light.size(), 2u);
    EXPECT_EQ(light[0].kind, DayBandKind::day);
    EXPECT_EQ(light[0].start, band.start);
    EXPECT_EQ(light[0].end, *a.sun.set);
    expectSecondOf(light[0].end, utOf(2026, 3, 15, 17, 23, 56.0));
    EXPECT_EQ(light[1].kind, DayBandKind::night);
    EXPECT_EQ(light[1].start, light[0].end);
    EXPECT_EQ(light[1].end, band.end);

    // The hours are the almanac's, one after the other across the band; Sunday's first hour is
    // the Sun's, and the night's first is Jupiter's (twelve steps on in the Chaldean order).
    const std::vector<DayBandSegment> hours = inRow(band, DayBandRow::planetaryHours);
    ASSERT_EQ(hours.size(), 24u);
    for (size_t i = 0; i < hours.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hours[i].kind, DayBandKind::planetaryHour);
        EXPECT_EQ(hours[i].start, a.planetaryHours[i].start);
        EXPECT_EQ(hours[i].end, a.planetaryHours[i].end);
        EXPECT_EQ(hours[i].ruler, a.planetaryHours[i].ruler);
        EXPECT_EQ(hours[i].start, i == 0 ? band.start : hours[i - 1].end);
    }
    EXPECT_EQ(hours.back().end, band.end);
    EXPECT_EQ(hours[0].label, QStringLiteral("1. Tagstunde Sonne"));
    EXPECT_EQ(hours[12].label, QStringLiteral("1. Nachtstunde Jupiter"));
    EXPECT_EQ(hours[12].start, *a.sun.set);

    // The muhurta's windows from the same sunrise and sunset: the day in eight parts, Sunday's
    // Rahu kalam the 8th, Yamaganda the 5th, Gulika kalam the 7th; Abhijit the 8th of fifteen.
    // The choghadiya: the day's and the night's eight, Sunday's day from Udveg a step on each,
    // its night from Shubh two steps back each.
    const double rise = utOf(2026, 3, 15, 5, 34, 57.8);
    const double set = utOf(2026, 3, 15, 17, 23, 56.0);
    const double nextRise = utOf(2026, 3, 16, 5, 32, 32.7);
    const double part = (set - rise) / 8;
    const struct {
        DayBandRow row;
        DayBandKind kind;
        double start;
        double end;
    } windows[] = {
        {DayBandRow::kalam, DayBandKind::rahuKalam, rise + 7 * part, set},
        {DayBandRow::kalam, DayBandKind::yamaganda, rise + 4 * part, rise + 5 * part},
        {DayBandRow::kalam, DayBandKind::gulikaKalam, rise + 6 * part, rise + 7 * part},
        {DayBandRow::abhijit, DayBandKind::abhijit, rise + (set - rise) * 7 / 15,
         rise + (set - rise) * 8 / 15},
    };
    ASSERT_TRUE(a.muhurta);
    EXPECT_EQ(inRow(band, DayBandRow::kalam).size(), 3u);
    for (const auto& w : windows) {
        SCOPED_TRACE(int(w.kind));
        const DayBandSegment* s = dayBandSegmentAt(band, w.row, qint64(w.start) + 2);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->kind, w.kind);
        expectSecondOf(s->start, w.start);
        expectSecondOf(s->end, w.end);
    }
    const char* names[] = {"Udveg", "Char",  "Labh", "Amrit", "Kaal", "Shubh", "Rog",   "Udveg",
                           "Shubh", "Amrit", "Char", "Rog",   "Kaal", "Labh",  "Udveg", "Shubh"};
    const std::vector<DayBandSegment> choghadiya = inRow(band, DayBandRow::choghadiya);
    ASSERT_EQ(choghadiya.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const double from = i < 8 ? rise : set;
        const double to = i < 8 ? set : nextRise;
        expectSecondOf(choghadiya[i].start, from + (to - from) * double(i % 8) / 8);
        expectSecondOf(choghadiya[i].end, from + (to - from) * double(i % 8 + 1) / 8);
        EXPECT_EQ(choghadiya[i].start, a.muhurta->choghadiya[i].start);
        EXPECT_EQ(choghadiya[i].end, a.muhurta->choghadiya[i].end);
        EXPECT_EQ(choghadiya[i].label, QLatin1String(names[i]));
        EXPECT_NE(choghadiya[i].auspicious,
                  QStringLiteral("UdvegKaalRog").contains(QLatin1String(names[i])));
    }

    struct Expected {
        DayBandMarkKind kind;
        double swetest;
    };
    const Expected marks[] = {
        {DayBandMarkKind::sunrise, utOf(2026, 3, 15, 5, 34, 57.8)},
        {DayBandMarkKind::moonset, utOf(2026, 3, 15, 12, 48, 21.5)},
        {DayBandMarkKind::sunset, utOf(2026, 3, 15, 17, 23, 56.0)},
        {DayBandMarkKind::moonrise, utOf(2026, 3, 16, 4, 51, 48.7)},
        {DayBandMarkKind::sunrise, utOf(2026, 3, 16, 5, 32, 32.7)},
    };
    ASSERT_EQ(band.marks.size(), std::size(marks));
    for (size_t i = 0; i < std::size(marks); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(band.marks[i].kind, marks[i].kind);
        expectSecondOf(band.marks[i].at, marks[i].swetest);
    }
    EXPECT_EQ(band.marks[1].at, *a.moon.set);
}

// Before sunrise the moment still lies in the day that began at the sunrise before; from
// sunrise on in the new one.
TEST_F(DayBandTest, BeforeSunriseTheBandIsTheDayBefore) {
    ScopedTz tz("Europe/Berlin");
    state_.location = {53.55, 9.99};
    const DayBand sunday = course_.view().band;
    clock_.set(makeDateValue(2026, 3, 16, 6, 30, 0));  // 05:30 UT, 3 minutes before sunrise
    const DayCourseView early = course_.view();
    EXPECT_TRUE(early.heading.contains(QStringLiteral("16.03.2026")));
    EXPECT_EQ(early.band, sunday);
    clock_.set(makeDateValue(2026, 3, 16, 6, 33, 0));  // 05:33 UT, just after it
    const DayBand monday = course_.view().band;
    EXPECT_EQ(monday.start, sunday.end);
    EXPECT_EQ(inRow(monday, DayBandRow::planetaryHours).front().label,
              QStringLiteral("1. Tagstunde Mond"));
}

// Tromsø (69.65 N, 18.96 E) on 2026-06-16 and 2026-12-16: no sunrise or sunset, so the band is
// the local day, all day or all night, and says why it has no hours. swetest -rise -p1 from the
// local midnight: in June the Moon neither rises nor sets (12 to 17 June), in December it rises
// 10:50:26.6 UT and sets 22:12:29.0.
TEST_F(DayBandTest, TromsoPolarDayAndNightAreDrawnFromMidnightAndSaidSo) {
    ScopedTz tz("Europe/Oslo");
    state_.location = {69.65, 18.96};
    struct Mark {
        DayBandMarkKind kind;
        double swetest;
    };
    const struct {
        int month;
        DayBandKind light;
        const char* said;
        std::vector<Mark> marks;
    } days[] = {
        {6, DayBandKind::day, "Polartag", {}},
        {12,
         DayBandKind::night,
         "Polarnacht",
         {{DayBandMarkKind::moonrise, utOf(2026, 12, 16, 10, 50, 26.6)},
          {DayBandMarkKind::moonset, utOf(2026, 12, 16, 22, 12, 29.0)}}},
    };
    for (const auto& d : days) {
        SCOPED_TRACE(d.month);
        clock_.set(makeDateValue(2026, d.month, 16, 12, 0, 0));
        const DayBand band = course_.view().band;
        const Almanac a = almanacOfDay(options_, state_.location, zone_, 2026, d.month, 16);
        ASSERT_TRUE(a.ok);
        EXPECT_FALSE(band.fromSunrise);
        EXPECT_EQ(band.start, a.dayStart);
        EXPECT_EQ(band.end, a.dayEnd);
        const std::vector<DayBandSegment> light = inRow(band, DayBandRow::light);
        ASSERT_EQ(light.size(), 1u);
        EXPECT_EQ(light[0].kind, d.light);
        EXPECT_EQ(light[0].start, band.start);
        EXPECT_EQ(light[0].end, band.end);
        EXPECT_EQ(band.segments.size(), 1u) << "no hours, choghadiya or kalam";
        EXPECT_TRUE(band.note.contains(QLatin1String(d.said))) << band.note.toStdString();
        ASSERT_EQ(band.marks.size(), d.marks.size());
        for (size_t i = 0; i < d.marks.size(); ++i) {
            EXPECT_EQ(band.marks[i].kind, d.marks[i].kind);
            expectSecondOf(band.marks[i].at, d.marks[i].swetest);
        }
    }
}

// Polar day or night on either side of the Equator: the Sun stays up in the summer of the
// place's hemisphere.
TEST(PolarLight, StaysOnTheSideOfTheSummerPole) {
    swe::setEphePath(swe::epheFolder());
    const struct {
        const char* place;
        GeoPosition position;
        int month;
        bool up;
    } cases[] = {
        {"Tromsø in June", {69.65, 18.96}, 6, true},
        {"Tromsø in December", {69.65, 18.96}, 12, false},
        {"McMurdo in June", {-77.85, 166.67}, 6, false},
        {"McMurdo in December", {-77.85, 166.67}, 12, true},
        {"Near the North Pole a week after the March equinox", {89.9, 0}, 3, true},
        {"Near the South Pole then", {-89.9, 0}, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        const int day = c.month == 3 ? 27 : 16;
        const PolarLight light =
            polarLightAt(c.position, daysFromCivil(2026, c.month, day) * kSecondsPerDay + 43200);
        ASSERT_TRUE(light.ok) << light.error.toStdString();
        EXPECT_EQ(light.sunUp, c.up);
    }
}

// Hovering a segment tells its name and its local times, with the date for a time past the
// local midnight; in Hamburg (CET) the first day hour runs 06:34:58 – 07:34:03 (sunrise and sunset
// as above, the day in twelve).
TEST_F(DayBandTest, HoverTextNamesTheSegmentAndItsLocalTimes) {
    ScopedTz tz("Europe/Berlin");
    state_.location = {53.55, 9.99};
    const DayBand band = course_.view().band;
    const std::vector<DayBandSegment> hours = inRow(band, DayBandRow::planetaryHours);
    ASSERT_EQ(hours.size(), 24u);
    EXPECT_EQ(dayBandSegmentText(band, hours[0], zone_),
              QStringLiteral("1. Tagstunde Sonne\n06:34:58 – 07:34:03"));
    // The last night hour: from sunset 17:23:56.0 UT to sunrise 05:32:32.7 UT in twelve, its
    // start 11/12 of the way, 04:31:49.6 UT.
    EXPECT_EQ(dayBandSegmentText(band, hours[23], zone_),
              QStringLiteral("12. Nachtstunde Merkur\n16.03. 05:31:50 – 16.03. 06:32:33"));
}

// Both switch days in Berlin: the Saturday's band runs over the switch night, and its last hour
// reads in the clock time after the switch. swetest -rise -p0 at Hamburg: 28.03. sunrise
// 05:03:22.3 UT, sunset 17:47:55.6, 29.03. sunrise 05:00:56.6 (07:00:57 CEST), the last night
// hour from 11/12 of the night, 04:04:51.5 UT (06:04:52 CEST); 24.10. sunrise 06:03:54.4 UT,
// sunset 16:03:44.4, 25.10. sunrise 06:05:48.2 (07:05:49 CET), the last hour from 04:55:37.9 UT
// (05:55:38 CET). A Saturday's last night hour is Mars's.
TEST_F(DayBandTest, SwitchNightsReadInTheClockTimeAfterTheSwitch) {
    ScopedTz tz("Europe/Berlin");
    state_.location = {53.55, 9.99};
    const struct {
        int month;
        int day;
        double rise;
        double nextRise;
        const char* lastHour;
    } days[] = {
        {3, 28, utOf(2026, 3, 28, 5, 3, 22.3), utOf(2026, 3, 29, 5, 0, 56.6),
         "12. Nachtstunde Mars\n29.03. 06:04:52 – 29.03. 07:00:57"},
        {10, 24, utOf(2026, 10, 24, 6, 3, 54.4), utOf(2026, 10, 25, 6, 5, 48.2),
         "12. Nachtstunde Mars\n25.10. 05:55:38 – 25.10. 07:05:49"},
    };
    for (const auto& d : days) {
        SCOPED_TRACE(d.month);
        clock_.set(makeDateValue(2026, d.month, d.day, 12, 0, 0));
        const DayBand band = course_.view().band;
        ASSERT_TRUE(band.fromSunrise);
        expectSecondOf(band.start, d.rise);
        expectSecondOf(band.end, d.nextRise);
        const std::vector<DayBandSegment> hours = inRow(band, DayBandRow::planetaryHours);
        ASSERT_EQ(hours.size(), 24u);
        EXPECT_EQ(dayBandSegmentText(band, hours.back(), zone_), QString::fromUtf8(d.lastHour));
    }
}

// The muhurta's windows and choghadiya keep their own seconds and rows; a moment names the
// segment whose [start, end) holds it, so a shared boundary belongs to the later one.
TEST(DayBandModel, WindowsAndChoghadiyaKeepTheirSecondsAndRows) {
    ScopedLocale german_{german()};
    Almanac a;
    a.ok = true;
    for (int i = 0; i < 24; ++i)
        a.planetaryHours.push_back({1000 + i * 100, 1100 + i * 100, Body::sonne});
    MuhurtaDay m;
    m.rahuKalam = {1450, 1600};
    m.abhijit = {1560, 1640};  // overlaps Rahu kalam
    m.choghadiya[0] = {1000, 1150, Choghadiya::udveg, true};
    m.choghadiya[1] = {1150, 1300, Choghadiya::amrit, true};
    a.muhurta = m;
    DayBandInput input;
    input.day = &a;
    const DayBand band = dayBandOf(input);

    const DayBandSegment* rahu = dayBandSegmentAt(band, DayBandRow::kalam, 1580);
    const DayBandSegment* abhijit = dayBandSegmentAt(band, DayBandRow::abhijit, 1580);
    ASSERT_TRUE(rahu && abhijit);
    EXPECT_EQ(rahu->kind, DayBandKind::rahuKalam);
    EXPECT_EQ(rahu->start, 1450);
    EXPECT_EQ(rahu->end, 1600);
    EXPECT_EQ(abhijit->kind, DayBandKind::abhijit);
    EXPECT_EQ(dayBandSegmentAt(band, DayBandRow::kalam, 1600), nullptr);

    const DayBandSegment* first = dayBandSegmentAt(band, DayBandRow::choghadiya, 1149);
    const DayBandSegment* second = dayBandSegmentAt(band, DayBandRow::choghadiya, 1150);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->label, QStringLiteral("Udveg"));
    EXPECT_FALSE(first->auspicious);
    EXPECT_EQ(second->label, QStringLiteral("Amrit"));
    EXPECT_TRUE(second->auspicious);
    EXPECT_EQ(second->end, 1300);
}

}  // namespace
}  // namespace kd::test

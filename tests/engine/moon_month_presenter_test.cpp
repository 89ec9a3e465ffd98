// The "Mondkalender" window's presenter: which month it shows and when it computes again.
#include <gtest/gtest.h>

#include "engine/moon_month_presenter.h"
#include "ephemeris/swe_api.h"
#include "tests/common/zones.h"
#include "timebase/date_value.h"
#include "timebase/zone_record.h"

#include <vector>

namespace kd {
namespace {

struct RecordingMonthView : MoonMonthView {
    void showMonth(const MoonMonth& month) override { shown.push_back(month); }
    std::vector<MoonMonth> shown;
};

class MoonMonthPresenterTest : public testing::Test {
  protected:
    void SetUp() override {
        swe::setEphePath(swe::epheFolder());
        state.location = {53.55, 9.99};
        state.currentLocation.Name = QStringLiteral("Hamburg");
    }
    AppState state;
    FixedZoneSource zone{test::berlinRecord()};
    // Late on New Year's Eve: the next local day is in another month and year.
    FixedClock clock{makeDateValue(2026, 12, 31, 23, 59, 58)};
    TimeZoneFacade facade{zone, clock};
    CalculationOptions options;
    RecordingMonthView view;
    MoonMonthPresenter presenter{state, clock, facade, options, view};
};

TEST_F(MoonMonthPresenterTest, StartsAtTodaysMonthAndStepsAcrossYears) {
    presenter.look();
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown.back().request.year, 2026);
    EXPECT_EQ(view.shown.back().request.month, 12);
    ASSERT_TRUE(view.shown.back().complete);
    EXPECT_TRUE(view.shown.back().days.back().today);
    EXPECT_EQ(view.shown.back().request.placeName, QStringLiteral("Hamburg"));

    presenter.step(1);
    EXPECT_EQ(view.shown.back().request.year, 2027);
    EXPECT_EQ(view.shown.back().request.month, 1);
    presenter.step(-13);
    EXPECT_EQ(view.shown.back().request.year, 2025);
    EXPECT_EQ(view.shown.back().request.month, 12);
    presenter.showToday();
    EXPECT_EQ(view.shown.back().request.year, 2026);
    EXPECT_EQ(view.shown.back().request.month, 12);
}

TEST_F(MoonMonthPresenterTest, ComputesAgainOnlyWhenSomethingItShowsChanged) {
    presenter.look();
    presenter.look();
    EXPECT_EQ(view.shown.size(), 1u);

    // The location moves: the eclipses seen and the page's place follow.
    state.location = {48.14, 11.58};
    presenter.look();
    ASSERT_EQ(view.shown.size(), 2u);
    EXPECT_EQ(view.shown.back().request.place, (GeoPosition{48.14, 11.58}));

    // Midnight passes: today's mark leaves December.
    clock.set(makeDateValue(2027, 1, 1, 0, 0, 1));
    presenter.look();
    ASSERT_EQ(view.shown.size(), 3u);
    for (const MoonMonthDay& day : view.shown.back().days) EXPECT_FALSE(day.today);

    options.ayanamsa = 3;
    presenter.look();
    EXPECT_EQ(view.shown.size(), 4u);
}

}  // namespace
}  // namespace kd

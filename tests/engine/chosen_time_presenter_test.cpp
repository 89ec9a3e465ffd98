#include "engine/chosen_time_presenter.h"

#include "base/recording_display.h"
#include "tests/common/test_support.h"
#include "tests/common/zones.h"
#include "timebase/chosen_time.h"
#include "timebase/date_value.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

// The chosen moment's daylight-saving verdict as the main window shows it, stepped across
// Berlin's spring change of 2026 (29 March, 02:00 CET becomes 03:00 CEST).
TEST(ChosenTimePresenter, TheVerdictFollowsTheChosenMoment) {
    test::ScopedLocale german{test::german()};
    AppState state;
    RecordingDisplay display;
    FixedZoneSource zone{test::berlinRecord()};
    FixedClock clock{makeDateValue(2026, 3, 28, 12)};
    TimeZoneFacade facade{zone, clock};
    ChosenTimePresenter presenter{display};
    ChosenTime chosen{state, facade, clock, presenter};
    chosen.gmtPre();
    EXPECT_EQ(display.text("lblCurrentTimezone2"), QStringLiteral("Nein"));
    chosen.vorTag();
    EXPECT_EQ(display.text("lblCurrentTimezone2"), QStringLiteral("Ja"));
    zone.setRecord(test::sydneyRecord());  // 29 March: still summer time in Sydney
    chosen.vorMonat();                     // 29 April: standard time there
    EXPECT_EQ(display.text("lblCurrentTimezone2"), QStringLiteral("Normalzeit"));
}

}  // namespace
}  // namespace kd

#include "timebase/date_texts.h"

#include "tests/common/test_support.h"
#include "timebase/date_value.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

TEST(DateTexts, GermanShortDateLongTimeAndGeneralDate) {
    test::ScopedLocale german(test::german());
    const double v = makeDateValue(2026, 12, 16, 9, 5, 7);
    EXPECT_EQ(shortDateText(v), "16.12.2026");
    EXPECT_EQ(longTimeText(v), "09:05:07");
    EXPECT_EQ(generalDateText(v), "16.12.2026 09:05:07");
}

TEST(DateTexts, GeneralDateAtMidnightIsTheDateAlone) {
    test::ScopedLocale german(test::german());
    EXPECT_EQ(generalDateText(makeDateValue(2027, 1, 1)), "01.01.2027");
    EXPECT_EQ(generalDateText(makeDateValue(2027, 1, 1, 0, 0, 1)), "01.01.2027 00:00:01");
    EXPECT_EQ(longTimeText(makeDateValue(2027, 1, 1)), "00:00:00");
    // Half a second before midnight rounds to midnight.
    EXPECT_EQ(generalDateText(makeDateValue(2027, 1, 1) - 0.4 / 86400), "01.01.2027");
}

TEST(DateTexts, OtherLocalesKeepTheirOrderWithoutZoneName) {
    const double v = makeDateValue(2026, 12, 16, 21, 5, 7);
    {
        test::ScopedLocale english(test::english());
        EXPECT_EQ(shortDateText(v), "12/16/2026");
        EXPECT_EQ(longTimeText(v), "9:05:07 PM");
        EXPECT_EQ(generalDateText(v), "12/16/2026 9:05:07 PM");
    }
    {
        // Qt puts this zone name before the time.
        test::ScopedLocale chinese(QLocale(QLocale::Chinese, QLocale::China));
        EXPECT_EQ(longTimeText(v), "21:05:07");
        EXPECT_EQ(shortDateText(v), "2026/12/16");
    }
    {
        test::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
        EXPECT_EQ(generalDateText(v), "16/12/2026 21:05:07");
    }
}

TEST(DateTexts, FollowTheLocaleWhenItChanges) {
    const double v = makeDateValue(2026, 12, 16, 9, 5, 7);
    {
        test::ScopedLocale english(test::english());
        EXPECT_EQ(shortDateText(v), "12/16/2026");
    }
    test::ScopedLocale german(test::german());
    EXPECT_EQ(shortDateText(v), "16.12.2026");
}

}  // namespace
}  // namespace kd

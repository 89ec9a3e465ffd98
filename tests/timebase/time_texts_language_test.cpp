// The timebase's words in another language: the daylight-saving label and the "today"/"tomorrow"
// of the moon event labels follow the translator; with none they stay German.
#include "tests/common/table_translator.h"
#include "timebase/date_value.h"
#include "timebase/daylight_rules.h"
#include "timebase/when_text.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

test::TableTranslator englishExcerpt() {
    return {
        {"kd::DaylightSaving", "Ja", "Yes"},
        {"kd::DaylightSaving", "Nein", "No"},
        {"kd::DaylightSaving", "Normalzeit", "Standard time"},
        {"kd::WhenText", "heute %1", "today %1"},
        {"kd::WhenText", "morgen %1", "tomorrow %1"},
    };
}

TEST(TimeTextsLanguage, DaylightVerdicts) {
    const DaylightVerdict verdicts[] = {DaylightVerdict::Ja, DaylightVerdict::Nein,
                                        DaylightVerdict::Normalzeit};
    const char* german[] = {"Ja", "Nein", "Normalzeit"};
    const char* english[] = {"Yes", "No", "Standard time"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(verdictText(verdicts[i]), QString::fromUtf8(german[i]));
    const test::TableTranslator translator = englishExcerpt();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(verdictText(verdicts[i]), QString::fromUtf8(english[i]));
}

// The word changes, the time after it stays as the locale writes it; the day after tomorrow is a
// date with no word to translate.
TEST(TimeTextsLanguage, TodayAndTomorrowKeepTheirTime) {
    const qint64 now = 46372 * kSecondsPerDay + 8 * 3600;  // 2026-12-16 08:00 local
    const qint64 today = now + 3600 + 5 * 60 + 7;
    const qint64 tomorrow = today + kSecondsPerDay;
    const qint64 later = today + 2 * kSecondsPerDay;
    const QString germanToday = whenTextOf(today, now).value();
    const QString germanTomorrow = whenTextOf(tomorrow, now).value();
    const QString germanLater = whenTextOf(later, now).value();
    ASSERT_TRUE(germanToday.startsWith(QStringLiteral("heute "))) << germanToday.toStdString();
    ASSERT_TRUE(germanTomorrow.startsWith(QStringLiteral("morgen ")));

    const test::TableTranslator translator = englishExcerpt();
    EXPECT_EQ(whenTextOf(today, now).value(), QStringLiteral("today ") + germanToday.mid(6));
    EXPECT_EQ(whenTextOf(tomorrow, now).value(),
              QStringLiteral("tomorrow ") + germanTomorrow.mid(7));
    EXPECT_EQ(whenTextOf(later, now).value(), germanLater);
    EXPECT_FALSE(whenTextOf(now - kSecondsPerDay, now).has_value());
}

}  // namespace
}  // namespace kd

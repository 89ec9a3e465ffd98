#include "timebase/date_texts.h"

#include "tests/common/test_support.h"
#include "timebase/date_value.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

namespace kd {
namespace {

TEST(DateTexts, GermanShortDateLongTimeAndGeneralDate) {
    test::ScopedLocale german(test::german());
    const double v = makeDateValue(2026, 12, 16, 9, 5, 7);
    EXPECT_EQ(shortDateText(v), "16.12.2026");
    EXPECT_EQ(longTimeText(v), "09:05:07");
    EXPECT_EQ(generalDateText(v), "16.12.2026 09:05:07");
}

// Every field with and without its leading zero, in locales that write numbers only; the
// expected texts are those of date(1) for the same moments.
TEST(DateTexts, NumericFieldsOfEveryWidth) {
    struct Case {
        int year, month, day, hour, minute, second;
        const char* german;  // short date, long time
        const char* french;  // general date
        const char* spanish;
    };
    const Case cases[] = {
        {1000, 1, 2, 3, 4, 5, "02.01.1000 03:04:05", "02/01/1000 03:04:05", "2/1/1000 3:04:05"},
        {9999, 12, 31, 23, 59, 59, "31.12.9999 23:59:59", "31/12/9999 23:59:59",
         "31/12/9999 23:59:59"},
        {2026, 3, 9, 7, 8, 9, "09.03.2026 07:08:09", "09/03/2026 07:08:09", "9/3/2026 7:08:09"},
        {1950, 11, 20, 10, 0, 0, "20.11.1950 10:00:00", "20/11/1950 10:00:00",
         "20/11/1950 10:00:00"},
    };
    for (const Case& c : cases) {
        const double v = makeDateValue(c.year, c.month, c.day, c.hour, c.minute, c.second);
        SCOPED_TRACE(c.german);
        {
            test::ScopedLocale german(test::german());
            EXPECT_EQ(shortDateText(v) + QLatin1Char(' ') + longTimeText(v), c.german);
            EXPECT_EQ(generalDateText(v), c.german);
        }
        {
            test::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
            EXPECT_EQ(generalDateText(v), c.french);
        }
        {
            test::ScopedLocale spanish(QLocale(QLocale::Spanish, QLocale::Spain));
            EXPECT_EQ(shortDateText(v) + QLatin1Char(' ') + longTimeText(v), c.spanish);
        }
    }
    // Before the year 1000 the year keeps four digits, as Qt writes it.
    test::ScopedLocale german(test::german());
    EXPECT_EQ(generalDateText(makeDateValue(999, 12, 31, 23, 59, 59)),
              test::german().toString(QDate(999, 12, 31), QStringLiteral("dd.MM.yyyy")) +
                  QStringLiteral(" 23:59:59"));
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

// Qt's Persian long time is "H:mm:ss (t)": without the zone name the brackets go too, wherever
// they stand.
TEST(DateTexts, NoEmptyBracketsWhereTheZoneNameStood) {
    const double v = makeDateValue(2026, 12, 16, 21, 5, 7);
    for (const QLocale& locale :
         {QLocale(QLocale::Persian, QLocale::Iran), QLocale(QLocale::Pashto, QLocale::Afghanistan),
          QLocale(QLocale::Persian, QLocale::Afghanistan)}) {
        SCOPED_TRACE(locale.name().toStdString());
        test::ScopedLocale shown(locale);
        const QString time = longTimeText(v);
        EXPECT_FALSE(time.contains(QLatin1Char('('))) << time.toStdString();
        EXPECT_FALSE(time.contains(QLatin1Char(')'))) << time.toStdString();
        EXPECT_FALSE(time.endsWith(QLatin1Char(' '))) << time.toStdString();
        // The time itself stays, in the locale's digits: 21:05:07.
        EXPECT_EQ(time, locale.toString(QTime(21, 5, 7), QStringLiteral("H:mm:ss")));
        EXPECT_EQ(generalDateText(v), shortDateText(v) + QLatin1Char(' ') + time);
    }
}

TEST(DateTexts, DayAndMonthWithoutTheYearInTheLocalesOrder) {
    const double v = makeDateValue(2026, 12, 6, 21, 5, 7);
    const struct {
        QLocale locale;
        const char* text;
    } cases[] = {
        {test::german(), "06.12."},
        {test::english(), "12/6"},
        {QLocale(QLocale::French, QLocale::France), "06/12"},
        {QLocale(QLocale::Chinese, QLocale::China), "12/6"},
        {QLocale(QLocale::Lithuanian, QLocale::Lithuania), "12-06"},
        {QLocale(QLocale::Russian, QLocale::Russia), "06.12."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        test::ScopedLocale shown(c.locale);
        EXPECT_EQ(dayMonthText(v), QString::fromUtf8(c.text));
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

#include "engine/coordinate_text.h"

#include "tests/common/test_support.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

struct CoordinateCase {
    float degrees;
    float minutes;
    const char* hemisphere;
    const char* expected;  // nullptr: the box keeps its text
};

void PrintTo(const CoordinateCase& c, std::ostream* os) {
    *os << c.degrees << "deg " << c.minutes << "min " << c.hemisphere;
}

class CoordinateTextTest : public testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinateTextTest, LongitudeText) {
    const CoordinateCase& c = GetParam();
    const auto text = coordinateText(c.degrees, c.minutes, QString::fromUtf8(c.hemisphere),
                                     QStringLiteral("E"), QStringLiteral("W"));
    if (c.expected == nullptr) {
        EXPECT_FALSE(text.has_value()) << text.value_or(QString()).toStdString();
    } else {
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->toStdString(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hemispheres, CoordinateTextTest,
    testing::Values(CoordinateCase{9, 5, "E", "9.08"},  // 5/60 = 0.0833: cut, not rounded
                    CoordinateCase{74, 0, "W", "-74.00"},
                    CoordinateCase{9, 59, "E", "9.98"},     // 0.9833 cut to 98
                    CoordinateCase{0, 30, "W", "-0.50"},    // west of Greenwich below 1°
                    CoordinateCase{179, 3, "E", "179.05"},  // 3/60 = exactly 0.05
                    CoordinateCase{9, 57, "E", "9.95"},     // 57/60 = exactly 0.95
                    CoordinateCase{9, 5, "e", nullptr},     // letters are compared exactly
                    CoordinateCase{9, 5, "", nullptr}, CoordinateCase{9, 5, "N", nullptr},
                    CoordinateCase{9, 5, "E ", nullptr}));

TEST(CoordinateText, LatitudeSouthIsNegative) {
    const auto text =
        coordinateText(53, 30, QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("S"));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QStringLiteral("-53.50"));
}

TEST(CoordinateText, EveryWholeMinuteGivesItsCutHundredths) {
    for (int m = 0; m < 60; ++m) {
        const auto text = coordinateText(1, float(m), QStringLiteral("N"), QStringLiteral("N"),
                                         QStringLiteral("S"));
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, QStringLiteral("1.%1").arg(m * 100 / 60, 2, 10, QLatin1Char('0')))
            << "minutes " << m;
    }
}

TEST(CoordinateText, UsesPointWhateverTheLocale) {
    const test::ScopedLocale german(test::german());
    const auto text =
        coordinateText(9.5f, 30, QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("W"));
    ASSERT_TRUE(text.has_value());
    EXPECT_FALSE(text->contains(QLatin1Char(','))) << text->toStdString();
}

struct NumberCase {
    const char* text;
    double expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class LeadingNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberAtTheStart) {
    const NumberCase& c = GetParam();
    EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    testing::Values(NumberCase{"53.34", 53.34}, NumberCase{"9.59", 9.59},
                    NumberCase{"-74.00", -74.0}, NumberCase{"-53.50", -53.5},
                    NumberCase{"9.08abc", 9.08},  // stops at the first character that does not fit
                    NumberCase{"9,5", 9.0},       // the comma is not a decimal point here
                    NumberCase{"12.5.08", 12.5},  // a second point ends the number
                    NumberCase{"", 0.0}, NumberCase{"abc", 0.0}, NumberCase{"-", 0.0},
                    NumberCase{".", 0.0}, NumberCase{"-.", 0.0}, NumberCase{".5", 0.5},
                    NumberCase{"-.5", -0.5}, NumberCase{"7.", 7.0},
                    NumberCase{" 7", 0.0},  // a leading blank does not fit
                    NumberCase{"+7", 0.0},  // only "-" may lead
                    NumberCase{"--7", 0.0}, NumberCase{"1e5", 1.0},
                    NumberCase{"٣", 0.0}));  // only ASCII digits

TEST(LeadingNumber, IgnoresTheLocale) {
    const test::ScopedLocale german(test::german());
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("53.34")), 53.34);
}

TEST(FloatText, ShortestTextOfTheFloat) {
    const test::ScopedLocale german(test::german());
    EXPECT_EQ(floatText(9), QStringLiteral("9"));
    EXPECT_EQ(floatText(-74), QStringLiteral("-74"));
    EXPECT_EQ(floatText(53.34f), QStringLiteral("53,34"));  // not 53.340000152...
    EXPECT_EQ(floatText(0.1f, QLatin1Char('.')), QStringLiteral("0.1"));
    EXPECT_EQ(floatText(0.5f, QLatin1Char('.')), QStringLiteral("0.5"));
}

}  // namespace
}  // namespace kd

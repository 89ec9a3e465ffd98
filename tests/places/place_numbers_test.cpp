#include "places/place_numbers.h"
#include "tests/common/test_support.h"

#include <gtest/gtest.h>

#include <limits>

namespace kd {
namespace {

TEST(PlaceNumberText, GermanShortestTextOfTheFloat) {
    test::ScopedLocale locale(test::german());
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {5.5f, "5,5"},
        {1.0f, "1"},
        {-3.0f, "-3"},
        {5.75f, "5,75"},
        {0.1f, "0,1"},
        {-0.0f, "0"},
        {53.0f, "53"},
        {1234567.0f, "1234567"},
        {12.3456789f, "12,34568"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeNumberText(c.value), QString::fromUtf8(c.text)) << c.text;
}

TEST(PlaceNumberText, EnglishUsesAPoint) {
    test::ScopedLocale locale(test::english());
    EXPECT_EQ(placeNumberText(5.5f), "5.5");
    EXPECT_EQ(placeNumberText(1234567.0f), "1234567");  // no group separator
}

TEST(ReadTypedNumber, GermanReadsOnlyWhatIsANumber) {
    test::ScopedLocale locale(test::german());
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"5,5", 5.5f},
        {"-3", -3.0f},
        {" 2 ", 2.0f},
        {"0", 0.0f},
        {"5.5", std::nullopt},  // a German "5.5" is no number, not 55
        {"1.500", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"5,5x", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e50", std::nullopt},  // beyond a 32-bit float
        {"'; DROP TABLE Ortsdaten; --", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readTypedNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ReadStoredNumber, ReadsCellsOfEitherSeparatorAndCountsJunkAsZero) {
    for (const QLocale& l : {test::german(), test::english()}) {
        test::ScopedLocale locale(l);
        EXPECT_FLOAT_EQ(readStoredNumber("5,5"), 5.5f);
        EXPECT_FLOAT_EQ(readStoredNumber("5.5"), 5.5f);
        EXPECT_FLOAT_EQ(readStoredNumber("-10"), -10.0f);
        EXPECT_FLOAT_EQ(readStoredNumber(""), 0.0f);
        EXPECT_FLOAT_EQ(readStoredNumber("N"), 0.0f);
    }
}

}  // namespace
}  // namespace kd

/*
 * Tests the conversions between place numbers and text. placeNumberText shows a float for the
 * screen in the current locale. readTypedNumber reads what a user typed in that locale and accepts
 * only text that is wholly one finite float. storedNumberText and readStoredNumber handle the
 * database form, which is one ASCII form with a point in every locale, and reading it also takes a
 * comma. Each test sets the default locale through test::ScopedLocale for its body, so the same
 * call is checked under several locales.
 */
#include "places/place_numbers.h"
#include "tests/common/test_support.h"

#include <gtest/gtest.h>

#include <limits>

namespace kd {
namespace {

// The German form uses a comma and drops trailing zeros. -0 shows as "0". 1234567 shows without
// grouping or exponent. 12.3456789f shows with seven significant digits, "12,34568".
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
    // The streamed text names the failing case in the test output.
    for (const auto& c : cases)
        EXPECT_EQ(placeNumberText(c.value), QString::fromUtf8(c.text)) << c.text;
}

TEST(PlaceNumberText, EnglishUsesAPoint) {
    test::ScopedLocale locale(test::english());
    EXPECT_EQ(placeNumberText(5.5f), "5.5");
    // Only the decimal sign changes with the locale: large values get no thousands separator in
    // English either.
    EXPECT_EQ(placeNumberText(1234567.0f), "1234567");  // no group separator
}

// Surrounding spaces are allowed. Anything else around the number, a point in German text,
// non-finite words and values too large for a float all give nullopt rather than 0.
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
    // Comparing the optionals also checks that no value came back where nullopt is expected.
    for (const auto& c : cases)
        EXPECT_EQ(readTypedNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// A stored cell reads in the one stored form or with a comma (the shipped databases), in every
// locale; anything else is no number, never 0.
TEST(ReadStoredNumber, ReadsTheStoredFormAndCommaDecimalsAndRefusesTheRest) {
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"5,5", 5.5f},
        {"5.5", 5.5f},
        {"-10", -10.0f},
        {" 53 ", 53.0f},
        {"1e-05", 1e-05f},
        {"", std::nullopt},
        {"N", std::nullopt},
        {"abc", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1.000,5", std::nullopt},
        {"\u0665\u0663", std::nullopt},              // Arabic-Indic 53
        {"\u0665\u0663\u066b\u0665", std::nullopt},  // Arabic-Indic 53٫5
        {"\uff15\uff13", std::nullopt},              // full-width 53
        {"(Binärdaten)", std::nullopt},              // how a blob cell reads
        {"5 5", std::nullopt},
    };
    // The same table must give the same results under German, English and Egyptian Arabic. That
    // locale's own digits and decimal sign are refused too, so a stored cell never depends on the
    // machine's locale.
    for (const QLocale& l :
         {test::german(), test::english(), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        test::ScopedLocale locale(l);
        for (const auto& c : cases)
            EXPECT_EQ(readStoredNumber(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

// What is written to the databases is the same ASCII text in every locale and reads back.
TEST(StoredNumberText, IsOneFormInEveryLocale) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{53.5f, "53.5"}, {-3.0f, "-3"},           {5.75f, "5.75"},        {0.0f, "0"},
                 {-0.0f, "0"},    {1234567.0f, "1234567"}, {12.34567f, "12.34567"}};
    // Hindi and Persian join the list because those locales have digits of their own; the written
    // text must still be these ASCII characters.
    for (const QLocale& l :
         {test::german(), test::english(), QLocale(QLocale::Arabic, QLocale::Egypt),
          QLocale(QLocale::Hindi, QLocale::India), QLocale(QLocale::Persian, QLocale::Iran)}) {
        test::ScopedLocale locale(l);
        for (const auto& c : cases) {
            EXPECT_EQ(storedNumberText(c.value), QLatin1String(c.text))
                << l.name().toStdString() << " " << c.text;
            // This checks the round trip. -0.0f is written as "0", reads back as 0.0f and still
            // compares equal, because 0.0f == -0.0f.
            EXPECT_EQ(readStoredNumber(storedNumberText(c.value)), c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace kd

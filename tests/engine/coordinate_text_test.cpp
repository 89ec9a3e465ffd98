/*
 * Checks that floatText gives a float's shortest digits, with the German locale's comma unless a
 * separator is passed.
 */
#include "engine/coordinate_text.h"

#include "tests/common/test_support.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

TEST(FloatText, ShortestTextOfTheFloat) {
    const test::ScopedLocale german(test::german());
    EXPECT_EQ(floatText(9), QStringLiteral("9"));
    EXPECT_EQ(floatText(-74), QStringLiteral("-74"));
    // The float's stored value is not exactly 53.34, yet only those digits appear.
    EXPECT_EQ(floatText(53.34f), QStringLiteral("53,34"));  // not 53.340000152...
    EXPECT_EQ(floatText(0.1f, QLatin1Char('.')), QStringLiteral("0.1"));
    EXPECT_EQ(floatText(0.5f, QLatin1Char('.')), QStringLiteral("0.5"));
}

}  // namespace
}  // namespace kd

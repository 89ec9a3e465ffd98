// The gardeners' reading of the Moon's sign, by the table every Moon calendar for the garden
// prints.
#include "ephemeris/moon_elements.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

// The gardeners' table: each element's three signs and the part of the plant it favours.
TEST(MoonElements, EachSignHasTheElementAndPlantPartOfTheGardenersTable) {
    const struct {
        int signs[3];
        const char* element;
        const char* plantPart;
        const char* german;
    } table[] = {
        {{1, 5, 9}, "fire", "fruit", "Frucht"},
        {{2, 6, 10}, "earth", "root", "Wurzel"},
        {{3, 7, 11}, "air", "flower", "Blüte"},
        {{4, 8, 12}, "water", "leaf", "Blatt"},
    };
    for (const auto& row : table) {
        for (const int sign : row.signs) {
            SCOPED_TRACE(sign);
            const auto element = elementOfSign(sign);
            ASSERT_TRUE(element);
            EXPECT_EQ(moonElementKey(*element).toStdString(), row.element);
            EXPECT_EQ(plantPartKey(plantPartOf(*element)).toStdString(), row.plantPart);
            EXPECT_EQ(moonElementTexts(sign).name.toStdString(), row.german);
        }
    }
    EXPECT_FALSE(elementOfSign(0));
    EXPECT_FALSE(elementOfSign(13));
}

}  // namespace
}  // namespace kd

// The place of --lat and --lon: both or neither, each within its range on the globe.
#include "app/cli/option_values.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

// Each row sets only the options it names, so a null lat or lon stands for an option absent from
// the line; the empty string in the last row is given, and refused as a latitude.
TEST(OptionValues, APlaceIsBothCoordinatesWithinTheGlobe) {
    struct Case {
        const char* lat;  // nullptr: not given
        const char* lon;
        std::optional<GeoPosition> place;
        const char* refusal;  // "" when accepted
    };
    // Bounds are inclusive (±90 and ±180), and surrounding blanks and a leading plus are accepted.
    // A decimal comma, nan, inf or one coordinate alone is refused, with the given text quoted in
    // the refusal.
    const Case cases[] = {
        {nullptr, nullptr, std::nullopt, ""},
        {"53.55", "9.99", GeoPosition{53.55, 9.99}, ""},
        {"90", "-180", GeoPosition{90, -180}, ""},  // the pole, the date line
        {"-90", "180", GeoPosition{-90, 180}, ""},
        {" -33.87 ", "+151.21", GeoPosition{-33.87, 151.21}, ""},
        {"53.55", nullptr, std::nullopt, "--lat und --lon gehören zusammen: bitte beide angeben."},
        {nullptr, "9.99", std::nullopt, "--lat und --lon gehören zusammen: bitte beide angeben."},
        {"90.001", "0", std::nullopt, "Ungültige Breite für --lat: \"90.001\""},
        {"0", "-180.5", std::nullopt, "Ungültige Länge für --lon: \"-180.5\""},
        {"53,55", "9.99", std::nullopt, "Ungültige Breite für --lat: \"53,55\""},
        {"nan", "9.99", std::nullopt, "Ungültige Breite für --lat: \"nan\""},
        {"53.55", "inf", std::nullopt, "Ungültige Länge für --lon: \"inf\""},
        {"", "9.99", std::nullopt, "Ungültige Breite für --lat: \"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lat ? c.lat : "-") + " / " + (c.lon ? c.lon : "-"));
        GivenOptions line;
        if (c.lat) line.set(QStringLiteral("lat"), QString::fromUtf8(c.lat));
        if (c.lon) line.set(QStringLiteral("lon"), QString::fromUtf8(c.lon));
        // place starts empty, so the refused rows check that readPlace leaves it unset; value_or
        // turns an accepted result into "" so it compares with the table's empty refusal.
        std::optional<GeoPosition> place;
        const auto refusal = readPlace(line, place);
        EXPECT_EQ(refusal.value_or(QString()), QString::fromUtf8(c.refusal));
        EXPECT_EQ(place, c.place);
    }
}

}  // namespace
}  // namespace kd

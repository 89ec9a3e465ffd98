/*
 * Checks geoPositionOf, which turns a record's degrees, minutes and hemisphere letters into a
 * signed decimal latitude and longitude, and coordinateBoxText, which shows such a decimal with
 * two places. Minutes become hundredths of a degree cut, not rounded, and "S" and "W" make the
 * value negative. Each case starts from the hamburg() record and overwrites only its six position
 * fields.
 */
#include "places/place_position.h"

#include "tests/common/hamburg.h"

#include <gtest/gtest.h>

namespace kd::test {
namespace {

struct PositionCase {
    float latDeg, latMin;
    const char* ns;
    float lonDeg, lonMin;
    const char* ew;
    // The doubles are compared with EXPECT_EQ, so the result must be exactly the double these
    // literals give, not merely close to it.
    double lat, lon;  // the decimals as written by hand: degrees and cut hundredths
    const char* latBox;
    const char* lonBox;
};

// The position equals, to the last bit, the decimal the houses always read ("53.58" for
// 53°35'), and the boxes show that decimal with two places.
TEST(PlacePosition, DegreesAndMinutesBecomeTheCutHundredthsOfADegree) {
    // Worked example: 35' is 0.5833° and is cut to 0.58, giving 53.58. 59' is 0.9833° and gives
    // 9.98. 42' is exactly 0.7° and gives 40.70. 74°0' W gives -74.0, shown as "-74.00".
    const PositionCase cases[] = {
        {53, 35, "N", 10, 1, "E", 53.58, 10.01, "53.58", "10.01"},
        {53, 33, "N", 9, 59, "E", 53.55, 9.98, "53.55", "9.98"},
        {40, 42, "N", 74, 0, "W", 40.70, -74.0, "40.70", "-74.00"},
        {33, 52, "S", 151, 12, "E", -33.86, 151.2, "-33.86", "151.20"},
        {53, 30, "S", 9, 5, "E", -53.5, 9.08, "-53.50", "9.08"},
        {0, 18, "N", 0, 1, "W", 0.3, -0.01, "0.30", "-0.01"},
        {1, 1, "N", 1, 59, "E", 1.01, 1.98, "1.01", "1.98"},
        {90, 0, "S", 180, 0, "W", -90, -180, "-90.00", "-180.00"},
        {0, 0, "S", 0, 0, "W", 0, 0, "0.00", "0.00"},
    };
    for (const PositionCase& c : cases) {
        PlaceRecord p = hamburg();
        p.Breite_Grad = c.latDeg;
        p.Breite_Minuten = c.latMin;
        p.BreiteNS = QString::fromLatin1(c.ns);
        p.Laenge_Grad = c.lonDeg;
        p.Laenge_Minuten = c.lonMin;
        p.LaengeEW = QString::fromLatin1(c.ew);
        const auto position = geoPositionOf(p);
        ASSERT_TRUE(position) << c.latBox;
        EXPECT_EQ(position->latitude, c.lat) << c.latBox;
        EXPECT_EQ(position->longitude, c.lon) << c.lonBox;
        EXPECT_EQ(coordinateBoxText(position->latitude), QString::fromLatin1(c.latBox));
        EXPECT_EQ(coordinateBoxText(position->longitude), QString::fromLatin1(c.lonBox));
    }
}

TEST(PlacePosition, AnUnknownHemisphereLetterGivesNoPosition) {
    // Only the exact upper-case letters are taken: a lower-case "n", the German "O" for east and
    // an empty letter each give no position at all.
    for (const auto& [ns, ew] : {std::pair{"n", "E"}, {"N", "O"}, {"", "E"}, {"N", ""}}) {
        PlaceRecord p = hamburg();
        p.BreiteNS = QString::fromLatin1(ns);
        p.LaengeEW = QString::fromLatin1(ew);
        EXPECT_FALSE(geoPositionOf(p)) << ns << ew;
    }
}

}  // namespace
}  // namespace kd::test

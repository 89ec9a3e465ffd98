#include <gtest/gtest.h>

#include "ephemeris/lunar_tables.h"

#include <vector>

namespace kd {
namespace {

TEST(LunarPhase, BoundariesOfTheSteps) {
    struct Case {
        std::int32_t elongation;
        const char* name;
        std::int32_t end;
    };
    const std::vector<Case> cases = {
        {1, "1. zunehmende", 43200},          {43200, "1. zunehmende", 43200},
        {43201, "2. zunehmende", 86400},      {604800, "14. zunehmende", 604800},
        {604801, "Vollmond", 648000},         {648000, "Vollmond", 648000},
        {648001, " 1.abnehmende", 691200},    {691201, "2. abnehmende", 734400},
        {1252800, "14. abnehmende", 1252800}, {1252801, "Neumond", 1296000},
        {1295999, "Neumond", 1296000},        {72000, "2. zunehmende", 86400},
    };
    for (const Case& c : cases) {
        const auto phase = lunarPhaseOf(c.elongation);
        ASSERT_TRUE(phase) << c.elongation;
        EXPECT_EQ(phase->name, QString::fromUtf8(c.name)) << c.elongation;
        EXPECT_EQ(phase->end, c.end) << c.elongation;
    }
    EXPECT_FALSE(lunarPhaseOf(0));
}

TEST(LunarPhase, ElongationWrapsAroundTheCircle) {
    EXPECT_EQ(elongationOf(350 * 3600, 10 * 3600), 72000);  // Sun 350°, Moon 10°
    EXPECT_EQ(elongationOf(10 * 3600, 350 * 3600), 1224000);
    EXPECT_EQ(elongationOf(5000, 5000), 0);
}

TEST(Nakshatra, BoundariesAndTheLastOne) {
    struct Case {
        std::int32_t arcsec;
        const char* name;
        std::int32_t end;
    };
    const std::vector<Case> cases = {
        {1, " 1. Aswini", 48000},          {48000, " 1. Aswini", 48000},
        {48001, " 2. Bharani", 96000},     {432001, " 10. Magha", 480000},
        {1248000, " 26. Uttarabhadra", 1248000},
        {1248001, " 27. Revathi", 1295999}, {1295999, " 27. Revathi", 1295999},
    };
    for (const Case& c : cases) {
        const auto n = nakshatraOf(c.arcsec);
        ASSERT_TRUE(n) << c.arcsec;
        EXPECT_EQ(n->name, QString::fromUtf8(c.name)) << c.arcsec;
        EXPECT_EQ(n->end, c.end) << c.arcsec;
    }
    EXPECT_FALSE(nakshatraOf(0));
}

TEST(MoonSign, TargetsAndNextSign) {
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(moonSignEndOf(k), 108000 * k + 1);
        EXPECT_EQ(nextSignOf(k), k + 1);
    }
    EXPECT_EQ(moonSignEndOf(12), 1295999);
    EXPECT_EQ(nextSignOf(12), 1);
}

// Cusps in degrees for houses 1..12, as arcseconds in [1..12].
std::vector<double> cuspsOf(std::initializer_list<double> degrees) {
    std::vector<double> cusps{0};
    for (double d : degrees) cusps.push_back(d * 3600);
    return cusps;
}

TEST(HousePosition, WorkedExampleWithAHouseAcrossAries) {
    const auto cusps = cuspsOf({100, 125, 150, 190, 230, 260, 280, 305, 330, 10, 50, 80});
    struct Case {
        double body;
        int house;
    };
    const std::vector<Case> cases = {
        {432000, 1}, {360000, 1}, {359999, 12}, {36000, 10},
        {18000, 9},  {1260000, 9}, {1188000, 9}, {0, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(housePositionOf(c.body, cusps.data()), c.house) << c.body;
}

TEST(HousePosition, AriesInTheTwelfthHouse) {
    const auto cusps = cuspsOf({20, 45, 70, 100, 140, 170, 200, 225, 250, 280, 320, 350});
    EXPECT_EQ(housePositionOf(355 * 3600, cusps.data()), 12);
    EXPECT_EQ(housePositionOf(0, cusps.data()), 12);
    EXPECT_EQ(housePositionOf(5 * 3600, cusps.data()), 12);
    EXPECT_EQ(housePositionOf(20 * 3600, cusps.data()), 1);
    EXPECT_EQ(housePositionOf(20 * 3600 - 1, cusps.data()), 12);
}

TEST(HousePosition, WholeSecondsOfSunAgainstFractionalCusps) {
    auto cusps = cuspsOf({100, 125, 150, 190, 230, 260, 280, 305, 330, 10, 50, 80});
    cusps[2] = 450000.4;
    EXPECT_EQ(housePositionOf(450000, cusps.data()), 1);    // the Sun's whole seconds
    EXPECT_EQ(housePositionOf(450000.9, cusps.data()), 2);  // Mercury at the same angle
}

TEST(HousePosition, NoMatchGivesNoHouse) {
    std::vector<double> zeros(13, 0.0);
    EXPECT_FALSE(housePositionOf(1000, zeros.data()));
}

}  // namespace
}  // namespace kd

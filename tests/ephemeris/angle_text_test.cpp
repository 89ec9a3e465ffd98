#include <gtest/gtest.h>

#include "base/program_folder.h"
#include "ephemeris/angle_text.h"
#include "tests/common/test_support.h"

#include <QDir>

#include <cmath>
#include <iomanip>

#include <vector>

namespace kd {
namespace {

struct AngleCase {
    double degrees;
    const char* text;  // with '.' as separator
    int degInSign;
    int signIndex;
    double arcsecFourDecimals;
    double arcsecWhole;
    const char* display;
};

class AngleTextTest : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleTextTest, FormatsAndDecomposes) {
    const AngleCase& c = GetParam();
    const QString text = gradFormat(c.degrees, QLatin1Char('.'));
    EXPECT_EQ(text, QString::fromUtf8(c.text));

    const AngleParts four = decomposeAngle(text, SecondsWidth::FourDecimals);
    EXPECT_EQ(four.degInSign, c.degInSign);
    EXPECT_EQ(four.signIndex, c.signIndex);
    EXPECT_NEAR(four.arcsec, c.arcsecFourDecimals, 1e-6);
    EXPECT_EQ(four.seconds().size(), 7);

    const AngleParts whole = decomposeAngle(text, SecondsWidth::Whole);
    EXPECT_EQ(whole.arcsec, c.arcsecWhole);
    EXPECT_EQ(whole.seconds().size(), 2);
    EXPECT_EQ(shortDisplayText(whole), QString::fromUtf8(c.display));
}

INSTANTIATE_TEST_SUITE_P(
    Angles, AngleTextTest,
    testing::Values(AngleCase{0.0, "000°00'00.0000", 0, 1, 0, 0, "0° 00' 00'' "},
                    AngleCase{123.5, "123°30'00.0000", 3, 5, 444600, 444600, "3° 30' 00'' "},
                    // The seconds round to four decimals.
                    AngleCase{359.9999999, "359°59'59.9996", 29, 12, 1295999.9996, 1295999,
                              "29° 59' 59'' "},
                    // Seconds that round up to 60 carry into the minutes, and on into the degrees
                    // and the sign; the whole-second value stays that of the next minute.
                    AngleCase{10.99999999, "011°00'00.0000", 11, 1, 39600, 39600, "11° 00' 00'' "},
                    AngleCase{29.0 + 59.0 / 60 + 59.99996 / 3600, "030°00'00.0000", 0, 2, 108000,
                              108000, "0° 00' 00'' "},
                    AngleCase{12.0 + 34.0 / 60 + 59.99997 / 3600, "012°35'00.0000", 12, 1, 45300,
                              45300, "12° 35' 00'' "},
                    // Short of the carry the seconds keep their four decimals.
                    AngleCase{29.0 + 59.0 / 60 + 59.99994 / 3600, "029°59'59.9999", 29, 1,
                              107999.9999, 107999, "29° 59' 59'' "},
                    // Rounding up to the full circle begins it again at 0° Aries.
                    AngleCase{359.99999999, "000°00'00.0000", 0, 1, 0, 0, "0° 00' 00'' "},
                    // A sign begins at its first whole degree.
                    AngleCase{30.0, "030°00'00.0000", 0, 2, 108000, 108000, "0° 00' 00'' "},
                    AngleCase{45.5083, "045°30'29.8800", 15, 2, 163829.88, 163829, "15° 30' 29'' "},
                    AngleCase{120.0875, "120°05'15.0000", 0, 5, 432315, 432315, "0° 05' 15'' "},
                    AngleCase{359.5, "359°30'00.0000", 29, 12, 1294200, 1294200, "29° 30' 00'' "},
                    AngleCase{7.25, "007°15'00.0000", 7, 1, 26100, 26100, "7° 15' 00'' "}));

TEST(AngleText, NegativeAnglePutsMinusBeforeTheDegreeDigits) {
    EXPECT_EQ(gradFormat(-5.5, QLatin1Char('.')), QString::fromUtf8("-005°30'00.0000"));
}

// Three digits are the least: an angle beyond them (a sum not yet reduced) keeps all its digits.
TEST(AngleText, DegreesBeyondThreeDigitsAreWrittenWhole) {
    EXPECT_EQ(gradFormat(1234.5, QLatin1Char('.')), QString::fromUtf8("1234°30'00.0000"));
    EXPECT_EQ(gradFormat(-1234.5, QLatin1Char('.')), QString::fromUtf8("-1234°30'00.0000"));
}

TEST(AngleText, UsesTheLocaleDecimalSeparatorAndReadsItBack) {
    {
        test::ScopedLocale german(test::german());
        const QString text = gradFormat(45.5083);
        EXPECT_EQ(text, QString::fromUtf8("045°30'29,8800"));
        EXPECT_NEAR(decomposeAngle(text, SecondsWidth::FourDecimals).arcsec, 163829.88, 1e-6);
    }
    {
        test::ScopedLocale english(test::english());
        EXPECT_EQ(gradFormat(45.5083), QString::fromUtf8("045°30'29.8800"));
    }
}

TEST(AngleText, EveryAngleOfTheCircleGivesFourteenCharacters) {
    for (double d = 0; d < 360; d += 0.7371) {
        const QString text = gradFormat(d, QLatin1Char(','));
        ASSERT_EQ(text.size(), 14) << text.toStdString();
        const int index = decomposeAngle(text, SecondsWidth::Whole).signIndex;
        ASSERT_GE(index, 1);
        ASSERT_LE(index, 12);
    }
}

// The searches measure whole arcseconds without writing the text; they must read the same.
TEST(AngleText, WholeArcsecondsAreThoseOfTheAngleText) {
    std::vector<double> angles = {0.0,          10.99999999, 359.9999999, 359.99999999,
                                  29.999999986, 30.0,        123.5,       0.0000138};
    for (double d = 0; d < 360; d += 0.0137731) angles.push_back(d);
    for (double d : angles) {
        const double fromText = decomposeAngle(gradFormat(d), SecondsWidth::Whole).arcsec;
        ASSERT_EQ(wholeArcsecOf(d), fromText) << d;
    }
}

// The fields are cut with the C library's floor and its rounding of halves away from zero (to
// four decimals of the seconds): at both sides of every edge where a rounded second, minute or
// degree turns over, a few doubles apart, the whole arcseconds are those the C library's
// functions give.
TEST(AngleText, WholeArcsecondsRoundAsTheCLibraryAtEveryEdge) {
    auto byTheCLibrary = [](double degrees) {
        const double a = std::fabs(degrees);
        const double whole = std::floor(a);
        const double f = a - whole;
        long long d = static_cast<long long>(whole);
        int minutes = static_cast<int>(std::floor(60.0 * f));
        long long secondsE4 = std::llround((3600.0 * f - 60.0 * minutes) * 10000.0);
        if (secondsE4 >= 600000) {
            secondsE4 -= 600000;
            ++minutes;
        }
        if (minutes >= 60) {
            minutes -= 60;
            if (++d == 360 && degrees >= 0) d = 0;
        }
        return static_cast<int>(3600 * (degrees < 0 ? -d : d) + 60 * minutes + secondsE4 / 10000);
    };
    for (int edge = 0; edge <= 360 * 3600; edge += 7) {
        // The edge of the whole arcsecond and the edge of its rounding to four decimals.
        for (const double at : {edge / 3600.0, (edge - 0.00005) / 3600.0}) {
            double d = at;
            for (int i = 0; i < 3; ++i) d = std::nextafter(d, -1.0);
            for (int i = 0; i < 7; ++i, d = std::nextafter(d, 400.0))
                ASSERT_EQ(wholeArcsecOf(d), byTheCLibrary(d)) << std::setprecision(17) << d;
        }
    }
}

// The pass takes an angle's parts without reading its text back; every part, down to the bits of
// the arcseconds, is what cutting the text gives, at the rounding edges as in the sweep, with
// both separators and both widths.
TEST(AngleText, PartsWithoutTheTextAreThoseCutFromIt) {
    std::vector<double> angles = {0.0,         10.99999999, 359.9999999,  359.99999999,
                                  29.99999998, 30.0,        123.5,        0.0000138,
                                  45.5083,     -5.5,        1234.5,       999.99999999,
                                  1.0 / 3.0,   2.0 / 3.0,   359.99999986, 0.99999999};
    for (double d = 0; d < 360; d += 0.00731) angles.push_back(d);
    for (int minute = 1; minute <= 360 * 60; minute += 11) {
        for (double below : {0.00004, 0.00005, 0.00006})
            angles.push_back((minute - below / 60.0) / 60.0);
    }
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        for (const SecondsWidth width : {SecondsWidth::Whole, SecondsWidth::FourDecimals}) {
            for (double d : angles) {
                const AngleParts cut = decomposeAngle(gradFormat(d, separator), width);
                const AngleParts parts = anglePartsOf(d, width, separator);
                ASSERT_EQ(parts.angleText(), cut.angleText()) << d;
                ASSERT_EQ(parts.degrees, cut.degrees) << d;
                ASSERT_EQ(parts.degInSign, cut.degInSign) << d;
                ASSERT_EQ(parts.signIndex, cut.signIndex) << d;
                ASSERT_EQ(parts.minutes, cut.minutes) << d;
                ASSERT_EQ(parts.seconds(), cut.seconds()) << d;
                ASSERT_EQ(parts.wholeSeconds(), cut.wholeSeconds()) << d;
                ASSERT_EQ(shortDisplayText(parts), shortDisplayText(cut)) << d;
                ASSERT_EQ(parts.arcsec, cut.arcsec) << d;  // to the bit
            }
        }
    }
}

// No angle text ever shows 60 seconds or 60 minutes: angles just below every whole minute of
// the circle, a few ten-thousandths of a second either side of the rounding edge.
TEST(AngleText, NoTextShowsSixtySecondsOrMinutes) {
    for (int minute = 1; minute <= 360 * 60; minute += 7) {
        for (double below : {0.00004, 0.00005, 0.00006, 0.0001}) {
            const double d = (minute - below / 60.0) / 60.0;
            const QString text = gradFormat(d, QLatin1Char('.'));
            ASSERT_EQ(text.size(), 14) << d;
            ASSERT_LT(text.mid(4, 2).toInt(), 60) << text.toStdString();
            ASSERT_LT(text.mid(7, 2).toInt(), 60) << text.toStdString();
            ASSERT_LE(text.left(3).toInt(), 359) << text.toStdString();
        }
    }
}

TEST(AngleText, SignPicturesAreTheTwelveFilesInImg) {
    const char* files[] = {"widder", "stier",    "zwilling", "krebs",     "loewe",      "jungfrau",
                           "waage",  "skorpion", "schuetze", "steinbock", "wassermann", "fische"};
    for (int i = 1; i <= 12; ++i) {
        const QString path = QDir::fromNativeSeparators(signPicturePath(i));
        EXPECT_TRUE(path.endsWith(QStringLiteral("/Img/%1.gif").arg(QLatin1String(files[i - 1]))))
            << path.toStdString();
    }
    EXPECT_TRUE(signPicturePath(0).isEmpty());
    EXPECT_TRUE(signPicturePath(13).isEmpty());
}

// The installed program moves its pictures to /usr/share after paths were already asked for.
TEST(AngleText, SignPicturesFollowAMovedPictureFolder) {
    const QString before = QDir::fromNativeSeparators(signPicturePath(5));
    setDataFolder(QStringLiteral("Img"), QStringLiteral("/usr/share/kalvora-daily/Img"));
    EXPECT_EQ(QDir::fromNativeSeparators(signPicturePath(5)),
              QStringLiteral("/usr/share/kalvora-daily/Img/loewe.gif"));
    setDataFolder(QStringLiteral("Img"), QString());
    EXPECT_EQ(QDir::fromNativeSeparators(signPicturePath(5)), before);
}

}  // namespace
}  // namespace kd

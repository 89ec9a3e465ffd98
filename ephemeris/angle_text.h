#pragma once

#include <QChar>
#include <QString>

#include "base/bodies.h"

namespace kd {

// The 14-character angle text of an angle in degrees, "123°30'00,0000": degrees (at least three
// digits), minutes, seconds with exactly four decimals rounded half away from zero, the given
// decimal separator. Seconds that round up to 60 carry into the minutes and degrees
// (10.99999999 gives 011°00'00.0000); an angle that rounds up to 360° gives 000°00'00.0000.
QString gradFormat(double degrees, QChar decimalSeparator);
QString gradFormat(double degrees);  // with the program locale's separator

// The fields every caller cuts from an angle text. The texts of the whole angle and of its
// seconds are written when they are asked for: a pass cuts some thirty angles, and only the
// report reads those two texts.
struct AngleParts {
    int degrees = 0;
    int degInSign = 0;  // 0..29
    int signIndex = 0;  // 1 = Aries .. 12 = Pisces
    QString minutes;    // two characters
    double arcsec = 0;  // whole number with SecondsWidth::Whole

    QString angleText() const;     // the angle text the parts are cut from; empty for none
    QString seconds() const;       // two or seven characters; empty for none
    QString wholeSeconds() const;  // the seconds' two whole digits; empty for none

  private:
    friend AngleParts decomposeAngle(const QString& angleText, SecondsWidth width);
    friend AngleParts anglePartsOf(double degrees, SecondsWidth width, QChar separator);

    SecondsWidth width_ = SecondsWidth::Whole;
    // Cut from a text: that text. Made from the numbers: those the text is written from.
    QString text_;
    bool fromNumbers_ = false;
    int minutesValue_ = 0;
    long long secondsE4_ = 0;  // the seconds in ten-thousandths
    char16_t separator_ = u',';
};

AngleParts decomposeAngle(const QString& angleText, SecondsWidth width);
// The same parts as cutting them from gradFormat(degrees, separator), without reading the text
// back: each pass cuts some thirty angles.
AngleParts anglePartsOf(double degrees, SecondsWidth width, QChar separator);

// "3° 05' 12'' ": degree within the sign, minutes, whole seconds, and a closing blank.
QString shortDisplayText(const AngleParts& parts);

// Whole arcseconds of an angle as the event searches measure it (degrees, minutes and the two
// whole-second characters of its angle text).
int wholeArcsecOf(double degrees);

int degInSignOf(int wholeDegrees);
int signIndexOf(int wholeDegrees);

// Full path of the sign picture of sign index 1..12 ("Img/widder.gif" ...); empty outside 1..12.
QString signPicturePath(int signIndex);

}  // namespace kd

#include "ephemeris/angle_text.h"

#include "base/program_folder.h"
#include "base/program_locale.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace kd {
namespace {

constexpr std::array<const char*, 12> kSignFiles = {
    "widder.gif", "stier.gif",    "zwilling.gif", "krebs.gif",     "loewe.gif",      "jungfrau.gif",
    "waage.gif",  "skorpion.gif", "schuetze.gif", "steinbock.gif", "wassermann.gif", "fische.gif",
};

// Reads the number in text[from, from+count) that uses the given decimal separator.
double readNumber(const QString& text, qsizetype from, qsizetype count) {
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool afterSeparator = false;
    for (qsizetype i = from; i < from + count && i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit()) {
            if (afterSeparator) {
                scale /= 10;
                fraction += scale * c.digitValue();
            } else {
                whole = whole * 10 + c.digitValue();
            }
        } else {
            afterSeparator = true;  // the locale's separator, whichever it is
        }
    }
    return whole + fraction;
}

}  // namespace

namespace {

// The numbers an angle text is written from: whole degrees, whole minutes, and the seconds in
// ten-thousandths, rounded half away from zero (seconds are never negative here). Seconds that
// round up to a full minute carry into the minutes and on into the degrees, so no text shows
// 60 seconds or 60 minutes; an angle just below the full circle that rounds up to it is 0°,
// where the circle begins again.
struct AngleFields {
    long long degrees;
    int minutes;
    long long secondsE4;
};

// Writes a number that is not negative with at least the given number of digits, zeros in
// front, and gives the place after it. Room for 19 digits is enough for any long long.
QChar* writeDigits(QChar* out, long long value, int width) {
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = count; i < width; ++i) *out++ = QLatin1Char('0');
    while (count > 0) *out++ = QLatin1Char(digits[--count]);
    return out;
}

// std::llround's value (halves away from zero) without its call: below 2^52 the part cut off by
// rounding towards zero is exact, and from there on every double is whole.
long long roundedHalfAway(double x) {
    if (!(std::fabs(x) < 4503599627370496.0)) return std::llround(x);
    const auto cut = static_cast<long long>(x);
    const double rest = x - static_cast<double>(cut);
    return cut + (rest >= 0.5) - (rest <= -0.5);
}

// std::floor of a value not below 0, by cutting towards zero, which is floor there (and exact
// below 2^52, where doubles still have a fraction): the angle's fields are cut from every sample
// a search measures.
double floorOfNonNegative(double x) {
    if (x < 4503599627370496.0) return static_cast<double>(static_cast<long long>(x));
    return std::floor(x);
}

AngleFields angleFieldsOf(double degrees) {
    const double a = std::fabs(degrees);
    const double whole = floorOfNonNegative(a);
    const double f = a - whole;
    int minutes = static_cast<int>(floorOfNonNegative(60.0 * f));
    const double seconds = 3600.0 * f - 60.0 * minutes;
    auto d = static_cast<long long>(whole);
    long long secondsE4 = roundedHalfAway(seconds * 10000.0);
    if (secondsE4 >= 600000) {
        secondsE4 -= 600000;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        if (++d == 360 && degrees >= 0) d = 0;
    }
    return {degrees < 0 ? -d : d, minutes, secondsE4};
}

}  // namespace

namespace {

// The angle text of these fields: "ddd°mm'ss,ssss".
QString angleTextOf(const AngleFields& a, QChar separator) {
    // Written digit by digit into one buffer: each pass writes some thirty of these.
    QChar text[48];
    QChar* end = text;
    if (a.degrees < 0) *end++ = QLatin1Char('-');
    end = writeDigits(end, a.degrees < 0 ? -a.degrees : a.degrees, 3);
    *end++ = QChar(0x00B0);
    end = writeDigits(end, a.minutes, 2);
    *end++ = QLatin1Char('\'');
    end = writeDigits(end, a.secondsE4 / 10000, 2);
    *end++ = separator;
    end = writeDigits(end, a.secondsE4 % 10000, 4);
    return QString(text, end - text);
}

// "00" to "59", made once and shared: the minutes and whole seconds of every angle a pass cuts
// then cost no allocation.
const QString& twoDigitText(int value) {
    static const std::array<QString, 60> texts = [] {
        std::array<QString, 60> t;
        for (int i = 0; i < 60; ++i) {
            QChar digits[2];
            writeDigits(digits, i, 2);
            t[std::size_t(i)] = QString(digits, 2);
        }
        return t;
    }();
    return texts[std::size_t(value)];
}

}  // namespace

QString gradFormat(double degrees, QChar separator) {
    return angleTextOf(angleFieldsOf(degrees), separator);
}

QString gradFormat(double degrees) {
    return gradFormat(degrees, decimalSeparator());
}

int degInSignOf(int d) {
    return (d + 360) % 30;
}
int signIndexOf(int d) {
    return (d + 360) / 30 - 11;
}

AngleParts decomposeAngle(const QString& text, SecondsWidth width) {
    AngleParts p;
    p.text_ = text;
    p.width_ = width;
    p.degrees = static_cast<int>(readNumber(text, 0, 3));
    p.minutes = text.mid(4, 2);
    const QString seconds = p.seconds();
    p.degInSign = degInSignOf(p.degrees);
    p.signIndex = signIndexOf(p.degrees);
    p.arcsec = 3600.0 * p.degrees + 60.0 * readNumber(p.minutes, 0, 2) +
               readNumber(seconds, 0, seconds.size());
    return p;
}

AngleParts anglePartsOf(double degrees, SecondsWidth width, QChar separator) {
    const AngleFields a = angleFieldsOf(degrees);
    // A negative angle or one beyond three digits is cut from its text as ever.
    if (a.degrees < 0 || a.degrees > 999)
        return decomposeAngle(gradFormat(degrees, separator), width);
    AngleParts p;
    p.fromNumbers_ = true;
    p.width_ = width;
    p.minutesValue_ = a.minutes;
    p.secondsE4_ = a.secondsE4;
    p.separator_ = separator.unicode();
    p.degrees = static_cast<int>(a.degrees);
    p.minutes = twoDigitText(a.minutes);
    const long long wholeSeconds = a.secondsE4 / 10000;
    const long long decimals = a.secondsE4 % 10000;
    // The seconds as reading their text gives them, digit by digit, so the sum is the same double.
    double seconds = static_cast<double>(wholeSeconds);
    if (width == SecondsWidth::FourDecimals) {
        double fraction = 0;
        double scale = 1;
        for (long long unit = 1000; unit > 0; unit /= 10) {
            scale /= 10;
            fraction += scale * static_cast<double>(decimals / unit % 10);
        }
        seconds += fraction;
    }
    p.degInSign = degInSignOf(p.degrees);
    p.signIndex = signIndexOf(p.degrees);
    p.arcsec = 3600.0 * p.degrees + 60.0 * a.minutes + seconds;
    return p;
}

QString AngleParts::angleText() const {
    if (!fromNumbers_) return text_;
    return angleTextOf({degrees, minutesValue_, secondsE4_}, QChar(separator_));
}

QString AngleParts::wholeSeconds() const {
    if (!fromNumbers_) return text_.mid(7, 2);
    return twoDigitText(static_cast<int>(secondsE4_ / 10000));
}

QString AngleParts::seconds() const {
    if (width_ == SecondsWidth::Whole) return wholeSeconds();
    return angleText().mid(7, 7);  // three digits of degrees before them, or the text's own
}

QString shortDisplayText(const AngleParts& p) {
    // Written into one buffer: each pass writes some twenty-five of these.
    QChar text[48];
    QChar* end = text;
    if (p.degInSign < 0) *end++ = QLatin1Char('-');
    end = writeDigits(end, p.degInSign < 0 ? -static_cast<long long>(p.degInSign) : p.degInSign, 1);
    *end++ = QChar(0x00B0);
    *end++ = QLatin1Char(' ');
    for (QChar c : QStringView(p.minutes).left(8)) *end++ = c;
    *end++ = QLatin1Char('\'');
    *end++ = QLatin1Char(' ');
    const QString seconds = p.wholeSeconds();
    for (QChar c : QStringView(seconds).left(2)) *end++ = c;
    *end++ = QLatin1Char('\'');
    *end++ = QLatin1Char('\'');
    *end++ = QLatin1Char(' ');
    return QString(text, end - text);
}

int wholeArcsecOf(double degrees) {
    // The same fields the angle text is written from, without writing and reading the text:
    // the searches measure hundreds of samples each.
    const AngleFields a = angleFieldsOf(degrees);
    return static_cast<int>(3600 * a.degrees + 60 * a.minutes + a.secondsE4 / 10000);
}

QString signPicturePath(int signIndex) {
    if (signIndex < 1 || signIndex > 12) return {};
    // Each pass shows some twenty-five sign pictures; their paths change only with the folders.
    static std::array<QString, 12> paths;
    static int pathsGeneration = -1;
    static bool pathsWithApplication = false;
    const bool withApplication = QCoreApplication::instance() != nullptr;
    if (pathsGeneration != programFoldersGeneration() || pathsWithApplication != withApplication) {
        for (std::size_t i = 0; i < paths.size(); ++i) {
            paths[i] = programPath(QStringLiteral("Img/") + QLatin1String(kSignFiles[i]));
        }
        pathsGeneration = programFoldersGeneration();
        pathsWithApplication = withApplication;
    }
    return paths[static_cast<std::size_t>(signIndex - 1)];
}

}  // namespace kd

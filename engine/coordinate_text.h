#pragma once

#include "base/place_record.h"

#include <QChar>
#include <QString>

#include <optional>

namespace kd {

// The geolat/geolon text of a location's coordinate: "9.08" for 9°05' E, "-74.00" for 74°00' W.
// The hundredths are the minutes' share of a degree, cut (not rounded) to two digits.
// None when the hemisphere letter is neither of the two given ones (the box keeps its text).
std::optional<QString> coordinateText(float degrees, float minutes, const QString& hemisphere,
                                      const QString& positiveLetter, const QString& negativeLetter);

// The number at the start of a geolat/geolon text: "." as decimal point whatever the locale,
// an optional leading "-", reading stops at the first character that does not fit; else 0.
double leadingNumber(const QString& text);

// A PlaceRecord number as its shortest decimal text (a whole number without a decimal point),
// with the given decimal separator.
QString floatText(float value, QChar decimalSeparator);
// ... with the program locale's separator, as the location labels show it.
QString floatText(float value);

}  // namespace kd

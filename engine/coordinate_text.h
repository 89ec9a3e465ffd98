#pragma once

#include <QChar>
#include <QString>

namespace kd {

// A PlaceRecord number as its shortest decimal text (a whole number without a decimal point),
// with the given decimal separator.
QString floatText(float value, QChar decimalSeparator);
// ... with the program locale's separator, as the location labels show it.
QString floatText(float value);

}  // namespace kd

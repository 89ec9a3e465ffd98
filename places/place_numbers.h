#pragma once

#include <QString>

#include <optional>

namespace kd {

// The text of a place's number as the program shows and stores it: the 32-bit float with at
// most seven significant digits, no trailing zeros, the program locale's decimal separator and
// no group separators ("5,5", "-3", "12,75").
QString placeNumberText(float value);

// A number the user typed, read strictly in the program locale (group separators refused, so
// that a German "5.5" is not taken for 55). None when the text does not read as a finite float.
std::optional<float> readTypedNumber(const QString& text);

// A number cell from a database. Read in the program locale; a cell written under the other
// decimal separator ("5,5" read under an English locale) is still read by its value, and a cell
// that is no number at all counts as 0.
float readStoredNumber(const QString& text);

}  // namespace kd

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

// The text a place's number is stored as, in every locale: ASCII digits, a point as the decimal
// separator, at most seven significant digits ("5.5", "-3", "1e-05").
QString storedNumberText(float value);

// A number cell from a database: the stored form, or a comma as the decimal separator (the
// shipped databases and files written by earlier versions). None for anything else: other
// digits, words, "nan", an empty cell (NULL reads as empty) or a blob.
std::optional<float> readStoredNumber(const QString& text);

}  // namespace kd

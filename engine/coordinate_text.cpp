#include "engine/coordinate_text.h"

#include "base/program_locale.h"

#include <charconv>

namespace kd {

QString floatText(float value, QChar decimalSeparator) {
    char buffer[64];
    // Shortest text that reads back as the same 32-bit float, never in exponent form.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) return QString::number(double(value));
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (decimalSeparator != QLatin1Char('.')) text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

QString floatText(float value) {
    return floatText(value, decimalSeparator());
}

}  // namespace kd

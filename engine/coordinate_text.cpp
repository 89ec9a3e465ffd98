#include "engine/coordinate_text.h"

#include "base/program_locale.h"

#include <charconv>
#include <cmath>

namespace kd {

std::optional<QString> coordinateText(float degrees, float minutes, const QString& hemisphere,
                                      const QString& positiveLetter,
                                      const QString& negativeLetter) {
    QString text;
    if (hemisphere == negativeLetter) {
        text = QStringLiteral("-");
    } else if (hemisphere != positiveLetter) {
        return std::nullopt;
    }
    const auto hundredths = static_cast<long long>(std::floor(double(minutes) / 60.0 * 100.0));
    text += floatText(degrees, QLatin1Char('.'));
    text += QLatin1Char('.');
    text += QStringLiteral("%1").arg(hundredths, 2, 10, QLatin1Char('0'));
    return text;
}

double leadingNumber(const QString& text) {
    qsizetype end = 0;
    if (end < text.size() && text[end] == QLatin1Char('-')) ++end;
    bool digits = false;
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128) {
        ++end;
        digits = true;
    }
    if (end < text.size() && text[end] == QLatin1Char('.')) {
        ++end;
        while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128) {
            ++end;
            digits = true;
        }
    }
    if (!digits) return 0;
    // toDouble reads with "." whatever the locale; a trailing "." or a lone "-." reads fine.
    bool ok = false;
    const double value = text.left(end).toDouble(&ok);
    return ok ? value + 0.0 : 0;  // + 0.0 turns "-0" into 0
}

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

#include "places/place_numbers.h"

#include "base/program_locale.h"

#include <QLocale>

#include <cmath>

namespace kd {
namespace {

QLocale numberLocale() {
    QLocale locale = programLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

std::optional<float> readFinite(const QLocale& locale, const QString& text) {
    bool ok = false;
    const float value = locale.toFloat(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

QString placeNumberText(float value) {
    if (value == 0) return QStringLiteral("0");  // no "-0"
    return numberLocale().toString(double(value), 'g', 7);
}

std::optional<float> readTypedNumber(const QString& text) {
    return readFinite(numberLocale(), text);
}

float readStoredNumber(const QString& text) {
    if (const auto value = readFinite(numberLocale(), text)) return *value;
    QString swapped = text;
    swapped.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    return readFinite(c, swapped).value_or(0.0f);
}

}  // namespace kd

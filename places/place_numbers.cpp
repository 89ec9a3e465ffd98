#include "places/place_numbers.h"

#include "base/program_locale.h"

#include <QLocale>
#include <QRegularExpression>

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

QString storedNumberText(float value) {
    if (value == 0) return QStringLiteral("0");  // no "-0"
    return QString::number(double(value), 'g', 7);
}

std::optional<float> readStoredNumber(const QString& text) {
    // Only ASCII: QLocale::c() would take neither other digits nor group separators either, but
    // the pattern also keeps out "nan", "inf" and blanks inside.
    static const QRegularExpression stored(
        QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    if (!stored.match(trimmed).hasMatch()) return std::nullopt;
    QString pointed = trimmed;
    pointed.replace(QLatin1Char(','), QLatin1Char('.'));
    return readFinite(QLocale::c(), pointed);
}

}  // namespace kd

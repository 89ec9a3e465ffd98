#include "app/cli/option_values.h"

#include <QRegularExpression>

#include <cmath>

namespace kd {

std::optional<CalcTime> parseUtText(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    return CalcTime{m.captured(1), m.captured(2), m.captured(3),
                    m.captured(4), m.captured(5), m.captured(6)};
}

std::optional<double> parseDegrees(const QString& text, double limit) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > limit) return std::nullopt;
    return value;
}

}  // namespace kd

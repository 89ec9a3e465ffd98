#include "app/cli/start_options.h"

#include "timebase/date_value.h"

#include <QDateTime>

namespace kd {

std::optional<double> parseMomentText(const QString& text) {
    const QDateTime dt = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid()) return std::nullopt;
    const QDate d = dt.date();
    const QTime t = dt.time();
    return makeDateValue(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

std::optional<QString> optionValue(const QStringList& arguments, const QString& option) {
    const qsizetype i = arguments.indexOf(option);
    if (i < 0) return std::nullopt;
    if (i + 1 >= arguments.size()) return QString();
    return arguments.at(i + 1);
}

std::unique_ptr<Clock> clockFromArguments(const QStringList& arguments, bool frozen, QString* error) {
    const auto at = optionValue(arguments, QStringLiteral("--at"));
    if (!at) return std::make_unique<SystemClock>();
    const auto moment = parseMomentText(*at);
    if (!moment) {
        *error = QStringLiteral("Ungültige Zeitangabe für --at: \"%1\" (erwartet: JJJJ-MM-TT HH:MM:SS)").arg(*at);
        return nullptr;
    }
    if (frozen) return std::make_unique<FixedClock>(*moment);
    return std::make_unique<RunningClock>(*moment);
}

}  // namespace kd

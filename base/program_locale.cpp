/*
 * Picks the locale the program formats with: a locale pinned by setProgramLocale wins. Otherwise
 * the user's system locale is used, and under the C locale it is replaced by German as spoken in
 * Germany.
 */
#include "base/program_locale.h"

#include <optional>

namespace kd {
namespace {
std::optional<QLocale>& overrideLocale() {
    static std::optional<QLocale> locale;
    return locale;
}

QLocale userLocale() {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C) return QLocale(QLocale::German, QLocale::Germany);
    return system;
}
}  // namespace

QLocale programLocale() {
    if (overrideLocale()) return *overrideLocale();
    // Computed on the first call only, so a later change of the system locale is not seen until
    // restart.
    static const QLocale user = userLocale();
    return user;
}

void setProgramLocale(const QLocale& locale) { overrideLocale() = locale; }
void resetProgramLocale() { overrideLocale().reset(); }

QChar decimalSeparator() {
    const QString sep = programLocale().decimalPoint();
    // An empty decimal point falls back to a comma.
    return sep.isEmpty() ? QLatin1Char(',') : sep.front();
}

}  // namespace kd

#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace kd {

// kalvora-daily --calendar --from YYYY-MM-DD --days N [--format ics|json]
struct CalendarOptions {
    QDate from;
    int days = 0;
    bool json = false;  // else iCalendar
};

inline constexpr int kMaxCalendarDays = 3660;

// True when the command line asks for the moon calendar (--calendar).
bool wantsCalendar(int argc, char** argv);

// The options, or a one-line German message in *error.
std::optional<CalendarOptions> readCalendarOptions(const QStringList& arguments, QString* error);

// True when the command line asks for the usage text (--help).
bool wantsHelp(int argc, char** argv);

// The usage text of the headless modes (--help).
QString headlessHelpText();

}  // namespace kd

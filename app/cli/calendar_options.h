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

// The options, or a one-line German message in *error.
std::optional<CalendarOptions> readCalendarOptions(const QStringList& arguments, QString* error);

}  // namespace kd

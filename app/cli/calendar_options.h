#pragma once

#include "base/geo_position.h"
#include "ephemeris/moon_calendar.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kd {

// kalvora-daily --calendar --from YYYY-MM-DD --days N [--format ics|json] [--kinds a,b,...]
//                          [--lat DEG --lon DEG]
struct CalendarOptions {
    QDate from;
    int days = 0;
    bool json = false;  // else iCalendar
    std::vector<EventKind> kinds = defaultCalendarKinds();
    std::optional<GeoPosition> place;  // for the rises and sets; else the stored location
};

inline constexpr int kMaxCalendarDays = 3660;

// The options, or a one-line German message in *error.
std::optional<CalendarOptions> readCalendarOptions(const QStringList& arguments, QString* error);

}  // namespace kd

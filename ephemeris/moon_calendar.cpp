#include "ephemeris/moon_calendar.h"

#include "ephemeris/event_engine.h"
#include "ephemeris/lunar_tables.h"
#include "ephemeris/swe_api.h"

#include <algorithm>
#include <array>

namespace kd {
namespace {

constexpr std::array<const char*, 12> kSignNames = {
    "Widder", "Stier",    "Zwillinge", "Krebs",     "Löwe",       "Jungfrau",
    "Waage",  "Skorpion", "Schütze",   "Steinbock", "Wassermann", "Fische",
};

constexpr std::array<const char*, 27> kYogaNames = {
    "Vishkambha", "Priti",  "Ayushman",  "Saubhagya", "Shobhana", "Atiganda",  "Sukarma",
    "Dhriti",     "Shula",  "Ganda",     "Vriddhi",   "Dhruva",   "Vyaghata",  "Harshana",
    "Vajra",      "Siddhi", "Vyatipata", "Variyana",  "Parigha",  "Shiva",     "Siddha",
    "Sadhya",     "Shubha", "Shukla",    "Brahma",    "Indra",    "Vaidhriti",
};

// The seven moving karanas repeat eight times between the fixed first and the three last.
constexpr std::array<const char*, 7> kMovingKaranas = {
    "Bava", "Balava", "Kaulava", "Taitila", "Garaja", "Vanija", "Vishti",
};

QString karanaName(int index) {
    if (index == 1) return QStringLiteral("Kimstughna");
    if (index >= 2 && index <= 57) return QString::fromUtf8(kMovingKaranas[(index - 2) % 7]);
    if (index == 58) return QStringLiteral("Shakuni");
    if (index == 59) return QStringLiteral("Chatushpada");
    if (index == 60) return QStringLiteral("Naga");
    return {};
}

int kindOrder(MoonChangeKind kind) {
    return static_cast<int>(kind);
}

}  // namespace

CalendarKind calendarKindOf(MoonChangeKind kind) {
    return static_cast<CalendarKind>(static_cast<int>(kind));
}

MoonChange changeAt(CalendarKind entry, int index, qint64 utSecond, qint64 localSecond) {
    MoonChange c;
    if (static_cast<int>(entry) <= static_cast<int>(CalendarKind::Karana))
        c.kind = static_cast<MoonChangeKind>(static_cast<int>(entry));
    c.entry = entry;
    c.index = index;
    c.utSecond = utSecond;
    c.localSecond = localSecond;
    return c;
}

MoonCalendar moonCalendar(qint64 fromUt, qint64 toUt, const std::function<qint64(qint64)>& localOf,
                          MoonChangeOptions options) {
    MoonCalendar calendar;
    swe::setEphePath(swe::epheFolder());
    const EventEngine engine(options);
    calendar.complete = true;
    for (MoonChangeKind kind :
         {MoonChangeKind::Sign, MoonChangeKind::Nakshatra, MoonChangeKind::Phase}) {
        std::vector<SkyEvent> found;
        if (!engine.changes(kind, fromUt, toUt, found, &calendar.error)) {
            calendar.complete = false;
            break;
        }
        for (const SkyEvent& e : found)
            calendar.changes.push_back(
                changeAt(calendarKindOf(kind), e.index, e.start, localOf(e.start)));
    }
    std::stable_sort(calendar.changes.begin(), calendar.changes.end(),
                     [](const MoonChange& a, const MoonChange& b) {
                         if (a.utSecond != b.utSecond) return a.utSecond < b.utSecond;
                         return kindOrder(a.kind) < kindOrder(b.kind);
                     });
    return calendar;
}

QString moonChangeName(MoonChangeKind kind, int index) {
    switch (kind) {
        case MoonChangeKind::Sign:
            if (index < 1 || index > 12) return {};
            return QString::fromUtf8(kSignNames[index - 1]);
        case MoonChangeKind::Nakshatra:
            if (const auto n = nakshatraOf(48000 * (index - 1) + 1)) return n->name.trimmed();
            return {};
        case MoonChangeKind::Phase:
            if (const auto p = lunarPhaseOf(43200 * (index - 1) + 1)) return p->name.trimmed();
            return {};
        case MoonChangeKind::Yoga:
            if (index < 1 || index > 27) return {};
            return QString::fromUtf8(kYogaNames[index - 1]);
        case MoonChangeKind::Karana:
            return karanaName(index);
    }
    return {};
}

}  // namespace kd

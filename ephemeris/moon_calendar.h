#pragma once

#include "ephemeris/moon_change_finder.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace kd {

// What a calendar can list: the lunar changes in MoonChangeKind's order, then the void-of-course
// Moon and the rises and sets.
enum class CalendarKind {
    Sign,
    Nakshatra,
    Phase,
    Yoga,
    Karana,
    Voc,
    Sunrise,
    Sunset,
    Moonrise,
    Moonset
};

CalendarKind calendarKindOf(MoonChangeKind kind);

// One change the main window would show: at utSecond it shows index for the first time. For the
// void-of-course Moon, utSecond is its start and endUt its end; rises and sets have index 0.
struct MoonChange {
    MoonChangeKind kind = MoonChangeKind::Sign;
    int index = 0;           // the new sign 1..12, nakshatra 1..27 or phase step 1..30
    qint64 utSecond = 0;     // whole seconds since 1899-12-30 00:00, UT
    qint64 localSecond = 0;  // the same moment on the user's wall clock
    CalendarKind entry = calendarKindOf(kind);
    std::optional<qint64> endUt;
    std::optional<qint64> endLocal;
};

// A change of a lunar value, or with index 0 an entry of another calendar kind.
MoonChange changeAt(CalendarKind entry, int index, qint64 utSecond, qint64 localSecond);

struct MoonCalendar {
    std::vector<MoonChange> changes;  // sorted by time; sign before nakshatra before phase
    bool complete = false;            // false: the library gave no position (see error)
    QString error;
};

// Every change of sign, nakshatra and phase step at the seconds fromUt <= s < toUt, found with
// the window's own search engine, so each lies at the second at which the window changes.
// localOf turns a UT second into the user's wall-clock second.
MoonCalendar moonCalendar(qint64 fromUt, qint64 toUt, const std::function<qint64(qint64)>& localOf,
                          CalculationOptions options = {});

// The name of a sign, nakshatra or phase step as the window writes it, without leading blanks:
// "Widder", "2. Bharani", "1.abnehmende", "Vollmond"; yogas and karanas by their Sanskrit names
// ("Vishkambha", "Bava").
// German in every language: machine output (the JSON `name`) uses it.
QString moonChangeName(MoonChangeKind kind, int index);

// The same name as a person reads it in the program's language ("Aries" in English); the
// transliterated names stay as they are.
QString moonChangeShownName(MoonChangeKind kind, int index);

}  // namespace kd

#pragma once

#include "ephemeris/moon_change_finder.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace kd {

// One change the main window would show: at utSecond it shows index for the first time.
struct MoonChange {
    MoonChangeKind kind = MoonChangeKind::Sign;
    int index = 0;           // the new sign 1..12, nakshatra 1..27 or phase step 1..30
    qint64 utSecond = 0;     // whole seconds since 1899-12-30 00:00, UT
    qint64 localSecond = 0;  // the same moment on the user's wall clock
};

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
// "Widder", "2. Bharani", "1.abnehmende", "Vollmond".
QString moonChangeName(MoonChangeKind kind, int index);

}  // namespace kd

#pragma once

#include "engine/moon_month.h"

#include <QString>

namespace kd {

// The words of the month page, in the program's language.

// "Feuer", "Erde", "Luft", "Wasser".
QString elementName(MoonElement element);
// "Januar" .. "Dezember"; month 1..12.
QString monthName(int month);
// "Mo" .. "So"; weekday 1 = Monday .. 7.
QString weekdayShortName(int weekday);
// "Mondkalender Dezember 2026".
QString monthPageTitle(int year, int month);
// "tropischer Tierkreis", "siderischer Tierkreis (Lahiri)".
QString zodiacText(const CalculationOptions& options);
// "Hamburg, 53,55° N 9,99° O" or the coordinates alone.
QString placeText(const MoonMonthRequest& request);
// A mark's word: "Neumond", "Vollmond", "Perigäum", "Apogäum", "Finsternis", "Nordknoten" ...
QString markName(const EventEntry& event);
// "14:23" of a wall-clock second.
QString clockText(qint64 localSecond);

}  // namespace kd

#pragma once

#include "ephemeris/event_kinds.h"

#include <QString>

namespace kd {

// Everything an event is called, from its kind and index (sign 1..12, nakshatra 1..27, phase
// step 1..30, yoga 1..27, karana 1..60; 0 for the kinds without a value): the window, the JSON,
// the iCalendar and the alerts all take their texts from here.
struct MoonChangeTexts {
    QString name;       // German for machine output, without leading blanks: "Widder",
                        // "2. Bharani", "1.abnehmende", "Vollmond", "Mond ohne Kurs"; empty out
                        // of range
    QString shownName;  // the same name as a person reads it, in the program's language
    QString summary;    // an event's title, in the program's language: "Mond im Widder",
                        // "Nakshatra 2. Bharani", "Vollmond exakt", "Sonnenaufgang"; empty out
                        // of range
};

MoonChangeTexts moonChangeTexts(EventKind kind, int index);

}  // namespace kd

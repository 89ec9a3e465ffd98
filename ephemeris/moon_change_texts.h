#pragma once

#include "ephemeris/moon_change_finder.h"

#include <QString>

namespace kd {

// Everything a Moon change is called, from its kind and index (sign 1..12, nakshatra 1..27,
// phase step 1..30): the window, the JSON and the iCalendar all take their texts from here.
struct MoonChangeTexts {
    const char* key = "";       // the kind in machine output: "sign", "nakshatra", "phase"
    const char* category = "";  // German, the iCalendar category: "Mondzeichen", ...; a
                                // translation source of the context "kd::MoonChangeTexts"
    QString name;               // German for machine output, without leading blanks: "Widder",
                                // "2. Bharani", "1.abnehmende", "Vollmond"; empty out of range
    QString shownName;          // the same name as a person reads it, in the program's language
    QString summary;            // an event's title, in the program's language: "Mond im Widder",
                                // "Nakshatra 2. Bharani", "Vollmond exakt"; empty out of range
};

MoonChangeTexts moonChangeTexts(MoonChangeKind kind, int index);

}  // namespace kd

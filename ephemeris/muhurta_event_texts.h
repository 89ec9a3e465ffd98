#pragma once

#include "ephemeris/event_kinds.h"
#include "ephemeris/moon_change_texts.h"

namespace kd {

// The names of a window of the day: the kind's name ("Rahu Kalam"), and for a choghadiya its
// own ("Amrit", index 1..7 in the cycle from Udveg) with the title "Choghadiya Amrit". Empty for
// the other kinds and out of range.
MoonChangeTexts muhurtaEventTexts(const EventEntry& entry);

}  // namespace kd

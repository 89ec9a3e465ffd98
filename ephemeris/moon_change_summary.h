#pragma once

#include "ephemeris/moon_change_finder.h"

#include <QString>

namespace kd {

// The German text of a change as the Moon calendar and the alerts give it: "Mond im Widder",
// "Nakshatra 2. Bharani", "2. zunehmende", "Vollmond exakt", "Neumond exakt".
QString moonChangeSummary(MoonChangeKind kind, int index);

}  // namespace kd

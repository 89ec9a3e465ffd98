#pragma once

#include "ephemeris/event_kinds.h"
#include "ephemeris/moon_change_texts.h"

#include <QString>

namespace kd {

// The names of an ingress, station, perigee, apogee, eclipse, element change, turn of the Moon's
// declination or node crossing (the element's by its plant part, see moonElementTexts): name German
// for machine output (the sign an ingress enters, "Widder"; the kind's name for the others,
// "Station", "Perigäum", "Finsternis", "Knotentag"), shownName the same in the program's language,
// summary its title for a person ("Merkur in Widder", "Merkur wird rückläufig", "Perigäum",
// "Mondfinsternis", "Mond im aufsteigenden Knoten"). Empty for the other kinds.
MoonChangeTexts skyEventTexts(const EventEntry& entry);

// The machine words of the extra data: "retrograde"/"direct"; "total", "annular", "hybrid",
// "partial", "penumbral".
QString stationDirectionKey(StationDirection direction);
// "north"/"south".
QString nodeDirectionKey(NodeDirection direction);
QString eclipseTypeKey(EclipseType type);

// The eclipse's type as a person reads it: "total", "ringförmig", "hybrid", "partiell",
// "halbschattig" in German.
QString eclipseTypeShownName(EclipseType type);

// The body's name as a person reads it ("Merkur", "Mondknoten"); empty for a body without one
// here.
QString skyBodyShownName(Body body);

}  // namespace kd

#pragma once

#include "base/geo_position.h"
#include "ephemeris/event_kinds.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace kd {

// Every solar and lunar eclipse of which some part is seen from the place and whose maximum (as
// the library gives it for the place) falls at from <= s < to, whole seconds of UT from
// 1899-12-30 00:00. An entry starts at the visible start (the first contact, for a lunar eclipse
// the penumbral one, or the rise where the body rises during the eclipse) and ends at the
// visible end (the last contact or the set); each time is the first whole second at or after
// the library's moment. body is the Sun or the Moon; the detail holds type, magnitude and
// maximum. Sorted by start; false with the library's text when a search failed.
bool findEclipses(const GeoPosition& place, qint64 from, qint64 to, std::vector<EventEntry>& out,
                  QString* error);

}  // namespace kd

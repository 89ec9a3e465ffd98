#pragma once

#include "ephemeris/event_kinds.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace kd {

// The bodies whose ingresses are listed: the Sun, Mercury to Pluto, Chiron and the true node
// (the Moon has its own kind).
const std::vector<Body>& ingressBodies();
// The bodies whose stations are listed: Mercury to Pluto and Chiron.
const std::vector<Body>& stationBodies();

// Every ingress of the body at from <= s < to (whole seconds of UT from 1899-12-30 00:00): the
// first whole second at which the main window shows the body in its new sign (the degree of its
// angle text, true positions as the calculation pass), retrograde re-entries too. index is the
// new sign 1..12. Appended in time order; false with the library's text when it gave no
// position.
bool findIngresses(Body body, qint64 from, qint64 to, std::vector<EventEntry>& out, QString* error);

// Every station of the body at from <= s < to: the first whole second at which the sign of its
// speed in longitude (the window's retrograde mark) differs from the second before, with the
// direction it turns to.
bool findStations(Body body, qint64 from, qint64 to, std::vector<EventEntry>& out, QString* error);

}  // namespace kd

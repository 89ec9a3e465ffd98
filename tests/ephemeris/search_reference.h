#pragma once

// Reference moments for the moon event searches, taken from the ephemeris library itself:
// swe_mooncross for the Moon and a bisection of the Moon-Sun elongation for the phase.

#include "ephemeris/moon_event_search.h"

#include <QTimeZone>

#include <cstdint>

namespace kd::test {

enum class Event { SignChange, NakshatraChange, PhaseEnd };

// Date values count days since 1899-12-30 00:00.
double jdOfDateValue(double value);
double dateValueOfJd(double jd);
// Julian day (UT) of a moment a search sampled.
double julianDayOf(const SearchSample& sample);
double dateValueOf(int year, int month, int day, int hour, int minute, int second);

// The local date value of a UT date value in a zone of the tz database (UTC when invalid).
double localOfUt(double utValue, const QTimeZone& zone);
double utOfLocal(double localValue, const QTimeZone& zone);

// The exact moment (Julian day, UT) at which the event's quantity
// reaches endValue arcseconds, first after jdStart. The sign and nakshatra end values are reached
// when the Moon's longitude arrives at endValue/3600 degrees; the phase end when the elongation
// does (1296000 means the new moon).
double crossingOf(Event event, std::int32_t endValue, double jdStart);

// The Moon's speed in arcseconds per hour, and the elongation's, at a Julian day (UT).
double moonSpeedArcsecPerHour(double jdUt);
double elongationSpeedArcsecPerHour(double jdUt);

// The whole-arcsecond quantity of the event at a moment, as the program measures it
// (through its angle text) but with the positions asked of the library here.
std::int32_t quantityAt(Event event, double jd);

// Whether that quantity has reached the end value, the short way round the circle.
bool reached(std::int32_t endValue, std::int32_t quantity);

// The first quantity of the window's range after the one that ends at endValue, and whether a
// quantity lies in that range or beyond (the short way round): the window then shows the next
// sign, nakshatra or phase step. (For the sign this ignores the one case in which a second
// rounds up to 60 without carrying into the degree; the pass probe covers it.)
std::int32_t nextRangeStartOf(Event event, std::int32_t endValue);
bool shows(Event event, std::int32_t endValue, std::int32_t quantity);

// The end value that the calculation pass sets for the Moon at a Julian day (UT).
std::int32_t endValueAt(Event event, double jdUt);

}  // namespace kd::test

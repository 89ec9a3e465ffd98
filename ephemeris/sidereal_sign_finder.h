#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <vector>

namespace kd {

// The sidereal Moon's sign 1..12 as the window shows the sidereal Moon: by the whole arcseconds
// of its angle text (a second that rounds up to 60 carries into the degree and so the sign).
int siderealSignOfDegrees(double siderealDegrees);

struct SiderealSignChange {
    qint64 second = 0;  // the first whole second at which the new sign is shown
    int sign = 0;       // 1..12
};

// Every change of the sidereal Moon's sign (the library's ayanamsa number) at from <= s < to
// (whole seconds of UT from 1899-12-30 00:00), in time order. Each bracket is aimed with the
// Moon's speed at the next boundary, then settled to the whole second by secant steps and
// halvings. False with the library's text when it gave no position.
bool findSiderealSignChanges(std::int32_t ayanamsa, qint64 from, qint64 to,
                             std::vector<SiderealSignChange>& out, QString* error);

}  // namespace kd

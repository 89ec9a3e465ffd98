#pragma once

#include "base/geo_position.h"

#include <QString>
#include <QtGlobal>

namespace kd {

struct PolarLight {
    bool ok = true;
    bool sunUp = false;  // the Sun stays above the horizon
    QString error;       // the library's text when it gave no position
};

// On a day the Sun neither rises nor sets at the place: whether it stays up (polar day) or down
// (polar night) around the UT second.
PolarLight polarLightAt(const GeoPosition& place, qint64 utSecond);

}  // namespace kd

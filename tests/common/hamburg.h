/*
 * Gives tests one fixed place record for Hamburg, at 53°33' N and 9°59' E in the zone
 * Europe/Berlin, set field by field.
 */
#pragma once

#include "base/place_record.h"

namespace kd::test {

// Hamburg as the location database holds it.
inline PlaceRecord hamburg() {
    PlaceRecord p;
    p.Name = QStringLiteral("Hamburg");
    p.Breite_Grad = 53;
    p.Breite_Minuten = 33;
    p.BreiteNS = QStringLiteral("N");
    p.Laenge_Grad = 9;
    p.Laenge_Minuten = 59;
    p.LaengeEW = QStringLiteral("E");
    p.Zeitzone = QStringLiteral("Europe/Berlin");
    p.Normalzeit = 1;
    p.Sommerzeit = 2;
    return p;
}

}  // namespace kd::test

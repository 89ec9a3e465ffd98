#pragma once

#include <QString>

namespace kd {

// One place as stored in the location and places databases; field names are the column names.
struct PlaceRecord {
    float id = 0;
    QString Name;
    float Breite_Grad = 0;
    float Breite_Minuten = 0;
    QString BreiteNS;
    float Laenge_Grad = 0;
    float Laenge_Minuten = 0;
    QString LaengeEW;
    QString Zeitzone;
    float Normalzeit = 0;
    float Sommerzeit = 0;
};

}  // namespace kd

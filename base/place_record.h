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
    // Read from a database: the first number cell that holds no number, as a German sentence
    // naming the field; such a place is refused like one outside the place rules.
    QString unreadableNumber;
};

}  // namespace kd

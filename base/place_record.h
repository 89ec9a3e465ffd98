#pragma once

#include <QString>

#include <cstdint>

namespace kd {

// One place as stored in the location and places databases; field names are the column names.
struct PlaceRecord {
    std::int64_t id = 0;  // the row id; SQLite hands out 64-bit ids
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

    bool operator==(const PlaceRecord&) const = default;
};

}  // namespace kd

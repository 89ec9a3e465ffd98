#pragma once

#include <QString>
#include <QStringList>

namespace kd {

// The location database beside the program: Orte/standort.db.
QString locationDbPath();

// The folder of the places databases: Orte/daten beside the program.
QString placesFolderPath();

// The places database with this file name inside Orte/daten. The name must be a plain file name
// (no folder part, not "." or ".."); for any other text the path is empty, which no database
// access opens.
QString placesDbPath(const QString& fileName);

// The *.db files of Orte/daten in name order; folderFound tells whether the folder exists.
QStringList listPlacesDatabases(bool* folderFound = nullptr);

}  // namespace kd

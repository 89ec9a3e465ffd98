#include "places/places_paths.h"

#include "base/program_folder.h"

#include <QDir>

namespace kd {

QString locationDbPath() {
    return programPath(QStringLiteral("Orte/standort.db"));
}

QString placesFolderPath() {
    return programPath(QStringLiteral("Orte/daten"));
}

QString placesDbPath(const QString& fileName) {
    const bool plain = !fileName.isEmpty() && fileName != QLatin1String(".") &&
                       fileName != QLatin1String("..") && !fileName.contains(QLatin1Char('/')) &&
                       !fileName.contains(QLatin1Char('\\')) && !fileName.contains(QChar(0));
    if (!plain) return QString();
    return programPath(QStringLiteral("Orte/daten/") + fileName);
}

QStringList listPlacesDatabases(bool* folderFound) {
    const QDir folder(placesFolderPath());
    if (folderFound) *folderFound = folder.exists();
    return folder.entryList({QStringLiteral("*.db")}, QDir::Files | QDir::Readable,
                            QDir::Name | QDir::IgnoreCase);
}

}  // namespace kd

#include "engine/ephemeris_folder_check.h"

#include <QDir>

namespace kd {

std::optional<QString> ephemerisFolderProblem(const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    const QString consequence = QStringLiteral(
        "Das Programm läuft weiter, rechnet aber ohne die Dateien: Die Positionen sind weniger "
        "genau, und Chiron kann nicht berechnet werden.");
    const QDir dir(folder);
    if (!dir.exists()) {
        return QStringLiteral("Der Ordner mit den Ephemeriden-Dateien fehlt:\n%1\n\n%2")
            .arg(shown, consequence);
    }
    const QStringList files =
        dir.entryList({QStringLiteral("*.se1")}, QDir::Files | QDir::Readable, QDir::Name);
    if (files.isEmpty()) {
        return QStringLiteral("Im Ordner\n%1\nliegen keine Ephemeriden-Dateien (*.se1).\n\n%2")
            .arg(shown, consequence);
    }
    return std::nullopt;
}

}  // namespace kd

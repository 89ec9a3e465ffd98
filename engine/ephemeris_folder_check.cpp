#include "engine/ephemeris_folder_check.h"

#include "ephemeris/ephemeris_problem.h"
#include "ephemeris/swe_api.h"

#include <QCoreApplication>
#include <QDir>

namespace kd {
namespace {

// The texts of this file, in one translation context.
struct FolderCheckText {
    Q_DECLARE_TR_FUNCTIONS(kd::EphemerisFolderCheck)
};

}  // namespace

std::optional<QString> ephemerisFolderProblem(const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    const QString consequence = FolderCheckText::tr(
        "Ohne diese Dateien zeigt das Programm keine Positionen, nur diese Meldung.");
    const QDir dir(folder);
    if (!dir.exists()) {
        return FolderCheckText::tr("Der Ordner mit den Ephemeriden-Dateien fehlt:\n%1\n\n%2")
            .arg(shown, consequence);
    }
    const QStringList files =
        dir.entryList({QStringLiteral("*.se1")}, QDir::Files | QDir::Readable, QDir::Name);
    if (files.isEmpty()) {
        return FolderCheckText::tr("Im Ordner\n%1\nliegen keine Ephemeriden-Dateien (*.se1).\n\n%2")
            .arg(shown, consequence);
    }
    // The files are opened too: an empty or cut file is as good as a missing one.
    QString error;
    if (!swe::fileSpan(folder, &error)) {
        const swe::Status status{false, false, error};
        return ephemerisProblemText(status, 2451545.0, std::nullopt, folder) +
               QStringLiteral("\n\n") + consequence;
    }
    return std::nullopt;
}

}  // namespace kd

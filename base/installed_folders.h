#pragma once

#include <QString>

namespace kd {

// Where the program finds its data: the ephemeris files, the pictures and the shipped
// databases. Beside the program first (the build folder, a copied program folder), then where
// the package installs them, relative to the program's folder (<prefix>/bin finds
// <prefix>/share/kalvora-daily and the ephemeris package's <prefix>/share/libswe/ephe), then
// in the ephemeris package's folder of the system.
struct ProgramDataFolders {
    QString ephe;
    QString img;
    QString shippedOrte;
};

ProgramDataFolders findProgramDataFolders(const QString& binaryFolder);

}  // namespace kd

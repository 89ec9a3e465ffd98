#pragma once

#include <QString>

namespace kd {

// The folder that holds the program and, beside it, Ephe/, Img/ and Orte/.
// It is the running binary's folder unless a test or tool sets another.
QString programFolder();
void setProgramFolder(const QString& folder);

// programFolder() joined with a relative path written with '/' ("Img/widder.gif"),
// in the platform's own separators.
QString programPath(const QString& relative);

}  // namespace kd

#pragma once

#include <QString>

namespace kd {

// The folder that holds the program and, beside it, Ephe/, Img/ and Orte/.
// It is the running binary's folder unless a test or tool sets another.
QString programFolder();
void setProgramFolder(const QString& folder);

// Where one of the program's data folders ("Ephe", "Img", "Orte") really lies when it is not
// beside the program: an installed program finds its pictures in /usr/share, the ephemeris in
// the ephemeris package's folder and its databases in the user's data folder. Empty: beside
// the program again.
void setDataFolder(const QString& name, const QString& folder);

// The path of a program file given relative with '/' ("Img/widder.gif", "Orte/standort.db"),
// in the data folder set for its first part or else beside the program, in the platform's own
// separators.
QString programPath(const QString& relative);

// Grows with every change of the folders above, so that paths built from them can be kept
// until the next change.
int programFoldersGeneration();

}  // namespace kd

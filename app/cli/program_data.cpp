/*
 * Points the data folders Ephe, Img and Orte at the folders found beside the program or in the
 * install, and returns the choice made for Orte.
 */
#include "app/cli/program_data.h"

#include "base/installed_folders.h"
#include "base/program_folder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kd {

OrteChoice setUpProgramData(bool window) {
    const ProgramDataFolders found = findProgramDataFolders(QCoreApplication::applicationDirPath());
    setDataFolder(QStringLiteral("Ephe"), found.ephe);
    setDataFolder(QStringLiteral("Img"), found.img);

    OrteChoice choice;
    if (window) {
        choice = chooseOrteFolder(found.shippedOrte, userOrteFolder());
    } else {
        choice.shippedFolder = found.shippedOrte;
        // A headless run takes the user's copy only when it cannot write the shipped folder and
        // the copy already exists as a folder; it never creates one.
        const bool useCopy =
            !isWritableByUs(found.shippedOrte) && QFileInfo(userOrteFolder()).isDir();
        choice.folder = useCopy ? userOrteFolder() : found.shippedOrte;
    }
    setDataFolder(QStringLiteral("Orte"), choice.folder);
    return choice;
}

}  // namespace kd

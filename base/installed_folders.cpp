#include "base/installed_folders.h"

#include <QDir>
#include <QFileInfo>

#include <initializer_list>

namespace kd {
namespace {

QString firstExisting(std::initializer_list<QString> candidates) {
    for (const QString& folder : candidates) {
        if (QFileInfo(folder).isDir()) return QDir::cleanPath(folder);
    }
    return QDir::cleanPath(*candidates.begin());  // where it should be: the messages name it
}

}  // namespace

ProgramDataFolders findProgramDataFolders(const QString& binaryFolder) {
    const QString share = binaryFolder + QStringLiteral("/../share");
    const QString ours = share + QStringLiteral("/kalvora-daily");
    return {
        firstExisting({binaryFolder + QStringLiteral("/Ephe"),
                       share + QStringLiteral("/libswe/ephe"),
                       QStringLiteral("/usr/share/libswe/ephe")}),
        firstExisting({binaryFolder + QStringLiteral("/Img"), ours + QStringLiteral("/Img")}),
        firstExisting({binaryFolder + QStringLiteral("/Orte"), ours + QStringLiteral("/Orte")}),
    };
}

}  // namespace kd

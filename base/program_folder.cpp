#include "base/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace kd {
namespace {
QString& overrideFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString programFolder() {
    if (!overrideFolder().isEmpty()) return overrideFolder();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString& folder) { overrideFolder() = folder; }

QString programPath(const QString& relative) {
    return QDir::toNativeSeparators(programFolder() + QLatin1Char('/') + relative);
}

}  // namespace kd

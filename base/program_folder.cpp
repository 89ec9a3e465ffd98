#include "base/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace kd {
namespace {
QString& overrideFolder() {
    static QString folder;
    return folder;
}

QHash<QString, QString>& dataFolders() {
    static QHash<QString, QString> folders;
    return folders;
}

int& generation() {
    static int changes = 0;
    return changes;
}
}  // namespace

QString programFolder() {
    if (!overrideFolder().isEmpty()) return overrideFolder();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString& folder) {
    overrideFolder() = folder;
    ++generation();
}

void setDataFolder(const QString& name, const QString& folder) {
    if (folder.isEmpty()) {
        dataFolders().remove(name);
    } else {
        dataFolders().insert(name, folder);
    }
    ++generation();
}

int programFoldersGeneration() {
    return generation();
}

QString programPath(const QString& relative) {
    const qsizetype slash = relative.indexOf(QLatin1Char('/'));
    const QString first = slash < 0 ? relative : relative.left(slash);
    const QString folder = dataFolders().value(first);
    if (!folder.isEmpty()) {
        return QDir::toNativeSeparators(slash < 0 ? folder : folder + relative.mid(slash));
    }
    return QDir::toNativeSeparators(programFolder() + QLatin1Char('/') + relative);
}

}  // namespace kd

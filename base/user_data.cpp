/*
 * Decides where the place databases are read from and keeps the user's copy of them in step with
 * the shipped ones. chooseOrteFolder uses a writable shipped folder as it is. Otherwise it copies
 * the shipped files the user folder lacks and records each shipped file's modification time in a
 * hidden state file. A shipped database whose time has grown past that record is returned for
 * offering. takeShippedDatabase then swaps one copy for the shipped file, and markShippedOffered
 * stores the current shipped times so the same files are not returned again.
 */
#include "base/user_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace kd {
namespace {

const QLoggingCategory& log() {
    // Only warnings and worse are enabled for this category by default.
    static const QLoggingCategory category("kalvora.places", QtWarningMsg);
    return category;
}

// The shipped files' modification times as last copied or offered, one "path<TAB>ms" a line.
const QString kShippedStateFile = QStringLiteral(".lieferstand");
using ShippedState = QHash<QString, qint64>;

// A missing or unreadable state file gives an empty state. Lines that do not split into exactly
// two tab-separated parts are skipped, and a time that is not a number reads as 0.
ShippedState readShippedState(const QString& userOrte) {
    ShippedState state;
    QFile file(userOrte + QLatin1Char('/') + kShippedStateFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return state;
    while (!file.atEnd()) {
        const QStringList parts =
            QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char('\t'));
        if (parts.size() == 2) state.insert(parts[0], parts[1].toLongLong());
    }
    return state;
}

// QSaveFile writes to a temporary file and replaces the state file only on commit, so a failed
// write leaves the old record as it was.
bool writeShippedState(const QString& userOrte, const ShippedState& state) {
    QSaveFile file(userOrte + QLatin1Char('/') + kShippedStateFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
        file.write(it.key().toUtf8() + '\t' + QByteArray::number(it.value()) + '\n');
    }
    return file.commit();
}

qint64 modifiedMs(const QString& path) {
    return QFileInfo(path).lastModified().toMSecsSinceEpoch();
}

// Every file below the folder, relative with '/'.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) files << base.relativeFilePath(it.next());
    // Sorted, so files are copied and newerShipped is filled in a fixed order.
    files.sort();
    return files;
}

// The folder itself and every entry below it must pass the check; a single refused entry makes the
// whole folder count as not writable.
bool shippedFolderWritable(const QString& folder, const WritableCheck& writable) {
    if (!writable(folder)) return false;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (!writable(it.next())) return false;
    }
    return true;
}

// A copy the user owns and may write, whatever the rights of the shipped file.
bool copyFile(const QString& from, const QString& to) {
    // The copy goes first to a ".neu" file beside the target and gets the real name only when
    // complete, so a failed copy never leaves a half file under that name. A leftover ".neu" is
    // removed first because QFile::copy does not overwrite an existing file.
    if (!QDir().mkpath(QFileInfo(to).absolutePath())) return false;
    QFile::remove(to + QStringLiteral(".neu"));
    if (!QFile::copy(from, to + QStringLiteral(".neu"))) return false;
    QFile copy(to + QStringLiteral(".neu"));
    // Owner read and write, everyone else read, so the copy can be written even when the shipped
    // file was read-only.
    copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    return copy.rename(to);
}

QString copyFailed(const QString& folder) {
    return QCoreApplication::translate(
               "kd::UserData",
               "Die Ortedatenbanken konnten nicht nach %1 kopiert werden. "
               "Änderungen an Standort und Orten lassen sich nicht speichern.")
        .arg(QDir::toNativeSeparators(folder));
}

QString readOnlyData(const QString& folder) {
    return QCoreApplication::translate(
               "kd::UserData",
               "Die Ortedatenbanken konnten nicht nach %1 kopiert werden. Das Programm zeigt die "
               "mitgelieferten Orte und den mitgelieferten Standort; Änderungen an Standort und "
               "Orten lassen sich nicht speichern. Damit Sie speichern können, geben Sie bitte "
               "diesen Ordner zum Schreiben frei.")
        .arg(QDir::toNativeSeparators(folder));
}

// The user's copy of a shipped database could not be swapped for the newer shipped one.
QString notReplaced(const QString& file) {
    return QCoreApplication::translate("kd::UserData", "%1 konnte nicht ersetzt werden.")
        .arg(QDir::toNativeSeparators(file));
}

}  // namespace

// AT_EACCESS makes faccessat test with the effective user and group instead of the real ones.
bool isWritableByUs(const QString& path) {
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

QString userOrteFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/Orte");
}

OrteChoice chooseOrteFolder(const QString& shippedOrte, const QString& userOrte,
                            const WritableCheck& writable) {
    OrteChoice choice;
    choice.shippedFolder = shippedOrte;
    // A shipped folder that is missing or not fully writable leads to the user folder.
    if (QFileInfo(shippedOrte).isDir() && shippedFolderWritable(shippedOrte, writable)) {
        choice.folder = shippedOrte;
        return choice;
    }
    choice.folder = userOrte;
    // Set before any copy is made: true only when the user folder did not exist at all, even if
    // some copies then fail.
    choice.copiedNow = !QFileInfo::exists(userOrte);
    ShippedState state = readShippedState(userOrte);
    bool failed = false;
    for (const QString& relative : filesBelow(shippedOrte)) {
        const QString from = shippedOrte + QLatin1Char('/') + relative;
        const QString to = userOrte + QLatin1Char('/') + relative;
        const qint64 shippedMs = modifiedMs(from);
        // A file the copy lacks is copied and recorded with the shipped time. A failed copy only
        // sets failed, so the loop still tries the remaining files.
        if (!QFileInfo::exists(to)) {
            if (copyFile(from, to)) {
                state.insert(relative, shippedMs);
            } else {
                qCWarning(log) << "copy failed:" << from << "->" << to;
                failed = true;
            }
        } else if (!state.contains(relative)) {
            state.insert(
                relative,
                shippedMs);  // a copy from before this record: the present file counts as offered
        } else if (shippedMs > state.value(relative) && relative.endsWith(QStringLiteral(".db"))) {
            choice.newerShipped << relative;
        }
    }
    // The record is written even when nothing changed. A failed write also sets the error: without
    // the record, the next start counts every existing copy as already offered.
    if (failed || !writeShippedState(userOrte, state)) choice.error = copyFailed(userOrte);
    // The test is on standort.db in the user folder after the copy attempt. If it is there, copied
    // now or earlier, the partial copy is used and the copy error stays.
    if (failed && !QFileInfo(userOrte + QStringLiteral("/standort.db")).isFile()) {
        // A copy without the location would show no location at all: the shipped data is read
        // as it is instead, and nothing can be saved (the message says so once).
        choice.folder = shippedOrte;
        choice.copiedNow = false;
        choice.newerShipped.clear();
        choice.error = readOnlyData(userOrte);
    }
    return choice;
}

// error is written on every failure path, so it must point to a string.
bool takeShippedDatabase(const QString& shippedOrte, const QString& userOrte,
                         const QString& relative, QString* error) {
    const QString from = shippedOrte + QLatin1Char('/') + relative;
    const QString to = userOrte + QLatin1Char('/') + relative;
    const QString kept = to + QStringLiteral(".vorher");
    // An older ".vorher" is removed first so the rename below can take the name; only the backup
    // from the latest replacement is kept.
    QFile::remove(kept);
    const bool hadCopy = QFileInfo::exists(to);
    // Without an existing copy nothing is moved aside, and the shipped file is simply copied in.
    if (hadCopy && !QFile::rename(to, kept)) {
        qCWarning(log) << "cannot keep" << to;
        *error = notReplaced(to);
        return false;
    }
    if (!copyFile(from, to)) {
        if (hadCopy) QFile::rename(kept, to);  // the user's file stays in use
        qCWarning(log) << "replacing failed:" << to;
        *error = notReplaced(to);
        return false;
    }
    // On success the user's previous file stays as ".vorher". The offered record is not touched
    // here.
    return true;
}

void markShippedOffered(const QString& shippedOrte, const QString& userOrte,
                        const QStringList& relatives) {
    // The shipped file's current time is stored, so a file offered and declined comes back only
    // after the shipped file changes again. Entries for files not listed keep their values.
    ShippedState state = readShippedState(userOrte);
    for (const QString& relative : relatives) {
        state.insert(relative, modifiedMs(shippedOrte + QLatin1Char('/') + relative));
    }
    if (!writeShippedState(userOrte, state))
        qCWarning(log) << "cannot record offered databases in" << userOrte;
}

}  // namespace kd

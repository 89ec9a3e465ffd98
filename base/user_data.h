#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kd {

// Whether the running program may write here (its effective user, as SQLite will write).
bool isWritableByUs(const QString& path);
using WritableCheck = std::function<bool(const QString& path)>;

// The user's own copy of the databases: Orte/ in the user's data folder
// (~/.local/share/kalvora-daily/Orte).
QString userOrteFolder();

struct OrteChoice {
    QString folder;            // where the databases are read and written from now on
    QString shippedFolder;     // the databases as the package ships them
    bool copiedNow = false;    // this start made the user's copy
    QStringList newerShipped;  // shipped databases (relative paths) newer than the user's copy, not
                               // offered before
    QString error;             // German text when the user's copy could not be made or completed
};

// Chooses the databases' folder. A shipped folder the program may write (the build folder, a
// copied program folder) is used as it is. Otherwise the user's copy is used; the first start
// makes it from the shipped folder, later starts only add shipped files the copy lacks and
// never overwrite one: a shipped database newer than the copy is reported once, to be offered.
OrteChoice chooseOrteFolder(const QString& shippedOrte, const QString& userOrte,
                            const WritableCheck& writable = isWritableByUs);

// Replaces the user's copy of one database with the shipped one; the user's file is kept
// beside it as "<name>.vorher". False with a German text when that fails.
bool takeShippedDatabase(const QString& shippedOrte, const QString& userOrte,
                         const QString& relative, QString* error);

// Notes that these shipped databases were offered, so that the same files are not offered again.
void markShippedOffered(const QString& shippedOrte, const QString& userOrte,
                        const QStringList& relatives);

}  // namespace kd

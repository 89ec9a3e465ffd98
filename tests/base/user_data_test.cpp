/*
 * Checks how the places databases folder is chosen and kept. chooseOrteFolder uses the shipped
 * Orte folder when it is writable and otherwise copies it into the user's folder on first start.
 * Later starts add only missing files, and a newer shipped database is offered until
 * markShippedOffered records it. When nothing can be written, the shipped data is used along with
 * an error text. takeShippedDatabase replaces a user file and keeps the old one with .vorher
 * appended. Further tests cover findProgramDataFolders for a build layout and an installed layout,
 * and programPath with data folders set at start.
 */
#include "base/user_data.h"
#include "base/installed_folders.h"
#include "base/program_folder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace kd {
namespace {

// A shipped Orte/ (standort.db, daten/de_welt.db) and an empty place for the user's data folder.
class UserDataTest : public ::testing::Test {
  protected:
    // Both paths lie inside the temporary folder and imitate an installed share folder and a data
    // home, so no real user files are touched.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Others may enter, as the user "nobody" of the read-only test must.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther |
                                               QFile::ReadGroup | QFile::ExeGroup);
        shipped = dir_.path() + "/usr/share/kalvora-daily/Orte";
        user = dir_.path() + "/home/.local/share/kalvora-daily/Orte";
        write(shipped + "/standort.db", "shipped Hamburg");
        write(shipped + "/daten/de_welt.db", "shipped places");
    }

    // Missing parent folders are made first. Truncate replaces earlier content, which the tests
    // use to stand for a user's edits.
    static void write(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        // A file that is missing or cannot be opened reads as "<missing>", so a comparison fails
        // with a clear value rather than an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Moves the modification time forward by the given seconds, so a file written moments before
    // counts as older than this one.
    static void touchLater(const QString& path, int seconds) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                                  QFileDevice::FileModificationTime));
    }

    // This writability check refuses every folder, which forces the copy into the user's folder.
    static bool neverWritable(const QString&) { return false; }

    QTemporaryDir dir_;
    QString shipped;
    QString user;
};

TEST_F(UserDataTest, WritableShippedFolderIsUsedInPlace) {
    // A check answering true keeps the shipped folder, and no user folder is created.
    const OrteChoice choice = chooseOrteFolder(shipped, user, [](const QString&) { return true; });
    EXPECT_EQ(choice.folder, shipped);
    EXPECT_FALSE(QFileInfo::exists(user));
    EXPECT_TRUE(choice.error.isEmpty());
}

TEST_F(UserDataTest, FirstStartCopiesTheShippedFolderIntoTheUsersFolder) {
    const OrteChoice choice = chooseOrteFolder(shipped, user, neverWritable);
    EXPECT_EQ(choice.folder, user);
    EXPECT_TRUE(choice.copiedNow);
    EXPECT_TRUE(choice.error.isEmpty()) << choice.error.toStdString();
    EXPECT_EQ(read(user + "/standort.db"), "shipped Hamburg");
    EXPECT_EQ(read(user + "/daten/de_welt.db"), "shipped places");
    // The copied file carries owner write permission, so the user's folder can take changes.
    EXPECT_TRUE(QFileInfo(user + "/standort.db").permissions() & QFile::WriteOwner);
}

TEST_F(UserDataTest, LaterStartsKeepTheUsersChangesAndAddOnlyMissingFiles) {
    // The first call makes the initial copy. The next three lines then play a user edit, a user
    // deletion and a new shipped file.
    chooseOrteFolder(shipped, user, neverWritable);
    write(user + "/standort.db", "saved Tokyo");
    QFile::remove(user + "/daten/de_welt.db");
    write(shipped + "/daten/hauptstaedte.db", "new shipped database");

    const OrteChoice again = chooseOrteFolder(shipped, user, neverWritable);
    EXPECT_FALSE(again.copiedNow);
    // The user's standort.db was written after the shipped one, so nothing counts as newer.
    EXPECT_TRUE(again.newerShipped.isEmpty());
    EXPECT_EQ(read(user + "/standort.db"), "saved Tokyo");
    // A file the user deleted counts as missing and is copied again from the shipped folder.
    EXPECT_EQ(read(user + "/daten/de_welt.db"), "shipped places");
    EXPECT_EQ(read(user + "/daten/hauptstaedte.db"), "new shipped database");
}

TEST_F(UserDataTest, NewerShippedDatabaseIsOfferedOnceAndTakenOnlyWhenAccepted) {
    chooseOrteFolder(shipped, user, neverWritable);
    write(user + "/standort.db", "saved Tokyo");
    write(shipped + "/standort.db", "shipped Berlin");
    // Moving the time 60 seconds ahead makes the shipped file newer than the user's file written
    // just before.
    touchLater(shipped + "/standort.db", 60);

    const OrteChoice offer = chooseOrteFolder(shipped, user, neverWritable);
    EXPECT_EQ(offer.newerShipped, QStringList{"standort.db"});
    EXPECT_EQ(read(user + "/standort.db"), "saved Tokyo");  // offered, not forced

    // Once marked, the same newer file is not offered again by the next call.
    markShippedOffered(shipped, user, offer.newerShipped);
    EXPECT_TRUE(chooseOrteFolder(shipped, user, neverWritable).newerShipped.isEmpty());

    QString error;
    ASSERT_TRUE(takeShippedDatabase(shipped, user, "standort.db", &error)) << error.toStdString();
    EXPECT_EQ(read(user + "/standort.db"), "shipped Berlin");
    // The replaced user file is kept beside the new one, with .vorher appended to its name.
    EXPECT_EQ(read(user + "/standort.db.vorher"), "saved Tokyo");
}

TEST_F(UserDataTest, CopyThatCannotBeMadeIsReportedInGerman) {
    // A plain file where the data home folder should be makes the copy fail.
    write(dir_.path() + "/home/.local/share/kalvora-daily", "a file where the folder should be");
    const OrteChoice choice = chooseOrteFolder(shipped, user, neverWritable);
    EXPECT_TRUE(choice.error.startsWith("Die Ortedatenbanken konnten nicht nach"))
        << choice.error.toStdString();
}

// With no writable place for the user's data (neither the shipped folder nor the data home),
// the shipped data is read as it is, and the one message says that nothing can be saved.
TEST_F(UserDataTest, NoWritablePlaceReadsTheShippedDataAsItIs) {
    const struct {
        const char* name;
        const char* blocker;  // a file where a folder of the data home should be
    } cases[] = {
        {"data home is a file", "/home/.local/share/kalvora-daily"},
        {"share is a file", "/home/.local/share"},
        {"Orte is a file", "/home/.local/share/kalvora-daily/Orte"},
    };
    // Each case first removes the whole home tree, so only its own blocker is in the way.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dir_.path() + "/home").removeRecursively();
        write(dir_.path() + c.blocker, "not a folder");
        const OrteChoice choice = chooseOrteFolder(shipped, user, neverWritable);
        EXPECT_EQ(choice.folder, shipped);
        EXPECT_TRUE(choice.newerShipped.isEmpty());
        EXPECT_TRUE(choice.error.contains("lassen sich nicht speichern"))
            << choice.error.toStdString();
        EXPECT_EQ(read(choice.folder + "/standort.db"), "shipped Hamburg");
    }
}

// The real check, on a folder the program truly cannot write: read-only rights, and as root the
// check runs as the user "nobody" (root may write anything).
TEST_F(UserDataTest, ReadOnlyProgramFolderIsCopiedForTheUser) {
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto enterable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const QString home = dir_.path() + "/home";
    QDir().mkpath(home);
    // Home stays writable for everyone, so the lower-privileged user can create the copy there.
    QFile::setPermissions(home,
                          enterable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    // Shipped files become read-only for all, and the folders below become enterable but not
    // writable.
    for (const QString& p : {shipped + "/standort.db", shipped + "/daten/de_welt.db"})
        QFile::setPermissions(p, readable);
    for (const QString& p :
         {dir_.path() + "/usr", dir_.path() + "/usr/share",
          dir_.path() + "/usr/share/kalvora-daily", shipped, shipped + "/daten"}) {
        QFile::setPermissions(p, enterable);
    }
    OrteChoice choice;
    {
        const bool root = geteuid() == 0;
        // As root, the effective user becomes 65534 for the call and goes back to 0 after it;
        // otherwise the check runs as the current user.
        ASSERT_TRUE(!root || seteuid(65534) == 0);
        // No check is passed here, so the default decides whether the shipped folder can be
        // written.
        choice = chooseOrteFolder(shipped, user);
        if (root) ASSERT_EQ(seteuid(0), 0);
    }
    // Write rights come back, because QTemporaryDir cannot delete entries from folders it may not
    // write.
    for (const QString& p : {shipped, shipped + "/daten"})
        QFile::setPermissions(p, enterable | QFile::WriteOwner);
    EXPECT_EQ(choice.folder, user);
    EXPECT_TRUE(choice.error.isEmpty()) << choice.error.toStdString();
    EXPECT_EQ(read(user + "/standort.db"), "shipped Hamburg");
    // The shipped file itself is left unchanged.
    EXPECT_EQ(read(shipped + "/standort.db"), "shipped Hamburg");
}

TEST(InstalledFolders, BuildFolderFindsEverythingBesideTheProgram) {
    QTemporaryDir dir;
    for (const char* sub : {"/bin/Ephe", "/bin/Img", "/bin/Orte"}) QDir().mkpath(dir.path() + sub);
    // In a build tree, Ephe, Img and Orte are found directly beside the given program folder.
    const ProgramDataFolders found = findProgramDataFolders(dir.path() + "/bin");
    EXPECT_EQ(found.ephe, dir.path() + "/bin/Ephe");
    EXPECT_EQ(found.img, dir.path() + "/bin/Img");
    EXPECT_EQ(found.shippedOrte, dir.path() + "/bin/Orte");
}

TEST(InstalledFolders, InstalledProgramFindsShareAndTheEphemerisPackage) {
    QTemporaryDir dir;
    for (const char* sub : {"/usr/bin", "/usr/share/kalvora-daily/Img",
                            "/usr/share/kalvora-daily/Orte", "/usr/share/libswe/ephe"}) {
        QDir().mkpath(dir.path() + sub);
    }
    // From usr/bin, Img and Orte are found under the sibling share/kalvora-daily, and the
    // ephemeris under share/libswe/ephe.
    const ProgramDataFolders found = findProgramDataFolders(dir.path() + "/usr/bin");
    EXPECT_EQ(found.ephe, dir.path() + "/usr/share/libswe/ephe");
    EXPECT_EQ(found.img, dir.path() + "/usr/share/kalvora-daily/Img");
    EXPECT_EQ(found.shippedOrte, dir.path() + "/usr/share/kalvora-daily/Orte");
}

// The data folders set at start take their part of every program path; the rest stays beside
// the program.
TEST(ProgramPath, DataFoldersSetAtStartTakeTheirPaths) {
    // The program folder is global state, so it is saved here and restored at the end for the
    // other tests.
    const QString saved = programFolder();
    setProgramFolder("/opt/kd");
    setDataFolder("Orte", "/home/u/.local/share/kalvora-daily/Orte");
    setDataFolder("Ephe", "/usr/share/libswe/ephe");
    EXPECT_EQ(programPath("Orte/daten/de_welt.db"),
              "/home/u/.local/share/kalvora-daily/Orte/daten/de_welt.db");
    EXPECT_EQ(programPath("Orte/standort.db"),
              "/home/u/.local/share/kalvora-daily/Orte/standort.db");
    EXPECT_EQ(programPath("Ephe"), "/usr/share/libswe/ephe");
    EXPECT_EQ(programPath("Img/widder.gif"), "/opt/kd/Img/widder.gif");
    // Orteliste begins with "Orte" but is another folder name, so it stays under the program
    // folder.
    EXPECT_EQ(programPath("Orteliste/x"), "/opt/kd/Orteliste/x") << "only whole folder names";
    // An empty folder clears the setting, and the paths then fall back to beside the program.
    setDataFolder("Orte", {});
    setDataFolder("Ephe", {});
    EXPECT_EQ(programPath("Orte/standort.db"), "/opt/kd/Orte/standort.db");
    setProgramFolder(saved);
}

}  // namespace
}  // namespace kd

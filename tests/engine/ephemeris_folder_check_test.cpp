/*
 * Tests that ephemerisFolderProblem returns no message for an unchanged copy of the program's own
 * ephemeris files, and a message in every other case tried: a missing folder, a folder with no
 * *.se1 file, a missing data file, or an emptied or cut one. Each test works in its own temporary
 * folder. EphemerisCopy fills that folder from the Ephe folder beside the test executable, so
 * those files must be present there.
 */
#include "engine/ephemeris_folder_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace kd {
namespace {

// Opening for writing creates an empty file, which closes when it leaves scope. An ASSERT here
// ends only this helper, not the calling test.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(EphemerisFolderCheck, NamesAMissingFolder) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Ephe"));
    const auto message = ephemerisFolderProblem(folder);
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->contains(QDir::toNativeSeparators(folder))) << message->toStdString();
}

TEST(EphemerisFolderCheck, NamesAFolderWithoutDataFiles) {
    QTemporaryDir dir;
    // Neither a .txt file nor a .se1.bak copy counts as a data file, so the message must point to
    // the *.se1 pattern.
    touch(dir.filePath(QStringLiteral("seleapsec.txt")));
    touch(dir.filePath(QStringLiteral("sepl_18.se1.bak")));
    const auto message = ephemerisFolderProblem(dir.path());
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->contains(QDir::toNativeSeparators(dir.path())));
    EXPECT_TRUE(message->contains(QStringLiteral("*.se1")));
}

// A copy of the program's own ephemeris folder, with one file changed by the test.
struct EphemerisCopy {
    EphemerisCopy() {
        const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/Ephe"));
        for (const QString& name : shipped.entryList(QDir::Files)) {
            // A failed copy is not checked here; it would show up as a problem in
            // AcceptsTheShippedFiles.
            QFile::copy(shipped.filePath(name), dir.filePath(name));
        }
    }
    void cut(const QString& name, qint64 size) {
        QFile file(dir.filePath(name));
        // resize truncates the file to size bytes, so a size of 0 leaves an empty file.
        EXPECT_TRUE(file.resize(size)) << name.toStdString();
    }
    QTemporaryDir dir;
};

TEST(EphemerisFolderCheck, AcceptsTheShippedFiles) {
    EphemerisCopy copy;
    EXPECT_FALSE(ephemerisFolderProblem(copy.dir.path()).has_value());
}

TEST(EphemerisFolderCheck, NamesAnEmptyOrCutFileAsDamaged) {
    for (const auto& [file, size] :
         {std::pair{"sepl_18.se1", 0}, std::pair{"sepl_18.se1", 100000},
          std::pair{"semo_18.se1", 50000}, std::pair{"seas_18.se1", 10}}) {
        SCOPED_TRACE(file);
        // A fresh copy for each pair keeps exactly one file damaged at a time.
        EphemerisCopy copy;
        copy.cut(QLatin1String(file), size);
        const auto message = ephemerisFolderProblem(copy.dir.path());
        ASSERT_TRUE(message.has_value());
        EXPECT_TRUE(message->contains(QLatin1String(file))) << message->toStdString();
        EXPECT_TRUE(message->contains(QStringLiteral("beschädigt"))) << message->toStdString();
    }
}

TEST(EphemerisFolderCheck, NamesAMissingFile) {
    EphemerisCopy copy;
    ASSERT_TRUE(QFile::remove(copy.dir.filePath(QStringLiteral("seas_18.se1"))));
    const auto message = ephemerisFolderProblem(copy.dir.path());
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->contains(QStringLiteral("seas_18.se1 fehlt"))) << message->toStdString();
}

}  // namespace
}  // namespace kd

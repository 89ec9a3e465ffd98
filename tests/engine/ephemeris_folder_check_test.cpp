#include "engine/ephemeris_folder_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kd {
namespace {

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
    touch(dir.filePath(QStringLiteral("seleapsec.txt")));
    touch(dir.filePath(QStringLiteral("sepl_18.se1.bak")));
    const auto message = ephemerisFolderProblem(dir.path());
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->contains(QDir::toNativeSeparators(dir.path())));
    EXPECT_TRUE(message->contains(QStringLiteral("*.se1")));
}

TEST(EphemerisFolderCheck, AcceptsAFolderWithDataFiles) {
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("semo_18.se1")));
    EXPECT_FALSE(ephemerisFolderProblem(dir.path()).has_value());
}

}  // namespace
}  // namespace kd

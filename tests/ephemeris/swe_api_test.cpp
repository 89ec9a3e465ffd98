// The look at the ephemeris folder: not at every pass, but a changed file is still noticed.
#include <gtest/gtest.h>

#include "base/program_folder.h"
#include "ephemeris/compute_pass.h"
#include "ephemeris/swe_api.h"
#include "timebase/ut_moment_fields.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <chrono>
#include <functional>

namespace kd {
namespace {

using std::chrono::seconds;
using std::chrono::steady_clock;

steady_clock::time_point simulatedNow;

steady_clock::time_point simulatedClock() {
    return simulatedNow;
}

// A copy of the shipped ephemeris folder as the program's own, under a clock the test moves.
class FolderLookTest : public testing::Test {
  protected:
    FolderLookTest() {
        const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/Ephe"));
        QDir(copy.path()).mkpath(QStringLiteral("Ephe"));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), ephe(name));
        simulatedNow = steady_clock::now();
        swe::setFolderCheckClock(&simulatedClock);
        setProgramFolder(copy.path());
    }
    ~FolderLookTest() override {
        setProgramFolder(program);
        swe::setFolderCheckClock(nullptr);
        swe::setEphePath(swe::epheFolder());
    }
    QString ephe(const QString& name) const {
        return copy.filePath(QStringLiteral("Ephe/") + name);
    }

    // Each way a file can go wrong, noticed with or without the kernel's watch.
    void noticeEachChange(bool watching);

    const QString program = programFolder();
    QTemporaryDir copy;
};

const UtMoment kMoment = utMomentOf(2026, 12, 16, 12, 34, 56);

// A file replaced while the program runs is noticed, and the pass then names it: at once where
// the kernel watches the folder, else at the first look after the recheck interval (until then
// passes do not read the folder again). A FIFO must never reach the library (its open would wait
// for ever), so the pass after the look does not hang on it.
TEST_F(FolderLookTest, AReplacedOrRemovedFileIsNoticedAtTheNextLook) {
    for (const bool watching : {true, false}) {
        SCOPED_TRACE(watching ? "watched" : "looked at by the clock");
        swe::setFolderWatching(watching);
        noticeEachChange(watching);
    }
    swe::setFolderWatching(true);
}

void FolderLookTest::noticeEachChange(bool watching) {
    const QString moon = QStringLiteral("semo_18.se1");
    const struct {
        const char* name;
        std::function<void(const QString& file)> change;
        const char* says;
    } cases[] = {
        {"a FIFO",
         [](const QString& file) {
             QFile::remove(file);
             ASSERT_EQ(mkfifo(file.toLocal8Bit().constData(), 0644), 0);
         },
         "beschädigt"},
        {"a folder",
         [](const QString& file) {
             QFile::remove(file);
             ASSERT_TRUE(QDir().mkpath(file));
         },
         "beschädigt"},
        {"removed", [](const QString& file) { ASSERT_TRUE(QFile::remove(file)); }, "fehlt"},
        {"cut short", [](const QString& file) { ASSERT_TRUE(QFile::resize(file, 1000)); },
         "semo_18.se1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir backup;
        ASSERT_TRUE(QFile::copy(ephe(moon), backup.filePath(moon)));
        simulatedNow += seconds(3600);  // a fresh look at the intact folder
        const PassOutcome before = computePass(kMoment, {}, std::nullopt);
        ASSERT_TRUE(before.computed()) << before.problemText.toStdString();
        const std::uint64_t generation = swe::folderGeneration(swe::epheFolder());

        // An untouched folder is not read again, watched or not.
        simulatedNow += swe::kFolderRecheck - seconds(1);
        EXPECT_EQ(swe::folderGeneration(swe::epheFolder()), generation);
        c.change(ephe(moon));
        if (!watching) {
            EXPECT_EQ(swe::folderGeneration(swe::epheFolder()), generation)
                << "the folder was read again before the recheck interval passed";
        }
        // Watched, within a second.
        simulatedNow += seconds(1);
        // Not looked at again, the pass would hand the FIFO to the library and wait for ever.
        ASSERT_NE(swe::folderGeneration(swe::epheFolder()), generation);

        const PassOutcome after = computePass(kMoment, {}, std::nullopt);
        EXPECT_FALSE(after.computed());
        EXPECT_EQ(after.problem, PassProblem::EphemerisFiles);
        EXPECT_TRUE(after.problemText.contains(moon)) << after.problemText.toStdString();
        EXPECT_TRUE(after.problemText.contains(QString::fromUtf8(c.says)))
            << after.problemText.toStdString();

        // The file back as it was: the next look finds the folder usable again.
        QFile::remove(ephe(moon));
        QDir(ephe(moon)).removeRecursively();
        ASSERT_TRUE(QFile::copy(backup.filePath(moon), ephe(moon)));
        simulatedNow += swe::kFolderRecheck;
        const PassOutcome again = computePass(kMoment, {}, std::nullopt);
        EXPECT_TRUE(again.computed()) << again.problemText.toStdString();
    }
}

// The library keeps its files open between calls. A file removed or replaced while it is held is
// not read from the old open file after the look that noticed the change: every caller that sets
// the folder (the searches as well as the pass) gets the folder as it is now.
TEST_F(FolderLookTest, AHeldFileIsLetGoOnceTheLookFindsItChanged) {
    const double jdEt = 2461391.0;  // December 2026
    swe::setEphePath(swe::epheFolder());
    ASSERT_TRUE(swe::calcFromFiles(jdEt, 1, swe::positionFlags(), nullptr));
    ASSERT_TRUE(QFile::remove(ephe(QStringLiteral("semo_18.se1"))));
    simulatedNow += swe::kFolderRecheck;

    swe::setEphePath(swe::epheFolder());
    QString error;
    EXPECT_FALSE(swe::calcFromFiles(jdEt + 1, 1, swe::positionFlags(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("semo_18.se1"))) << error.toStdString();
}

// Another folder is looked at at once, whatever the clock says: its FIFO is named, not opened.
TEST_F(FolderLookTest, AnotherFolderIsLookedAtAtOnce) {
    ASSERT_TRUE(computePass(kMoment, {}, std::nullopt).computed());
    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkpath(QStringLiteral("Ephe")));
    const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/Ephe"));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), other.filePath(QStringLiteral("Ephe/") + name));
    const QString moon = other.filePath(QStringLiteral("Ephe/semo_18.se1"));
    QFile::remove(moon);
    ASSERT_EQ(mkfifo(moon.toLocal8Bit().constData(), 0644), 0);

    setProgramFolder(other.path());
    const PassOutcome there = computePass(kMoment, {}, std::nullopt);
    EXPECT_FALSE(there.computed());
    EXPECT_TRUE(there.problemText.contains(QStringLiteral("semo_18.se1")))
        << there.problemText.toStdString();
    EXPECT_TRUE(there.problemText.contains(QStringLiteral("beschädigt")))
        << there.problemText.toStdString();
}

}  // namespace
}  // namespace kd

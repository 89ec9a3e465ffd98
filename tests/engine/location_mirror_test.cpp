#include "engine/location_mirror.h"

#include "base/recording_display.h"
#include "tests/common/hamburg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace kd::test {
namespace {

// The zone folder of this test: a copy of the system's Europe/Berlin, which the test may take
// away while the mirror runs.
class LocationMirrorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Europe")));
        zoneFile_ = dir_.filePath(QStringLiteral("Europe/Berlin"));
        ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/zoneinfo/Europe/Berlin"), zoneFile_))
            << "the tz database (tzdata) is needed";
        if (const char* before = std::getenv("TZDIR")) tzdirBefore_ = before;
        ::setenv("TZDIR", QFile::encodeName(dir_.path()).constData(), 1);
        state_.currentLocation = hamburg();
    }
    void TearDown() override {
        if (tzdirBefore_) {
            ::setenv("TZDIR", tzdirBefore_->c_str(), 1);
        } else {
            ::unsetenv("TZDIR");
        }
    }

    QTemporaryDir dir_;
    QString zoneFile_;
    std::optional<std::string> tzdirBefore_;
    AppState state_;
    RecordingDisplay display_;
    qint64 nowMs_ = 1000;
    // Without the zone watch: the minute alone decides, as where the system gives no watch.
    LocationMirror mirror_{state_, display_, [this] { return nowMs_; }, false};
};

// With the kernel's watch on the zone's file, its loss is noticed at the next tick, however soon,
// and its return as well.
TEST_F(LocationMirrorTest, AWatchedZoneFileThatGoesIsNoticedAtTheNextTick) {
    LocationMirror watched{state_, display_, [this] { return nowMs_; }};
    EXPECT_TRUE(watched.tick());
    for (int tick = 0; tick < 5; ++tick) {
        nowMs_ += 100;
        EXPECT_FALSE(watched.tick());
    }
    const QString copy = dir_.filePath(QStringLiteral("Berlin.kept"));
    ASSERT_TRUE(QFile::rename(zoneFile_, copy));
    nowMs_ += 100;
    EXPECT_TRUE(watched.tick());
    EXPECT_TRUE(display_.text("standort").contains(QStringLiteral("Europe/Berlin")))
        << display_.text("standort").toStdString();

    // Gone, the file cannot be watched: it is looked for once a minute until it is back.
    ASSERT_TRUE(QFile::rename(copy, zoneFile_));
    nowMs_ += LocationMirror::kRecheckMs;
    EXPECT_TRUE(watched.tick());
    EXPECT_TRUE(state_.locationProblem.isEmpty());
    EXPECT_EQ(display_.text("standort"), QStringLiteral("Hamburg"));
}

TEST_F(LocationMirrorTest, AnUnchangedLocationIsCheckedOnceAMinute) {
    EXPECT_TRUE(mirror_.tick());
    EXPECT_EQ(display_.text("standort"), QStringLiteral("Hamburg"));
    EXPECT_TRUE(state_.locationProblem.isEmpty());
    for (int tick = 0; tick < 20; ++tick) {
        nowMs_ += 100;
        EXPECT_FALSE(mirror_.tick());
    }

    // The zone's file goes: the next check, at most a minute later, finds the zone unknown.
    ASSERT_TRUE(QFile::remove(zoneFile_));
    nowMs_ += LocationMirror::kRecheckMs - 2100;
    EXPECT_FALSE(mirror_.tick()) << "not yet a minute since the last check";
    EXPECT_TRUE(state_.locationProblem.isEmpty());
    nowMs_ += 100;
    EXPECT_TRUE(mirror_.tick());
    EXPECT_FALSE(state_.locationProblem.isEmpty());
    EXPECT_TRUE(display_.text("standort").contains(QStringLiteral("Europe/Berlin")))
        << display_.text("standort").toStdString();
}

TEST_F(LocationMirrorTest, AChangedLocationIsCheckedAndShownAtOnce) {
    mirror_.tick();
    const GeoPosition hamburgPosition = state_.location;

    nowMs_ += 100;
    state_.currentLocation.Name = QStringLiteral("Altona");
    state_.currentLocation.Breite_Minuten = 34;
    EXPECT_TRUE(mirror_.tick()) << "the position moved";
    EXPECT_EQ(display_.text("standort"), QStringLiteral("Altona"));
    EXPECT_EQ(display_.text("breite_minuten"), QStringLiteral("34'"));
    EXPECT_FALSE(state_.location == hamburgPosition);

    nowMs_ += 100;
    state_.currentLocation.Zeitzone = QStringLiteral("Europe/Nirgendwo");
    EXPECT_TRUE(mirror_.tick());
    EXPECT_FALSE(state_.locationProblem.isEmpty());
}

}  // namespace
}  // namespace kd::test

// The settings of the running program: read once, replaced only by a save that reached the file,
// and handed to every follower.
#include "app/settings/settings_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kd {
namespace {

TEST(SettingsStore, ASavedValueIsKeptInTheFileAndHandedToEveryFollowerInTurn) {
    QTemporaryDir dir;
    // The file lies in a subfolder that does not exist yet, so this save passing shows that a save
    // creates the missing folder.
    const QString path = dir.filePath(QStringLiteral("kalvora-daily/kalvora-daily.conf"));
    SettingsStore store(path);
    // With no file at the path, the store starts from the default settings.
    EXPECT_EQ(store.value(), UserSettings{});
    QStringList order;
    std::optional<UserSettings> first;
    store.follow([&](const UserSettings& s) {
        first = s;
        order << QStringLiteral("first");
    });
    // The checks run inside this follower, so they prove the order: the store and the earlier
    // follower already hold the new value before the next follower is called.
    store.follow([&](const UserSettings& s) {
        // The first follower has the value already, and so has the store.
        EXPECT_TRUE(first && *first == s);
        EXPECT_EQ(store.value(), s);
        order << QStringLiteral("second");
    });

    UserSettings next;
    next.calculation.houseSystem = 'K';
    next.almanac.vocClassical = true;
    next.alerts.set(Alert{EventKind::Sunset}, true);
    next.alerts.leadMinutes = 5;
    QString error;
    ASSERT_TRUE(store.save(next, &error)) << error.toStdString();
    EXPECT_EQ(order, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(store.value(), next);
    // The next start reads it.
    EXPECT_EQ(SettingsStore(path).value(), next);
}

TEST(SettingsStore, AValueThatCannotBeWrittenIsReportedAndNeitherKeptNorHandedOn) {
    QTemporaryDir dir;
    // A plain file takes the folder's name, so the folder cannot be made and the save must fail.
    QFile blocker(dir.filePath(QStringLiteral("kalvora-daily")));  // a file where the folder goes
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore store(dir.filePath(QStringLiteral("kalvora-daily/kalvora-daily.conf")));
    bool told = false;
    store.follow([&](const UserSettings&) { told = true; });
    UserSettings next;
    next.calculation.ayanamsa = 27;
    QString error;
    EXPECT_FALSE(store.save(next, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("kalvora-daily.conf"))) << error.toStdString();
    // A failed save calls no follower and leaves the old default value in place.
    EXPECT_FALSE(told);
    EXPECT_EQ(store.value(), UserSettings{});
}

TEST(SettingsStore, WhatTheFileHeldAtStartIsTheValueAndItsProblemsAreKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kalvora-daily.conf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Berechnung]\nhausSystem=Z\nayanamsa=3\n[Erinnerungen]\nphase=true\n");
    f.close();
    const SettingsStore store(path);
    // "Z" is no house system, so the default 'P' stands, while the valid ayanamsa 3 and phase=true
    // beside it are still taken.
    EXPECT_EQ(store.value().calculation.houseSystem, 'P');
    EXPECT_EQ(store.value().calculation.ayanamsa, 3);
    EXPECT_TRUE(store.value().alerts.wants(Alert{EventKind::Phase}));
    // Exactly one problem: the bad hausSystem value, quoted in its text.
    ASSERT_EQ(store.reading().problems.size(), 1u);
    EXPECT_TRUE(store.reading().problems[0].text.contains(QStringLiteral("\"Z\"")));
}

}  // namespace
}  // namespace kd

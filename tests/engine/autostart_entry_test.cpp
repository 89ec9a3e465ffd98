/*
 * Exercises the autostart helpers: autostartExec forms a desktop entry Exec value from a program
 * path, and setAutostart writes or removes the entry that autostartIsSet looks for, each test in a
 * temporary folder.
 */
#include "engine/autostart_entry.h"

#include "tests/common/process_run.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace kd {
namespace {

// Pairs a program path with the Exec value expected for it.
struct ExecCase {
    const char* program;
    const char* exec;  // the value as it stands in the file
};

// The quoting rules of desktop entries' Exec lines, written out by hand for each path.
TEST(AutostartEntryTest, ExecNamesTheInstalledProgramOrQuotesTheAbsolutePath) {
    // Only the /usr/bin path is shortened to the program's name. A percent sign is doubled without
    // quotes, and a space or apostrophe just forces quotes. A dollar, quote or backslash inside
    // quotes gets a backslash, which the file escapes again, so a$b stands in the file with two
    // backslashes before the dollar.
    const ExecCase cases[] = {
        {"/usr/bin/kalvora-daily", "kalvora-daily --tray"},
        {"/opt/kalvora/kalvora-daily", "/opt/kalvora/kalvora-daily --tray"},
        {"/home/anna/Kalvora Daily/kalvora-daily",
         "\"/home/anna/Kalvora Daily/kalvora-daily\" --tray"},
        {"/home/anna/100%/kalvora-daily", "/home/anna/100%%/kalvora-daily --tray"},
        {"/home/anna/a$b/kalvora-daily", "\"/home/anna/a\\\\$b/kalvora-daily\" --tray"},
        {"/home/anna/\"x\"/kalvora-daily", "\"/home/anna/\\\\\"x\\\\\"/kalvora-daily\" --tray"},
        {"/home/anna/a\\b/kalvora-daily", "\"/home/anna/a\\\\\\\\b/kalvora-daily\" --tray"},
        {"/home/anna/it's/kalvora-daily", "\"/home/anna/it's/kalvora-daily\" --tray"},
        {"/usr/local/bin/kalvora-daily", "/usr/local/bin/kalvora-daily --tray"},
    };
    for (const ExecCase& c : cases) {
        EXPECT_EQ(autostartExec(QString::fromUtf8(c.program)).toStdString(), c.exec) << c.program;
    }
}

TEST(AutostartEntryTest, EntryIsWrittenValidAndRemoved) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("autostart/kalvora-daily.desktop"));
    QString error;
    EXPECT_FALSE(autostartIsSet(path));
    // The space in the folder forces the quoted Exec line checked below.
    ASSERT_TRUE(setAutostart(path, true, QStringLiteral("/tmp/Mein Ordner/kalvora-daily"), &error))
        << error.toStdString();
    EXPECT_TRUE(autostartIsSet(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\nExec=\"/tmp/Mein Ordner/kalvora-daily\" --tray\n"))
        << text.toStdString();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));

    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // Without desktop-file-validate installed, only the text checks above apply.
    if (!validator.isEmpty()) {
        const test::ProcessRun check = test::runProcess(validator, {path}, {.timeoutMs = 10000});
        EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.describe();
    }

    ASSERT_TRUE(setAutostart(path, false, QString(), &error));
    EXPECT_FALSE(autostartIsSet(path));
    // Removing an absent entry still succeeds.
    EXPECT_TRUE(setAutostart(path, false, QString(), &error));  // not there: nothing to do
}

TEST(AutostartEntryTest, EntryThatCannotBeWrittenSaysSo) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("autostart")));
    // A plain file named autostart stops the entry's folder from being created, so setAutostart
    // must fail and fill error.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    QString error;
    EXPECT_FALSE(setAutostart(dir.filePath(QStringLiteral("autostart/kalvora-daily.desktop")), true,
                              QStringLiteral("/usr/bin/kalvora-daily"), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace kd

// The settings file's bytes before Qt's INI reader sees them: a byte-order mark and the comment
// lines are taken out (and kept for the next write); only a regular file is read, never waited on.
#include "app/settings/settings_file_text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <chrono>
#include <future>

namespace kd {
namespace {

using State = SettingsFileText::State;

struct SplitCase {
    const char* name;
    QByteArray bytes;
    QByteArray ini;  // what Qt's reader is handed
    QList<QByteArray> beforeGroups;
    QList<std::pair<QByteArray, QList<QByteArray>>> inGroups;
};

TEST(SettingsFileText, ByteOrderMarkAndCommentLinesAreTakenOutAndKept) {
    const SplitCase cases[] = {
        {"plain", "[Berechnung]\nhausSystem=W\n", "[Berechnung]\nhausSystem=W\n", {}, {}},
        {"byte-order mark",
         "\xEF\xBB\xBF[Berechnung]\nhausSystem=W\n",
         "[Berechnung]\nhausSystem=W\n",
         {},
         {}},
        {"hash comment on top",
         "# Kalvora Daily\n[Berechnung]\nhausSystem=W\n",
         "[Berechnung]\nhausSystem=W\n",
         {"# Kalvora Daily"},
         {}},
        {"mark and semicolon comment, CRLF",
         "\xEF\xBB\xBF; a=b\r\n[Almanach]\r\nvocKlassisch=true\r\n",
         "[Almanach]\r\nvocKlassisch=true\r\n",
         {"; a=b"},
         {}},
        // A comment that looks like a key is no key.
        {"comments in groups, indented",
         "[Berechnung]\n  # hausSystem=K\nhausSystem=W\n[Erinnerungen]\n;x\nsign=true\n",
         "[Berechnung]\nhausSystem=W\n[Erinnerungen]\nsign=true\n",
         {},
         {{"[Berechnung]", {"  # hausSystem=K"}}, {"[Erinnerungen]", {";x"}}}},
        // A value that goes on in the next line keeps that line, "#" or not.
        {"continued value", "[Fremd]\ntext=a\\\n#b\n", "[Fremd]\ntext=a\\\n#b\n", {}, {}},
        // Only a mark at the very start is one.
        {"mark inside", "a=\xEF\xBB\xBF\n", "a=\xEF\xBB\xBF\n", {}, {}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsFileText text = splitSettingsText(c.bytes);
        EXPECT_EQ(text.state, State::Read);
        EXPECT_EQ(text.ini, c.ini);
        EXPECT_EQ(text.comments.beforeGroups, c.beforeGroups);
        EXPECT_EQ(text.comments.inGroups, c.inGroups);
    }
}

TEST(SettingsFileText, CommentsGoBackAboveTheGroupsAndUnderTheirGroupLine) {
    SettingsComments comments;
    comments.beforeGroups = {"# Kalvora Daily"};
    comments.inGroups = {{"[Erinnerungen]", {"; alerts"}},
                         {"[Weg]", {"# of a group no longer written"}}};
    const QByteArray written = "[Berechnung]\nhausSystem=W\n\n[Erinnerungen]\nsign=true\n";
    EXPECT_EQ(withComments(written, comments),
              QByteArray("# Kalvora Daily\n# of a group no longer written\n"
                         "[Berechnung]\nhausSystem=W\n\n[Erinnerungen]\n; alerts\nsign=true\n"));
    // A group line at the very end still gets its comments on lines of their own.
    EXPECT_EQ(withComments("[Erinnerungen]", comments),
              QByteArray("# Kalvora Daily\n# of a group no longer written\n"
                         "[Erinnerungen]\n; alerts\n"));
    EXPECT_EQ(withComments(written, {}), written);
}

TEST(SettingsFileText, OnlyARegularFileIsReadAndNothingWaits) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("kalvora-daily.conf"));
    EXPECT_EQ(readSettingsFileText(file).state, State::Missing);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# c\n[Berechnung]\nhausSystem=W\n");
    }
    const SettingsFileText read = readSettingsFileText(file);
    EXPECT_EQ(read.state, State::Read);
    EXPECT_EQ(read.ini, QByteArray("[Berechnung]\nhausSystem=W\n"));
    // A path through a file names no file.
    EXPECT_EQ(readSettingsFileText(file + QStringLiteral("/kalvora-daily.conf")).state,
              State::Missing);

    const QString fifo = dir.filePath(QStringLiteral("fifo.conf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.conf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& path : {fifo, folder, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(path.toStdString());
        auto reading =
            std::async(std::launch::async, [path] { return readSettingsFileText(path); });
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let the waiting open go so that the test ends.
            QFile writer(path);
            (void)writer.open(QIODevice::WriteOnly);
            FAIL() << "reading waited";
        }
        EXPECT_EQ(reading.get().state, State::NotRegular);
    }

    // Far larger than any settings file: not read whole.
    const QString large = dir.filePath(QStringLiteral("large.conf"));
    QFile f(large);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(64 << 20));
    f.close();
    EXPECT_EQ(readSettingsFileText(large).state, State::Unreadable);
}

}  // namespace
}  // namespace kd

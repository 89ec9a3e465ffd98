/*
 * Implements the shared test helpers: a locale guard over the program's locale setters, replay of
 * stored fuzz inputs, paths into the source tree, and this process's resident memory.
 */
#include "tests/common/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/program_locale.h"

namespace kd::test {

ScopedLocale::ScopedLocale(const QLocale& locale) { setProgramLocale(locale); }
ScopedLocale::~ScopedLocale() { resetProgramLocale(); }

void replayFuzzCorpus(const QString& target, int (*entry)(const std::uint8_t*, std::size_t)) {
    const QDir folder(QString::fromUtf8(KD_SOURCE_DIR) + QStringLiteral("/tests/fuzz-corpus/") + target);
    const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Name);
    // ASSERT returns from this function, so a missing or empty folder fails the test and replays
    // nothing.
    ASSERT_FALSE(files.isEmpty()) << "no inputs in " << folder.path().toStdString();
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << info.filePath().toStdString();
        const QByteArray bytes = file.readAll();
        // Names the file in any failure below; a nonzero return from the entry counts as a
        // failure.
        SCOPED_TRACE(info.fileName().toStdString());
        EXPECT_EQ(entry(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())), 0);
    }
}

QString sourcePath(const QString& relative) {
    return QString::fromUtf8(KD_SOURCE_DIR) + QLatin1Char('/') + relative;
}

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For a line like "VmRSS:   12345 kB", the text after the six-character label is trimmed
        // and split on spaces, which leaves the number first.
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return 0;
}

}  // namespace kd::test

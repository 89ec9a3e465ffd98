// A FIFO, a folder or a device where the settings file goes: nothing waits on it, the defaults
// hold, and it is said once, naming the path, in the user's language; a save does not replace it.
#include "app/settings/settings_store.h"
#include "tests/common/marking_translator.h"
#include "tests/common/process_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <chrono>
#include <future>

namespace kd {
namespace {

// A settings folder as $XDG_CONFIG_HOME names it, with something other than a file in the
// settings file's place.
struct IrregularSettings {
    enum class Kind { Fifo, Folder };

    // Fifo makes a named pipe, on which a plain open for reading waits until a writer comes.
    // Folder puts a directory at the file's path. The parent kalvora-daily folder is made first
    // because mkfifo does not create it.
    explicit IrregularSettings(Kind kind) {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        if (kind == Kind::Fifo) {
            EXPECT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else {
            EXPECT_TRUE(QDir().mkpath(file));
        }
    }

    // Lets an open that waits on the FIFO go, so that a failing test still ends.
    void release() const {
        // Called only after a read or save took too long, while a reader may still be waiting in
        // open. Opening for writing lets that reader go on. A folder is skipped because it cannot
        // be opened for writing.
        if (!QFileInfo(file).isDir()) {
            QFile writer(file);
            (void)writer.open(QIODevice::WriteOnly);
        }
    }

    bool isStillWhatItWas() const {
        struct stat status {};
        // lstat rather than stat, so a symbolic link put in the pipe's or folder's place counts as
        // a change.
        if (::lstat(QFile::encodeName(file).constData(), &status) != 0) return false;
        return S_ISFIFO(status.st_mode) || S_ISDIR(status.st_mode);
    }

    QTemporaryDir home;
    // Members are initialised in declaration order, so home already exists when filePath is called
    // on it.
    QString file = home.filePath(QStringLiteral("kalvora-daily/kalvora-daily.conf"));
};

using Kind = IrregularSettings::Kind;

TEST(IrregularSettingsFile, TheStoreHoldsTheDefaultsSaysSoOnceAndReplacesNothing) {
    for (const Kind kind : {Kind::Fifo, Kind::Folder}) {
        SCOPED_TRACE(kind == Kind::Fifo ? "FIFO" : "folder");
        const test::MarkingTranslator translator;
        const IrregularSettings settings(kind);
        // Runs on another thread with a 10 s limit, so a waiting open becomes a failure instead of
        // a hung test. The future's destructor waits for that thread, which is why release comes
        // before FAIL returns.
        auto made = std::async(std::launch::async,
                               [&] { return std::make_unique<SettingsStore>(settings.file); });
        if (made.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            settings.release();
            FAIL() << "reading the settings waited";
        }
        const std::unique_ptr<SettingsStore> store = made.get();
        EXPECT_EQ(store->value(), UserSettings{});
        const QStringList problems = store->reading().problemTexts();
        ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
        // Every problem and error text must begin with kMark, showing it went through the
        // translator made for this pass.
        EXPECT_TRUE(problems[0].startsWith(test::MarkingTranslator::kMark));
        EXPECT_TRUE(problems[0].contains(settings.file)) << problems[0].toStdString();
        EXPECT_TRUE(problems[0].contains(QStringLiteral("keine gewöhnliche Datei")));

        bool handedOn = false;
        // A follower registered before the failing save must not be called, and the held value
        // must stay the default.
        store->follow([&](const UserSettings&) { handedOn = true; });
        UserSettings next;
        next.calculation.houseSystem = 'W';
        QString error;
        auto saved = std::async(std::launch::async, [&] { return store->save(next, &error); });
        if (saved.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            settings.release();
            FAIL() << "saving the settings waited";
        }
        EXPECT_FALSE(saved.get());
        EXPECT_TRUE(error.contains(settings.file)) << error.toStdString();
        EXPECT_TRUE(error.startsWith(test::MarkingTranslator::kMark));
        EXPECT_FALSE(handedOn);
        EXPECT_EQ(store->value(), UserSettings{});
        EXPECT_TRUE(settings.isStillWhatItWas());
    }
}

// Every headless mode ends as it would without the file, naming it once on standard error.
TEST(IrregularSettingsFile, NoHeadlessModeWaitsOnIt) {
    // Three headless modes, each in two languages, for each of the two kinds: twelve runs in all.
    const QStringList modes[] = {
        {"--json", "--ut", "2026-12-16 12:34:56", "--lat", "53.55", "--lon", "9.99"},
        {"--almanac", "--date", "2026-12-16", "--lat", "53.55", "--lon", "9.99"},
        {"--calendar", "--from", "2026-12-16", "--days", "2", "--kinds", "phase"},
    };
    struct Language {
        const char* language;
        const char* says;
    };
    const Language languages[] = {{"de", "ist keine gewöhnliche Datei"},
                                  {"en", "is not a regular file"}};
    for (const Kind kind : {Kind::Fifo, Kind::Folder}) {
        const IrregularSettings settings(kind);
        for (const QStringList& args : modes) {
            for (const Language& language : languages) {
                SCOPED_TRACE(args.join(' ').toStdString() + " " + language.language +
                             (kind == Kind::Fifo ? " FIFO" : " folder"));
                // XDG_CONFIG_HOME points the child at the irregular settings, and LANGUAGE chooses
                // the wording of its message.
                const test::ProcessRun run = test::runProgram(
                    args,
                    {.env = {{QStringLiteral("XDG_CONFIG_HOME"), settings.home.path()},
                             {QStringLiteral("LANGUAGE"), QString::fromLatin1(language.language)}},
                     .timeoutMs = 30000});
                // After a timeout the pipe is opened for writing, so a child still waiting in open
                // can end.
                if (run.timedOut) settings.release();
                EXPECT_FALSE(run.timedOut);
                EXPECT_EQ(run.exitCode, 0) << run.describe();
                EXPECT_FALSE(run.out.isEmpty());
                // The path may appear exactly once on standard error, so it is reported once and
                // not again on each later read.
                EXPECT_EQ(run.errText().count(settings.file), 1) << run.describe();
                EXPECT_TRUE(run.errText().contains(QString::fromUtf8(language.says)))
                    << run.describe();
                EXPECT_TRUE(settings.isStillWhatItWas());
            }
        }
    }
}

}  // namespace
}  // namespace kd

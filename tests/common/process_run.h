#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>

namespace kd::test {

// What a finished (or stopped) child process left behind.
struct ProcessRun {
    bool started = false;   // false: the program could not be started (not found, not executable)
    bool timedOut = false;  // killed after the timeout
    bool crashed = false;   // ended by a signal (an abort of a sanitizer, for one)
    int exitCode = -1;      // the exit code of a normal end; -1 otherwise
    QByteArray out;  // standard output (both channels when merged; empty when sent to a file)
    QByteArray err;  // standard error

    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
    // For failure messages: how the run ended and its standard error.
    std::string describe() const;
};

// How to run it besides the arguments. Every field has a default, so a call names only what it
// changes:  runProgram({"--json"}, {.env = {{"TZ", "Asia/Tokyo"}}, .timeoutMs = 120000})
struct ProcessOptions {
    // Variables set on top of this test program's own environment, in order (a later one wins).
    QList<std::pair<QString, QString>> env;
    // Variables taken out of the environment (after env is applied).
    QStringList unset;
    // Written to standard input, which is then closed; without it, standard input is closed at
    // once.
    QByteArray input;
    // Standard output goes into this file instead of ProcessRun::out.
    QString stdoutFile;
    // Standard error joins standard output in ProcessRun::out.
    bool mergeChannels = false;
    // The child is killed after this long. Under the sanitizers, which run a program built without
    // optimisation several times slower, the time is multiplied by kSanitizerSlowdown.
    int timeoutMs = 60000;
};

inline constexpr int kSanitizerSlowdown = 4;

// Runs a program (a path, or a name looked up in PATH) and waits for its end.
ProcessRun runProcess(const QString& program, const QStringList& args,
                      const ProcessOptions& options = {});

// The built program kalvora-daily, which lies beside every test program.
QString programPath();

// kalvora-daily as a script runs it: in the zone Europe/Berlin (TZ) and in the program's own
// language (LC_ALL=C.UTF-8), unless options.env names other values.
ProcessRun runProgram(const QStringList& args, const ProcessOptions& options = {});

}  // namespace kd::test

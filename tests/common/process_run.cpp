/*
 * Runs child processes for tests and reports how they ended. runProcess starts from this process's
 * environment and applies options.env first, then options.unset, so an unset name stays out even
 * if env set it. It then feeds standard input and waits with a timeout that is stretched under
 * AddressSanitizer. describe turns the result into a failure message. runProgram is runProcess on
 * the built kalvora-daily, with default variables placed ahead of the caller's.
 */
#include "tests/common/process_run.h"

#include "tests/common/test_support.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace kd::test {

std::string ProcessRun::describe() const {
    QString how;
    // Checked from the earliest way to fail to the latest; crashed is never set for a timed-out
    // run, so the branches do not overlap.
    if (!started) {
        how = QStringLiteral("did not start");
    } else if (timedOut) {
        how = QStringLiteral("killed after the timeout");
    } else if (crashed) {
        how = QStringLiteral("crashed");
    } else {
        how = QStringLiteral("exit code %1").arg(exitCode);
    }
    return (how + QStringLiteral("; stderr: ") + errText()).toStdString();
}

ProcessRun runProcess(const QString& program, const QStringList& args,
                      const ProcessOptions& options) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : options.env) env.insert(name, value);
    for (const QString& name : options.unset) env.remove(name);
    p.setProcessEnvironment(env);
    if (options.mergeChannels) p.setProcessChannelMode(QProcess::MergedChannels);
    if (!options.stdoutFile.isEmpty()) p.setStandardOutputFile(options.stdoutFile);

    ProcessRun run;
    p.start(program, args);
    if (!p.waitForStarted()) return run;
    run.started = true;
    if (!options.input.isEmpty()) p.write(options.input);
    // Closing the write channel gives the child end of input, so a program that reads standard
    // input does not block until the timeout.
    p.closeWriteChannel();

    // Example: the default 60000 ms becomes 240000 ms when kUnderAddressSanitizer is true.
    const int timeoutMs = options.timeoutMs * (kUnderAddressSanitizer ? kSanitizerSlowdown : 1);
    if (!p.waitForFinished(timeoutMs)) {
        run.timedOut = true;
        p.kill();
        p.waitForFinished();
    }
    run.crashed = !run.timedOut && p.exitStatus() == QProcess::CrashExit;
    // On a timeout or a crash, exitCode keeps its -1.
    if (!run.timedOut && !run.crashed) run.exitCode = p.exitCode();
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

QString programPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kalvora-daily");
}

ProcessRun runProgram(const QStringList& args, const ProcessOptions& options) {
    ProcessOptions withDefaults = options;
    // prepend puts these defaults first, and since a later entry wins in runProcess, a TZ or
    // LC_ALL the caller names overrides them.
    withDefaults.env.prepend({QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")});
    withDefaults.env.prepend({QStringLiteral("TZ"), QStringLiteral("Europe/Berlin")});
    return runProcess(programPath(), args, withDefaults);
}

}  // namespace kd::test

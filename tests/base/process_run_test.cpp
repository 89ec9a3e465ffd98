// The tests' process runner: what a child said and how it ended reach the test unchanged.
#include "tests/common/process_run.h"

#include <gtest/gtest.h>

namespace kd::test {
namespace {

QStringList shell(const char* script) {
    return {QStringLiteral("-c"), QString::fromUtf8(script)};
}

TEST(ProcessRun, InputOutputErrorAndExitCodeComeBackApart) {
    const ProcessRun run =
        runProcess(QStringLiteral("sh"), shell("cat; printf 'Fehler\\n' >&2; exit 3"),
                   {.input = "ein\nzwei\n"});
    EXPECT_TRUE(run.started);
    EXPECT_FALSE(run.timedOut);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, QByteArray("ein\nzwei\n"));
    EXPECT_EQ(run.err, QByteArray("Fehler\n"));
}

TEST(ProcessRun, MergedChannelsKeepTheirOrder) {
    const ProcessRun run = runProcess(QStringLiteral("sh"), shell("echo a; echo b >&2; echo c"),
                                      {.mergeChannels = true});
    EXPECT_EQ(run.out, QByteArray("a\nb\nc\n"));
    EXPECT_TRUE(run.err.isEmpty());
}

// Variables are set over the test's own environment, a later one winning, and taken out.
TEST(ProcessRun, EnvironmentIsSetAndTakenOut) {
    qputenv("KD_RUNNER_KEPT", "da");
    qputenv("KD_RUNNER_REMOVED", "da");
    const ProcessRun run =
        runProcess(QStringLiteral("sh"),
                   shell("echo \"$KD_RUNNER_KEPT|$KD_RUNNER_SET|${KD_RUNNER_REMOVED-weg}\""),
                   {.env = {{"KD_RUNNER_SET", "eins"}, {"KD_RUNNER_SET", "zwei"}},
                    .unset = {"KD_RUNNER_REMOVED"}});
    qunsetenv("KD_RUNNER_KEPT");
    qunsetenv("KD_RUNNER_REMOVED");
    EXPECT_EQ(run.out, QByteArray("da|zwei|weg\n"));
}

// A run that does not end, ends by a signal or cannot start never reads as an exit code.
TEST(ProcessRun, HangCrashAndMissingProgramAreNoExitCode) {
    const ProcessRun hung =
        runProcess(QStringLiteral("sleep"), {QStringLiteral("30")}, {.timeoutMs = 300});
    EXPECT_TRUE(hung.started);
    EXPECT_TRUE(hung.timedOut);
    EXPECT_EQ(hung.exitCode, -1);

    const ProcessRun crashed = runProcess(QStringLiteral("sh"), shell("kill -SEGV $$"));
    EXPECT_TRUE(crashed.crashed);
    EXPECT_FALSE(crashed.timedOut);
    EXPECT_EQ(crashed.exitCode, -1);

    const ProcessRun missing = runProcess(QStringLiteral("/nonexistent/kd-program"), {});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.exitCode, -1);
    EXPECT_NE(missing.describe().find("did not start"), std::string::npos);
}

}  // namespace
}  // namespace kd::test

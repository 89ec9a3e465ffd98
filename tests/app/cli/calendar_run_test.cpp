// The moon calendar as a script sees it: kalvora-daily --calendar.
#include <gtest/gtest.h>

#include "tests/common/process_run.h"
#include "tests/common/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/resource.h>

#include <cstdio>

namespace {

using ProgramRun = kd::test::ProcessRun;

ProgramRun runCalendar(const QStringList& args,
                       const QString& tz = QStringLiteral("Europe/Berlin")) {
    return kd::test::runProgram(QStringList{QStringLiteral("--calendar")} + args,
                                {.env = {{QStringLiteral("TZ"), tz}}, .timeoutMs = 120000});
}

TEST(CalendarCli, BadInputGivesOneGermanLineAndNothingOnStdout) {
    const struct {
        QStringList args;
        int exitCode;
        const char* mentions;
    } cases[] = {
        {{"--from", "2027-01-01", "--days", "0"}, 2, "--days"},
        {{"--from", "2027-01-01", "--days", "99999"}, 2, "99999"},
        {{"--from", "2027-01-01", "--days", "drei"}, 2, "drei"},
        {{"--from", "2027-01-01"}, 2, "--days"},
        {{"--from", "2027-02-30", "--days", "5"}, 2, "2027-02-30"},
        {{"--from", "01.01.2027", "--days", "5"}, 2, "01.01.2027"},
        {{"--days", "5"}, 2, "--from"},
        {{"--from", "2027-01-01", "--days", "5", "--format", "csv"}, 2, "csv"},
        {{"--from", "1700-01-01", "--days", "5"}, 3, "Ephemeriden"},
        {{"--from", "2399-12-01", "--days", "60"}, 3, "Ephemeriden"},
        {{"--from", "2399-12-31", "--days", "2"}, 3, "Ephemeriden"},  // refused whole
        {{"--from", "2399-12-30", "--days", "2"}, 3, "Ephemeriden"},  // ends 2400-01-01 00:00
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = runCalendar(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.errText().count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(run.errText().contains(QString::fromUtf8(c.mentions))) << run.err.toStdString();
    }
}

// The repeated autumn hour of Sydney in April 2026: the window shows the sidereal Moon in Visakha
// from 02:05:42 standard time, 16:05:42 UT (200°00'01"); the JSON names both clocks.
TEST(CalendarCli, JsonNamesUtAndTheLocalClockOfTheSecondPass) {
    const ProgramRun run = runCalendar({"--from", "2026-04-04", "--days", "2", "--format", "json"},
                                       QStringLiteral("Australia/Sydney"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray changes = QJsonDocument::fromJson(run.out).array();
    ASSERT_FALSE(changes.isEmpty());
    bool seen = false;
    for (const auto& v : changes) {
        const QJsonObject o = v.toObject();
        if (o["kind"].toString() != QLatin1String("nakshatra")) continue;
        if (o["ut"].toString() != QLatin1String("2026-04-04T16:05:42Z")) continue;
        seen = true;
        EXPECT_EQ(o["local"].toString(), QStringLiteral("2026-04-05T02:05:42"));
        EXPECT_EQ(o["index"].toInt(), 16);
        EXPECT_EQ(o["name"].toString(), QStringLiteral("16. Visakha"));
    }
    EXPECT_TRUE(seen) << run.out.toStdString();
}

// The window's search from the report's moment names the same second as the calendar, on the
// clock of the second pass of the repeated hour (it used to say 03:00:01).
TEST(CalendarCli, TheWindowsSearchNamesTheSameSecond) {
    const ProgramRun run = kd::test::runProgram(
        {QStringLiteral("--json"), QStringLiteral("--at"), QStringLiteral("2026-04-04 14:54:43")},
        {.env = {{QStringLiteral("TZ"), QStringLiteral("Australia/Sydney")}}});
    ASSERT_EQ(run.exitCode, 0) << run.describe();
    const QJsonObject event =
        QJsonDocument::fromJson(run.out).object()["events"].toObject()["nakshatra"].toObject();
    EXPECT_EQ(event["local"].toString(), QStringLiteral("2026-04-05T02:05:42"));
    EXPECT_TRUE(event["text"].toString().endsWith(QStringLiteral("02:05:42")))
        << event["text"].toString().toStdString();
}

// Ten years (the longest period) stay under 50 MB: the peak resident memory of the program,
// which is the largest child this test program has waited for.
TEST(CalendarCli, TenYearsStayUnderFiftyMegabytes) {
    if (kd::test::kUnderAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer pads and quarantines every allocation; the peak measures "
                        "the sanitizer, not the program";
    }
    const ProgramRun run = runCalendar({"--from", "2027-01-01", "--days", "3660"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_GT(run.out.count("BEGIN:VEVENT"), 8800);
    rusage usage{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
    std::printf("[ memory ] peak of the calendar program at most %ld kB\n", usage.ru_maxrss);
    EXPECT_LT(usage.ru_maxrss, 50L * 1024);
}

TEST(CalendarCli, HelpShowsTheCalendarExample) {
    const ProgramRun run = kd::test::runProgram({QStringLiteral("--help")}, {.timeoutMs = 30000});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.outText().contains(
        QStringLiteral("kalvora-daily --calendar --from 2027-01-01 --days 365 > mond-2027.ics")));
}

}  // namespace

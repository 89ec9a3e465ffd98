// kalvora-daily --calendar --kinds: the almanac's kinds in the calendar, as a script sees them.
#include "tests/common/process_run.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using ProgramRun = kd::test::ProcessRun;

ProgramRun runCalendar(const QStringList& args) {
    return kd::test::runProgram(QStringList{QStringLiteral("--calendar")} + args,
                                {.timeoutMs = 120000});
}

TEST(CalendarKinds, UnknownKindListsTheKinds) {
    const ProgramRun run =
        runCalendar({"--from", "2026-12-16", "--days", "2", "--kinds", "sign,tide"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.errText().contains(QLatin1String("tide"))) << run.err.toStdString();
    for (const char* kind : {"sign", "nakshatra", "phase", "yoga", "karana", "voc", "sunrise",
                             "sunset", "moonrise", "moonset"}) {
        EXPECT_TRUE(run.errText().contains(QLatin1String(kind))) << kind;
    }
}

TEST(CalendarKinds, RisesSetsAndVoidOfCourseInJson) {
    const ProgramRun run =
        runCalendar({"--from", "2026-12-16", "--days", "3", "--format", "json", "--kinds",
                     "sunrise,sunset,voc,yoga", "--lat", "53.55", "--lon", "9.99"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray all = QJsonDocument::fromJson(run.out).array();
    QStringList sunrises;
    int voids = 0;
    int yogas = 0;
    for (const QJsonValue& v : all) {
        const QJsonObject e = v.toObject();
        const QString kind = e.value("kind").toString();
        if (kind == QLatin1String("sunrise")) sunrises << e.value("ut").toString();
        if (kind == QLatin1String("voc")) {
            ++voids;
            ASSERT_TRUE(e.value("end").isString());
            EXPECT_GT(e.value("end").toString(), e.value("ut").toString());
        } else {
            EXPECT_FALSE(e.contains("end"));
        }
        if (kind == QLatin1String("yoga")) ++yogas;
        EXPECT_NE(kind, QLatin1String("sign"));
    }
    // swetest -rise -b16.12.2026 -geopos9.99,53.55,0: 07:30:57.9, 07:31:45.3, 07:32:29.3 UT.
    EXPECT_EQ(sunrises, (QStringList{"2026-12-16T07:30:58Z", "2026-12-17T07:31:46Z",
                                     "2026-12-18T07:32:30Z"}));
    EXPECT_GE(voids, 1);
    EXPECT_GE(yogas, 2);
}

TEST(CalendarKinds, VoidOfCourseIsAnEventWithAnEnd) {
    const ProgramRun run = runCalendar({"--from", "2026-12-16", "--days", "7", "--kinds", "voc"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString ics = QString::fromUtf8(run.out);
    const int events = int(ics.count(QStringLiteral("BEGIN:VEVENT")));
    EXPECT_GE(events, 2);
    EXPECT_EQ(int(ics.count(QStringLiteral("\r\nDTEND:"))), events);
    EXPECT_TRUE(ics.contains(QStringLiteral("SUMMARY:Mond ohne Kurs")));
}

}  // namespace

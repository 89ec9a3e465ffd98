// kalvora-daily --calendar --kinds: the almanac's kinds in the calendar, as a script sees them.
#include "tests/common/process_run.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using ProgramRun = kd::test::ProcessRun;

// Prepends --calendar and allows 120 seconds. No environment entries are given.
ProgramRun runCalendar(const QStringList& args) {
    return kd::test::runProgram(QStringList{QStringLiteral("--calendar")} + args,
                                {.timeoutMs = 120000});
}

// An unknown kind ends with exit 2 and nothing on stdout. The message names the bad kind and lists
// every kind below.
TEST(CalendarKinds, UnknownKindListsTheKinds) {
    const ProgramRun run =
        runCalendar({"--from", "2026-12-16", "--days", "2", "--kinds", "sign,tide"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.errText().contains(QLatin1String("tide"))) << run.err.toStdString();
    // The 19 names the message must list.
    for (const char* kind : {"sign", "nakshatra", "phase", "yoga", "karana", "voc", "sunrise",
                             "sunset", "moonrise", "moonset", "ingress", "station", "perigee",
                             "apogee", "eclipse", "element", "ascending", "descending", "node"}) {
        EXPECT_TRUE(run.errText().contains(QLatin1String(kind))) << kind;
    }
}

// Three days at Hamburg in JSON. Only voc entries may carry an end, and it must come after their
// ut. The ISO strings share one format, so string order is time order.
TEST(CalendarKinds, RisesSetsAndVoidOfCourseInJson) {
    const ProgramRun run =
        runCalendar({"--from", "2026-12-16", "--days", "3", "--format", "json", "--kinds",
                     "sunrise,sunset,voc,yoga", "--lat", "53.55", "--lon", "9.99"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray all = QJsonDocument::fromJson(run.out).array();
    // Kept in output order. Fractions of a second are carried up: swetest's 07:32:29.3 is expected
    // as 07:32:30.
    QStringList sunrises;
    int voids = 0;
    int yogas = 0;
    for (const QJsonValue& v : all) {
        const QJsonObject e = v.toObject();
        const QString kind = e.value("kind").toString();
        if (kind == QLatin1String("sunrise")) sunrises << e.value("ut").toString();
        if (kind == QLatin1String("voc")) {
            ++voids;
            // An ASSERT here ends the whole test at the first voc entry without an end string.
            ASSERT_TRUE(e.value("end").isString());
            EXPECT_GT(e.value("end").toString(), e.value("ut").toString());
        } else {
            EXPECT_FALSE(e.contains("end"));
        }
        if (kind == QLatin1String("yoga")) ++yogas;
        // sign was not asked for, so it must not appear.
        EXPECT_NE(kind, QLatin1String("sign"));
    }
    // swetest -rise -b16.12.2026 -geopos9.99,53.55,0: 07:30:57.9, 07:31:45.3, 07:32:29.3 UT.
    EXPECT_EQ(sunrises, (QStringList{"2026-12-16T07:30:58Z", "2026-12-17T07:31:46Z",
                                     "2026-12-18T07:32:30Z"}));
    // Three days must hold at least one void-of-course span and at least two yoga changes.
    EXPECT_GE(voids, 1);
    EXPECT_GE(yogas, 2);
}

// No --format, so the output is the iCalendar text. Each VEVENT must have a DTEND at a line start
// after CRLF.
TEST(CalendarKinds, VoidOfCourseIsAnEventWithAnEnd) {
    const ProgramRun run = runCalendar({"--from", "2026-12-16", "--days", "7", "--kinds", "voc"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString ics = QString::fromUtf8(run.out);
    const int events = int(ics.count(QStringLiteral("BEGIN:VEVENT")));
    EXPECT_GE(events, 2);
    EXPECT_EQ(int(ics.count(QStringLiteral("\r\nDTEND:"))), events);
    EXPECT_TRUE(ics.contains(QStringLiteral("SUMMARY:Mond ohne Kurs")));
}

// August 2026 in Hamburg: a partial solar eclipse (swetest -solecl -local -geopos9.99,53.55,0:
// maximum at JD 2461265.255420 = 18:07:48.29 UT, magnitude 0.8786, the Sun sets before the last
// contact) and a partial lunar eclipse (swetest -lunecl -local: maximum JD 2461280.675671 =
// 04:12:57.97 UT, umbral magnitude 0.9299), besides the planets' and the Moon's own events.
TEST(CalendarKinds, SkyEventsCarryTheirOwnFieldsInJson) {
    // A month at Hamburg with five sky kinds, each checked for its own fields.
    const ProgramRun run =
        runCalendar({"--from", "2026-08-01", "--days", "31", "--format", "json", "--kinds",
                     "ingress,station,perigee,apogee,eclipse", "--lat", "53.55", "--lon", "9.99"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList kinds;
    QList<QJsonObject> eclipses;
    for (const QJsonValue& v : QJsonDocument::fromJson(run.out).array()) {
        const QJsonObject e = v.toObject();
        const QString kind = e.value("kind").toString();
        if (!kinds.contains(kind)) kinds << kind;
        if (kind == QLatin1String("ingress")) {
            EXPECT_TRUE(e.value("body").isString());
            // For an ingress, index is the sign number, 1 to 12.
            EXPECT_GE(e.value("index").toInt(), 1);
            EXPECT_LE(e.value("index").toInt(), 12);
        } else if (kind == QLatin1String("station")) {
            EXPECT_TRUE(e.value("body").isString());
            const QString direction = e.value("direction").toString();
            EXPECT_TRUE(direction == QLatin1String("retrograde") ||
                        direction == QLatin1String("direct"))
                << direction.toStdString();
        } else if (kind == QLatin1String("perigee") || kind == QLatin1String("apogee")) {
            // The bounds bracket the Moon's extreme perigee and apogee distances. The entry has no
            // body field.
            EXPECT_GT(e.value("distanceKm").toDouble(), 356000.0);
            EXPECT_LT(e.value("distanceKm").toDouble(), 407000.0);
            EXPECT_FALSE(e.contains("body"));
        } else if (kind == QLatin1String("eclipse")) {
            eclipses << e;
        }
    }
    EXPECT_EQ(kinds.size(), 5) << kinds.join(',').toStdString();
    // Exactly two eclipses in August, with the solar one first in output order.
    ASSERT_EQ(eclipses.size(), 2);
    EXPECT_EQ(eclipses[0].value("body").toString(), QLatin1String("sun"));
    EXPECT_EQ(eclipses[0].value("type").toString(), QLatin1String("partial"));
    // The tolerance is half a unit of the fourth decimal, so 0.8786 must match as printed.
    EXPECT_NEAR(eclipses[0].value("magnitude").toDouble(), 0.8786, 0.00005);
    // swetest's 18:07:48.29 is carried up to 18:07:49.
    EXPECT_EQ(eclipses[0].value("maximum").toString(), QLatin1String("2026-08-12T18:07:49Z"));
    // The maximum counts as visible even though the Sun sets before the last contact. ut is the
    // start and must precede the maximum.
    EXPECT_TRUE(eclipses[0].value("maximumVisible").toBool());
    EXPECT_LT(eclipses[0].value("ut").toString(), eclipses[0].value("maximum").toString());
    EXPECT_GT(eclipses[0].value("end").toString(), eclipses[0].value("maximum").toString());
    EXPECT_EQ(eclipses[1].value("body").toString(), QLatin1String("moon"));
    EXPECT_EQ(eclipses[1].value("type").toString(), QLatin1String("partial"));
    EXPECT_NEAR(eclipses[1].value("magnitude").toDouble(), 0.9299, 0.00005);
    EXPECT_EQ(eclipses[1].value("maximum").toString(), QLatin1String("2026-08-28T04:12:58Z"));
}

// The gardeners' table: the element and plant part of each sign, Aries first.
const char* const kElementOfSign[] = {"fire", "earth", "air", "water"};
// Indexed by (sign - 1) % 4, so signs four apart share a part. Sign 5 gives index 0 (fruit, fire)
// and sign 12 gives index 3 (leaf, water).
const char* const kPlantPartOfSign[] = {"fruit", "root", "flower", "leaf"};
// The German plant part is what the element entry's name field must hold.
const char* const kGermanPlantPartOfSign[] = {"Frucht", "Wurzel", "Blüte", "Blatt"};

// Copies the entries of one kind, keeping their order, so the i-th element can be paired with the
// i-th sign.
QList<QJsonObject> ofKind(const QJsonArray& all, const char* kind) {
    QList<QJsonObject> out;
    for (const QJsonValue& v : all) {
        if (v["kind"].toString() == QLatin1String(kind)) out << v.toObject();
    }
    return out;
}

// The month's gardeners' kinds: the elements follow the signs round the zodiac with their plant
// parts, ascending and descending Moon take turns, and so do the north and south nodes.
TEST(CalendarKinds, TheGardenersKindsCarryTheirFieldsInJson) {
    // --zodiac tropical is explicit, so signs and elements must change at the same seconds.
    const ProgramRun run =
        runCalendar({"--from", "2026-08-01", "--days", "31", "--format", "json", "--kinds",
                     "sign,element,ascending,descending,node", "--zodiac", "tropical"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray all = QJsonDocument::fromJson(run.out).array();
    const QList<QJsonObject> signs = ofKind(all, "sign");
    const QList<QJsonObject> elements = ofKind(all, "element");
    // At least 12 element changes in 31 days.
    ASSERT_GE(elements.size(), 12);
    // In the tropical zodiac an element changes with every sign, at its second.
    ASSERT_EQ(elements.size(), signs.size());
    // Pairs the i-th element with the i-th sign. Both the time and the sign number must match.
    for (qsizetype i = 0; i < elements.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject& e = elements[i];
        const int sign = e["index"].toInt();
        ASSERT_GE(sign, 1);
        ASSERT_LE(sign, 12);
        EXPECT_EQ(e["ut"], signs[i]["ut"]);
        EXPECT_EQ(sign, signs[i]["index"].toInt());
        EXPECT_EQ(e["element"].toString(), QLatin1String(kElementOfSign[(sign - 1) % 4]));
        EXPECT_EQ(e["plantPart"].toString(), QLatin1String(kPlantPartOfSign[(sign - 1) % 4]));
        EXPECT_EQ(e["name"].toString(), QString::fromUtf8(kGermanPlantPartOfSign[(sign - 1) % 4]));
        EXPECT_FALSE(e.contains("body"));
        EXPECT_FALSE(e.contains("direction"));
    }
    // The turns of the declination alternate, as the nodes do.
    QStringList turns;
    QStringList nodes;
    for (const QJsonValue& v : all) {
        const QString kind = v["kind"].toString();
        if (kind == QLatin1String("ascending") || kind == QLatin1String("descending")) {
            turns << kind;
            // Turns carry index 0, with neither a direction nor an element.
            EXPECT_EQ(v["index"].toInt(), 0);
            EXPECT_FALSE(v.toObject().contains("direction"));
            EXPECT_FALSE(v.toObject().contains("element"));
        }
        if (kind == QLatin1String("node")) nodes << v["direction"].toString();
    }
    ASSERT_GE(turns.size(), 2);
    ASSERT_GE(nodes.size(), 2);
    // Consecutive turns must differ, and so must consecutive nodes. A missed or doubled crossing
    // would show up here.
    for (qsizetype i = 1; i < turns.size(); ++i) EXPECT_NE(turns[i], turns[i - 1]);
    for (qsizetype i = 1; i < nodes.size(); ++i) EXPECT_NE(nodes[i], nodes[i - 1]);
    for (const QString& n : nodes)
        EXPECT_TRUE(n == QLatin1String("north") || n == QLatin1String("south")) << n.toStdString();
}

// The month's turns and nodes at the seconds swetest -true gives, one second apart:
// -fTdss -speed: 08.08.2026 23:38:13 UT declination speed +0.0000016, 23:38:14 -0.0000215 (the
// maximum); 22.08.2026 10:54:35 -0.0000134, 10:54:36 +0.0000017 (the minimum). -fTb: latitude
// 13.08.2026 09:56:47 +0.0000012, 09:56:48 -0.0000140 (south node); 27.08.2026 18:45:45
// -0.0000023, 18:45:46 +0.0000112 (north node).
TEST(CalendarKinds, TurnsAndNodesAtTheSecondsSwetestGives) {
    // No location and no zodiac, since turns and nodes are geocentric lunar events.
    const ProgramRun run = runCalendar({"--from", "2026-08-01", "--days", "31", "--format", "json",
                                        "--kinds", "ascending,descending,node"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList got;
    for (const QJsonValue& v : QJsonDocument::fromJson(run.out).array()) {
        got << v["kind"].toString() + QLatin1Char(' ') + v["ut"].toString() +
                   (v.toObject().contains("direction")
                        ? QLatin1Char(' ') + v["direction"].toString()
                        : QString());
    }
    // Each time is the first second past the sign change. The declination speed goes from
    // +0.0000016 to -0.0000215 at 23:38:14, the maximum, so descending follows. The latitude goes
    // from + to - at 09:56:48, which is the south node.
    EXPECT_EQ(got,
              (QStringList{"descending 2026-08-08T23:38:14Z", "node 2026-08-13T09:56:48Z south",
                           "ascending 2026-08-22T10:54:36Z", "node 2026-08-27T18:45:46Z north"}));
}

// swetest -sid1 -true: 02.08.2026 09:56:59 UT 329.9998521, 09:57:00 330.0000017 (Pisces);
// 04.08.2026 16:24:19 359°59'59.5035, 16:24:20 0°00'00.0673 (Aries).
TEST(CalendarKinds, SiderealElementsAtTheSecondsSwetestGives) {
    // Sidereal with ayanamsa 1 over four days, for the two swetest crossings.
    const ProgramRun run =
        runCalendar({"--from", "2026-08-01", "--days", "4", "--format", "json", "--kinds",
                     "element", "--zodiac", "sidereal", "--ayanamsa", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray all = QJsonDocument::fromJson(run.out).array();
    ASSERT_GE(all.size(), 2);
    // 09:57:00 is the first second at or past 330 degrees, the start of sign 12.
    EXPECT_EQ(all[0]["ut"].toString(), QLatin1String("2026-08-02T09:57:00Z"));
    // Sign 12 gives (12 - 1) % 4 = 3, which is leaf.
    EXPECT_EQ(all[0]["index"].toInt(), 12);
    EXPECT_EQ(all[0]["plantPart"].toString(), QLatin1String("leaf"));
    EXPECT_EQ(all[1]["ut"].toString(), QLatin1String("2026-08-04T16:24:20Z"));
    // Sign 1 gives index 0, which is fruit.
    EXPECT_EQ(all[1]["index"].toInt(), 1);
    EXPECT_EQ(all[1]["plantPart"].toString(), QLatin1String("fruit"));
}

// Lahiri's ayanamsa is some 24 degrees, less than a sign: when the sidereal Moon enters sign n,
// its tropical longitude lies 24 degrees into tropical sign n. So each sidereal change falls
// within the tropical sign of the same number.
TEST(CalendarKinds, SiderealElementsFallInsideTheTropicalSignOfTheSameNumber) {
    // Sidereal elements against tropical signs. The ayanamsa comes from whatever the environment
    // gives.
    const ProgramRun run = runCalendar({"--from", "2026-08-01", "--days", "31", "--format", "json",
                                        "--kinds", "sign,element", "--zodiac", "sidereal"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray all = QJsonDocument::fromJson(run.out).array();
    const QList<QJsonObject> signs = ofKind(all, "sign");
    const QList<QJsonObject> elements = ofKind(all, "element");
    ASSERT_GE(elements.size(), 12);
    for (const QJsonObject& e : elements) {
        SCOPED_TRACE(e["ut"].toString().toStdString());
        // The last tropical change strictly before the element, taken from signs, which are in
        // time order.
        const QJsonObject* inForce = nullptr;
        for (const QJsonObject& s : signs) {
            if (s["ut"].toString() < e["ut"].toString()) inForce = &s;
            // The two zodiacs are offset, so no sidereal change may share a second with a tropical
            // one.
            EXPECT_NE(s["ut"], e["ut"]) << "a sidereal change at a tropical one's second";
        }
        // Without an earlier tropical change in the month, the sign in force is not known.
        if (!inForce) continue;  // before the month's first tropical change
        EXPECT_EQ(e["index"].toInt(), (*inForce)["index"].toInt());
    }
}

TEST(CalendarKinds, AnUnknownZodiacEndsWithExitTwoAndOneLine) {
    // The check is case-sensitive, so "Tropical" is refused, along with the German word and the
    // empty value.
    for (const char* zodiac : {"Tropical", "siderisch", ""}) {
        SCOPED_TRACE(zodiac);
        const ProgramRun run = runCalendar(
            {"--from", "2026-08-01", "--days", "1", "--kinds", "element", "--zodiac", zodiac});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.errText().count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.errText().contains(QLatin1String("--zodiac"))) << run.err.toStdString();
    }
}

// Eclipses in iCalendar form at Hamburg. Each must become one event with both a start and an end.
TEST(CalendarKinds, AnEclipseIsAnEventFromItsVisibleStartToItsVisibleEnd) {
    const ProgramRun run = runCalendar({"--from", "2026-08-01", "--days", "31", "--kinds",
                                        "eclipse", "--lat", "53.55", "--lon", "9.99"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Removing CRLF followed by a space undoes iCalendar line folding, so a long description can
    // be searched whole.
    const QString ics = QString::fromUtf8(run.out).remove(QStringLiteral("\r\n "));
    EXPECT_EQ(int(ics.count(QStringLiteral("BEGIN:VEVENT"))), 2);
    EXPECT_EQ(int(ics.count(QStringLiteral("\r\nDTEND:"))), 2);
    // The summaries are German, one per eclipse body.
    EXPECT_TRUE(ics.contains(QStringLiteral("SUMMARY:Sonnenfinsternis")));
    EXPECT_TRUE(ics.contains(QStringLiteral("SUMMARY:Mondfinsternis")));
    // Berlin's wall clock: the solar maximum at 20:07:49 summer time.
    EXPECT_TRUE(
        ics.contains(QStringLiteral("partiell\\, Größe 0.8786\\, Maximum 12.08.2026 20:07:49")))
        << ics.toStdString();
}

}  // namespace

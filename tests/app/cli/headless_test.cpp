// The headless mode as a script sees it: the program run with --json.
#include "tests/common/process_run.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/stat.h>

#include <ctime>
#include <functional>
#include <tuple>
#include <utility>

namespace {

// The run as these tests read it: the exit code, stdout as raw bytes for the JSON parser, and
// stderr as decoded text that can be searched and whose lines can be counted.
struct ProgramRun {
    // Stays -1 only if never set; runWithTimeout stores -2 here for a run it had to stop.
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// A run that may hang: stopped after the timeout, with exitCode -2 then.
ProgramRun runWithTimeout(const QString& program, const QStringList& args, int timeoutMs = 30000,
                          const QString& tz = QStringLiteral("Europe/Berlin"),
                          const QString& stdoutFile = {}) {
    // Every run gets TZ and LC_ALL set explicitly, so the local clock and the program's messages
    // do not depend on the environment the tests run in. When stdoutFile is given, stdout goes to
    // that file instead of being captured.
    const kd::test::ProcessRun run =
        kd::test::runProcess(program, args,
                             {.env = {{QStringLiteral("TZ"), tz},
                                      {QStringLiteral("LC_ALL"),
                                       QStringLiteral("C.UTF-8")}},  // the program's own language
                              .stdoutFile = stdoutFile,
                              .timeoutMs = timeoutMs});
    // A hung run becomes exit code -2 with the text "hung". No case expects -2, so the exit-code
    // check fails and prints that word, and the test does not wait forever.
    if (run.timedOut) return {-2, {}, QStringLiteral("hung")};
    // errText() turns stderr into text here, once, so every test can search it and count its
    // newlines.
    return {run.exitCode, run.out, run.errText()};
}

// Runs the built program with a 60-second limit. TZ defaults to Berlin, whose one-hour winter
// offset several tests rely on.
ProgramRun runProgram(const QStringList& args,
                      const QString& tz = QStringLiteral("Europe/Berlin")) {
    return runWithTimeout(kd::test::programPath(), args, 60000, tz);
}

// For output that is not a JSON object, Qt returns an empty object. Lookups then read as undefined
// values, so the checks fail instead of crashing.
QJsonObject json(const ProgramRun& run) {
    return QJsonDocument::fromJson(run.out).object();
}

TEST(Headless, PassAtUniversalTimeGivesEveryField) {
    // swetest -b16.12.2026 -ut12:34:56 -p01 -fPZ -true -head: Sun 24 sa 34' 1.4798, Moon 16 pi
    // 19'23.8806
    const ProgramRun run =
        runProgram({"--json", "--ut", "2026-12-16 12:34:56", "--lat", "53.55", "--lon", "9.99"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject o = json(run);
    // This is the UT reading as a Julian day. Noon on 2026-12-16 is day 2461391, so midnight is
    // 2461390.5. The time 12:34:56 adds 45296/86400 = 0.5242592595, which gives
    // 2461391.0242592595.
    EXPECT_NEAR(o["jdUt"].toDouble(), 2461391.0242592595, 1e-9);
    // Ephemeris time runs ahead of UT, so its Julian day is the larger of the two.
    EXPECT_GT(o["jdEt"].toDouble(), o["jdUt"].toDouble());

    const QJsonObject bodies = o["bodies"].toObject();
    EXPECT_EQ(bodies.size(), 14);
    const QJsonObject sun = bodies["sun"].toObject();
    EXPECT_EQ(sun["display"].toString(), QString::fromUtf8("24° 34' 01'' "));
    // arcsec holds the whole longitude in whole arc seconds: 264° 34' 01" is 950400 + 2040 + 1 =
    // 952441. The exact equality shows that the 0.4798" fraction is not part of it.
    EXPECT_EQ(sun["arcsec"].toDouble(), 264 * 3600 + 34 * 60 + 1);
    // Signs are counted from 1. 264° lies in the ninth 30° span (240° to 270°), and degInSign is
    // 264 - 240 = 24.
    EXPECT_EQ(sun["signIndex"].toInt(), 9);
    EXPECT_EQ(sun["degInSign"].toInt(), 24);
    EXPECT_EQ(sun["seconds"].toString(), QStringLiteral("01"));
    // angleText writes the full longitude with a decimal comma and four decimals of seconds.
    // display, by contrast, shows degrees within the sign and whole seconds.
    EXPECT_EQ(sun["angleText"].toString(), QString::fromUtf8("264°34'01,4798"));
    EXPECT_EQ(sun["retro"].toString(), QString());
    EXPECT_TRUE(sun["house"].toString().startsWith('('));
    EXPECT_EQ(bodies["jupiter"].toObject()["retro"].toString(), QStringLiteral("r"));
    // Mercury's seconds text is seven characters long, against two for the Sun, so the length of
    // this field differs between bodies.
    EXPECT_EQ(bodies["mercury"].toObject()["seconds"].toString().size(), 7);
    // The sidereal Moon is reported without a house.
    EXPECT_EQ(bodies["siderealMoon"].toObject()["house"].toString(), QString());

    const QJsonArray cusps = o["cusps"].toArray();
    // ASSERT rather than EXPECT, so cusps[0] is never read from a shorter array.
    ASSERT_EQ(cusps.size(), 12);
    // swetest ... -house9.99,53.55,P: house 1 34.2912942
    EXPECT_NEAR(cusps[0].toObject()["arcsec"].toDouble(), 34.2912942 * 3600, 0.001);
    // 34.29° lies between 30° and 60°, so the first cusp is in the second sign. Its display shows
    // the remaining 4.29° in degrees, minutes and seconds.
    EXPECT_EQ(cusps[0].toObject()["signIndex"].toInt(), 2);
    EXPECT_EQ(cusps[0].toObject()["display"].toString(), QString::fromUtf8("4° 17' 28'' "));

    EXPECT_EQ(o["phase"].toString(), QStringLiteral("7. zunehmende"));
    EXPECT_EQ(o["phaseEnd"].toInt(), 302400);
    EXPECT_EQ(o["nakshatra"].toString(), QStringLiteral(" 25. Purvabhadra"));
    EXPECT_EQ(o["nakshatraEnd"].toInt(), 1200000);
    EXPECT_EQ(o["moonSignEnd"].toInt(), 1295999);
    EXPECT_EQ(o["schemaVersion"].toInt(), 3);
    // The place comes from the command line, so it carries no name. The stored place read in the
    // live-mode test carries one.
    EXPECT_EQ(o["location"].toObject(),
              (QJsonObject{{"lat", 53.55}, {"lon", 9.99}, {"name", QString()}}));
}

// Each bad value must be named on stderr in a single line, with exit code 2 and nothing on stdout.
TEST(Headless, BadInputIsNamedOnStderrWithExitCodeTwo) {
    struct Case {
        QStringList args;
        const char* named;
    };
    // The cases cover a wrong date layout, a latitude that is not a number or lies beyond 90, a
    // decimal comma, impossible dates and hours, minutes or seconds of 60 or more, and leap
    // seconds, for each of --ut, --at and --local.
    const Case cases[] = {
        {{"--json", "--ut", "16.12.2026 12:00"}, "16.12.2026 12:00"},
        {{"--json", "--ut", "2026-12-16 12:00:00", "--lat", "nord", "--lon", "9.99"}, "nord"},
        {{"--json", "--ut", "2026-12-16 12:00:00", "--lat", "91", "--lon", "9.99"}, "91"},
        {{"--json", "--ut", "2026-12-16 12:00:00", "--lat", "53.55", "--lon", "9,99"}, "9,99"},
        {{"--json", "--at", "gestern"}, "gestern"},
        {{"--json", "--ut", "2026-02-30 12:00:00"}, "Illegal Date"},
        {{"--json", "--ut", "2026-12-16 25:00:00"}, "Illegal Date"},
        // Only real clock times: minutes and seconds 00 to 59, no leap second.
        {{"--json", "--ut", "2026-01-01 12:60:00"}, "Minuten und Sekunden laufen von 00 bis 59"},
        {{"--json", "--ut", "2026-01-01 12:00:75"}, "2026-01-01 12:00:75"},
        {{"--json", "--ut", "2016-12-31 23:59:60"}, "Schaltsekunden werden nicht angenommen"},
        {{"--json", "--at", "2016-12-31 23:59:60"}, "Schaltsekunden werden nicht angenommen"},
        {{"--json", "--at", "2026-01-01 12:60:00"}, "--at"},
        {{"--json", "--local", "2026-01-01 12:60:00"}, "--local"},
        {{"--json", "--local", "2017-01-01 00:59:60"}, "Schaltsekunden werden nicht angenommen"},
        {{"--json", "--local", "2026-02-30 12:00:00"}, "2026-02-30 12:00:00"},
        {{"--json", "--local", "morgen"}, "morgen"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.named))) << run.err.toStdString();
        // One newline means the whole message is a single terminated line.
        EXPECT_EQ(run.err.count('\n'), 1) << "one line: " << run.err.toStdString();
    }
}

// A moment is made only from a real date and clock time: an impossible one is refused on the
// command line, before anything is computed or printed; a real one on the calendar's edges is
// computed for exactly the reading given. Qt's calendar (QDate, QTime) says which readings exist
// and gives their Julian day.
TEST(Headless, OnlyRealCalendarReadingsBecomeAMoment) {
    // Leap years follow the Gregorian rule, so 2024 and 2000 have a 29 February while 2026, 2100
    // and 1900 do not. 24:00:00 is no valid QTime. 1800-01-01 lies just inside the span of the
    // ephemeris files, so it must be computed.
    const char* const readings[] = {
        "2024-02-29 12:00:00", "2026-02-29 12:00:00", "2000-02-29 00:00:00", "2100-02-29 12:00:00",
        "1900-02-29 12:00:00", "2026-02-30 12:00:00", "2026-04-31 12:00:00", "2026-04-30 23:59:59",
        "2026-12-31 23:59:59", "2026-13-01 00:00:00", "2026-00-10 00:00:00", "2026-01-00 00:00:00",
        "2026-12-16 24:00:00", "1800-01-01 00:00:00",
    };
    for (const char* reading : readings) {
        SCOPED_TRACE(reading);
        // Every reading contains exactly one space, so parts[1] always exists.
        const QStringList parts = QString::fromLatin1(reading).split(u' ');
        const QDate date = QDate::fromString(parts[0], QStringLiteral("yyyy-MM-dd"));
        const QTime time = QTime::fromString(parts[1], QStringLiteral("HH:mm:ss"));
        const ProgramRun run =
            runProgram({"--json", "--ut", reading, "--lat", "53.55", "--lon", "9.99"});
        // Whatever Qt rejects, the program must reject too, with "Illegal Date" and the reading in
        // its one line.
        if (!date.isValid() || !time.isValid()) {
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(run.out.isEmpty()) << "nothing is computed for an impossible date";
            EXPECT_TRUE(run.err.contains(QStringLiteral("Illegal Date"))) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QString::fromLatin1(reading)));
            EXPECT_EQ(run.err.count('\n'), 1) << "one line: " << run.err.toStdString();
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // QDate::toJulianDay gives the day number that begins at noon. So 0.5 is subtracted for
        // midnight before the time's fraction of a day is added: 2000-02-29 is day 2451604, so
        // 00:00:00 gives 2451603.5.
        const double jd = double(date.toJulianDay()) - 0.5 + time.msecsSinceStartOfDay() / 86400e3;
        // The tolerance of 1e-8 day is under a millisecond.
        EXPECT_NEAR(json(run)["jdUt"].toDouble(), jd, 1e-8);
    }
}

// A copy of the program in a folder of its own, whose Orte/standort.db holds what the test writes.
class ProgramCopy {
  public:
    // The test damages standortDb() and expects this copied program to read it, so the program
    // finds its location database beside its own binary. Ephe and Img are links to the build's
    // folders and stay untouched.
    ProgramCopy() {
        const QString bin = QCoreApplication::applicationDirPath();
        QDir(dir_.path()).mkpath(QStringLiteral("Orte"));
        QFile::copy(bin + QStringLiteral("/kalvora-daily"), program());
        QFile::copy(bin + QStringLiteral("/Orte/standort.db"), standortDb());
        // The copy is made owner-writable, whatever mode the source file had, so the damage steps
        // can write to it.
        QFile::setPermissions(standortDb(), QFile::ReadOwner | QFile::WriteOwner);
        for (const char* folder : {"Ephe", "Img"}) {
            QFile::link(bin + QLatin1Char('/') + QLatin1String(folder),
                        dir_.path() + QLatin1Char('/') + QLatin1String(folder));
        }
    }
    QString program() const { return dir_.path() + QStringLiteral("/kalvora-daily"); }
    QString standortDb() const { return dir_.path() + QStringLiteral("/Orte/standort.db"); }

  private:
    // The folder is removed with everything in it when the copy goes out of scope.
    QTemporaryDir dir_;
};

// Runs one SQL statement on a database file, with no callback. The ASSERT returns early from this
// void function if the file cannot be opened. Without SQLITE_OPEN_CREATE, a missing file is
// reported rather than created.
void execOn(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A location database that cannot be used stops the headless mode with exit code 3 and a German
// message naming the fault, instead of a report for 0° / 0°.
TEST(Headless, AnUnusableStoredLocationGivesExitCodeThree) {
    struct Case {
        const char* name;
        // Receives the path of the copy's database and alters it before the program runs.
        std::function<void(const QString&)> damage;
        const char* says;
    };
    const Case cases[] = {
        {"text file",
         [](const QString& db) {
             QFile f(db);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // A few lines of text replace the database, so the file no longer has SQLite's
             // format.
             f.write("Hamburg 53 35 N 10 1 E\n");
         },
         "ist keine SQLite-Datenbank"},
        {"missing", [](const QString& db) { QFile::remove(db); },
         "fehlt oder kann nicht geöffnet werden"},
        {"latitude 95",
         [](const QString& db) { execOn(db, "UPDATE Standortdaten SET Breite_Grad = '95'"); },
         "Die Breite in Grad „95“"},
        {"N/S X", [](const QString& db) { execOn(db, "UPDATE Standortdaten SET BreiteNS = 'X'"); },
         "Die Breite N/S „X“"},
        {"no row", [](const QString& db) { execOn(db, "DELETE FROM Standortdaten"); },
         "kein Standort gespeichert"},
        // A number cell that is no number names its field instead of reading as 0.
        {"latitude abc",
         [](const QString& db) { execOn(db, "UPDATE Standortdaten SET Breite_Grad = 'abc'"); },
         "Die Breite in Grad „abc“ ist keine Zahl"},
        {"latitude NULL",
         [](const QString& db) { execOn(db, "UPDATE Standortdaten SET Breite_Grad = NULL"); },
         "Die Breite in Grad „“ ist keine Zahl"},
        {"latitude empty",
         [](const QString& db) { execOn(db, "UPDATE Standortdaten SET Breite_Grad = ''"); },
         "Die Breite in Grad „“ ist keine Zahl"},
        {"latitude nan",
         [](const QString& db) { execOn(db, "UPDATE Standortdaten SET Breite_Grad = 'nan'"); },
         "Die Breite in Grad „nan“ ist keine Zahl"},
        {"latitude blob",
         [](const QString& db) { execOn(db, "UPDATE Standortdaten SET Breite_Grad = x'3533'"); },
         "Die Breite in Grad „(Binärdaten)“ ist keine Zahl"},
        {"Arabic-Indic minutes",
         [](const QString& db) {
             // The minutes cell holds Arabic-Indic digits. The program must refuse them as not a
             // number instead of reading them as digits.
             execOn(db, "UPDATE Standortdaten SET Laenge_Minuten = '\u0665\u0663'");
         },
         "Die Länge in Minuten „\u0665\u0663“ ist keine Zahl"},
        {"a FIFO",
         [](const QString& db) {
             QFile::remove(db);
             // A FIFO at the database's path would block a plain open until a writer appears. The
             // run's 30-second limit turns such a hang into exit code -2, which fails the case.
             ASSERT_EQ(mkfifo(db.toLocal8Bit().constData(), 0644), 0);
         },
         "fehlt oder kann nicht geöffnet werden"},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so one damage never carries into the next.
        ProgramCopy copy;
        c.damage(copy.standortDb());
        const ProgramRun run =
            runWithTimeout(copy.program(), {"--json", "--at", "2026-12-16 13:34:56"});
        EXPECT_EQ(run.exitCode, 3) << c.name << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.name;
        // The failure may be reported under either of these two openings. The case's own text is
        // checked on the next line.
        EXPECT_TRUE(
            run.err.startsWith(QStringLiteral("Der Standort kann nicht geladen werden: ")) ||
            run.err.startsWith(QStringLiteral("Der gespeicherte Ort")))
            << c.name << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << c.name << run.err.toStdString();
    }
}

// A location database another program holds locked says so, in German, with what to do.
TEST(Headless, ALockedLocationDatabaseSaysItIsLocked) {
    ProgramCopy copy;
    // In rollback-journal mode an exclusive transaction keeps readers out. In WAL mode, readers
    // would go on reading and the lock would never show.
    execOn(copy.standortDb(), "PRAGMA journal_mode = DELETE");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(copy.standortDb().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                              nullptr),
              SQLITE_OK);
    // The exclusive lock is held for the whole time the program runs.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const ProgramRun run =
        runWithTimeout(copy.program(), {"--json", "--at", "2026-12-16 13:34:56"});
    // The lock is released and the connection closed right after the run, before the checks.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QString::fromUtf8("gerade von einem anderen Programm gesperrt")))
        << run.err.toStdString();
}

// The UT of a local reading as the C library's own conversion gives it under that TZ.
QString cLibraryUt(const char* tz, int y, int mo, int d, int h, int mi, int s) {
    // The previous TZ is kept so it can be put back after the conversion.
    const QByteArray old = qgetenv("TZ");
    qputenv("TZ", tz);
    // tzset makes the C library reread TZ. Without it, mktime could use the zone it read before.
    tzset();
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = mo - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = mi;
    local.tm_sec = s;
    // -1 lets mktime decide from the zone whether daylight time applies on that date.
    local.tm_isdst = -1;
    // mktime reads the fields as wall time in TZ and gives seconds since the epoch, and gmtime_r
    // splits them again in UT. For Berlin on 2026-07-01 at 14:00:00, under summer time, this gives
    // GMT 01.07.2026 12:00:00.
    const std::time_t t = std::mktime(&local);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // TZ is restored and reread, so later conversions in this test process see the previous zone.
    qputenv("TZ", old);
    tzset();
    // Same layout as the clock's gmt field, so the two texts can be compared directly.
    return QString::asprintf("GMT %02d.%02d.%04d %02d:%02d:%02d", utc.tm_mday, utc.tm_mon + 1,
                             utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// Each case runs the program in its own zone and checks its clock against the C library's
// conversion of the same wall time.
TEST(Headless, LiveModeFollowsTheClockInTheUsersZone) {
    struct Case {
        const char* tz;
        const char* at;
        int y, mo, d, h, mi, s;
        const char* weekday;
        const char* ruler;  // the day's ruling body: Wednesday Mercury, Saturday Saturn, ...
    };
    // Weekdays are German abbreviations. 2026-07-01 is a Wednesday (181 days after Thursday 1
    // January, and 181 = 25·7 + 6), so its ruler is Mercury.
    const Case cases[] = {
        {"Europe/Berlin", "2026-07-01 14:00:00", 2026, 7, 1, 14, 0, 0, "Mi.", "mercury"},
        {"Europe/Dublin", "2025-01-15 09:30:15", 2025, 1, 15, 9, 30, 15, "Mi.", "mercury"},
        {"America/New_York", "2027-03-20 23:59:59", 2027, 3, 20, 23, 59, 59, "Sa.", "saturn"},
        {"America/Sao_Paulo", "2021-12-31 22:00:00", 2021, 12, 31, 22, 0, 0, "Fr.", "venus"},
        {"Australia/Sydney", "2024-10-13 08:15:00", 2024, 10, 13, 8, 15, 0, "So.", "sun"},
        {"Asia/Kolkata", "2028-02-29 12:00:00", 2028, 2, 29, 12, 0, 0, "Di.", "mars"},
        {"Asia/Jerusalem", "2029-04-10 06:45:00", 2029, 4, 10, 6, 45, 0, "Di.", "mars"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram({"--json", "--at", c.at, "--lat", "10", "--lon", "20"},
                                          QString::fromLatin1(c.tz));
        ASSERT_EQ(run.exitCode, 0) << c.tz << run.err.toStdString();
        const QJsonObject o = json(run);
        const QJsonObject clock = o["clock"].toObject();
        EXPECT_EQ(clock["gmt"].toString(), cLibraryUt(c.tz, c.y, c.mo, c.d, c.h, c.mi, c.s))
            << c.tz;
        EXPECT_EQ(clock["weekday"].toString(), QString::fromLatin1(c.weekday)) << c.tz;
        EXPECT_EQ(clock["dayRuler"].toString(), QString::fromLatin1(c.ruler)) << c.tz;
        // mid(11) drops "yyyy-MM-dd " and leaves the wall time exactly as given.
        EXPECT_EQ(clock["time"].toString(), QString::fromLatin1(c.at).mid(11)) << c.tz;
        // The date field is day, month and year, separated by dots.
        EXPECT_EQ(clock["date"].toString(), QString::asprintf("%02d.%02d.%04d", c.d, c.mo, c.y))
            << c.tz;
    }
}

TEST(Headless, LiveModeRunsTheThreeSearchesFromThePresent) {
    const ProgramRun run = runProgram({"--json", "--at", "2026-12-16 13:34:56"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject o = json(run);
    // Without --lat/--lon the location comes from the location database, as in the window.
    // The location database holds Hamburg, 53°35' N 10°01' E: the houses take 53.58 and 10.01.
    EXPECT_EQ(o["location"].toObject(),
              (QJsonObject{{"lat", 53.58}, {"lon", 10.01}, {"name", "Hamburg"}}));
    const QJsonObject events = o["events"].toObject();
    // QJsonObject returns its keys in sorted order, so this compares which events are present,
    // whatever their insertion order.
    EXPECT_EQ(events.keys(), (QStringList{"nakshatra", "phase", "sign"}));
    for (const char* label : {"phase", "sign", "nakshatra"}) {
        const QJsonObject e = events[label].toObject();
        const QString local = e["local"].toString();
        // Berlin's winter time: UT is one hour behind the wall clock.
        const QDateTime ut = QDateTime::fromString(e["ut"].toString(), Qt::ISODate);
        ASSERT_TRUE(ut.isValid()) << e["ut"].toString().toStdString();
        EXPECT_EQ(ut.timeSpec(), Qt::UTC);
        // 3600 seconds is Berlin's winter offset, so the local field must be the UT moved forward
        // by one hour.
        EXPECT_EQ(ut.toOffsetFromUtc(3600).toString("yyyy-MM-ddTHH:mm:ss"), local) << label;
        // Fixed-width ISO texts compare in time order as strings. Each event must come after the
        // --at moment and before 19 December.
        EXPECT_GT(local, QStringLiteral("2026-12-16T13:34:56")) << label;
        EXPECT_LT(local, QStringLiteral("2026-12-19T00:00:00")) << label;
        const QString time = local.mid(11);
        // The text names the day relative to the present, "heute" or "morgen", followed by the
        // wall time.
        EXPECT_TRUE(e["text"].toString() == "heute " + time ||
                    e["text"].toString() == "morgen " + time)
            << label << e["text"].toString().toStdString();
    }
    // The Moon (346°19' on 16 Dec at 12:34:56 UT, some 12.4° a day) leaves Pisces the next day.
    EXPECT_TRUE(events["sign"].toObject()["text"].toString().startsWith(QStringLiteral("morgen ")));
}

}  // namespace

namespace {

// Moments the ephemeris files cannot give: one German line naming their span, exit code 3,
// nothing on stdout; a polar place says which houses it gives.
TEST(Headless, AMomentOutsideTheFilesExitsWithCodeThree) {
    // Two moments before and after the files' span given with --ut, and one after it given with
    // --at and a place.
    for (const QStringList& args :
         {QStringList{"--json", "--ut", "1700-01-01 00:00:00"},
          QStringList{"--json", "--ut", "9999-12-31 23:59:59"},
          QStringList{"--json", "--at", "2401-01-01 12:00:00", "--lat", "50", "--lon", "8"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ProgramRun run = runProgram(args);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        // Each message names the start of the span, 31.12.1799 23:59:42, whether the moment lies
        // before or after it.
        EXPECT_TRUE(run.err.contains(QStringLiteral("31.12.1799 23:59:42")))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Ephemeriden"))) << run.err.toStdString();
    }
}

TEST(Headless, EveryReportNamesItsHouseSystem) {
    // For the same moment and longitude, 53.55° gets Placidus, while 69.65° and the pole get
    // Porphyry.
    for (const auto& [lat, system] :
         {std::pair{"53.55", "Placidus"}, std::pair{"69.65", "Porphyry"},
          std::pair{"90", "Porphyry"}}) {
        const ProgramRun run =
            runProgram({"--json", "--ut", "2026-12-16 12:34:56", "--lat", lat, "--lon", "18.96"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(json(run)["houseSystem"].toString(), QLatin1String(system)) << lat;
    }
}

// The Ascendant and the MC are given for every system, also where no cusp is one of them.
// swetest -b16.12.2026 -ut12:34:56 -p -house9.99,53.55,<system> -fPl -head: Ascendant 34.2912942,
// MC 282.7872246; cusp 1 30 (W), 34.2912942 (E, P); cusp 10 300 (W), 304.2912942 (E).
TEST(Headless, EveryReportGivesTheAscendantAndTheMc) {
    // Whole sign (W) puts cusp 1 at the start of the Ascendant's sign, 30°, and cusp 10 at 300°. E
    // puts cusp 1 on the Ascendant and cusp 10 at 34.29° + 270°. Only P puts cusp 10 on the MC.
    for (const auto& [system, cusp1, cusp10] :
         {std::tuple{"W", 30.0, 300.0}, std::tuple{"E", 34.2912942, 304.2912942},
          std::tuple{"P", 34.2912942, 282.7872246}}) {
        SCOPED_TRACE(system);
        const ProgramRun run = runProgram({"--json", "--ut", "2026-12-16 12:34:56", "--lat",
                                           "53.55", "--lon", "9.99", "--houses", system});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject o = json(run);
        const QJsonObject ascendant = o["angles"].toObject()["ascendant"].toObject();
        const QJsonObject mc = o["angles"].toObject()["mc"].toObject();
        // The angles must be the same under every system, to 0.002 arc seconds.
        EXPECT_NEAR(ascendant["arcsec"].toDouble(), 34.2912942 * 3600, 0.002);
        EXPECT_EQ(ascendant["signIndex"].toInt(), 2);
        EXPECT_EQ(ascendant["display"].toString(), QString::fromUtf8("4° 17' 28'' "));
        EXPECT_NEAR(mc["arcsec"].toDouble(), 282.7872246 * 3600, 0.002);
        // 282.79° lies in the tenth 30° span, 270° to 300°.
        EXPECT_EQ(mc["signIndex"].toInt(), 10);
        const QJsonArray cusps = o["cusps"].toArray();
        EXPECT_NEAR(cusps[0].toObject()["arcsec"].toDouble(), cusp1 * 3600, 0.002);
        EXPECT_NEAR(cusps[9].toObject()["arcsec"].toDouble(), cusp10 * 3600, 0.002);
    }
}

// --at names the wall time the clock starts at: one the zone's clocks skip is refused, naming it;
// the repeated autumn hour is a real reading.
TEST(Headless, AClockStartTheZoneSkipsIsRefused) {
    const struct {
        const char* at;
        const char* tz;
        int exitCode;
    } cases[] = {
        {"2026-03-29 02:30:00", "Europe/Berlin", 2},    {"2026-03-29 02:00:00", "Europe/Berlin", 2},
        {"2026-03-29 01:59:59", "Europe/Berlin", 0},    {"2026-03-29 03:00:00", "Europe/Berlin", 0},
        {"2026-10-25 02:30:00", "Europe/Berlin", 0},    {"2011-12-30 12:00:00", "Pacific/Apia", 2},
        {"2026-03-08 02:30:00", "America/New_York", 2},
    };
    // Berlin's clocks jump from 02:00 to 03:00 on 2026-03-29, so 02:00:00 and 02:30:00 are refused
    // while 01:59:59 and 03:00:00 pass. 2026-10-25 02:30 lies in the repeated hour and passes.
    // Samoa skipped the whole of 2011-12-30, and New York skipped 02:00 to 03:00 on 2026-03-08.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.at) + " " + c.tz);
        const ProgramRun run = runProgram(
            {"--json", "--at", c.at, "--lat", "53.55", "--lon", "9.99"}, QString::fromLatin1(c.tz));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // An accepted reading must appear on the clock unchanged.
        if (c.exitCode == 0) {
            // The clock shows the reading it was given.
            EXPECT_EQ(json(run)["clock"].toObject()["time"].toString(),
                      QString::fromLatin1(c.at).mid(11));
        } else {
            EXPECT_TRUE(run.out.isEmpty());
            // A refused reading must be named together with the option it came from.
            EXPECT_TRUE(run.err.contains(QLatin1String(c.at))) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QStringLiteral("--at"))) << run.err.toStdString();
        }
    }
}

// --local: one pass at a chosen local wall time, as the timetable computes it when stepped
// there from the present; the zone's offset is the one of that time.
TEST(Headless, ChosenLocalTimeReadsTheZoneOfItsOwnTime) {
    struct Case {
        const char* tz;
        const char* local;
        const char* chosenUt;
    };
    // Berlin had no summer time in 1975, so 12:00 at +1 is 11:00 UT. The repeated 02:30 of
    // 2026-10-25 is read in its first pass at +2, giving 00:30. The skipped 02:30 of 2026-03-29 is
    // read at +1, giving 01:30. New York on 2006-03-20 is still at -5, so 12:00 is 17:00 UT.
    // Sydney's repeated 02:30 is read at +11, and Apia's skipped day ten hours behind UT.
    const Case cases[] = {
        {"Europe/Berlin", "1975-07-01 12:00:00", "1975-07-01T11:00:00"},  // no summer time
        {"Europe/Berlin", "2026-10-25 02:30:00", "2026-10-25T00:30:00"},  // first pass
        {"Europe/Berlin", "2026-03-29 02:30:00", "2026-03-29T01:30:00"},  // skipped hour
        {"America/New_York", "2006-03-20 12:00:00", "2006-03-20T17:00:00"},
        {"Australia/Sydney", "2026-04-05 02:30:00", "2026-04-04T15:30:00"},
        {"Pacific/Apia", "2011-12-30 12:00:00", "2011-12-30T22:00:00"},
    };
    for (const Case& c : cases) {
        // --at fixes the present, and --local chooses the moment of the pass and of the searches.
        const ProgramRun run = runProgram({"--json", "--at", "2026-12-16 13:34:56", "--local",
                                           c.local, "--lat", "52.5", "--lon", "13.4"},
                                          QString::fromLatin1(c.tz));
        ASSERT_EQ(run.exitCode, 0) << c.tz << run.err.toStdString();
        const QJsonObject o = json(run);
        EXPECT_EQ(o["chosenUt"].toString(), QString::fromLatin1(c.chosenUt))
            << c.tz << " " << c.local;
        // The timetable's clock labels: the chosen moment and its UT.
        const QJsonObject clock = o["clock"].toObject();
        // chosenUt carries no zone, so Qt reads it as local time and formats the same digits into
        // the GMT label layout expected of the clock.
        EXPECT_EQ(clock["gmt"].toString(),
                  QDateTime::fromString(QString::fromLatin1(c.chosenUt), Qt::ISODate)
                      .toString(QStringLiteral("'GMT 'dd.MM.yyyy HH:mm:ss")))
            << c.tz;
        // The time label carries both the date and the time of the chosen reading, while the
        // separate date label stays empty.
        EXPECT_EQ(clock["time"].toString(),
                  QDateTime::fromString(QString::fromLatin1(c.local), "yyyy-MM-dd HH:mm:ss")
                      .toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")))
            << c.tz;
        EXPECT_EQ(clock["date"].toString(), QString()) << "the timetable shows no date label";
        EXPECT_FALSE(clock["weekday"].toString().isEmpty()) << c.tz;

        // The pass is the one at that UT.
        const QString ut = QString::fromLatin1(c.chosenUt).replace('T', ' ');
        // A second run with --ut at the expected UT must give the identical Julian day, bodies and
        // cusps. That shows the pass was computed at that UT.
        const ProgramRun atUt =
            runProgram({"--json", "--ut", ut, "--lat", "52.5", "--lon", "13.4"});
        ASSERT_EQ(atUt.exitCode, 0) << atUt.err.toStdString();
        EXPECT_EQ(o["jdUt"].toDouble(), json(atUt)["jdUt"].toDouble()) << c.tz;
        EXPECT_EQ(o["bodies"].toObject(), json(atUt)["bodies"].toObject()) << c.tz;
        EXPECT_EQ(o["cusps"].toArray(), json(atUt)["cusps"].toArray()) << c.tz;

        // The events are searched from the chosen moment.
        const QJsonObject events = o["events"].toObject();
        const QString chosenIso = QString::fromLatin1(c.local).replace(' ', 'T');
        for (const char* label : {"phase", "sign", "nakshatra"}) {
            const QString local = events[label].toObject()["local"].toString();
            // Seconds from the chosen wall time to the event's wall time.
            const qint64 ahead = QDateTime::fromString(chosenIso, Qt::ISODate)
                                     .secsTo(QDateTime::fromString(local, Qt::ISODate));
            // From the first pass of Sydney's repeated hour, a change in its second pass comes
            // later but reads earlier on the wall clock: the sidereal Moon enters Visakha at
            // 02:05:42 standard time, 35 minutes after 02:30 daylight time.
            const bool repeatedHour = QLatin1String(c.tz) == QLatin1String("Australia/Sydney");
            // This change comes about 35 minutes after the chosen moment, yet reads about 24
            // minutes earlier on the wall clock, so ahead would be negative. The exact reading is
            // checked instead.
            if (repeatedHour && QLatin1String(label) == QLatin1String("nakshatra")) {
                EXPECT_EQ(local, QStringLiteral("2026-04-05T02:05:42"));
                continue;
            }
            // Every other event must lie between the chosen moment and three days after it.
            EXPECT_GE(ahead, 0) << c.tz << " " << label << " " << local.toStdString();
            EXPECT_LT(ahead, 3 * 86400) << c.tz << " " << label << " " << local.toStdString();
            EXPECT_FALSE(events[label].toObject()["text"].toString().isEmpty())
                << c.tz << " " << label;
        }
    }
}

// Rounding carries into minutes and degrees: no angle text shows 60 seconds, at the pole either.
TEST(Headless, NoAngleShowsSixtySeconds) {
    // Both poles, a latitude just short of the pole, and the equator, all at longitude 0.
    for (const char* lat : {"90", "-90", "89.99", "0"}) {
        const ProgramRun run =
            runProgram({"--json", "--ut", "2026-01-01 12:00:00", "--lat", lat, "--lon", "0"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject o = json(run);
        QStringList displays;
        for (const auto& body : o["bodies"].toObject())
            displays << body.toObject()["display"].toString();
        for (const auto& cusp : o["cusps"].toArray())
            displays << cusp.toObject()["display"].toString();
        // The ASSERT makes sure the loop below checks at least one display.
        ASSERT_FALSE(displays.isEmpty());
        for (const QString& d : displays) {
            // " 60'" catches sixty in either the minutes or the seconds, since a seconds part "
            // 60''" contains it too. A display starting with "30" would be a full 30° within a
            // sign.
            EXPECT_FALSE(d.contains(QStringLiteral(" 60'"))) << lat << " " << d.toStdString();
            EXPECT_FALSE(d.startsWith(QStringLiteral("30"))) << lat << " " << d.toStdString();
        }
    }
}

}  // namespace

namespace {

// A copy of the program whose Ephe folder is a copy of its own, to damage.
class EpheCopy {
  public:
    // The Ephe files are copied rather than linked, so damaging one leaves the build's files
    // intact. Img and Orte are links.
    EpheCopy() {
        const QString bin = QCoreApplication::applicationDirPath();
        QDir(dir_.path()).mkpath(QStringLiteral("Ephe"));
        QFile::copy(bin + QStringLiteral("/kalvora-daily"), program());
        for (const char* folder : {"Img", "Orte"})
            QFile::link(bin + QLatin1Char('/') + QLatin1String(folder),
                        dir_.path() + QLatin1Char('/') + QLatin1String(folder));
        for (const QString& name : QDir(bin + QStringLiteral("/Ephe")).entryList(QDir::Files))
            QFile::copy(bin + QStringLiteral("/Ephe/") + name, ephe(name));
    }
    QString program() const { return dir_.path() + QStringLiteral("/kalvora-daily"); }
    QString ephe(const QString& name) const {
        return dir_.path() + QStringLiteral("/Ephe/") + name;
    }

  private:
    QTemporaryDir dir_;
};

// The file is opened without truncation, so the bytes replace those at offset and the file keeps
// its length.
void overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(offset));
    // A short write would leave the damage incomplete, so it stops the case.
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A damaged, missing, cut or irregular Moon file stops the pass, the searches and the calendar
// with a German line naming the file and exit code 3; nothing is printed as computed, and a FIFO
// does not hold the program up.
TEST(Headless, ADamagedOrMissingEphemerisFileGivesExitCodeThree) {
    struct Case {
        const char* name;
        std::function<void(const EpheCopy&)> damage;
        const char* says;
    };
    // The Moon's ephemeris file. Every case damages only this file, and every message must name
    // it.
    const QString moon = QStringLiteral("semo_18.se1");
    // The cases: a garbled stretch in the middle, a missing file, a file cut to 1000 bytes, a
    // FIFO, and a folder in the file's place.
    const Case cases[] = {
        {"50 bytes 0xff at 300",
         [&](const EpheCopy& c) { overwrite(c.ephe(moon), 300, QByteArray(50, '\xff')); },
         "beschädigt"},
        {"missing", [&](const EpheCopy& c) { QFile::remove(c.ephe(moon)); }, "fehlt"},
        {"cut short", [&](const EpheCopy& c) { QFile::resize(c.ephe(moon), 1000); }, "semo_18.se1"},
        {"a FIFO",
         [&](const EpheCopy& c) {
             QFile::remove(c.ephe(moon));
             // As with the location database, a FIFO would block a plain open; the 30-second limit
             // turns a hang into a failed case.
             ASSERT_EQ(mkfifo(c.ephe(moon).toLocal8Bit().constData(), 0644), 0);
         },
         "beschädigt"},
        {"a folder",
         [&](const EpheCopy& c) {
             QFile::remove(c.ephe(moon));
             QDir().mkpath(c.ephe(moon));
         },
         "beschädigt"},
    };
    // The same damage must stop a pass at UT, a live pass, a pass at a chosen local time, and a
    // 30-day calendar.
    const QList<QStringList> modes = {
        {"--json", "--ut", "2026-12-16 12:34:56"},
        {"--json", "--at", "2026-12-16 13:34:56", "--lat", "53.55", "--lon", "9.99"},
        {"--json", "--at", "2026-12-16 13:34:56", "--local", "2027-01-05 12:00:00", "--lat",
         "53.55", "--lon", "9.99"},
        {"--calendar", "--from", "2027-01-01", "--days", "30"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each damage; all four modes then run against that same damaged copy.
        EpheCopy copy;
        c.damage(copy);
        for (const QStringList& args : modes) {
            SCOPED_TRACE(std::string(c.name) + ": " + args.join(' ').toStdString());
            const ProgramRun run = runWithTimeout(copy.program(), args);
            EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
            // left(200) keeps the failure output short when a run has printed a whole report.
            EXPECT_TRUE(run.out.isEmpty()) << run.out.left(200).toStdString();
            EXPECT_TRUE(run.err.contains(moon)) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
            EXPECT_FALSE(run.err.contains(QStringLiteral("-4713"))) << run.err.toStdString();
            EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        }
    }
}

// The searches end where the files end: from the last evening the files cover, a search whose
// change lies in 2400 is reported as failed (exit code 3), not as a moment in 2400.
TEST(Headless, ASearchPastTheFilesEndGivesExitCodeThree) {
    // 22:00 in Berlin's winter time is 21:00 UT on the files' last day, so a search from there has
    // to run beyond their end.
    const ProgramRun run = runWithTimeout(
        kd::test::programPath(),
        {"--json", "--at", "2399-12-31 22:00:00", "--lat", "53.55", "--lon", "9.99"});
    EXPECT_EQ(run.exitCode, 3) << run.out.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("Ephemeriden"))) << run.err.toStdString();
}

// Output that cannot be written is no success, in every mode that writes to stdout: exit code 1
// and the mode's message on stderr.
TEST(Headless, OutputThatCannotBeWrittenGivesExitCodeOne) {
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"--json", "--ut", "2026-12-16 12:34:56"}, "Der Bericht ließ sich nicht vollständig"},
        {{"--json", "--at", "2026-12-16 13:34:56", "--lat", "53.55", "--lon", "9.99"},
         "Der Bericht ließ sich nicht vollständig"},
        {{"--json", "--at", "2026-12-16 13:34:56", "--local", "2026-12-20 12:00:00", "--lat",
          "53.55", "--lon", "9.99"},
         "Der Bericht ließ sich nicht vollständig"},
        {{"--calendar", "--from", "2027-01-01", "--days", "3"},
         "Der Kalender ließ sich nicht vollständig ausgeben."},
        {{"--calendar", "--from", "2027-01-01", "--days", "3", "--format", "json"},
         "Der Kalender ließ sich nicht vollständig ausgeben."},
        {{"--almanac", "--date", "2026-12-16", "--lat", "53.55", "--lon", "9.99"},
         "Der Almanach ließ sich nicht vollständig ausgeben."},
        {{"--version"}, "Die Ausgabe ließ sich nicht schreiben."},
        {{"--help"}, "Die Ausgabe ließ sich nicht schreiben."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // /dev/full opens fine but fails every write for lack of space. The program can only learn
        // of the failure from the result of its writes.
        const ProgramRun run =
            runWithTimeout(kd::test::programPath(), c.args, 60000, QStringLiteral("Europe/Berlin"),
                           QStringLiteral("/dev/full"));
        // Exit code 1 separates a failed write from bad input (2) and from unusable data (3).
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << "one line: " << run.err.toStdString();
    }
}

// Formats an ISO UT reading in the GMT label's layout. A reading without a zone is taken as local
// time, so its digits come out unchanged.
QString gmtTextOfIso(const QString& iso) {
    const QDateTime t = QDateTime::fromString(iso, Qt::ISODate);
    return t.toString(QStringLiteral("'GMT 'dd.MM.yyyy HH:mm:ss"));
}

// Offsets with seconds (local mean time, Monrovia's -0:44:30 until 1972) are followed to the
// second by --at and by --local alike, as the C library reads the tz database.
TEST(Headless, OffsetsWithSecondsFollowTheZoneToTheSecond) {
    struct Case {
        const char* tz;
        const char* at;
        int y, mo, d, h, mi, s;
    };
    // Monrovia in 1970 at -0:44:30: 12:00:00 local is GMT 12:44:30. Berlin in 1890 at +0:53:28:
    // 12:00:00 is 11:06:32. Monrovia in 1975 is on GMT and needs no shift.
    const Case cases[] = {
        {"Africa/Monrovia", "1970-06-01 12:00:00", 1970, 6, 1, 12, 0, 0},    // MMT -0:44:30
        {"Africa/Monrovia", "1900-03-10 08:15:20", 1900, 3, 10, 8, 15, 20},  // MMT -0:43:08
        {"Europe/Berlin", "1890-06-01 12:00:00", 1890, 6, 1, 12, 0, 0},      // LMT +0:53:28
        {"Asia/Kolkata", "1880-01-15 06:00:00", 1880, 1, 15, 6, 0, 0},       // LMT +5:53:28
        {"Africa/Monrovia", "1975-06-01 12:00:00", 1975, 6, 1, 12, 0, 0},    // GMT
    };
    const QString program = kd::test::programPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " " + c.at);
        // The C library's conversion is the reference for both runs.
        const QString reference = cLibraryUt(c.tz, c.y, c.mo, c.d, c.h, c.mi, c.s);
        const ProgramRun at =
            runWithTimeout(program, {"--json", "--at", c.at, "--lat", "6.3", "--lon", "-10.8"},
                           60000, QString::fromLatin1(c.tz));
        ASSERT_EQ(at.exitCode, 0) << at.err.toStdString();
        // --at is checked through the clock's gmt label.
        EXPECT_EQ(json(at)["clock"].toObject()["gmt"].toString(), reference);
        const ProgramRun local = runWithTimeout(program,
                                                {"--json", "--at", "2026-12-16 13:34:56", "--local",
                                                 c.at, "--lat", "6.3", "--lon", "-10.8"},
                                                60000, QString::fromLatin1(c.tz));
        ASSERT_EQ(local.exitCode, 0) << local.err.toStdString();
        // --local, with the present fixed, is checked through chosenUt in the same layout.
        EXPECT_EQ(gmtTextOfIso(json(local)["chosenUt"].toString()), reference);
    }
}

}  // namespace

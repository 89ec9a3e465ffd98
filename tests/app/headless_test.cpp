// The headless mode as a script sees it: the program run with --json.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <ctime>
#include <functional>

namespace {

// exitCode starts at -1 and runProgram overwrites it. Standard output stays raw bytes for the JSON
// reader; standard error is decoded as local 8-bit text.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Runs the program as a child process whose environment is the inherited one with TZ and LC_ALL
// replaced, and waits up to 60 s. Both streams are read only after the wait. The default program
// is kalvora-daily in the test binary's own folder.
ProgramRun runProgram(const QStringList& args, const QString& tz = QStringLiteral("Europe/Berlin"),
                      const QString& program = QCoreApplication::applicationDirPath() + QStringLiteral("/kalvora-daily")) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), tz);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));  // the program's own language
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromLocal8Bit(p.readAllStandardError())};
}

// Output that is not a JSON object gives an empty object, so the field checks then fail one by
// one.
QJsonObject json(const ProgramRun& run) { return QJsonDocument::fromJson(run.out).object(); }

TEST(Headless, PassAtUniversalTimeGivesEveryField) {
    // swetest -b16.12.2026 -ut12:34:56 -p01 -fPZ -true -head: Sun 24 sa 34' 1.4798, Moon 16 pi 19'23.8806
    const ProgramRun run = runProgram({"--json", "--ut", "2026-12-16 12:34:56", "--lat", "53.55", "--lon", "9.99"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject o = json(run);
    // 12:34:56 UT is 2096 s past noon, and 2096 / 86400 = 0.0242592595, the fraction of the Julian
    // day. jdEt must lie after it because ephemeris time runs ahead of UT.
    EXPECT_NEAR(o["jdUt"].toDouble(), 2461391.0242592595, 1e-9);
    EXPECT_GT(o["jdEt"].toDouble(), o["jdUt"].toDouble());

    const QJsonObject bodies = o["bodies"].toObject();
    EXPECT_EQ(bodies.size(), 14);
    const QJsonObject sun = bodies["sonne"].toObject();
    EXPECT_EQ(sun["display"].toString(), QString::fromUtf8("24° 34' 01'' "));
    // 264° 34' 01'' with the second cut to a whole one: 264·3600 + 34·60 + 1 = 952441 arcseconds.
    // 264 = 8·30 + 24, so the ninth sign, index 9 (counted from 1), at 24°. angleText keeps four
    // decimals of the second, after a comma.
    EXPECT_EQ(sun["arcsec"].toDouble(), 264 * 3600 + 34 * 60 + 1);
    EXPECT_EQ(sun["signIndex"].toInt(), 9);
    EXPECT_EQ(sun["degInSign"].toInt(), 24);
    EXPECT_EQ(sun["seconds"].toString(), QStringLiteral("01"));
    EXPECT_EQ(sun["angleText"].toString(), QString::fromUtf8("264°34'01,4798"));
    EXPECT_EQ(sun["retro"].toString(), QString());
    EXPECT_TRUE(sun["house"].toString().startsWith('('));
    EXPECT_EQ(bodies["jupiter"].toObject()["retro"].toString(), QStringLiteral("r"));
    EXPECT_EQ(bodies["merkur"].toObject()["seconds"].toString().size(), 7);
    EXPECT_EQ(bodies["mondsideral"].toObject()["house"].toString(), QString());

    const QJsonArray cusps = o["cusps"].toArray();
    ASSERT_EQ(cusps.size(), 12);
    // swetest ... -house9.99,53.55,P: house 1 34.2912942
    EXPECT_NEAR(cusps[0].toObject()["arcsec"].toDouble(), 34.2912942 * 3600, 0.001);
    EXPECT_EQ(cusps[0].toObject()["signIndex"].toInt(), 2);
    EXPECT_EQ(cusps[0].toObject()["display"].toString(), QString::fromUtf8("4° 17' 28'' "));

    EXPECT_EQ(o["phase"].toString(), QStringLiteral("7. zunehmende"));
    EXPECT_EQ(o["phaseEnd"].toInt(), 302400);
    EXPECT_EQ(o["nakshatra"].toString(), QStringLiteral(" 25. Purvabhadra"));
    EXPECT_EQ(o["nakshatraEnd"].toInt(), 1200000);
    EXPECT_EQ(o["moonSignEnd"].toInt(), 1295999);
}

// Each case names the text the error must quote. Impossible calendar values (30 February, hour 25)
// are reported as Illegal Date instead of the input text.
TEST(Headless, BadInputIsNamedOnStderrWithExitCodeTwo) {
    struct Case {
        QStringList args;
        const char* named;
    };
    const Case cases[] = {
        {{"--json", "--ut", "16.12.2026 12:00"}, "16.12.2026 12:00"},
        {{"--json", "--ut", "2026-12-16 12:00:00", "--lat", "nord"}, "nord"},
        {{"--json", "--ut", "2026-12-16 12:00:00", "--lat", "91"}, "91"},
        {{"--json", "--ut", "2026-12-16 12:00:00", "--lon", "9,99"}, "9,99"},
        {{"--json", "--at", "gestern"}, "gestern"},
        {{"--json", "--ut", "2026-02-30 12:00:00"}, "Illegal Date"},
        {{"--json", "--ut", "2026-12-16 25:00:00"}, "Illegal Date"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.named))) << run.err.toStdString();
        // Exactly one newline, so an error with two lines, or one without its closing newline,
        // fails.
        EXPECT_EQ(run.err.count('\n'), 1) << "one line: " << run.err.toStdString();
    }
}

// A copy of the program in a folder of its own, whose Orte/standort.db holds what the test writes.
class ProgramCopy {
public:
    // Copies the binary and the location database into a temporary folder and links Ephe and Img
    // beside them, so each case can damage a database of its own. The copy is set to owner
    // read/write so that the damage steps can rewrite or delete it.
    ProgramCopy() {
        const QString bin = QCoreApplication::applicationDirPath();
        QDir(dir_.path()).mkpath(QStringLiteral("Orte"));
        QFile::copy(bin + QStringLiteral("/kalvora-daily"), program());
        QFile::copy(bin + QStringLiteral("/Orte/standort.db"), standortDb());
        QFile::setPermissions(standortDb(), QFile::ReadOwner | QFile::WriteOwner);
        for (const char* folder : {"Ephe", "Img"}) {
            QFile::link(bin + QLatin1Char('/') + QLatin1String(folder), dir_.path() + QLatin1Char('/') + QLatin1String(folder));
        }
    }
    QString program() const { return dir_.path() + QStringLiteral("/kalvora-daily"); }
    QString standortDb() const { return dir_.path() + QStringLiteral("/Orte/standort.db"); }

private:
    QTemporaryDir dir_;
};

// Opens with SQLITE_OPEN_READWRITE and no create flag, so the database must already exist. The
// function returns void so that ASSERT_EQ can return from it.
void execOn(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A location database that cannot be used stops the headless mode with exit code 3 and a German
// message naming the fault, instead of a report for 0° / 0°.
TEST(Headless, AnUnusableStoredLocationGivesExitCodeThree) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> damage;
        const char* says;
    };
    // Five ways the database can be damaged: a text file in its place, no file at all, a latitude
    // of 95, N/S set to X, and an empty Standortdaten table.
    const Case cases[] = {
        {"text file", [](const QString& db) {
             QFile f(db);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("Hamburg 53 35 N 10 1 E\n");
         }, "ist keine SQLite-Datenbank"},
        {"missing", [](const QString& db) { QFile::remove(db); }, "fehlt oder kann nicht geöffnet werden"},
        {"latitude 95", [](const QString& db) { execOn(db, "UPDATE Standortdaten SET Breite_Grad = '95'"); },
         "Die Breite in Grad „95“"},
        {"N/S X", [](const QString& db) { execOn(db, "UPDATE Standortdaten SET BreiteNS = 'X'"); },
         "Die Breite N/S „X“"},
        {"no row", [](const QString& db) { execOn(db, "DELETE FROM Standortdaten"); }, "kein Standort gespeichert"},
    };
    // A fresh copy for each case, so one case's damage never reaches the next. The error must
    // begin with one of the two German prefixes and contain the case's text.
    for (const Case& c : cases) {
        ProgramCopy copy;
        c.damage(copy.standortDb());
        const ProgramRun run = runProgram({"--json", "--at", "2026-12-16 13:34:56"}, QStringLiteral("Europe/Berlin"),
                                          copy.program());
        EXPECT_EQ(run.exitCode, 3) << c.name << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.name;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Der Standort kann nicht geladen werden: ")) ||
                    run.err.startsWith(QStringLiteral("Der gespeicherte Ort")))
            << c.name << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << c.name << run.err.toStdString();
    }
}

// The UT of a local reading as the C library's own conversion gives it under that TZ.
QString cLibraryUt(const char* tz, int y, int mo, int d, int h, int mi, int s) {
    // TZ is set and tzset() called so that mktime reads the fields in that zone. The old TZ is put
    // back and tzset() called again before returning, so the rest of the test process keeps its
    // earlier zone.
    const QByteArray old = qgetenv("TZ");
    qputenv("TZ", tz);
    tzset();
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = mo - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = mi;
    local.tm_sec = s;
    // -1 leaves it to mktime whether summer time applies. For example, Berlin at 2026-07-01 14:00
    // is two hours ahead, giving GMT 01.07.2026 12:00:00.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    std::tm utc{};
    gmtime_r(&t, &utc);
    qputenv("TZ", old);
    tzset();
    // The same layout the program uses for labelgmt: GMT, then day.month.year and the time.
    return QString::asprintf("GMT %02d.%02d.%04d %02d:%02d:%02d", utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900,
                             utc.tm_hour, utc.tm_min, utc.tm_sec);
}

TEST(Headless, LiveModeFollowsTheClockInTheUsersZone) {
    struct Case {
        const char* tz;
        const char* at;
        int y, mo, d, h, mi, s;
        const char* weekday;
    };
    // Zones in both hemispheres, one with a half-hour offset (Kolkata), and a leap day
    // (2028-02-29).
    const Case cases[] = {
        {"Europe/Berlin", "2026-07-01 14:00:00", 2026, 7, 1, 14, 0, 0, "Mi."},
        {"Europe/Dublin", "2025-01-15 09:30:15", 2025, 1, 15, 9, 30, 15, "Mi."},
        {"America/New_York", "2027-03-20 23:59:59", 2027, 3, 20, 23, 59, 59, "Sa."},
        {"America/Sao_Paulo", "2021-12-31 22:00:00", 2021, 12, 31, 22, 0, 0, "Fr."},
        {"Australia/Sydney", "2024-10-13 08:15:00", 2024, 10, 13, 8, 15, 0, "So."},
        {"Asia/Kolkata", "2028-02-29 12:00:00", 2028, 2, 29, 12, 0, 0, "Di."},
        {"Asia/Jerusalem", "2029-04-10 06:45:00", 2029, 4, 10, 6, 45, 0, "Di."},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram({"--json", "--at", c.at, "--lat", "10", "--lon", "20"}, QString::fromLatin1(c.tz));
        ASSERT_EQ(run.exitCode, 0) << c.tz << run.err.toStdString();
        const QJsonObject o = json(run);
        EXPECT_EQ(o["labelgmt"].toString(), cLibraryUt(c.tz, c.y, c.mo, c.d, c.h, c.mi, c.s)) << c.tz;
        EXPECT_EQ(o["LabelWochentag"].toString(), QString::fromLatin1(c.weekday)) << c.tz;
        // mid(11) drops "YYYY-MM-DD " and leaves the local time exactly as it was passed in.
        EXPECT_EQ(o["LabelNowT"].toString(), QString::fromLatin1(c.at).mid(11)) << c.tz;
    }
}

TEST(Headless, LiveModeRunsTheThreeSearchesFromThePresent) {
    const ProgramRun run = runProgram({"--json", "--at", "2026-12-16 13:34:56"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject o = json(run);
    // Without --lat/--lon the location comes from the location database, as in the window.
    EXPECT_EQ(o["standort"].toString(), QStringLiteral("Hamburg"));
    EXPECT_NEAR(o["geolat"].toDouble(), 53.58, 0.005);
    const QJsonObject events = o["events"].toObject();
    for (const char* label : {"labelmondphasenende", "labelmondwechsel", "labelkonstellationwechsel"}) {
        const QJsonObject e = events[label].toObject();
        const QString local = e["local"].toString();
        // ISO texts sort like the times they name, so plain string comparison places each event
        // after --at and before 19 December.
        EXPECT_GT(local, QStringLiteral("2026-12-16T13:34:56")) << label;
        EXPECT_LT(local, QStringLiteral("2026-12-19T00:00:00")) << label;
        const QString time = local.mid(11);
        // The wording is heute or morgen followed by the event's local time of day.
        EXPECT_TRUE(e["text"].toString() == "heute " + time || e["text"].toString() == "morgen " + time)
            << label << e["text"].toString().toStdString();
    }
    // The Moon (346°19' on 16 Dec at 12:34:56 UT, some 12.4° a day) leaves Pisces the next day.
    EXPECT_TRUE(events["labelmondwechsel"].toObject()["text"].toString().startsWith(QStringLiteral("morgen ")));
}

}  // namespace

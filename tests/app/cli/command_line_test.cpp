// The command line: the parser's verdicts, and the program as a script without a display sees it.
#include "app/cli/command_line.h"

#include "tests/common/process_run.h"
#include "timebase/date_value.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>

namespace kd {
namespace {

// Seconds from 1899-12-30 00:00 to a reading, as Qt's calendar counts them.
qint64 secondsOf(const char* reading) {
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    QDateTime t = QDateTime::fromString(QString::fromLatin1(reading), "yyyy-MM-dd HH:mm:ss");
    t.setTimeSpec(Qt::UTC);
    return epoch.secsTo(t);
}

// Whatever form an option is given in, its mode's request holds its checked value; the options
// of other modes and Qt's own leave no trace in it.
TEST(CommandLine, OptionsInEveryFormBecomeTheModesRequest) {
    // The tests' settings folder is empty: the calculation options not given are the defaults.
    ReportRequest placed;
    placed.place = GeoPosition{53.5, -9.99};
    ReportRequest atUt;
    atUt.ut = UtMoment{secondsOf("2026-12-16 12:00:00"), 0};
    ReportRequest chosen;
    chosen.presentLocal = fromSeconds(secondsOf("2026-12-16 08:00:00"));
    chosen.chosenLocal = fromSeconds(secondsOf("2027-03-28 02:30:00"));
    ReportRequest houses;
    houses.calculation.houseSystem = 'K';
    houses.calculation.ayanamsa = 3;
    CalendarOptions calendar;
    calendar.from = QDate(2027, 1, 1);
    calendar.days = 3660;
    calendar.json = true;
    calendar.place = GeoPosition{-33.87, 151.21};
    AlmanacRequest almanac;
    almanac.date = QDate(2027, 3, 28);
    almanac.place = GeoPosition{90, -180};
    almanac.presentLocal = fromSeconds(secondsOf("2024-02-29 23:59:59"));
    MonthRequest month;
    month.year = 2027;
    month.month = 4;
    month.pdfFile = QStringLiteral("april.pdf");
    month.place = GeoPosition{53.55, 9.99};
    month.calculation.zodiac = Zodiac::Sidereal;
    month.calculation.ayanamsa = 3;

    struct Case {
        QStringList given;
        StartMode mode;
        StartRequest request;
    };
    const Case cases[] = {
        {{"kd"}, StartMode::Window, WindowRequest{}},
        {{"kd", "-platform", "offscreen"}, StartMode::Window, WindowRequest{}},
        {{"kd", "--tray", "-at", "2026-12-16 12:00:00"},
         StartMode::Window,
         WindowRequest{true, fromSeconds(secondsOf("2026-12-16 12:00:00"))}},
        {{"kd", "--json", "--lat=53.5", "--lon", "-9.99"}, StartMode::Headless, placed},
        {{"kd", "-json", "-ut", "2026-12-16 12:00:00"}, StartMode::Headless, atUt},
        {{"kd", "--json", "--at=2026-12-16 08:00:00", "--local", "2027-03-28 02:30:00"},
         StartMode::Headless,
         chosen},
        {{"kd", "--json", "--houses", "K", "--ayanamsa", "3"}, StartMode::Headless, houses},
        {{"kd", "--calendar", "--from", "2027-01-01", "--days=3660", "--format", "json", "--lat",
          "-33.87", "--lon", "151.21"},
         StartMode::Calendar,
         calendar},
        {{"kd", "--almanac", "--date", "2027-03-28", "--lat", "90", "--lon", "-180", "--at",
          "2024-02-29 23:59:59"},
         StartMode::Almanac,
         almanac},
        {{"kd", "--month", "2027-04", "--pdf=april.pdf", "--lat", "53.55", "--lon", "9.99",
          "--zodiac", "sidereal", "--ayanamsa", "3"},
         StartMode::Month,
         month},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.join(' ').toStdString());
        const CommandLine line = parseCommandLine(c.given);
        EXPECT_EQ(line.mode, c.mode) << line.message.toStdString();
        EXPECT_TRUE(line.request == c.request);
    }
    for (const QStringList& given :
         {QStringList{"kd", "-h"}, QStringList{"kd", "--json", "--help"}})
        EXPECT_EQ(parseCommandLine(given).mode, StartMode::Help) << given.join(' ').toStdString();
    EXPECT_EQ(parseCommandLine({"kd", "-v"}).mode, StartMode::Version);
}

// The value of an option is whatever follows it, even a text that looks like an option: it is
// checked as that option's value and never read as the option it looks like.
TEST(CommandLine, AValueThatLooksLikeAnOptionIsCheckedAsTheValue) {
    const CommandLine line = parseCommandLine(
        {"kd", "--json", "--ut=2026-12-16 12:00:00", "--lon", "--lat", "--lat", "5"});
    EXPECT_EQ(line.mode, StartMode::BadInput);
    EXPECT_EQ(line.message, QString::fromUtf8("Ungültige Länge für --lon: \"--lat\""));
}

TEST(CommandLine, BadInputNamesWhatIsWrongInOneGermanLine) {
    struct Case {
        QStringList given;
        const char* message;
    };
    const Case cases[] = {
        {{"kd", "--jsn"}, "Unbekannte Option: --jsn"},
        {{"kd", "--json", "--lat"}, "Nach --lat fehlt ein Wert."},
        {{"kd", "Hamburg"}, "Unerwartetes Argument: Hamburg"},
        // Values are checked while the command line is read, the window's too.
        {{"kd", "--at", "2026-01-01 12:60:00"}, "Ungültige Zeitangabe für --at"},
        {{"kd", "--tray", "--at", "morgen"}, "Ungültige Zeitangabe für --at: \"morgen\""},
        {{"kd", "--almanac", "--date", "2027-02-30"}, "Ungültiges Datum für --date"},
        {{"kd", "--json", "--lat", "53\n5", "--lon", "9"}, "Ungültige Breite für --lat: \"53 5\""},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.given);
        EXPECT_EQ(line.mode, StartMode::BadInput) << c.given.join(' ').toStdString();
        EXPECT_TRUE(line.message.startsWith(QString::fromUtf8(c.message)))
            << line.message.toStdString();
        EXPECT_FALSE(line.message.contains('\n'));
    }
}

// An option given twice is refused whatever its form, naming it; the calendar without its first
// day or its length says which is missing.
TEST(CommandLine, RepeatedOrMissingOptionsAreNamed) {
    struct Case {
        QStringList given;
        const char* message;
    };
    const Case cases[] = {
        {{"kd", "--calendar", "--from", "2027-01-01", "--days", "5", "--kinds", "sign", "--kinds",
          "phase"},
         "Die Option --kinds ist mehrfach angegeben."},
        {{"kd", "--json", "--lat", "53.5", "--lon", "9.99", "-lat=54"},
         "Die Option --lat ist mehrfach angegeben."},
        {{"kd", "--json", "--json"}, "Die Option --json ist mehrfach angegeben."},
        {{"kd", "-h", "--help"}, "Die Option --help ist mehrfach angegeben."},
        {{"kd", "--tray", "--tray"}, "Die Option --tray ist mehrfach angegeben."},
        {{"kd", "--calendar", "--days", "5"},
         "--calendar braucht --from (der erste Tag als "
         "JJJJ-MM-TT)."},
        {{"kd", "--calendar", "--from", "2027-01-01"},
         "--calendar braucht --days (die Anzahl "
         "Tage)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.join(' ').toStdString());
        const CommandLine line = parseCommandLine(c.given);
        EXPECT_EQ(line.mode, StartMode::BadInput);
        EXPECT_TRUE(line.message.startsWith(QString::fromUtf8(c.message)))
            << line.message.toStdString();
        EXPECT_FALSE(line.message.contains(QLatin1String("Ungültig")));
    }
    // Qt's own options are Qt's business; the program's each once are fine.
    EXPECT_EQ(parseCommandLine({"kd", "-platform", "offscreen", "-platform", "xcb"}).mode,
              StartMode::Window);
    EXPECT_EQ(parseCommandLine({"kd", "--calendar", "--from", "2027-01-01", "--days", "5",
                                "--kinds", "sign,phase"})
                  .mode,
              StartMode::Calendar);
}

TEST(CommandLine, HelpDescribesEveryOption) {
    const QString help = helpText();
    for (const char* option :
         {"-h, --help", "-v, --version", "--json", "--ut <JJJJ-MM-TT HH:MM:SS>",
          "--at <JJJJ-MM-TT HH:MM:SS>", "--lat <Grad>", "--lon <Grad>"}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
    }
    EXPECT_TRUE(help.startsWith("Aufruf: kalvora-daily [Optionen]"));
    EXPECT_TRUE(help.contains("~/.local/share/kalvora-daily/Orte"));
}

using ProgramRun = test::ProcessRun;

// The program started where there is no display at all.
ProgramRun runWithoutDisplay(const QStringList& args) {
    return test::runProgram(args, {.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}});
}

TEST(CommandLineProgram, WithoutDisplay) {
    struct Case {
        QStringList args;
        int exitCode;
        const char* out;  // the start of stdout
        const char* err;  // a part of stderr
    };
    const Case cases[] = {
        {{"--help"}, 0, "Aufruf: kalvora-daily", ""},
        {{"-h"}, 0, "Aufruf: kalvora-daily", ""},
        {{"--version"}, 0, "Kalvora Daily 1.", ""},
        {{"-v"}, 0, "Kalvora Daily 1.", ""},
        {{"--gibtsnicht"}, 2, "", "Unbekannte Option: --gibtsnicht"},
        {{"--json", "--ut"}, 2, "", "Nach --ut fehlt ein Wert."},
        {{}, 1, "", "weder DISPLAY noch WAYLAND_DISPLAY"},
        {{"-platform", "xcb"}, 1, "", "weder DISPLAY noch WAYLAND_DISPLAY"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runWithoutDisplay(c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_FALSE(run.crashed || run.timedOut) << what;
        EXPECT_EQ(run.exitCode, c.exitCode) << what << "\n" << run.err.toStdString();
        if (*c.out) {
            EXPECT_TRUE(run.outText().startsWith(QString::fromUtf8(c.out)))
                << what << ": " << run.out.toStdString();
        } else {
            EXPECT_TRUE(run.out.isEmpty()) << what << ": " << run.out.toStdString();
        }
        EXPECT_TRUE(run.errText().contains(QString::fromUtf8(c.err)))
            << what << ": " << run.err.toStdString();
        if (c.exitCode != 0)
            EXPECT_EQ(run.errText().count('\n'), 1)
                << what << ": one line: " << run.err.toStdString();
    }
}

// Every option belongs to its modes: one given outside them, two modes at once, or two options
// that exclude each other end with exit code 2 and one line naming them, before any display or
// file is needed.
TEST(CommandLineProgram, OptionsOutsideTheirModeAreRefused) {
    struct Case {
        QStringList args;
        const char* err;
    };
    const Case cases[] = {
        {{"--from", "2027-01-01"}, "Die Option --from gilt nur für --calendar."},
        {{"--json", "--from", "2027-01-01"}, "Die Option --from gilt nur für --calendar."},
        {{"--json", "--ut", "2026-12-16 12:00:00", "--days", "3"},
         "Die Option --days gilt nur für --calendar."},
        {{"--json", "--ut", "2026-12-16 12:00:00", "--format", "json"},
         "Die Option --format gilt nur für --calendar."},
        {{"--lat", "53.5"},
         "Die Option --lat gilt nur für --json oder --calendar oder --month oder --almanac."},
        {{"--lon", "10", "--at", "2026-12-16 12:00:00"},
         "Die Option --lon gilt nur für --json oder --calendar oder --month oder --almanac."},
        {{"--json", "--pdf", "april.pdf"}, "Die Option --pdf gilt nur für --month."},
        {{"--month", "2027-04", "--pdf", "april.pdf", "--json"},
         "--month und --json schließen einander aus."},
        {{"--ut", "2026-12-16 12:00:00"}, "Die Option --ut gilt nur für --json."},
        {{"--local", "2026-12-16 12:00:00"}, "Die Option --local gilt nur für --json."},
        {{"--calendar", "--from", "2027-01-01", "--days", "3", "--date", "2027-01-01"},
         "Die Option --date gilt nur für --almanac."},
        {{"--calendar", "--from", "2027-01-01", "--days", "3", "--houses", "K"},
         "Die Option --houses gilt nur für --json."},
        {{"--almanac", "--kinds", "yoga"}, "Die Option --kinds gilt nur für --calendar."},
        {{"--json", "--tray"}, "Die Option --tray gilt nur für das Fenster."},
        {{"--calendar", "--from", "2027-01-01", "--days", "3", "--at", "2026-12-16 12:00:00"},
         "Die Option --at gilt nur für das Fenster oder --json oder --almanac."},
        {{"--json", "--ut", "2026-12-16 12:00:00", "--local", "2026-12-16 13:00:00"},
         "--ut und --local schließen einander aus."},
        {{"--calendar", "--json", "--from", "2027-01-01", "--days", "3"},
         "--calendar und --json schließen einander aus."},
        {{"--almanac", "--json"}, "--almanac und --json schließen einander aus."},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runWithoutDisplay(c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << what << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << what;
        EXPECT_TRUE(run.errText().startsWith(QString::fromUtf8(c.err)))
            << what << ": " << run.err.toStdString();
        EXPECT_EQ(run.errText().count('\n'), 1) << what << ": one line: " << run.err.toStdString();
    }
    // Within their modes the same options pass the check (help and version go with any).
    for (const QStringList& args :
         {QStringList{"--help", "--from", "2027-01-01"}, QStringList{"--version", "--lat", "5"}}) {
        EXPECT_EQ(runWithoutDisplay(args).exitCode, 0) << args.join(' ').toStdString();
    }
}

// --lat and --lon come as a pair in every mode that takes a place: one of them alone, even one
// that would not read, is refused with exit code 2 before anything is computed or printed.
TEST(CommandLineProgram, LatitudeAndLongitudeComeAsAPairInEveryMode) {
    const QStringList modes[] = {
        {"--json"},
        {"--json", "--ut", "2026-12-16 12:00:00"},
        {"--json", "--local", "2026-12-16 12:00:00"},
        {"--calendar", "--from", "2027-01-01", "--days", "3"},
        {"--almanac", "--date", "2027-01-01"},
        {"--month", "2027-01", "--pdf", "nie-geschrieben.pdf"},
    };
    const QStringList halves[] = {{"--lat", "53.55"}, {"--lon=9.99"}, {"--lat", "nord"}};
    for (const QStringList& mode : modes) {
        for (const QStringList& half : halves) {
            const QStringList args = mode + half;
            SCOPED_TRACE(args.join(' ').toStdString());
            const ProgramRun run = runWithoutDisplay(args);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(run.out.isEmpty());
            EXPECT_EQ(run.err, QString::fromUtf8(
                                   "--lat und --lon gehören zusammen: bitte beide angeben.\n"));
        }
    }
}

// A display that is named but cannot be reached: Qt gives up; the program says so and ends with 1.
TEST(CommandLineProgram, UnreachableDisplayEndsWithTheMessageNotAnAbort) {
    const ProgramRun run = test::runProgram({}, {.env = {{"DISPLAY", ":97"}},  // no X server there
                                                 .unset = {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}});
    ASSERT_FALSE(run.timedOut);
    const QString err = run.errText();
    EXPECT_FALSE(run.crashed) << err.toStdString();
    EXPECT_EQ(run.exitCode, 1) << err.toStdString();
    EXPECT_TRUE(err.contains("DISPLAY")) << err.toStdString();
}

}  // namespace
}  // namespace kd

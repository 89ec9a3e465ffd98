// The command line: the parser's verdicts, and the program as a script without a display sees it.
#include "app/cli/command_line.h"

#include "tests/common/process_run.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

// Single-dash spellings and --name=value are rewritten into the double-dash, separate-value form.
// --json, with or without --ut, makes the run headless, and --at alone keeps the window. Qt's
// -platform pair is dropped from the list while the mode stays Window.
TEST(CommandLine, OptionsInEveryFormBecomeOneArgumentList) {
    struct Case {
        QStringList given;
        StartMode mode;
        QStringList handedOn;
    };
    // With --help the mode is Help whatever else is given, and --help moves to just after the
    // program name: kd --json --help hands on kd --help --json.
    const Case cases[] = {
        {{"kd"}, StartMode::Window, {"kd"}},
        {{"kd", "--json", "--lat=53.5", "--lon", "-9.99"},
         StartMode::Headless,
         {"kd", "--json", "--lat", "53.5", "--lon", "-9.99"}},
        {{"kd", "-json", "-ut", "2026-12-16 12:00:00"},
         StartMode::Headless,
         {"kd", "--json", "--ut", "2026-12-16 12:00:00"}},
        {{"kd", "--at", "2026-12-16 12:00:00"},
         StartMode::Window,
         {"kd", "--at", "2026-12-16 12:00:00"}},
        {{"kd", "-platform", "offscreen"}, StartMode::Window, {"kd"}},  // Qt's own, for the window
        {{"kd", "-h"}, StartMode::Help, {"kd", "--help"}},
        {{"kd", "--json", "--help"}, StartMode::Help, {"kd", "--help", "--json"}},
        {{"kd", "-v"}, StartMode::Version, {"kd", "--version"}},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.given);
        EXPECT_EQ(line.mode, c.mode) << c.given.join(' ').toStdString();
        EXPECT_EQ(line.arguments, c.handedOn) << c.given.join(' ').toStdString();
    }
}

// An unknown option, an option missing its value and a stray positional word each give BadInput.
// startsWith lets the message carry more after the part that names the fault, but it must stay on
// one line.
TEST(CommandLine, BadInputNamesWhatIsWrongInOneGermanLine) {
    struct Case {
        QStringList given;
        const char* message;
    };
    const Case cases[] = {
        {{"kd", "--jsn"}, "Unbekannte Option: --jsn"},
        {{"kd", "--json", "--lat"}, "Nach --lat fehlt ein Wert."},
        {{"kd", "Hamburg"}, "Unerwartetes Argument: Hamburg"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.given);
        EXPECT_EQ(line.mode, StartMode::BadInput) << c.given.join(' ').toStdString();
        EXPECT_TRUE(line.message.startsWith(QString::fromUtf8(c.message)))
            << line.message.toStdString();
        EXPECT_FALSE(line.message.contains('\n'));
    }
}

// Placeholders are checked in their German form (JJJJ-MM-TT, Grad), and the help must open with
// the usage line and name the folder of saved places.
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
    // All three are removed so the child inherits no display and no platform choice from the
    // test's own environment.
    return test::runProgram(args, {.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}});
}

// Help and version must answer without a display, and parse errors end with 2 even so. Starting
// the window, even with -platform xcb named, ends with 1 and a message naming both display
// variables.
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
        // An empty out in the table means stdout must be empty, not merely unchecked.
        if (*c.out) {
            EXPECT_TRUE(run.outText().startsWith(QString::fromUtf8(c.out)))
                << what << ": " << run.out.toStdString();
        } else {
            EXPECT_TRUE(run.out.isEmpty()) << what << ": " << run.out.toStdString();
        }
        // For rows with an empty err this check always holds; the one-line rule below still
        // applies to every failing row.
        EXPECT_TRUE(run.errText().contains(QString::fromUtf8(c.err)))
            << what << ": " << run.err.toStdString();
        // A newline count of exactly 1 means the error is a single line that ends in a newline.
        if (c.exitCode != 0)
            EXPECT_EQ(run.errText().count('\n'), 1) << what << ": one line: " << run.err.toStdString();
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
    // Each message names the offending option and the modes it belongs to, or the pair that
    // excludes each other. --lat given with no mode, or --lon beside the window's --at, is refused
    // the same way.
    const Case cases[] = {
        {{"--from", "2027-01-01"}, "Die Option --from gilt nur für --calendar."},
        {{"--json", "--from", "2027-01-01"}, "Die Option --from gilt nur für --calendar."},
        {{"--json", "--ut", "2026-12-16 12:00:00", "--days", "3"},
         "Die Option --days gilt nur für --calendar."},
        {{"--json", "--ut", "2026-12-16 12:00:00", "--format", "json"},
         "Die Option --format gilt nur für --calendar."},
        {{"--lat", "53.5"}, "Die Option --lat gilt nur für --json oder --calendar oder --almanac."},
        {{"--lon", "10", "--at", "2026-12-16 12:00:00"},
         "Die Option --lon gilt nur für --json oder --calendar oder --almanac."},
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
        // A refusal writes nothing to stdout, so a script reading the output gets nothing partial.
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

// A display that is named but cannot be reached: Qt gives up; the program says so and ends with 1.
TEST(CommandLineProgram, UnreachableDisplayEndsWithTheMessageNotAnAbort) {
    // DISPLAY names :97, where no X server is expected, and the other two variables are removed so
    // that this display is the only one named.
    const ProgramRun run = test::runProgram({}, {.env = {{"DISPLAY", ":97"}},  // no X server there
                                                 .unset = {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}});
    // A run that hung has no meaningful exit code or output, so the other checks depend on this
    // one.
    ASSERT_FALSE(run.timedOut);
    const QString err = run.errText();
    EXPECT_FALSE(run.crashed) << err.toStdString();
    EXPECT_EQ(run.exitCode, 1) << err.toStdString();
    // Qt giving up must still end as an ordinary exit with code 1, and stderr must name DISPLAY.
    EXPECT_TRUE(err.contains("DISPLAY")) << err.toStdString();
}

}  // namespace
}  // namespace kd

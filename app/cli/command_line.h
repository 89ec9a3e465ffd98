#pragma once

#include "app/cli/almanac_request.h"
#include "app/cli/calendar_options.h"
#include "app/cli/exit_codes.h"
#include "app/cli/given_options.h"
#include "app/cli/month_request.h"
#include "app/cli/report_request.h"
#include "app/cli/window_request.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace kd {

enum class StartMode {
    Window,    // the main window (the default)
    Headless,  // --json: one pass without any window
    Calendar,  // --calendar: the Moon's changes of a period, without any window
    Almanac,   // --almanac: one day's almanac as JSON, without any window
    Month,     // --month: the gardener's month as a PDF page, without any window
    Help,      // print the help, exit 0
    Version,   // print the version, exit 0
    BadInput,  // unknown option, missing value, stray argument, option outside its mode, a value
               // that does not read: exit 2
};

// The modes an option belongs to, as bits. A new mode is one more bit here, its request type in
// StartRequest and one more line in kModes (command_line.cpp).
enum ModeSet : unsigned {
    kWindowMode = 1u << 0,
    kJsonMode = 1u << 1,
    kCalendarMode = 1u << 2,
    kAlmanacMode = 1u << 3,
    kMonthMode = 1u << 4,
    kEveryMode = ~0u,
};

// One option of the program's command line. A new option is one more line in kProgramOptions
// (command_line.cpp), which gives the parser, the help text and the check of its mode; its value
// becomes a field of its mode's request, read and checked by that request's reader.
struct ProgramOption {
    const char* name;         // long name, "--" + name on the command line
    const char* shortName;    // one letter ("-h") or ""
    const char* valueName;    // shown in the help as <value>; "" for a switch
    const char* description;  // German source text, one line of the help
    unsigned modes;           // the modes that take it (ModeSet bits)
};

// The checked values of the mode that runs: one request type per mode.
using StartRequest =
    std::variant<WindowRequest, ReportRequest, CalendarOptions, AlmanacRequest, MonthRequest>;

struct CommandLine {
    StartMode mode = StartMode::Window;
    // For Window, Headless, Calendar, Almanac and Month: that mode's request, every value in it
    // checked.
    StartRequest request;
    QString message;  // the one-line message of BadInput, in the program's language
};

// Reads the command line (the program's name first) without needing an application object,
// so that --help and --version work without a display. Qt's own window options (-platform,
// -display, -style ...) pass for the window. The chosen mode's values are read into its request;
// one that does not read is BadInput. For a run without window this reads the settings file's
// calculation options (and names a bad value in it on standard error).
CommandLine parseCommandLine(const QStringList& arguments);

QString helpText();
QString versionText();

}  // namespace kd

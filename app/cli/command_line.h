#pragma once

#include "app/cli/exit_codes.h"

#include <QString>
#include <QStringList>

namespace kd {

enum class StartMode {
    Window,    // the main window (the default)
    Headless,  // --json: one pass without any window
    Calendar,  // --calendar: the Moon's changes of a period, without any window
    Almanac,   // --almanac: one day's almanac as JSON, without any window
    Help,      // print the help, exit 0
    Version,   // print the version, exit 0
    BadInput,  // unknown option, missing value, stray argument, option outside its mode: exit 2
};

// The modes an option belongs to, as bits. A new mode is one more bit here and one more line in
// kModes (command_line.cpp).
enum ModeSet : unsigned {
    kWindowMode = 1u << 0,
    kJsonMode = 1u << 1,
    kCalendarMode = 1u << 2,
    kAlmanacMode = 1u << 3,
    kEveryMode = ~0u,
};

// One option of the program's command line. A new option is one more line in kProgramOptions
// (command_line.cpp): the parser, the help text, the check of its mode and the arguments handed
// on follow from it.
struct ProgramOption {
    const char* name;         // long name, "--" + name on the command line
    const char* shortName;    // one letter ("-h") or ""
    const char* valueName;    // shown in the help as <value>; "" for a switch
    const char* description;  // German source text, one line of the help
    unsigned modes;           // the modes that take it (ModeSet bits)
};

struct CommandLine {
    StartMode mode = StartMode::Window;
    // The program's own options as "--name" [value], whatever form they were given in
    // ("--lat=5", "-lat 5"), for the code that reads them.
    QStringList arguments;
    QString message;  // the one-line message of BadInput, in the program's language
};

// Reads the command line (the program's name first) without needing an application object,
// so that --help and --version work without a display. Qt's own window options (-platform,
// -display, -style ...) pass for the window.
CommandLine parseCommandLine(const QStringList& arguments);

QString helpText();
QString versionText();

}  // namespace kd

#pragma once

#include <QByteArray>
#include <QString>

namespace kd {

// Where the installed program lies; there the desktop finds it by name.
inline constexpr const char* kInstalledProgram = "/usr/bin/kalvora-daily";

// The start with the session: a desktop entry in $XDG_CONFIG_HOME/autostart
// (~/.config/autostart when unset), where desktops look for programs to start at login.
QString autostartEntryPath();

// One argument of an Exec line, quoted and escaped as desktops read it back:
// in double quotes when it holds a reserved character, '%' doubled, and the string escapes of
// the file (a backslash written twice) on top.
QString execArgument(const QString& argument);

// The Exec value that starts the program hidden in the tray: "kalvora-daily --tray" for the
// installed program, else its absolute path.
QString autostartExec(const QString& programPath);

// The whole desktop entry.
QByteArray autostartEntryText(const QString& programPath);

// Writes (on) or removes (off) the entry at entryPath; false with a message when that fails.
// Removing an entry that is not there succeeds.
bool setAutostart(const QString& entryPath, bool on, const QString& programPath, QString* error);

// Whether the entry at entryPath is there.
bool autostartIsSet(const QString& entryPath);

}  // namespace kd

#pragma once

#include <QStringList>

namespace kd {

// True when the command line asks for the headless mode (--json).
bool wantsHeadless(int argc, char** argv);

// kalvora-daily --json [--ut "YYYY-MM-DD HH:MM:SS"] [--lat DEG] [--lon DEG] [--at "YYYY-MM-DD HH:MM:SS"]
// Runs one pass without any window and prints one JSON object. Exit code 2 for bad input.
int runHeadless(const QStringList& arguments);

}  // namespace kd

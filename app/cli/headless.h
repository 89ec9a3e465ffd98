#pragma once

#include <QStringList>

namespace kd {

// kalvora-daily --json [--ut "YYYY-MM-DD HH:MM:SS"] [--lat DEG] [--lon DEG] [--at "YYYY-MM-DD HH:MM:SS"]
// Runs one pass without any window and prints one JSON object. Exit code 2 for bad input.
int runHeadless(const QStringList& arguments);

}  // namespace kd

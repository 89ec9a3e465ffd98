#pragma once

namespace kd {

// The program's exit codes, the same in every mode.
inline constexpr int kExitOk = 0;
// No display for the window, or the output could not be written.
inline constexpr int kExitCannotRun = 1;
// An unknown option, a missing or unreadable value, an option outside its mode.
inline constexpr int kExitBadInput = 2;
// The ephemeris files do not cover the moment or period (or the stored location cannot be used,
// so nothing can be computed for it).
inline constexpr int kExitNotComputable = 3;

}  // namespace kd

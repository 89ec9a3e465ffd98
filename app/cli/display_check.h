#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kd {

// The message, in the program's language, for a window that has no display to open on, or none when
// the platform the window would use (-platform, else QT_QPA_PLATFORM, else X11 or Wayland) has what
// it needs.
std::optional<QString> missingDisplayMessage(const QStringList& arguments);

// While it lives (around making the application object), a display that cannot be reached
// (Qt ends the program then) ends it with that message and exit code 1, not an abort. The message
// is taken in the language of the translators installed when the guard is made.
class DisplayStartGuard {
  public:
    DisplayStartGuard();
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

}  // namespace kd

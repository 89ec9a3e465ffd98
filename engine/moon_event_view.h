#pragma once

#include "base/ut_moment.h"
#include "ephemeris/moon_change_finder.h"

#include <QString>

#include <optional>

namespace kd {

// What one moon event search found: the first second at which the window shows the next sign,
// nakshatra or phase step, or why there is none.
struct MoonEventFound {
    EventKind kind = EventKind::Sign;
    std::optional<UtMoment> ut;  // the found second in UT; none when the search failed
    QString text;     // when the local clock reads it ("morgen 04:12:09"); empty on failure
    QString problem;  // why no second was found, in the user's language; empty when found

    bool found() const { return ut.has_value(); }
};

// Where a search's result goes. The program's presenter writes the main window's labels; tests
// may record the values instead.
class MoonEventView {
  public:
    virtual ~MoonEventView() = default;
    virtual void showMoonEvent(const MoonEventFound& found) = 0;
};

}  // namespace kd

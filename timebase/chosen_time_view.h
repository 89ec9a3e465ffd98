#pragma once

#include "base/ut_moment.h"
#include "timebase/zone_record.h"

#include <QtGlobal>

namespace kd {

// The chosen moment after a rebuild, as the window reports it.
struct ChosenTimeShown {
    qint64 localSecond = 0;  // the local wall clock, whole seconds since 1899-12-30
    UtMoment ut;             // the same moment in Universal Time
    DaylightVerdict verdict = DaylightVerdict::Nein;  // daylight saving at that moment
};

// Where the chosen moment goes. The program's presenter writes the main window's controls;
// tests may record the values instead.
class ChosenTimeView {
  public:
    virtual ~ChosenTimeView() = default;
    virtual void showChosenTime(const ChosenTimeShown& shown) = 0;
};

}  // namespace kd

#pragma once

#include "ephemeris/calculation_options.h"
#include "ephemeris/moon_change_finder.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace kd {

// One value in force: from start, the first whole second at which it holds, to end, the first
// whole second at which the next one holds (0 when that was not searched).
struct SkyEvent {
    MoonChangeKind kind = MoonChangeKind::Sign;
    int index = 0;
    qint64 start = 0;
    qint64 end = 0;
};

// The search of every changing lunar value (sign, nakshatra, phase step, yoga, karana) over a
// span, one MoonChangeFinder search after the other: each starts at the change before it, so
// no change is skipped and none is found twice. Seconds count from 1899-12-30 00:00 on the
// time scale the options name.
class EventEngine {
  public:
    explicit EventEngine(const CalculationOptions& options);

    // Every change at fromUt <= s < toUt, with its end left 0. False when the library gave no
    // position (its text in *error).
    bool changes(MoonChangeKind kind, qint64 from, qint64 to, std::vector<SkyEvent>& out,
                 QString* error) const;

    // Every value in force at some second of from <= s < to, with its start (possibly before
    // from) and its end (possibly after to).
    bool periods(MoonChangeKind kind, qint64 from, qint64 to, std::vector<SkyEvent>& out,
                 QString* error) const;

    const MoonChangeFinder& finder() const { return finder_; }

  private:
    bool searchPeriods(MoonChangeKind kind, qint64 from, qint64 to, std::vector<SkyEvent>& out,
                       QString* error) const;
    // Adds the changes after the last of found up to to, and the last one's end.
    bool extendPeriods(MoonChangeKind kind, qint64 to, std::vector<SkyEvent>& found,
                       QString* error) const;

    MoonChangeFinder finder_;
};

// The end the calculation pass stores for a quantity: the last quantity of its range. A blank
// nakshatra (0 arcseconds) follows Revati and a blank phase (elongation 0) follows the new-moon
// step.
std::int32_t rangeEndOf(MoonChangeKind kind, std::int32_t quantity);

}  // namespace kd

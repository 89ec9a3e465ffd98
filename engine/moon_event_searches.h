#pragma once

#include <QString>

namespace kd {

// The three searches for the Moon's next events. The calculation pass and the scheduler start
// them; each hands what it found, or why it found nothing, to its view.
class MoonEventSearches {
public:
    virtual ~MoonEventSearches() = default;
    virtual void mondwechselber() = 0;           // next change of the Moon's sign
    virtual void konstellationwechselber() = 0;  // next change of the nakshatra
    virtual void mondphasenendeber() = 0;        // end of the present lunar phase step
    // Why the last search found no moment; empty after one that found it.
    virtual QString lastProblem() const { return {}; }
};

// Searches that do nothing (passes that only need positions).
class NoMoonEventSearches : public MoonEventSearches {
public:
    void mondwechselber() override {}
    void konstellationwechselber() override {}
    void mondphasenendeber() override {}
};

}  // namespace kd

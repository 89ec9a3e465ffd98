#pragma once

#include "engine/moon_event_searches.h"

#include <functional>
#include <string>
#include <vector>

namespace kd::test {

// Moon event searches that only note that they were asked to run.
class RecordingSearches : public MoonEventSearches {
  public:
    void mondwechselber() override { record("mondwechselber"); }
    void konstellationwechselber() override { record("konstellationwechselber"); }
    void mondphasenendeber() override { record("mondphasenendeber"); }

    std::vector<std::string> calls;
    std::function<void()> duringCall;  // runs inside every search (e.g. a nested timer tick)

  private:
    void record(const char* name) {
        calls.push_back(name);
        if (duringCall) duringCall();
    }
};

}  // namespace kd::test

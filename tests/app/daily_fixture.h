#pragma once

#include "base/app_state.h"
#include "app/ui/frmdaily.h"
#include "ephemeris/moon_event_searches.h"
#include "base/recording_messages.h"
#include "tests/common/test_support.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/zone_record.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

// The zone of Germany: CET, summer time from the last Sunday of March 02:00 to the last Sunday
// of October 03:00.
inline TimeZoneInformation berlinRecord() {
    TimeZoneInformation r;
    r.Bias = -60;
    r.StandardBias = 0;
    r.DaylightBias = -60;
    r.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
    r.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
    return r;
}

// A main window over its own state, a clock that stands still, the zone of Germany and
// recording searches; messages are collected instead of shown.
class DailyWindowTest : public ::testing::Test {
  protected:
    DailyWindowTest()
        : locale_(german()), clock_(makeDateValue(2026, 3, 15, 14, 30, 5)), zone_(berlinRecord()) {
        makeWindow();
    }

    void makeWindow() {
        window_ = std::make_unique<frmdaily>(state_, clock_, zone_, [this](DailyEngine&) {
            auto searches = std::make_unique<RecordingSearches>();
            searches_ = searches.get();
            return searches;
        });
        window_->setMessageSink([this](const QString& text) { messages_.append(text); });
        window_->setPlacesMessages(&placesMessages_);
    }

    // The state right after the window's start-up, without its timers.
    void startLive() {
        state_.liveMode = true;
        state_.calcStep = 0;
    }

    frmdaily& window() { return *window_; }
    QString text(const char* control) const { return window_->text(control); }

    ScopedLocale locale_;
    AppState state_;
    FixedClock clock_;
    FixedZoneSource zone_;
    RecordingSearches* searches_ = nullptr;
    QStringList messages_;
    RecordingMessages placesMessages_;
    std::unique_ptr<frmdaily> window_;
};

// Hamburg as the location database holds it.
inline PlaceRecord hamburg() {
    PlaceRecord p;
    p.Name = QStringLiteral("Hamburg");
    p.Breite_Grad = 53;
    p.Breite_Minuten = 33;
    p.BreiteNS = QStringLiteral("N");
    p.Laenge_Grad = 9;
    p.Laenge_Minuten = 59;
    p.LaengeEW = QStringLiteral("E");
    p.Zeitzone = QStringLiteral("Europe/Berlin");
    p.Normalzeit = 1;
    p.Sommerzeit = 2;
    return p;
}

}  // namespace kd::test

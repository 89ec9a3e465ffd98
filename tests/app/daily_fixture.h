#pragma once

#include "app/ui/frmdaily.h"
#include "base/app_state.h"
#include "base/recording_messages.h"
#include "engine/moon_event_searches.h"
#include "tests/common/hamburg.h"
#include "tests/common/recording_searches.h"
#include "tests/common/test_support.h"
#include "tests/common/zones.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/zone_record.h"
#include "uikit/label_fitting.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kd::test {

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
    // What a control of the window shows: a label's whole text (before any fitting), a text
    // box's or a check box's text.
    QString text(const char* control) const {
        QWidget* widget = window_->control(control);
        if (auto* label = qobject_cast<QLabel*>(widget)) return fullLabelText(label);
        if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text();
        if (auto* check = qobject_cast<QCheckBox*>(widget)) return check->text();
        return {};
    }
    bool isChecked(const char* control) const {
        auto* box = qobject_cast<QCheckBox*>(window_->control(control));
        return box && box->isChecked();
    }

    ScopedLocale locale_;
    AppState state_;
    FixedClock clock_;
    FixedZoneSource zone_;
    RecordingSearches* searches_ = nullptr;
    QStringList messages_;
    RecordingMessages placesMessages_;
    std::unique_ptr<frmdaily> window_;
};

}  // namespace kd::test

#pragma once

#include "base/app_state.h"
#include "base/recording_display.h"
#include "ephemeris/pass_result.h"

#include <QJsonObject>

namespace kd {

// The results of a pass as one JSON object: Julian days, the bodies with the texts the window
// shows for them, the cusps, phase, nakshatra and the event end values.
QJsonObject passReport(const AppState& state, const PassResult& result);

// Adds the texts of the named controls to the object ("LabelNowT" ...).
void addControlTexts(QJsonObject& report, const RecordingDisplay& display,
                     std::initializer_list<const char*> controls);

}  // namespace kd

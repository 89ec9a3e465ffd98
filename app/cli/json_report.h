#pragma once

#include "base/app_state.h"
#include "base/recording_display.h"

#include <QJsonObject>

#include <array>

namespace kd {

// The results of a pass as one JSON object: Julian days, the bodies with their label texts,
// the cusps, phase, nakshatra and the event end values.
QJsonObject passReport(const AppState& state, const RecordingDisplay& display, const std::array<int, 13>& cuspSign);

// Adds the texts of the named controls to the object ("LabelNowT" ...).
void addControlTexts(QJsonObject& report, const RecordingDisplay& display, std::initializer_list<const char*> controls);

}  // namespace kd

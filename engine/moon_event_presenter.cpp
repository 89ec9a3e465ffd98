#include "engine/moon_event_presenter.h"

#include "ephemeris/logging.h"

#include <string_view>

namespace kd {
namespace {

// The label of each searched event; none for the kinds the window does not search for.
std::string_view labelOf(MoonChangeKind kind) {
    switch (kind) {
        case MoonChangeKind::Sign:
            return "labelmondwechsel";
        case MoonChangeKind::Nakshatra:
            return "labelkonstellationwechsel";
        case MoonChangeKind::Phase:
            return "labelmondphasenende";
        case MoonChangeKind::Yoga:
        case MoonChangeKind::Karana:
            break;
    }
    return {};
}

}  // namespace

void MoonEventPresenter::showMoonEvent(const MoonEventFound& found) {
    const std::string_view label = labelOf(found.kind);
    if (label.empty()) return;
    if (found.found()) {
        display_.setText(label, found.text);
        display_.setToolTip(label, QString());
        return;
    }
    qCWarning(lcEphemeris).noquote()
        << "moon event search" << label.data() << "failed:" << found.problem;
    display_.setText(label, QString());
    display_.setToolTip(label, found.problem);
}

}  // namespace kd

/*
 * Maps each searched moon event kind to its main-window label. It writes either the found text or
 * the failure reason there, and keeps the last result of each kind for shown().
 */
#include "engine/moon_event_presenter.h"

#include "ephemeris/logging.h"

#include <optional>
#include <string_view>

namespace kd {
namespace {

// The label of each searched event; none for the kinds the window does not search for.
std::string_view labelOf(EventKind kind) {
    // Yoga and Karana, and kinds with no lunar quantity, get an empty label, so showMoonEvent
    // ignores them.
    const std::optional<LunarQuantity> quantity = lunarQuantityOf(kind);
    if (!quantity) return {};
    switch (*quantity) {
        case LunarQuantity::Sign:
            return "labelmondwechsel";
        case LunarQuantity::Nakshatra:
            return "labelkonstellationwechsel";
        case LunarQuantity::Phase:
            return "labelmondphasenende";
        case LunarQuantity::Yoga:
        case LunarQuantity::Karana:
            break;
    }
    return {};
}

}  // namespace

void MoonEventPresenter::showMoonEvent(const MoonEventFound& found) {
    const std::string_view label = labelOf(found.kind);
    if (label.empty()) return;
    // Stored before the label is touched, so shown() also reports failed searches, not only found
    // moments.
    shown_[found.kind] = found;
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

// The pointer refers to the map's entry, whose value a later search of the same kind replaces.
const MoonEventFound* MoonEventPresenter::shown(EventKind kind) const {
    const auto it = shown_.find(kind);
    return it == shown_.end() ? nullptr : &it->second;
}

}  // namespace kd

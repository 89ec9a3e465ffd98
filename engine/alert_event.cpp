#include "engine/alert_event.h"

namespace kd {

const char* alertKindKey(AlertKind kind) {
    switch (kind) {
        case AlertKind::Sign:
            return "sign";
        case AlertKind::Nakshatra:
            return "nakshatra";
        case AlertKind::Phase:
            return "phase";
        case AlertKind::VocStart:
            return "vocStart";
        case AlertKind::VocEnd:
            return "vocEnd";
        case AlertKind::Sunrise:
            return "sunrise";
        case AlertKind::Sunset:
            return "sunset";
    }
    return "";
}

}  // namespace kd

#include "app/ui/tray_messages.h"

namespace kd {

TrayReaction trayReaction(int message) {
    switch (message) {
        case tray_message::kLeftDoubleClick:
            return TrayReaction::ShowAndRemoveIcon;
        case tray_message::kRightUp:
            return TrayReaction::PopUpMenu;
        case tray_message::kRightDoubleClick:
            return TrayReaction::ShowKeepingIcon;
        default:
            return TrayReaction::None;
    }
}

}  // namespace kd

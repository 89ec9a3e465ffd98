#pragma once

namespace kd {

// The mouse messages of the notification-area icon, numbered as the window system numbers its
// mouse messages; the icon's owner reacts to them by number.
namespace tray_message {
inline constexpr int kMouseMove = 512;
inline constexpr int kLeftDown = 513;
inline constexpr int kLeftUp = 514;
inline constexpr int kLeftDoubleClick = 515;
inline constexpr int kRightDown = 516;
inline constexpr int kRightUp = 517;
inline constexpr int kRightDoubleClick = 518;
inline constexpr int kMiddleDown = 519;
}  // namespace tray_message

// What the main window does on a message of its icon, after setting its state back to normal.
enum class TrayReaction {
    None,               // nothing more
    ShowAndRemoveIcon,  // show the main window, then remove the icon
    PopUpMenu,          // pop up the icon's menu
    ShowKeepingIcon,    // show the main window; the icon stays
};

TrayReaction trayReaction(int message);

}  // namespace kd

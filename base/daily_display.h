#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

namespace kd {

// The main window as the computation sees it: controls are addressed by their names
// ("sonnegrad", "imgzeichenso", "Label7", "et_flag", ...). The computation only writes to it;
// what a control shows is read back from the widgets or from a RecordingDisplay. The main
// window implements it with its widgets; tests and the headless mode use RecordingDisplay.
class DailyDisplay {
  public:
    virtual ~DailyDisplay() = default;

    // Caption of a label or text of a text box.
    virtual void setText(std::string_view control, const QString& text) = 0;

    // Shows the picture read from this file (a full path); an unreadable file leaves it empty.
    virtual void setPicture(std::string_view control, const QString& file) = 0;

    virtual void setForeColor(std::string_view control, std::uint32_t rgb) = 0;
    virtual void setVisible(std::string_view control, bool visible) = 0;
    virtual void setToolTip(std::string_view control, const QString& text) = 0;

    // The calculation option check boxes "et_flag", "is_apparent", "is_sidereal".
    virtual void setChecked(std::string_view control, bool checked) = 0;

    // A message box with an OK button ("Illegal Date").
    virtual void showMessage(const QString& text) = 0;
};

inline constexpr std::uint32_t kRgbBlack = 0x000000;
inline constexpr std::uint32_t kRgbBlue = 0x0000FF;

}  // namespace kd

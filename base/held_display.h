#pragma once

#include "base/daily_display.h"

#include <QString>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace kd {

// Stands in front of a display that nobody sees for a while (the main window hidden in the tray
// or minimised). While held it keeps only the latest value each control was given, which costs a
// copy, and writes nothing; released, it hands every kept value on at once, in the order the
// controls were first given one, so the display shows exactly what it would have shown had it
// been written throughout. Writes while not held go straight through; messages always do.
class HeldDisplay : public DailyDisplay {
  public:
    explicit HeldDisplay(DailyDisplay& target) : target_(target) {}

    void setHeld(bool held);
    bool held() const { return held_; }
    // How many values wait for the release.
    std::size_t waiting() const { return waiting_.size(); }

    void setText(std::string_view control, const QString& text) override;
    void setPicture(std::string_view control, const QString& file) override;
    void setForeColor(std::string_view control, std::uint32_t rgb) override;
    void setVisible(std::string_view control, bool visible) override;
    void setToolTip(std::string_view control, const QString& text) override;
    void setChecked(std::string_view control, bool checked) override;
    void showMessage(const QString& text) override;

  private:
    enum class Kind : char { Text, Picture, ForeColor, Visible, ToolTip, Checked };
    struct Waiting {
        Kind kind;
        std::string control;
        QString text;
        std::uint32_t number = 0;
    };

    void keep(Kind kind, std::string_view control, const QString& text, std::uint32_t number);
    void write(const Waiting& value);

    DailyDisplay& target_;
    bool held_ = false;
    std::vector<Waiting> waiting_;
    std::unordered_map<std::string, std::size_t> slotOf_;  // kind and control -> waiting_ index
};

}  // namespace kd

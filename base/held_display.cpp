#include "base/held_display.h"

namespace kd {

void HeldDisplay::setHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    if (held_) return;
    // Moved out first: a write may lead the target to hold the display again.
    std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    slotOf_.clear();
    for (const Waiting& value : waiting) write(value);
}

void HeldDisplay::keep(Kind kind, std::string_view control, const QString& text,
                       std::uint32_t number) {
    std::string key;
    key.reserve(control.size() + 1);
    key.push_back(static_cast<char>(kind));
    key.append(control);
    const auto [slot, added] = slotOf_.try_emplace(std::move(key), waiting_.size());
    if (added) {
        waiting_.push_back({kind, std::string(control), text, number});
        return;
    }
    Waiting& value = waiting_[slot->second];
    value.text = text;
    value.number = number;
}

void HeldDisplay::write(const Waiting& value) {
    switch (value.kind) {
        case Kind::Text:
            target_.setText(value.control, value.text);
            break;
        case Kind::Picture:
            target_.setPicture(value.control, value.text);
            break;
        case Kind::ForeColor:
            target_.setForeColor(value.control, value.number);
            break;
        case Kind::Visible:
            target_.setVisible(value.control, value.number != 0);
            break;
        case Kind::ToolTip:
            target_.setToolTip(value.control, value.text);
            break;
        case Kind::Checked:
            target_.setChecked(value.control, value.number != 0);
            break;
    }
}

void HeldDisplay::setText(std::string_view control, const QString& text) {
    if (held_) {
        keep(Kind::Text, control, text, 0);
    } else {
        target_.setText(control, text);
    }
}

void HeldDisplay::setPicture(std::string_view control, const QString& file) {
    if (held_) {
        keep(Kind::Picture, control, file, 0);
    } else {
        target_.setPicture(control, file);
    }
}

void HeldDisplay::setForeColor(std::string_view control, std::uint32_t rgb) {
    if (held_) {
        keep(Kind::ForeColor, control, {}, rgb);
    } else {
        target_.setForeColor(control, rgb);
    }
}

void HeldDisplay::setVisible(std::string_view control, bool visible) {
    if (held_) {
        keep(Kind::Visible, control, {}, visible ? 1 : 0);
    } else {
        target_.setVisible(control, visible);
    }
}

void HeldDisplay::setToolTip(std::string_view control, const QString& text) {
    if (held_) {
        keep(Kind::ToolTip, control, text, 0);
    } else {
        target_.setToolTip(control, text);
    }
}

void HeldDisplay::setChecked(std::string_view control, bool checked) {
    if (held_) {
        keep(Kind::Checked, control, {}, checked ? 1 : 0);
    } else {
        target_.setChecked(control, checked);
    }
}

void HeldDisplay::showMessage(const QString& text) {
    // A message asks for the user's answer now, seen or not.
    target_.showMessage(text);
}

}  // namespace kd

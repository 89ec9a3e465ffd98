#include "base/recording_display.h"

namespace kd {

QString RecordingDisplay::use(std::string_view control) const {
    QString name = key(control);
    if (!used_.contains(name)) used_.append(name);
    return name;
}

void RecordingDisplay::setText(std::string_view control, const QString& text) {
    texts_.insert(use(control), text);
}

QString RecordingDisplay::text(std::string_view control) const {
    return texts_.value(key(control));
}

void RecordingDisplay::setPicture(std::string_view control, const QString& file) {
    pictures_.insert(use(control), file);
}

QString RecordingDisplay::picture(std::string_view control) const {
    return pictures_.value(key(control));
}

void RecordingDisplay::setForeColor(std::string_view control, std::uint32_t rgb) {
    colors_.insert(use(control), rgb);
}

std::uint32_t RecordingDisplay::foreColor(std::string_view control) const {
    return colors_.value(key(control), kRgbBlack);
}

void RecordingDisplay::setVisible(std::string_view control, bool visible) {
    visible_.insert(use(control), visible);
}

bool RecordingDisplay::isVisible(std::string_view control) const {
    return visible_.value(key(control), true);
}

void RecordingDisplay::setToolTip(std::string_view control, const QString& text) {
    toolTips_.insert(use(control), text);
}

QString RecordingDisplay::toolTip(std::string_view control) const {
    return toolTips_.value(key(control));
}

bool RecordingDisplay::isChecked(std::string_view control) const {
    return checked_.value(use(control), false);
}

void RecordingDisplay::setChecked(std::string_view control, bool checked) {
    checked_.insert(use(control), checked);
}

void RecordingDisplay::showMessage(const QString& text) {
    messages_.append(text);
}

}  // namespace kd

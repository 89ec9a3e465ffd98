#include "base/recording_display.h"

namespace kd {

void RecordingDisplay::setText(std::string_view control, const QString& text) {
    texts_.insert(key(control), text);
}

QString RecordingDisplay::text(std::string_view control) const {
    return texts_.value(key(control));
}

void RecordingDisplay::setPicture(std::string_view control, const QString& file) {
    pictures_.insert(key(control), file);
}

QString RecordingDisplay::picture(std::string_view control) const {
    return pictures_.value(key(control));
}

void RecordingDisplay::setForeColor(std::string_view control, std::uint32_t rgb) {
    colors_.insert(key(control), rgb);
}

std::uint32_t RecordingDisplay::foreColor(std::string_view control) const {
    return colors_.value(key(control), kRgbBlack);
}

void RecordingDisplay::setVisible(std::string_view control, bool visible) {
    visible_.insert(key(control), visible);
}

bool RecordingDisplay::isVisible(std::string_view control) const {
    return visible_.value(key(control), true);
}

void RecordingDisplay::setToolTip(std::string_view control, const QString& text) {
    toolTips_.insert(key(control), text);
}

QString RecordingDisplay::toolTip(std::string_view control) const {
    return toolTips_.value(key(control));
}

bool RecordingDisplay::isChecked(std::string_view control) const {
    return checked_.value(key(control), false);
}

void RecordingDisplay::setChecked(std::string_view control, bool checked) {
    checked_.insert(key(control), checked);
}

void RecordingDisplay::showMessage(const QString& text) {
    messages_.append(text);
}

QStringList RecordingDisplay::controlsUsed() const {
    QSet<QString> used;
    for (const auto* written : {&texts_, &pictures_, &toolTips_}) {
        for (auto it = written->cbegin(); it != written->cend(); ++it) used.insert(it.key());
    }
    for (auto it = colors_.cbegin(); it != colors_.cend(); ++it) used.insert(it.key());
    for (auto it = visible_.cbegin(); it != visible_.cend(); ++it) used.insert(it.key());
    for (auto it = checked_.cbegin(); it != checked_.cend(); ++it) used.insert(it.key());
    return QStringList(used.cbegin(), used.cend());
}

}  // namespace kd

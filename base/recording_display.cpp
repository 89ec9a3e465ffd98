/*
 * Records what each control was given, in one map per kind of value, keyed by the control's name.
 * Each setter overwrites that control's last value, and each getter returns a fixed default for a
 * control never set: empty text, black, visible or unchecked. Messages are collected in a separate
 * list in call order, duplicates included. controlsUsed joins the names from all six maps.
 */
#include "base/recording_display.h"

#include <QSet>

namespace kd {

void RecordingDisplay::setText(std::string_view control, const QString& text) {
    put(texts_, control, text);
}

QString RecordingDisplay::text(std::string_view control) const {
    return get(texts_, control, QString());
}

void RecordingDisplay::setPicture(std::string_view control, const QString& file) {
    put(pictures_, control, file);
}

QString RecordingDisplay::picture(std::string_view control) const {
    return get(pictures_, control, QString());
}

void RecordingDisplay::setForeColor(std::string_view control, std::uint32_t rgb) {
    put(colors_, control, rgb);
}

std::uint32_t RecordingDisplay::foreColor(std::string_view control) const {
    return get(colors_, control, kRgbBlack);
}

void RecordingDisplay::setVisible(std::string_view control, bool visible) {
    put(visible_, control, visible);
}

bool RecordingDisplay::isVisible(std::string_view control) const {
    return get(visible_, control, true);
}

void RecordingDisplay::setToolTip(std::string_view control, const QString& text) {
    put(toolTips_, control, text);
}

QString RecordingDisplay::toolTip(std::string_view control) const {
    return get(toolTips_, control, QString());
}

bool RecordingDisplay::isChecked(std::string_view control) const {
    return get(checked_, control, false);
}

void RecordingDisplay::setChecked(std::string_view control, bool checked) {
    put(checked_, control, checked);
}

void RecordingDisplay::showMessage(const QString& text) {
    messages_.append(text);
}

// A control set in several maps, for example given a text and a colour, is listed once because the
// set drops duplicate names. The list's order follows the set, not the order of the calls, and
// messages add no names.
QStringList RecordingDisplay::controlsUsed() const {
    QSet<QString> used;
    // The generic lambda is used for every map type; only the keys are read, and they are
    // converted from std::string to QString.
    const auto add = [&used](const auto& values) {
        for (const auto& [name, value] : values) used.insert(QString::fromStdString(name));
    };
    add(texts_);
    add(pictures_);
    add(colors_);
    add(visible_);
    add(toolTips_);
    add(checked_);
    return QStringList(used.cbegin(), used.cend());
}

}  // namespace kd

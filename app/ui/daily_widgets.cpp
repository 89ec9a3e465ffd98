/*
 * Updates the main window's controls by name, changing a widget only when the new value differs
 * from what it already shows. control() resolves a name first in a cache of earlier hits and then
 * in the controls_ map, and every setter goes through it, doing nothing for unknown names or for
 * widgets of a type it does not handle. Label texts are refitted after each change, and a changed
 * picture, or a picture label shown or hidden, calls maskTextsUnderPicture so the texts beneath
 * are covered or uncovered.
 */
#include "app/ui/daily_widgets.h"

#include "app/ui/picture_cache.h"
#include "uikit/label_fitting.h"
#include "uikit/label_repaint.h"
#include "uikit/plain_text.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace kd {
namespace {

// Design colours are 0xRRGGBB, so the alpha byte is forced to opaque: 0x808080 becomes 0xFF808080.
QColor colorOf(quint32 rgb) {
    return QColor::fromRgb(0xFF000000u | rgb);
}

}  // namespace

void setForeground(QWidget* widget, quint32 rgb) {
    const QColor color = colorOf(rgb);
    QPalette palette = widget->palette();
    // An unchanged palette is not set again, avoiding a needless palette change on each pass.
    if (palette.color(QPalette::WindowText) == color && palette.color(QPalette::Text) == color)
        return;
    // Both roles are set so labels, which draw with WindowText, and text boxes, which draw with
    // Text, take the same colour.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QWidget* DailyWidgets::control(std::string_view name) const {
    if (const auto known = found_.find(name); known != found_.end()) return known->second;
    QWidget* widget = controls_.value(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), nullptr);
    // Only what was found is kept: a control added later is found then.
    if (widget) found_.emplace(std::string(name), widget);
    return widget;
}

void DailyWidgets::setText(std::string_view control, const QString& text) {
    QWidget* widget = this->control(control);
    // qobject_cast of a null widget gives null, so an unknown name falls through every branch and
    // nothing happens.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // The clock and the pass give most labels the text they already show.
        if (showsText(label, text)) return;
        label->setText(text);
        fitLabelText(label);
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        if (box->text() != text) box->setText(text);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        if (check->text() != text) check->setText(text);
    }
}

void DailyWidgets::setPicture(std::string_view control, const QString& file) {
    auto* label = qobject_cast<QLabel*>(this->control(control));
    if (!label) return;
    const QPixmap pixmap = pictures_.picture(file);
    // A null pixmap empties the label; a label that is already empty is left alone.
    if (pixmap.isNull()) {
        if (label->pixmap().isNull()) return;
        label->clear();
    } else if (label->pixmap().cacheKey() != pixmap.cacheKey()) {
        label->setPixmap(pixmap);
    } else {
        return;
    }
    // Reached only when the picture really changed; both unchanged cases return before this.
    maskTextsUnderPicture(label);
}

void DailyWidgets::setForeColor(std::string_view control, std::uint32_t rgb) {
    if (QWidget* widget = this->control(control)) setForeground(widget, rgb);
}

void DailyWidgets::setToolTip(std::string_view control, const QString& text) {
    // Tooltips name the place as stored: shown as text, never as markup.
    if (QWidget* widget = this->control(control)) {
        const QString tip = asPlainText(text);
        if (widget->toolTip() != tip) widget->setToolTip(tip);
    }
}

void DailyWidgets::setVisible(std::string_view control, bool visible) {
    if (QWidget* widget = this->control(control)) {
        // When isHidden() differs from the wanted visibility the state already matches: visible
        // true with isHidden false returns here.
        if (widget->isHidden() != visible) return;
        widget->setVisible(visible);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            fitRowAfterVisibilityChange(label);
            // A picture shown or hidden covers the texts under it, or no longer does.
            if (!label->pixmap().isNull()) maskTextsUnderPicture(label);
        }
    }
}

void DailyWidgets::setChecked(std::string_view control, bool checked) {
    if (auto* box = qobject_cast<QCheckBox*>(this->control(control))) {
        if (box->isChecked() != checked) box->setChecked(checked);
    }
}

}  // namespace kd

#pragma once

#include "base/daily_display.h"

#include <QHash>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class QWidget;

namespace kd {

class PictureCache;

// Gives the widget this fore colour (an 0xRRGGBB value) for its texts, unless it has it already.
void setForeground(QWidget* widget, quint32 rgb);

// The main window's controls as the computation writes them: a label's text (fitted to its frame
// when it changes), a picture from the picture cache, colours, visibility, tooltips and check
// boxes. A value a control already shows is not written again, so an unchanged text is neither
// laid out nor fitted anew.
class DailyWidgets : public DailyDisplay {
  public:
    DailyWidgets(const QHash<QString, QWidget*>& controls, PictureCache& pictures,
                 std::function<void(const QString&)> showMessage)
        : controls_(controls), pictures_(pictures), showMessage_(std::move(showMessage)) {}

    QWidget* control(std::string_view name) const;

    void setText(std::string_view control, const QString& text) override;
    void setPicture(std::string_view control, const QString& file) override;
    void setForeColor(std::string_view control, std::uint32_t rgb) override;
    void setVisible(std::string_view control, bool visible) override;
    void setToolTip(std::string_view control, const QString& text) override;
    void setChecked(std::string_view control, bool checked) override;
    void showMessage(const QString& text) override { showMessage_(text); }

  private:
    // Names as the computation writes them, looked up without making a QString of each.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    const QHash<QString, QWidget*>& controls_;
    mutable std::unordered_map<std::string, QWidget*, NameHash, std::equal_to<>> found_;
    PictureCache& pictures_;
    std::function<void(const QString&)> showMessage_;
};

}  // namespace kd

#pragma once

#include "base/daily_display.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kd {

// A display without widgets: remembers what each control was given. Used by the headless
// mode, the benchmarks and the tests.
class RecordingDisplay : public DailyDisplay {
  public:
    void setText(std::string_view control, const QString& text) override;
    void setPicture(std::string_view control, const QString& file) override;
    void setForeColor(std::string_view control, std::uint32_t rgb) override;
    void setVisible(std::string_view control, bool visible) override;
    void setToolTip(std::string_view control, const QString& text) override;
    void setChecked(std::string_view control, bool checked) override;
    void showMessage(const QString& text) override;

    // What each control was given last.
    QString text(std::string_view control) const;
    bool isChecked(std::string_view control) const;  // unchecked unless set

    QString picture(std::string_view control) const;
    std::uint32_t foreColor(std::string_view control) const;  // black unless set
    bool isVisible(std::string_view control) const;           // visible unless hidden
    QString toolTip(std::string_view control) const;
    const QStringList& messages() const { return messages_; }
    // Every control the display was given something for.
    QStringList controlsUsed() const;
    void clearMessages() { messages_.clear(); }

  private:
    // Looked up by the control's name as the callers give it, without building a string: every
    // pass of the headless mode and the benchmarks writes some hundred controls.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    template <typename Value>
    using ByName = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

    template <typename Value>
    static void put(ByName<Value>& values, std::string_view control, const Value& value) {
        if (const auto it = values.find(control); it != values.end()) {
            it->second = value;
        } else {
            values.emplace(std::string(control), value);
        }
    }
    template <typename Value>
    static Value get(const ByName<Value>& values, std::string_view control, Value otherwise) {
        const auto it = values.find(control);
        return it != values.end() ? it->second : otherwise;
    }

    ByName<QString> texts_;
    ByName<QString> pictures_;
    ByName<std::uint32_t> colors_;
    ByName<bool> visible_;
    ByName<QString> toolTips_;
    ByName<bool> checked_;
    QStringList messages_;
};

}  // namespace kd

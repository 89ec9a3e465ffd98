#pragma once

#include "base/daily_display.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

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
    static QString key(std::string_view control) {
        return QString::fromUtf8(control.data(), qsizetype(control.size()));
    }

    QHash<QString, QString> texts_;
    QHash<QString, QString> pictures_;
    QHash<QString, std::uint32_t> colors_;
    QHash<QString, bool> visible_;
    QHash<QString, QString> toolTips_;
    QHash<QString, bool> checked_;
    QStringList messages_;
};

}  // namespace kd

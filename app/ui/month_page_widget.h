#pragma once

#include "engine/moon_month.h"

#include <QDate>
#include <QWidget>

namespace kd {

// The month page on screen: paints the month as the PDF prints it and tells which day a click
// chose.
class MonthPageWidget : public QWidget {
    Q_OBJECT

  public:
    explicit MonthPageWidget(QWidget* parent);

    void setMonth(const MoonMonth& month);
    const MoonMonth& month() const { return month_; }

  signals:
    void dayChosen(const QDate& day);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    MoonMonth month_;
};

}  // namespace kd

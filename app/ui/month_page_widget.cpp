#include "app/ui/month_page_widget.h"

#include "app/month/month_page.h"

#include <QMouseEvent>
#include <QPainter>

namespace kd {

MonthPageWidget::MonthPageWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MondkalenderSeite"));
    setCursor(Qt::PointingHandCursor);
    // Room for the text of a busy day; the window fits a screen of 1024 x 768.
    setMinimumSize(860, 580);
}

void MonthPageWidget::setMonth(const MoonMonth& month) {
    month_ = month;
    update();
}

void MonthPageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    paintMonthPage(painter, QRectF(rect()), month_);
}

void MonthPageWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !month_.complete) return;
    if (const auto day = monthPageDayAt(QRectF(rect()), month_, event->position()))
        emit dayChosen(*day);
}

}  // namespace kd

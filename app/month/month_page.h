#pragma once

#include "engine/moon_month.h"

#include <QDate>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

class QPainter;

namespace kd {

// Where the month page puts its parts inside the area it is given.
struct MonthPageLayout {
    QRectF header;                 // title, place and zodiac
    QRectF weekdays;               // the row "Mo" .. "So"
    std::vector<QRectF> dayCells;  // one per day of the month, the 1st first
    QRectF legend;
    int weeks = 0;  // rows of the grid, Monday first
};

MonthPageLayout monthPageLayout(const QRectF& area, const MoonMonth& month);

// Paints the month as one page into the area: the same drawing in the window, into an image and
// onto a PDF page. Text and shapes only, sized from the area, so a PDF keeps them as vectors.
// A month that was not computed shows its error instead of the grid.
void paintMonthPage(QPainter& painter, const QRectF& area, const MoonMonth& month);

// The day whose cell holds the point, as the page lays the month out in the area.
std::optional<QDate> monthPageDayAt(const QRectF& area, const MoonMonth& month,
                                    const QPointF& point);

}  // namespace kd

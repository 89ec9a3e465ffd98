// The month page's grid: weeks from Monday, a click finds its day, today's frame is drawn.
#include "app/month/month_page.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace kd {
namespace {

MoonMonth emptyMonth(int year, int month) {
    MoonMonth m;
    m.request.year = year;
    m.request.month = month;
    return m;
}

// Weekdays of the 1st and rows of weeks from Python's calendar module (Monday first).
struct GridCase {
    int year, month, firstWeekday, weeks;
};

TEST(MonthPageLayout, WeeksStartOnMonday) {
    const GridCase cases[] = {
        {2027, 2, 1, 4},  // a February that starts on a Monday fills four rows exactly
        {2026, 3, 7, 6},  // a Sunday 1st and 31 days need six
        {2027, 5, 6, 6},
        {2027, 4, 4, 5},
    };
    const QRectF area(0, 0, 1400, 990);
    for (const GridCase& c : cases) {
        const MonthPageLayout layout = monthPageLayout(area, emptyMonth(c.year, c.month));
        EXPECT_EQ(layout.weeks, c.weeks) << c.year << "-" << c.month;
        ASSERT_FALSE(layout.dayCells.empty());
        const QRectF first = layout.dayCells.front();
        const double width = first.width();
        // The 1st stands in its weekday's column; the first Monday after it starts a new row.
        EXPECT_NEAR(first.left(), layout.weekdays.left() + (c.firstWeekday - 1) * width, 1e-6);
        const size_t nextMonday = size_t(8 - c.firstWeekday) % 7;
        if (nextMonday > 0) {
            EXPECT_NEAR(layout.dayCells[nextMonday].left(), layout.weekdays.left(), 1e-6);
            EXPECT_GT(layout.dayCells[nextMonday].top(), first.top());
        }
        // Nothing of the grid reaches into the header or the legend.
        EXPECT_GE(first.top(), layout.weekdays.bottom() - 1e-6);
        EXPECT_LE(layout.dayCells.back().bottom(), layout.legend.top() + 1e-6);
    }
}

TEST(MonthPageLayout, AClickFindsTheDayUnderIt) {
    const QRectF area(0, 0, 1100, 700);
    const MoonMonth april = emptyMonth(2027, 4);
    const MonthPageLayout layout = monthPageLayout(area, april);
    for (int d = 1; d <= 30; ++d) {
        const auto day = monthPageDayAt(area, april, layout.dayCells[size_t(d - 1)].center());
        ASSERT_TRUE(day.has_value()) << d;
        EXPECT_EQ(*day, QDate(2027, 4, d));
    }
    // The empty slots before the 1st (a Thursday) and the header belong to no day.
    EXPECT_FALSE(
        monthPageDayAt(area, april,
                       QPointF(layout.weekdays.left() + 5, layout.dayCells[0].center().y()))
            .has_value());
    EXPECT_FALSE(monthPageDayAt(area, april, layout.header.center()).has_value());
}

// A made-up computed month: all days in Taurus, the 10th today.
MoonMonth computedApril() {
    MoonMonth m = emptyMonth(2027, 4);
    m.complete = true;
    m.request.today = QDate(2027, 4, 10);
    for (int d = 1; d <= 30; ++d) {
        MoonMonthDay day;
        day.date = QDate(2027, 4, d);
        day.today = d == 10;
        day.signAtStart = 2;
        day.litFraction = d / 30.0;
        day.waxing = d < 15;
        m.days.push_back(day);
    }
    return m;
}

int pixelsOfColour(const QImage& image, const QRect& box, QRgb colour) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) count += image.pixel(x, y) == colour;
    }
    return count;
}

TEST(MonthPagePainting, TodaysCellAloneIsFramed) {
    QImage image(1100, 760, QImage::Format_RGB32);
    const QRectF area(0, 0, 1100, 760);
    const MoonMonth april = computedApril();
    {
        QPainter painter(&image);
        paintMonthPage(painter, area, april);
    }
    const MonthPageLayout layout = monthPageLayout(area, april);
    const QRgb frame = qRgb(0x1a, 0x4f, 0xc0);
    EXPECT_GT(pixelsOfColour(image, layout.dayCells[9].toRect(), frame), 100);
    EXPECT_EQ(pixelsOfColour(image, layout.dayCells[8].adjusted(3, 3, -3, -3).toRect(), frame), 0);
    EXPECT_EQ(pixelsOfColour(image, layout.dayCells[10].adjusted(3, 3, -3, -3).toRect(), frame), 0);
}

// A month that was not computed paints no day: no cell in the plant parts' colours.
TEST(MonthPagePainting, UncomputedMonthShowsNoDays) {
    QImage image(1100, 760, QImage::Format_RGB32);
    const QRectF area(0, 0, 1100, 760);
    MoonMonth failed = emptyMonth(2027, 4);
    failed.error = QStringLiteral("beyond the files");
    {
        QPainter painter(&image);
        paintMonthPage(painter, area, failed);
    }
    const MonthPageLayout layout = monthPageLayout(area, failed);
    const QRgb root = qRgb(0xdc, 0xc8, 0xa8);
    int tinted = 0;
    for (const QRectF& cell : layout.dayCells)
        tinted += pixelsOfColour(image, cell.adjusted(2, 2, -2, -2).toRect(), root);
    EXPECT_EQ(tinted, 0);

    QImage good(1100, 760, QImage::Format_RGB32);
    {
        QPainter painter(&good);
        paintMonthPage(painter, area, computedApril());
    }
    EXPECT_GT(pixelsOfColour(good, layout.dayCells[0].toRect(), root), 100);
}

}  // namespace
}  // namespace kd

// The "Mondkalender" window as a user meets it: opened from "E&xtras" at today's month, stepped
// by its buttons, a click on a day showing that day in "Tageslauf", following the location, and
// saving the month as a PDF.
#include "app/ui/frmmondkalender.h"
#include "app/month/month_page.h"
#include "app/ui/frmtageslauf.h"
#include "tests/app/daily_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kd::test {
namespace {

class MondkalenderTest : public DailyWindowTest {
  protected:
    frmmondkalender& open() {
        state_.location = {53.55, 9.99};
        window().menus().mnumondkalender->trigger();
        return window().moonMonthWindow();
    }

    static void click(MonthPageWidget& page, const QPointF& at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, page.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&page, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, page.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&page, &release);
    }
};

TEST_F(MondkalenderTest, OpensAtTodaysMonthAndSteps) {
    frmmondkalender& w = open();
    EXPECT_TRUE(w.isVisible());
    const MoonMonth& shown = w.page()->month();
    ASSERT_TRUE(shown.complete) << shown.error.toStdString();
    EXPECT_EQ(shown.request.year, 2026);
    EXPECT_EQ(shown.request.month, 3);
    EXPECT_TRUE(shown.days[14].today);  // the fixture's clock: Sunday 2026-03-15

    w.nextButton()->click();
    EXPECT_EQ(w.page()->month().request.month, 4);
    w.previousButton()->click();
    w.previousButton()->click();
    EXPECT_EQ(w.page()->month().request.month, 2);
    w.todayButton()->click();
    EXPECT_EQ(w.page()->month().request.month, 3);
}

TEST_F(MondkalenderTest, AClickOnADayShowsItInTageslauf) {
    frmmondkalender& w = open();
    MonthPageWidget& page = *w.page();
    const MonthPageLayout layout = monthPageLayout(QRectF(page.rect()), page.month());
    click(page, layout.dayCells[19].center());  // the 20th
    frmtageslauf& day = window().dayCourseWindow();
    EXPECT_TRUE(day.isVisible());
    EXPECT_TRUE(day.heading()->text().contains(QStringLiteral("20.03.2026")))
        << day.heading()->text().toStdString();
    // Opened from the menu, "Tageslauf" follows the main window's moment again.
    window().menus().mnutageslauf->trigger();
    EXPECT_TRUE(day.heading()->text().contains(QStringLiteral("15.03.2026")))
        << day.heading()->text().toStdString();
}

TEST_F(MondkalenderTest, FollowsTheLocation) {
    frmmondkalender& w = open();
    state_.location = {-33.87, 151.21};
    w.presenter().look();
    EXPECT_EQ(w.page()->month().request.place, (GeoPosition{-33.87, 151.21}));
}

// Closed, the window keeps no timer and computes nothing; shown again, it is up to date at once.
TEST_F(MondkalenderTest, RestsWhileHiddenAndCatchesUpWhenShown) {
    frmmondkalender& w = open();
    EXPECT_TRUE(w.lookTimer().isActive());
    w.hide();
    EXPECT_FALSE(w.lookTimer().isActive());
    state_.location = {-33.87, 151.21};
    QCoreApplication::processEvents();
    EXPECT_EQ(w.page()->month().request.place, (GeoPosition{53.55, 9.99}));
    w.show();
    EXPECT_TRUE(w.lookTimer().isActive());
    EXPECT_EQ(w.page()->month().request.place, (GeoPosition{-33.87, 151.21}));
}

TEST_F(MondkalenderTest, SavesTheMonthAsAPdfAndSaysWhyNot) {
    frmmondkalender& w = open();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("maerz.pdf"));
    EXPECT_FALSE(w.saveAsPdf(file).has_value());
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // The window keeps today's mark; only the print leaves it out.
    EXPECT_TRUE(w.page()->month().days[14].today);

    const auto refused = w.saveAsPdf(dir.filePath(QStringLiteral("fehlt/maerz.pdf")));
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains(QStringLiteral("fehlt/maerz.pdf")));
}

}  // namespace
}  // namespace kd::test

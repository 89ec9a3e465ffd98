// The day's picture at the top of "Tageslauf": hovering a point names the segment whose times
// hold the moment under it, the moment's line stands where the clock is and follows it, and
// nothing is painted while the window is hidden.
#include "app/ui/frmtageslauf.h"
#include "tests/app/daily_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

#include <gtest/gtest.h>

namespace kd::test {
namespace {

class DayBandPictureTest : public DailyWindowTest {
  protected:
    DayBandPicture& open() {
        state_.location = {53.55, 9.99};
        window().menus().mnutageslauf->trigger();
        frmtageslauf& w = window().dayCourseWindow();
        w.lookTimer().stop();
        QCoreApplication::processEvents();
        return *w.picture();
    }

    // The column the moment falls on, from the scale's ends: the band's time runs evenly from
    // the span's left edge to its right one.
    static int columnOf(const DayBandPicture& p, double ut) {
        const QRect span = p.timeSpan();
        const DayBand& band = p.band();
        return span.left() +
               int((ut - double(band.start)) * span.width() / double(band.end - band.start));
    }
};

// Every segment wide enough to point at: hovering the middle of its row at its middle moment
// shows its name and times as the tooltip; the moments at either side of a boundary fall on the
// two segments that share it.
TEST_F(DayBandPictureTest, HoveringAPointNamesTheSegmentWhoseTimesHoldIt) {
    DayBandPicture& p = open();
    const DayBand& band = p.band();
    ASSERT_TRUE(band.fromSunrise);
    int hovered = 0;
    for (const DayBandSegment& s : band.segments) {
        SCOPED_TRACE(s.label.toStdString());
        const int left = columnOf(p, double(s.start));
        const int right = columnOf(p, double(s.end));
        if (right - left < 6) continue;  // too narrow to point at one pixel
        const QRect row = p.rowRect(s.row);
        const QPoint middle((left + right) / 2, row.center().y());
        QHelpEvent help(QEvent::ToolTip, middle, p.mapToGlobal(middle));
        QCoreApplication::sendEvent(&p, &help);
        const QString shown = QToolTip::text();
        EXPECT_TRUE(shown.contains(s.label)) << shown.toStdString();
        // Its own name and local times, nothing of a neighbour's.
        EXPECT_EQ(shown, dayBandSegmentText(band, s, window().engine().facade()));
        ++hovered;
    }
    // Every hour, choghadiya, kalam and Abhijit of a March day in Hamburg is wider than that.
    EXPECT_EQ(hovered, int(band.segments.size()));
    // A boundary: the moment a second before the second day hour's start falls on the first
    // hour, the moment at its start on the second.
    const QRect hours = p.rowRect(DayBandRow::planetaryHours);
    std::vector<const DayBandSegment*> list;
    for (const DayBandSegment& s : band.segments)
        if (s.row == DayBandRow::planetaryHours) list.push_back(&s);
    ASSERT_EQ(list.size(), 24u);
    const int boundary = columnOf(p, double(list[1]->start));
    EXPECT_TRUE(p.hoverText({boundary - 2, hours.center().y()}).startsWith(list[0]->label));
    EXPECT_TRUE(p.hoverText({boundary + 2, hours.center().y()}).startsWith(list[1]->label));

    // Above and beside the rows nothing is named.
    EXPECT_TRUE(p.hoverText(QPoint(p.timeSpan().center().x(), 1)).isEmpty());
    EXPECT_TRUE(
        p.hoverText(QPoint(1, p.rowRect(DayBandRow::planetaryHours).center().y())).isEmpty());
}

bool isMarkerRed(QRgb pixel) {
    return qRed(pixel) > 180 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The red line of the moment stands at the clock's moment and moves on with the clock's ticks.
TEST_F(DayBandPictureTest, TheMomentsLineFollowsTheClock) {
    DayBandPicture& p = open();
    frmtageslauf& w = window().dayCourseWindow();
    auto lineColumn = [&] {
        const QImage image = p.grab().toImage();
        const int y = p.rowRect(DayBandRow::choghadiya).center().y();
        std::vector<int> red;
        for (int x = 0; x < image.width(); ++x)
            if (isMarkerRed(image.pixel(x, y))) red.push_back(x);
        return red.empty() ? -1 : red[red.size() / 2];
    };
    // 14:30:05 CET is 13:30:05 UT.
    const double now =
        double(daysFromCivil(2026, 3, 15) * kSecondsPerDay + 13 * 3600 + 30 * 60 + 5);
    EXPECT_NEAR(lineColumn(), columnOf(p, now), 2);
    clock_.advanceSeconds(3 * 3600);
    w.look();
    EXPECT_NEAR(lineColumn(), columnOf(p, now + 3 * 3600), 2);
}

// With the timetable open the line stands at its chosen moment, and the band is the day that
// holds it: 2026-10-25 05:30 CET is before that day's sunrise, so the band began on the 24th.
TEST_F(DayBandPictureTest, TheLineStandsAtTheTimetablesMoment) {
    DayBandPicture& p = open();
    state_.timetableOpen = true;
    state_.chosenLocalSecond = toSeconds(makeDateValue(2026, 10, 25, 5, 30, 0));
    window().dayCourseWindow().look();
    const qint64 chosen = daysFromCivil(2026, 10, 25) * kSecondsPerDay + 4 * 3600 + 30 * 60;
    const DayBand& band = p.band();
    EXPECT_LE(band.start, chosen);
    EXPECT_GT(band.end, chosen);
    EXPECT_LT(band.start, daysFromCivil(2026, 10, 25) * kSecondsPerDay - 12 * 3600);
    const DayBandSegment* hour = dayBandSegmentAt(band, DayBandRow::planetaryHours, chosen);
    ASSERT_TRUE(hour);
    EXPECT_TRUE(hour->label.contains(QStringLiteral("Nachtstunde")));
}

// A hidden window paints nothing, however the clock moves.
TEST_F(DayBandPictureTest, NothingIsPaintedWhileHidden) {
    DayBandPicture& p = open();
    frmtageslauf& w = window().dayCourseWindow();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    p.installEventFilter(&counter);
    w.hide();
    for (int i = 0; i < 20; ++i) {
        clock_.advanceSeconds(1800);
        w.look();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(counter.paints, 0);
    w.show();
    QCoreApplication::processEvents();
    p.repaint();
    EXPECT_GT(counter.paints, 0);
}

// The polar night at Tromsø: the whole day dark, no hours to point at, and the picture says why.
TEST_F(DayBandPictureTest, PolarNightIsDarkAndSaysWhy) {
    clock_.set(makeDateValue(2026, 12, 16, 12, 0, 0));
    state_.location = {69.65, 18.96};
    window().menus().mnutageslauf->trigger();
    DayBandPicture& p = *window().dayCourseWindow().picture();
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.band().note.contains(QStringLiteral("Polarnacht")))
        << p.band().note.toStdString();
    const int x = p.timeSpan().center().x() + 40;  // clear of the Moon's marks
    EXPECT_TRUE(p.hoverText({x, p.rowRect(DayBandRow::light).center().y()})
                    .startsWith(QStringLiteral("Nacht\n")));
    for (const DayBandRow row : {DayBandRow::planetaryHours, DayBandRow::choghadiya,
                                 DayBandRow::kalam, DayBandRow::abhijit})
        EXPECT_TRUE(p.hoverText({x, p.rowRect(row).center().y()}).isEmpty());
}

}  // namespace
}  // namespace kd::test

// The "Tageslauf" window as a user meets it: opened from "E&xtras", following the clock and the
// timetable, marking the present planetary hour, and staying flat in memory.
#include "app/ui/frmtageslauf.h"
#include "tests/app/daily_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace kd::test {
namespace {

class TageslaufTest : public DailyWindowTest {
  protected:
    frmtageslauf& open(double lat, double lon) {
        state_.location = {lat, lon};
        window().menus().mnutageslauf->trigger();
        return window().dayCourseWindow();
    }

    // Every row's two texts, "caption | value".
    static QStringList rowTexts(frmtageslauf& w) {
        QStringList out;
        for (int i = 0; i < w.rows()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = w.rows()->topLevelItem(i);
            out << item->text(0) + QStringLiteral(" | ") + item->text(1);
        }
        return out;
    }

    static QStringList marked(frmtageslauf& w) { return rowTexts(w).filter(QStringLiteral("►")); }
};

TEST_F(TageslaufTest, ShowsTheDayAndMarksThePresentHour) {
    // Sunday 2026-03-15, 14:30:05 in Hamburg: the day hours begin with the Sun's.
    frmtageslauf& w = open(53.55, 9.99);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.heading()->text().contains(QStringLiteral("15.03.2026")));
    const QStringList rows = rowTexts(w);
    // swetest -rise -b15.3.2026 -geopos9.99,53.55,0: sunrise 05:34:57.8 UT = 06:34:58 CET,
    // sunset 17:23:56.0 UT: day hours of 59:04.85.
    EXPECT_TRUE(rows.contains(QStringLiteral("   Sonnenaufgang | 06:34:58")))
        << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("   Sonnenuntergang | 18:23:56")));
    EXPECT_TRUE(rows.contains(QStringLiteral("   1. Tagstunde Sonne | 06:34:58 – 07:34:03")));
    const QStringList hours = marked(w).filter(QStringLiteral("stunde"));
    ASSERT_EQ(hours.size(), 1) << marked(w).join('\n').toStdString();
    EXPECT_TRUE(hours.front().contains(QStringLiteral("Tagstunde")));
    // One tithi, nakshatra, yoga and karana hold now; the void-of-course Moon may or may not.
    EXPECT_GE(marked(w).size(), 5);
}

// Under an English locale the day's date and the times follow the locale as the main window's
// date does (not the German 15.03.2026).
TEST_F(TageslaufTest, DatesAndTimesFollowTheLocaleAsTheMainWindowDoes) {
    ScopedLocale english(test::english());
    startLive();
    window().clockTick();
    EXPECT_EQ(text("LabelNowD"), QStringLiteral("3/15/2026"));
    frmtageslauf& w = open(53.55, 9.99);
    EXPECT_TRUE(w.heading()->text().contains(QStringLiteral("3/15/2026")))
        << w.heading()->text().toStdString();
    EXPECT_FALSE(w.heading()->text().contains(QStringLiteral("15.03.")));
    const QStringList rows = rowTexts(w);
    // The same sunrise as in German: 06:34:58 CET.
    EXPECT_TRUE(rows.contains(QStringLiteral("   Sonnenaufgang | 6:34:58 AM")))
        << rows.join('\n').toStdString();
}

TEST_F(TageslaufTest, MovesOnAtEachChange) {
    frmtageslauf& w = open(53.55, 9.99);
    const QString first = marked(w).filter(QStringLiteral("stunde")).front();
    // Two hours later the mark stands on a later hour.
    clock_.advanceSeconds(2 * 3600);
    w.look();
    const QStringList later = marked(w).filter(QStringLiteral("stunde"));
    ASSERT_EQ(later.size(), 1);
    EXPECT_NE(later.front(), first);
    // After midnight the window shows the next day; before sunrise the night hours of the day
    // before hold.
    clock_.set(makeDateValue(2026, 3, 16, 2, 0, 0));
    w.look();
    EXPECT_TRUE(w.heading()->text().contains(QStringLiteral("16.03.2026")));
    const QStringList night = marked(w).filter(QStringLiteral("stunde"));
    ASSERT_EQ(night.size(), 1);
    EXPECT_TRUE(night.front().contains(QStringLiteral("Nachtstunde")));
}

TEST_F(TageslaufTest, ShowsTheTimetablesChosenDay) {
    frmtageslauf& w = open(53.55, 9.99);
    state_.timetableOpen = true;
    state_.chosenLocalSecond = toSeconds(makeDateValue(2026, 10, 25, 12, 0, 0));
    w.look();
    EXPECT_TRUE(w.heading()->text().contains(QStringLiteral("25.10.2026")));
}

TEST_F(TageslaufTest, PolarNightSaysSo) {
    clock_.set(makeDateValue(2026, 12, 16, 12, 0, 0));
    frmtageslauf& w = open(69.65, 18.96);
    const QStringList rows = rowTexts(w);
    EXPECT_FALSE(rows.filter(QStringLiteral("Die Sonne geht heute nicht auf")).isEmpty())
        << rows.join('\n').toStdString();
    EXPECT_FALSE(rows.filter(QStringLiteral("Keine Planetenstunden")).isEmpty());
}

// Every row shows its whole text: the window widens for the font it gets.
TEST_F(TageslaufTest, EveryRowFitsWithoutScrollingSideways) {
    frmtageslauf& w = open(53.55, 9.99);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.rows()->horizontalScrollBar()->maximum(), 0);
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < w.rows()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = w.rows()->topLevelItem(i);
            const QFontMetrics metrics(item->font(c));
            EXPECT_LE(metrics.horizontalAdvance(item->text(c)), w.rows()->columnWidth(c))
                << item->text(c).toStdString();
        }
    }
}

TEST_F(TageslaufTest, TenThousandChangesLeaveMemoryFlat) {
    if (kUnderAddressSanitizer) GTEST_SKIP() << "resident size measures the sanitizer";
    frmtageslauf& w = open(53.55, 9.99);
    w.lookTimer().stop();
    auto run = [&](int count) {
        for (int i = 0; i < count; ++i) {
            clock_.advanceSeconds(997);  // about four changes of the rows an hour
            w.look();
            if (i % 50 == 0) QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    run(1000);
    const int width = w.width();
    const long before = residentKb();
    if (before == 0) GTEST_SKIP() << "no /proc/self/status";
    run(10000);
    const long after = residentKb();
    std::printf("[ memory   ] Tageslauf VmRSS %ld kB before, %ld kB after 10000 changes: %+ld kB\n",
                before, after, after - before);
    EXPECT_LT(after - before, 1024);
    EXPECT_EQ(w.width(), width) << "the window keeps its width while its rows change";
}

}  // namespace
}  // namespace kd::test

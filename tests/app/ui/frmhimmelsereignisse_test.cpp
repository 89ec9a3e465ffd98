// The "Himmelsereignisse" window as a user meets it: opened from "E&xtras", following the
// timetable and the location, filtering by kind, and computing nothing while hidden.
#include "app/ui/frmhimmelsereignisse.h"
#include "tests/app/daily_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace kd::test {
namespace {

class HimmelsereignisseTest : public DailyWindowTest {
  protected:
    frmhimmelsereignisse& open() {
        state_.location = {53.55, 10.0};
        window().menus().mnuhimmelsereignisse->trigger();
        return window().skyEventsWindow();
    }

    static QStringList column(frmhimmelsereignisse& w, int c) {
        QStringList out;
        for (int i = 0; i < w.rows()->topLevelItemCount(); ++i)
            out << w.rows()->topLevelItem(i)->text(c);
        return out;
    }
};

TEST_F(HimmelsereignisseTest, ShowsTheYearFromTheClocksDayWithTheNextEclipseOnTop) {
    frmhimmelsereignisse& w = open();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.heading()->text(), QStringLiteral("Vom 15.03.2026 bis 14.03.2027 (Ortszeit)"));
    const QStringList kinds = column(w, 1);
    for (const char* kind : {"Zeichenwechsel", "Station", "Perigäum", "Apogäum", "Finsternis"})
        EXPECT_TRUE(kinds.contains(QString::fromUtf8(kind))) << kind;
    // swetest -solecl -local -geopos10.0,53.55,0 -b15.3.2026: the eclipse of 12 August 2026
    // begins 17:14:01.0 UT at Hamburg, 19:14:01 summer time (its tenths decide 01 or 02).
    const QString eclipse = w.eclipse()->text();
    EXPECT_TRUE(eclipse.contains(QStringLiteral("Nächste Finsternis: Sonnenfinsternis")))
        << eclipse.toStdString();
    EXPECT_TRUE(eclipse.contains(QStringLiteral("12.08.2026 19:14:0"))) << eclipse.toStdString();
}

TEST_F(HimmelsereignisseTest, ComputesNothingWhileHidden) {
    frmhimmelsereignisse& w = window().skyEventsWindow();
    w.look();
    EXPECT_EQ(w.presenter().computations(), 0);
    EXPECT_FALSE(w.lookTimer().isActive());
    w.show();
    EXPECT_EQ(w.presenter().computations(), 1);
    EXPECT_TRUE(w.lookTimer().isActive());
    w.hide();
    EXPECT_FALSE(w.lookTimer().isActive());
    clock_.advanceSeconds(3 * 86400);
    w.look();
    EXPECT_EQ(w.presenter().computations(), 1);
    // Shown again: the new day at once.
    w.show();
    EXPECT_EQ(w.presenter().computations(), 2);
    EXPECT_TRUE(w.heading()->text().startsWith(QStringLiteral("Vom 18.03.2026")));
}

TEST_F(HimmelsereignisseTest, TheKindsBoxesFilterTheList) {
    frmhimmelsereignisse& w = open();
    const int all = w.rows()->topLevelItemCount();
    for (size_t i = 0; i < kSkyEventKinds.size(); ++i)
        w.kindBox(i)->setChecked(kSkyEventKinds[i] == EventKind::Station);
    const QStringList kinds = column(w, 1);
    ASSERT_FALSE(kinds.isEmpty());
    EXPECT_LT(kinds.size(), all);
    EXPECT_EQ(kinds.filter(QStringLiteral("Station")).size(), kinds.size());
    for (const QString& what : column(w, 2))
        EXPECT_TRUE(what.contains(QStringLiteral("läufig"))) << what.toStdString();
    EXPECT_EQ(w.presenter().computations(), 1);
}

// The timetable's chosen moment and the location reach the window at its next look.
TEST_F(HimmelsereignisseTest, FollowsTheTimetableAndTheLocation) {
    frmhimmelsereignisse& w = open();
    state_.timetableOpen = true;
    state_.chosenLocalSecond = toSeconds(makeDateValue(2027, 8, 1, 12, 0, 0));
    w.look();
    EXPECT_TRUE(w.heading()->text().startsWith(QStringLiteral("Vom 01.08.2027")));
    // swetest -solecl -local -geopos10.0,53.55,0: first contact 08:15:58.3 UT on 2 August 2027.
    EXPECT_TRUE(w.eclipse()->text().contains(QStringLiteral("02.08.2027 10:15:59")))
        << w.eclipse()->text().toStdString();
    // From Sydney that eclipse is not seen.
    state_.location = {-33.87, 151.21};
    w.look();
    EXPECT_FALSE(w.eclipse()->text().contains(QStringLiteral("02.08.2027 10:15:59")));
}

// Every row shows its whole text: the list widens for the font it gets.
TEST_F(HimmelsereignisseTest, EveryRowFitsWithoutScrollingSideways) {
    frmhimmelsereignisse& w = open();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.rows()->horizontalScrollBar()->maximum(), 0);
    for (int c = 0; c < w.rows()->columnCount(); ++c) {
        for (int i = 0; i < w.rows()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = w.rows()->topLevelItem(i);
            const QFontMetrics metrics(item->font(c));
            EXPECT_LE(metrics.horizontalAdvance(item->text(c)), w.rows()->columnWidth(c))
                << item->text(c).toStdString();
        }
    }
}

}  // namespace
}  // namespace kd::test

#include "engine/moon_event_presenter.h"

#include "base/app_state.h"
#include "base/recording_display.h"
#include "engine/chosen_time_presenter.h"
#include "engine/moon_search_runner.h"
#include "ephemeris/swe_api.h"
#include "tests/common/test_support.h"
#include "tests/common/zones.h"
#include "timebase/chosen_time.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"

#include <QLoggingCategory>
#include <QStringList>

#include <gtest/gtest.h>

namespace kd {
namespace {

QStringList* gLogged = nullptr;

void keepEphemerisWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (gLogged && type == QtWarningMsg && QLatin1String(context.category) == "kalvora.ephemeris")
        gLogged->append(text);
}

// Collects the warnings of kalvora.ephemeris (switched on for the test) while it lives.
class EphemerisLog {
  public:
    EphemerisLog() {
        QLoggingCategory::setFilterRules(QStringLiteral("kalvora.ephemeris.warning=true"));
        gLogged = &lines;
        previous_ = qInstallMessageHandler(keepEphemerisWarnings);
    }
    ~EphemerisLog() {
        qInstallMessageHandler(previous_);
        gLogged = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    QStringList lines;

  private:
    QtMessageHandler previous_ = nullptr;
};

// The three searches of a live main window in Sydney, writing through the program's presenters.
class MoonEventPresenterTest : public testing::Test {
  protected:
    MoonEventPresenterTest() {
        state.liveMode = true;
        // Other tests of this program point the library at copies of the files; the searches,
        // like the window's pass, read the program's own.
        swe::setEphePath(swe::epheFolder());
    }

    test::ScopedLocale german{test::german()};
    AppState state;
    RecordingDisplay display;
    FixedZoneSource zone{test::sydneyRecord()};
    FixedClock clock{makeDateValue(2026, 4, 4, 14, 54, 43)};
    TimeZoneFacade facade{zone, clock};
    ChosenTimePresenter chosenPresenter{display};
    ChosenTime chosen{state, facade, clock, chosenPresenter};
    CalculationOptions options;
    EventEnds ends;
    MoonEventPresenter presenter{display};
    MoonSearchRunner search{state, chosen, presenter, options, ends};
};

// The sidereal Moon reaches 200°00'01" (Visakha as the window shows it) at 16:05:42 UT on
// 4 April 2026 (swetest -sid1: 20°00'01.35" Libra), 02:05:42 of the next day in Sydney, in the
// second pass of the repeated hour. Svathi's range ends at 720000 arcseconds.
TEST_F(MoonEventPresenterTest, AFoundChangeWritesItsLabelAndClearsTheTooltip) {
    display.setToolTip("labelkonstellationwechsel", QStringLiteral("alter Grund"));
    ends.nakshatraEnd = 720000;
    search.konstellationwechselber();
    EXPECT_EQ(display.text("labelkonstellationwechsel"), QStringLiteral("morgen 02:05:42"));
    ASSERT_NE(presenter.shown(EventKind::Nakshatra), nullptr);
    EXPECT_EQ(presenter.shown(EventKind::Nakshatra)->text, QStringLiteral("morgen 02:05:42"));
    EXPECT_EQ(presenter.shown(EventKind::Nakshatra)->ut->second,
              toSeconds(makeDateValue(2026, 4, 4, 16, 5, 42)));
    EXPECT_TRUE(display.toolTip("labelkonstellationwechsel").isEmpty())
        << display.toolTip("labelkonstellationwechsel").toStdString();
    EXPECT_EQ(display.text("lblCurrentTimezone2"), QString()) << "a search rebuilds nothing";
}

// Far beyond the ephemeris files no search finds its moment. The time a label showed before
// must not stand as if it were valid: each search blanks its own label, says why in its tooltip
// and in the log, and leaves the other labels alone.
TEST_F(MoonEventPresenterTest, AFailedSearchBlanksItsLabelAndSaysWhy) {
    const struct {
        const char* label;
        EventKind kind;
        void (MoonSearchRunner::*run)();
        std::int32_t EventEnds::*endValue;
    } searches[] = {
        {"labelmondwechsel", EventKind::Sign, &MoonSearchRunner::mondwechselber,
         &EventEnds::moonSignEnd},
        {"labelkonstellationwechsel", EventKind::Nakshatra,
         &MoonSearchRunner::konstellationwechselber, &EventEnds::nakshatraEnd},
        {"labelmondphasenende", EventKind::Phase, &MoonSearchRunner::mondphasenendeber,
         &EventEnds::phaseEnd},
    };
    clock.set(makeDateValue(20000, 1, 1, 12));
    for (const auto& s : searches) {
        SCOPED_TRACE(s.label);
        for (const auto& each : searches)
            display.setText(each.label, QStringLiteral("morgen 11:11:11"));
        ends.*s.endValue = 108001;
        EphemerisLog log;
        (search.*s.run)();
        EXPECT_TRUE(display.text(s.label).isEmpty());
        const QString why = display.toolTip(s.label);
        EXPECT_TRUE(why.startsWith(QStringLiteral("Der Zeitpunkt ließ sich nicht berechnen: ")))
            << why.toStdString();
        EXPECT_EQ(why, search.lastProblem());
        // The library's own error may be logged too; the search's failure is one line of it.
        const QStringList named = log.lines.filter(QLatin1String(s.label));
        ASSERT_EQ(named.size(), 1) << log.lines.join(u'\n').toStdString();
        EXPECT_TRUE(named.front().contains(why)) << named.front().toStdString();
        ASSERT_NE(presenter.shown(s.kind), nullptr);
        EXPECT_TRUE(presenter.shown(s.kind)->text.isEmpty());
        EXPECT_EQ(presenter.shown(s.kind)->problem, why);
        EXPECT_TRUE(display.messages().isEmpty());
        for (const auto& other : searches) {
            if (other.label == s.label) continue;
            EXPECT_EQ(display.text(other.label), QStringLiteral("morgen 11:11:11")) << other.label;
        }
    }
}

}  // namespace
}  // namespace kd

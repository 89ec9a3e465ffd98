#include "app/ui/daily_tray.h"

#include "app/ui/frmdaily.h"
#include "app/ui/frminfo.h"
#include "app/ui/tray_icon.h"
#include "app/ui/tray_messages.h"
#include "places/ui/places_windows.h"
#include "tests/app/daily_fixture.h"
#include "tests/app/fake_tray_icon.h"
#include "tests/common/wait.h"
#include "timebase/ui/frmtimetable.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kd::test {
namespace {

// --- The message table, without any window ---

TEST(TrayMessageTable, EveryNumberHasItsReaction) {
    struct Case {
        int number;
        TrayReaction reaction;
    };
    const std::vector<Case> table = {
        {512, TrayReaction::None},               // move
        {513, TrayReaction::None},               // left down
        {514, TrayReaction::None},               // left up
        {515, TrayReaction::ShowAndRemoveIcon},  // left double-click
        {516, TrayReaction::None},               // right down
        {517, TrayReaction::PopUpMenu},          // right up
        {518, TrayReaction::ShowKeepingIcon},    // right double-click
        {519, TrayReaction::None},               // any other
        {0, TrayReaction::None},
        {-515, TrayReaction::None},
    };
    for (const Case& c : table) {
        EXPECT_EQ(trayReaction(c.number), c.reaction) << c.number;
    }
}

TEST(TrayMessageTable, QtsClicksBecomeTheirMessageNumbers) {
    struct Case {
        QSystemTrayIcon::ActivationReason reason;
        int number;
    };
    const std::vector<Case> table = {
        {QSystemTrayIcon::DoubleClick, 515},  // show, remove the icon
        {QSystemTrayIcon::Context, 517},      // the menu
        {QSystemTrayIcon::Trigger, 513},      // a left click: nothing more
        {QSystemTrayIcon::MiddleClick, 519}, {QSystemTrayIcon::Unknown, 512},
    };
    for (const Case& c : table) {
        EXPECT_EQ(trayMessageOf(c.reason), c.number) << c.reason;
    }
}

// A StatusNotifierItem host sends a left click as its only activation: it shows the window as a
// double-click does; the menu and the other clicks stay as they are.
TEST(TrayMessageTable, HostWithoutDoubleClicksShowsTheWindowOnALeftClick) {
    const TrayHost sni = TrayHost::SingleActivationOnly;
    EXPECT_EQ(trayReaction(trayMessageOf(QSystemTrayIcon::Trigger, sni)),
              TrayReaction::ShowAndRemoveIcon);
    EXPECT_EQ(trayReaction(trayMessageOf(QSystemTrayIcon::Context, sni)), TrayReaction::PopUpMenu);
    EXPECT_EQ(trayReaction(trayMessageOf(QSystemTrayIcon::DoubleClick, sni)),
              TrayReaction::ShowAndRemoveIcon);
    EXPECT_EQ(trayReaction(trayMessageOf(QSystemTrayIcon::MiddleClick, sni)), TrayReaction::None);
    EXPECT_EQ(trayReaction(trayMessageOf(QSystemTrayIcon::Trigger)), TrayReaction::None);
}

// --- The main window with a fake notification area ---

class DailyTrayTest : public DailyWindowTest {
  protected:
    DailyTrayTest() {
        auto icon = std::make_unique<FakeTrayIcon>(&log_);
        icon_ = icon.get();
        window().useTrayIcon(std::move(icon));
    }

    DailyTray& tray() { return window().tray(); }
    QMenu* mnBar() { return window().menus().mnBar; }

    // The user minimises the shown window.
    void minimise() {
        window().show();
        window().showMinimized();
        ASSERT_TRUE(window().isMinimized());
    }
    // Minimised and hidden behind the icon, as Timer5 leaves it.
    void hideInTray() {
        minimise();
        tray().timer5Tick();
        ASSERT_FALSE(window().isVisible());
        ASSERT_TRUE(icon_->present);
    }

    std::vector<std::string> log_;
    FakeTrayIcon* icon_ = nullptr;
};

// Timer5 ticks every 100 ms while the window is minimised and not yet behind the icon; with
// nothing to do it rests, so it does not wake the program ten times a second for nothing.
TEST_F(DailyTrayTest, Timer5HidesTheMinimisedWindowBehindTheIconAndRestsOtherwise) {
    window().load();
    QTimer& timer5 = tray().timer5();
    EXPECT_EQ(timer5.objectName(), QStringLiteral("Timer5"));
    EXPECT_EQ(timer5.interval(), 100);
    EXPECT_TRUE(timer5.isActive()) << "it runs from the window's start-up";
    window().show();
    // Its first tick finds a normal window and stops it (slow under the sanitizers: waited for).
    EXPECT_TRUE(waitFor([&] { return !timer5.isActive(); }, 3000))
        << "a normal window leaves it resting";
    EXPECT_TRUE(window().isVisible()) << "a normal window stays";
    EXPECT_FALSE(icon_->present);

    window().showMinimized();
    EXPECT_TRUE(timer5.isActive()) << "minimising starts it";
    ASSERT_TRUE(waitFor([&] { return !window().isVisible(); }, 1000));
    EXPECT_TRUE(icon_->present);
    EXPECT_EQ(icon_->iconsAdded, 1);
    EXPECT_FALSE(timer5.isActive()) << "behind the icon it rests";
}

TEST_F(DailyTrayTest, InTrayMinimierenClosesTheFourWindowsInOrderAndLeavesTheTimetable) {
    window().load();
    window().show();
    PlacesWindows& places = window().placesWindows();
    places.openLocationWindow();
    places.openDatabaseChooser();
    places.openPlacesBrowser();  // the chooser is open already, so the browser stays
    window().infoWindow().show();
    window().openTimetable();
    ASSERT_TRUE(places.locationWindow() && places.placesBrowser() && places.databaseChooser());

    // Every window that closes, in order.
    std::vector<std::string> closed;
    struct CloseRecorder : QObject {
        std::vector<std::string>* closed;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Close && o->isWidgetType() &&
                static_cast<QWidget*>(o)->isWindow()) {
                closed->push_back(o->objectName().toStdString());
            }
            return false;
        }
    } recorder;
    recorder.closed = &closed;
    qApp->installEventFilter(&recorder);
    window().inTrayMinimieren();
    qApp->removeEventFilter(&recorder);

    EXPECT_EQ(closed, (std::vector<std::string>{"frmstandort", "frmorte", "frminfo", "frmdir"}));
    waitMs(20);  // deferred deletion of the closed windows
    EXPECT_EQ(places.locationWindow(), nullptr);
    EXPECT_EQ(places.placesBrowser(), nullptr) << "the closed chooser does not bring it back";
    EXPECT_EQ(places.databaseChooser(), nullptr);
    EXPECT_FALSE(window().loadedInfoWindow()->isVisible());
    EXPECT_TRUE(window().timetableWindow().isOpen()) << "the timetable stays open";
    EXPECT_TRUE(window().timetableWindow().isVisible());
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(mnBar()->menuAction()->isVisible());
    EXPECT_TRUE(icon_->present);
}

// A StatusNotifierItem host shows the icon's menu itself, so it must have it before any click.
TEST_F(DailyTrayTest, TheIconHoldsItsMenuForHostsThatShowItThemselves) {
    EXPECT_EQ(icon_->offeredMenu, QStringLiteral("mnBar"));
}

TEST_F(DailyTrayTest, RepeatedCallsWhileMinimisedAddTheIconOnce) {
    window().load();
    hideInTray();
    for (int i = 0; i < 5; ++i) tray().timer5Tick();
    window().inTrayMinimieren();

    EXPECT_TRUE(icon_->present);
    EXPECT_EQ(icon_->iconsAdded, 1);
    EXPECT_FALSE(window().isVisible());
}

// Each message of the icon while the window hides behind it.
struct MessageCase {
    int number;
    bool shown;       // the main window is shown afterwards
    bool iconStays;   // the icon is still there
    bool menuPopsUp;  // mnBar pops up
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << "message " << c.number;
}

class TrayMessageTest : public DailyTrayTest, public testing::WithParamInterface<MessageCase> {};

TEST_P(TrayMessageTest, SetsTheStateNormalThenReacts) {
    const MessageCase& c = GetParam();
    hideInTray();
    ASSERT_TRUE(tray().windowMinimised());

    icon_->send(c.number);

    EXPECT_FALSE(tray().windowMinimised()) << "every message sets the state back to normal";
    EXPECT_EQ(window().isVisible(), c.shown);
    if (c.shown) EXPECT_FALSE(window().isMinimized());
    EXPECT_EQ(icon_->present, c.iconStays);
    EXPECT_EQ(icon_->poppedUp, c.menuPopsUp ? std::vector<QString>{QStringLiteral("mnBar")}
                                            : std::vector<QString>{});

    // The state is normal, so Timer5 leaves the window as the message left it.
    tray().timer5Tick();
    EXPECT_EQ(window().isVisible(), c.shown);
    EXPECT_EQ(icon_->present, c.iconStays);
}

INSTANTIATE_TEST_SUITE_P(
    EveryNumber, TrayMessageTest,
    testing::Values(MessageCase{512, false, true, false}, MessageCase{513, false, true, false},
                    MessageCase{514, false, true, false}, MessageCase{515, true, false, false},
                    MessageCase{516, false, true, false}, MessageCase{517, false, true, true},
                    MessageCase{518, true, true, false}, MessageCase{519, false, true, false}),
    [](const testing::TestParamInfo<MessageCase>& info) {
        return std::to_string(info.param.number);
    });

TEST_F(DailyTrayTest, ShownByRightDoubleClickAndMinimisedAgainTheIconIsNotAddedTwice) {
    hideInTray();
    icon_->send(tray_message::kRightDoubleClick);
    ASSERT_TRUE(window().isVisible());
    ASSERT_TRUE(icon_->present);

    window().showMinimized();
    tray().timer5Tick();

    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(icon_->present);
    EXPECT_EQ(icon_->iconsAdded, 1);
}

TEST_F(DailyTrayTest, AnzeigenRemovesTheIconAndShowsTheWindowInItsNormalState) {
    hideInTray();
    log_.clear();

    window().menus().mnuWiederherstellen->trigger();

    EXPECT_EQ(log_, std::vector<std::string>{"remove"});
    EXPECT_FALSE(icon_->present);
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(window().isMinimized());
    EXPECT_FALSE(tray().windowMinimised());
    tray().timer5Tick();
    EXPECT_TRUE(window().isVisible()) << "Timer5 finds a normal window";
}

// "Beenden" from either menu, with the icon there or not.
struct EndCase {
    const char* item;
    bool inTray;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.item << (c.inTray ? " in the tray" : " shown");
}

class TrayEndTest : public DailyTrayTest, public testing::WithParamInterface<EndCase> {};

TEST_P(TrayEndTest, BeendenRemovesTheIconThenEndsThroughTheUnload) {
    const EndCase& c = GetParam();
    window().load();
    if (c.inTray) {
        hideInTray();
    } else {
        window().show();
    }
    QPointer<QWidget> info = &window().infoWindow();
    info->show();
    window().openTimetable();
    int unloaded = 0;
    QObject scope;
    QObject::connect(&window(), &frmdaily::unloaded, &scope, [&] {
        ++unloaded;
        log_.push_back("unloaded");
    });
    log_.clear();

    window().findChild<QAction*>(QLatin1String(c.item))->trigger();

    EXPECT_EQ(unloaded, 1);
    ASSERT_FALSE(log_.empty());
    EXPECT_EQ(log_.front(), "remove") << "the icon goes before the window closes";
    EXPECT_EQ(log_.back(), "unloaded");
    EXPECT_FALSE(icon_->present);
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(info->isVisible());
    EXPECT_FALSE(window().timetableWindow().isOpen());
    EXPECT_FALSE(tray().timer5().isActive());
}

INSTANTIATE_TEST_SUITE_P(EitherMenu, TrayEndTest,
                         testing::Values(EndCase{"mnubeenden", false}, EndCase{"mnubeenden", true},
                                         EndCase{"mnExit", true}, EndCase{"mnExit", false}),
                         [](const testing::TestParamInfo<EndCase>& info) {
                             return std::string(info.param.item) +
                                    (info.param.inTray ? "_InTray" : "_Shown");
                         });

TEST_F(DailyTrayTest, ClosingTheMainWindowRemovesTheIconAfterTheLibraryIsClosed) {
    window().load();
    hideInTray();
    ASSERT_TRUE(icon_->present);

    window().close();

    EXPECT_FALSE(icon_->present) << "no stale icon remains";
}

// The mended fault: without a notification area the hidden window could not be reached again.
TEST_F(DailyTrayTest, WithoutANotificationAreaMinimisingStaysAnOrdinaryMinimise) {
    icon_->available = false;
    window().load();
    window().show();
    window().placesWindows().openLocationWindow();
    minimise();

    for (int i = 0; i < 5; ++i) tray().timer5Tick();
    window().inTrayMinimieren();

    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().isMinimized());
    EXPECT_FALSE(icon_->present);
    EXPECT_EQ(icon_->iconsAdded, 0);
    EXPECT_NE(window().placesWindows().locationWindow(), nullptr) << "no window closes";
    EXPECT_EQ(icon_->availabilityQuestions, 2) << "asked once by Timer5, once by the call";

    // The next minimise asks again: a notification area may have come meanwhile.
    window().showNormal();
    tray().timer5Tick();
    icon_->available = true;
    window().showMinimized();
    tray().timer5Tick();
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(icon_->present);
}

// --- The desktop's own icon ---

TEST_F(DailyWindowTest, TheDesktopIconIsTheProgramIconWithTheTipKalvoraDaily) {
    auto* icon = dynamic_cast<SystemTrayIcon*>(&window().tray().icon());
    ASSERT_NE(icon, nullptr) << "the window uses the desktop's notification area";
    icon->add();
    ASSERT_NE(icon->systemIcon(), nullptr);
    EXPECT_EQ(icon->systemIcon()->toolTip(), QStringLiteral("Kalvora Daily"));
    const QList<QSize> sizes = icon->systemIcon()->icon().availableSizes();
    for (int side : {16, 32, 48}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    }
    icon->remove();
}

TEST(SystemTrayIcon, AddingTwiceOrRemovingAnAbsentIconChangesNothing) {
    SystemTrayIcon icon(programTrayIcon(), QStringLiteral("Kalvora Daily"));
    EXPECT_FALSE(icon.isPresent());
    icon.remove();  // nothing there yet
    EXPECT_FALSE(icon.isPresent());
    icon.add();
    icon.add();
    EXPECT_TRUE(icon.isPresent());
    icon.remove();
    icon.remove();
    EXPECT_FALSE(icon.isPresent());
}

}  // namespace
}  // namespace kd::test

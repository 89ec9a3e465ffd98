// Every text the windows show a person comes through the translation system, looked up when the
// window is built (a language chosen at start-up reaches every window).
#include "app/ui/frmeinstellungen.h"
#include "app/ui/frmerinnerungen.h"
#include "app/ui/frmhimmelsereignisse.h"
#include "app/ui/frminfo.h"
#include "app/ui/frmtageslauf.h"
#include "tests/app/daily_fixture.h"
#include "tests/common/marking_translator.h"

#include <QTreeWidget>

namespace kd {
namespace {

using test::MarkingTranslator;
using test::untranslatedTexts;

// The fixture's own window is built before the language is installed; each test builds another
// one after it, so a caption kept from the first build would show.
class WindowTextsTest : public test::DailyWindowTest {
  protected:
    void SetUp() override { makeWindow(); }

    MarkingTranslator marking_;
};

TEST_F(WindowTextsTest, MainWindowMenusTrayMenuAndCaptions) {
    window().show();  // at its fixed size: what lies right of it is never seen
    // The program's name is its title (and the tray icon's tooltip) in every language.
    EXPECT_EQ(test::listed(untranslatedTexts(window(), {"Kalvora Daily"})), "");
    // The captions of the design table, not only the menus, are in the language.
    EXPECT_EQ(window().findChild<QLabel*>("Label5(1)")->text(), "»Länge");
}

TEST_F(WindowTextsTest, InfoWindowAndCoordinatesHint) {
    const QStringList names = {"Kalvora Daily", "© 2026 Kalvora-Daily-Team",
                               "www.kalvora.example.org", "info@kalvora.example.org",
                               "© Astrodienst AG, AGPL 3"};
    EXPECT_EQ(test::listed(untranslatedTexts(window().infoWindow(), names)), "");
    // The address stays where the translation puts its placeholder.
    EXPECT_EQ(coordinatesHintText(),
              "»weitere Ortskoordinaten finden Sie unter https://www.astro.com/atlas/");
}

TEST_F(WindowTextsTest, SettingsAlertsAndDayCourseWindows) {
    EXPECT_EQ(test::listed(untranslatedTexts(window().settingsWindow())), "");
    EXPECT_EQ(test::listed(untranslatedTexts(window().alertsWindow())), "");
    // The day course's rows are the engine's texts; the window's own are its title and headers.
    frmtageslauf& dayCourse = window().dayCourseWindow();
    const QTreeWidgetItem* header = dayCourse.findChild<QTreeWidget*>()->headerItem();
    EXPECT_EQ(QStringList({dayCourse.windowTitle(), header->text(0), header->text(1)}),
              QStringList({"»Tageslauf", "»Was", "»Ortszeit"}));
    // The sky events' window: its title, headers and the kinds' boxes (the catalogue's names).
    frmhimmelsereignisse& sky = window().skyEventsWindow();
    const QTreeWidgetItem* skyHeader = sky.rows()->headerItem();
    EXPECT_EQ(
        QStringList({sky.windowTitle(), skyHeader->text(0), skyHeader->text(1), skyHeader->text(2),
                     sky.kindBox(0)->text()}),
        QStringList({"»Himmelsereignisse", "»Ortszeit", "»Art", "»Ereignis", "»Zeichenwechsel"}));
}

}  // namespace
}  // namespace kd

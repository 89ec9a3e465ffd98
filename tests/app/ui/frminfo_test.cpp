/*
 * Tests the "Info" window and the coordinates hint under a German locale. Each window test builds
 * frminfo over a shared AppState with a plain widget as main window, placed at (100, 80). The
 * window takes its place on construction: 5430 twips right of the main window, or 8820 when the
 * state says the location window is open. While shown, timer1 repeats that placement; `eventually`
 * spins the event loop until the move is seen. Geometry expectations are written in twips and
 * turned into pixels for the widget measured.
 */
#include "app/ui/frminfo.h"

#include "tests/common/test_support.h"
#include "uikit/twips.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace kd {
namespace {

// Expectations stay in twips, the unit the window's layout is given in; the pixel value depends on
// the widget's screen.
int px(int twips, const QWidget& widget) {
    return twipsToPx(twips, widget);
}

// Checks the condition before any waiting, so a condition already true returns at once. Otherwise
// it runs pending events in slices of at most 10 ms and gives up with false once more than
// timeoutMs have passed. This lets timer-driven moves happen without a fixed sleep.
bool eventually(const std::function<bool()>& condition, int timeoutMs = 2000) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

class InfoWindowTest : public testing::Test {
  protected:
    InfoWindowTest() {
        // A known origin lets placement expectations be written as this point plus an offset, for
        // example 100 + px(5430) and 80.
        mainWindow.move(100, 80);
        mainWindow.resize(300, 500);
    }

    // Declared before the windows are built, so every test's texts and formats come out German.
    test::ScopedLocale locale{test::german()};
    AppState state;
    QWidget mainWindow;
};

TEST_F(InfoWindowTest, IsAFixedWhiteToolWindowCalledInfo) {
    frminfo info(state, &mainWindow);

    EXPECT_EQ(info.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(info.size(), QSize(px(3370, info), px(4365, info)));
    EXPECT_EQ(info.minimumSize(), info.maximumSize()) << "the user cannot resize it";
    const Qt::WindowFlags flags = info.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool) << "a tool window has no task bar entry";
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(info.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(info.testAttribute(Qt::WA_QuitOnClose)) << "closing it must not end the program";
}

TEST_F(InfoWindowTest, Text2HoldsElevenCentredLinesStartingWithTheProduct) {
    frminfo info(state, &mainWindow);
    QTextEdit* text2 = info.text2();
    ASSERT_NE(text2, nullptr);
    EXPECT_EQ(text2->objectName(), QStringLiteral("Text2"));
    EXPECT_TRUE(text2->isReadOnly());
    EXPECT_EQ(text2->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(text2->geometry(), twipsRect(120, 240, 3015, 2175, info));

    const QString text = text2->toPlainText();
    EXPECT_EQ(text, frminfo::infoText());
    // Eleven breaks with a trailing one give eleven lines. split then yields twelve parts, the
    // last one empty, so lines.at(1) is the version line.
    EXPECT_EQ(text.count(QLatin1Char('\n')), 11);
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n'))) << "every line ends with a line break";
    const QStringList lines = text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.first(), QStringLiteral("Kalvora Daily"));
    EXPECT_EQ(lines.at(1), QStringLiteral("Version ") + programVersion());

    // Every block is checked, including the empty paragraph after the final break.
    for (QTextBlock block = text2->document()->begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
            << qPrintable(block.text());
    }
}

TEST_F(InfoWindowTest, VersionIsTheBuildsVersionNumber) {
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                    .match(programVersion())
                    .hasMatch())
        << qPrintable(programVersion());
}

TEST_F(InfoWindowTest, LinesNameTheMakerAndBothLicences) {
    const QString text = frminfo::infoText();
    // The maker's line carries a year; web and mail address follow.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^© 20\\d\\d "))
                    .match(frminfo::infoLines()[2])
                    .hasMatch());
    EXPECT_TRUE(text.contains(QStringLiteral("www.")));
    EXPECT_TRUE(text.contains(QLatin1Char('@')));
    // The program links the Swiss Ephemeris under its AGPL, so it is passed on under the AGPL.
    EXPECT_TRUE(text.contains(QStringLiteral("GNU AGPL")));
    EXPECT_TRUE(text.contains(QStringLiteral("Swiss Ephemeris")));
    EXPECT_TRUE(text.contains(QStringLiteral("Astrodienst")));
}

TEST_F(InfoWindowTest, EveryLineFitsTheTextBoxWithoutWrappingOrScrolling) {
    frminfo info(state, &mainWindow);
    info.show();
    QApplication::processEvents();
    QTextEdit* text2 = info.text2();
    EXPECT_EQ(text2->viewport()->width(), text2->width()) << "no scroll bar narrows the text";
    QTextDocument* document = text2->document();
    // Lays the document out at the width the user actually sees. A block then reporting more than
    // one line would mean its text wraps.
    document->setTextWidth(text2->viewport()->width());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        ASSERT_NE(block.layout(), nullptr);
        EXPECT_LE(block.layout()->lineCount(), 1) << "wraps: " << qPrintable(block.text());
    }
    // The empty paragraph after the last line break may hang below; the eleven lines may not.
    const QTextBlock last = document->lastBlock().previous();
    // lastBlock() is the empty paragraph after the eleventh line break, so its predecessor is the
    // eleventh text line.
    const QRectF lastLine = document->documentLayout()->blockBoundingRect(last);
    EXPECT_LE(lastLine.bottom(), text2->viewport()->height());
}

TEST_F(InfoWindowTest, Image1ShowsTheBannerInItsFrame) {
    frminfo info(state, &mainWindow);
    QLabel* image1 = info.image1();
    ASSERT_NE(image1, nullptr);
    EXPECT_EQ(image1->objectName(), QStringLiteral("Image1"));
    EXPECT_EQ(image1->geometry(), twipsRect(720, 2520, 1800, 510, info));
    const QPixmap banner = image1->pixmap();
    ASSERT_FALSE(banner.isNull()) << "Img/info_banner.gif missing or unreadable";
    // 1800 × 510 twips at 96 dpi: 1800 / 15 = 120 and 510 / 15 = 34 pixels.
    EXPECT_EQ(banner.size(), QSize(120, 34)) << "1800 x 510 twips at 96 dpi";
}

struct PlacementCase {
    bool locationWindowOpen;
    QPoint mainWindowAt;
    int besideTwips;
};

TEST_F(InfoWindowTest, SitsBesideTheMainWindowOrBesideTheLocationWindow) {
    // The offset depends only on whether the location window is open, not on where the main window
    // stands. At (-40, 300) the expected x is -40 + px(8820), with no clamping to the screen.
    const PlacementCase cases[] = {
        {false, {100, 80}, 5430},
        {true, {100, 80}, 8820},
        {false, {0, 0}, 5430},
        {true, {-40, 300}, 8820},  // main window partly off the left of the screen
    };
    for (const PlacementCase& c : cases) {
        mainWindow.move(c.mainWindowAt);
        state.locationWindowOpen = c.locationWindowOpen;
        frminfo info(state, &mainWindow);  // placed on load
        // The offset is converted with the main window's metrics, not the info window's.
        const QPoint expected = c.mainWindowAt + QPoint(px(c.besideTwips, mainWindow), 0);
        EXPECT_EQ(info.pos(), expected) << c.besideTwips << " twips";
        // placement() must agree with pos(), so the computed spot is what was applied.
        EXPECT_EQ(info.placement(), expected);
    }
}

TEST_F(InfoWindowTest, ShowingKeepsItsPlaceInsteadOfCentringOverTheMainWindow) {
    frminfo info(state, &mainWindow);
    info.show();
    // Lets the show and any window-manager placement settle before the position is read.
    QApplication::processEvents();
    EXPECT_EQ(info.pos(), QPoint(100 + px(5430, mainWindow), 80));
}

TEST_F(InfoWindowTest, FollowsTheMainWindowOnItsTimerWhileShown) {
    frminfo info(state, &mainWindow);
    info.show();
    EXPECT_TRUE(info.timer1()->isActive());

    // Changed after showing, so only timer1's next tick can move the window; the checks therefore
    // wait with `eventually`.
    mainWindow.move(300, 150);
    state.locationWindowOpen = true;
    EXPECT_TRUE(eventually([&] { return info.pos() == QPoint(300 + px(8820, mainWindow), 150); }))
        << info.pos().x() << "," << info.pos().y();

    state.locationWindowOpen = false;
    EXPECT_TRUE(eventually([&] { return info.pos() == QPoint(300 + px(5430, mainWindow), 150); }));
}

TEST_F(InfoWindowTest, ClosedWindowStopsFollowing) {
    frminfo info(state, &mainWindow);
    info.show();
    info.close();
    // Once closed, the window no longer repositions itself; closing must stop the timer, not
    // merely hide the window.
    EXPECT_FALSE(info.timer1()->isActive());
}

TEST_F(InfoWindowTest, WithoutMainWindowItStaysWhereItIs) {
    auto* mainWindowGone = new QWidget;
    frminfo* info = new frminfo(state, mainWindowGone);
    QPointer<frminfo> watch(info);
    delete mainWindowGone;  // takes the info window with it: the main window is its parent
    EXPECT_TRUE(watch.isNull());

    // With no main window there is nothing to sit beside. keepPlaced then leaves the position set
    // by hand, here (10, 20).
    frminfo orphan(state, nullptr);
    orphan.move(10, 20);
    orphan.keepPlaced();
    EXPECT_EQ(orphan.pos(), QPoint(10, 20));
}

// --- the coordinates hint -----------------------------------------------------------------

TEST(CoordinatesHint, PointsToAnOnlineAtlas) {
    // The hint is a fixed German prefix followed by the atlas address exactly as stored.
    EXPECT_EQ(coordinatesHintText(), QStringLiteral("weitere Ortskoordinaten finden Sie unter ") +
                                         QLatin1String(kAtlasAddress));
    // The address is checked only by its form: a valid https URL with a host and the path
    // "/atlas/".
    const QUrl atlas(QString::fromLatin1(kAtlasAddress));
    EXPECT_TRUE(atlas.isValid());
    EXPECT_EQ(atlas.scheme(), QStringLiteral("https"));
    EXPECT_FALSE(atlas.host().isEmpty());
    EXPECT_EQ(atlas.path(), QStringLiteral("/atlas/"));
}

TEST(CoordinatesHint, IsAMessageBoxWithTitleTextAndOnlyAnOkButton) {
    QWidget parent;
    QString title, text;
    QList<QMessageBox::StandardButton> buttons;
    bool seen = false;
    // The box is modal: a timer inside its event loop reads and answers it.
    QTimer answer;
    // Fires while the modal box runs its own event loop, since the test itself is blocked inside
    // showCoordinatesHint.
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            seen = true;
            // Stopping on the first visible box keeps a later tick from reading or accepting it
            // twice.
            answer.stop();
            title = box->windowTitle();
            text = box->text();
            // Each button is mapped to its standard button, so the check below requires exactly
            // one Ok and nothing else.
            for (QAbstractButton* b : box->buttons()) buttons.append(box->standardButton(b));
            // Accepting closes the box, which ends showCoordinatesHint's loop and lets the test go
            // on.
            box->accept();
        }
    });
    answer.start();
    showCoordinatesHint(&parent);  // returns once the box is answered

    // If no box ever appeared, the timer would still be running and the captured values would be
    // empty, so stop here.
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, QStringLiteral("Ortskoordinaten"));
    EXPECT_EQ(text, coordinatesHintText());
    EXPECT_EQ(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

}  // namespace
}  // namespace kd

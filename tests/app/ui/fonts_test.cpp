// With only DejaVu Sans on the system (no narrow font), every text of the main window, the
// location window and the windows of "Extras" stays whole and out of its neighbours'. Fontconfig is
// read once per process, so the check runs in a child process of this test program under a
// fontconfig that offers DejaVu Sans alone.
#include "app/ui/daily_layout.h"
#include "app/ui/frmeinstellungen.h"
#include "app/ui/frmerinnerungen.h"
#include "app/ui/frmhimmelsereignisse.h"
#include "app/ui/frminfo.h"
#include "app/ui/frmtageslauf.h"
#include "engine/pass_presenter.h"
#include "ephemeris/ayanamsas.h"
#include "ephemeris/compute_pass.h"
#include "ephemeris/house_systems.h"
#include "ephemeris/lunar_tables.h"
#include "places/ui/frmstandort.h"
#include "places/ui/places_windows.h"
#include "tests/app/daily_fixture.h"
#include "tests/common/process_run.h"
#include "timebase/ut_moment_fields.h"
#include "uikit/design_font.h"
#include "uikit/label_fitting.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>

namespace kd::test {
namespace {

// The parent sets this variable to "1" for the child it starts; OnlyDejaVuSansInside::SetUp skips
// whenever it is empty, so the six inside tests run only within that child.
const char* const kInsideVariable = "KD_TEST_ONLY_DEJAVU_SANS";
// Both faces are linked from here into the temporary font folder; if either file is absent, the
// parent test skips rather than fails.
const QString kDejaVuFolder = QStringLiteral("/usr/share/fonts/truetype/dejavu");

// Parent half of the check: it builds a private fontconfig setup in a temporary folder, reruns
// this same test program filtered to the inside suite, and judges that child only by its exit code
// and gtest's summary line.
TEST(OnlyDejaVuSans, EveryTextFitsItsLabel) {
    // Only these two faces are linked, so the child's font database has nothing else to offer.
    const QStringList faces = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    for (const QString& face : faces) {
        // A missing face ends the test as skipped before any temporary folder is made.
        if (!QFile::exists(kDejaVuFolder + '/' + face))
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
    }
    // The folder, the links and fonts.conf live until this test returns, which is after runProcess
    // has come back, so they stay in place for the whole child run.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The result of mkpath goes unchecked; if the folder were missing, the link assertions below
    // would fail.
    QDir().mkpath(dir.path() + "/fonts");
    for (const QString& face : faces) {
        // QFile::link makes symbolic links, so the font files themselves are not copied.
        ASSERT_TRUE(QFile::link(kDejaVuFolder + '/' + face, dir.path() + "/fonts/" + face));
    }
    // The configuration names only the temporary fonts folder and a cache folder beside it, so
    // fontconfig in the child finds no other fonts.
    QFile conf(dir.path() + "/fonts.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // %1 occurs twice; QString::arg fills every occurrence of the lowest placeholder, so both the
    // font folder and the cache folder get the temporary path.
    conf.write(QStringLiteral(
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                   "<fontconfig><dir>%1/fonts</dir><cachedir>%1/cache</cachedir></fontconfig>\n")
                   .arg(dir.path())
                   .toUtf8());
    // Closing flushes the configuration to disk before the child reads it through FONTCONFIG_FILE.
    conf.close();

    // The child gets FONTCONFIG_FILE for the private fonts, the inside variable so that SetUp
    // runs, and the offscreen platform so that no display is needed; its stdout and stderr are
    // merged, so failure messages from the inside tests show up in child.out.
    const ProcessRun child = runProcess(QCoreApplication::applicationFilePath(),
                                        {"--gtest_filter=OnlyDejaVuSansInside.*"},
                                        {.env = {{"FONTCONFIG_FILE", conf.fileName()},
                                                 {kInsideVariable, "1"},
                                                 {"QT_QPA_PLATFORM", "offscreen"}},
                                         .mergeChannels = true,
                                         .timeoutMs = 120000});
    // A timed-out child ends the test here, before its partial output is judged.
    ASSERT_FALSE(child.timedOut);
    const QString output = QString::fromLocal8Bit(child.out);
    EXPECT_EQ(child.exitCode, 0) << output.toStdString();
    // Six is the number of TEST_F in OnlyDejaVuSansInside; adding or removing one of them means
    // changing this count, and a test that skips inside the child does not count as passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 6 tests")) << output.toStdString();
}

// Where the label's text is drawn: its span, from the frame's top down by its lines' height.
QRect textRect(const QLabel* label) {
    // The span gives the horizontal extent of the drawn text; the height is worked out separately
    // below.
    const TextSpan span = textSpan(label);
    const QFontMetrics metrics(label->font());
    // The 100000-pixel-tall box keeps boundingRect from clipping, so it reports the full wrapped
    // height at the label's width; a label without word wrap counts as one line of the font's
    // height.
    const int height = label->wordWrap() ? metrics
                                               .boundingRect(QRect(0, 0, label->width(), 100000),
                                                             Qt::TextWordWrap, label->text())
                                               .height()
                                         : metrics.height();
    // The width is span.right minus span.left; for example, a span from 10 to 110 gives a
    // rectangle 100 wide starting at x = 10.
    return QRect(span.left, label->geometry().top(), span.right - span.left, height);
}

// Every fitted label's text inside its frame, and no two texts of one row overlapping.
void expectTextsFit(const QList<QLabel*>& labels, const QString& situation) {
    // Each label is compared with every other label, so an overlapping pair is reported twice,
    // once from each side.
    for (const QLabel* label : labels) {
        // Hidden and empty labels are left out both here and as partners below.
        if (label->isHidden() || label->text().isEmpty()) continue;
        const QRect frame = label->geometry();
        const TextSpan span = textSpan(label);
        EXPECT_GE(span.left, frame.left())
            << situation.toStdString() << ": " << label->objectName().toStdString() << " \""
            << label->text().toStdString() << "\"";
        // QRect::right() is left + width − 1, so the +1 lets text end exactly at the outer edge: a
        // frame at x = 10 with width 100 has right() = 109 and accepts span.right = 110.
        EXPECT_LE(span.right, frame.right() + 1)
            << situation.toStdString() << ": " << label->objectName().toStdString() << " \""
            << label->text().toStdString() << "\"";
        // Fitting may shrink a font, but never below kLeastReadablePoint.
        EXPECT_GE(label->font().pointSizeF(), kLeastReadablePoint)
            << label->objectName().toStdString();
        for (const QLabel* other : labels) {
            if (other == label || other->isHidden() || other->text().isEmpty()) continue;
            // Only pairs whose drawn boxes share some area go on to the horizontal check; the
            // message gives both boxes' top and height so the clash can be located.
            if (!textRect(label).intersects(textRect(other))) continue;
            const TextSpan os = textSpan(other);
            EXPECT_TRUE(span.right <= os.left || os.right <= span.left)
                << situation.toStdString() << ": \"" << label->text().toStdString()
                << "\" runs into \"" << other->text().toStdString() << "\" "
                << label->objectName().toStdString() << " " << other->objectName().toStdString()
                << " " << textRect(label).y() << "+" << textRect(label).height() << " / "
                << textRect(other).y() << "+" << textRect(other).height();
        }
    }
}

// Every control of a laid-out window gets at least the room its text asks for, lies inside the
// window, and keeps out of the other controls (a control inside a group box is not the box's
// rival).
void expectControlsFit(QWidget* window, const QString& situation) {
    // Only buttons, labels, spin boxes and group boxes count as controls; combo boxes and trees
    // are judged elsewhere or not at all.
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo is relative to the window, so controls count even when the window itself is
        // not shown.
        if (!w->isVisibleTo(window)) continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
            qobject_cast<QSpinBox*>(w) || qobject_cast<QGroupBox*>(w))
            controls << w;
    }
    // Without this, an empty list would let every check below pass.
    ASSERT_FALSE(controls.isEmpty()) << situation.toStdString();
    // Mapping into window coordinates lets controls that sit in nested containers be compared in
    // one frame.
    const auto where = [window](const QWidget* w) {
        return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    };
    for (QWidget* w : controls) {
        const std::string name = situation.toStdString() + ": " + w->metaObject()->className() +
                                 " " + w->objectName().toStdString();
        auto* label = qobject_cast<QLabel*>(w);
        // Wrapped labels must be tall enough for their text at their width; group boxes need only
        // their minimum width; every other control needs its full size-hint width and its minimum
        // height.
        if (label && label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << name << " \"" << label->text().toStdString() << "\"";
        } else if (qobject_cast<QGroupBox*>(w)) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << name;
        } else {
            EXPECT_GE(w->width(), w->sizeHint().width()) << name;
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << name;
        }
        EXPECT_GE(w->font().pointSizeF(), kLeastReadablePoint) << name;
        // contains requires the whole control to lie inside the window, not just part of it.
        EXPECT_TRUE(window->rect().contains(where(w))) << name << " lies outside the window";
        for (QWidget* other : controls) {
            // Parent and child pairs are skipped, for example a check box inside its group box;
            // two siblings inside one box are still compared with each other.
            if (other == w || other->isAncestorOf(w) || w->isAncestorOf(other)) continue;
            EXPECT_FALSE(where(w).intersects(where(other)))
                << name << " overlaps " << other->metaObject()->className() << " "
                << other->objectName().toStdString();
        }
    }
}

// The inside suite builds on DailyWindowTest, which supplies window(), state_, clock_, startLive
// and makeWindow as used by the tests below.
class OnlyDejaVuSansInside : public DailyWindowTest {
  protected:
    void SetUp() override {
        // In an ordinary run the variable is empty, so all six tests skip; only the child started
        // by EveryTextFitsItsLabel runs them.
        if (qEnvironmentVariableIsEmpty(kInsideVariable))
            GTEST_SKIP() << "runs inside OnlyDejaVuSans";
        // Beside DejaVu Sans only fontconfig's generic names, which lead to it.
        for (const QString& family : QFontDatabase::families()) {
            // Every family the database lists has to resolve to DejaVu Sans; otherwise the
            // measurements would be taken with some other font.
            ASSERT_EQ(QFontInfo(QFont(family)).family(), "DejaVu Sans") << family.toStdString();
        }
        // The design font the windows are built with has to land on DejaVu Sans as well.
        ASSERT_EQ(QFontInfo(designFont(12)).family(), "DejaVu Sans");
    }

    // The labels come from the daily design table and are looked up by name in the live window, so
    // a label added to the table is checked with no change here.
    QList<QLabel*> mainLabels() {
        QList<QLabel*> labels;
        for (const ControlDesign& design : dailyControls()) {
            if (design.kind == ControlKind::Label) {
                labels << qobject_cast<QLabel*>(window().control(design.name.toStdString()));
            }
        }
        return labels;
    }

    // The degrees, the houses and the cusps each in one font size, whatever each text needs alone.
    void expectColumnsEven(const QString& situation) {
        // The sizes are grouped by the design's column name; controls without a column name take
        // no part.
        QMap<QString, QList<double>> sizes;
        for (const ControlDesign& design : dailyControls()) {
            if (design.column.isEmpty()) continue;
            const auto* label = qobject_cast<QLabel*>(window().control(design.name.toStdString()));
            sizes[design.column] << label->font().pointSizeF();
        }
        // Exactly three column names have to occur, so a new column in the design table means
        // changing this count.
        ASSERT_EQ(sizes.size(), 3);
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            // Each size is compared with the first size of its column; EXPECT_DOUBLE_EQ allows
            // only a few ULPs of difference.
            for (double size : it.value())
                EXPECT_DOUBLE_EQ(size, it.value().first())
                    << it.key().toStdString() << " at " << situation.toStdString();
        }
    }
};

// Starts from the hamburg() record and overrides the name, the degrees and the hemispheres; both
// minute fields get 59, the largest minute value.
PlaceRecord place(const char* name, int latDeg, const char* ns, int lonDeg, const char* ew) {
    PlaceRecord p = hamburg();
    p.Name = QString::fromUtf8(name);
    p.Breite_Grad = float(latDeg);
    p.Breite_Minuten = 59;
    p.BreiteNS = QString::fromUtf8(ns);
    p.Laenge_Grad = float(lonDeg);
    p.Laenge_Minuten = 59;
    p.LaengeEW = QString::fromUtf8(ew);
    return p;
}

TEST_F(OnlyDejaVuSansInside, MainWindow) {
    const QString longName = "Frankfurt am Main-Sachsenhausen-Nord";
    for (const PlaceRecord& p :
         {place("Tokyo", 35, "N", 139, "E"), place("Sydney", 33, "S", 151, "E"),
          place("Frankfurt am Main-Sachsenhausen-Nord", 50, "N", 8, "E"),
          place("Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch", 53, "N", 4, "W")}) {
        // Each place goes through startLive and three ticks, so the location, clock and scheduler
        // labels all carry texts for that place before measuring.
        state_.currentLocation = p;
        startLive();
        window().locationMirrorTick();
        window().clockTick();
        window().schedulerTick();
        // The label keeps the full name even where it is drawn elided.
        EXPECT_EQ(text("standort"), p.Name) << "the full name stays the label's text";
        expectTextsFit(mainLabels(), p.Name);
    }
    auto* standort = qobject_cast<QLabel*>(window().control("standort"));
    // After the loop only the last place, the longest name, is still shown, so its tooltip is the
    // one checked.
    EXPECT_EQ(standort->toolTip(), "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch")
        << "elided, named in full";

    // The widest texts each label can get.
    for (const char* angle : {"29° 59' 59'' ", "00° 00' 00'' ", "28° 48' 48'' "}) {
        for (const ControlDesign& design : dailyControls()) {
            if (design.name.endsWith("grad") && design.kind == ControlKind::Label &&
                design.name != "laenge_grad" && design.name != "breite_grad") {
                window().setText(design.name.toStdString(), QString::fromUtf8(angle));
            }
        }
        // The twelve house labels haus1 to haus12 get the same angle text.
        for (int i = 1; i <= 12; ++i)
            window().setText(QStringLiteral("haus%1").arg(i).toStdString(),
                             QString::fromUtf8(angle));
        expectTextsFit(mainLabels(), QString::fromUtf8(angle));
        expectColumnsEven(QString::fromUtf8(angle));
    }
    // Thirty phase names, each paired with the longest time text the phase end can show.
    for (int step = 0; step < 30; ++step) {
        window().setText("Label7", lunarPhaseOf(step * 12 * 3600 + 1)->name);
        window().setText("labelmondphasenende", "morgen 23:59:59");
        expectTextsFit(mainLabels(), "phase " + QString::number(step));
    }
    // All 27 values of n are checked, each name beside the longest change time.
    for (int n = 0; n < 27; ++n) {
        window().setText("Label9", nakshatraOf(n * 48000 + 1)->name);
        window().setText("labelkonstellationwechsel", "28.12.2026 23:59:59");
        expectTextsFit(mainLabels(), "nakshatra " + QString::number(n));
    }
    // As at the start: the name comes while the time beside it is still blank, and the time
    // then finds its room all the same.
    for (int n = 0; n < 27; ++n) {
        // Clearing the time first repeats the start-up order, in which the name is laid out beside
        // an empty time label.
        window().setText("labelkonstellationwechsel", QString());
        window().setText("Label9", nakshatraOf(n * 48000 + 1)->name);
        window().setText("labelkonstellationwechsel", "morgen 23:59:59");
        EXPECT_EQ(qobject_cast<QLabel*>(window().control("labelkonstellationwechsel"))->text(),
                  "morgen 23:59:59")
            << "not elided beside " << nakshatraOf(n * 48000 + 1)->name.toStdString();
        expectTextsFit(mainLabels(), "start, nakshatra " + QString::number(n));
    }
    // Last, the timetable labels get their widest date-and-time texts together.
    window().setText("LabelNowT", "28.12.2026 23:59:59");
    window().setText("labelmondwechsel", "28.12.2026 23:59:59");
    window().setText("labelgmt", "GMT 28.12.2026 23:59:59");
    expectTextsFit(mainLabels(), "timetable");
}

// Every system's name under the cusps, whole; every name in the settings window's lists, whole.
TEST_F(OnlyDejaVuSansInside, SettingsWindowAndHouseSystemNames) {
    startLive();
    window().clockTick();
    window().schedulerTick();
    auto* system = qobject_cast<QLabel*>(window().control("haussystem"));
    ASSERT_NE(system, nullptr);
    // Each offered house system's display name is set and must stay unelided under the cusps.
    for (const HouseSystemInfo& info : offeredHouseSystems()) {
        const QString name = houseSystemDisplayName(info.letter);
        window().setText("haussystem", name);
        EXPECT_EQ(system->text(), name) << "not elided: " << name.toStdString();
        expectTextsFit(mainLabels(), name);
    }
    // The Ascendant and the MC on their line under the system's name, at their widest.
    auto* angles = qobject_cast<QLabel*>(window().control("hausachsen"));
    ASSERT_NE(angles, nullptr);
    // fromUtf8 is needed because of the degree sign and the zodiac glyph in the text.
    const QString widest = QString::fromUtf8("AC 29°♒59'  MC 29°♒59'");
    window().setText("hausachsen", widest);
    EXPECT_EQ(angles->text(), widest) << "not elided";
    // QRect::bottom() is one pixel above the next row's top, so labels that touch still pass.
    EXPECT_LE(system->geometry().bottom(), angles->geometry().top());
    expectTextsFit(mainLabels(), widest);
    // Whole-sign houses: the rows of the angles show their numbers, whole, where the angles'
    // names stood; the equal houses after them give the names back.
    PassPresenter presenter(window());
    // The lambda computes a pass at fixed coordinates with the given house-system letter and hands
    // the result to the presenter; an ASSERT inside it returns only from the lambda.
    const auto pass = [&](char system) {
        const PassOutcome outcome = computePass(utMomentOf(2026, 12, 16, 12, 34, 56),
                                                {.houseSystem = system}, GeoPosition{53.55, 9.99});
        ASSERT_TRUE(outcome.computed());
        presenter.showHouses(*outcome.result);
    };
    // 'W' gives the whole-sign case that the comment above describes.
    pass('W');
    const auto shown = [&](const char* name) {
        return qobject_cast<QLabel*>(window().control(name));
    };
    for (const auto& [number, angle] :
         {std::pair{"hausnummer1", "Label6"}, std::pair{"hausnummer4", "Label11"},
          std::pair{"hausnummer7", "Label14"}, std::pair{"hausnummer10", "Label17"}}) {
        EXPECT_FALSE(shown(number)->isHidden()) << number;
        EXPECT_TRUE(shown(angle)->isHidden()) << angle;
        // mid(10) removes the ten letters of "hausnummer", so "hausnummer10" is expected to read
        // "10" and "hausnummer1" to read "1".
        EXPECT_EQ(shown(number)->text(), QString::fromLatin1(number).mid(10)) << "not elided";
    }
    expectTextsFit(mainLabels(), QStringLiteral("whole sign"));
    // 'E' then gives the equal houses.
    pass('E');
    EXPECT_EQ(shown("Label6")->text(), QStringLiteral("AC"));
    EXPECT_FALSE(shown("Label6")->isHidden());
    // With equal houses the number label of house 1 is hidden again, while the one for house 10
    // stays visible and reads "10".
    EXPECT_TRUE(shown("hausnummer1")->isHidden());
    EXPECT_EQ(shown("hausnummer10")->text(), QStringLiteral("10"));
    EXPECT_FALSE(shown("hausnummer10")->isHidden());
    expectTextsFit(mainLabels(), QStringLiteral("equal houses"));

    // The settings window is opened through its menu action and found by object name;
    // processEvents lets it lay out before it is measured.
    window().menus().mnueinstellungen->trigger();
    auto* settings = window().findChild<frmeinstellungen*>(QStringLiteral("frmeinstellungen"));
    ASSERT_NE(settings, nullptr);
    QCoreApplication::processEvents();
    for (QComboBox* list : {settings->houseSystems(), settings->ayanamsas()}) {
        // The edit field's rectangle is taken as for a non-editable list, and each item's text
        // advance must fit inside it.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i) {
            const int needed = list->fontMetrics().horizontalAdvance(list->itemText(i));
            EXPECT_LE(needed, field.width()) << list->itemText(i).toStdString();
        }
        // Besides the items, the list itself must end inside the settings window.
        EXPECT_LE(list->geometry().right(), settings->width()) << "inside the window";
    }

    // The info window names the choice, whole, whichever it is.
    frminfo& info = window().infoWindow();
    // Every pair of house system and ayanamsa is shown in turn, and the wrapped label must be tall
    // enough for each one.
    QLabel* calculation = info.calculationLabel();
    EXPECT_LE(calculation->geometry().bottom(), info.height());
    for (const HouseSystemInfo& system : offeredHouseSystems()) {
        for (const AyanamsaInfo& ayanamsa : offeredAyanamsas()) {
            info.showCalculationOptions(
                {.houseSystem = system.letter, .ayanamsa = ayanamsa.number});
            EXPECT_LE(calculation->heightForWidth(calculation->width()), calculation->height())
                << calculation->text().toStdString();
        }
    }
}

// The day's list on a normal Hamburg day (the hours' and the changes' longest names) and in the
// polar night at Tromsø (the Sun's and the hours' "none" texts): every row whole, no sideways
// scrolling, the heading whole.
TEST_F(OnlyDejaVuSansInside, DayCourseWindow) {
    startLive();
    state_.location = {53.55, 9.99};
    window().menus().mnutageslauf->trigger();
    frmtageslauf& course = window().dayCourseWindow();
    struct Day {
        double local;
        double lat, lon;
        const char* expected;
    };
    // Three cases: a Hamburg afternoon expecting an hour of the day, a Tromsø day expecting the
    // no-sunrise text, and a Hamburg morning expecting an hour of the night.
    for (const Day& day : {Day{makeDateValue(2026, 3, 15, 14, 30, 5), 53.55, 9.99, "Tagstunde"},
                           Day{makeDateValue(2026, 12, 16, 12, 0, 0), 69.65, 18.96,
                               "Die Sonne geht heute nicht auf"},
                           Day{makeDateValue(2026, 6, 21, 9, 0, 0), 53.55, 9.99, "Nachtstunde"}}) {
        clock_.set(day.local);
        state_.location = {day.lat, day.lon};
        course.look();
        QCoreApplication::processEvents();
        // Only the heading's first line is used to name the case in failure messages.
        const QString situation = course.heading()->text().section(QLatin1Char('\n'), 0, 0);
        QTreeWidget* rows = course.rows();
        QStringList texts;
        // Each row becomes "column 0 | column 1" so the expected text can be searched across both
        // columns.
        for (int i = 0; i < rows->topLevelItemCount(); ++i)
            texts << rows->topLevelItem(i)->text(0) + QStringLiteral(" | ") +
                         rows->topLevelItem(i)->text(1);
        // filter matches substrings, case-sensitively by default.
        EXPECT_FALSE(texts.filter(QString::fromUtf8(day.expected)).isEmpty())
            << texts.join(QLatin1Char('\n')).toStdString();

        // A scroll-bar maximum of 0 means there is nothing to scroll sideways.
        EXPECT_EQ(rows->horizontalScrollBar()->maximum(), 0) << situation.toStdString();
        // The header's total length, the sum of its sections, must fit in the viewport.
        EXPECT_LE(rows->header()->length(), rows->viewport()->width()) << situation.toStdString();
        for (int c = 0; c < rows->columnCount(); ++c) {
            // Each column must be at least as wide as its heading needs.
            EXPECT_GE(rows->columnWidth(c), rows->header()->sectionSizeHint(c))
                << situation.toStdString() << " heading " << c;
            for (int i = 0; i < rows->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = rows->topLevelItem(i);
                const QRect cell = rows->visualRect(rows->indexFromItem(item, c));
                // The delegate's own measure of the cell: its text in its font, with margins.
                QStyleOptionViewItem option;
                option.initFrom(rows->viewport());
                const QModelIndex index = rows->indexFromItem(item, c);
                const int needed = rows->itemDelegate()->sizeHint(option, index).width();
                EXPECT_LE(needed, cell.width())
                    << situation.toStdString() << " \"" << item->text(c).toStdString() << "\"";
                // Each cell must be at least one line of its item's font tall.
                EXPECT_GE(cell.height(), QFontMetrics(item->font(c)).height())
                    << item->text(c).toStdString();
            }
        }
        QLabel* heading = course.heading();
        EXPECT_LE(heading->heightForWidth(heading->width()), heading->height())
            << heading->text().toStdString();
        // The day's picture: whole in height, and its note (the polar night's) whole in the rows
        // it stands over.
        const DayBandPicture& picture = *course.picture();
        EXPECT_GE(picture.height(), picture.minimumSizeHint().height()) << situation.toStdString();
        // The note is measured centred and wrapped over the union of the planetary-hours and
        // abhijit rows, inset 6 pixels on each side, and must fit inside that area.
        const QRect rowsArea = picture.rowRect(DayBandRow::planetaryHours)
                                   .united(picture.rowRect(DayBandRow::abhijit))
                                   .adjusted(6, 0, -6, 0);
        const QRect note =
            QFontMetrics(picture.font())
                .boundingRect(rowsArea, Qt::AlignCenter | Qt::TextWordWrap, picture.band().note);
        EXPECT_TRUE(rowsArea.contains(note)) << picture.band().note.toStdString();
        // The window's frame must be no wider than the screen's available width.
        EXPECT_LE(course.frameGeometry().width(), course.screen()->availableGeometry().width())
            << situation.toStdString();
    }
}

// The sky events of a year at Hamburg (the longest eclipse texts, a maximum below the horizon)
// and at Sydney, in German and in English: every cell whole without sideways scrolling, the
// heading, the eclipse and the kinds' boxes whole and apart, the window on the screen.
TEST_F(OnlyDejaVuSansInside, SkyEventsWindow) {
    // The German texts first, then English through a translator loaded from the translations
    // folder beside the program.
    for (const bool english : {false, true}) {
        QTranslator translator;
        if (english) {
            ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                        QStringLiteral("/translations/kalvora-daily_en.qm")));
            QCoreApplication::installTranslator(&translator);
        }
        // makeWindow runs after the translator is installed, so each language pass starts from a
        // window built under it.
        makeWindow();
        startLive();
        state_.location = {53.55, 10.0};
        window().menus().mnuhimmelsereignisse->trigger();
        frmhimmelsereignisse& sky = window().skyEventsWindow();
        struct Moment {
            double local;
            double lat, lon;
        };
        // One moment at Hamburg and one at Sydney, each with its own clock time and coordinates.
        for (const Moment& m : {Moment{makeDateValue(2028, 2, 1, 12, 0, 0), 53.55, 10.0},
                                Moment{makeDateValue(2027, 8, 1, 12, 0, 0), -33.87, 151.21}}) {
            clock_.set(m.local);
            state_.location = {m.lat, m.lon};
            sky.look();
            QCoreApplication::processEvents();
            const QString situation =
                (english ? QStringLiteral("en ") : QStringLiteral("de ")) + sky.heading()->text();
            QTreeWidget* rows = sky.rows();
            // At least one row is required, or the cell checks below would pass vacuously.
            ASSERT_GT(rows->topLevelItemCount(), 0) << situation.toStdString();
            EXPECT_EQ(rows->horizontalScrollBar()->maximum(), 0) << situation.toStdString();
            for (int c = 0; c < rows->columnCount(); ++c) {
                for (int i = 0; i < rows->topLevelItemCount(); ++i) {
                    const QModelIndex index = rows->indexFromItem(rows->topLevelItem(i), c);
                    QStyleOptionViewItem option;
                    option.initFrom(rows->viewport());
                    // The delegate's size hint for each cell must fit within the cell's visible
                    // rectangle.
                    EXPECT_LE(rows->itemDelegate()->sizeHint(option, index).width(),
                              rows->visualRect(index).width())
                        << situation.toStdString() << " | "
                        << rows->topLevelItem(i)->text(c).toStdString();
                }
            }
            expectControlsFit(&sky, situation);
            EXPECT_LE(sky.frameGeometry().width(), sky.screen()->availableGeometry().width())
                << situation.toStdString();
        }
        // The info window's line of the next eclipse, at its longest (a lunar eclipse seen from
        // its visible start), whole below the calculation's names.
        state_.location = {53.55, 10.0};
        clock_.set(makeDateValue(2028, 2, 1, 12, 0, 0));
        window().menus().mnuinfo->trigger();
        frminfo& info = window().infoWindow();
        QLabel* eclipse = info.eclipseLabel();
        // Either date spelling is accepted: the German day.month.year form or the English
        // month/day/year form.
        EXPECT_TRUE(eclipse->text().contains(QStringLiteral("06.07.2028")) ||
                    eclipse->text().contains(QStringLiteral("7/6/2028")))
            << eclipse->text().toStdString();
        EXPECT_LE(eclipse->heightForWidth(eclipse->width()), eclipse->height())
            << eclipse->text().toStdString();
        EXPECT_LE(eclipse->geometry().bottom(), info.height());
        // The eclipse line must start below the calculation label.
        EXPECT_GE(eclipse->geometry().top(), info.calculationLabel()->geometry().bottom());
        // The info window is closed before the next language pass.
        info.close();
        // The translator is removed before it is destroyed at the end of this iteration.
        if (english) QCoreApplication::removeTranslator(&translator);
    }
}

// Every kind's choice, the lead time with its longest value, the autostart choice and the
// buttons: whole, inside the window, apart.
TEST_F(OnlyDejaVuSansInside, AlertsWindow) {
    startLive();
    window().menus().mnuerinnerungen->trigger();
    frmerinnerungen& alerts = window().alertsWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(alerts.isVisible());
    // The lead time is tried at its smallest value and at its longest, with the layout run through
    // processEvents before each check.
    for (const int minutes : {0, 1440}) {
        alerts.leadBox()->setValue(minutes);
        QCoreApplication::processEvents();
        expectControlsFit(&alerts, QStringLiteral("Erinnerungen, %1 Minuten").arg(minutes));
    }
    // The alerts window's frame must fit within the screen's available width.
    EXPECT_LE(alerts.frameGeometry().width(), alerts.screen()->availableGeometry().width());
}

TEST_F(OnlyDejaVuSansInside, LocationWindow) {
    // Both the location window and the places browser are opened through placesWindows, and each
    // of their labels is checked; hidden or empty labels are skipped by expectTextsFit.
    frmstandort* location = window().placesWindows().openLocationWindow();
    ASSERT_NE(location, nullptr);
    expectTextsFit(location->findChildren<QLabel*>(), "Standort");
    frmorte* browser = window().placesWindows().openPlacesBrowser();
    ASSERT_NE(browser, nullptr);
    expectTextsFit(browser->findChildren<QLabel*>(), "Ortedatenbank");
}

}  // namespace
}  // namespace kd::test

#include "timebase/ui/frmtimetable.h"

#include "timebase/ut_moment_fields.h"
#include "uikit/design_font.h"
#include "uikit/tool_window.h"
#include "uikit/twips.h"

#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <string_view>

namespace kd {
namespace {

constexpr int kWidthTwips = 3370;
constexpr int kHeightTwips = 3650;
// Left edge relative to the main window's: beside the location window while it is open,
// else right beside the main window.
constexpr int kBesideLocationWindowTwips = 8820;
constexpr int kBesideMainWindowTwips = 5430;

// The main window's labels of the next lunar events; the searches do not run outside live
// mode, so their texts would be stale while the timetable drives the time.
constexpr std::array<std::string_view, 3> kEventLabels = {"labelmondphasenende", "labelmondwechsel",
                                                          "labelkonstellationwechsel"};

// Plain functions rather than member-function pointers: a call through a member-function
// pointer into another library trips the vptr check of GCC's UndefinedBehaviorSanitizer.
using Step = void (*)(ChosenTime&);

struct UnitRow {
    const char* name;     // object names are name + "minus" / "null" / "plus"
    const char* caption;  // of the reset button, the source of its translation
    Step back;
    Step forward;
    TimeUnit offsetUnit;
};

constexpr std::array<UnitRow, 6> kUnits = {{
    {"jahr", QT_TRANSLATE_NOOP("kd::frmtimetable", "Jahr"), [](ChosenTime& c) { c.zurückJahr(); },
     [](ChosenTime& c) { c.vorJahr(); }, TimeUnit::Year},
    {"monat", QT_TRANSLATE_NOOP("kd::frmtimetable", "Monat"),
     [](ChosenTime& c) { c.zurückMonat(); }, [](ChosenTime& c) { c.vorMonat(); }, TimeUnit::Month},
    {"tag", QT_TRANSLATE_NOOP("kd::frmtimetable", "Tag"), [](ChosenTime& c) { c.zurückTag(); },
     [](ChosenTime& c) { c.vorTag(); }, TimeUnit::Day},
    {"stunde", QT_TRANSLATE_NOOP("kd::frmtimetable", "Stunde"),
     [](ChosenTime& c) { c.zurückStunde(); }, [](ChosenTime& c) { c.vorStunde(); }, TimeUnit::Hour},
    {"minute", QT_TRANSLATE_NOOP("kd::frmtimetable", "Minute"),
     [](ChosenTime& c) { c.zurückMinute(); }, [](ChosenTime& c) { c.vorMinute(); },
     TimeUnit::Minute},
    {"sekunde", QT_TRANSLATE_NOOP("kd::frmtimetable", "Sekunde"),
     [](ChosenTime& c) { c.zurückSekunde(); }, [](ChosenTime& c) { c.vorSekunde(); },
     TimeUnit::Second},
}};

constexpr int kFirstRowTop = 600;
constexpr int kRowSpacing = 360;
constexpr int kButtonHeight = 325;

QLabel* makeLabel(QWidget* window, const char* name, QRect rect, const QFont& font) {
    auto* label = new QLabel(window);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    return label;
}

QPushButton* makeButton(QWidget* window, const QString& name, const QString& caption, QRect rect) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

frmtimetable::frmtimetable(AppState& state, ChosenTime& chosen, Weekday& weekday,
                           std::function<bool()> recalculate, DailyDisplay& mainDisplay,
                           QWidget* mainWindow, QWidget* parent)
    : QWidget(parent, kToolWindowFlags),
      state_(state),
      chosen_(chosen),
      weekday_(weekday),
      recalculate_(std::move(recalculate)),
      mainDisplay_(mainDisplay),
      mainWindow_(mainWindow) {
    setUpToolWindow(*this, QStringLiteral("frmtimetable"), tr("TimeTable"), ToolBackground::White);

    buildControls();
    connectButtons();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kTickMs);
    connect(timer1_, &QTimer::timeout, this, &frmtimetable::onTimer1);
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(kTickMs);
    connect(timer2_, &QTimer::timeout, this, &frmtimetable::onTimer2);
}

frmtimetable::~frmtimetable() = default;

void frmtimetable::buildControls() {
    label1_ = makeLabel(this, "Label1", twipsRect(0, 0, 3375, 375, *this), designFont(12, true));
    label2_ =
        makeLabel(this, "Label2", twipsRect(0, 315, 3375, 255, *this), designFont(9.75, false));
    QPalette grey = label2_->palette();
    grey.setColor(QPalette::WindowText, QColor(192, 192, 192));
    label2_->setPalette(grey);

    for (int row = 0; row < int(kUnits.size()); ++row) {
        const UnitRow& unit = kUnits[row];
        const int top = kFirstRowTop + row * kRowSpacing;
        const QString name = QLatin1String(unit.name);
        makeButton(this, name + QLatin1String("minus"), QStringLiteral("-"),
                   twipsRect(600, top, 375, kButtonHeight, *this));
        makeButton(this, name + QLatin1String("null"), tr(unit.caption),
                   twipsRect(1080, top, 1215, kButtonHeight, *this));
        makeButton(this, name + QLatin1String("plus"), QStringLiteral("+"),
                   twipsRect(2400, top, 375, kButtonHeight, *this));
    }
    makeButton(this, QStringLiteral("allesnull"), QStringLiteral(" 0"),
               twipsRect(1080, 2760, 1215, kButtonHeight, *this));
}

void frmtimetable::connectButtons() {
    auto button = [this](const QString& name) {
        return findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
    };
    for (const UnitRow& unit : kUnits) {
        const QString name = QLatin1String(unit.name);
        connect(button(name + QLatin1String("minus")), &QPushButton::clicked, this,
                [this, unit] { step([this, unit] { unit.back(chosen_); }); });
        connect(button(name + QLatin1String("plus")), &QPushButton::clicked, this,
                [this, unit] { step([this, unit] { unit.forward(chosen_); }); });
        connect(button(name + QLatin1String("null")), &QPushButton::clicked, this, [this, unit] {
            step([this, unit] {
                state_.offsets.of(unit.offsetUnit) = 0;
                chosen_.gmtPre();
            });
        });
    }
    connect(button(QStringLiteral("allesnull")), &QPushButton::clicked, this, [this] {
        step([this] {
            chosen_.voralleaufnull();
            chosen_.gmtPre();
        });
    });
}

// One button: the change of the chosen moment, then the weekday, the whole calculation, and the
// labels at once rather than at the next tick. A moment the calculation cannot show (outside the
// ephemeris files) is not stepped to: the offsets go back to where they were.
void frmtimetable::step(const std::function<void()>& change) {
    const TimeOffsets before = state_.offsets;
    change();
    weekday_.wochentagber();
    if (!recalculate_()) {
        state_.offsets = before;
        chosen_.gmtPre();
        weekday_.wochentagber();
    }
    onTimer1();
}

void frmtimetable::open() {
    if (loaded_) {
        chosen_.gmtPre();
        show();
        raise();
        activateWindow();
        return;
    }
    // Still counted as closed here, so the base moment becomes the present.
    chosen_.voralleaufnull();
    chosen_.gmtPre();
    load();
}

void frmtimetable::load() {
    state_.timetableOpen = true;  // freezes the base moment
    state_.liveMode = false;
    chosen_.voralleaufnull();
    setFixedSize(twipsToPx(kWidthTwips, *this), twipsToPx(kHeightTwips, *this));
    loaded_ = true;
    onTimer2();
    for (std::string_view label : kEventLabels) mainDisplay_.setVisible(label, false);

    captions_.invalidate();
    onTimer1();
    show();
    timer1_->start();
    timer2_->start();
}

void frmtimetable::unload() {
    if (!loaded_) return;
    leave();
    hide();
}

void frmtimetable::closeEvent(QCloseEvent* event) {
    if (loaded_) leave();
    event->accept();
}

void frmtimetable::leave() {
    // Stopped first: a late tick would take the main window out of live mode again.
    timer1_->stop();
    timer2_->stop();
    loaded_ = false;
    state_.timetableOpen = false;
    state_.liveMode = true;
    mainDisplay_.setForeColor("LabelNowT", kRgbBlack);
    for (std::string_view label : kEventLabels) mainDisplay_.setVisible(label, true);
    state_.calcStep = 0;  // the scheduler starts over: a pass for now, then the three searches
}

void frmtimetable::onTimer1() {
    state_.liveMode = false;
    if (captions_.update(state_.chosenLocalSecond, utDateValueOf(state_.chosenUtc))) {
        label1_->setText(captions_.localText());
        label2_->setText(captions_.utcText());
    }
}

void frmtimetable::onTimer2() {
    if (!mainWindow_) return;
    const int besideTwips =
        state_.locationWindowOpen ? kBesideLocationWindowTwips : kBesideMainWindowTwips;
    const QPoint target = mainWindow_->pos() + QPoint(twipsToPx(besideTwips, *this), 0);
    if (pos() != target) move(target);
}

}  // namespace kd

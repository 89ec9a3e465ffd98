#include "app/ui/frmdaily.h"

#include "app/settings/settings_file.h"
#include "app/ui/daily_layout.h"
#include "app/ui/daily_tray.h"
#include "app/ui/frmeinstellungen.h"
#include "app/ui/frminfo.h"
#include "app/ui/picture_names.h"
#include "base/program_folder.h"
#include "engine/coordinate_text.h"
#include "ephemeris/swe_api.h"
#include "places/ui/places_windows.h"
#include "timebase/ui/frmtimetable.h"
#include "uikit/design_font.h"
#include "uikit/label_fitting.h"
#include "uikit/label_repaint.h"
#include "uikit/plain_text.h"
#include "uikit/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>

#include <array>
#include <utility>

namespace kd {
namespace {

static_assert(PassesOnClockTicks::kTicksPerPass * 1000 == Scheduler::kSteadyIntervalMs,
              "the clock ticks once a second");

QColor colorOf(quint32 rgb) {
    return QColor::fromRgb(0xFF000000u | rgb);
}

// The white design surface with the window's grey lines; the controls sit on it.
class DesignSurface : public QWidget {
  public:
    explicit DesignSurface(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("DesignSurface"));
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
        setAutoFillBackground(true);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setPen(QPen(colorOf(kLineColor), 1));
        const TwipsScale s(*this);
        for (const LineDesign& line : dailyLines()) {
            const QPoint from = s.point(line.x1, line.y1);
            const QPoint to = s.point(line.x2, line.y2);
            // The clock's second repaints a few labels only; lines elsewhere would be drawn
            // and clipped away.
            if (!event->region().intersects(QRect(from, to).normalized().adjusted(-1, -1, 1, 1)))
                continue;
            painter.drawLine(from, to);
        }
    }
};

// Marks a handler as running for as long as it lives.
class Running {
  public:
    explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
    ~Running() { flag_ = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

  private:
    bool& flag_;
};

}  // namespace

frmdaily::frmdaily(AppState& state, const Clock& clock, const ZoneSource& zone,
                   const DailyEngine::SearchesFactory& makeSearches, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      state_(state),
      settingsStore_(settingsFilePath()),
      widgets_(controls_, pictures_, [this](const QString& text) { showMessage(text); }),
      held_(widgets_) {
    pictures_.setParent(this);
    setObjectName(QStringLiteral("frmdaily"));
    setWindowTitle(QStringLiteral("Kalvora Daily"));
    setWindowIcon(QIcon(programPath(QStringLiteral("Img/") +
                                    QLatin1String(kProgramIcon.data(), kProgramIcon.size()))));
    setFont(defaultDesignFont());
    // The window's outer size includes the menu bar.
    menus_ = buildDailyMenus(*menuBar());
    buildControls();
    engine_ = std::make_unique<DailyEngine>(state, clock, zone, *this, makeSearches);
    // The choice kept from the last run; what the file holds that cannot be used is said once,
    // at load, and the file stays as it is.
    engine_->setUserSettings(settingsStore_.value());
    settingsProblems_ = settingsStore_.reading().problemTexts();
    settingsStore_.follow([this](const UserSettings& settings) { followSettings(settings); });
    tray_ = new DailyTray(*this, *menus_.mnBar,
                          std::make_unique<SystemTrayIcon>(programTrayIcon(), windowTitle()));
    setTrayRemoval([this] { tray_->removeIcon(); });
    connectMenus();

    // Each timer belongs to the window (the names let tools find them).
    const std::array<std::pair<QTimer*, const char*>, 4> timers = {{
        {&timer1_, "Timer1"},
        {&timer2_, "Timer2"},
        {&timer3_, "Timer3"},
        {&timer4_, "Timer4"},
    }};
    for (const auto& [timer, name] : timers) {
        timer->setParent(this);
        timer->setObjectName(QString::fromLatin1(name));
    }
    timer1_.setSingleShot(true);
    timer1_.setTimerType(Qt::PreciseTimer);
    timer2_.setInterval(Scheduler::kStartupIntervalMs);
    timer3_.setInterval(kLocationWindowCloseMs);
    timer4_.setInterval(kLocationMirrorMs);
    connect(&timer1_, &QTimer::timeout, this, &frmdaily::clockTick);
    connect(&timer2_, &QTimer::timeout, this, &frmdaily::schedulerTick);
    connect(&timer3_, &QTimer::timeout, this, &frmdaily::locationCloseTick);
    connect(&timer4_, &QTimer::timeout, this, &frmdaily::locationMirrorTick);
}

frmdaily::~frmdaily() {
    // Stop ticking before the parts the timers drive go away.
    timer1_.stop();
    timer2_.stop();
    timer3_.stop();
    timer4_.stop();
    timetable_.reset();
    places_.reset();
}

void frmdaily::buildControls() {
    auto* surface = new DesignSurface(this);
    setCentralWidget(surface);
    const TwipsScale s(*this);
    for (const ControlDesign& design : dailyControls()) {
        QWidget* widget = nullptr;
        switch (design.kind) {
            case ControlKind::Label: {
                auto* label = new QLabel(surface);
                label->setTextFormat(Qt::PlainText);  // place names are shown as they are
                label->setText(shownText(design));
                label->setAlignment(design.align | Qt::AlignTop);
                label->setWordWrap(design.wordWrap);
                widget = label;
                break;
            }
            case ControlKind::Picture:
            case ControlKind::StretchedPicture:
            case ControlKind::FixedPicture: {
                auto* label = new QLabel(surface);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                label->setScaledContents(design.kind == ControlKind::StretchedPicture);
                if (design.kind == ControlKind::FixedPicture) {
                    label->setPixmap(
                        pictures_.picture(programPath(QStringLiteral("Img/") + design.text)));
                }
                widget = label;
                break;
            }
            case ControlKind::TextBox: {
                auto* box = new QLineEdit(design.text, surface);
                box->setFocusPolicy(Qt::NoFocus);
                box->setAttribute(Qt::WA_TransparentForMouseEvents);
                widget = box;
                break;
            }
            case ControlKind::CheckBox: {
                auto* box = new QCheckBox(shownText(design), surface);
                box->setChecked(false);
                box->setFocusPolicy(Qt::NoFocus);
                box->setAttribute(Qt::WA_TransparentForMouseEvents);
                widget = box;
                break;
            }
        }
        widget->setFont(designFont(design.pointSize, design.bold));
        if (design.color != 0) setForeground(widget, design.color);
        widget->setGeometry(s.rect(design.left, design.top, design.width, design.height));
        if (design.hidden) widget->hide();
        if (design.kind != ControlKind::Label) {
            if (auto* picture = qobject_cast<QLabel*>(widget)) maskTextsUnderPicture(picture);
        }
        addControl(design.name, widget);
    }
    QList<QLabel*> texts;
    QMap<QString, QList<QLabel*>> columns;
    for (const ControlDesign& design : dailyControls()) {
        if (design.kind != ControlKind::Label) continue;
        auto* label = qobject_cast<QLabel*>(control(design.name.toStdString()));
        texts << label;
        if (!design.column.isEmpty()) columns[design.column] << label;
    }
    for (QLabel* label : std::as_const(texts)) keepRepaintsOffLowerNeighbours(label);
    startLabelFitting(texts);
    for (const QList<QLabel*>& column : std::as_const(columns)) startLabelColumn(column);
}

void frmdaily::addControl(const QString& name, QWidget* widget) {
    widget->setObjectName(name);
    controls_.insert(name, widget);
}

void frmdaily::load() {
    state_.placesDbFile = QStringLiteral("de_welt.db");
    // Moved before the platform window exists, the position is that of the frame, which the
    // window manager adds later; a frame the platform knows at once is counted in the size.
    move(TwipsScale(*this).point(kLeftTwips, kTopTwips));
    create();
    fitOuterSize();
    placesWindows().openLocationWindowMinimised();  // it loads the current location
    state_.liveMode = true;
    state_.calcStep = 0;
    timer1_.start(0);
    timer3_.start();
    timer4_.start();
    tray_->timer5().start();
    for (const QString& problem : std::exchange(settingsProblems_, {})) showMessage(problem);
}

// --- Timers ---

void frmdaily::clockTick() {
    engine_->clockTick().tick();
    bool passDue = false;
    if (passesByClock_ && !engine_->scheduler().steadyLive()) {
        // The timetable took over or the scheduler starts over: its own timer runs the steps.
        passesByClock_ = false;
    } else if (passesByClock_) {
        passDue = clockPasses_.tick();
    } else if (engine_->scheduler().steadyLive() && timer2_.isActive() &&
               timer2_.interval() == Scheduler::kSteadyIntervalMs) {
        clockPasses_.start(timer2_.remainingTime());
        timer2_.stop();
        passesByClock_ = true;
    }
    enableScheduler();
    armClock();
    // Once the location mirror has handed over, the clock's tick mirrors, and a places window
    // that opens gets the fast mirror back within a second.
    if (mirrorByClock_ && !unloaded_) {
        if (placesWindowOpen()) {
            mirrorByClock_ = false;
            timer4_.start();
        }
        locationMirrorTick();
    }
    // The pass in the same tick as the clock's labels: both are painted and sent together. Last,
    // with the clock armed already: a message box of the pass runs a nested event loop, in which
    // the clock goes on.
    if (passDue) schedulerTick();
}

bool frmdaily::placesWindowOpen() const {
    if (!places_) return false;
    return places_->locationWindow() || places_->placesBrowser() || places_->databaseChooser();
}

void frmdaily::refreshClock() {
    timer1_.stop();
    clockTick();
}

void frmdaily::armClock() {
    if (unloaded_) return;
    const int delay =
        state_.liveMode ? engine_->clock().msToNextShownSecond() + kClockLagMs : kTimetableClockMs;
    timer1_.start(delay);
}

void frmdaily::enableScheduler() {
    // Enabling a running scheduler must not restart its countdown (QTimer::start would).
    if (!unloaded_ && !passesByClock_ && !timer2_.isActive()) timer2_.start();
}

void frmdaily::schedulerTick() {
    // A message box inside a pass or search runs a nested event loop; the scheduler's own next
    // tick must wait until the step it started has finished.
    if (inScheduler_) return;
    const Running running(inScheduler_);
    // While the clock rests the pass takes its moment from the clock itself; the labels it
    // writes wait for the window to be seen.
    if (clockResting_ && state_.liveMode) engine_->clockTick().tick();
    const int interval = engine_->scheduler().tick(timer2_.interval());
    if (interval != timer2_.interval()) timer2_.setInterval(interval);
}

void frmdaily::locationCloseTick() {
    placesWindows().unloadLocationWindow();
    timer3_.stop();
}

void frmdaily::locationMirrorTick() {
    // The window manager frames the window some time after it is shown, without a move event
    // on every platform: the outer size follows within a tick.
    fitOuterSize();
    // A location that moves, or becomes unusable (or usable again), changes the houses.
    if (engine_->mirror().tick()) locationMoved_ = true;
    // A new location shows its houses at once instead of at the next pass, up to three seconds
    // later (at start the first pass runs before the location has arrived).
    if (locationMoved_) {
        locationMoved_ = false;
        if (engine_->pass().last() && !inScheduler_)
            engine_->pass().haeuserber(engine_->options(), housePlaceOf(state_));
        emit placeChanged();
    }
    // Only the places windows move the location, and only an unframed window needs its size
    // looked at again: without either, ten wake-ups a second would be for nothing, and the
    // clock's tick does the mirror's work once a second. A frame that comes after the watch
    // still moves the window, at its Move event or the clock's next tick.
    const bool watchingForFrame =
        awaitingFrame_ && timer4_.isActive() && ++frameWatchTicks_ <= kFrameWatchTicks;
    if (timer4_.isActive() && !watchingForFrame && !placesWindowOpen()) {
        timer4_.stop();
        mirrorByClock_ = true;
    }
}

// --- Other windows ---

frmtimetable& frmdaily::timetableWindow() {
    if (!timetable_) {
        timetable_.emplace(
            state_, engine_->chosenTime(), engine_->weekday(),
            [this] { return engine_->pass().berechnen(engine_->options(), housePlaceOf(state_)); },
            *this, this);
    }
    return *timetable_;
}

PlacesWindows& frmdaily::placesWindows() {
    if (!places_) places_.emplace(state_, this, placesMessages_);
    return *places_;
}

void frmdaily::openTimetable() {
    timetableWindow().open();
    refreshClock();
}

void frmdaily::setPlacesMessages(UserMessages* messages) {
    placesMessages_ = messages;
}

frminfo& frmdaily::infoWindow() {
    if (!info_) {
        info_ = new frminfo(state_, this);
        info_->showCalculationOptions(engine_->options());
    }
    return *info_;
}

frmeinstellungen& frmdaily::settingsWindow() {
    if (!settings_) {
        settings_ = new frmeinstellungen(state_, this);
        settings_->showOptions(engine_->options());
        settings_->showSunrise(engine_->almanacSettings().sunrise);
        connect(settings_, &frmeinstellungen::optionsChosen, this,
                &frmdaily::applyCalculationOptions);
        connect(settings_, &frmeinstellungen::sunriseChosen, this, &frmdaily::applySunrise);
    }
    return *settings_;
}

void frmdaily::applyCalculationOptions(const CalculationOptions& options) {
    UserSettings next = settingsStore_.value();
    next.calculation.houseSystem = options.houseSystem;
    next.calculation.ayanamsa = options.ayanamsa;
    QString error;
    if (!settingsStore_.save(next, &error)) {
        showMessage(error);
        if (settings_) settings_->showOptions(engine_->options());
    }
}

void frmdaily::applySunrise(SunriseConvention sunrise) {
    UserSettings next = settingsStore_.value();
    next.almanac.sunrise = sunrise;
    QString error;
    if (!settingsStore_.save(next, &error)) {
        showMessage(error);
        if (settings_) settings_->showSunrise(engine_->almanacSettings().sunrise);
    }
}

void frmdaily::followSettings(const UserSettings& settings) {
    engine_->setUserSettings(settings);
    if (info_) info_->showCalculationOptions(engine_->options());
    if (settings_) {
        settings_->showOptions(engine_->options());
        settings_->showSunrise(engine_->almanacSettings().sunrise);
    }
}

frminfo* frmdaily::loadedInfoWindow() const {
    return info_;
}

// --- Unload ---

void frmdaily::closeEvent(QCloseEvent* event) {
    unload();
    event->accept();
}

void frmdaily::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    timer1_.stop();
    timer2_.stop();
    timer3_.stop();
    timer4_.stop();
    passesByClock_ = false;
    tray_->timer5().stop();
    swe::close();
    if (trayRemoval_) trayRemoval_();
    if (places_) {
        places_->unloadLocationWindow();
        if (QWidget* browser = places_->placesBrowser()) browser->close();
    }
    if (info_) info_->close();
    if (places_) places_->unloadAll();  // what is left: the chooser, without its browser
    if (timetable_) timetable_->unload();
    emit unloaded();
}

void frmdaily::setMessageSink(std::function<void(const QString&)> sink) {
    messageSink_ = std::move(sink);
}

void frmdaily::setTrayRemoval(std::function<void()> removeIcon) {
    trayRemoval_ = std::move(removeIcon);
}

// --- Size ---

bool frmdaily::event(QEvent* event) {
    // Shown, the controls catch up before the window is painted.
    if (event->type() == QEvent::Show) setVisibleToUser(!isMinimized());
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Hide) setVisibleToUser(false);
    if (event->type() == QEvent::WindowStateChange) {
        setVisibleToUser(isVisible() && !isMinimized());
        if (tray_ && !unloaded_) tray_->windowStateChanged();
    }
    // The frame is known only once the window manager has framed the window.
    if (event->type() == QEvent::Show || event->type() == QEvent::Move) fitOuterSize();
    return handled;
}

void frmdaily::fitOuterSize() {
    const TwipsScale s(*this);
    const QSize outer = s.size(kOuterWidthTwips, kOuterHeightTwips);
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize client = outer - frame;
    if (minimumSize() != client || maximumSize() != client) setFixedSize(client);
    // Some window managers keep the client where it was asked to be and put their frame around
    // it; once the frame is known the frame goes to the start position instead.
    if (awaitingFrame_ && !frame.isEmpty()) {
        awaitingFrame_ = false;
        move(s.point(kLeftTwips, kTopTwips));
    }
}

// --- DailyDisplay ---

QWidget* frmdaily::control(std::string_view name) const {
    return widgets_.control(name);
}

void frmdaily::setVisibleToUser(bool visible) {
    if (visible == visibleToUser()) return;
    if (!visible) {
        held_.setHeld(true);
        // The pass and the alerts go on; what only the window shows rests.
        clockResting_ = state_.liveMode && timer1_.isActive();
        if (clockResting_) timer1_.stop();
        // The passes read the clock themselves meanwhile (schedulerTick), on the scheduler's
        // own timer.
        if (std::exchange(passesByClock_, false) || clockResting_) enableScheduler();
        mirrorResting_ = timer4_.isActive();
        if (mirrorResting_) timer4_.stop();
        return;
    }
    held_.setHeld(false);
    if (unloaded_) return;
    if (std::exchange(mirrorResting_, false)) {
        frameWatchTicks_ = 0;  // a window hidden before its frame came is watched anew
        locationMirrorTick();
        timer4_.start();
    }
    if (std::exchange(clockResting_, false)) refreshClock();
}

void frmdaily::setText(std::string_view control, const QString& text) {
    held_.setText(control, text);
}

void frmdaily::setPicture(std::string_view control, const QString& file) {
    held_.setPicture(control, file);
}

QPixmap frmdaily::picture(std::string_view control) const {
    if (auto* label = qobject_cast<QLabel*>(this->control(control))) return label->pixmap();
    return {};
}

void frmdaily::setForeColor(std::string_view control, std::uint32_t rgb) {
    held_.setForeColor(control, rgb);
}

void frmdaily::setToolTip(std::string_view control, const QString& text) {
    held_.setToolTip(control, text);
}

void frmdaily::setVisible(std::string_view control, bool visible) {
    held_.setVisible(control, visible);
}

void frmdaily::setChecked(std::string_view control, bool checked) {
    held_.setChecked(control, checked);
}

void frmdaily::showMessage(const QString& text) {
    if (messageSink_) {
        messageSink_(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace kd

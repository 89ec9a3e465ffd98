#pragma once

#include "app/settings/settings_store.h"
#include "app/ui/daily_menus.h"
#include "app/ui/daily_widgets.h"
#include "app/ui/picture_cache.h"
#include "base/app_state.h"
#include "base/daily_display.h"
#include "base/held_display.h"
#include "engine/clock_pacing.h"
#include "engine/daily_engine.h"
#include "places/ui/places_windows.h"
#include "timebase/clock.h"
#include "timebase/ui/frmtimetable.h"
#include "timebase/zone_record.h"

#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace kd {

class DailyTray;
class UserMessages;
class TrayIcon;
class frminfo;
class frmeinstellungen;
class frmerinnerungen;
class frmtageslauf;
class frmhimmelsereignisse;
class frmmondkalender;

// The main window "Kalvora Daily": the display of the present (or chosen) moment, and the
// timers that drive the whole program — the clock (Timer1), the calculation scheduler (Timer2),
// the closing of the location window after start (Timer3), the location mirror (Timer4) and the
// hiding in the notification area (Timer5, in DailyTray). Its menus open the other windows.
// The computation reaches its controls by name through DailyDisplay. While nobody sees the window
// (hidden in the tray, minimised) it keeps only the latest value of each control and writes them
// all when it is shown again, before it is painted; the clock and the location mirror rest
// meanwhile, the pass and the alerts go on. While it is seen, the clock's ticks carry the steady
// passes (Timer2 rests), so a pass costs no wake-up and no paint of its own.
class frmdaily : public QMainWindow, public DailyDisplay {
    Q_OBJECT

  public:
    // While the display follows the clock, the clock timer wakes once a second, just after the
    // shown second changes, so the labels change within a few milliseconds of the reading they
    // show; in timetable mode it looks every few milliseconds, since the chosen moment changes
    // on the timetable's buttons.
    static constexpr int kClockLagMs = 3;
    static constexpr int kTimetableClockMs = 25;
    static constexpr int kLocationWindowCloseMs = 1000;
    static constexpr int kLocationMirrorMs = 100;
    // A window manager frames a shown window within moments. The location mirror's fast ticks
    // look for the frame this many times; a window still unframed then may never be (no window
    // manager, or one that draws no frames), and the clock's tick looks once a second instead.
    static constexpr int kFrameWatchTicks = 30;

    frmdaily(AppState& state, const Clock& clock, const ZoneSource& zone,
             const DailyEngine::SearchesFactory& makeSearches = {}, QWidget* parent = nullptr);
    ~frmdaily() override;

    // The window's start-up: places database name, size and position, the location window
    // opened minimised, live mode, scheduler step 0; then the clock, the location window's
    // closing and the location mirror start.
    void load();

    AppState& state() { return state_; }
    DailyEngine& engine() { return *engine_; }

    // DailyDisplay.
    void setText(std::string_view control, const QString& text) override;
    void setPicture(std::string_view control, const QString& file) override;
    void setForeColor(std::string_view control, std::uint32_t rgb) override;
    void setVisible(std::string_view control, bool visible) override;
    void setToolTip(std::string_view control, const QString& text) override;
    void setChecked(std::string_view control, bool checked) override;
    void showMessage(const QString& text) override;
    using QMainWindow::setVisible;

    // A control of the window by its name; null for an unknown name.
    QWidget* control(std::string_view name) const;
    // Whether somebody can see the window's controls. Showing and hiding the window (and
    // minimising it) set it; while false the controls are not written.
    void setVisibleToUser(bool visible);
    bool visibleToUser() const { return !held_.held(); }
    // How many control values wait for the window to be seen.
    std::size_t heldValues() const { return held_.waiting(); }
    // The window's pictures, each read once and watched for changes.
    PictureCache& pictures() { return pictures_; }
    // The picture a picture control shows (null when it shows none).
    QPixmap picture(std::string_view control) const;

    // Where messages go (a message box unless set; tests collect them).
    void setMessageSink(std::function<void(const QString&)> sink);
    // Called at unload, right after the ephemeris library is closed: the tray removes its icon.
    void setTrayRemoval(std::function<void()> removeIcon);
    // Where the places windows send their messages (message boxes unless set before their
    // first use; tests collect them).
    void setPlacesMessages(UserMessages* messages);

    // The other windows. Each is made on first use and kept (the places windows come and go
    // inside PlacesWindows); the menus reach them here.
    PlacesWindows& placesWindows();
    frmtimetable& timetableWindow();
    frminfo& infoWindow();
    // The info window if it has been made (null otherwise); closing it needs no new one.
    frminfo* loadedInfoWindow() const;
    frmeinstellungen& settingsWindow();
    // The house system and ayanamsa (or the sunrise) the user chose in "Einstellungen": saved, and
    // from the next pass on used and named in the info window. A file that cannot be written is
    // said, and the choice in force stays.
    void applyCalculationOptions(const CalculationOptions& options);
    void applySunrise(SunriseConvention sunrise);
    // The user's settings of this run: read from the settings file when the window is made,
    // saved by both settings windows; the engine, the day window and the info window follow it.
    SettingsStore& settingsStore() { return settingsStore_; }
    // "Erinnerungen" (menu "Extras"), made on first use; it saves through settingsStore().
    frmerinnerungen& alertsWindow();
    // "Tageslauf" (menu "E&xtras"): made on first use, a child of the window.
    frmtageslauf& dayCourseWindow();
    // "Himmelsereignisse" (menu "E&xtras"): made on first use, a child of the window.
    frmhimmelsereignisse& skyEventsWindow();
    // "Mondkalender" (menu "E&xtras"): made on first use, a child of the window.
    frmmondkalender& moonMonthWindow();
    // "&TimeTable": opens the timetable and shows its moment in the clock labels at once.
    void openTimetable();

    QTimer& clockTimer() { return timer1_; }
    QTimer& schedulerTimer() { return timer2_; }
    QTimer& locationCloseTimer() { return timer3_; }
    QTimer& locationMirrorTimer() { return timer4_; }
    // Whether the clock's ticks run the steady passes (every third tick, Timer2 resting): in
    // live mode once the start-up steps are done, while the window is seen.
    bool passesOnClockTicks() const { return passesByClock_; }

    // The menus, and the notification-area icon with its Timer5.
    const DailyMenus& menus() const { return menus_; }
    DailyTray& tray() { return *tray_; }
    // Puts another icon in place of the desktop's (tests), before the window is first minimised.
    void useTrayIcon(std::unique_ptr<TrayIcon> icon);
    // Hides the program in the notification area (Timer5 calls it while the window is minimised).
    void inTrayMinimieren();

    // The outer size and position the window keeps, in twips.
    static constexpr int kOuterWidthTwips = 5410;
    static constexpr int kOuterHeightTwips = 8330;
    static constexpr int kLeftTwips = 500;
    static constexpr int kTopTwips = 500;

  public slots:
    void clockTick();           // Timer1
    void schedulerTick();       // Timer2
    void locationCloseTick();   // Timer3
    void locationMirrorTick();  // Timer4
    // Runs the clock tick now (e.g. right after the timetable opened) and re-arms the clock.
    void refreshClock();

  signals:
    // The window has unloaded: the ephemeris library is closed and the other windows are gone.
    void unloaded();
    // The current location moved (the coordinates the houses are computed for).
    void placeChanged();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void buildControls();
    void addControl(const QString& name, QWidget* widget);
    void connectMenus();
    void enableScheduler();
    bool placesWindowOpen() const;
    void armClock();
    void fitOuterSize();
    void unload();
    void followSettings(const UserSettings& settings);

    // Ownership: every QObject here is either a plain member (the timers; the timetable and the
    // places windows, made on first use) or a child of the window (the tray, the info window,
    // the controls); std::unique_ptr holds only what is not a QObject (the engine).
    AppState& state_;
    SettingsStore settingsStore_;
    QHash<QString, QWidget*> controls_;
    PictureCache pictures_;  // a child of the window
    DailyWidgets widgets_;
    HeldDisplay held_;
    std::unique_ptr<DailyEngine> engine_;
    std::optional<frmtimetable> timetable_;
    std::optional<PlacesWindows> places_;
    UserMessages* placesMessages_ = nullptr;
    QPointer<frminfo> info_;               // a child of the window that deletes itself when closed
    QPointer<frmeinstellungen> settings_;  // a child of the window
    QStringList settingsProblems_;  // what the settings file held that cannot be used, for load()
    frmerinnerungen* alerts_ = nullptr;  // a child of the window, kept when closed
    frmtageslauf* dayCourse_ = nullptr;  // a child of the window, made on first use

    frmhimmelsereignisse* skyEvents_ = nullptr;  // a child of the window, made on first use
    frmmondkalender* moonMonth_ = nullptr;       // a child of the window, made on first use
    DailyMenus menus_;
    DailyTray* tray_ = nullptr;  // a child of the window

    QTimer timer1_;
    QTimer timer2_;
    QTimer timer3_;
    QTimer timer4_;

    std::function<void(const QString&)> messageSink_;
    std::function<void()> trayRemoval_;

    bool inScheduler_ = false;    // a scheduler step is running (a message box may nest the loop)
    bool locationMoved_ = false;  // the location moved since the houses were last computed
    bool unloaded_ = false;
    bool awaitingFrame_ = true;   // the window manager's frame has not been seen yet
    int frameWatchTicks_ = 0;     // the fast mirror's ticks spent looking for the frame
    bool clockResting_ = false;   // the clock stopped while the window is not seen
    bool mirrorResting_ = false;  // the location mirror stopped while the window is not seen
    bool mirrorByClock_ = false;  // the clock's tick mirrors the location (Timer4 rests)
    bool passesByClock_ = false;  // the clock's ticks run the steady passes (Timer2 rests)
    PassesOnClockTicks clockPasses_;
};

}  // namespace kd

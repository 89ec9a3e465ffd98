// The main window's menu items and its notification-area icon.
#include "app/ui/daily_tray.h"
#include "app/ui/frmdaily.h"
#include "app/ui/frmeinstellungen.h"
#include "app/ui/frmerinnerungen.h"
#include "app/ui/frmhimmelsereignisse.h"
#include "app/ui/frminfo.h"
#include "app/ui/frmmondkalender.h"
#include "app/ui/frmtageslauf.h"
#include "engine/autostart_entry.h"
#include "engine/sky_events_presenter.h"
#include "places/ui/places_windows.h"

#include <QCoreApplication>

#include <QAction>
#include <QMenu>

namespace kd {

// Each menu item is connected with the window as context, so the lambdas are dropped when the
// window goes; they dereference tray_ and engine_ only when triggered, so both must be set by
// then.
void frmdaily::connectMenus() {
    const auto on = [this](QAction* item, auto handler) {
        connect(item, &QAction::triggered, this, handler);
    };
    // Quitting from the menu and from the tray's menu (mnExit) both go through the tray's
    // beenden().
    on(menus_.mnubeenden, [this] { tray_->beenden(); });

    on(menus_.mnustandort, [this] { placesWindows().openLocationWindow(); });
    on(menus_.mnuortedatenbank, [this] { placesWindows().openPlacesBrowser(); });
    on(menus_.mnuortedatenbankauswahl, [this] { placesWindows().openDatabaseChooser(); });
    on(menus_.mnuinfoorte, [this] { showCoordinatesHint(this); });

    on(menus_.mnutimrtable, [this] { openTimetable(); });
    // Only the day window is told to follow the main window, on each opening, before it is shown.
    on(menus_.mnutageslauf, [this] {
        frmtageslauf& window = dayCourseWindow();
        window.followMainWindow();
        window.show();
        window.raise();
        window.activateWindow();
    });
    on(menus_.mnumondkalender, [this] {
        frmmondkalender& window = moonMonthWindow();
        window.show();
        window.raise();
        window.activateWindow();
    });
    on(menus_.mnuhimmelsereignisse, [this] {
        frmhimmelsereignisse& window = skyEventsWindow();
        window.show();
        window.raise();
        window.activateWindow();
    });
    on(menus_.mnueinstellungen, [this] {
        frmeinstellungen& settings = settingsWindow();
        settings.show();
        settings.raise();
        settings.activateWindow();
    });
    on(menus_.mnuerinnerungen, [this] {
        // showStored() runs on every opening, not only on the first, before the window is shown.
        frmerinnerungen& alerts = alertsWindow();
        alerts.showStored();
        alerts.show();
        alerts.raise();
        alerts.activateWindow();
    });
    on(menus_.mnuinfo, [this] {
        frminfo& info = infoWindow();
        // The next eclipse is worked out anew on each opening, from the engine's clock, facade and
        // options at that moment.
        info.showNextEclipse(
            nextEclipseInfo(state_, engine_->clock(), engine_->facade(), engine_->options()));
        info.show();
        info.raise();
        info.activateWindow();
    });

    on(menus_.mnuWiederherstellen, [this] { tray_->anzeigen(); });
    on(menus_.mnExit, [this] { tray_->beenden(); });
}

// Made once and kept; later calls return the same window.
frmerinnerungen& frmdaily::alertsWindow() {
    if (!alerts_) {
        // The alerts window gets the autostart entry's path and this executable's path.
        AlertFiles files{autostartEntryPath(), QCoreApplication::applicationFilePath()};
        alerts_ = new frmerinnerungen(std::move(files), settingsStore_, this);
    }
    return *alerts_;
}

frmmondkalender& frmdaily::moonMonthWindow() {
    if (!moonMonth_) {
        // A day chosen in the month shows in "Tageslauf".
        auto showDay = [this](const QDate& day) {
            frmtageslauf& window = dayCourseWindow();
            window.showDay(day);
            window.show();
            window.raise();
            window.activateWindow();
        };
        moonMonth_ = new frmmondkalender(state_, engine_->clock(), engine_->facade(),
                                         engine_->options(), showDay, this);
    }
    return *moonMonth_;
}

frmtageslauf& frmdaily::dayCourseWindow() {
    // Made on first use from the engine's clock, facade, options and almanac settings, so engine_
    // must exist.
    if (!dayCourse_)
        dayCourse_ = new frmtageslauf(state_, engine_->clock(), engine_->facade(),
                                      engine_->options(), engine_->almanacSettings(), this);
    return *dayCourse_;
}

frmhimmelsereignisse& frmdaily::skyEventsWindow() {
    // Made on first use with the window as parent, which deletes it with the main window.
    if (!skyEvents_)
        skyEvents_ = new frmhimmelsereignisse(state_, engine_->clock(), engine_->facade(),
                                              engine_->options(), this);
    return *skyEvents_;
}

void frmdaily::useTrayIcon(std::unique_ptr<TrayIcon> icon) {
    // The tray must exist, and the icon should be replaced before the first minimising.
    tray_->useIcon(std::move(icon));
}

void frmdaily::inTrayMinimieren() {
    tray_->inTrayMinimieren();
}

}  // namespace kd

#include "app/ui/desktop_program.h"

#include "app/ui/alert_clocks.h"
#include "app/ui/alert_service.h"
#include "app/ui/daily_tray.h"
#include "app/ui/desktop_notifier.h"
#include "app/ui/frmdaily.h"
#include "app/ui/picture_names.h"
#include "app/ui/shipped_databases_offer.h"
#include "app/ui/single_instance.h"
#include "base/app_state.h"
#include "base/program_folder.h"
#include "engine/alert_event_sources.h"
#include "engine/ephemeris_folder_check.h"
#include "ephemeris/swe_api.h"
#include "timebase/date_value.h"
#include "timebase/tz_zone_source.h"
#include "timebase/wall_time.h"
#include "uikit/plain_text.h"

#include <QMessageBox>
#include <QTimer>

namespace kd {
namespace {

// How far the program's clock runs from the system's: nothing, or what --at set at the start.
qint64 wallOffsetMs(const DesktopStart& start, const TimeZoneFacade& zone) {
    if (!start.clockStartLocal) return 0;
    const qint64 ut = utMomentOfWall(zone, toSeconds(*start.clockStartLocal)).ut.second;
    return unixMsOfUtSecond(ut) - start.clockStartedWallMs;
}

}  // namespace

int runDesktop(QApplication& app, const Clock& clock,
               const std::function<OrteChoice()>& chooseDatabases, const DesktopStart& start) {
    SingleInstance instance(SingleInstance::defaultSocketPath(), &app);
    if (instance.askRunningInstanceToShow()) return 0;
    instance.listen();
    // Before any window reads a database: a newer shipped one the user takes is used at once.
    reportAndOfferShippedDatabases(nullptr, chooseDatabases());

    // The program ends with the main window, not with the last visible window: the main window
    // may be hidden in the tray while the timetable is still open.
    app.setQuitOnLastWindowClosed(false);

    AppState state;  // the one shared record of the whole run
    TzZoneSource zone;
    frmdaily window(state, clock, zone);
    QObject::connect(&window, &frmdaily::unloaded, &app, &QCoreApplication::quit);
    QObject::connect(&instance, &SingleInstance::showRequested, &window,
                     [&window] { window.tray().anzeigen(); });
    window.load();

    // The alerts run whether the window is shown or hidden in the tray.
    DesktopNotifier notifier(
        DesktopNotifier::programNotificationIcon(
            QCoreApplication::applicationFilePath(),
            programPath(QStringLiteral("Img/") +
                        QLatin1String(kProgramIcon.data(), kProgramIcon.size()))),
        [&window](const QString& title, const QString& text) {
            return window.tray().icon().showMessage(title, text);
        },
        &app);
    const TimeZoneFacade& zoneFacade = window.engine().facade();
    AlertService alerts(
        programAlertClocks(wallOffsetMs(start, zoneFacade)),
        programAlertEventSource(
            [&state] { return state.location; }, [&window] { return window.engine().options(); },
            [&window] { return window.engine().almanacSettings(); },
            [&zoneFacade](qint64 ut) { return wallTimeOf(zoneFacade, {.second = ut}).second; }),
        [&zoneFacade](qint64 ut) { return wallTimeOf(zoneFacade, {.second = ut}).second; },
        notifier, &app);
    QObject::connect(&window, &frmdaily::placeChanged, &alerts, &AlertService::refetchChanges);
    // The window has said at load what the file held that cannot be used; it follows a save
    // before the alerts do.
    followStoredSettings(alerts, window.settingsStore());

    if (start.inTray) {
        // Without a notification area the window starts minimised instead: it must stay
        // reachable.
        window.showMinimized();
        window.inTrayMinimieren();
    } else {
        window.show();
    }

    if (const auto problem = ephemerisFolderProblem(swe::epheFolder())) {
        QTimer::singleShot(0, &window, [&window, text = *problem] {
            QMessageBox::warning(&window, window.windowTitle(), asPlainText(text));
        });
    }
    return app.exec();
}

}  // namespace kd

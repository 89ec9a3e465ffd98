#include "app/ui/desktop_program.h"

#include "app/ui/daily_tray.h"
#include "app/ui/frmdaily.h"
#include "app/ui/qt_translations.h"
#include "app/ui/shipped_databases_offer.h"
#include "app/ui/single_instance.h"
#include "base/app_state.h"
#include "base/program_locale.h"
#include "engine/ephemeris_folder_check.h"
#include "ephemeris/swe_api.h"
#include "timebase/tz_zone_source.h"
#include "uikit/plain_text.h"

#include <QMessageBox>
#include <QTimer>

namespace kd {

int runDesktop(QApplication& app, const Clock& clock,
               const std::function<OrteChoice()>& chooseDatabases) {
    SingleInstance instance(SingleInstance::defaultSocketPath(), &app);
    if (instance.askRunningInstanceToShow()) return 0;
    instance.listen();
    loadQtTranslations(programLocale(), &app);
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
    window.show();

    if (const auto problem = ephemerisFolderProblem(swe::epheFolder())) {
        QTimer::singleShot(0, &window, [&window, text = *problem] {
            QMessageBox::warning(&window, window.windowTitle(), asPlainText(text));
        });
    }
    return app.exec();
}

}  // namespace kd

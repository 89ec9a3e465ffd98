#include "app/cli/calendar_options.h"
#include "app/cli/calendar_run.h"
#include "app/cli/headless.h"
#include "app/cli/start_options.h"
#include "app/ui/desktop_program.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (kd::wantsHelp(argc, argv)) {
        std::fputs(kd::headlessHelpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (kd::wantsCalendar(argc, argv)) {
        QCoreApplication app(argc, argv);
        return kd::runCalendar(QCoreApplication::arguments());
    }
    if (kd::wantsHeadless(argc, argv)) {
        QCoreApplication app(argc, argv);
        return kd::runHeadless(QCoreApplication::arguments());
    }
    QApplication app(argc, argv);
    QString error;
    const auto clock = kd::clockFromArguments(QCoreApplication::arguments(), /*frozen=*/false, &error);
    if (!clock) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    return kd::runDesktop(app, *clock);
}

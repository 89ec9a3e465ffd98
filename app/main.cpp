#include "app/cli/headless.h"
#include "app/cli/start_options.h"
#include "app/ui/desktop_program.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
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

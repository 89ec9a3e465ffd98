#include "app/cli/headless.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char** argv) {
    if (kd::wantsHeadless(argc, argv)) {
        QCoreApplication app(argc, argv);
        return kd::runHeadless(QCoreApplication::arguments());
    }
    QApplication app(argc, argv);
    return 0;
}

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "base/program_folder.h"

// Every test program runs with a (headless) application object, in the program folder of the
// build, so that Ephe/, Img/ and Orte/ lie beside it as they do for the program.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's own settings file must not change what the tests see, nor be written by them:
    // every test program (and every program it starts) has a settings folder of its own.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    kd::setProgramFolder(QCoreApplication::applicationDirPath());
    return RUN_ALL_TESTS();
}

#include "app/cli/almanac_run.h"
#include "app/cli/calendar_run.h"
#include "app/cli/command_line.h"
#include "app/cli/display_check.h"
#include "app/cli/headless.h"
#include "app/cli/program_data.h"
#include "app/cli/start_options.h"
#include "app/ui/desktop_program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <memory>

namespace {

int say(FILE* stream, const QString& text, int exitCode) {
    // A text that cannot be written (a full disk, a closed pipe) is no success.
    if (std::fputs(text.toLocal8Bit().constData(), stream) < 0 || std::fflush(stream) != 0) {
        if (stream == stdout) {
            std::fputs(QCoreApplication::translate(
                           "kd::main",
                           "Die Ausgabe ließ sich nicht schreiben. Prüfen Sie bitte, ob "
                           "das Ziel der Ausgabe beschreibbar ist und freien Platz hat.\n")
                           .toLocal8Bit()
                           .constData(),
                       stderr);
        }
        return 1;
    }
    return exitCode;
}

QStringList rawArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before any application object: --help, --version and bad input need no display.
    const kd::CommandLine line = kd::parseCommandLine(rawArguments(argc, argv));
    switch (line.mode) {
        case kd::StartMode::Help:
            return say(stdout, kd::helpText(), 0);
        case kd::StartMode::Version:
            return say(stdout, kd::versionText(), 0);
        case kd::StartMode::BadInput:
            return say(stderr, line.message + QLatin1Char('\n'), kd::kExitBadInput);
        case kd::StartMode::Headless: {
            QCoreApplication app(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("kalvora-daily"));
            kd::setUpProgramData(/*window=*/false);
            return kd::runHeadless(line.arguments);
        }
        case kd::StartMode::Calendar: {
            QCoreApplication app(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("kalvora-daily"));
            kd::setUpProgramData(/*window=*/false);
            return kd::runCalendar(line.arguments);
        }
        case kd::StartMode::Almanac: {
            QCoreApplication app(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("kalvora-daily"));
            kd::setUpProgramData(/*window=*/false);
            return kd::runAlmanac(line.arguments);
        }
        case kd::StartMode::Window:
            break;
    }
    QString error;
    kd::DesktopStart start;
    start.inTray = line.arguments.contains(QStringLiteral("--tray"));
    start.clockStartedWallMs = QDateTime::currentMSecsSinceEpoch();
    const auto clock = kd::clockFromArguments(line.arguments, /*frozen=*/false, &error);
    if (!clock) return say(stderr, error + QLatin1Char('\n'), kd::kExitBadInput);
    if (const auto at = kd::optionValue(line.arguments, QStringLiteral("--at")))
        start.clockStartLocal = kd::parseMomentText(*at);
    if (const auto message = kd::missingDisplayMessage(rawArguments(argc, argv))) {
        return say(stderr, *message + QLatin1Char('\n'), kd::kExitCannotRun);
    }

    auto guard = std::make_unique<kd::DisplayStartGuard>();
    QApplication app(argc, argv);
    guard.reset();
    QCoreApplication::setApplicationName(QStringLiteral("kalvora-daily"));
    return kd::runDesktop(
        app, *clock, [] { return kd::setUpProgramData(/*window=*/true); }, start);
}

#include "app/cli/almanac_run.h"
#include "app/cli/calendar_run.h"
#include "app/cli/command_line.h"
#include "app/cli/display_check.h"
#include "app/cli/headless.h"
#include "app/cli/program_data.h"
#include "app/cli/program_language.h"
#include "app/cli/start_options.h"
#include "app/ui/desktop_program.h"
#include "app/ui/qt_translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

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

// The program's catalogue and Qt's own texts in the user's language, for everything this
// application object says.
void speakUsersLanguage(QCoreApplication& app) {
    const kd::ProgramLanguage language = kd::userProgramLanguage();
    kd::loadProgramCatalogue(language, QCoreApplication::applicationDirPath(), &app);
    kd::loadQtTranslations(language == kd::ProgramLanguage::English
                               ? QLocale(QLocale::English, QLocale::UnitedStates)
                               : QLocale(QLocale::German, QLocale::Germany),
                           &app);
}

}  // namespace

int main(int argc, char** argv) {
    const QStringList arguments = rawArguments(argc, argv);
    kd::DesktopStart start;
    std::unique_ptr<kd::Clock> clock;
    std::unique_ptr<kd::DisplayStartGuard> guard;
    {
        // A plain application object carries the translations while the command line is read
        // and answered: --help, --version and bad input need no display. The window's own
        // application object comes only after this one is gone.
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("kalvora-daily"));
        speakUsersLanguage(core);
        const kd::CommandLine line = kd::parseCommandLine(arguments);
        switch (line.mode) {
            case kd::StartMode::Help:
                return say(stdout, kd::helpText(), 0);
            case kd::StartMode::Version:
                return say(stdout, kd::versionText(), 0);
            case kd::StartMode::BadInput:
                return say(stderr, line.message + QLatin1Char('\n'), kd::kExitBadInput);
            case kd::StartMode::Headless:
                kd::setUpProgramData(/*window=*/false);
                return kd::runHeadless(line.arguments);
            case kd::StartMode::Calendar:
                kd::setUpProgramData(/*window=*/false);
                return kd::runCalendar(line.arguments);
            case kd::StartMode::Almanac:
                kd::setUpProgramData(/*window=*/false);
                return kd::runAlmanac(line.arguments);
            case kd::StartMode::Window:
                break;
        }
        QString error;
        start.inTray = line.arguments.contains(QStringLiteral("--tray"));
        start.clockStartedWallMs = QDateTime::currentMSecsSinceEpoch();
        clock = kd::clockFromArguments(line.arguments, /*frozen=*/false, &error);
        if (!clock) return say(stderr, error + QLatin1Char('\n'), kd::kExitBadInput);
        if (const auto at = kd::optionValue(line.arguments, QStringLiteral("--at")))
            start.clockStartLocal = kd::parseMomentText(*at);
        if (const auto message = kd::missingDisplayMessage(arguments)) {
            return say(stderr, *message + QLatin1Char('\n'), kd::kExitCannotRun);
        }
        guard = std::make_unique<kd::DisplayStartGuard>();
    }

    QApplication app(argc, argv);
    guard.reset();
    QCoreApplication::setApplicationName(QStringLiteral("kalvora-daily"));
    speakUsersLanguage(app);
    return kd::runDesktop(
        app, *clock, [] { return kd::setUpProgramData(/*window=*/true); }, start);
}

#include "app/cli/almanac_run.h"
#include "app/cli/calendar_run.h"
#include "app/cli/command_line.h"
#include "app/cli/display_check.h"
#include "app/cli/headless.h"
#include "app/cli/month_run.h"
#include "app/cli/program_data.h"
#include "app/cli/program_language.h"
#include "app/cli/standard_output.h"
#include "app/cli/start_options.h"
#include "app/ui/desktop_program.h"
#include "app/ui/qt_translations.h"
#include "app/ui/window_pixels_path.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <memory>
#include <optional>
#include <variant>

namespace {

// The help or the version on standard output.
int answer(const QString& text) {
    return kd::writeToStandardOutput(
        text.toLocal8Bit(), QCoreApplication::translate(
                                "kd::main",
                                "Die Ausgabe ließ sich nicht schreiben. Prüfen Sie bitte, ob "
                                "das Ziel der Ausgabe beschreibbar ist und freien Platz hat.\n"));
}

// A refusal on standard error; a message that cannot be written is no success either.
int refuse(const QString& message, int exitCode) {
    const QByteArray line = (message + QLatin1Char('\n')).toLocal8Bit();
    if (std::fputs(line.constData(), stderr) < 0 || std::fflush(stderr) != 0) return 1;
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
    std::optional<kd::MonthRequest> month;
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
                return answer(kd::helpText());
            case kd::StartMode::Version:
                return answer(kd::versionText());
            case kd::StartMode::BadInput:
                return refuse(line.message, kd::kExitBadInput);
            case kd::StartMode::Headless:
                kd::setUpProgramData(/*window=*/false);
                return kd::runHeadless(std::get<kd::ReportRequest>(line.request));
            case kd::StartMode::Calendar:
                kd::setUpProgramData(/*window=*/false);
                return kd::runCalendar(std::get<kd::CalendarOptions>(line.request));
            case kd::StartMode::Almanac:
                kd::setUpProgramData(/*window=*/false);
                return kd::runAlmanac(std::get<kd::AlmanacRequest>(line.request));
            case kd::StartMode::Month:
                // The page needs fonts, so a GUI application object, made once this one is gone.
                // It is drawn off screen: a run without a display must not fail.
                month = std::get<kd::MonthRequest>(line.request);
                qputenv("QT_QPA_PLATFORM", "offscreen");
                break;
            case kd::StartMode::Window:
                break;
        }
        if (!month) {
            const auto& window = std::get<kd::WindowRequest>(line.request);
            start.inTray = window.inTray;
            start.clockStartLocal = window.clockStartLocal;
            start.clockStartedWallMs = QDateTime::currentMSecsSinceEpoch();
            clock = kd::clockStartingAt(window.clockStartLocal, /*frozen=*/false);
            if (const auto message = kd::missingDisplayMessage(arguments)) {
                return refuse(*message, kd::kExitCannotRun);
            }
            guard = std::make_unique<kd::DisplayStartGuard>();
        }
    }
    if (month) {
        QGuiApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("kalvora-daily"));
        speakUsersLanguage(app);
        kd::setUpProgramData(/*window=*/false);
        return kd::runMonth(*month);
    }

    auto pixels = std::make_unique<kd::WindowPixelsThroughConnection>();
    QApplication app(argc, argv);
    pixels.reset();
    kd::widenXConnectionSendBuffer();
    guard.reset();
    QCoreApplication::setApplicationName(QStringLiteral("kalvora-daily"));
    speakUsersLanguage(app);
    return kd::runDesktop(
        app, *clock, [] { return kd::setUpProgramData(/*window=*/true); }, start);
}

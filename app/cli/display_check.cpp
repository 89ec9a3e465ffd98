/*
 * Decides, before the window's application object exists, whether the Qt platform it would use can
 * reach a display, and guards that object's creation. chosenPlatform takes the value of -platform
 * or --platform from the arguments, else QT_QPA_PLATFORM, and missingDisplayMessage tests it.
 * DisplayStartGuard stores the translated message and installs a handler. Non-fatal Qt messages
 * pass on to the previous handler; a fatal one prints Qt's text and the message, then exits with
 * kExitCannotRun. The destructor puts the previous handler back, so the guard must be made after
 * the translators are installed.
 */
#include "app/cli/display_check.h"

#include "app/cli/command_line.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace kd {
namespace {

QString chosenPlatform(const QStringList& arguments) {
    // Starts at 1 to skip the program's name; a trailing -platform with no value after it is
    // ignored.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform") ||
            arguments[i] == QLatin1String("--platform")) {
            return arguments[i + 1];
        }
        // 11 is the length of "--platform=", so "--platform=offscreen" gives "offscreen".
        if (arguments[i].startsWith(QLatin1String("--platform="))) return arguments[i].mid(11);
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

bool platformHasDisplay(const QString& platform) {
    // Only the part before the first colon names the platform: "xcb:x" reads as "xcb".
    const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed();
    if (name == QLatin1String("xcb")) return !qEnvironmentVariableIsEmpty("DISPLAY");
    if (name.startsWith(QLatin1String("wayland")))
        return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return true;  // offscreen, vnc, eglfs ... bring their own
}

QString noDisplayText() {
    return QCoreApplication::translate(
        "kd::CommandLine",
        "Kalvora Daily braucht für das Fenster eine grafische Oberfläche, aber weder DISPLAY noch "
        "WAYLAND_DISPLAY führt zu einer. Ohne Fenster rechnet \"kalvora-daily --json\".");
}

// Said while the window's application object is being made, before its translators are in:
// taken in the user's language when the guard is set up.
QString& fatalMessage() {
    static QString text;
    return text;
}

QtMessageHandler& previousHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (previousHandler()) previousHandler()(type, context, text);
        return;
    }
    {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fprintf(stderr, "%s\n", fatalMessage().toLocal8Bit().constData());
        // _Exit leaves without running exit handlers or static destructors.
        std::_Exit(kExitCannotRun);
    }
}

}  // namespace

std::optional<QString> missingDisplayMessage(const QStringList& arguments) {
    const QString platform = chosenPlatform(arguments);
    if (platform.isEmpty()) {
        // With no platform named, either variable is enough.
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            return noDisplayText();
        }
        return std::nullopt;
    }
    // One usable candidate is enough: "wayland;xcb" passes on DISPLAY alone.
    for (const QString& candidate : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (platformHasDisplay(candidate)) return std::nullopt;
    }
    return noDisplayText();
}

DisplayStartGuard::DisplayStartGuard() {
    fatalMessage() = noDisplayText();
    previousHandler() = qInstallMessageHandler(onQtMessage);
}

DisplayStartGuard::~DisplayStartGuard() {
    qInstallMessageHandler(previousHandler());
}

}  // namespace kd

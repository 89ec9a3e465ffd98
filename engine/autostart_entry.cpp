/*
 * Builds and manages a desktop autostart entry that starts the program in the tray at login.
 * execArgument quotes and escapes a path for the Exec line, autostartExec uses the bare command
 * name for the installed binary, and autostartEntryText assembles the whole entry as UTF-8.
 * setAutostart writes that text through QSaveFile or deletes the file, and autostartIsSet only
 * checks that a regular file is there.
 */
#include "engine/autostart_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace kd {
namespace {

// The texts of this file, in one translation context.
struct AutostartText {
    Q_DECLARE_TR_FUNCTIONS(kd::Autostart)
};

// The characters that make an argument of an Exec line need quotes.
bool isReserved(QChar c) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

// The escapes of a string value of a desktop entry.
QString stringEscaped(const QString& value) {
    QString out;
    for (const QChar c : value) {
        // Each character maps on its own, so a backslash written by the quoting step is doubled
        // here.
        if (c == QLatin1Char('\\')) {
            out += QStringLiteral("\\\\");
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\t')) {
            out += QStringLiteral("\\t");
        } else if (c == QLatin1Char('\r')) {
            out += QStringLiteral("\\r");
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

QString autostartEntryPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("autostart/kalvora-daily.desktop"));
}

QString execArgument(const QString& argument) {
    QString quoted;
    // An empty argument is quoted too, so it stays one argument ("") instead of vanishing from the
    // line.
    if (std::any_of(argument.begin(), argument.end(), isReserved) || argument.isEmpty()) {
        quoted = QLatin1Char('"');
        for (const QChar c : argument) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\')) {
                // Inside double quotes only these four characters take a backslash; everything
                // else, spaces included, goes in as it is.
                quoted += QLatin1Char('\\');
            }
            quoted += c;
        }
        quoted += QLatin1Char('"');
    } else {
        quoted = argument;
    }
    // A lone '%' would start a field code of the Exec line, so it is doubled for quoted and bare
    // arguments alike.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // String escapes come last: the path a"b is quoted to "a\"b" and then written to the file as
    // "a\\"b".
    return stringEscaped(quoted);
}

QString autostartExec(const QString& programPath) {
    // Only the exact installed path string gets the bare name; any other path, relative ones made
    // absolute, is quoted.
    const QString program = programPath == QLatin1String(kInstalledProgram)
                                ? QStringLiteral("kalvora-daily")
                                : execArgument(QFileInfo(programPath).absoluteFilePath());
    return program + QStringLiteral(" --tray");
}

QByteArray autostartEntryText(const QString& programPath) {
    QString text = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Version=1.4\n"
        "Name=Kalvora Daily\n"
        "Comment=Astro clock in the tray, with alerts before the Moon's changes\n"
        "Comment[de]=Astro-Uhr im Infobereich, mit Erinnerungen vor den Wechseln des Mondes\n");
    text += QStringLiteral("Exec=") + autostartExec(programPath) + QLatin1Char('\n');
    text += QStringLiteral(
        "Icon=kalvora-daily\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

bool setAutostart(const QString& entryPath, bool on, const QString& programPath, QString* error) {
    if (!on) {
        if (!QFileInfo::exists(entryPath) || QFile::remove(entryPath)) return true;
        if (error)
            *error = AutostartText::tr("Der Autostart-Eintrag \"%1\" ließ sich nicht löschen.")
                         .arg(entryPath);
        return false;
    }
    const QString folder = QFileInfo(entryPath).absolutePath();
    // QSaveFile writes to a temporary file and replaces the entry only on commit, so a failed
    // write leaves an existing entry as it was.
    QSaveFile file(entryPath);
    // Short-circuit order: the folder is made before opening, and the write and commit only follow
    // a successful open.
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) ||
        file.write(autostartEntryText(programPath)) < 0 || !file.commit()) {
        if (error) {
            *error = AutostartText::tr("Der Autostart-Eintrag \"%1\" ließ sich nicht schreiben: %2")
                         .arg(entryPath, file.errorString());
        }
        return false;
    }
    return true;
}

bool autostartIsSet(const QString& entryPath) {
    return QFileInfo(entryPath).isFile();
}

}  // namespace kd

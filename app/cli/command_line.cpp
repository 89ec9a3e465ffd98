/*
 * Parses the program's arguments into a CommandLine that holds the start mode, a message for bad
 * input, and the chosen mode's request. One table describes every option of the program, with its
 * names, value name, help text and the modes it belongs to. The same table feeds the parser, the
 * mode checks, the collection of given values and the help text. Qt's own window options are
 * registered too, so the parser accepts them, but they are never passed on. parseCommandLine
 * checks, in a fixed order: parser errors, stray arguments, repeated options, --help, --version,
 * and conflicts between modes and options. Only then does it hand the given values to the chosen
 * mode's reader.
 */
#include "app/cli/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace kd {
namespace {

// The descriptions and the value names are German source texts of the help, translated where
// the help shows them.
const ProgramOption kProgramOptions[] = {
    {"help", "h", "", QT_TRANSLATE_NOOP("kd::HelpText", "Zeigt diese Hilfe und endet."),
     kEveryMode},
    {"version", "v", "", QT_TRANSLATE_NOOP("kd::HelpText", "Zeigt die Version und endet."),
     kEveryMode},
    {"json", "", "",
     QT_TRANSLATE_NOOP("kd::HelpText",
                       "Rechnet einmal ohne Fenster und gibt das Ergebnis als JSON aus."),
     kJsonMode},
    {"ut", "", QT_TRANSLATE_NOOP("kd::HelpText", "JJJJ-MM-TT HH:MM:SS"),
     QT_TRANSLATE_NOOP("kd::HelpText", "Zeitpunkt in Weltzeit (UT) für --json."), kJsonMode},
    {"at", "", QT_TRANSLATE_NOOP("kd::HelpText", "JJJJ-MM-TT HH:MM:SS"),
     QT_TRANSLATE_NOOP("kd::HelpText", "Die Uhr des Programms beginnt bei dieser Ortszeit."),
     kWindowMode | kJsonMode | kAlmanacMode},
    {"tray", "", "",
     QT_TRANSLATE_NOOP("kd::HelpText",
                       "Startet versteckt im Infobereich (Tray); die Erinnerungen laufen."),
     kWindowMode},
    {"lat", "", QT_TRANSLATE_NOOP("kd::HelpText", "Grad"),
     QT_TRANSLATE_NOOP("kd::HelpText",
                       "Geografische Breite in Dezimalgrad, Nord positiv (für --json, --almanac, "
                       "--calendar, --month)."),
     kJsonMode | kAlmanacMode | kCalendarMode | kMonthMode},
    {"lon", "", QT_TRANSLATE_NOOP("kd::HelpText", "Grad"),
     QT_TRANSLATE_NOOP("kd::HelpText",
                       "Geografische Länge in Dezimalgrad, Ost positiv (für --json, --almanac, "
                       "--calendar, --month)."),
     kJsonMode | kAlmanacMode | kCalendarMode | kMonthMode},
    {"local", "", QT_TRANSLATE_NOOP("kd::HelpText", "JJJJ-MM-TT HH:MM:SS"),
     QT_TRANSLATE_NOOP("kd::HelpText",
                       "Ortszeit, zu der --json rechnet, wie die Zeittafel sie von der Uhr aus "
                       "erreicht."),
     kJsonMode},
    {"houses", "", QT_TRANSLATE_NOOP("kd::HelpText", "Buchstabe"),
     QT_TRANSLATE_NOOP("kd::HelpText",
                       "Häusersystem als Buchstabe wie bei swetest -house (sonst aus den "
                       "Einstellungen; P)."),
     kJsonMode},
    {"ayanamsa", "", QT_TRANSLATE_NOOP("kd::HelpText", "Nummer"),
     QT_TRANSLATE_NOOP("kd::HelpText",
                       "Ayanamsa als Nummer wie bei swetest -sid (sonst aus den Einstellungen; 1 "
                       "Lahiri)."),
     kJsonMode | kCalendarMode | kAlmanacMode | kMonthMode},
    {"zodiac", "", "tropical|sidereal",
     QT_TRANSLATE_NOOP("kd::HelpText",
                       "Tierkreis der Pflanzenteile (element): tropical oder sidereal mit dem "
                       "Ayanamsa (sonst aus den Einstellungen; tropical)."),
     kCalendarMode | kMonthMode},
    {"calendar", "", "",
     QT_TRANSLATE_NOOP("kd::HelpText",
                       "Mondkalender: jeder Zeichen-, Nakshatra- und Phasenwechsel eines "
                       "Zeitraums."),
     kCalendarMode},
    {"from", "", QT_TRANSLATE_NOOP("kd::HelpText", "JJJJ-MM-TT"),
     QT_TRANSLATE_NOOP("kd::HelpText", "Erster Tag des Mondkalenders (ab Mitternacht Ortszeit)."),
     kCalendarMode},
    {"days", "", "N",
     QT_TRANSLATE_NOOP("kd::HelpText", "Anzahl Tage des Mondkalenders, 1 bis 3660."),
     kCalendarMode},
    {"format", "", "ics|json",
     QT_TRANSLATE_NOOP("kd::HelpText", "Ausgabe des Mondkalenders: iCalendar (Vorgabe) oder JSON."),
     kCalendarMode},
    {"kinds", "", QT_TRANSLATE_NOOP("kd::HelpText", "Arten"),
     QT_TRANSLATE_NOOP(
         "kd::HelpText",
         "Arten des Kalenders, durch Kommas getrennt: sign, nakshatra, phase "
         "(Vorgabe), yoga, karana, voc, sunrise, sunset, moonrise, moonset, "
         "ingress, station, perigee, apogee, eclipse, element, ascending, descending, "
         "node, rahukalam, yamaganda, gulika, abhijit, brahma, choghadiya."),
     kCalendarMode},
    {"almanac", "", "",
     QT_TRANSLATE_NOOP("kd::HelpText",
                       "Tageslauf als JSON: Auf- und Untergänge, Planetenstunden, Tithi, "
                       "Nakshatra, Yoga, Karana, Mond ohne Kurs."),
     kAlmanacMode},
    {"sunrise", "", "limb|centre|hindu",
     QT_TRANSLATE_NOOP("kd::HelpText",
                       "Sonnenaufgang für Auf- und Untergänge, Planetenstunden und Muhurta: "
                       "oberer Rand (limb), Scheibenmitte (centre) oder hinduistisch (hindu); "
                       "sonst aus den Einstellungen."),
     kCalendarMode | kAlmanacMode},
    {"date", "", QT_TRANSLATE_NOOP("kd::HelpText", "JJJJ-MM-TT"),
     QT_TRANSLATE_NOOP("kd::HelpText", "Tag des Tageslaufs (Vorgabe: heute)."), kAlmanacMode},
    {"month", "", QT_TRANSLATE_NOOP("kd::HelpText", "JJJJ-MM"),
     QT_TRANSLATE_NOOP("kd::HelpText",
                       "Mondkalender für den Garten: der Monat als eine PDF-Seite (A4 quer)."),
     kMonthMode},
    {"pdf", "", QT_TRANSLATE_NOOP("kd::HelpText", "Datei"),
     QT_TRANSLATE_NOOP("kd::HelpText", "Die PDF-Datei, in die --month die Seite schreibt."),
     kMonthMode},
};

// A mode's request read from the options given into the command line's request; the one-line
// message of its refusal otherwise.
using RequestReader = std::optional<QString> (*)(const GivenOptions&, StartRequest&);

// Adapts a mode's reader, which returns its request or writes a message through a pointer, to the
// common RequestReader form. On success the request is moved into the command line's request.
template <auto read>
std::optional<QString> readInto(const GivenOptions& line, StartRequest& request) {
    QString error;
    // simplified turns every run of whitespace, line breaks included, into one space and trims
    // both ends.
    auto checked = read(line, &error);
    // One line: a value given with a line break in it does not break the message.
    if (!checked) return error.simplified();
    request = std::move(*checked);
    return std::nullopt;
}

// The modes: the option that chooses one (none for the window, the default), how a message
// names it, and the reader of its request. The first chosen mode in this order wins; choosing
// two is refused.
struct ModeEntry {
    // The flag of this mode, matched against each option's set of modes.
    ModeSet mode;
    // The mode the command line reports when this entry is chosen and its request is read without
    // refusal.
    StartMode start;
    const char* option;  // "" for the default mode
    const char* named;   // as in "gilt nur für ...": a German source text or the option
    // Reads this mode's request from the given options into the command line's request.
    RequestReader readRequest;
};
// The order matters twice. chosenMode takes the first entry whose option is set, and the window
// entry, with its empty option, matches always, so it must stay last. modeNames walks the table
// backwards, so the window is named first.
const ModeEntry kModes[] = {
    {kAlmanacMode, StartMode::Almanac, "almanac", "--almanac", &readInto<readAlmanacRequest>},
    {kMonthMode, StartMode::Month, "month", "--month", &readInto<readMonthRequest>},
    {kCalendarMode, StartMode::Calendar, "calendar", "--calendar", &readInto<readCalendarOptions>},
    {kJsonMode, StartMode::Headless, "json", "--json", &readInto<readReportRequest>},
    {kWindowMode, StartMode::Window, "", QT_TRANSLATE_NOOP("kd::CommandLine", "das Fenster"),
     &readInto<readWindowRequest>},
};

// Options that exclude each other within a mode.
const std::pair<const char*, const char*> kExclusiveOptions[] = {
    {"ut", "local"},  // a moment in UT, or a local wall time, not both
};

// Qt reads these itself when it makes the window (see QGuiApplication); they are not the program's.
const char* const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "display",     "style", "stylesheet",
    "session",  "qwindowgeometry",    "qwindowicon",   "qwindowtitle"};
// Qt switches without a value. They are registered so the parser does not call them unknown, and
// they never reach GivenOptions, which only looks at kProgramOptions.
const char* const kQtSwitches[] = {"reverse", "nograb", "dograb", "sync"};

// The name used in the usage line, the examples and the hint after an error.
const QString kProgram = QStringLiteral("kalvora-daily");

// Appended to most refusals; a refusal from a mode's reader is passed on without it.
QString hint() {
    return QCoreApplication::translate("kd::CommandLine", " (Hilfe: %1 --help)").arg(kProgram);
}

QStringList namesOf(const ProgramOption& option) {
    QStringList names;
    // An empty short name means the option has none; the short name, when there is one, comes
    // first.
    if (*option.shortName) names << QString::fromUtf8(option.shortName);
    names << QString::fromUtf8(option.name);
    return names;
}

// The option that lacks its value: Qt's parser stops at the last argument.
QString optionMissingItsValue(const QStringList& arguments) {
    // When a value is missing, the last argument is taken as the option that lacks it. With only
    // the program's own entry, the text is empty.
    return arguments.size() > 1 ? arguments.constLast() : QString();
}

// The program's own options that were given, with their values.
GivenOptions givenOptions(const QCommandLineParser& parser) {
    GivenOptions given;
    for (const ProgramOption& option : kProgramOptions) {
        const QString name = QString::fromUtf8(option.name);
        // A switch is recorded with an empty value; an option with a value name is recorded with
        // its value.
        if (parser.isSet(name)) given.set(name, *option.valueName ? parser.value(name) : QString());
    }
    return given;
}

// The program's option a name found on the command line stands for ("h" for help); none for
// Qt's own.
const ProgramOption* programOptionNamed(const QString& found) {
    for (const ProgramOption& option : kProgramOptions) {
        // The name found may be a short one: "h" leads to the help option.
        if (namesOf(option).contains(found)) return &option;
    }
    return nullptr;
}

// An option of the program given more than once: which of its values was meant cannot be told,
// so none is taken.
std::optional<QString> repeatedOption(const QCommandLineParser& parser) {
    QStringList seen;
    // optionNames lists each name once per occurrence and as written. "-h --help" therefore maps
    // twice to help and counts as repeated. Qt's own options map to nothing and may be repeated.
    for (const QString& found : parser.optionNames()) {
        const ProgramOption* option = programOptionNamed(found);
        if (option == nullptr) continue;
        const QString name = QString::fromUtf8(option->name);
        if (seen.contains(name)) {
            return QCoreApplication::translate("kd::CommandLine",
                                               "Die Option --%1 ist mehrfach angegeben.")
                .arg(name);
        }
        seen << name;
    }
    return std::nullopt;
}

const ModeEntry& chosenMode(const QCommandLineParser& parser) {
    for (const ModeEntry& entry : kModes) {
        // The window entry has an empty option and so always matches, which makes it the fallback
        // when no mode option is set.
        if (!*entry.option || parser.isSet(QString::fromLatin1(entry.option))) return entry;
    }
    return kModes[std::size(kModes) - 1];
}

// "das Fenster oder --json": the modes of a set as a message names them.
QString modeNames(unsigned modes) {
    QStringList names;
    for (auto it = std::rbegin(kModes); it != std::rend(kModes); ++it) {
        // Each mode whose bit is in the set is named, joined by " oder ". For --at, which belongs
        // to the window, --json and --almanac, this gives "das Fenster oder --json oder
        // --almanac".
        if (modes & it->mode) names << QCoreApplication::translate("kd::CommandLine", it->named);
    }
    return names.join(QCoreApplication::translate("kd::CommandLine", " oder "));
}

// Why the options given do not fit together: two modes chosen, an option of another mode, two
// options that exclude each other. None when they fit.
std::optional<QString> modeRefusal(const QCommandLineParser& parser) {
    const ModeEntry* chosen = nullptr;
    for (const ModeEntry& entry : kModes) {
        // The window entry is skipped, since it cannot be chosen explicitly. Two mode options are
        // named in table order: --json with --almanac reports --almanac and --json.
        if (!*entry.option || !parser.isSet(QString::fromLatin1(entry.option))) continue;
        if (chosen) {
            return QCoreApplication::translate("kd::CommandLine",
                                               "--%1 und --%2 schließen einander aus.")
                .arg(QString::fromLatin1(chosen->option), QString::fromLatin1(entry.option));
        }
        chosen = &entry;
    }
    const ModeEntry& mode = chosenMode(parser);
    for (const ProgramOption& option : kProgramOptions) {
        // An option that was set but is not listed for the chosen mode is refused, the first one
        // in table order. --help and --version belong to every mode, so they never trip this.
        if ((option.modes & mode.mode) || !parser.isSet(QString::fromUtf8(option.name))) continue;
        return QCoreApplication::translate("kd::CommandLine", "Die Option --%1 gilt nur für %2.")
            .arg(QString::fromUtf8(option.name), modeNames(option.modes));
    }
    // Only --ut and --local are paired here; both belong to --json mode alone.
    for (const auto& [a, b] : kExclusiveOptions) {
        if (parser.isSet(QString::fromLatin1(a)) && parser.isSet(QString::fromLatin1(b))) {
            return QCoreApplication::translate("kd::CommandLine",
                                               "--%1 und --%2 schließen einander aus.")
                .arg(QString::fromLatin1(a), QString::fromLatin1(b));
        }
    }
    return std::nullopt;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // A word after a single dash is read as a long option, so -lat works like --lat. Single
    // letters such as -h still match the short names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const ProgramOption& option : kProgramOptions) {
        parser.addOption(QCommandLineOption(namesOf(option), QString::fromUtf8(option.description),
                                            QString::fromUtf8(option.valueName)));
    }
    // Qt's value options take a value and have no description, so they are accepted and then
    // ignored.
    for (const char* name : kQtValueOptions) {
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("qt")));
    }
    for (const char* name : kQtSwitches)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    CommandLine result;
    // parse fails either on an unknown option or on an option that lacks its value. The message
    // tells which by whether unknownOptionNames is empty.
    if (!parser.parse(arguments)) {
        result.mode = StartMode::BadInput;
        const QStringList unknown = parser.unknownOptionNames();
        result.message =
            unknown.isEmpty()
                ? QCoreApplication::translate("kd::CommandLine", "Nach %1 fehlt ein Wert.")
                          .arg(optionMissingItsValue(arguments)) +
                      hint()
                : QCoreApplication::translate("kd::CommandLine", "Unbekannte Option: %1%2")
                          .arg(unknown.constFirst().size() == 1 ? QStringLiteral("-")
                                                                : QStringLiteral("--"),
                               unknown.constFirst()) +
                      hint();
        return result;
    }
    // The program takes no positional arguments, so the first one is refused.
    if (!parser.positionalArguments().isEmpty()) {
        result.mode = StartMode::BadInput;
        result.message = QCoreApplication::translate("kd::CommandLine", "Unerwartetes Argument: %1")
                             .arg(parser.positionalArguments().constFirst()) +
                         hint();
        return result;
    }
    // The order of the checks decides which answer wins. A repeated option is refused even
    // alongside --help, and --help beats --version. Both of these beat a mode conflict, so "--help
    // --json --almanac" shows the help.
    if (const auto repeated = repeatedOption(parser)) {
        result.mode = StartMode::BadInput;
        result.message = *repeated + hint();
    } else if (parser.isSet(QStringLiteral("help"))) {
        result.mode = StartMode::Help;
    } else if (parser.isSet(QStringLiteral("version"))) {
        result.mode = StartMode::Version;
    } else if (const auto refused = modeRefusal(parser)) {
        result.mode = StartMode::BadInput;
        result.message = *refused + hint();
    } else if (const ModeEntry& mode = chosenMode(parser);
               const auto refusedValue = mode.readRequest(givenOptions(parser), result.request)) {
        result.mode = StartMode::BadInput;
        result.message = *refusedValue;
    } else {
        // Only this branch reports the chosen mode itself, once its request has been read without
        // refusal.
        result.mode = mode.start;
    }
    return result;
}

QString helpText() {
    QStringList left;
    for (const ProgramOption& option : kProgramOptions) {
        // The left column reads "-h, --help" or "--lat <Grad>", with the value name translated in
        // the help context.
        QString names = *option.shortName
                            ? QStringLiteral("-%1, ").arg(QString::fromUtf8(option.shortName))
                            : QString();
        names += QStringLiteral("--") + QString::fromUtf8(option.name);
        if (*option.valueName)
            names += QStringLiteral(" <%1>").arg(
                QCoreApplication::translate("kd::HelpText", option.valueName));
        left << names;
    }
    // The width of the longest left column; the table is not empty, so max_element has an element
    // to dereference.
    const qsizetype width =
        std::max_element(left.cbegin(), left.cend(), [](const QString& a, const QString& b) {
            return a.size() < b.size();
        })->size();
    QString text =
        QCoreApplication::translate(
            "kd::HelpText",
            "Aufruf: %1 [Optionen]\n\n"
            "Kalvora Daily zeigt, wo Sonne, Mond und Planeten im Tierkreis stehen, mit Häusern,\n"
            "Mondphase und Nakshatra. Ohne Optionen öffnet sich das Fenster.\n\n"
            "Optionen:\n")
            .arg(kProgram);
    // left was built in the same table order, so left[i] belongs to kProgramOptions[i]. Each name
    // is padded to the widest width plus two spaces, which aligns all descriptions.
    for (size_t i = 0; i < std::size(kProgramOptions); ++i) {
        text += QStringLiteral("  ") + left[qsizetype(i)].leftJustified(width + 2) +
                QCoreApplication::translate("kd::HelpText", kProgramOptions[i].description) +
                QLatin1Char('\n');
    }
    text +=
        QCoreApplication::translate(
            "kd::HelpText",
            "\nDaten:\n"
            "  Standort und Ortedatenbanken liegen im Ordner Orte/ neben dem Programm, wenn er\n"
            "  beschreibbar ist, sonst in ~/.local/share/kalvora-daily/Orte (beim ersten Start\n"
            "  aus /usr/share/kalvora-daily/Orte kopiert).\n\n"
            "Beispiele:\n"
            "  %1 --json --ut \"2026-12-16 12:34:56\" --lat 53.55 --lon 9.99\n"
            "  %1 --calendar --from 2027-01-01 --days 365 > mond-2027.ics\n"
            "  %1 --almanac --date 2027-03-28 --lat 53.55 --lon 9.99\n"
            "  %1 --month 2027-04 --pdf mond-2027-04.pdf\n\n"
            "Rückgabewerte: %2 in Ordnung, %3 keine grafische Oberfläche oder Ausgabe nicht "
            "möglich,\n"
            "%4 ungültige Eingabe (auch eine Option außerhalb ihrer Betriebsart), %5 keine\n"
            "Ephemeriden-Daten für den Zeitpunkt oder ein unbrauchbarer gespeicherter Standort.\n")
            .arg(kProgram)
            .arg(kExitOk)
            .arg(kExitCannotRun)
            .arg(kExitBadInput)
            .arg(kExitNotComputable);
    return text;
}

QString versionText() {
    // The version text ends with a newline, like the help text.
    return QStringLiteral("Kalvora Daily %1\n").arg(QStringLiteral(KD_PROGRAM_VERSION));
}

}  // namespace kd

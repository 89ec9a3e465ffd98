// The one catalogue of event kinds as a person and a script meet it: every kind has one row, its
// own key, a German name with its English translation, and the calendar finds it by its key.
#include "ephemeris/event_kinds.h"
#include "engine/alert_event.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTranslator>

#include <set>
#include <string>

namespace kd {
namespace {

// Every kind with the key scripts and stored settings already use, written out here rather than
// read from the table: a kind missing from the table, or a key that changed, shows.
struct KnownKind {
    EventKind kind;
    const char* key;
    const char* english;  // the name an English reader has always seen
};
const KnownKind kKnown[] = {
    {EventKind::Sign, "sign", "Moon sign"},
    {EventKind::Nakshatra, "nakshatra", "Nakshatra"},
    {EventKind::Phase, "phase", "Lunar phase"},
    {EventKind::Yoga, "yoga", "Yoga"},
    {EventKind::Karana, "karana", "Karana"},
    {EventKind::Voc, "voc", "Void-of-course Moon"},
    {EventKind::Sunrise, "sunrise", "Sunrise"},
    {EventKind::Sunset, "sunset", "Sunset"},
    {EventKind::Moonrise, "moonrise", "Moonrise"},
    {EventKind::Moonset, "moonset", "Moonset"},
    {EventKind::Ingress, "ingress", "Ingress"},
    {EventKind::Station, "station", "Station"},
    {EventKind::Perigee, "perigee", "Perigee"},
    {EventKind::Apogee, "apogee", "Apogee"},
    {EventKind::Eclipse, "eclipse", "Eclipse"},
    {EventKind::Element, "element", "Moon element"},
    {EventKind::Ascending, "ascending", "Ascending Moon"},
    {EventKind::Descending, "descending", "Descending Moon"},
    {EventKind::Node, "node", "Node day"},
};

struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// The program's calendar in Berlin, in German (english false) or as an English user gets it.
ProgramRun runCalendar(const QStringList& args, bool english = false) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
    if (english) {
        env.remove(QStringLiteral("LC_ALL"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    } else {
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    }
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kalvora-daily"),
            QStringList{QStringLiteral("--calendar")} + args);
    p.waitForFinished(120000);
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

QStringList tableKeys() {
    QStringList keys;
    for (const EventKindInfo& row : kEventKinds) keys << toQString(row.key);
    return keys;
}

TEST(EventKinds, EveryKindHasOneRowWithItsOwnCamelCaseKey) {
    EXPECT_EQ(kEventKinds.size(), std::size(kKnown));
    std::set<std::string_view> keys;
    static const QRegularExpression camelCase(QStringLiteral("^[a-z][A-Za-z]*$"));
    for (const EventKindInfo& row : kEventKinds) {
        EXPECT_TRUE(keys.insert(row.key).second) << "twice: " << row.key;
        EXPECT_TRUE(camelCase.match(toQString(row.key)).hasMatch()) << row.key;
    }
    for (const KnownKind& k : kKnown) {
        SCOPED_TRACE(k.key);
        int rows = 0;
        for (const EventKindInfo& row : kEventKinds) rows += row.kind == k.kind ? 1 : 0;
        EXPECT_EQ(rows, 1);
        EXPECT_EQ(eventKindInfo(k.kind).key, k.key);
        EXPECT_EQ(eventKindOfKey(k.key), k.kind);
    }
    EXPECT_EQ(eventKindOfKey("Sign"), std::nullopt);  // keys are read as written
    EXPECT_EQ(eventKindOfKey("tide"), std::nullopt);
}

// Every lunar value is the changes of one quantity of the Moon, which no other kind lists; the
// other kinds have none (the searches would otherwise find a quantity of 0 for them).
TEST(EventKinds, EveryLunarValueNamesItsOwnQuantity) {
    std::set<LunarQuantity> quantities;
    for (const EventKindInfo& row : kEventKinds) {
        SCOPED_TRACE(row.key);
        const bool lunarValue = row.category == EventCategory::LunarValue;
        EXPECT_EQ(row.lunar.has_value(), lunarValue);
        EXPECT_EQ(row.finder == EventFinder::LunarChanges, lunarValue);
        if (row.lunar) EXPECT_TRUE(quantities.insert(*row.lunar).second) << "twice";
    }
    EXPECT_EQ(quantities.size(), 5u);
}

// Each name is a German source text the English catalogue of the build translates.
TEST(EventKinds, EveryNameIsGermanWithItsEnglishTranslation) {
    QTranslator english;
    ASSERT_TRUE(english.load(QCoreApplication::applicationDirPath() +
                             QStringLiteral("/translations/kalvora-daily_en.qm")));
    for (const KnownKind& k : kKnown) {
        SCOPED_TRACE(k.key);
        const EventKindInfo& row = eventKindInfo(k.kind);
        ASSERT_NE(row.name, nullptr);
        EXPECT_EQ(eventKindShownName(k.kind), eventKindGermanName(k.kind));  // no translator
        EXPECT_EQ(english.translate("kd::EventKinds", row.name), QString::fromUtf8(k.english));
    }
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(eventKindShownName(EventKind::Voc), QStringLiteral("Void-of-course Moon"));
    EXPECT_EQ(eventKindGermanName(EventKind::Voc), QStringLiteral("Mond ohne Kurs"));
    QCoreApplication::removeTranslator(&english);
}

// The calendar's defaults and the alerts are the table's: the Moon's sign, nakshatra and phase
// step by default; the settings keys of [Erinnerungen] that files hold already.
TEST(EventKinds, DefaultsAndAlertsKeepTheirKeys) {
    EXPECT_EQ(defaultCalendarKinds(),
              (std::vector<EventKind>{EventKind::Sign, EventKind::Nakshatra, EventKind::Phase}));
    QStringList alertKeys;
    for (const Alert alert : kAlerts) alertKeys << alertKey(alert);
    EXPECT_EQ(alertKeys, (QStringList{"sign", "nakshatra", "phase", "vocStart", "vocEnd", "sunrise",
                                      "sunset", "ascending", "node"}));
}

TEST(EventKinds, TheKindsErrorListsExactlyTheTablesKeys) {
    const ProgramRun run = runCalendar({"--from", "2026-12-16", "--days", "1", "--kinds", "tide"});
    EXPECT_EQ(run.exitCode, 2);
    static const QRegularExpression listAtEnd(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch m = listAtEnd.match(run.err);
    ASSERT_TRUE(m.hasMatch()) << run.err.toStdString();
    const QString inParentheses = m.captured(1);
    const qsizetype listStart = inParentheses.indexOf(tableKeys().first());
    ASSERT_GE(listStart, 0) << run.err.toStdString();
    EXPECT_EQ(inParentheses.mid(listStart).split(QStringLiteral(", ")), tableKeys());
}

// A span in Berlin with at least one event of the kind: a week for the Moon's and the horizon's
// kinds, August 2026 (a solar and a lunar eclipse seen from Berlin) for the sky events.
QStringList spanOf(const KnownKind& k) {
    const EventCategory category = eventKindInfo(k.kind).category;
    if (category == EventCategory::Motion || category == EventCategory::Eclipse)
        return {"--from", "2026-08-01", "--days", "31"};
    return {"--from", "2026-12-01", "--days", "7"};
}

// Every key works in --calendar --kinds: a span in Berlin holds at least one event of each kind,
// named in the JSON by the key and, for the kinds without a value of their own, by the German
// name in every language.
TEST(EventKinds, EveryKeyWorksInTheCalendar) {
    for (const KnownKind& k : kKnown) {
        SCOPED_TRACE(k.key);
        const ProgramRun run =
            runCalendar(spanOf(k) + QStringList{"--lat", "52.52", "--lon", "13.40", "--format",
                                                "json", "--kinds", k.key},
                        true);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonArray entries = QJsonDocument::fromJson(run.out).array();
        EXPECT_FALSE(entries.isEmpty());
        for (const QJsonValue& v : entries) {
            const QJsonObject e = v.toObject();
            EXPECT_EQ(e.value("kind").toString(), QLatin1String(k.key));
            if (e.value("index").toInt() == 0)
                EXPECT_EQ(e.value("name").toString(), eventKindGermanName(k.kind));
        }
    }
}

// Where a person reads the calendar, a kind is called by its one name: the iCalendar's
// CATEGORIES is the kind's name, in English for an English user.
TEST(EventKinds, TheCalendarsCategoryIsTheKindsName) {
    for (const KnownKind& k : kKnown) {
        SCOPED_TRACE(k.key);
        const ProgramRun run = runCalendar(
            spanOf(k) + QStringList{"--lat", "52.52", "--lon", "13.40", "--kinds", k.key}, true);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QString ics = QString::fromUtf8(run.out);
        const qsizetype events = ics.count(QStringLiteral("BEGIN:VEVENT"));
        EXPECT_GT(events, 0);
        EXPECT_EQ(ics.count(QStringLiteral("\r\nCATEGORIES:") + QString::fromUtf8(k.english) +
                            QStringLiteral("\r\n")),
                  events);
        EXPECT_EQ(ics.count(QStringLiteral("\r\nUID:") + QLatin1String(k.key) + QLatin1Char('-')),
                  events);
    }
}

}  // namespace
}  // namespace kd

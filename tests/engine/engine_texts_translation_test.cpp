// The engine's texts for people reach the user through the translator: with one installed that
// marks every text it is asked for, each message, caption and heading comes back marked. A text
// built past the translator would stay German for English users.
#include "engine/alert_text.h"
#include "engine/autostart_entry.h"
#include "engine/day_course.h"
#include "engine/ephemeris_folder_check.h"
#include "ephemeris/almanac.h"
#include "tests/common/zones.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/zone_record.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

namespace kd {
namespace {

// Answers every text with its source between guillemets.
class MarkingTranslator : public QTranslator {
  public:
    QString translate(const char*, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        return QStringLiteral("«") + QString::fromUtf8(sourceText) + QStringLiteral("»");
    }
    bool isEmpty() const override { return false; }
};

bool marked(const QString& text) {
    return text.startsWith(QStringLiteral("«"));
}

class EngineTextsTranslationTest : public testing::Test {
  protected:
    EngineTextsTranslationTest() { QCoreApplication::installTranslator(&translator); }
    ~EngineTextsTranslationTest() override { QCoreApplication::removeTranslator(&translator); }

    void writeFile(const QString& name, const QByteArray& text) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    MarkingTranslator translator;
    QTemporaryDir dir;
};

TEST_F(EngineTextsTranslationTest, DayCourseHeadingsCaptionsAndNotesAreTranslated) {
    FixedZoneSource zone(test::berlinRecord());
    FixedClock clock(makeDateValue(2026, 12, 16, 12, 0, 0));
    const TimeZoneFacade facade(zone, clock);
    const LocalDay day = localDayOf(facade, 2026, 12, 16);

    // A polar-night day: the Sun neither rises nor sets, the Moon does both, one planetary hour.
    Almanac a;
    a.ok = true;
    a.dayStart = day.start;
    a.dayEnd = day.end;
    a.moon.rise = day.start + 10 * 3600;
    a.moon.set = day.start + 20 * 3600;
    a.planetaryHours.push_back({day.start + 8 * 3600, day.start + 9 * 3600, Body::saturn});

    const DayCourseView view = dayCourseView(a, facade, day.start + 8 * 3600 + 60, std::nullopt);
    EXPECT_EQ(view.heading, QStringLiteral("«Tageslauf am 16.12.2026 (Ortszeit)»"));
    ASSERT_FALSE(view.sections.empty());
    for (const DayCourseSection& section : view.sections) {
        EXPECT_TRUE(marked(section.title)) << section.title.toStdString();
        for (const DayCourseRow& row : section.rows)
            EXPECT_TRUE(marked(row.caption)) << row.caption.toStdString();
    }
    const auto rowOf = [&](const QString& caption) -> const DayCourseRow* {
        for (const DayCourseSection& section : view.sections)
            for (const DayCourseRow& row : section.rows)
                if (row.caption == caption) return &row;
        return nullptr;
    };
    // The hour's number and its ruler are translated each on its own.
    EXPECT_NE(rowOf(QStringLiteral("«1. Tagstunde» «Saturn»")), nullptr);
    const DayCourseRow* sunrise = rowOf(QStringLiteral("«Sonnenaufgang»"));
    ASSERT_NE(sunrise, nullptr);
    EXPECT_EQ(sunrise->value, QStringLiteral("«Die Sonne geht heute nicht auf»"));
    EXPECT_NE(rowOf(QStringLiteral("«Heute nicht»")), nullptr);

    Almanac failed;
    failed.dayStart = day.start;
    failed.error = QStringLiteral("SwissEph file 'sepl_18.se1' not found");
    const DayCourseView problem = dayCourseView(failed, facade, day.start, std::nullopt);
    EXPECT_EQ(problem.problem,
              QStringLiteral("«Für diesen Tag liefern die Ephemeridendateien keine Positionen: "
                             "SwissEph file 'sepl_18.se1' not found»"));
}

TEST_F(EngineTextsTranslationTest, AlertBodyIsTranslatedAroundItsTime) {
    EXPECT_EQ(alertBody(toSeconds(makeDateValue(2026, 12, 16, 8, 32, 59))),
              QStringLiteral("«um 08:32:59»"));
}

TEST_F(EngineTextsTranslationTest, FailuresToWriteAndMissingFilesAreTranslated) {
    // A file where the autostart folder should be: the entry cannot be written.
    writeFile(QStringLiteral("autostart"), "a file, not a folder");
    QString error;
    EXPECT_FALSE(setAutostart(dir.filePath(QStringLiteral("autostart/kalvora-daily.desktop")), true,
                              QStringLiteral("/usr/bin/kalvora-daily"), &error));
    EXPECT_TRUE(marked(error)) << error.toStdString();

    const auto missing = ephemerisFolderProblem(dir.filePath(QStringLiteral("Ephe")));
    ASSERT_TRUE(missing);
    EXPECT_TRUE(marked(*missing)) << missing->toStdString();
    // The consequence is a text of its own, translated as well.
    EXPECT_TRUE(missing->endsWith(
        QStringLiteral("«Ohne diese Dateien zeigt das Programm keine Positionen, nur diese "
                       "Meldung.»»")))
        << missing->toStdString();
}

}  // namespace
}  // namespace kd

// kalvora-daily --month YYYY-MM --pdf FILE, as a script sees it: one A4 landscape page whose
// text (read back by poppler's pdftotext) holds every day and the plant parts the program's own
// calendar gives for each day.
#include "app/month/month_page.h"
#include "tests/common/process_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>

namespace kd {
namespace {

using test::ProcessRun;

bool havePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

ProcessRun runMonth(const QStringList& args) {
    return test::runProgram(QStringList{QStringLiteral("--month")} + args, {.timeoutMs = 120000});
}

// "Wurzel" for Taurus: the German plant part of a sign 1..12 (fire fruit, earth root, air
// flower, water leaf).
QString plantPartWord(int sign) {
    static const QStringList words = {"Frucht", "Wurzel", "Blüte", "Blatt"};
    return words[(sign - 1) % 4];
}

// The program's calendar of the Moon's signs around the month (local times in Berlin): for
// each day of April 2027 the plant parts in the order the day has them.
std::map<int, QStringList> aprilPlantPartsFromCalendar() {
    const ProcessRun run = test::runProgram({"--calendar", "--from", "2027-03-27", "--days", "36",
                                             "--format", "json", "--kinds", "sign"},
                                            {.timeoutMs = 120000});
    EXPECT_EQ(run.exitCode, 0) << run.describe();
    std::vector<std::pair<QString, int>> changes;  // local "2027-04-01T14:03:07", sign
    for (const QJsonValue& v : QJsonDocument::fromJson(run.out).array()) {
        const QJsonObject e = v.toObject();
        changes.emplace_back(e.value("local").toString(), e.value("index").toInt());
    }
    std::map<int, QStringList> days;
    for (int d = 1; d <= 30; ++d) {
        const QString midnight =
            QStringLiteral("2027-04-%1T00:00:00").arg(d, 2, 10, QLatin1Char('0'));
        const QString next =
            d == 30 ? QStringLiteral("2027-05-01T00:00:00")
                    : QStringLiteral("2027-04-%1T00:00:00").arg(d + 1, 2, 10, QLatin1Char('0'));
        int atMidnight = 0;
        QStringList parts;
        for (const auto& [local, sign] : changes) {
            if (local <= midnight) atMidnight = sign;
            if (local > midnight && local < next) parts << plantPartWord(sign);
        }
        parts.prepend(plantPartWord(atMidnight));
        days[d] = parts;
    }
    return days;
}

// The text pdftotext finds inside a rectangle of the page (in points).
QString textIn(const QString& pdf, const QRectF& box) {
    const ProcessRun run =
        test::runProcess(QStringLiteral("pdftotext"),
                         {"-r", "72", "-x", QString::number(int(box.left())), "-y",
                          QString::number(int(box.top())), "-W", QString::number(int(box.width())),
                          "-H", QString::number(int(box.height())), "-layout", pdf, "-"});
    EXPECT_EQ(run.exitCode, 0) << run.describe();
    return QString::fromUtf8(run.out);
}

TEST(MonthPdf, OneLandscapeA4PageWithEveryDayAndItsPlantParts) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup-deps.sh)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("april.pdf"));
    const ProcessRun run = runMonth({"2027-04", "--pdf", pdf, "--lat", "53.55", "--lon", "9.99"});
    ASSERT_EQ(run.exitCode, 0) << run.describe();

    const ProcessRun info = test::runProcess(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_EQ(info.exitCode, 0) << info.describe();
    EXPECT_TRUE(info.outText().contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.outText().toStdString();
    // A4 is 210 x 297 mm, 595.28 x 841.89 points; landscape puts the long side across.
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                          .match(info.outText());
    ASSERT_TRUE(size.hasMatch()) << info.outText().toStdString();
    EXPECT_NEAR(size.captured(1).toDouble(), 841.89, 0.5);
    EXPECT_NEAR(size.captured(2).toDouble(), 595.28, 0.5);

    const std::map<int, QStringList> expected = aprilPlantPartsFromCalendar();
    ASSERT_EQ(expected.size(), 30u);
    // Where each day's cell lies: the page's own layout inside the 10 mm margins.
    constexpr double kPointsPerMm = 72 / 25.4;
    MoonMonth april;
    april.request.year = 2027;
    april.request.month = 4;
    const MonthPageLayout layout =
        monthPageLayout(QRectF(0, 0, 277 * kPointsPerMm, 190 * kPointsPerMm), april);
    ASSERT_EQ(layout.dayCells.size(), 30u);
    for (int d = 1; d <= 30; ++d) {
        const QRectF cell = layout.dayCells[size_t(d - 1)]
                                .translated(10 * kPointsPerMm, 10 * kPointsPerMm)
                                .adjusted(1, 1, -1, -1);
        const QString text = textIn(pdf, cell);
        const QStringList words =
            text.split(QRegularExpression(QStringLiteral("[\\s·]+")), Qt::SkipEmptyParts);
        ASSERT_FALSE(words.isEmpty()) << "day " << d;
        // The day's number first, plain: "1", not "1.".
        EXPECT_EQ(words.first(), QString::number(d)) << text.toStdString();
        QStringList parts;
        for (const QString& w : words) {
            if (QStringList{"Frucht", "Wurzel", "Blüte", "Blatt"}.contains(w)) parts << w;
        }
        EXPECT_EQ(parts, expected.at(d)) << "day " << d << ":\n" << text.toStdString();
    }
}

TEST(MonthPdf, BadMonthIsRefusedWithExitCodeTwo) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("x.pdf"));
    for (const char* month : {"2027-13", "2027-00", "2027-4", "27-04", "April", ""}) {
        const ProcessRun run = runMonth({month, "--pdf", pdf});
        EXPECT_EQ(run.exitCode, 2) << month << ": " << run.describe();
        EXPECT_FALSE(run.errText().trimmed().isEmpty()) << month;
        EXPECT_FALSE(QFileInfo::exists(pdf)) << month;
    }
    const ProcessRun noFile = runMonth({"2027-04"});
    EXPECT_EQ(noFile.exitCode, 2) << noFile.describe();
    const ProcessRun badZodiac = runMonth({"2027-04", "--pdf", pdf, "--zodiac", "vedic"});
    EXPECT_EQ(badZodiac.exitCode, 2) << badZodiac.describe();
}

TEST(MonthPdf, UnwritableFileExitsOneAndLeavesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missingFolder = dir.filePath(QStringLiteral("fehlt/april.pdf"));
    const ProcessRun run =
        runMonth({"2027-04", "--pdf", missingFolder, "--lat", "53.55", "--lon", "9.99"});
    EXPECT_EQ(run.exitCode, 1) << run.describe();
    EXPECT_TRUE(run.errText().contains(missingFolder)) << run.errText().toStdString();
    EXPECT_FALSE(QFileInfo::exists(missingFolder));

    // A folder where the file should be: nothing is written beside it either.
    const QString folder = dir.filePath(QStringLiteral("ordner.pdf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const ProcessRun onFolder =
        runMonth({"2027-04", "--pdf", folder, "--lat", "53.55", "--lon", "9.99"});
    EXPECT_EQ(onFolder.exitCode, 1) << onFolder.describe();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("ordner.pdf")});
    EXPECT_TRUE(QDir(folder).isEmpty());
}

}  // namespace
}  // namespace kd

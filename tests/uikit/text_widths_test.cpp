// Widths measured once for texts that differ only in their digits must be the widths Qt's own
// measuring gives each text: checked against QFontMetrics::horizontalAdvance, text by text, in
// fonts with digits of one width and in one whose digits differ.
#include "uikit/text_widths.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>

namespace kd::test {
namespace {

QFont fontOf(const QString& family, double points, bool bold = false) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The texts the window shows and some that put kerned characters beside digits: each shape
// many times with other digits.
QStringList textsWithManyDigits() {
    QStringList texts;
    for (int i = 0; i < 60; ++i) {
        const int a = (i * 7) % 30;
        const int b = (i * 13) % 60;
        const int c = (i * 29) % 60;
        texts << QStringLiteral("%1° %2' %3'' ")
                     .arg(a)
                     .arg(b, 2, 10, QLatin1Char('0'))
                     .arg(c, 2, 10, QLatin1Char('0'))
              << QStringLiteral("%1:%2:%3")
                     .arg(i % 24, 2, 10, QLatin1Char('0'))
                     .arg(b, 2, 10, QLatin1Char('0'))
                     .arg(c, 2, 10, QLatin1Char('0'))
              << QStringLiteral("%1.%2.2026").arg(1 + i % 28).arg(1 + i % 12)
              << QStringLiteral("T%1 V%2 Y%3 L%4 /%5/ %6.")
                     .arg(i % 10)
                     .arg(b % 10)
                     .arg(c % 10)
                     .arg(a % 10)
                     .arg(i % 7)
                     .arg(b)
              << QStringLiteral("%1f %2r %3\u0301 %4x").arg(i % 10).arg(c % 10).arg(b % 10).arg(a);
    }
    for (int year = 1900; year < 2100; year += 7) texts << QString::number(year);
    texts << QStringLiteral("Hamburg") << QString() << QStringLiteral("Mond in Widder");
    return texts;
}

TEST(TextWidths, EveryTextIsAsWideAsQtMeasuresIt) {
    const std::vector<QFont> fonts = {
        fontOf(QStringLiteral("DejaVu Sans"), 8.25),
        fontOf(QStringLiteral("DejaVu Sans"), 12, true),
        fontOf(QStringLiteral("DejaVu Serif"), 9.75),
        fontOf(QStringLiteral("Nimbus Sans"), 10),
        fontOf(QStringLiteral("D050000L"), 11),
        fontOf(QStringLiteral("URW Bookman"), 7.5),
    };
    for (const QFont& font : fonts) {
        SCOPED_TRACE(QFontInfo(font).family().toStdString() + " " +
                     std::to_string(font.pointSizeF()));
        const QFontMetrics metrics(font);
        // Twice: the second round finds every shape measured already.
        for (int round = 0; round < 2; ++round) {
            for (const QString& text : textsWithManyDigits()) {
                ASSERT_EQ(oneLineWidth(font, text), metrics.horizontalAdvance(text))
                    << text.toStdString() << " round " << round;
            }
        }
    }
}

// Where the digits differ in width the texts must not share one: the case above would then
// catch a width kept for all of them.
TEST(TextWidths, TheFontWithUnevenDigitsHasThem) {
    const QFont font = fontOf(QStringLiteral("D050000L"), 11);
    // (URW's dingbats, installed with the PostScript fonts: their digits are symbols.)
    if (!QFontInfo(font).family().startsWith(QStringLiteral("D050000L")))
        GTEST_SKIP() << "D050000L is not installed";
    const QFontMetricsF metrics(font);
    EXPECT_NE(metrics.horizontalAdvance(QLatin1Char('1')),
              metrics.horizontalAdvance(QLatin1Char('0')));
    // And the case's texts show it.
    EXPECT_NE(oneLineWidth(font, QStringLiteral("11:11:11")),
              oneLineWidth(font, QStringLiteral("00:00:00")));
}

}  // namespace
}  // namespace kd::test

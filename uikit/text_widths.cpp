#include "uikit/text_widths.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>

#include <optional>

namespace kd {
namespace {

// Fonts used for a text or two (the sizes fitting tries on its way down) are measured as they
// are; looking at a font's digits costs about a hundred measurings.
constexpr int kTextsBeforeLookingAtDigits = 4;
// Widths kept per font, at most: place names and messages are measured too.
constexpr qsizetype kMostWidths = 2048;

struct FontWidths {
    int textsWithDigits = 0;
    std::optional<bool> digitsAlike;     // every digit as wide as "0", beside every other one
    QHash<QChar, bool> neighboursAlike;  // this character beside any digit as beside "0"
    QHash<QString, int> widths;          // by the text with its digits written as "0"
};

QHash<QFont, FontWidths>& fontWidths() {
    static QHash<QFont, FontWidths> all;
    return all;
}

QChar digit(int value) {
    return QChar(u'0' + value);
}

QString pair(QChar first, QChar second) {
    const QChar both[] = {first, second};
    return QString(both, 2);
}

// Exact widths (fractions of a pixel), so that no rounding hides a difference.
bool digitsAlike(const QFontMetricsF& metrics) {
    const qreal single = metrics.horizontalAdvance(digit(0));
    const qreal zeros = metrics.horizontalAdvance(QString(2, digit(0)));
    for (int a = 0; a < 10; ++a) {
        if (metrics.horizontalAdvance(digit(a)) != single) return false;
        for (int b = 0; b < 10; ++b) {
            if (metrics.horizontalAdvance(pair(digit(a), digit(b))) != zeros) return false;
        }
    }
    return true;
}

bool neighbourAlike(const QFontMetricsF& metrics, QChar c) {
    // A mark sits on the digit before it, a half of a surrogate pair means nothing alone.
    if (c.isMark() || c.isSurrogate()) return false;
    const qreal before = metrics.horizontalAdvance(pair(c, digit(0)));
    const qreal after = metrics.horizontalAdvance(pair(digit(0), c));
    for (int d = 1; d < 10; ++d) {
        if (metrics.horizontalAdvance(pair(c, digit(d))) != before) return false;
        if (metrics.horizontalAdvance(pair(digit(d), c)) != after) return false;
    }
    return true;
}

// The text with its digits written as "0" where every digit of it may stand for every other:
// none where one may not (then it is measured as it is).
std::optional<QString> digitsAsZero(const QFont& font, FontWidths& known, const QString& text) {
    QString shape = text;
    bool hasDigits = false;
    for (QChar& c : shape) {
        if (isAsciiDigit(c)) {
            c = digit(0);
            hasDigits = true;
        }
    }
    if (!hasDigits) return shape;
    if (!known.digitsAlike) {
        if (++known.textsWithDigits < kTextsBeforeLookingAtDigits) return std::nullopt;
        known.digitsAlike = digitsAlike(QFontMetricsF(font));
    }
    if (!*known.digitsAlike) return std::nullopt;
    const QFontMetricsF metrics(font);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isAsciiDigit(text[i])) continue;
        const bool besideDigit = (i > 0 && isAsciiDigit(text[i - 1])) ||
                                 (i + 1 < text.size() && isAsciiDigit(text[i + 1]));
        if (!besideDigit) continue;
        auto found = known.neighboursAlike.find(text[i]);
        if (found == known.neighboursAlike.end())
            found = known.neighboursAlike.insert(text[i], neighbourAlike(metrics, text[i]));
        if (!*found) return std::nullopt;
    }
    return shape;
}

}  // namespace

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int oneLineWidth(const QFont& font, const QString& text, bool* sameForAnyDigits) {
    FontWidths& known = fontWidths()[font];
    const std::optional<QString> shape = digitsAsZero(font, known, text);
    if (sameForAnyDigits) *sameForAnyDigits = shape.has_value();
    if (!shape) return QFontMetrics(font).horizontalAdvance(text);
    const auto found = known.widths.constFind(*shape);
    if (found != known.widths.cend()) return *found;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (known.widths.size() >= kMostWidths) known.widths.clear();
    known.widths.insert(*shape, width);
    return width;
}

}  // namespace kd

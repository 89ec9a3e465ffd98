/*
 * Counts and cuts text by grapheme clusters found with QTextBoundaryFinder instead of UTF-16
 * units. A surrogate pair, or a letter with a combining mark, counts as one.
 */
#include "base/visible_text.h"

#include <QTextBoundaryFinder>

namespace kd {

int visibleLength(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

QString leftVisible(const QString& text, int count) {
    if (count <= 0) return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int n = 0; n < count; ++n) {
        const qsizetype next = finder.toNextBoundary();
        // With fewer clusters than count, end stays at the last boundary and the whole text is
        // returned.
        if (next < 0) break;
        end = next;
    }
    return text.left(end);
}

}  // namespace kd

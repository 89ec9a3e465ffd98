#pragma once

#include <QList>
#include <QString>

class QLabel;

namespace kd {

// Keeps the texts of labels inside their frames with any font: the design's narrow font may be
// missing, and a wider one (DejaVu Sans) would cut the degree columns or run one text into the
// next. A label keeps its design font where its text fits; otherwise it gets the largest smaller
// size that fits, down to a readable least size; a text that fits at no such size is elided,
// with the full text as the label's tooltip.
//
// "Fits" means the text, placed as the label's alignment places it, stays inside the label's
// frame and out of the frames of the other fitted labels beside it (some design frames reach
// into their neighbour's). Frames and positions stay as designed.

// Takes the labels' present fonts as their design fonts and fits their present texts. Fitted
// labels with the same parent keep out of each other's frames; a later setText needs
// fitLabelText.
void startLabelFitting(const QList<QLabel*>& labels);

// Makes the labels one column: they share one font size, the largest at which every one of
// their texts fits (each within the room its row leaves it), so the rows stay even where a
// wider font or a longer translation makes one text shrink. Call after startLabelFitting; the
// column fits again whenever one of its texts changes.
void startLabelColumn(const QList<QLabel*>& labels);

// Fits the label's present text again (after setText); labels not started are left alone.
void fitLabelText(QLabel* label);

// The label was shown or hidden: the room it leaves the other fitted labels of its row changed,
// so they fit again (a number elided beside a name fits whole once the name is hidden).
void fitRowAfterVisibilityChange(QLabel* label);

// The label's text as it was set, before any elision.
QString fullLabelText(const QLabel* label);

// Whether the label shows this text as set (fitted or not): setting it again would change
// nothing, so it needs neither a new layout nor a new fitting.
bool showsText(const QLabel* label, const QString& text);

// The horizontal extent, in the label's parent's coordinates, that the label's text takes with
// its present font and alignment (word-wrapped labels: the widest line).
struct TextSpan {
    int left = 0;
    int right = 0;  // exclusive
};
TextSpan textSpan(const QLabel* label);

// The smallest point size fitting goes down to.
inline constexpr double kLeastReadablePoint = 6.5;

}  // namespace kd

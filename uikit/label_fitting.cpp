#include "uikit/label_fitting.h"

#include "uikit/plain_text.h"
#include "uikit/text_widths.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <optional>

namespace kd {
namespace {

// What fitting knows of a label. Kept beside the label rather than as properties on it: a look-up
// by name on every write cost more than the write.
struct Fit {
    const QObject* parent = nullptr;  // where the label stood when fitting started (a key only)
    QFont designFont;
    bool fitted = false;  // fullText and shownText hold the last fitting
    QString fullText;
    QString shownText;
    // A column's labels carry the same column number; each keeps the largest size its own text
    // fits at, and the column takes the least of these.
    int column = 0;  // none
    std::optional<double> ownPoints;
    // ownPoints is only a size the text fits at, its own size that or larger: enough while the
    // column shows a size no larger (a column's size is found with one measuring per text).
    bool ownAtLeast = false;
    // Where the shown text stood after the last fitting, and whether it held anything: the room
    // the label leaves its row's neighbours.
    TextSpan span;
    bool blank = true;
    // No width measured in the last fitting depended on which digits the text held: a text
    // differing from it only in its digits would be fitted exactly the same, in the same room.
    // Cleared whenever the label is shown anew by another's fitting or its room may change.
    bool digitsFree = false;
};
int lastColumn = 0;

QHash<const QLabel*, Fit>& fits() {
    static QHash<const QLabel*, Fit> all;
    return all;
}

// The fitted labels of each parent, in the parent's order of children: the labels a fitting
// looks at beside its own. Kept here, since going through all of a window's children on every
// clock second cost more than the fitting itself.
QHash<const QObject*, QList<QLabel*>>& fittedChildren() {
    static QHash<const QObject*, QList<QLabel*>> all;
    return all;
}

Fit* fitOf(const QLabel* label) {
    const auto found = fits().find(label);
    return found == fits().end() ? nullptr : &*found;
}

// The fitted labels beside this one (with the same parent), this one among them.
const QList<QLabel*>& fittedSiblings(const QLabel* label) {
    static const QList<QLabel*> none;
    const QObject* parent = label->parentWidget();
    if (!parent) return none;
    const auto found = fittedChildren().constFind(parent);
    return found == fittedChildren().cend() ? none : *found;
}

void addFittedChild(QLabel* label) {
    QObject* parent = label->parentWidget();
    if (!parent) return;
    QList<QLabel*>& siblings = fittedChildren()[parent];
    if (siblings.contains(label)) return;
    siblings << label;
    // The parent's order, which the fitting of a row follows.
    const QObjectList& order = parent->children();
    std::stable_sort(siblings.begin(), siblings.end(), [&order](QLabel* a, QLabel* b) {
        return order.indexOf(a) < order.indexOf(b);
    });
}

// The labels of each column, in their parent's order of children.
QHash<int, QList<QLabel*>>& columnMembers() {
    static QHash<int, QList<QLabel*>> all;
    return all;
}

void leaveColumn(Fit& fit, const QLabel* label) {
    if (fit.column == 0) return;
    const auto found = columnMembers().find(fit.column);
    if (found != columnMembers().end()) {
        found->removeAll(const_cast<QLabel*>(label));
        if (found->isEmpty()) columnMembers().erase(found);
    }
    fit.column = 0;
}

void removeFittedChild(const QObject* parent, const QLabel* label) {
    const auto found = fittedChildren().find(parent);
    if (found == fittedChildren().end()) return;
    found->removeAll(const_cast<QLabel*>(label));
    if (found->isEmpty()) fittedChildren().erase(found);
}

// Where a text stands in its label with a font (in the parent's coordinates), and how tall it
// is when the label wraps it. Measuring lays the text out, the dearest step of fitting, so one
// fitting measures each text at each size once.
struct Measure {
    TextSpan span;
    int wrappedHeight = 0;  // word-wrapped labels only
};

Measure measure(const QLabel* label, const QFont& font, const QString& text);

// Measurings so far whose width depended on the digits of the text measured.
int digitDependentMeasures = 0;

// The part of the frame the text may take: the frame less what the texts of other fitted labels
// of the same row take of it (from the left or from the right, whichever side they stand). The
// design's frames overlap (the phase name's frame reaches under the event time's), so the texts
// are what must not meet, not the frames.
TextSpan availableSpan(const QLabel* label) {
    const QRect frame = label->geometry();
    TextSpan span{frame.left(), frame.right() + 1};
    for (const QLabel* other : fittedSiblings(label)) {
        if (other == label || other->isHidden()) continue;
        const QRect o = other->geometry();
        // Only labels of the same row: frames of rows above and below touch by a few pixels.
        const int shared =
            std::min(o.bottom(), frame.bottom()) - std::max(o.top(), frame.top()) + 1;
        if (shared * 2 < std::min(o.height(), frame.height())) continue;
        const Fit* fit = fitOf(other);
        if (!fit || other->text().trimmed().isEmpty()) continue;
        // Where its last fitting put it, unless its text was set since.
        const TextSpan text = fit->fitted && other->text() == fit->shownText
                                  ? fit->span
                                  : measure(other, other->font(), other->text()).span;
        if (text.left > frame.left()) {
            span.right = std::min(span.right, text.left);
        } else {
            span.left = std::max(span.left, text.right);
        }
    }
    return span;
}

Measure measure(const QLabel* label, const QFont& font, const QString& text) {
    const QRect frame = label->geometry();
    const QRect inner = label->contentsRect().translated(frame.topLeft());
    Measure measured;
    int width = 0;
    if (label->wordWrap()) {
        const QRect wrapped = QFontMetrics(font).boundingRect(QRect(0, 0, inner.width(), 100000),
                                                              Qt::TextWordWrap, text);
        width = wrapped.width();
        measured.wrappedHeight = wrapped.height();
        ++digitDependentMeasures;
    } else {
        bool sameForAnyDigits = false;
        width = oneLineWidth(font, text, &sameForAnyDigits);
        if (!sameForAnyDigits) ++digitDependentMeasures;
    }
    const Qt::Alignment h = QStyle::visualAlignment(label->layoutDirection(), label->alignment()) &
                            Qt::AlignHorizontal_Mask;
    int left = inner.left();
    if (h & Qt::AlignRight) {
        left = inner.right() + 1 - width;
    } else if (h & Qt::AlignHCenter) {
        left = inner.left() + (inner.width() - width) / 2;
    }
    measured.span = {left, left + width};
    return measured;
}

bool fitsRoom(const QLabel* label, const Measure& measured, const TextSpan& room) {
    if (measured.span.left < room.left || measured.span.right > room.right) return false;
    // One-line labels may run below their frame as the design's did; wrapped ones must not.
    return !label->wordWrap() || measured.wrappedHeight <= label->contentsRect().height();
}

bool fits(const QLabel* label, const QFont& font, const QString& text, const TextSpan& room) {
    return fitsRoom(label, measure(label, font, text), room);
}

QFont atSize(QFont font, double points) {
    font.setPointSizeF(points);
    return font;
}

// The longest start of the text that, with "…", fits.
QString elided(const QLabel* label, const QFont& font, const QString& text, const TextSpan& room) {
    const QString ellipsis = QStringLiteral("…");
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(label, font, text.left(mid).trimmed() + ellipsis, room)) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return text.left(low).trimmed() + ellipsis;
}

// The largest size, from the design size down to the least readable one, at which the text fits
// its room (with the text measured there); the least readable size where none does.
struct Sized {
    double points = 0;
    std::optional<Measure> fitting;  // the text at that size, where it fits
};

Sized largestFittingPoints(const QLabel* label, const QFont& designFont, const QString& text,
                           const TextSpan& room) {
    double points = designFont.pointSizeF();
    QFont font = designFont;
    for (;;) {
        const Measure measured = measure(label, font, text);
        if (fitsRoom(label, measured, room)) return {points, measured};
        if (points - 0.25 < kLeastReadablePoint) return {points, std::nullopt};
        points -= 0.25;
        font = atSize(designFont, points);
    }
}

// The label's text now leaves its row another room: the neighbours' next texts are fitted anew.
void forgetRowsDigitsFreedom(const QLabel* label);

// Shows the text at the given size, elided (with the full text as tooltip) where it does not
// fit even there. `sized` is what largestFittingPoints found for this text.
void show(QLabel* label, Fit& fit, const QString& text, const TextSpan& room, double points,
          const Sized& sized) {
    const QFont font = atSize(fit.designFont, points);
    QString shown = text;
    QString tip;
    std::optional<Measure> measured;
    if (sized.points == points) measured = sized.fitting;
    if (!measured) {
        const Measure whole = measure(label, font, text);
        if (fitsRoom(label, whole, room)) {
            measured = whole;
        } else {
            shown = elided(label, font, text, room);
            tip = text;
            measured = measure(label, font, shown);
        }
    }
    if (label->font() != font) label->setFont(font);
    if (fit.fitted &&
        (fit.blank != shown.trimmed().isEmpty() || fit.span.left != measured->span.left ||
         fit.span.right != measured->span.right))
        forgetRowsDigitsFreedom(label);
    fit.digitsFree = false;
    fit.fitted = true;
    fit.fullText = text;
    fit.shownText = shown;
    fit.span = measured->span;
    fit.blank = shown.trimmed().isEmpty();
    const QString plainTip = asPlainText(tip);
    if (label->toolTip() != plainTip) label->setToolTip(plainTip);
    if (label->text() != shown) label->setText(shown);
}

// Shows another label's full text anew at the given size, in the room it has now.
void showAgain(QLabel* label, Fit& fit, double points) {
    const TextSpan room = availableSpan(label);
    const QString text = fullLabelText(label);
    show(label, fit, text, room, points, Sized{});
}

// The other labels of the label's column.
QList<QLabel*> columnNeighbours(const QLabel* label) {
    QList<QLabel*> column;
    const Fit* fit = fitOf(label);
    if (!fit || fit->column == 0) return column;
    for (QLabel* other : columnMembers().value(fit->column)) {
        if (other != label && other->parentWidget() == label->parentWidget()) column << other;
    }
    return column;
}

// The label's own size exactly, where only a size it fits at was kept.
double exactOwnPoints(const QLabel* label, Fit& fit) {
    if (fit.ownAtLeast) {
        fit.ownPoints =
            largestFittingPoints(label, fit.designFont, fullLabelText(label), availableSpan(label))
                .points;
        fit.ownAtLeast = false;
    }
    return *fit.ownPoints;
}

// The least own size of the other labels of the label's column (none while none has one). A
// kept lower bound of a size counts only where it is below the least found: the size itself is
// then looked for.
std::optional<double> othersPoints(const QLabel* label) {
    std::optional<double> least;
    QList<QLabel*> bounded;
    for (QLabel* other : columnNeighbours(label)) {
        const Fit* fit = fitOf(other);
        if (!fit->ownPoints) continue;
        if (fit->ownAtLeast) {
            bounded << other;
        } else if (!least || *fit->ownPoints < *least) {
            least = fit->ownPoints;
        }
    }
    for (QLabel* other : std::as_const(bounded)) {
        Fit& fit = *fitOf(other);
        if (least && *fit.ownPoints >= *least) continue;
        const double own = exactOwnPoints(other, fit);
        if (!least || own < *least) least = own;
    }
    return least;
}

// Whether two texts differ only where both have a digit.
bool differOnlyInDigits(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && !(isAsciiDigit(a[i]) && isAsciiDigit(b[i]))) return false;
    }
    return true;
}

// Whether the label's new text keeps the last fitting as it stands: the next second of a
// position or a clock, where no width measured in that fitting depended on the digits. Fitting
// it anew would measure the same widths in the same room, and find the same.
bool keepsLastFitting(const Fit& fit, const QString& text) {
    // (A wrapped text's measuring always depends on its digits: such a label is never free.)
    return fit.digitsFree && fit.shownText == fit.fullText &&
           differOnlyInDigits(text, fit.fullText);
}

// Fits one label; `again` fits its full text anew even where it is the one shown. False when
// there was nothing to fit.
bool fitOne(QLabel* label, bool again) {
    Fit* fit = fitOf(label);
    if (!fit) return false;
    // The text shown is the one fitted last: nothing new to fit (the clock sets its labels
    // every second).
    if (!again && fit->fitted && label->text() == fit->shownText) return false;
    if (!again && keepsLastFitting(*fit, label->text())) {
        fit->fullText = label->text();
        fit->shownText = fit->fullText;
        return true;
    }
    const QString text = again ? fullLabelText(label) : label->text();
    const int dependentBefore = digitDependentMeasures;
    const TextSpan room = availableSpan(label);
    if (fit->column == 0) {
        const Sized own = largestFittingPoints(label, fit->designFont, text, room);
        show(label, *fit, text, room, own.points, own);
        fit->digitsFree = digitDependentMeasures == dependentBefore;
        return true;
    }
    // The column shows the least of its labels' own sizes. Where the text fits at the others'
    // least, its own size is that or larger and the column's stays: one measuring instead of
    // one per size from the design size down.
    const std::optional<double> others = othersPoints(label);
    const double design = fit->designFont.pointSizeF();
    double shared = 0;
    Sized sized;
    if (others && *others <= design) {
        const Measure atOthers = measure(label, atSize(fit->designFont, *others), text);
        if (fitsRoom(label, atOthers, room)) sized = {*others, atOthers};
    }
    if (sized.fitting) {
        fit->ownPoints = sized.points;
        fit->ownAtLeast = sized.points < design;
        shared = sized.points;
    } else {
        sized = largestFittingPoints(label, fit->designFont, text, room);
        fit->ownPoints = sized.points;
        fit->ownAtLeast = false;
        shared = others ? std::min(sized.points, *others) : sized.points;
    }
    show(label, *fit, text, room, shared, sized);
    // Each of the others fits at its own size, so at the shared one, which is not larger.
    for (QLabel* other : columnNeighbours(label)) {
        Fit* otherFit = fitOf(other);
        if (otherFit->fitted && other->font().pointSizeF() != shared)
            showAgain(other, *otherFit, shared);
    }
    fit->digitsFree = digitDependentMeasures == dependentBefore;
    return true;
}

// The other fitted labels of the label's row.
QList<QLabel*> rowNeighbours(const QLabel* label) {
    QList<QLabel*> row;
    const QRect frame = label->geometry();
    for (QLabel* other : fittedSiblings(label)) {
        if (other == label || !fitOf(other)) continue;
        const QRect o = other->geometry();
        const int shared =
            std::min(o.bottom(), frame.bottom()) - std::max(o.top(), frame.top()) + 1;
        if (shared * 2 >= std::min(o.height(), frame.height())) row << other;
    }
    return row;
}

void forgetRowsDigitsFreedom(const QLabel* label) {
    for (QLabel* other : rowNeighbours(label)) fitOf(other)->digitsFree = false;
}

}  // namespace

void fitLabelText(QLabel* label) {
    const Fit* fit = fitOf(label);
    const bool wasFitted = fit && fit->fitted;
    const TextSpan spanBefore = wasFitted ? fit->span : TextSpan{};
    const bool blankBefore = wasFitted ? fit->blank : true;
    if (!fitOne(label, false)) return;
    // A new text where the old one stood (the clock's next second) leaves the neighbours the
    // room they had: they keep their fitting.
    fit = fitOf(label);
    if (wasFitted && fit->blank == blankBefore && fit->span.left == spanBefore.left &&
        fit->span.right == spanBefore.right)
        return;
    // A neighbour fitted before this text came may hold room this one needs (a nakshatra name
    // set while the time beside it was still blank runs under the time's frame): the
    // neighbours fit again beside the new text, then this one beside theirs.
    const QList<QLabel*> row = rowNeighbours(label);
    if (row.isEmpty()) return;
    for (QLabel* other : row) fitOne(other, true);
    fitOne(label, true);
}

void fitRowAfterVisibilityChange(QLabel* label) {
    if (!fitOf(label)) return;
    for (QLabel* other : rowNeighbours(label)) {
        if (!other->isHidden()) fitOne(other, true);
    }
    if (!label->isHidden()) fitOne(label, true);
}

void startLabelColumn(const QList<QLabel*>& labels) {
    const int id = ++lastColumn;
    QList<QLabel*> members;
    for (QLabel* label : labels) {
        Fit* fit = fitOf(label);
        if (!fit || members.contains(label)) continue;
        leaveColumn(*fit, label);
        fit->column = id;
        members << label;
    }
    // The parent's order, which the fitting of a column follows.
    if (!members.isEmpty() && members.first()->parentWidget()) {
        const QObjectList& order = members.first()->parentWidget()->children();
        std::stable_sort(members.begin(), members.end(), [&order](QLabel* a, QLabel* b) {
            return order.indexOf(a) < order.indexOf(b);
        });
    }
    if (!members.isEmpty()) columnMembers().insert(id, members);
    for (QLabel* label : labels) fitOne(label, true);
}

void startLabelFitting(const QList<QLabel*>& labels) {
    for (QLabel* label : labels) {
        Fit fit;
        fit.parent = label->parentWidget();
        fit.designFont = label->font();
        addFittedChild(label);
        if (Fit* known = fitOf(label)) {
            if (known->parent != fit.parent) removeFittedChild(known->parent, label);
            leaveColumn(*known, label);
            *known = fit;
            continue;
        }
        fits().insert(label, fit);
        // Gone, the label is a key only: its widget part has been destroyed already.
        QObject::connect(label, &QObject::destroyed, [label] {
            if (Fit* fit = fitOf(label)) {
                removeFittedChild(fit->parent, label);
                leaveColumn(*fit, label);
                // Its text no longer takes room from the labels beside it.
                for (QLabel* other : fittedChildren().value(fit->parent))
                    fitOf(other)->digitsFree = false;
            }
            fits().remove(label);
        });
    }
    for (QLabel* label : labels) fitLabelText(label);
}

QString fullLabelText(const QLabel* label) {
    const Fit* fit = fitOf(label);
    if (fit && fit->fitted && label->text() == fit->shownText) return fit->fullText;
    return label->text();
}

bool showsText(const QLabel* label, const QString& text) {
    const Fit* fit = fitOf(label);
    if (fit && fit->fitted && label->text() == fit->shownText) return fit->fullText == text;
    return label->text() == text;
}

TextSpan textSpan(const QLabel* label) {
    return measure(label, label->font(), label->text()).span;
}

}  // namespace kd

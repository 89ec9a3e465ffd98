#include "uikit/label_repaint.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace kd {

void keepRepaintsOffLowerNeighbours(QLabel* label) {
    if (label->wordWrap() || !(label->alignment() & Qt::AlignTop) || !label->parentWidget()) return;
    const QRect frame = label->geometry();
    int overlap = 0;
    for (QObject* child : label->parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(child);
        if (!other || other == label) continue;
        const QRect o = other->geometry();
        // Only what starts inside the label's height, below its top, and shares its columns.
        if (o.top() <= frame.top() || o.top() > frame.bottom()) continue;
        if (o.right() < frame.left() || o.left() > frame.right()) continue;
        overlap = std::max(overlap, frame.bottom() - o.top() + 1);
    }
    if (overlap == 0) return;
    const QMargins margins = label->contentsMargins();
    const int lineRoom = frame.height() - margins.top() - overlap;
    if (QFontMetrics(label->font()).height() > lineRoom) return;
    label->setContentsMargins(margins.left(), margins.top(), margins.right(),
                              std::max(margins.bottom(), overlap));
}

}  // namespace kd

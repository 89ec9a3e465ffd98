#include "uikit/label_repaint.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QRegion>

#include <algorithm>

namespace kd {
namespace {

// Whether the picture label paints every pixel of its frame opaquely. QLabel scales the picture
// to its contents, or places it there as aligned and cuts it to them: a picture at least as
// large as the contents fills them, wherever it is aligned.
bool fillsOpaquely(const QLabel* picture) {
    const QPixmap pixmap = picture->pixmap();
    if (pixmap.isNull() || pixmap.hasAlphaChannel() || picture->isHidden()) return false;
    if (picture->contentsRect() != picture->rect()) return false;
    const QSizeF drawn = pixmap.deviceIndependentSize();
    return picture->hasScaledContents() ||
           (drawn.width() >= picture->width() && drawn.height() >= picture->height());
}

// The text label's frame less what opaque pictures stacked above it cover.
void maskUnderOpaquePictures(QLabel* label, const QObjectList& siblings, qsizetype labelIndex) {
    const QRect frame = label->geometry();
    QRegion shown(label->rect());
    for (qsizetype i = labelIndex + 1; i < siblings.size(); ++i) {
        auto* picture = qobject_cast<QLabel*>(siblings[i]);
        if (!picture || !picture->geometry().intersects(frame) || !fillsOpaquely(picture)) continue;
        shown -= picture->geometry().intersected(frame).translated(-frame.topLeft());
    }
    if (shown == QRegion(label->rect())) {
        if (!label->mask().isEmpty()) label->clearMask();
    } else if (label->mask() != shown) {
        label->setMask(shown);
    }
}

}  // namespace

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

void maskTextsUnderPicture(QLabel* picture) {
    QWidget* parent = picture->parentWidget();
    if (!parent) return;
    const QObjectList& siblings = parent->children();
    const QRect covered = picture->geometry();
    // Only what lies below the picture: siblings painted before it.
    for (qsizetype i = 0; i < siblings.size() && siblings[i] != picture; ++i) {
        auto* label = qobject_cast<QLabel*>(siblings[i]);
        if (!label || !label->pixmap().isNull() || !label->geometry().intersects(covered)) continue;
        maskUnderOpaquePictures(label, siblings, i);
    }
}

}  // namespace kd

// A label whose frame reaches a few pixels into the control below it: a new text must repaint
// the label, not the control below, and must be drawn where it was.
#include "uikit/label_repaint.h"

#include "tests/common/wait.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace kd::test {
namespace {

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class LowerNeighbour : public ::testing::Test {
  protected:
    // The upper label is as tall as its line and `reach` pixels more, which the lower one takes.
    void make(int reach) {
        parent_ = std::make_unique<QWidget>();
        parent_->resize(300, 120);
        upper_ = new QLabel(QStringLiteral("12:34:56"), parent_.get());
        upper_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const int line = QFontMetrics(upper_->font()).height();
        upper_->setGeometry(10, 10, 200, line + 4 + reach);
        lower_ = new QLabel(QStringLiteral("17.12.2026"), parent_.get());
        lower_->setGeometry(10, 10 + line + 4, 200, 30);
    }

    std::unique_ptr<QWidget> parent_;
    QLabel* upper_ = nullptr;
    QLabel* lower_ = nullptr;
};

TEST_F(LowerNeighbour, ANewTextRepaintsTheLabelAndNotTheControlBelow) {
    make(4);
    const QImage before = upper_->grab().toImage();
    keepRepaintsOffLowerNeighbours(upper_);
    EXPECT_EQ(upper_->grab().toImage(), before) << "the text is drawn where it was";

    parent_->show();
    PaintCounter upperPaints;
    PaintCounter lowerPaints;
    upper_->installEventFilter(&upperPaints);
    lower_->installEventFilter(&lowerPaints);
    ASSERT_TRUE(waitFor([&] { return upperPaints.paints > 0 && lowerPaints.paints > 0; }, 2000))
        << "shown, both are painted";
    upperPaints.paints = 0;
    lowerPaints.paints = 0;

    upper_->setText(QStringLiteral("12:34:57"));
    ASSERT_TRUE(waitFor([&] { return upperPaints.paints > 0; }, 2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(lowerPaints.paints, 0);
}

TEST_F(LowerNeighbour, ALabelWithoutRoomBelowItsLineKeepsItsContents) {
    make(4);
    // Taller than its frame leaves above the lower label: the margin would cut its line.
    QFont large = upper_->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    upper_->setFont(large);
    keepRepaintsOffLowerNeighbours(upper_);
    EXPECT_EQ(upper_->contentsRect(), upper_->rect());

    make(0);  // frames that only meet
    keepRepaintsOffLowerNeighbours(upper_);
    EXPECT_EQ(upper_->contentsRect(), upper_->rect());
}

QPixmap filledPixmap(QSize size, QColor color, bool withAlpha) {
    QImage image(size, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, size.width() - 1, size.height() - 1);
    return QPixmap::fromImage(image);
}

// Whether the label, painted onto a background of a colour it never uses, covers all of it.
bool paintsEveryPixel(QLabel* label) {
    QImage canvas(label->size(), QImage::Format_RGB32);
    const QColor background(1, 254, 3);
    canvas.fill(background);
    label->render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixelColor(x, y) == background) return false;
    return true;
}

// A text whose frame ends `reach` pixels inside a picture stacked above it, as the degrees and
// the cusps end inside their sign pictures.
struct TextUnderPicture {
    explicit TextUnderPicture(int reach = 1) {
        parent.resize(200, 60);
        parent.setAutoFillBackground(true);
        text = new QLabel(QStringLiteral("23° 09' 21'' "), &parent);
        text->setAlignment(Qt::AlignRight | Qt::AlignTop);
        text->setGeometry(10, 10, 81, 20);
        picture = new QLabel(&parent);
        picture->setGeometry(91 - reach, 10, 20, 20);
    }
    QWidget parent;
    QLabel* text = nullptr;
    QLabel* picture = nullptr;
};

// Masked only while Qt's own painting of the picture covers its whole frame, and masked so where
// a picture without transparency fills its frame (the sign pictures).
TEST(TextUnderPicture, MaskedOnlyWhereThePicturesPaintingCoversIt) {
    struct Case {
        const char* what;
        QSize frame;
        QSize picture;  // empty: no picture
        bool withAlpha;
        bool scaled;
        QMargins margins;
        Qt::Alignment align;
        bool covers;
    };
    const std::vector<Case> cases = {
        {"a sign picture in its frame", {20, 20}, {20, 20}, false, false, {}, Qt::AlignLeft, true},
        {"larger than its frame, centred",
         {20, 20},
         {30, 26},
         false,
         false,
         {},
         Qt::AlignCenter,
         true},
        {"narrower than its frame", {25, 20}, {20, 20}, false, false, {}, Qt::AlignRight, false},
        {"shorter than its frame", {20, 25}, {20, 20}, false, false, {}, Qt::AlignLeft, false},
        {"smaller but scaled to it", {25, 25}, {20, 20}, false, true, {}, Qt::AlignLeft, true},
        {"with transparency", {20, 20}, {20, 20}, true, false, {}, Qt::AlignLeft, false},
        {"inside a margin", {20, 20}, {20, 20}, false, true, {1, 0, 0, 0}, Qt::AlignLeft, false},
        {"without a picture", {20, 20}, {}, false, false, {}, Qt::AlignLeft, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextUnderPicture window;
        window.picture->resize(c.frame);
        window.picture->setAlignment(c.align);
        window.picture->setScaledContents(c.scaled);
        window.picture->setContentsMargins(c.margins);
        if (!c.picture.isEmpty())
            window.picture->setPixmap(filledPixmap(
                c.picture, c.withAlpha ? QColor(200, 0, 0, 128) : Qt::white, c.withAlpha));
        maskTextsUnderPicture(window.picture);
        const QRegion under = QRegion(QRect(80, 0, 1, 20));
        if (c.covers) {
            EXPECT_EQ(window.text->mask(), QRegion(window.text->rect()) - under);
            EXPECT_TRUE(paintsEveryPixel(window.picture));
        } else {
            EXPECT_TRUE(window.text->mask().isEmpty()) << "the whole text is shown";
        }
    }
}

TEST(TextUnderPicture, ShowsWholeAgainOnceThePictureIsClearedOrHidden) {
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hidden" : "cleared");
        TextUnderPicture window;
        window.picture->setPixmap(filledPixmap({20, 20}, Qt::white, false));
        maskTextsUnderPicture(window.picture);
        ASSERT_FALSE(window.text->mask().isEmpty());
        if (hide) {
            window.picture->hide();
        } else {
            window.picture->clear();
        }
        maskTextsUnderPicture(window.picture);
        EXPECT_TRUE(window.text->mask().isEmpty());
    }
}

// A new text repaints the text, not the picture, and the window looks as it would unmasked.
TEST(TextUnderPicture, ANewTextRepaintsTheTextOnly) {
    TextUnderPicture plain;
    TextUnderPicture masked;
    for (TextUnderPicture* window : {&plain, &masked})
        window->picture->setPixmap(filledPixmap({20, 20}, Qt::white, false));
    maskTextsUnderPicture(masked.picture);
    plain.text->setText(QStringLiteral("23° 09' 24'' "));
    masked.text->setText(QStringLiteral("23° 09' 24'' "));
    EXPECT_EQ(masked.parent.grab().toImage(), plain.parent.grab().toImage());

    masked.parent.show();
    PaintCounter textPaints;
    PaintCounter picturePaints;
    masked.text->installEventFilter(&textPaints);
    masked.picture->installEventFilter(&picturePaints);
    ASSERT_TRUE(waitFor([&] { return textPaints.paints > 0 && picturePaints.paints > 0; }, 2000))
        << "shown, both are painted";
    textPaints.paints = 0;
    picturePaints.paints = 0;
    masked.text->setText(QStringLiteral("23° 09' 27'' "));
    ASSERT_TRUE(waitFor([&] { return textPaints.paints > 0; }, 2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(picturePaints.paints, 0);
}

// Only texts below the picture are masked: a text stacked above it is drawn over the picture.
TEST(TextUnderPicture, ATextAboveThePictureKeepsItsWholeFrame) {
    TextUnderPicture window;
    window.picture->setPixmap(filledPixmap({20, 20}, Qt::white, false));
    window.text->raise();
    maskTextsUnderPicture(window.picture);
    EXPECT_TRUE(window.text->mask().isEmpty());
}

}  // namespace
}  // namespace kd::test

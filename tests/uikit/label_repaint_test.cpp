// A label whose frame reaches a few pixels into the control below it: a new text must repaint
// the label, not the control below, and must be drawn where it was.
#include "uikit/label_repaint.h"

#include "tests/common/wait.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <memory>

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

}  // namespace
}  // namespace kd::test

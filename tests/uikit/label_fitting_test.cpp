// A column of labels shares one font size: the largest at which every text of the column fits
// its frame, found here by a plain search over the sizes, independent of the fitting code.
#include "uikit/label_fitting.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <vector>

namespace kd::test {
namespace {

constexpr double kDesignPoints = 12;

class LabelColumn : public ::testing::Test {
  protected:
    // Three rows of a column (one label each, 120 px wide) and, in the first row, a label
    // outside the column far to the right.
    void SetUp() override {
        parent_ = std::make_unique<QWidget>();
        parent_->resize(600, 200);
        QFont font = parent_->font();
        font.setPointSizeF(kDesignPoints);
        for (int row = 0; row < 3; ++row) {
            auto* label = new QLabel(parent_.get());
            label->setGeometry(10, 10 + row * 40, 120, 30);
            label->setFont(font);
            label->setAlignment(Qt::AlignRight);
            column_.push_back(label);
        }
        outside_ = new QLabel(parent_.get());
        outside_->setGeometry(400, 10, 120, 30);
        outside_->setFont(font);
        QList<QLabel*> all(column_.begin(), column_.end());
        all << outside_;
        startLabelFitting(all);
        startLabelColumn(QList<QLabel*>(column_.begin(), column_.end()));
    }

    void set(QLabel* label, const QString& text) {
        label->setText(text);
        fitLabelText(label);
    }

    // The largest size in steps of a quarter point at which all texts fit 120 px.
    static double largestSizeFitting(const QStringList& texts) {
        for (double points = kDesignPoints; points >= kLeastReadablePoint; points -= 0.25) {
            QFont font;
            font.setPointSizeF(points);
            const QFontMetrics metrics(font);
            bool all = true;
            for (const QString& text : texts) all = all && metrics.horizontalAdvance(text) <= 120;
            if (all) return points;
        }
        return kLeastReadablePoint;
    }

    std::unique_ptr<QWidget> parent_;
    std::vector<QLabel*> column_;
    QLabel* outside_ = nullptr;
};

TEST_F(LabelColumn, SharesTheLargestSizeAtWhichAllFit) {
    const QString shortText = QStringLiteral("1° 2'");
    // Wide enough to need a smaller size, narrow enough to fit above the least one.
    QString longText = QStringLiteral("29° 59' 59''");
    while (QFontMetrics(column_[0]->font()).horizontalAdvance(longText) < 150)
        longText += QLatin1Char('9');
    set(column_[0], shortText);
    set(column_[1], longText);
    set(column_[2], shortText);
    set(outside_, shortText);

    const double expected = largestSizeFitting({shortText, longText});
    ASSERT_LT(expected, kDesignPoints) << "the long text must need a smaller size";
    ASSERT_GT(expected, kLeastReadablePoint);
    for (QLabel* label : column_) {
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), expected);
        EXPECT_EQ(label->text(), fullLabelText(label)) << "fits whole, not elided";
    }
    EXPECT_DOUBLE_EQ(outside_->font().pointSizeF(), kDesignPoints) << "not of the column";

    // The long text goes: the whole column is back at the design size.
    set(column_[1], shortText);
    for (QLabel* label : column_) EXPECT_DOUBLE_EQ(label->font().pointSizeF(), kDesignPoints);

    // A long text in another row later: the others follow it down.
    set(column_[2], longText);
    for (QLabel* label : column_) EXPECT_DOUBLE_EQ(label->font().pointSizeF(), expected);
}

TEST_F(LabelColumn, TextThatFitsAtNoSizeIsElidedAndTheColumnStaysEven) {
    const QString huge(200, QLatin1Char('W'));
    set(column_[0], QStringLiteral("1° 2'"));
    set(column_[1], huge);
    EXPECT_TRUE(fullLabelText(column_[1]) == huge);
    EXPECT_NE(column_[1]->text(), huge);
    EXPECT_EQ(column_[1]->toolTip(), huge);
    for (QLabel* label : column_) EXPECT_DOUBLE_EQ(label->font().pointSizeF(), kLeastReadablePoint);
    EXPECT_EQ(column_[0]->text(), QStringLiteral("1° 2'"));
}

}  // namespace
}  // namespace kd::test

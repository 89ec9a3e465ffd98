// A column of labels shares one font size: the largest at which every text of the column fits
// its frame, found here by a plain search over the sizes, independent of the fitting code.
#include "uikit/label_fitting.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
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

TEST_F(LabelColumn, EveryChangeLeavesTheColumnAtTheLargestSizeAtWhichAllItsTextsFit) {
    QString wide = QStringLiteral("29° 59' 59''");
    while (QFontMetrics(column_[0]->font()).horizontalAdvance(wide) < 140) wide += QLatin1Char('9');
    QString wider = wide;
    while (QFontMetrics(column_[0]->font()).horizontalAdvance(wider) < 165)
        wider += QLatin1Char('9');
    const QString narrow = QStringLiteral("1° 2'");
    // Each step gives one row a new text: the widest text moves from row to row, grows, shrinks
    // and goes, so a row's size must at times be found anew where it was only known to fit.
    struct Step {
        int row;
        QString text;
    };
    const std::vector<Step> steps = {{0, narrow}, {1, narrow}, {2, narrow}, {1, wide},  {2, narrow},
                                     {0, wider},  {1, narrow}, {0, narrow}, {2, wide},  {2, narrow},
                                     {1, wider},  {0, wide},   {1, narrow}, {0, narrow}};
    QStringList texts = {QString(), QString(), QString()};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        set(column_[steps[i].row], steps[i].text);
        texts[steps[i].row] = steps[i].text;
        const double expected = largestSizeFitting(texts);
        for (QLabel* label : column_) {
            EXPECT_DOUBLE_EQ(label->font().pointSizeF(), expected);
            EXPECT_EQ(label->text(), fullLabelText(label)) << "fits whole, not elided";
        }
    }
}

// Two labels of one row whose frames overlap: the right-aligned one's text must keep out of the
// left one's, also where the two were started apart.
class LabelRow : public ::testing::Test {
  protected:
    void SetUp() override {
        parent_ = std::make_unique<QWidget>();
        parent_->resize(600, 100);
        QFont font = parent_->font();
        font.setPointSizeF(kDesignPoints);
        left_ = new QLabel(parent_.get());
        left_->setGeometry(10, 10, 200, 30);
        left_->setFont(font);
        right_ = new QLabel(parent_.get());
        right_->setGeometry(40, 10, 200, 30);
        right_->setFont(font);
        right_->setAlignment(Qt::AlignRight);
        startLabelFitting({left_});
        startLabelFitting({right_});
    }

    static void set(QLabel* label, const QString& text) {
        label->setText(text);
        fitLabelText(label);
    }

    std::unique_ptr<QWidget> parent_;
    QLabel* left_ = nullptr;
    QLabel* right_ = nullptr;
};

TEST_F(LabelRow, LabelsStartedApartKeepOutOfEachOthersText) {
    set(left_, QStringLiteral("WWWW"));
    // At the design size as wide as its frame, so it runs under the left text.
    QString text = QStringLiteral("1");
    while (QFontMetrics(right_->font()).horizontalAdvance(text + QLatin1Char('1')) <= 190)
        text += QLatin1Char('1');
    ASSERT_LT(240 - QFontMetrics(right_->font()).horizontalAdvance(text), textSpan(left_).right)
        << "the right text must reach the left one at the design size";
    set(right_, text);

    EXPECT_GE(textSpan(right_).left, textSpan(left_).right);
    EXPECT_LT(right_->font().pointSizeF(), kDesignPoints);

    // The left label gone, the right text has its whole frame again.
    delete left_;
    left_ = nullptr;
    set(right_, text + QStringLiteral(" "));
    set(right_, text);
    EXPECT_DOUBLE_EQ(right_->font().pointSizeF(), kDesignPoints);
}

// The next second of a text is mostly as wide as the one before, and then keeps its fitting; in
// a font whose digits differ in width it is not, and must be fitted anew beside its neighbour.
TEST_F(LabelRow, ADigitChangeThatWidensATextKeepsItOutOfItsNeighbour) {
    QFont font(QStringLiteral("D050000L"));
    font.setPointSizeF(kDesignPoints);
    if (!QFontInfo(font).family().startsWith(QStringLiteral("D050000L")))
        GTEST_SKIP() << "D050000L (digits of different widths) is not installed";
    left_->setFont(font);
    right_->setFont(font);
    startLabelFitting({left_, right_});
    const QFontMetrics metrics(font);
    QChar narrowest = QLatin1Char('0');
    QChar widest = QLatin1Char('0');
    for (char d = '0'; d <= '9'; ++d) {
        const QChar c = QLatin1Char(d);
        if (metrics.horizontalAdvance(c) < metrics.horizontalAdvance(narrowest)) narrowest = c;
        if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(widest)) widest = c;
    }
    const QString narrowText(4, narrowest);
    const QString wideText(4, widest);
    ASSERT_GT(metrics.horizontalAdvance(wideText), metrics.horizontalAdvance(narrowText) + 4);
    set(left_, narrowText);
    // The right text reaches to just beside the narrow left one, into where the wide one runs.
    QString text(1, narrowest);
    while (240 - metrics.horizontalAdvance(text + narrowest) >= textSpan(left_).right)
        text += narrowest;
    set(right_, text);
    ASSERT_DOUBLE_EQ(right_->font().pointSizeF(), kDesignPoints);
    ASSERT_LT(240 - metrics.horizontalAdvance(text), 10 + metrics.horizontalAdvance(wideText))
        << "the wide left text must reach the right one at the design size";

    // The wider text takes a smaller size to keep out of the right one.
    set(left_, wideText);
    EXPECT_GE(textSpan(right_).left, textSpan(left_).right);
    EXPECT_LT(left_->font().pointSizeF(), kDesignPoints);
    // Back to the narrow digits, it has its room at the design size again.
    set(left_, narrowText);
    EXPECT_DOUBLE_EQ(left_->font().pointSizeF(), kDesignPoints);
    EXPECT_DOUBLE_EQ(right_->font().pointSizeF(), kDesignPoints);
    EXPECT_GE(textSpan(right_).left, textSpan(left_).right);
}

// A column growing narrower leaves the label beside one of its rows more room: that label's next
// second, though it changes only digits, must take the room (a text fitted smaller grows back).
TEST(LabelBesideAColumn, TakesTheRoomTheColumnLeavesAtItsNextSecond) {
    QWidget parent;
    parent.resize(600, 200);
    QFont font = parent.font();
    font.setPointSizeF(kDesignPoints);
    auto makeLabel = [&](QRect frame, Qt::Alignment align) {
        auto* label = new QLabel(&parent);
        label->setGeometry(frame);
        label->setFont(font);
        label->setAlignment(align);
        return label;
    };
    QLabel* beside = makeLabel({10, 10, 200, 30}, Qt::AlignLeft);
    QLabel* first = makeLabel({100, 10, 120, 30}, Qt::AlignRight);
    QLabel* second = makeLabel({100, 50, 120, 30}, Qt::AlignRight);
    startLabelFitting({beside, first, second});
    startLabelColumn({first, second});
    auto set = [](QLabel* label, const QString& text) {
        label->setText(text);
        fitLabelText(label);
    };

    const QString cusp = QStringLiteral("1° 2'");
    set(first, cusp);
    const int columnTextLeft = textSpan(first).left;
    // A clock text that runs into the column's text at the design size, but not into where that
    // text stands once the column is at the least readable size.
    QFont least = font;
    least.setPointSizeF(kLeastReadablePoint);
    const int roomLater = 220 - QFontMetrics(least).horizontalAdvance(cusp);
    QString clock = QStringLiteral("12:34");
    while (10 + QFontMetrics(font).horizontalAdvance(clock) <= columnTextLeft)
        clock += QLatin1Char('1');
    ASSERT_LE(10 + QFontMetrics(font).horizontalAdvance(clock), roomLater)
        << "the clock must fit at the design size once the column is narrower";
    // Its seconds tick on: texts that differ only in their digits.
    auto nextSecond = [&clock](int second) {
        QString text = clock;
        text[text.size() - 1] = QChar(u'0' + second % 10);
        return text;
    };
    for (int second = 0; second < 6; ++second) set(beside, nextSecond(second));
    ASSERT_LT(beside->font().pointSizeF(), kDesignPoints);
    ASSERT_LE(textSpan(beside).right, textSpan(first).left);

    // A text at no size fits makes the whole column the least readable size.
    set(second, QString(200, QLatin1Char('W')));
    ASSERT_DOUBLE_EQ(first->font().pointSizeF(), kLeastReadablePoint);
    set(beside, nextSecond(7));
    EXPECT_DOUBLE_EQ(beside->font().pointSizeF(), kDesignPoints);
    EXPECT_LE(textSpan(beside).right, textSpan(first).left);
}

}  // namespace
}  // namespace kd::test

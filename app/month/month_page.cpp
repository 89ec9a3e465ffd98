/*
 * Paints a one-page lunar month calendar into any rectangle, and maps points on that page back to
 * days. monthPageLayout splits the area into a header, a weekday row, a day grid and a legend.
 * paintMonthPage takes that layout, draws the header and weekday row, and then draws either an
 * error message or the day cells, the grid lines and the legend. Cell fonts are chosen once from
 * the busiest day, so every cell uses the same text size. monthPageDayAt rebuilds the same layout
 * to find which cell holds a point, so it only matches the drawing when it is given the same area
 * and month.
 */
#include "app/month/month_page.h"

#include "app/month/month_page_texts.h"
#include "timebase/date_value.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kd {
namespace {

// Light tints, so that black text stays readable on every one of them, also printed in grey.
QColor plantPartColour(PlantPart part) {
    switch (part) {
        case PlantPart::Fruit:
            return QColor(0xf6, 0xc6, 0xb0);
        case PlantPart::Root:
            return QColor(0xdc, 0xc8, 0xa8);
        case PlantPart::Flower:
            return QColor(0xf6, 0xe8, 0x9c);
        case PlantPart::Leaf:
            return QColor(0xc6, 0xe6, 0xb6);
    }
    // Reached only for a value outside the four enum cases; that cell is painted white.
    return Qt::white;
}

// Text, numbers, arrows and the today frame's fallback ink.
const QColor kInk(0x20, 0x20, 0x20);
// Grid lines and the borders of the legend's colour swatches.
const QColor kGrid(0x80, 0x80, 0x80);
// Only the frame around today's cell.
const QColor kToday(0x1a, 0x4f, 0xc0);
// The Moon's unlit disc and its outline.
const QColor kDark(0x50, 0x50, 0x58);

// Used in full at the left and right but only at half size at the top and bottom. A 100 px wide
// cell leaves 92 px for text, which cellFonts also assumes.
constexpr double kPadding = 0.04;  // of a cell's width, inside its frame

// One line of a day's cell.
struct CellLine {
    QString text;
    bool bold = false;
};

// The plant part of the sign first, then the sign's own name.
QString signText(int sign) {
    return QCoreApplication::translate("kd::MonthPage", "%1 · %2")
        .arg(plantPartShownName(plantPartOfSign(sign)), moonChangeShownName(EventKind::Sign, sign));
}

// Every value other than Ascending reads as descending.
QString courseName(MoonCourse course) {
    return course == MoonCourse::Ascending
               ? QCoreApplication::translate("kd::MonthPage", "aufsteigend")
               : QCoreApplication::translate("kd::MonthPage", "absteigend");
}

// The day's sign at midnight, then what happens in the day in the order of the clock.
std::vector<CellLine> cellLines(const MoonMonthDay& day) {
    // Each line is keyed by its local second, so that the three kinds of entries can be merged
    // into one clock order.
    std::vector<std::pair<qint64, CellLine>> timed;
    for (const DayChange& change : day.signChanges) {
        timed.push_back(
            {change.localSecond,
             {clockText(change.localSecond) + QLatin1Char(' ') + signText(change.index), true}});
    }
    for (const DayChange& change : day.courseChanges) {
        timed.push_back({change.localSecond,
                         {clockText(change.localSecond) + QLatin1Char(' ') +
                              courseName(static_cast<MoonCourse>(change.index)),
                          false}});
    }
    for (const CalendarEntry& mark : day.marks) {
        // An eclipse is timed by its greatest phase, the others by their moment.
        const qint64 when = mark.localMaximum ? *mark.localMaximum : mark.localStart;
        // Unlike sign and course lines, a mark puts its name before its time.
        timed.push_back({when, {markName(mark.event) + QLatin1Char(' ') + clockText(when), false}});
    }
    // A stable sort keeps entries with equal seconds in the order they were added: sign changes
    // first, then course changes, then marks.
    std::stable_sort(timed.begin(), timed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The midnight sign carries no time, so it is placed ahead of the sorted entries and never
    // competes with them.
    std::vector<CellLine> lines{{signText(day.signAtStart), true}};
    for (auto& entry : timed) lines.push_back(std::move(entry.second));
    return lines;
}

// The Moon as seen from the north: lit on the right while it waxes. The terminator is half an
// ellipse whose width follows the lit fraction.
void paintPhase(QPainter& painter, const QPointF& centre, double radius, double lit, bool waxing) {
    // The square that bounds the whole disc; the lit part is drawn over a fully dark disc.
    const QRectF disc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // The outline width scales with the radius but never falls below half a pixel, so small legend
    // moons keep a visible edge.
    painter.setPen(QPen(kDark, std::max(0.5, radius * 0.08)));
    painter.setBrush(kDark);
    painter.drawEllipse(disc);
    const double fraction = std::clamp(lit, 0.0, 1.0);
    // Lit 0.25 gives halfWidth = radius·|1−0.5| = radius/2, and lit 0.5 gives 0, a straight
    // terminator. Lit 0 or 1 gives the full radius, where the terminator matches the limb.
    const double halfWidth = radius * std::abs(1.0 - 2.0 * fraction);
    const QRectF terminator(centre.x() - halfWidth, centre.y() - radius, 2 * halfWidth, 2 * radius);
    QPainterPath path;
    // The path starts at the top of the disc, where the limb arc begins.
    path.moveTo(centre.x(), centre.y() - radius);
    // The lit limb: the right half while waxing, the left while waning (Qt's angles run
    // counter-clockwise from three o'clock).
    path.arcTo(disc, 90, waxing ? -180 : 180);
    // Back to the top along the terminator: bulging towards the lit limb while less than half
    // is lit, away from it when more is.
    const bool towardsLimb = fraction < 0.5;
    // Waxing at lit 0.25: towardsLimb is true, so the sweep is +180. It runs counter-clockwise
    // from the bottom through three o'clock, and the terminator bulges right to leave a narrow lit
    // region.
    const double sweep = (towardsLimb == waxing) ? 180 : -180;
    // The terminator rectangle has the disc's height, so its arc begins at the bottom point where
    // the limb arc ended, and arcTo adds no connecting line.
    path.arcTo(terminator, 270, sweep);
    path.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xfb, 0xe6));
    painter.drawPath(path);
    painter.setPen(QPen(kDark, std::max(0.5, radius * 0.08)));
    painter.setBrush(Qt::NoBrush);
    // The outline is drawn again last because the lit fill, drawn without a pen, would otherwise
    // cover the inner half of the first outline.
    painter.drawEllipse(disc);
}

// An arrow up (the Moon ascending) or down, as a shape.
void paintCourseArrow(QPainter& painter, const QRectF& box, MoonCourse course) {
    // The head takes the 45% of the box nearest the tip, and the stem runs from the head's base to
    // the opposite edge.
    const double w = box.width();
    const double h = box.height();
    const double x = box.center().x();
    const bool up = course == MoonCourse::Ascending;
    const double tip = up ? box.top() : box.bottom();
    const double base = up ? box.top() + h * 0.45 : box.bottom() - h * 0.45;
    const double tail = up ? box.bottom() : box.top();
    QPainterPath head;
    head.moveTo(x, tip);
    head.lineTo(x - w / 2, base);
    head.lineTo(x + w / 2, base);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawPath(head);
    // Using min and abs keeps the stem's height positive for both directions. An upward arrow in a
    // 10 px tall box gets a stem from 4.5 px below the top that is 5.5 px high.
    painter.fillRect(QRectF(x - w * 0.15, std::min(base, tail), w * 0.3, std::abs(tail - base)),
                     kInk);
}

// A copy of the base font with a whole-pixel size and the given weight.
QFont fontOfSize(const QFont& base, double pixels, bool bold) {
    QFont font = base;
    // setPixelSize takes an integer, so 7.9 becomes 7; sizes below 1 are raised to 1.
    font.setPixelSize(std::max(1, int(std::floor(pixels))));
    font.setBold(bold);
    return font;
}

// The largest pixel size at most start at which every text fits the width.
double fittingSize(const QFont& base, double start, double width, const QStringList& texts,
                   bool bold) {
    // An empty list fits at once, so start is returned unchanged. Otherwise the loop stops at the
    // first size that fits, or once the size drops to 4 or below, even if texts still overflow.
    double size = start;
    while (size > 4) {
        const QFontMetricsF metrics(fontOfSize(base, size, bold));
        bool fits = true;
        for (const QString& text : texts) {
            if (metrics.horizontalAdvance(text) > width) {
                fits = false;
                break;
            }
        }
        if (fits) break;
        // The step is 5% of the size but at least 0.5 px: from 20 the sizes go 20, 19, 18.05 and
        // so on; near 8 the step becomes the 0.5 px floor.
        size -= std::max(0.5, size * 0.05);
    }
    return size;
}

// The fraction of the day (0..1) at a wall-clock second of it.
double dayFraction(const MoonMonthDay& day, qint64 localSecond) {
    // The first second of the cell's date, taken as the day count times the seconds per day.
    const qint64 midnight =
        daysFromCivil(day.date.year(), day.date.month(), day.date.day()) * kSecondsPerDay;
    // 06:00 gives 21600/86400 = 0.25; seconds outside the day are held at its top or bottom edge.
    return std::clamp(double(localSecond - midnight) / double(kSecondsPerDay), 0.0, 1.0);
}

// The plant parts of the day as colour bands from top (midnight) to bottom, each as long as it
// holds.
void paintCellBackground(QPainter& painter, const QRectF& cell, const MoonMonthDay& day) {
    // Bands are laid in the order signChanges holds, so that list must be in clock order for them
    // to stack downwards. A change at 06:00 fills the top quarter with the midnight part and the
    // rest with the new sign's part.
    double top = 0;
    PlantPart part = day.plantPartAtStart();
    for (const DayChange& change : day.signChanges) {
        const double bottom = dayFraction(day, change.localSecond);
        painter.fillRect(QRectF(cell.left(), cell.top() + top * cell.height(), cell.width(),
                                (bottom - top) * cell.height()),
                         plantPartColour(part));
        // The next band starts where this one ended.
        top = bottom;
        part = plantPartOfSign(change.index);
    }
    painter.fillRect(QRectF(cell.left(), cell.top() + top * cell.height(), cell.width(),
                            (1 - top) * cell.height()),
                     plantPartColour(part));
}

// One set of fonts shared by every day of the month, so that all cells show text at the same size.
struct CellFonts {
    QFont number;
    QFont line;
    QFont lineBold;
    // Taken from the bold font and used as the step for bold and plain lines alike.
    double lineHeight = 0;
};

// Every cell has the same size, so the first cell stands for all of them.
CellFonts cellFonts(const QFont& base, const MonthPageLayout& layout, const MoonMonth& month) {
    // The caller only reaches this when the layout has a cell for every day.
    const QRectF cell = layout.dayCells.front();
    const double inner = cell.width() * (1 - 2 * kPadding);
    size_t most = 1;
    QStringList bold;
    QStringList plain;
    for (const MoonMonthDay& day : month.days) {
        const std::vector<CellLine> lines = cellLines(day);
        most = std::max(most, lines.size());
        for (const CellLine& line : lines) (line.bold ? bold : plain) << line.text;
    }
    // The day's number takes the height of two lines; the lines share the rest.
    const double byHeight = cell.height() / (double(most) + 2.2) / 1.2;
    // Bold and plain texts are fitted apart and the smaller size wins, so both fit the inner
    // width.
    const double size = std::min(fittingSize(base, byHeight, inner, bold, true),
                                 fittingSize(base, byHeight, inner, plain, false));
    CellFonts fonts;
    fonts.line = fontOfSize(base, size, false);
    fonts.lineBold = fontOfSize(base, size, true);
    // Twice the line size, but at most a fifth of the cell height: 16 px lines in a 120 px cell
    // give min(24, 32) = 24.
    fonts.number = fontOfSize(base, std::min(cell.height() * 0.2, size * 2.0), true);
    fonts.lineHeight = QFontMetricsF(fonts.lineBold).height();
    return fonts;
}

// The background goes first so that the number, the Moon, the arrow and the lines sit on top of
// the bands. The today frame comes last.
void paintDay(QPainter& painter, const QRectF& cell, const MoonMonthDay& day,
              const CellFonts& fonts) {
    paintCellBackground(painter, cell, day);
    const double pad = cell.width() * kPadding;
    // The vertical padding is half the horizontal one, leaving more height for lines.
    const QRectF inner = cell.adjusted(pad, pad * 0.5, -pad, -pad * 0.5);

    painter.setPen(kInk);
    painter.setFont(fonts.number);
    const QFontMetricsF numberMetrics(fonts.number);
    // A plain number: "1", not "1.".
    painter.drawText(QPointF(inner.left(), inner.top() + numberMetrics.ascent()),
                     QString::number(day.date.day()));

    // The Moon's size follows the number's height but is capped at 12% of the inner width, so
    // narrow cells do not crowd it.
    const double radius = std::min(numberMetrics.height() * 0.45, inner.width() * 0.12);
    const QPointF centre(inner.right() - radius, inner.top() + numberMetrics.height() / 2);
    paintPhase(painter, centre, radius, day.litFraction, day.waxing);
    if (day.courseAtStart) {
        // The arrow box spans from 3.2 to 2.0 radii left of the Moon's centre. The disc's edge
        // lies at 1 radius, so a gap of one radius remains.
        const QRectF arrow(centre.x() - radius * 3.2, centre.y() - radius, radius * 1.2,
                           radius * 2);
        paintCourseArrow(painter, arrow, *day.courseAtStart);
    }

    // The lines start 5% of a number height below the number row and advance by the shared line
    // height.
    double y = inner.top() + numberMetrics.height() * 1.05;
    for (const CellLine& line : cellLines(day)) {
        const QFont& font = line.bold ? fonts.lineBold : fonts.line;
        painter.setFont(font);
        painter.setPen(kInk);
        painter.drawText(QPointF(inner.left(), y + QFontMetricsF(font).ascent()), line.text);
        y += fonts.lineHeight;
    }

    painter.setBrush(Qt::NoBrush);
    // The frame is inset by half its pen width so that the whole stroke stays inside the cell.
    // paintMonthPage skips this cell's grid line for the same reason.
    if (day.today) {
        const double width = std::max(1.5, cell.width() * 0.025);
        painter.setPen(QPen(kToday, width));
        painter.drawRect(cell.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
}

// The title may use up to half the header height and the subtitle up to 26%, each shrunk until it
// fits the full header width.
void paintHeader(QPainter& painter, const QRectF& header, const MoonMonth& month,
                 const QFont& base) {
    const MoonMonthRequest& r = month.request;
    const QString title = monthPageTitle(r.year, r.month);
    const QString subtitle = placeText(r) + QStringLiteral(" — ") + zodiacText(r.options) +
                             QStringLiteral(" — ") +
                             QCoreApplication::translate("kd::MonthPage", "Zeiten in Ortszeit");
    // Each of the two texts is fitted alone, so a long subtitle does not shrink the title.
    const QFont titleFont = fontOfSize(
        base, fittingSize(base, header.height() * 0.5, header.width(), {title}, true), true);
    const QFont subtitleFont = fontOfSize(
        base, fittingSize(base, header.height() * 0.26, header.width(), {subtitle}, false), false);
    painter.setPen(kInk);
    painter.setFont(titleFont);
    const QFontMetricsF titleMetrics(titleFont);
    painter.drawText(QPointF(header.left(), header.top() + titleMetrics.ascent()), title);
    painter.setFont(subtitleFont);
    painter.drawText(QPointF(header.left(), header.top() + titleMetrics.height() +
                                                QFontMetricsF(subtitleFont).ascent()),
                     subtitle);
}

// names[0] holds weekday 1, Monday, which matches the grid's first column in monthPageLayout.
void paintWeekdays(QPainter& painter, const QRectF& row, const QFont& base) {
    QStringList names;
    for (int w = 1; w <= 7; ++w) names << weekdayShortName(w);
    const double width = row.width() / 7;
    // One size for all seven names, fitted to 90% of a column and at most 75% of the row height.
    const QFont font =
        fontOfSize(base, fittingSize(base, row.height() * 0.75, width * 0.9, names, true), true);
    painter.setFont(font);
    painter.setPen(kInk);
    for (int w = 0; w < 7; ++w) {
        painter.drawText(QRectF(row.left() + w * width, row.top(), width, row.height()),
                         Qt::AlignCenter, names[w]);
    }
}

// Each item uses exactly one of colour, arrow or phase to choose its mark.
void paintLegend(QPainter& painter, const QRectF& legend, const QFont& base) {
    struct Item {
        QString text;
        std::optional<PlantPart> colour;
        std::optional<MoonCourse> arrow;
        bool phase = false;
    };
    // Seven items: the four elements' plant parts, the two Moon courses and a phase sample.
    std::vector<Item> items;
    for (const MoonElement element :
         {MoonElement::Fire, MoonElement::Earth, MoonElement::Air, MoonElement::Water}) {
        const PlantPart part = plantPartOf(element);
        items.push_back({QCoreApplication::translate("kd::MonthPage", "%1 (%2)")
                             .arg(plantPartShownName(part), elementName(element)),
                         part, std::nullopt, false});
    }
    items.push_back({QCoreApplication::translate("kd::MonthPage", "Mond aufsteigend"), std::nullopt,
                     MoonCourse::Ascending, false});
    items.push_back({QCoreApplication::translate("kd::MonthPage", "Mond absteigend"), std::nullopt,
                     MoonCourse::Descending, false});
    items.push_back({QCoreApplication::translate("kd::MonthPage", "Mondphase um 12 Uhr"),
                     std::nullopt, std::nullopt, true});

    // Items share the legend's width equally, and each mark is a square of 55% of the legend's
    // height.
    const double slot = legend.width() / double(items.size());
    const double mark = legend.height() * 0.55;
    QStringList texts;
    for (const Item& item : items) texts << item.text;
    // The text is fitted to the slot minus 1.6 marks but drawn into the slot minus 1.4 marks,
    // starting 0.4 marks right of the square. This leaves a little room before the next slot.
    const QFont font = fontOfSize(
        base, fittingSize(base, legend.height() * 0.45, slot - mark * 1.6, texts, false), false);
    painter.setFont(font);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const QRectF box(legend.left() + double(i) * slot, legend.center().y() - mark / 2, mark,
                         mark);
        if (item.colour) {
            painter.fillRect(box, plantPartColour(*item.colour));
            painter.setPen(QPen(kGrid, 0.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
        } else if (item.arrow) {
            paintCourseArrow(painter, box.adjusted(mark * 0.25, 0, -mark * 0.25, 0), *item.arrow);
        } else if (item.phase) {
            // A fixed sample of a waxing Moon, lit 0.6.
            paintPhase(painter, box.center(), mark / 2, 0.6, true);
        }
        painter.setPen(kInk);
        painter.drawText(
            QRectF(box.right() + mark * 0.4, legend.top(), slot - mark * 1.4, legend.height()),
            Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }
}

}  // namespace

// The same area and month always give the same rectangles, which monthPageDayAt relies on.
MonthPageLayout monthPageLayout(const QRectF& area, const MoonMonth& month) {
    MonthPageLayout layout;
    // The margin is 3% of the shorter side.
    const double margin = std::min(area.width(), area.height()) * 0.03;
    const QRectF page = area.adjusted(margin, margin, -margin, -margin);
    // Of the remaining height, the header takes 10%, the weekday row 4.5% and the legend 6%. A gap
    // of 1.5% sits above the legend, and the grid takes the remaining 78%.
    const double h = page.height();
    layout.header = QRectF(page.left(), page.top(), page.width(), h * 0.1);
    layout.weekdays = QRectF(page.left(), layout.header.bottom(), page.width(), h * 0.045);
    layout.legend = QRectF(page.left(), page.bottom() - h * 0.06, page.width(), h * 0.06);
    const QRectF grid(page.left(), layout.weekdays.bottom(), page.width(),
                      layout.legend.top() - h * 0.015 - layout.weekdays.bottom());
    const MoonMonthRequest& r = month.request;
    const int length = daysInMonth(r.year, r.month);
    const int firstWeekday = isoWeekday(daysFromCivil(r.year, r.month, 1));
    // The number of rows needed: a 31-day month starting on a Sunday (7) gives (6+31+6)/7 = 6. A
    // 28-day month starting on a Monday gives (0+28+6)/7 = 4.
    layout.weeks = (firstWeekday - 1 + length + 6) / 7;
    const double width = grid.width() / 7;
    const double height = grid.height() / layout.weeks;
    for (int d = 0; d < length; ++d) {
        // The position counted from the first row's Monday, so slot % 7 is the column and slot / 7
        // the row. A 1st on a Wednesday (3) is slot 2: column 2, row 0.
        const int slot = firstWeekday - 1 + d;
        layout.dayCells.emplace_back(grid.left() + (slot % 7) * width,
                                     grid.top() + (slot / 7) * height, width, height);
    }
    return layout;
}

// save and restore wrap both exit paths, so the caller's painter settings come back unchanged.
void paintMonthPage(QPainter& painter, const QRectF& area, const MoonMonth& month) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(area, Qt::white);
    // Every size on the page is derived from the painter's current font.
    const QFont base = painter.font();
    const MonthPageLayout layout = monthPageLayout(area, month);
    paintHeader(painter, layout.header, month, base);
    paintWeekdays(painter, layout.weekdays, base);
    // The check ensures each day has exactly one cell with the same index. Otherwise the message
    // fills the grid's space and the legend is left out.
    if (!month.complete || month.days.size() != layout.dayCells.size()) {
        painter.setPen(kInk);
        painter.setFont(fontOfSize(base, layout.weekdays.height() * 0.6, false));
        const QRectF rest(layout.weekdays.left(), layout.weekdays.bottom(), layout.weekdays.width(),
                          layout.legend.top() - layout.weekdays.bottom());
        painter.drawText(
            rest, Qt::AlignCenter | Qt::TextWordWrap,
            QCoreApplication::translate("kd::MonthPage", "Der Monat wurde nicht berechnet. %1")
                .arg(month.error));
        painter.restore();
        return;
    }
    // Fonts are chosen once for the whole month, so the busiest day sets the size of every cell.
    const CellFonts fonts = cellFonts(base, layout, month);
    for (size_t i = 0; i < month.days.size(); ++i)
        paintDay(painter, layout.dayCells[i], month.days[i], fonts);
    // The grid over the cells, so that every cell has the same frame.
    painter.setPen(QPen(kGrid, std::max(0.5, layout.dayCells.front().width() * 0.005)));
    painter.setBrush(Qt::NoBrush);
    for (size_t i = 0; i < month.days.size(); ++i) {
        if (!month.days[i].today) painter.drawRect(layout.dayCells[i]);
    }
    paintLegend(painter, layout.legend, base);
    painter.restore();
}

// Cell i holds day i + 1, which follows from monthPageLayout pushing cells from the 1st on.
std::optional<QDate> monthPageDayAt(const QRectF& area, const MoonMonth& month,
                                    const QPointF& point) {
    const MonthPageLayout layout = monthPageLayout(area, month);
    for (size_t i = 0; i < layout.dayCells.size(); ++i) {
        if (layout.dayCells[i].contains(point))
            return QDate(month.request.year, month.request.month, int(i) + 1);
    }
    return std::nullopt;
}

}  // namespace kd

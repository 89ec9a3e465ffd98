/*
 * Paints a DayBand as stacked coloured rows, with the row captions at the left and a scale of
 * local hours on top, and answers tooltips over it. The layout helpers (timeSpan, rowRect, xOf,
 * momentAt) all work from the current font metrics and widget width, so painting, hit tests and
 * the moment line agree without any cached layout. setBand and setMoment store their value and ask
 * for a repaint only when something visible changes. paintEvent draws captions, segments, scale,
 * rise and set marks, the moment line and the band's note, in that order, so each layer lies over
 * the earlier ones.
 */
#include "app/ui/day_band_picture.h"

#include "engine/day_course.h"
#include "timebase/date_value.h"
#include "timebase/wall_time.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace kd {
namespace {

constexpr int kMargin = 4;
constexpr int kGap = 2;  // between the rows
// The order here is the top-to-bottom order of the rows: rowRect takes a row's index from its
// position in this array, and timeSpan and minimumSizeHint count kRows.size() rows for the height.
constexpr std::array<DayBandRow, 5> kRows = {DayBandRow::light, DayBandRow::planetaryHours,
                                             DayBandRow::choghadiya, DayBandRow::kalam,
                                             DayBandRow::abhijit};

// captionWidth takes the widest of these texts, so every row's time span starts at the same x.
QString rowCaption(DayBandRow row) {
    switch (row) {
        case DayBandRow::light:
            return DayBandPicture::tr("Licht");
        case DayBandRow::planetaryHours:
            return DayBandPicture::tr("Stunden");
        case DayBandRow::choghadiya:
            return DayBandPicture::tr("Choghadiya");
        case DayBandRow::kalam:
            return DayBandPicture::tr("Kalam");
        case DayBandRow::abhijit:
            return DayBandPicture::tr("Abhijit");
    }
    // Reached only for a value outside the enum's cases; it gives an empty caption.
    return {};
}

// The rulers' traditional colours, light enough for a dark symbol on them.
QColor rulerColour(Body ruler) {
    // Any body other than the seven rulers below gets the grey fill.
    switch (ruler) {
        case Body::sonne:
            return QColor(0xf6, 0xc3, 0x3c);
        case Body::mond:
            return QColor(0xd5, 0xdb, 0xe6);
        case Body::merkur:
            return QColor(0xf0, 0xa2, 0x5a);
        case Body::venus:
            return QColor(0x8f, 0xd1, 0x8c);
        case Body::mars:
            return QColor(0xe8, 0x6a, 0x5c);
        case Body::jupiter:
            return QColor(0x7f, 0xaa, 0xe8);
        case Body::saturn:
            return QColor(0x9c, 0x8f, 0xb0);
        default:
            return QColor(0xcc, 0xcc, 0xcc);
    }
}

// Other bodies get an empty symbol, which fittingText skips, so such an hour is drawn with no
// text.
QString rulerSymbol(Body ruler) {
    switch (ruler) {
        case Body::sonne:
            return QStringLiteral("☉");
        case Body::mond:
            return QStringLiteral("☽");
        case Body::merkur:
            return QStringLiteral("☿");
        case Body::venus:
            return QStringLiteral("♀");
        case Body::mars:
            return QStringLiteral("♂");
        case Body::jupiter:
            return QStringLiteral("♃");
        case Body::saturn:
            return QStringLiteral("♄");
        default:
            return {};
    }
}

// Good choghadiya in greens, the bad ones in warm reds, darker the stronger the name.
QColor choghadiyaColour(Choghadiya name) {
    switch (name) {
        case Choghadiya::udveg:
            return QColor(0xf2, 0xa6, 0x5e);
        case Choghadiya::char_:
            return QColor(0xc8, 0xe6, 0xb0);
        case Choghadiya::labh:
            return QColor(0x9c, 0xd4, 0x7c);
        case Choghadiya::amrit:
            return QColor(0x4f, 0xb0, 0x5a);
        case Choghadiya::kaal:
            return QColor(0xb8, 0x3b, 0x3b);
        case Choghadiya::shubh:
            return QColor(0x74, 0xc4, 0x6c);
        case Choghadiya::rog:
            return QColor(0xdd, 0x6f, 0x6f);
    }
    // Reached only for a value outside the switch's cases.
    return QColor(0xcc, 0xcc, 0xcc);
}

// Day and night have fixed fills, planetary hours and choghadiya take the colour of their ruler or
// name, and each kalam kind and Abhijit has one colour of its own.
QColor segmentColour(const DayBandSegment& s) {
    switch (s.kind) {
        case DayBandKind::day:
            return QColor(0xfb, 0xe7, 0xa1);
        case DayBandKind::night:
            return QColor(0x2c, 0x37, 0x5e);
        case DayBandKind::planetaryHour:
            return rulerColour(s.ruler);
        case DayBandKind::choghadiya:
            return choghadiyaColour(s.choghadiya);
        case DayBandKind::rahuKalam:
            return QColor(0xa3, 0x2d, 0x2d);
        case DayBandKind::yamaganda:
            return QColor(0x7b, 0x3f, 0x9e);
        case DayBandKind::gulikaKalam:
            return QColor(0x6d, 0x55, 0x46);
        case DayBandKind::abhijit:
            return QColor(0xe9, 0xb4, 0x1f);
    }
    // An unknown kind returns a default-constructed QColor.
    return {};
}

// Worked example: the night fill (0x2c, 0x37, 0x5e) gives (44*299 + 55*587 + 94*114) / 1000 = 56,
// which is not above 140, so its text is white.
QColor textOn(const QColor& fill) {
    // Dark text on light fills, white on dark ones (by perceived brightness).
    const int brightness = (fill.red() * 299 + fill.green() * 587 + fill.blue() * 114) / 1000;
    return brightness > 140 ? QColor(0x1a, 0x1a, 0x1a) : Qt::white;
}

// The longest of the texts that fits into width, or none.
QString fittingText(const QFontMetrics& metrics, int width, const QStringList& candidates) {
    // Candidates come longest first, so the first that fits is the longest; the +2 keeps a pixel
    // free on each side. For example, in a 20-pixel segment a label 30 pixels wide is skipped, and
    // its first letter, 8 pixels wide, is taken because 8 + 2 <= 20.
    for (const QString& t : candidates)
        if (!t.isEmpty() && metrics.horizontalAdvance(t) + 2 <= width) return t;
    return {};
}

// Candidate texts for fittingText, longest first: a planetary hour offers only its ruler's symbol,
// a choghadiya its name or first letter, day and night nothing, and the other kinds the full
// label, its first word (up to the first space) and its first letter.
QStringList segmentTexts(const DayBandSegment& s) {
    switch (s.kind) {
        case DayBandKind::planetaryHour:
            return {rulerSymbol(s.ruler)};
        case DayBandKind::choghadiya:
            return {s.label, s.label.left(1)};
        case DayBandKind::day:
        case DayBandKind::night:
            return {};
        default:
            return {s.label, s.label.section(QLatin1Char(' '), 0, 0), s.label.left(1)};
    }
}

// Rise and set share one symbol per body; paintEvent tells them apart by the arrow it appends.
QString markSymbol(DayBandMarkKind kind) {
    switch (kind) {
        case DayBandMarkKind::sunrise:
        case DayBandMarkKind::sunset:
            return QStringLiteral("☉");
        case DayBandMarkKind::moonrise:
        case DayBandMarkKind::moonset:
            return QStringLiteral("☽");
    }
    return {};
}

bool isSunMark(DayBandMarkKind kind) {
    return kind == DayBandMarkKind::sunrise || kind == DayBandMarkKind::sunset;
}

bool isRise(DayBandMarkKind kind) {
    return kind == DayBandMarkKind::sunrise || kind == DayBandMarkKind::moonrise;
}

}  // namespace

DayBandPicture::DayBandPicture(const TimeZoneFacade& zone, QWidget* parent)
    : QWidget(parent), zone_(zone) {
    setObjectName(QStringLiteral("BildTageslauf"));
    setMouseTracking(false);  // tooltips come without it
    // The height stays at sizeHint's, which comes from minimumSizeHint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// An equal band changes nothing on screen, so repeated writes of the same band cause no repaint.
void DayBandPicture::setBand(const DayBand& band) {
    if (band == band_) return;
    band_ = band;
    update();
}

// Compares the line's pixel before and after: a moment that moves within the same pixel, or stays
// outside the band (nullopt both times), repaints nothing.
void DayBandPicture::setMoment(qint64 ut) {
    const std::optional<int> before = markerX();
    moment_ = ut;
    if (markerX() != before) update();
}

// Font height plus 6 pixels of padding, so the row height follows the font.
int DayBandPicture::rowHeight() const {
    return fontMetrics().height() + 6;
}

int DayBandPicture::scaleHeight() const {
    return fontMetrics().height() + 6;
}

// Recomputed from the font on each call; the 6 pixels leave room between the right-aligned caption
// and its row.
int DayBandPicture::captionWidth() const {
    int widest = 0;
    for (const DayBandRow row : kRows)
        widest = std::max(widest, fontMetrics().horizontalAdvance(rowCaption(row)));
    return widest + 6;
}

// The right edge stops half of a two-digit hour number short of the widget's edge, so a number
// centred on the band's last tick stays inside. std::max keeps the span at least two pixels wide
// in a very narrow widget.
QRect DayBandPicture::timeSpan() const {
    const int left = kMargin + captionWidth();
    const int right = width() - kMargin - fontMetrics().horizontalAdvance(QStringLiteral("00")) / 2;
    const int top = kMargin + scaleHeight();
    const int bottom = top + int(kRows.size()) * (rowHeight() + kGap);
    return QRect(QPoint(left, top), QPoint(std::max(left + 1, right), bottom));
}

QRect DayBandPicture::rowRect(DayBandRow row) const {
    const QRect span = timeSpan();
    // The row's index in kRows times one row plus gap, measured from the span's top.
    const int index = int(std::find(kRows.begin(), kRows.end(), row) - kRows.begin());
    return QRect(span.left(), span.top() + index * (rowHeight() + kGap), span.width(), rowHeight());
}

// Linear mapping from band time to pixels, rounded to the nearest pixel. For example, a band of
// 86400 s over 960 pixels puts a moment 43200 s after the start at left + 480. Moments outside the
// band map outside the span; an empty band's length is taken as 1.
int DayBandPicture::xOf(qint64 ut) const {
    const QRect span = timeSpan();
    const qint64 length = std::max<qint64>(1, band_.end - band_.start);
    return span.left() + int(double(ut - band_.start) * span.width() / double(length) + 0.5);
}

qint64 DayBandPicture::momentAt(int x) const {
    const QRect span = timeSpan();
    // The inverse of xOf, read at the pixel's centre (+0.5): with 960 pixels for 86400 s each
    // pixel covers 90 s, and the span's first pixel reads as start + 45.
    const double fraction = (x + 0.5 - span.left()) / std::max(1, span.width());
    return band_.start + qint64(fraction * double(band_.end - band_.start));
}

// No line without a moment, for an empty band, or outside [start, end): the end itself is
// excluded.
std::optional<int> DayBandPicture::markerX() const {
    if (!moment_ || band_.end <= band_.start || *moment_ < band_.start || *moment_ >= band_.end)
        return std::nullopt;
    return xOf(*moment_);
}

const DayBandMark* DayBandPicture::markAt(QPoint point) const {
    // Only the light row carries marks; a point elsewhere never hits one.
    if (!rowRect(DayBandRow::light).contains(point)) return nullptr;
    const DayBandMark* nearest = nullptr;
    int distance = 4;  // a mark is hit within a few pixels of its line
    for (const DayBandMark& m : band_.marks) {
        const int d = std::abs(xOf(m.at) - point.x());
        // Using <= lets a later mark at the same distance win, and the starting distance of 4
        // limits hits to four pixels either side.
        if (d <= distance) {
            distance = d;
            nearest = &m;
        }
    }
    return nearest;
}

QString DayBandPicture::hoverText(QPoint point) const {
    // An empty band has no segments or marks to describe.
    if (band_.end <= band_.start) return {};
    if (const DayBandMark* m = markAt(point)) {
        // Subtracting the local seconds past midnight (made non-negative for moments before the
        // epoch) gives the local midnight that starts the band's first day. For example, with days
        // of 86400 s, local = -3600 gives (-3600 % 86400 + 86400) % 86400 = 82800, and so -86400,
        // the previous midnight.
        const qint64 local = wallTimeOf(zone_, {.second = band_.start}).second;
        return m->label + QLatin1Char('\n') +
               dayCourseClockText(
                   zone_, m->at,
                   local - ((local % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay);
    }
    // Marks are checked first, so over a mark's line the light row tells the mark rather than the
    // segment beneath it.
    for (const DayBandRow row : kRows) {
        if (!rowRect(row).contains(point)) continue;
        if (const DayBandSegment* s = dayBandSegmentAt(band_, row, momentAt(point.x())))
            return dayBandSegmentText(band_, *s, zone_);
    }
    return {};
}

bool DayBandPicture::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = hoverText(help->pos());
        // With no text, any tooltip still showing is hidden; returning true either way keeps
        // QWidget's own ToolTip handling from showing the widget's toolTip property.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

QSize DayBandPicture::sizeHint() const {
    // The captions plus 24 digit widths, with the fixed height of minimumSizeHint.
    return QSize(captionWidth() + 48 * fontMetrics().horizontalAdvance(QLatin1Char('0')) / 2,
                 minimumSizeHint().height());
}

QSize DayBandPicture::minimumSizeHint() const {
    // The same sum timeSpan uses for its bottom, with a margin below it.
    const int height = kMargin + scaleHeight() + int(kRows.size()) * (rowHeight() + kGap) + kMargin;
    return QSize(captionWidth() + 120, height);
}

void DayBandPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetrics metrics = fontMetrics();
    const QRect span = timeSpan();
    const QColor ink = palette().color(QPalette::WindowText);
    // Returns before anything is drawn, captions included, when the band is empty; this also keeps
    // pixelsPerHour below from dividing by zero.
    if (band_.end <= band_.start) return;

    // The row captions.
    for (const DayBandRow row : kRows) {
        const QRect r = rowRect(row);
        p.setPen(ink);
        p.drawText(QRect(kMargin, r.top(), captionWidth() - 4, r.height()),
                   Qt::AlignVCenter | Qt::AlignRight, rowCaption(row));
        // The row's background in AlternateBase shows wherever no segment covers the row; the
        // caption box ends before span.left(), so the fill does not cover it.
        p.fillRect(r, palette().color(QPalette::AlternateBase));
    }

    // The segments in their colours, their names where they fit.
    for (const DayBandSegment& s : band_.segments) {
        const QRect row = rowRect(s.row);
        const int left = std::max(row.left(), xOf(s.start));
        // Segments are clipped to the row; right() + 1 because QRect::right() is one less than
        // left + width.
        const int right = std::min(row.right() + 1, xOf(s.end));
        // Skips segments wholly outside the band or narrower than one pixel.
        if (right <= left) continue;
        const QRect r(left, row.top(), right - left, row.height());
        const QColor fill = segmentColour(s);
        p.fillRect(r, fill);
        // A one-pixel line in the Base colour at each segment's left edge keeps neighbours of the
        // same colour apart; day and night get none.
        if (s.kind != DayBandKind::day && s.kind != DayBandKind::night) {
            p.setPen(QPen(palette().color(QPalette::Base), 1));
            p.drawLine(QPointF(left + 0.5, row.top()), QPointF(left + 0.5, row.bottom() + 1));
        }
        const QString text = fittingText(metrics, r.width(), segmentTexts(s));
        if (!text.isEmpty()) {
            p.setPen(textOn(fill));
            p.drawText(r, Qt::AlignCenter, text);
        }
    }

    // The scale: a tick at each full local hour, a number where there is room.
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("00")) + 6;
    // Worked example: 960 pixels for 86400 s gives 40 pixels per hour, so step 1 whenever
    // numberWidth is at most 40. At 240 pixels (10 per hour) and numberWidth 22, step 1 gives 10
    // and step 2 gives 20, both too narrow, and step 3 (30) is taken.
    const double pixelsPerHour = 3600.0 * span.width() / double(band_.end - band_.start);
    int step = 1;
    // If not even 12 fits, the step stays at 12.
    for (const int candidate : {1, 2, 3, 4, 6, 12}) {
        step = candidate;
        if (pixelsPerHour * candidate >= numberWidth) break;
    }
    p.setPen(ink);
    const qint64 firstLocal = wallTimeOf(zone_, {.second = band_.start}).second;
    // Moves to the first full local hour at or after the band's start. For example, a start at
    // local 06:47:12 is 2832 s into its hour, so the first tick lies 3600 - 2832 = 768 s later; a
    // start exactly on the hour stays put through the outer % 3600.
    qint64 t = band_.start + (3600 - ((firstLocal % 3600) + 3600) % 3600) % 3600;
    for (; t <= band_.end; t += 3600) {
        const qint64 local = wallTimeOf(zone_, {.second = t}).second;
        // The hour is read anew from local time at each tick, not counted on from the first.
        const int hour = int(((local % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay / 3600);
        const int x = xOf(t);
        // Numbered ticks are drawn 5 pixels long, the others 3.
        const bool numbered = hour % step == 0;
        p.drawLine(QPointF(x + 0.5, span.top() - (numbered ? 5 : 3)),
                   QPointF(x + 0.5, span.top() - 1));
        if (numbered) {
            const QString number = QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
            // The number's box is centred on the tick and runs from the top margin down to 5
            // pixels above the span.
            p.drawText(QRect(x - numberWidth / 2, kMargin, numberWidth, scaleHeight() - 5),
                       Qt::AlignCenter, number);
        }
    }

    // Rise and set of the Sun and the Moon on the light row: a line and the body's symbol with
    // an arrow up or down.
    const QRect light = rowRect(DayBandRow::light);
    for (const DayBandMark& m : band_.marks) {
        const int x = xOf(m.at);
        const QColor colour =
            isSunMark(m.kind) ? QColor(0xe0, 0x7b, 0x00) : QColor(0x8a, 0x9b, 0xc4);
        p.setPen(QPen(colour, 2));
        p.drawLine(QPointF(x, light.top()), QPointF(x, light.bottom() + 1));
        const QString text =
            markSymbol(m.kind) + (isRise(m.kind) ? QStringLiteral("↑") : QStringLiteral("↓"));
        const int w = metrics.horizontalAdvance(text) + 4;
        QRect box(x - w / 2, light.top() + 1, w, light.height() - 2);
        // Keeps the symbol's box inside the light row when a mark lies near either end of the
        // band.
        box.moveLeft(std::clamp(box.left(), light.left(), light.right() - w));
        // A day segment built here only to reuse its fill, so the symbol reads the same over day
        // and over night.
        DayBandSegment day;
        day.kind = DayBandKind::day;
        p.fillRect(box, segmentColour(day));
        p.setPen(QColor(0x1a, 0x1a, 0x1a));
        p.drawText(box, Qt::AlignCenter, text);
    }

    // The moment shown, across every row.
    if (const std::optional<int> x = markerX()) {
        const QColor red(0xd0, 0x10, 0x10);
        p.setPen(QPen(red, 2));
        p.drawLine(QPointF(*x, span.top() - 2), QPointF(*x, span.bottom()));
        QPainterPath head;
        head.moveTo(*x - 5, span.top() - 8);
        head.lineTo(*x + 5, span.top() - 8);
        head.lineTo(*x, span.top() - 1);
        head.closeSubpath();
        p.fillPath(head, red);
    }

    // What the picture lacks (a polar day or night), over the empty rows and the line.
    if (!band_.note.isEmpty()) {
        // From the top of the planetary-hours row to the bottom of the Abhijit row.
        const QRect empty(
            span.left(), rowRect(DayBandRow::planetaryHours).top(), span.width(),
            rowRect(DayBandRow::abhijit).bottom() - rowRect(DayBandRow::planetaryHours).top());
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        // The wrapped text's bounding box, padded by a few pixels and filled with the Base colour,
        // keeps the note readable over the moment line and the row backgrounds.
        const QRect text = metrics.boundingRect(empty.adjusted(6, 0, -6, 0), flags, band_.note)
                               .adjusted(-4, -2, 4, 2);
        p.fillRect(text, palette().color(QPalette::Base));
        p.setPen(ink);
        p.drawText(empty.adjusted(6, 0, -6, 0), flags, band_.note);
    }
}

}  // namespace kd

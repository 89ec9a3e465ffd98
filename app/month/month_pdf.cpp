/*
 * Renders one moon month to a PDF file. A QSaveFile holds the bytes until commit, and a QPdfWriter
 * set to 300 dpi, A4 landscape and 10 mm margins draws into it; paintMonthPage paints the page
 * through a QPainter. The writer and painter live in an inner scope, so the PDF is finished before
 * commit runs. Every failure returns a translated message naming the file.
 */
#include "app/month/month_pdf.h"

#include "app/month/month_page.h"
#include "app/month/month_page_texts.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace kd {
namespace {

constexpr int kResolution = 300;  // dots per inch of the page's coordinates

QString refusal(const QString& file, const QString& why) {
    return QCoreApplication::translate("kd::MonthPage",
                                       "Die Datei %1 ließ sich nicht schreiben: %2")
        .arg(file, why);
}

}  // namespace

std::optional<QString> writeMonthPdf(const MoonMonth& month, const QString& file) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return refusal(file, out.errorString());
    {
        QPdfWriter writer(&out);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        writer.setTitle(monthPageTitle(month.request.year, month.request.month));
        writer.setCreator(QStringLiteral("Kalvora Daily"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            out.cancelWriting();
            return refusal(file, QCoreApplication::translate("kd::MonthPage",
                                                             "Die PDF-Seite ließ sich nicht "
                                                             "anlegen."));
        }
        // The area is the page inside the margins, in device pixels at 300 dpi, and starts at the
        // origin because the painter's origin already sits at the margin corner. For example, 277
        // × 190 mm comes to about 3272 × 2244 pixels.
        const QRectF area(QPointF(0, 0),
                          QSizeF(writer.pageLayout().paintRectPixels(kResolution).size()));
        paintMonthPage(painter, area, month);
        painter.end();
    }
    if (!out.commit()) return refusal(file, out.errorString());
    return std::nullopt;
}

}  // namespace kd

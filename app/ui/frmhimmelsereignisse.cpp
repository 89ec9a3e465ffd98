/*
 * Shows sky events as a heading, a rich-text eclipse block, a row of check boxes and a
 * three-column list. There is one box per entry of kSkyEventKinds, and all start checked. look()
 * asks the presenter for a view under the boxes' filter and rewrites the widgets only when that
 * view differs from shown_, the last one written. A 500 ms timer drives look while the window is
 * shown, and each box toggle calls it at once.
 */
#include "app/ui/frmhimmelsereignisse.h"

#include "uikit/tool_window.h"

#include <utility>

namespace kd {

// The widgets are members built in declaration order, so filterRow_ exists before filterLayout_ is
// attached to it. They are destroyed before the QWidget base, so Qt does not delete them a second
// time.
frmhimmelsereignisse::frmhimmelsereignisse(const AppState& state, const Clock& clock,
                                           const TimeZoneFacade& zone,
                                           const CalculationOptions& options, QWidget* mainWindow)
    : QWidget(mainWindow, kToolWindowFlags),
      presenter_(state, clock, zone, options),
      layout_(this),
      filterLayout_(&filterRow_) {
    setUpToolWindow(*this, QStringLiteral("frmhimmelsereignisse"), tr("Himmelsereignisse"));
    heading_.setObjectName(QStringLiteral("LabelHimmelsereignisse"));
    heading_.setWordWrap(true);
    eclipse_.setObjectName(QStringLiteral("LabelFinsternis"));
    eclipse_.setTextFormat(Qt::RichText);
    eclipse_.setWordWrap(true);

    filterRow_.setObjectName(QStringLiteral("FilterArten"));
    filterLayout_.setContentsMargins(0, 0, 0, 0);
    // Box i stands for kSkyEventKinds[i]; filter() reads the boxes in that same order.
    for (size_t i = 0; i < kSkyEventKinds.size(); ++i) {
        QCheckBox& box = kinds_[i];
        box.setParent(&filterRow_);
        box.setObjectName(QStringLiteral("chk_") + eventKindKey(kSkyEventKinds[i]));
        box.setText(eventKindShownName(kSkyEventKinds[i]));
        box.setChecked(true);
        filterLayout_.addWidget(&box);
        connect(&box, &QCheckBox::toggled, this, &frmhimmelsereignisse::look);
    }
    filterLayout_.addStretch();

    setUpReadingList(rows_, QStringLiteral("ListeHimmelsereignisse"),
                     {tr("Ortszeit"), tr("Art"), tr("Ereignis")});

    layout_.addWidget(&heading_);
    layout_.addWidget(&eclipse_);
    layout_.addWidget(&filterRow_);
    layout_.addWidget(&rows_, 1);
    resize(640, 640);
    connect(&look_, &QTimer::timeout, this, &frmhimmelsereignisse::look);
}

SkyEventFilter frmhimmelsereignisse::filter() const {
    SkyEventFilter chosen{};
    for (size_t i = 0; i < kinds_.size(); ++i) chosen[i] = kinds_[i].isChecked();
    return chosen;
}

void frmhimmelsereignisse::look() {
    // A year of events costs a noticeable moment: none is computed for a window nobody sees.
    if (!isVisible()) return;
    SkyEventsView view = presenter_.view(filter());
    // An equal view skips write, so an unchanged moment redraws nothing.
    if (shown_ && view == *shown_) return;
    write(view);
    shown_ = std::move(view);
}

void frmhimmelsereignisse::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Starts the timer and looks at once, so the list fills without waiting 500 ms.
    look_.start(kLookMs);
    look();
}

void frmhimmelsereignisse::hideEvent(QHideEvent* event) {
    look_.stop();
    QWidget::hideEvent(event);
}

void frmhimmelsereignisse::write(const SkyEventsView& view) {
    heading_.setText(view.problem.isEmpty() ? view.heading
                                            : view.heading + QLatin1Char('\n') + view.problem);
    // Every text is HTML-escaped because the label shows rich text; the table is left out when the
    // view has no eclipse rows.
    QString eclipse = QStringLiteral("<b>%1</b>").arg(view.eclipseTitle.toHtmlEscaped());
    if (!view.eclipse.empty()) {
        eclipse += QStringLiteral("<table>");
        for (const auto& [caption, value] : view.eclipse) {
            eclipse += QStringLiteral("<tr><td>%1</td><td>&nbsp;&nbsp;%2</td></tr>")
                           .arg(caption.toHtmlEscaped(), value.toHtmlEscaped());
        }
        eclipse += QStringLiteral("</table>");
    }
    eclipse_.setText(eclipse);

    // The items are made again only when the list changes its length; otherwise their texts
    // are written in place.
    if (rows_.topLevelItemCount() != int(view.lines.size())) {
        // For example, going from 40 to 38 lines clears all 40 items and adds 38 empty ones; the
        // loop below fills them.
        rows_.clear();
        for (size_t i = 0; i < view.lines.size(); ++i)
            rows_.addTopLevelItem(new QTreeWidgetItem(&rows_));
    }
    for (size_t i = 0; i < view.lines.size(); ++i) {
        QTreeWidgetItem* item = rows_.topLevelItem(int(i));
        const SkyEventLine& line = view.lines[i];
        item->setText(0, line.when);
        item->setText(1, line.kindName);
        item->setText(2, line.what);
    }
    widenToItsRows(rows_);
}

}  // namespace kd

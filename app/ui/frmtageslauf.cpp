/*
 * Shows one day's course in a tool window: a heading, a day picture and a two-column list, all fed
 * by a DayCourse that the window polls on a timer. Each look asks the course for its current view,
 * always passes the band and last moment to the picture, and rewrites heading and list only when
 * the view differs from the one last written. showDay makes the course hold a chosen day until
 * followMainWindow lets it follow the main window again; both look at once so the change shows
 * without waiting for the timer.
 */
#include "app/ui/frmtageslauf.h"

#include "timebase/date_value.h"
#include "uikit/tool_window.h"

#include <utility>

namespace kd {

frmtageslauf::frmtageslauf(const AppState& state, const Clock& clock, const TimeZoneFacade& zone,
                           const CalculationOptions& options, const AlmanacSettings& almanac,
                           QWidget* mainWindow)
    : QWidget(mainWindow, kToolWindowFlags),
      course_(state, clock, zone, options, almanac),
      layout_(this),
      picture_(zone) {
    // Started and looked at once in the constructor, so the list is filled before the window first
    // appears.
    setUpToolWindow(*this, QStringLiteral("frmtageslauf"), tr("Tageslauf"));
    heading_.setObjectName(QStringLiteral("LabelTageslauf"));
    heading_.setWordWrap(true);
    setUpReadingList(rows_, QStringLiteral("ListeTageslauf"), {tr("Was"), tr("Ortszeit")});
    layout_.addWidget(&heading_);
    layout_.addWidget(&picture_);
    layout_.addWidget(&rows_);
    resize(460, 640);
    connect(&look_, &QTimer::timeout, this, &frmtageslauf::look);
    look_.start(kLookMs);
    look();
}

void frmtageslauf::look() {
    DayCourseView view = course_.view();
    // The picture's line follows every look; it repaints only when it moves.
    picture_.setBand(view.band);
    picture_.setMoment(course_.lastMoment());
    // shown_ is compared before writing and replaced only after write has read the view, so moving
    // it earlier would write an empty view.
    if (view == shown_) return;
    write(view);
    shown_ = std::move(view);
}

void frmtageslauf::showDay(const QDate& day) {
    // The day number times a day's seconds, plus half a day, puts the held moment at that day's
    // midday.
    course_.holdDay(daysFromCivil(day.year(), day.month(), day.day()) * kSecondsPerDay +
                    kSecondsPerDay / 2);
    look();
}

void frmtageslauf::followMainWindow() {
    course_.holdDay(std::nullopt);
    look();
}

void frmtageslauf::write(const DayCourseView& view) {
    heading_.setText(view.problem.isEmpty() ? view.heading
                                            : view.heading + QLatin1Char('\n') + view.problem);
    // The items are made again only when the day's list changes its shape; otherwise their
    // texts and marks are written in place.
    size_t count = 0;
    // Each section takes its rows plus one title row: sections of 3 and 2 rows need 7 items.
    for (const DayCourseSection& s : view.sections) count += s.rows.size() + 1;
    if (rows_.topLevelItemCount() != int(count)) {
        rows_.clear();
        for (size_t i = 0; i < count; ++i) rows_.addTopLevelItem(new QTreeWidgetItem(&rows_));
    }
    int i = 0;
    for (const DayCourseSection& s : view.sections) {
        QTreeWidgetItem* title = rows_.topLevelItem(i++);
        title->setText(0, s.title);
        // A reused item may have held a row's value in this column, so the title's is cleared.
        title->setText(1, QString());
        QFont bold = rows_.font();
        bold.setBold(true);
        title->setFont(0, bold);
        for (const DayCourseRow& r : s.rows) {
            QTreeWidgetItem* item = rows_.topLevelItem(i++);
            // The present hour and the values in force carry a mark and bold type.
            item->setText(0,
                          (r.current ? QStringLiteral("► ") : QStringLiteral("   ")) + r.caption);
            item->setText(1, r.value);
            // Set on every row, not only the current ones, because a reused item may still be bold
            // from an earlier present hour.
            QFont font = rows_.font();
            font.setBold(r.current);
            item->setFont(0, font);
            item->setFont(1, font);
        }
    }
    widenToItsRows(rows_);
}

}  // namespace kd

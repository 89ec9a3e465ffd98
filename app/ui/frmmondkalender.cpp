#include "app/ui/frmmondkalender.h"

#include "app/month/month_page_texts.h"
#include "app/month/month_pdf.h"
#include "uikit/tool_window.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace kd {

frmmondkalender::frmmondkalender(const AppState& state, const Clock& clock,
                                 const TimeZoneFacade& zone, const CalculationOptions& options,
                                 std::function<void(const QDate&)> showDay, QWidget* mainWindow)
    : QWidget(mainWindow, kToolWindowFlags),
      showDay_(std::move(showDay)),
      layout_(this),
      page_(this),
      presenter_(state, clock, zone, options, *this) {
    setUpToolWindow(*this, QStringLiteral("frmmondkalender"), tr("Mondkalender"));
    previous_.setObjectName(QStringLiteral("MonatZurueck"));
    previous_.setText(tr("◄ Voriger Monat"));
    today_.setObjectName(QStringLiteral("MonatHeute"));
    today_.setText(tr("Heute"));
    next_.setObjectName(QStringLiteral("MonatWeiter"));
    next_.setText(tr("Nächster Monat ►"));
    pdf_.setObjectName(QStringLiteral("MonatPdf"));
    pdf_.setText(tr("Als PDF speichern…"));
    buttons_.addWidget(&previous_);
    buttons_.addWidget(&today_);
    buttons_.addWidget(&next_);
    buttons_.addStretch(1);
    buttons_.addWidget(&pdf_);
    layout_.addLayout(&buttons_);
    layout_.addWidget(&page_, 1);
    resize(1000, 700);

    connect(&previous_, &QPushButton::clicked, this, [this] { presenter_.step(-1); });
    connect(&next_, &QPushButton::clicked, this, [this] { presenter_.step(1); });
    connect(&today_, &QPushButton::clicked, this, [this] { presenter_.showToday(); });
    connect(&pdf_, &QPushButton::clicked, this, [this] { askAndSavePdf(); });
    connect(&page_, &MonthPageWidget::dayChosen, this, [this](const QDate& day) {
        if (showDay_) showDay_(day);
    });
    connect(&look_, &QTimer::timeout, this, [this] { presenter_.look(); });
    // Made when it is opened: the month is there before the window is first painted.
    presenter_.look();
}

void frmmondkalender::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    look_.start(kLookMs);
    presenter_.look();  // a day, a place or a setting changed while hidden: at once
}

void frmmondkalender::hideEvent(QHideEvent* event) {
    // The program stays open all day: a month nobody sees is not kept up to date.
    look_.stop();
    QWidget::hideEvent(event);
}

void frmmondkalender::showMonth(const MoonMonth& month) {
    page_.setMonth(month);
    // Nothing is saved as computed that was not.
    pdf_.setEnabled(month.complete);
}

std::optional<QString> frmmondkalender::saveAsPdf(const QString& file) const {
    // A printed page hangs for the whole month: today's mark belongs to the screen only.
    MoonMonth printed = presenter_.month();
    printed.request.today.reset();
    for (MoonMonthDay& day : printed.days) day.today = false;
    return writeMonthPdf(printed, file);
}

void frmmondkalender::askAndSavePdf() {
    const MoonMonth& month = presenter_.month();
    if (!month.complete) return;
    const QString suggested =
        QDir::home().filePath(tr("mondkalender-%1-%2.pdf")
                                  .arg(month.request.year)
                                  .arg(month.request.month, 2, 10, QLatin1Char('0')));
    const QString file = QFileDialog::getSaveFileName(this, tr("Als PDF speichern"), suggested,
                                                      tr("PDF-Dateien (*.pdf)"));
    if (file.isEmpty()) return;
    if (const auto refused = saveAsPdf(file))
        QMessageBox::warning(this, tr("Mondkalender"), *refused);
}

}  // namespace kd

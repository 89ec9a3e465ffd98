#pragma once

#include "app/ui/month_page_widget.h"
#include "engine/moon_month_presenter.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <optional>

namespace kd {

// "Mondkalender": the gardener's month for the current location, a page of weeks with each
// day's phase, plant part, sign and marks. A thin view: the presenter chooses and computes the
// month; the window paints it, steps it and saves it as a PDF. While shown it looks every second,
// so it follows the location, the settings and the day; hidden, it neither wakes nor computes.
class frmmondkalender : public QWidget, private MoonMonthView {
    Q_OBJECT

  public:
    static constexpr int kLookMs = 1000;

    // showDay shows a day in the "Tageslauf" window.
    frmmondkalender(const AppState& state, const Clock& clock, const TimeZoneFacade& zone,
                    const CalculationOptions& options, std::function<void(const QDate&)> showDay,
                    QWidget* mainWindow);

    MonthPageWidget* page() { return &page_; }
    QPushButton* previousButton() { return &previous_; }
    QPushButton* nextButton() { return &next_; }
    QPushButton* todayButton() { return &today_; }
    QPushButton* pdfButton() { return &pdf_; }
    MoonMonthPresenter& presenter() { return presenter_; }
    const QTimer& lookTimer() const { return look_; }

    // Writes the month shown to the file; the message why not, for people, when it failed.
    std::optional<QString> saveAsPdf(const QString& file) const;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void showMonth(const MoonMonth& month) override;
    void askAndSavePdf();

    std::function<void(const QDate&)> showDay_;
    QVBoxLayout layout_;
    QHBoxLayout buttons_;
    QPushButton previous_;
    QPushButton today_;
    QPushButton next_;
    QPushButton pdf_;
    MonthPageWidget page_;
    QTimer look_;
    MoonMonthPresenter presenter_;
};

}  // namespace kd

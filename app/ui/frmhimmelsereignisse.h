#pragma once

#include "engine/sky_events_presenter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <array>

namespace kd {

// "Himmelsereignisse": the ingresses, stations, perigees, apogees and eclipses of the twelve
// months from the moment the main window shows, at its location, in local time, the next
// eclipse seen from there on top. A thin view: what it writes comes from SkyEventsPresenter;
// the kinds' boxes are the user's choice of what the list shows. It looks every half second
// while it is shown, and not at all while hidden.
class frmhimmelsereignisse : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kLookMs = 500;

    frmhimmelsereignisse(const AppState& state, const Clock& clock, const TimeZoneFacade& zone,
                         const CalculationOptions& options, QWidget* mainWindow);

    QLabel* heading() { return &heading_; }
    QLabel* eclipse() { return &eclipse_; }
    QTreeWidget* rows() { return &rows_; }
    QCheckBox* kindBox(size_t place) { return &kinds_[place]; }
    QTimer& lookTimer() { return look_; }
    const SkyEventsPresenter& presenter() const { return presenter_; }

  public slots:
    // One look at the moment: rewrites what changed. Nothing while the window is hidden.
    void look();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    SkyEventFilter filter() const;
    void write(const SkyEventsView& view);

    SkyEventsPresenter presenter_;
    QVBoxLayout layout_;
    QLabel heading_;
    QLabel eclipse_;
    QWidget filterRow_;
    QHBoxLayout filterLayout_;
    std::array<QCheckBox, kSkyEventKinds.size()> kinds_;
    QTreeWidget rows_;
    QTimer look_;
    std::optional<SkyEventsView> shown_;
};

}  // namespace kd

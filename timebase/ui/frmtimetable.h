#pragma once

#include "base/app_state.h"
#include "base/daily_display.h"
#include "timebase/chosen_time.h"
#include "timebase/ui/timetable_captions.h"
#include "timebase/weekday.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QCloseEvent;
class QLabel;
class QTimer;

namespace kd {

// The timetable window "TimeTable". While it is open the main window shows a chosen moment
// instead of the clock; its buttons move that moment by whole years, months, days, hours,
// minutes or seconds, reset one unit or all of them, and recompute the weekday and the whole
// calculation after every click. Closing it gives the main window back to the clock.
//
// The main window makes it once and keeps it: open() from the menu item "&TimeTable",
// unload() when the main window itself closes (before its own labels go away).
class frmtimetable : public QWidget {
    Q_OBJECT

  public:
    // How often the labels and the position are refreshed while the window is open.
    static constexpr int kTickMs = 25;

    // recalculate runs the main window's whole calculation pass after every button; false when
    // the pass could not compute the moment.
    frmtimetable(AppState& state, ChosenTime& chosen, Weekday& weekday,
                 std::function<bool()> recalculate, DailyDisplay& mainDisplay, QWidget* mainWindow,
                 QWidget* parent = nullptr);
    ~frmtimetable() override;

    // Closed: starts from the present moment and takes the main window out of live mode.
    // Already open: rebuilds the chosen moment as it stands and brings the window to the front.
    void open();
    // Closes the window if it is open, exactly as its close box does.
    void unload();
    bool isOpen() const { return loaded_; }

    // One tick of each timer; the timers call them, tests may too.
    void onTimer1();  // labels
    void onTimer2();  // position beside the main window

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void connectButtons();
    void load();
    void leave();
    void step(const std::function<void()>& change);

    AppState& state_;
    ChosenTime& chosen_;
    Weekday& weekday_;
    std::function<bool()> recalculate_;
    DailyDisplay& mainDisplay_;
    QPointer<QWidget> mainWindow_;

    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    TimetableCaptions captions_;
    bool loaded_ = false;
};

}  // namespace kd

#pragma once

#include "engine/alert_arming.h"
#include "engine/alert_settings.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace kd {

class DesktopNotifier;
class SettingsStore;

// The two clocks the alerts read: the wall clock as Unix milliseconds (UTC) and a monotonic clock.
struct AlertClocks {
    std::function<qint64()> wallMs;
    std::function<qint64()> monotonicMs;
};

// The running program's alerts: one timer armed for the next alert, and a watch that looks at the
// wall clock against the monotonic clock every second, so that steps of the clock and sleep
// re-arm it (AlertArming decides). It runs whether the window is shown or hidden in the tray.
class AlertService : public QObject {
    Q_OBJECT

  public:
    static constexpr int kWatchMs = 1000;

    // localOf gives the user's wall-clock second of a UT second (both from 1899-12-30).
    AlertService(AlertClocks clocks, UpcomingEventSource source,
                 std::function<qint64(qint64)> localOf, DesktopNotifier& notifier, QObject* parent);

    // Takes the settings in force (read at start or saved) and arms.
    void applySettings(const AlertSettings& settings);
    // The location or a calculation setting changed: the changes are found again.
    void refetchChanges();

    const AlertSettings& settings() const { return arming_.settings(); }
    QTimer& alertTimer() { return alertTimer_; }

    // Looks at the clocks now, announces what is due and arms the timer.
    void look();

  private:
    AlertClocks clocks_;
    std::function<qint64(qint64)> localOf_;
    DesktopNotifier& notifier_;
    AlertArming arming_;
    QTimer alertTimer_;
    QTimer watch_;
};

// Arms the alerts of the settings in force and follows every save of the store: a saved setting
// is armed at once, and the changes are found again, since the nakshatra's move with the ayanamsa
// and the void-of-course Moon's with its rule.
void followStoredSettings(AlertService& alerts, SettingsStore& store);

}  // namespace kd

/*
 * Shows desktop alerts from two timers that both call look(): a single-shot precise timer set to
 * the delay AlertArming returns, and a watch repeating every kWatchMs. look() hands the current
 * wall and monotonic readings to the arming, sends each due alert to the notifier with a body
 * built from the local time of its UT second, then starts or stops both timers. applySettings and
 * refetchChanges update the arming first and then call look() at once, so a change takes effect
 * without waiting for a tick.
 */
#include "app/ui/alert_service.h"

#include "app/settings/settings_store.h"
#include "app/ui/desktop_notifier.h"
#include "engine/alert_logging.h"
#include "engine/alert_text.h"

namespace kd {

AlertService::AlertService(AlertClocks clocks, UpcomingEventSource source,
                           std::function<qint64(qint64)> localOf, DesktopNotifier& notifier,
                           QObject* parent)
    : QObject(parent),
      clocks_(std::move(clocks)),
      localOf_(std::move(localOf)),
      notifier_(notifier),
      arming_(std::move(source)) {
    setObjectName(QStringLiteral("AlertService"));
    alertTimer_.setParent(this);
    alertTimer_.setObjectName(QStringLiteral("AlertTimer"));
    alertTimer_.setSingleShot(true);
    alertTimer_.setTimerType(Qt::PreciseTimer);
    watch_.setParent(this);
    watch_.setObjectName(QStringLiteral("AlertWatch"));
    watch_.setInterval(kWatchMs);
    connect(&alertTimer_, &QTimer::timeout, this, &AlertService::look);
    connect(&watch_, &QTimer::timeout, this, &AlertService::look);
}

void AlertService::applySettings(const AlertSettings& settings) {
    arming_.setSettings(settings);
    look();
}

void AlertService::refetchChanges() {
    arming_.refetch();
    look();
}

void AlertService::look() {
    const ArmingStep step = arming_.look({clocks_.wallMs(), clocks_.monotonicMs()});
    for (const DueAlert& due : step.show) {
        const QString body = alertBody(localOf_(due.event.utSecond));
        qCInfo(lcAlerts).noquote()
            << "alert" << due.event.summary << body << "late by" << due.lateMs << "ms";
        notifier_.notify(due.event.summary, body);
    }
    // The watch runs only while something is switched on.
    if (!arming_.settings().anyWanted()) {
        watch_.stop();
        alertTimer_.stop();
        return;
    }
    if (!watch_.isActive()) watch_.start();
    if (step.timerMs) {
        // Timers count whole milliseconds of the monotonic clock; the watch catches any drift.
        alertTimer_.start(int(std::min<qint64>(*step.timerMs, 3600 * 1000)));
    } else {
        alertTimer_.stop();
    }
}

void followStoredSettings(AlertService& alerts, SettingsStore& store) {
    alerts.applySettings(store.value().alerts);
    // The callback captures the service by reference, so the service must outlive the store's
    // following of it.
    store.follow([&alerts](const UserSettings& settings) {
        alerts.applySettings(settings.alerts);
        alerts.refetchChanges();
    });
}

}  // namespace kd

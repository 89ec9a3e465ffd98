#include "timebase/when_text.h"

#include "timebase/date_texts.h"
#include "timebase/date_value.h"

#include <QCoreApplication>

namespace kd {
namespace {

qint64 dayOf(qint64 seconds) {
    return seconds / kSecondsPerDay - (seconds % kSecondsPerDay < 0);
}

}  // namespace

std::optional<QString> whenTextOf(qint64 chosen, qint64 now) {
    const qint64 days = dayOf(chosen) - dayOf(now);
    if (days < 0) return std::nullopt;
    const double value = fromSeconds(chosen);
    if (days == 0)
        return QCoreApplication::translate("kd::WhenText", "heute %1").arg(longTimeText(value));
    if (days == 1)
        return QCoreApplication::translate("kd::WhenText", "morgen %1").arg(longTimeText(value));
    return generalDateText(value);
}

}  // namespace kd

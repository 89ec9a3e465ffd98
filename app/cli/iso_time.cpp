/*
 * Formats a whole second as a date and time through splitSeconds.
 */
#include "app/cli/iso_time.h"

#include "timebase/date_value.h"

namespace kd {

QString isoSecond(qint64 second) {
    const DateFields f = splitSeconds(second);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", f.year, f.month, f.day, f.hour,
                             f.minute, f.second);
}

}  // namespace kd

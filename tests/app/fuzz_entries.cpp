#include "tests/fuzz/fuzz_entries.h"
#include "app/cli/option_values.h"
#include "app/cli/start_options.h"
#include "tests/fuzz/fuzz_check.h"
#include "timebase/date_value.h"

#include <cmath>

namespace kd::fuzz {

// Any text as the value of --at, --ut, --lat and --lon: a moment that reads is a real date-time
// value, a coordinate that reads lies within its limit, a UT text that reads names exactly the
// calendar reading it spells (no field carried into the next).
int optionValues(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto moment = parseMomentText(text)) KD_FUZZ_CHECK(std::isfinite(*moment));
    if (const auto ut = parseUtText(text)) {
        const DateFields f = splitSeconds(ut->second);
        KD_FUZZ_CHECK(ut->fraction == 0);
        KD_FUZZ_CHECK(QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day,
                                        f.hour, f.minute, f.second) == text.trimmed());
    }
    for (const double limit : {90.0, 180.0}) {
        if (const auto degrees = parseDegrees(text, limit))
            KD_FUZZ_CHECK(std::fabs(*degrees) <= limit);
    }
    return 0;
}

}  // namespace kd::fuzz

#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_entries.h"
#include "timebase/posix_tz.h"
#include "timebase/tz_data.h"

#include <string_view>

namespace kd::fuzz {
namespace {
std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Whatever the rule, its switches of any year are moments near that year.
void checkRule(const tz::PosixRule& rule) {
    for (const int year : {1900, 1970, 2026, 2099}) {
        const qint64 at = tz::ruleLocalSeconds(rule, year);
        const qint64 yearStart = qint64(year - 1900) * 365 * 86400;
        KD_FUZZ_CHECK(at > yearStart - 400LL * 86400 && at < yearStart + 800LL * 86400);
    }
}
}  // namespace

int zoneFile(const std::uint8_t* data, std::size_t size) {
    const auto zone = tz::parseTzif(bytes(data, size));
    if (!zone) return 0;
    KD_FUZZ_CHECK(!zone->types.empty());
    KD_FUZZ_CHECK(zone->typeOf.size() == zone->times.size());
    for (const auto type : zone->typeOf) KD_FUZZ_CHECK(type < zone->types.size());
    // Every lookup stays inside the zone's tables.
    for (const qint64 ut : {qint64(-5e9), qint64(0), qint64(3.9e9), qint64(9e9)}) {
        (void)tz::periodAt(*zone, ut);
    }
    const auto changes = tz::changesBetween(*zone, qint64(3.8e9), qint64(3.9e9));
    for (std::size_t i = 1; i < changes.size(); ++i) KD_FUZZ_CHECK(changes[i - 1].ut <= changes[i].ut);
    return 0;
}

int posixRule(const std::uint8_t* data, std::size_t size) {
    const auto rule = tz::parsePosixTz(bytes(data, size));
    if (!rule) return 0;
    if (rule->hasDst) {
        checkRule(rule->start);
        checkRule(rule->end);
    }
    const tz::ZoneData zone = tz::zoneOfPosix(*rule);
    (void)tz::periodAt(zone, qint64(3.9e9));
    (void)tz::changesBetween(zone, qint64(3.8e9), qint64(3.9e9));
    return 0;
}

}  // namespace kd::fuzz

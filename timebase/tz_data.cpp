#include "timebase/tz_data.h"

#include "timebase/date_value.h"

#include <algorithm>
#include <tuple>

namespace kd::tz {
namespace {

// 1970-01-01 in seconds since 1899-12-30.
constexpr qint64 kUnixEpoch = 25569 * kSecondsPerDay;
// The tz database marks "since the beginning" with -2^59; times beyond ±2^59 say no more than
// that, and held there they leave room for the offsets added to them.
constexpr qint64 kFarTime = qint64(1) << 59;

// Big-endian reads with bounds checks; a short file makes every read fail.
class Bytes {
public:
    explicit Bytes(std::string_view data) : data_(data) {}
    bool has(std::size_t pos, std::size_t n) const {
        return pos <= data_.size() && n <= data_.size() - pos;
    }
    std::uint8_t u8(std::size_t pos) const { return static_cast<std::uint8_t>(data_[pos]); }
    std::uint32_t u32(std::size_t pos) const {
        return std::uint32_t(u8(pos)) << 24 | std::uint32_t(u8(pos + 1)) << 16 |
               std::uint32_t(u8(pos + 2)) << 8 | u8(pos + 3);
    }
    std::int64_t i64(std::size_t pos) const {
        return std::int64_t(std::uint64_t(u32(pos)) << 32 | u32(pos + 4));
    }
    std::string_view view(std::size_t pos, std::size_t n) const { return data_.substr(pos, n); }
    std::size_t size() const { return data_.size(); }

private:
    std::string_view data_;
};

struct Header {
    std::uint32_t isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt;
};

std::optional<Header> headerAt(const Bytes& in, std::size_t pos) {
    if (!in.has(pos, 44) || in.view(pos, 4) != "TZif") return std::nullopt;
    Header h{in.u32(pos + 20), in.u32(pos + 24), in.u32(pos + 28),
             in.u32(pos + 32), in.u32(pos + 36), in.u32(pos + 40)};
    // Limits far above anything the tz database ships; they keep the sizes below from overflowing.
    if (h.typecnt == 0 || h.typecnt > 256 || h.charcnt == 0 || h.charcnt > 65536 ||
        h.timecnt > 1000000 || h.leapcnt > 100000 || (h.isutcnt != 0 && h.isutcnt != h.typecnt) ||
        (h.isstdcnt != 0 && h.isstdcnt != h.typecnt))
        return std::nullopt;
    return h;
}

std::size_t blockSize(const Header& h, std::size_t timeSize) {
    return std::size_t(h.timecnt) * timeSize + h.timecnt + std::size_t(h.typecnt) * 6 + h.charcnt +
           std::size_t(h.leapcnt) * (timeSize + 4) + h.isstdcnt + h.isutcnt;
}

std::optional<ZoneData> readBlock(const Bytes& in, std::size_t pos, const Header& h,
                                  std::size_t timeSize) {
    if (!in.has(pos, blockSize(h, timeSize))) return std::nullopt;
    ZoneData z;
    z.times.reserve(h.timecnt);
    for (std::uint32_t i = 0; i < h.timecnt; ++i) {
        const std::size_t p = pos + i * timeSize;
        const qint64 unix = std::clamp<qint64>(
            timeSize == 8 ? in.i64(p) : qint64(std::int32_t(in.u32(p))), -kFarTime, kFarTime);
        if (!z.times.empty() && unix + kUnixEpoch <= z.times.back()) return std::nullopt;
        z.times.push_back(unix + kUnixEpoch);
    }
    pos += std::size_t(h.timecnt) * timeSize;
    for (std::uint32_t i = 0; i < h.timecnt; ++i) {
        const std::uint8_t t = in.u8(pos + i);
        if (t >= h.typecnt) return std::nullopt;
        z.typeOf.push_back(t);
    }
    pos += h.timecnt;
    const std::size_t charsAt = pos + std::size_t(h.typecnt) * 6;
    const std::string_view chars = in.view(charsAt, h.charcnt);
    for (std::uint32_t i = 0; i < h.typecnt; ++i) {
        const std::size_t p = pos + i * 6;
        const auto offset = std::int32_t(in.u32(p));
        const std::uint8_t dst = in.u8(p + 4);
        const std::uint8_t abbrAt = in.u8(p + 5);
        // Real offsets lie within a day either way.
        if (offset <= -25 * 3600 || offset >= 26 * 3600 || dst > 1 || abbrAt >= h.charcnt)
            return std::nullopt;
        const std::size_t nul = chars.find('\0', abbrAt);
        z.types.push_back({offset, dst == 1, std::string(chars.substr(abbrAt, nul - abbrAt))});
    }
    return z;
}

}  // namespace

std::optional<ZoneData> parseTzif(std::string_view data) {
    const Bytes in(data);
    const auto v1 = headerAt(in, 0);
    if (!v1) return std::nullopt;
    const char version = data[4];
    if (version == '\0') return readBlock(in, 44, *v1, 4);

    // Version 2 and later repeat the data with 64-bit times and add the POSIX rule as a footer.
    const std::size_t second = 44 + blockSize(*v1, 4);
    const auto v2 = headerAt(in, second);
    if (!v2) return std::nullopt;
    auto zone = readBlock(in, second + 44, *v2, 8);
    if (!zone) return std::nullopt;
    const std::size_t footerAt = second + 44 + blockSize(*v2, 8);
    if (in.has(footerAt, 1) && data[footerAt] == '\n') {
        const std::size_t close = data.find('\n', footerAt + 1);
        if (close != std::string_view::npos && close > footerAt + 1)
            zone->footer = parsePosixTz(data.substr(footerAt + 1, close - footerAt - 1));
    }
    return zone;
}

ZoneData zoneOfPosix(const PosixTz& rule) {
    ZoneData z;
    z.types.push_back({rule.stdOffset, false, rule.stdName});
    z.footer = rule;
    return z;
}

ZoneData utcZone() {
    ZoneData z;
    z.types.push_back({0, false, "UTC"});
    return z;
}

namespace {

struct RuleChange {
    qint64 ut;
    bool intoDst;
};

// The switches of a POSIX rule in the years around [from, to), in time order. When both fall
// on one instant (a rule that keeps daylight time all year), the return comes first so that
// daylight time stays in force.
std::vector<RuleChange> ruleChanges(const PosixTz& rule, qint64 from, qint64 to) {
    std::vector<RuleChange> out;
    const int first = splitSeconds(from).year - 1;
    const int last = splitSeconds(to).year + 1;
    for (int y = first; y <= last; ++y) {
        out.push_back({ruleLocalSeconds(rule.start, y) - rule.stdOffset, true});
        out.push_back({ruleLocalSeconds(rule.end, y) - rule.dstOffset, false});
    }
    std::sort(out.begin(), out.end(), [](const RuleChange& a, const RuleChange& b) {
        return std::tie(a.ut, a.intoDst) < std::tie(b.ut, b.intoDst);
    });
    return out;
}

Period rulePeriod(const PosixTz& rule, bool dst) {
    return dst ? Period{rule.dstOffset, rule.dstName, true}
               : Period{rule.stdOffset, rule.stdName, false};
}

Period rulePeriodAt(const PosixTz& rule, qint64 ut) {
    if (!rule.hasDst) return rulePeriod(rule, false);
    const auto changes = ruleChanges(rule, ut, ut);
    bool dst = !changes.front().intoDst;
    for (const RuleChange& c : changes) {
        if (c.ut > ut) break;
        dst = c.intoDst;
    }
    return rulePeriod(rule, dst);
}

Period typePeriod(const LocalTimeType& t) {
    return {t.offset, t.abbr, t.isDst};
}

}  // namespace

Period periodAt(const ZoneData& zone, qint64 ut) {
    if (zone.times.empty() || ut > zone.times.back()) {
        if (zone.footer) return rulePeriodAt(*zone.footer, ut);
        if (zone.times.empty()) return typePeriod(zone.types.front());
        return typePeriod(zone.types[zone.typeOf.back()]);
    }
    const auto it = std::upper_bound(zone.times.begin(), zone.times.end(), ut);
    // Before the first transition the first type holds.
    if (it == zone.times.begin()) return typePeriod(zone.types.front());
    return typePeriod(zone.types[zone.typeOf[std::size_t(it - zone.times.begin()) - 1]]);
}

std::vector<OffsetChange> changesBetween(const ZoneData& zone, qint64 from, qint64 to,
                                         bool withDaylightFlips) {
    std::vector<OffsetChange> out;
    const Period start = periodAt(zone, from - 1);
    int offset = start.offset;
    bool isDst = start.isDst;
    auto add = [&](qint64 ut, const Period& after) {
        if (after.offset == offset && (!withDaylightFlips || after.isDst == isDst)) return;
        out.push_back({ut, offset, after.offset, after.abbr, after.isDst});
        offset = after.offset;
        isDst = after.isDst;
    };
    auto it = std::lower_bound(zone.times.begin(), zone.times.end(), from);
    for (; it != zone.times.end() && *it < to; ++it)
        add(*it, typePeriod(zone.types[zone.typeOf[std::size_t(it - zone.times.begin())]]));
    if (zone.footer && zone.footer->hasDst) {
        const bool anyExplicit = !zone.times.empty();
        for (const RuleChange& c : ruleChanges(*zone.footer, from, to)) {
            if (c.ut < from || c.ut >= to || (anyExplicit && c.ut <= zone.times.back())) continue;
            add(c.ut, rulePeriod(*zone.footer, c.intoDst));
        }
    }
    return out;
}

}  // namespace kd::tz

#include "timebase/zone_year.h"

#include "timebase/date_value.h"
#include "timebase/daylight_rules.h"

#include <cstdlib>

namespace kd::tz {
namespace {

std::int32_t minutesWestOf(int secondsEast) {
    // Rounded to whole minutes, as the record counts.
    const int west = -secondsEast;
    return west >= 0 ? (west + 30) / 60 : -((-west + 30) / 60);
}

// The n-th weekday form of a real local moment; the last week of a month counts as "last".
SystemTime occurrenceOf(qint64 local, bool preferLast) {
    const DateFields f = splitSeconds(local);
    SystemTime t;
    t.wMonth = f.month;
    t.wDayOfWeek = isoWeekday(local / kSecondsPerDay - (local % kSecondsPerDay < 0)) % 7;
    t.wDay = (f.day - 1) / 7 + 1;
    if (preferLast && f.day + 7 > daysInMonth(f.year, f.month)) t.wDay = 5;
    t.wHour = f.hour;
    t.wMinute = f.minute;
    t.wSecond = f.second;
    return t;
}

bool hits(const SystemTime& form, const PosixRule& rule, int year) {
    return transitionLocalSeconds(form, year) == ruleLocalSeconds(rule, year);
}

std::vector<OffsetChange> changesOfYear(const ZoneData& zone, int year, int* offsetAtStart) {
    const qint64 from = daysFromCivil(year, 1, 1) * kSecondsPerDay;
    const qint64 to = daysFromCivil(year + 1, 1, 1) * kSecondsPerDay;
    // Two days either side hold every change whose local time falls in the year.
    std::vector<OffsetChange> inYear;
    for (OffsetChange& c :
         changesBetween(zone, from - 2 * kSecondsPerDay, to + 2 * kSecondsPerDay)) {
        const qint64 localBefore = c.ut + c.before;
        if (localBefore >= from && localBefore < to) inYear.push_back(std::move(c));
    }
    *offsetAtStart = inYear.empty() ? periodAt(zone, from - periodAt(zone, from).offset).offset
                                    : inYear.front().before;
    return inYear;
}

bool sameChanges(const std::vector<OffsetChange>& a, const std::vector<OffsetChange>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].ut != b[i].ut || a[i].after != b[i].after) return false;
    return true;
}

void setOffsets(ZoneYear& y, int standard, int daylight) {
    y.standardOffset = standard;
    y.daylightOffset = daylight;
    y.record.Bias = minutesWestOf(standard);
    y.record.StandardBias = 0;
    y.record.DaylightBias = minutesWestOf(daylight) - y.record.Bias;
}

// A rule whose daylight time ends at the very instant the next year's begins keeps daylight
// time all year ("EST5EDT,0/0,J365/25").
bool daylightAllYear(const PosixTz& rule, int year) {
    return ruleLocalSeconds(rule.end, year) - rule.dstOffset ==
           ruleLocalSeconds(rule.start, year + 1) - rule.stdOffset;
}

void recordFromRule(ZoneYear& y, const PosixTz& rule) {
    if (rule.hasDst && daylightAllYear(rule, y.year)) {
        setOffsets(y, rule.dstOffset, rule.dstOffset);
        y.record.StandardName = QString::fromStdString(rule.dstName);
        return;
    }
    if (!rule.hasDst) {
        setOffsets(y, rule.stdOffset, rule.stdOffset);
        y.record.StandardName = QString::fromStdString(rule.stdName);
        return;
    }
    const bool turned = rule.dstOffset < rule.stdOffset;
    const PosixRule& intoDaylight = turned ? rule.end : rule.start;
    const PosixRule& intoStandard = turned ? rule.start : rule.end;
    y.hasDaylight = true;
    setOffsets(y, turned ? rule.dstOffset : rule.stdOffset,
               turned ? rule.stdOffset : rule.dstOffset);
    y.record.StandardName = QString::fromStdString(turned ? rule.dstName : rule.stdName);
    y.record.DaylightName = QString::fromStdString(turned ? rule.stdName : rule.dstName);
    y.record.DaylightDate = recurringFormOf(intoDaylight, y.year);
    y.record.StandardDate = recurringFormOf(intoStandard, y.year);
}

void recordFromChanges(ZoneYear& y, const ZoneData& zone) {
    const auto& c = y.changes;
    if (c.empty()) {
        const Period p = periodAt(zone, daysFromCivil(y.year, 7, 1) * kSecondsPerDay);
        setOffsets(y, y.offsetAtStart, y.offsetAtStart);
        if (p.offset == y.offsetAtStart) y.record.StandardName = QString::fromStdString(p.abbr);
        return;
    }
    const bool pair = c.size() == 2 && c[0].after == c[1].before && c[1].after == c[0].before;
    if (!pair) {
        y.uniform = false;
        return;
    }
    const OffsetChange& up = c[0].after > c[0].before ? c[0] : c[1];
    const OffsetChange& down = c[0].after > c[0].before ? c[1] : c[0];
    y.hasDaylight = true;
    setOffsets(y, down.after, up.after);
    y.record.StandardName = QString::fromStdString(down.abbrAfter);
    y.record.DaylightName = QString::fromStdString(up.abbrAfter);
    y.record.DaylightDate = occurrenceOf(up.ut + up.before, true);
    y.record.StandardDate = occurrenceOf(down.ut + down.before, true);
}

}  // namespace

SystemTime recurringFormOf(const PosixRule& rule, int year) {
    if (rule.kind == PosixRule::Kind::MonthWeekDay && rule.timeSeconds >= 0 &&
        rule.timeSeconds < kSecondsPerDay) {
        SystemTime t;
        t.wMonth = rule.month;
        t.wDay = rule.week;
        t.wDayOfWeek = rule.weekday;
        t.wHour = rule.timeSeconds / 3600;
        t.wMinute = rule.timeSeconds / 60 % 60;
        t.wSecond = rule.timeSeconds % 60;
        return t;
    }
    const qint64 real = ruleLocalSeconds(rule, year);
    const SystemTime counted = occurrenceOf(real, false);
    const SystemTime last = occurrenceOf(real, true);
    if (counted.wDay == last.wDay) return counted;
    // Both hit this year; keep the one that hits the real date more often in the 28 years
    // around it (a full round of weekday patterns).
    auto score = [&](const SystemTime& form) {
        int n = 0;
        for (int y = year - 14; y < year + 14; ++y) n += hits(form, rule, y);
        return n;
    };
    return score(last) > score(counted) ? last : counted;
}

int ZoneYear::offsetAtLocal(qint64 local) const {
    auto at = [this](qint64 ut) {
        int offset = offsetAtStart;
        for (const OffsetChange& c : changes) {
            if (c.ut > ut) break;
            offset = c.after;
        }
        return offset;
    };
    return at(local - at(local - offsetAtStart));
}

ZoneReading ZoneYear::readingAt(qint64 local) const {
    const int offset = offsetAtLocal(local);
    ZoneReading reading{record, false};
    if (!uniform) reading.record.Bias = minutesWestOf(offset);
    if (hasDaylight)
        reading.daylightNow = std::abs(offset - daylightOffset) < std::abs(offset - standardOffset);
    return reading;
}

ZoneYear buildZoneYear(const ZoneData& zone, int year) {
    ZoneYear y;
    y.year = year;
    y.changes = changesOfYear(zone, year, &y.offsetAtStart);
    if (zone.footer) {
        int ruleStart = 0;
        const ZoneData ruleOnly = zoneOfPosix(*zone.footer);
        const auto ruleChanges = changesOfYear(ruleOnly, year, &ruleStart);
        if (ruleStart == y.offsetAtStart && sameChanges(ruleChanges, y.changes)) {
            recordFromRule(y, *zone.footer);
            return y;
        }
    }
    recordFromChanges(y, zone);
    return y;
}

}  // namespace kd::tz

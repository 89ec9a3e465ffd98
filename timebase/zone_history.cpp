#include "timebase/zone_history.h"

#include "timebase/date_value.h"

#include <algorithm>

namespace kd::tz {
namespace {

// Periods this far either side of the years served are kept as well, so that every period
// within them has its neighbours to be told daylight or standard time by.
constexpr qint64 kMargin = 400 * kSecondsPerDay;

qint64 newYear(int year) {
    return daysFromCivil(year, 1, 1) * kSecondsPerDay;
}

}  // namespace

ZoneHistory::ZoneHistory(const ZoneData& zone, qint64 around) {
    const int year = splitSeconds(around).year;
    from_ = newYear(year);
    to_ = newYear(year + 2);

    // First the tz database's own flags.
    const qint64 first = from_ - kMargin;
    const Period start = periodAt(zone, first);
    spans_.push_back({first, start.offset, start.isDst});
    for (const OffsetChange& c : changesBetween(zone, first, to_ + kMargin, true))
        spans_.push_back({c.ut, c.after, c.isDstAfter});

    // Then daylight time as the larger offset of a pair: a period next to one flagged the other
    // way with another offset is daylight time when its offset is the larger of the two. (A
    // neighbour with the same offset only renames the time, as Moscow's MSK became EEST in 1991.)
    std::vector<Span> flagged = spans_;
    auto isPartner = [&](std::size_t i, std::size_t j) {
        return flagged[j].daylight != flagged[i].daylight && flagged[j].offset != flagged[i].offset;
    };
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        std::size_t partner = i;
        if (i > 0 && isPartner(i, i - 1))
            partner = i - 1;
        else if (i + 1 < spans_.size() && isPartner(i, i + 1))
            partner = i + 1;
        if (partner != i) spans_[i].daylight = spans_[i].offset > spans_[partner].offset;
    }
}

bool ZoneHistory::covers(qint64 moment) const {
    return moment >= from_ && moment < to_;
}

const ZoneHistory::Span& ZoneHistory::spanAt(qint64 ut) const {
    const auto after = std::upper_bound(spans_.begin(), spans_.end(), ut,
                                        [](qint64 t, const Span& s) { return t < s.start; });
    return after == spans_.begin() ? spans_.front() : *(after - 1);
}

// Standard time reads "Normalzeit" where the year begins in daylight time (the southern
// hemisphere), as the record's southern rules say it.
ZoneMoment ZoneHistory::momentOf(const Span& span, qint64 ut) const {
    if (span.daylight) return {span.offset, DaylightVerdict::Ja};
    const int year = splitSeconds(ut + span.offset).year;
    const Span& atNewYear = spanAt(newYear(year) - span.offset);
    return {span.offset, atNewYear.daylight ? DaylightVerdict::Normalzeit : DaylightVerdict::Nein};
}

ZoneMoment ZoneHistory::atUt(qint64 ut) const {
    return momentOf(spanAt(ut), ut);
}

ZoneMoment ZoneHistory::atLocal(qint64 local) const {
    // The first period whose local stretch holds the moment; without one the moment lies in a
    // gap, and the period before the gap gives the offset. Offsets stay within 26 hours, so no
    // period that ended a day and more before the moment's UT can hold it.
    std::size_t i = std::size_t(&spanAt(local - 26 * 3600) - spans_.data());
    for (; i < spans_.size(); ++i) {
        const Span& s = spans_[i];
        const qint64 ut = local - s.offset;
        if (ut < s.start && i > 0) return momentOf(spans_[i - 1], local - spans_[i - 1].offset);
        if (i + 1 == spans_.size() || ut < spans_[i + 1].start) return momentOf(s, ut);
    }
    return momentOf(spans_.back(), local - spans_.back().offset);
}

}  // namespace kd::tz

#include "ephemeris/eclipse_finder.h"

#include "ephemeris/moon_change_finder.h"
#include "ephemeris/rise_set.h"
#include "ephemeris/swe_api.h"

#include <algorithm>

namespace kd {
namespace {

EclipseType solarTypeOf(std::int32_t flags) {
    if (flags & swe::kEclHybrid) return EclipseType::Hybrid;
    if (flags & swe::kEclTotal) return EclipseType::Total;
    if (flags & swe::kEclAnnular) return EclipseType::Annular;
    return EclipseType::Partial;
}

EclipseType lunarTypeOf(std::int32_t flags) {
    if (flags & swe::kEclTotal) return EclipseType::Total;
    if (flags & swe::kEclPartial) return EclipseType::Partial;
    return EclipseType::Penumbral;
}

// The indexes of the library's times for one sort of eclipse: the first and last contact, and
// the body's rise and set during the eclipse.
struct EclipseTimes {
    int firstContact;
    std::int32_t firstSeen;
    int lastContact;
    std::int32_t lastSeen;
    int rise;
    int set;
};
constexpr EclipseTimes kSolarTimes{
    1, swe::kEclFirstContactVisible, 4, swe::kEclFourthContactVisible, 5, 6};
constexpr EclipseTimes kLunarTimes{
    6, swe::kEclPenumbralBeginVisible, 7, swe::kEclPenumbralEndVisible, 8, 9};

bool searchOne(bool solar, const GeoPosition& place, qint64 from, qint64 to,
               std::vector<EventEntry>& out, QString* error) {
    const EclipseTimes& at = solar ? kSolarTimes : kLunarTimes;
    // A day back: an eclipse whose maximum lies at the span's first second is found too.
    double jd = julianDayOfSecond(from) - 1.0;
    const double jdTo = julianDayOfSecond(to);
    while (jd < jdTo) {
        const swe::LocalEclipse e =
            solar ? swe::nextSolarEclipseSeen(jd, place.latitude, place.longitude)
                  : swe::nextLunarEclipseSeen(jd, place.latitude, place.longitude);
        if (!e.ok) {
            if (error) *error = e.error;
            return false;
        }
        const double jdMax = e.times[0];
        const qint64 maximum = secondAtOrAfter(jdMax);
        if (maximum >= to) break;
        // A contact not seen from the place gives way to the rise or set within the eclipse.
        const double start =
            (e.flags & at.firstSeen) ? e.times[size_t(at.firstContact)] : e.times[size_t(at.rise)];
        const double end =
            (e.flags & at.lastSeen) ? e.times[size_t(at.lastContact)] : e.times[size_t(at.set)];
        if (start <= 0 || end <= 0 || jdMax <= 0) {
            if (error) *error = QStringLiteral("the library gave no visible start or end");
            return false;
        }
        if (maximum >= from) {
            EclipseDetail detail;
            detail.type = solar ? solarTypeOf(e.flags) : lunarTypeOf(e.flags);
            detail.magnitude =
                !solar && detail.type == EclipseType::Penumbral ? e.attributes[1] : e.attributes[0];
            detail.maximum = maximum;
            detail.maximumVisible = (e.flags & swe::kEclMaxVisible) != 0;
            out.push_back({EventKind::Eclipse, 0, solar ? Body::sonne : Body::mond,
                           secondAtOrAfter(start), secondAtOrAfter(end), detail});
        }
        // Eclipses of one sort lie weeks apart: the next search starts a day past this one.
        jd = std::max(jd, jdMax) + 1.0;
    }
    return true;
}

}  // namespace

bool findEclipses(const GeoPosition& place, qint64 from, qint64 to, std::vector<EventEntry>& out,
                  QString* error) {
    std::vector<EventEntry> found;
    if (!searchOne(true, place, from, to, found, error)) return false;
    if (!searchOne(false, place, from, to, found, error)) return false;
    std::stable_sort(found.begin(), found.end(),
                     [](const EventEntry& a, const EventEntry& b) { return a.start < b.start; });
    out.insert(out.end(), found.begin(), found.end());
    return true;
}

}  // namespace kd

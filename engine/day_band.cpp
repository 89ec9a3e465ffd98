/*
 * Turns one day's almanac into the picture of the day: segments in rows for daylight, planetary
 * hours, choghadiya, the kalam windows and abhijit, and marks for the rises and sets of Sun and
 * Moon. With exactly 24 planetary hours the band runs from sunrise to the next sunrise on the
 * hours' own seconds. Otherwise it spans the almanac's local day with light segments and a note
 * only. Marks outside the band or repeated are dropped, and the rest are sorted by moment.
 */
#include "engine/day_band.h"

#include "engine/day_course.h"
#include "ephemeris/event_kinds.h"
#include "timebase/date_value.h"
#include "timebase/wall_time.h"

#include <QCoreApplication>

#include <algorithm>

namespace kd {
namespace {

struct DayBandText {
    Q_DECLARE_TR_FUNCTIONS(kd::DayBand)
};

// Fixed names for the light rows and the muhurta windows. Planetary hours and choghadiya get an
// empty name here, as their callers set the label themselves.
QString windowName(DayBandKind kind) {
    switch (kind) {
        case DayBandKind::rahuKalam:
            return muhurtaWindowShownName(MuhurtaWindowKind::rahuKalam);
        case DayBandKind::yamaganda:
            return muhurtaWindowShownName(MuhurtaWindowKind::yamaganda);
        case DayBandKind::gulikaKalam:
            return muhurtaWindowShownName(MuhurtaWindowKind::gulikaKalam);
        case DayBandKind::abhijit:
            return muhurtaWindowShownName(MuhurtaWindowKind::abhijit);
        case DayBandKind::day:
            return DayBandText::tr("Tag");
        case DayBandKind::night:
            return DayBandText::tr("Nacht");
        case DayBandKind::planetaryHour:
        case DayBandKind::choghadiya:
            break;  // named by their own texts
    }
    return {};
}

QString markName(DayBandMarkKind kind) {
    switch (kind) {
        case DayBandMarkKind::sunrise:
            return eventKindShownName(EventKind::Sunrise);
        case DayBandMarkKind::sunset:
            return eventKindShownName(EventKind::Sunset);
        case DayBandMarkKind::moonrise:
            return eventKindShownName(EventKind::Moonrise);
        case DayBandMarkKind::moonset:
            return eventKindShownName(EventKind::Moonset);
    }
    return {};
}

DayBandSegment segment(DayBandKind kind, DayBandRow row, qint64 start, qint64 end,
                       const QString& label) {
    DayBandSegment s;
    s.kind = kind;
    s.row = row;
    s.start = start;
    s.end = end;
    s.label = label;
    return s;
}

void addLight(DayBand& band, DayBandKind kind, qint64 start, qint64 end) {
    // A stretch of no length or a reversed one adds nothing: a sunrise at the band's very start
    // leaves no night segment before it.
    if (end <= start) return;
    band.segments.push_back(segment(kind, DayBandRow::light, start, end, windowName(kind)));
}

void addMark(DayBand& band, DayBandMarkKind kind, std::optional<qint64> at) {
    // Marks hold within [start, end] with both ends included, unlike segments, so the closing
    // sunrise at band.end is drawn. The same kind at the same second is kept once.
    if (!at || *at < band.start || *at > band.end) return;
    for (const DayBandMark& m : band.marks)
        if (m.kind == kind && m.at == *at) return;
    band.marks.push_back({kind, *at, markName(kind)});
}

// Without a sunrise-to-sunrise day: the local day, light and dark switched by whatever rise or
// set it has.
void lightOfCalendarDay(DayBand& band, const Almanac& a, std::optional<bool> sunUpAllDay) {
    const QString noHours =
        DayBandText::tr("keine Planetenstunden, keine Choghadiya und kein Kalam.");
    // With neither rise nor set only the polar answer decides; when it is unknown the light row
    // stays empty and the note says so.
    if (!a.sun.rise && !a.sun.set) {
        if (!sunUpAllDay) {
            band.note =
                DayBandText::tr("Die Sonne geht heute weder auf noch unter: %1").arg(noHours);
            return;
        }
        addLight(band, *sunUpAllDay ? DayBandKind::day : DayBandKind::night, band.start, band.end);
        band.note = (*sunUpAllDay ? DayBandText::tr("Polartag, die Sonne geht nicht unter: %1")
                                  : DayBandText::tr("Polarnacht, die Sonne geht nicht auf: %1"))
                        .arg(noHours);
        return;
    }
    std::vector<std::pair<qint64, bool>> switches;  // the moment and whether the Sun is up after
    if (a.sun.rise) switches.push_back({*a.sun.rise, true});
    if (a.sun.set) switches.push_back({*a.sun.set, false});
    // Sorted so the stretches follow in time even when the set comes before the rise on this day.
    std::sort(switches.begin(), switches.end());
    // Before the first switch the Sun is in the other state than after it. With only a set at
    // 14:00, day runs from the start to 14:00 and night from there to the end. With a rise at
    // 06:00 and a set at 18:00 the row is night, day, night.
    bool up = !switches.front().second;
    qint64 from = band.start;
    for (const auto& [at, upAfter] : switches) {
        addLight(band, up ? DayBandKind::day : DayBandKind::night, from, at);
        from = at;
        up = upAfter;
    }
    addLight(band, up ? DayBandKind::day : DayBandKind::night, from, band.end);
    band.note =
        DayBandText::tr("Kein ganzer Tag von Sonnenaufgang zu Sonnenaufgang: %1").arg(noHours);
}

void addWindow(DayBand& band, DayBandKind kind, DayBandRow row, const MuhurtaWindow& w) {
    band.segments.push_back(segment(kind, row, w.start, w.end, windowName(kind)));
}

}  // namespace

DayBand dayBandOf(const DayBandInput& input) {
    DayBand band;
    const Almanac& a = *input.day;
    // A failed almanac gives an empty band: start and end zero, no segments, no marks and no note,
    // not even input.problem.
    if (!a.ok) return band;
    const std::vector<PlanetaryHour>& hours = a.planetaryHours;
    // Exactly 24 hours means a whole sunrise-to-sunrise day; any other count draws the calendar
    // day.
    band.fromSunrise = hours.size() == 24;
    if (band.fromSunrise) {
        // The hours' own boundaries: the first opens at sunrise, the thirteenth at sunset, the
        // last ends at the next sunrise.
        band.start = hours.front().start;
        band.end = hours.back().end;
        const qint64 sunset = hours[12].start;
        addLight(band, DayBandKind::day, band.start, sunset);
        addLight(band, DayBandKind::night, sunset, band.end);
        // Index 0..11 are day hours and 12..23 are night hours; the caption numbers them 1..12 in
        // each half.
        for (size_t i = 0; i < hours.size(); ++i) {
            DayBandSegment s =
                segment(DayBandKind::planetaryHour, DayBandRow::planetaryHours, hours[i].start,
                        hours[i].end, planetaryHourCaption(i, hours[i].ruler));
            s.ruler = hours[i].ruler;
            band.segments.push_back(std::move(s));
        }
        // Without muhurta the choghadiya, kalam and abhijit rows stay empty.
        if (a.muhurta) {
            const MuhurtaDay& m = *a.muhurta;
            for (const ChoghadiyaWindow& c : m.choghadiya) {
                DayBandSegment s = segment(DayBandKind::choghadiya, DayBandRow::choghadiya, c.start,
                                           c.end, choghadiyaShownName(c.name));
                s.choghadiya = c.name;
                s.auspicious = isAuspicious(c.name);
                band.segments.push_back(std::move(s));
            }
            addWindow(band, DayBandKind::rahuKalam, DayBandRow::kalam, m.rahuKalam);
            addWindow(band, DayBandKind::yamaganda, DayBandRow::kalam, m.yamaganda);
            addWindow(band, DayBandKind::gulikaKalam, DayBandRow::kalam, m.gulikaKalam);
            addWindow(band, DayBandKind::abhijit, DayBandRow::abhijit, m.abhijit);
        }
        // The band's opening and closing sunrises are two distinct seconds, so both marks stay.
        addMark(band, DayBandMarkKind::sunrise, band.start);
        addMark(band, DayBandMarkKind::sunset, sunset);
        addMark(band, DayBandMarkKind::sunrise, band.end);
    } else {
        band.start = a.dayStart;
        band.end = a.dayEnd;
        lightOfCalendarDay(band, a, input.sunUpAllDay);
        addMark(band, DayBandMarkKind::sunrise, a.sun.rise);
        addMark(band, DayBandMarkKind::sunset, a.sun.set);
    }
    for (const RiseSet* moon : {&a.moon}) {
        addMark(band, DayBandMarkKind::moonrise, moon->rise);
        addMark(band, DayBandMarkKind::moonset, moon->set);
    }
    // Moon times from beyond the almanac's own; those outside the band fall away in addMark.
    for (const RiseSet& moon : input.moreMoon) {
        addMark(band, DayBandMarkKind::moonrise, moon.rise);
        addMark(band, DayBandMarkKind::moonset, moon.set);
    }
    if (!input.problem.isEmpty())
        band.note =
            band.note.isEmpty() ? input.problem : band.note + QLatin1Char(' ') + input.problem;
    // Stable, so marks at the same second keep their order of adding: a sunset and a moonset at
    // one second show the sunset first.
    std::stable_sort(band.marks.begin(), band.marks.end(),
                     [](const DayBandMark& x, const DayBandMark& y) { return x.at < y.at; });
    return band;
}

// The first segment in adding order that holds ut. As segments are half-open, a moment at one
// segment's end belongs to the next.
const DayBandSegment* dayBandSegmentAt(const DayBand& band, DayBandRow row, qint64 ut) {
    for (const DayBandSegment& s : band.segments)
        if (s.row == row && s.start <= ut && ut < s.end) return &s;
    return nullptr;
}

QString dayBandSegmentText(const DayBand& band, const DayBandSegment& segment,
                           const TimeZoneFacade& zone) {
    const qint64 local = wallTimeOf(zone, {.second = band.start}).second;
    // Local midnight of the band's first day, rounded down even for negative seconds: local -3600
    // gives (-3600 + 86400) % 86400 = 82800, and so -86400.
    const qint64 dayStartLocal = local - (local % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    QString name = segment.label;
    // A choghadiya's hover text also tells whether it is auspicious.
    if (segment.kind == DayBandKind::choghadiya)
        name = DayBandText::tr("Choghadiya %1 (%2)")
                   .arg(segment.label, segment.auspicious ? DayBandText::tr("günstig")
                                                          : DayBandText::tr("ungünstig"));
    // Both ends are timed against the band's first local day, so times after local midnight carry
    // their date.
    return name + QLatin1Char('\n') + dayCourseClockText(zone, segment.start, dayStartLocal) +
           QStringLiteral(" – ") + dayCourseClockText(zone, segment.end, dayStartLocal);
}

}  // namespace kd

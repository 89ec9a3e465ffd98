#pragma once

// A moon event search wired to a fixed clock and a fixed zone record, without windows.

#include "base/app_state.h"
#include "base/recording_display.h"
#include "ephemeris/moon_event_search.h"
#include "ephemeris/moon_event_view.h"
#include "tests/common/zones.h"
#include "tests/ephemeris/search_reference.h"
#include "timebase/chosen_time.h"
#include "timebase/chosen_time_view.h"
#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"
#include "timebase/zone_record.h"

#include <map>
#include <vector>

namespace kd::test {

inline TimeZoneInformation utcRecord() {
    return {};
}

// Keeps the last result of each search.
struct RecordingMoonEventView : MoonEventView {
    void showMoonEvent(const MoonEventFound& found) override { last[found.kind] = found; }
    // The text the event's label shows: none before its first search.
    QString text(EventKind kind) const {
        const auto it = last.find(kind);
        return it == last.end() ? QString() : it->second.text;
    }
    std::map<EventKind, MoonEventFound> last;
};

// Counts the rebuilds of the chosen moment (each hands its result to the view).
struct CountingChosenTimeView : ChosenTimeView {
    void showChosenTime(const ChosenTimeShown&) override { ++rebuilds; }
    int rebuilds = 0;
};

struct SearchRig {
    explicit SearchRig(double startLocal, TimeZoneInformation record = utcRecord())
        : clock(startLocal),
          zone(std::move(record)),
          facade(zone, clock),
          chosen(state, facade, clock, chosenView),
          search(state, chosen, view, options, ends) {
        state.liveMode = true;
        search.setSampleObserver([this](const SearchSample& s) { samples.push_back(s); });
    }

    static EventKind kindOf(Event event) {
        switch (event) {
            case Event::SignChange:
                return EventKind::Sign;
            case Event::NakshatraChange:
                return EventKind::Nakshatra;
            case Event::PhaseEnd:
                break;
        }
        return EventKind::Phase;
    }

    // What the event's search last handed over; none before its first search.
    const MoonEventFound* result(Event event) const {
        const auto it = view.last.find(kindOf(event));
        return it == view.last.end() ? nullptr : &it->second;
    }
    // The text the event's label shows after the last search.
    QString shownText(Event event) const { return view.text(kindOf(event)); }

    void run(Event event, std::int32_t endValue) {
        samples.clear();
        switch (event) {
            case Event::SignChange:
                ends.moonSignEnd = endValue;
                search.mondwechselber();
                break;
            case Event::NakshatraChange:
                ends.nakshatraEnd = endValue;
                search.konstellationwechselber();
                break;
            case Event::PhaseEnd:
                ends.phaseEnd = endValue;
                search.mondphasenendeber();
                break;
        }
    }

    AppState state;
    RecordingDisplay display;
    RecordingMoonEventView view;
    CountingChosenTimeView chosenView;
    CalculationOptions options;
    EventEnds ends;
    FixedClock clock;
    FixedZoneSource zone;
    TimeZoneFacade facade;
    ChosenTime chosen;
    MoonEventSearch search;
    std::vector<SearchSample> samples;
};

}  // namespace kd::test

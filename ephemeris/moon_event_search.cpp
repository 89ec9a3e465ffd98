#include "ephemeris/moon_event_search.h"

#include "ephemeris/local_time_of_ut.h"
#include "ephemeris/logging.h"
#include "timebase/clock_tick.h"
#include "timebase/date_value.h"
#include "timebase/when_text.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace kd {

struct MoonEventSearch::Setting {
    MoonChangeKind kind;
    bool AppState::*flag;
    QString AppState::*text;
    std::int32_t AppState::*endValue;
    std::string_view label;
};

namespace {

const MoonEventSearch::Setting kSignChange{
    .kind = MoonChangeKind::Sign,
    .flag = &AppState::moonSearchActive,
    .text = &AppState::moonChangeText,
    .endValue = &AppState::moonSignEnd,
    .label = "labelmondwechsel",
};
const MoonEventSearch::Setting kNakshatraChange{
    .kind = MoonChangeKind::Nakshatra,
    .flag = &AppState::nakshatraSearchActive,
    .text = &AppState::nakshatraChangeText,
    .endValue = &AppState::nakshatraEnd,
    .label = "labelkonstellationwechsel",
};
const MoonEventSearch::Setting kPhaseEnd{
    .kind = MoonChangeKind::Phase,
    .flag = &AppState::phaseSearchActive,
    .text = &AppState::phaseEndText,
    .endValue = &AppState::phaseEnd,
    .label = "labelmondphasenende",
};

}  // namespace

MoonEventSearch::MoonEventSearch(AppState& state, ChosenTime& chosen, DailyDisplay& display,
                                 const CalculationOptions& options)
    : state_(state), chosen_(chosen), display_(display), options_(options) {}

void MoonEventSearch::mondwechselber() {
    run(kSignChange);
}
void MoonEventSearch::konstellationwechselber() {
    run(kNakshatraChange);
}
void MoonEventSearch::mondphasenendeber() {
    run(kPhaseEnd);
}

void MoonEventSearch::setSampleObserver(std::function<void(const SearchSample&)> observer) {
    observer_ = std::move(observer);
}

void MoonEventSearch::run(const Setting& setting) {
    if (!state_.liveMode) return;

    state_.*setting.flag = true;
    // The chosen moment is written from the found second at the end; no rebuild of it from
    // offsets is needed on the way (each would read the zone again).
    chosen_.voralleaufnull();

    // The search counts whole seconds of UT from the present as the clock tick reads it, so both
    // passes of a repeated autumn hour are searched.
    MoonChangeFinder finder(options_);
    if (observer_) finder.setSampleObserver([this](double jd) { observer_({jd}); });
    const double now = chosen_.zone().clock().nowLocal();
    const qint64 nowLocal = toSeconds(now);
    const qint64 startUt = toSeconds(chosen_.zone().GMTTimeAt(now));
    const MoonChangeFinder::Result found =
        finder.firstSecondAfter(setting.kind, state_.*setting.endValue, startUt);
    if (found.status != MoonChangeFinder::Status::Found) {
        fail(setting, found);
        return;
    }

    const qint64 local = localSecondOfUt(chosen_.zone(), found.second);
    state_.chosenLocal = fromSeconds(local);
    state_.chosenUtcDateTime = fromSeconds(found.second);
    state_.chosenUtc = calcTimeOf(state_.chosenUtcDateTime);
    // The offsets name the found moment as the local clock reads it.
    state_.offsets.seconds = int(local - nowLocal);
    if (auto text = whenTextOf(local, nowLocal)) state_.*setting.text = *text;
    display_.setText(setting.label, state_.*setting.text);
    display_.setToolTip(setting.label, QString());
    lastProblem_.clear();
    state_.*setting.flag = false;
}

void MoonEventSearch::fail(const Setting& setting, const MoonChangeFinder::Result& found) {
    // A time that was not found must not look like one: the label goes blank (its text with it)
    // and says why in its tooltip; no message box, as the clock would repeat it.
    const QString why = found.status == MoonChangeFinder::Status::BeyondLimit
                            ? QStringLiteral("kein Wechsel innerhalb der Suchgrenze")
                            : found.error;
    const QString reason = QStringLiteral("Der Zeitpunkt ließ sich nicht berechnen: %1").arg(why);
    qCWarning(lcEphemeris).noquote()
        << "moon event search" << setting.label.data() << "failed:" << why;
    (state_.*setting.text).clear();
    display_.setText(setting.label, QString());
    display_.setToolTip(setting.label, reason);
    lastProblem_ = reason;
    state_.*setting.flag = false;
}

}  // namespace kd

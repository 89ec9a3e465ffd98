#include "ephemeris/moon_event_search.h"

#include "ephemeris/angle_text.h"
#include "ephemeris/swe_api.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace kd {

enum class Quantity { TropicalMoon, SiderealMoon, Elongation };

struct MoonEventSearch::Setting {
    Quantity quantity;
    bool AppState::*flag;
    QString AppState::*text;
    std::int32_t AppState::*endValue;
    std::string_view label;
};

namespace {

constexpr std::int32_t kFullCircle = 1296000;
constexpr std::int32_t kHalfCircle = 648000;

// More samples than the slowest Moon needs for a whole circle in hour steps (about 730) and the
// minutes and seconds after them; reached only when the library answers no position, and then
// the search ends silently.
constexpr int kMaxSamples = 2000;

const MoonEventSearch::Setting kSignChange{
    .quantity = Quantity::TropicalMoon,
    .flag = &AppState::moonSearchActive,
    .text = &AppState::moonChangeText,
    .endValue = &AppState::moonSignEnd,
    .label = "labelmondwechsel",
};
const MoonEventSearch::Setting kNakshatraChange{
    .quantity = Quantity::SiderealMoon,
    .flag = &AppState::nakshatraSearchActive,
    .text = &AppState::nakshatraChangeText,
    .endValue = &AppState::nakshatraEnd,
    .label = "labelkonstellationwechsel",
};
const MoonEventSearch::Setting kPhaseEnd{
    .quantity = Quantity::Elongation,
    .flag = &AppState::phaseSearchActive,
    .text = &AppState::phaseEndText,
    .endValue = &AppState::phaseEnd,
    .label = "labelmondphasenende",
};

enum class Step { None, Hour, Minute, Second };

// The remaining distance to the end value, taken the short way round the circle: a quantity that
// has wrapped past 0 while the end value lies just below 360 degrees counts as past it.
std::int32_t remainingOf(std::int32_t endValue, std::int32_t q) {
    std::int32_t r = endValue - q;
    if (r > kHalfCircle) r -= kFullCircle;
    if (r <= -kHalfCircle) r += kFullCircle;
    return r;
}

// The step the remaining distance asks for: hours from 2000 arcseconds, minutes from 100, seconds
// below. An end value further away than the widest sign, nakshatra or phase step (a stale one)
// still takes hour steps, so that a search always moves towards its end.
Step stepFor(std::int32_t r) {
    if (r >= 2000) return Step::Hour;
    if (r >= 100) return Step::Minute;
    return Step::Second;
}

Step finer(Step a, Step b) {
    return a > b ? a : b;
}

Step oneFinerThan(Step s) {
    return s == Step::Hour ? Step::Minute : Step::Second;
}

std::int32_t elongationArcsec(std::int32_t sun, std::int32_t moon) {
    // Equal values give the full circle, so the new-moon step ends on them.
    return sun < moon ? moon - sun : kFullCircle - sun + moon;
}

// The offsets of a moment the search has sampled, to come back to it.
struct SampledMoment {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::int32_t remaining = 0;
};

}  // namespace

MoonEventSearch::MoonEventSearch(AppState& state, ChosenTime& chosen, DailyDisplay& display)
    : state_(state), chosen_(chosen), display_(display) {}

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
    chosen_.voralleaufnull();
    chosen_.gmtPre();
    const bool sidereal = setting.quantity == Quantity::SiderealMoon;
    if (sidereal) display_.setChecked("is_sidereal", true);

    // Nothing else runs while a search does, so the options are read once.
    const bool ephemerisTimeGiven = display_.isChecked("et_flag");
    std::int32_t flags = swe::positionFlags(display_.isChecked("is_apparent"));
    const bool siderealTicked = sidereal && display_.isChecked("is_sidereal");
    if (siderealTicked) flags += swe::kFlagSidereal;
    const std::int32_t endValue = state_.*setting.endValue;

    auto moonArcsec = [&](double jdEt) {
        if (siderealTicked) swe::setSidModeLahiri();  // the library forgets it at every close
        return wholeArcsecOf(swe::calc(jdEt, swe::kMoon, flags).longitude.degrees);
    };

    Step coarsest = Step::Hour;
    Step lastStep = Step::None;
    SampledMoment shortOfEnd;  // the last sampled moment at which the end value was not reached

    for (int sample = 0; sample < kMaxSamples; ++sample) {
        const CalcTime& t = state_.chosenUtc;
        const int year = t.yyyy.toInt();
        const int month = t.mm.toInt();
        const int day = t.dd.toInt();
        const double hour = t.hh.toInt() + t.nn.toInt() / 60.0 + t.ss.toInt() / 3600.0;
        if (observer_) observer_({year, month, day, hour});

        double jd = swe::julday(year, month, day, hour);
        if (swe::dateConversion(year, month, day, hour, &jd) != 0) {
            // The label keeps its text and the flag stays set; the next search starts afresh.
            display_.showMessage(QStringLiteral("Illegal Date"));
            return;
        }
        const double jdEt = ephemerisTimeGiven ? jd : jd + swe::deltat(jd);

        std::int32_t q = moonArcsec(jdEt);
        if (setting.quantity == Quantity::Elongation) {
            q = elongationArcsec(wholeArcsecOf(swe::calc(jdEt, swe::kSun, flags).longitude.degrees),
                                 q);
        }
        std::int32_t r = remainingOf(endValue, q);

        if (r <= 0) {
            if (lastStep == Step::None || lastStep == Step::Second) {
                display_.setText(setting.label, state_.*setting.text);
                state_.*setting.flag = false;
                if (sidereal) display_.setChecked("is_sidereal", false);
                return;
            }
            // A coarse step went past the end value: return to the last moment short of it and
            // approach the end with finer steps, so that the found moment is its first second.
            state_.offsetHours = shortOfEnd.hours;
            state_.offsetMinutes = shortOfEnd.minutes;
            state_.offsetSeconds = shortOfEnd.seconds;
            coarsest = oneFinerThan(lastStep);
            r = shortOfEnd.remaining;
        } else {
            shortOfEnd = {state_.offsetHours, state_.offsetMinutes, state_.offsetSeconds, r};
        }

        lastStep = finer(coarsest, stepFor(r));
        switch (lastStep) {
            case Step::Hour:
                chosen_.vorStunde();
                break;
            case Step::Minute:
                chosen_.vorMinute();
                break;
            default:
                chosen_.vorSekunde();
                break;
        }
    }
}

}  // namespace kd

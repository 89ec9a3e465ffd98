#include "ephemeris/calculation_pass.h"

#include "ephemeris/angle_text.h"
#include "ephemeris/ephemeris_problem.h"
#include "ephemeris/house_systems.h"
#include "ephemeris/lunar_tables.h"
#include "ephemeris/swe_api.h"
#include "timebase/date_value.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

namespace kd {
namespace {

// The moment as the library's date call takes it: the UT calendar date and the hour with its
// fraction, summed in the order that keeps whole-second moments exactly as they always were.
CalendarMoment calendarMomentOf(UtMoment ut) {
    const DateFields f = splitSeconds(ut.second);
    return {f.year, f.month, f.day, f.hour + f.minute / 60.0 + (f.second + ut.fraction) / 3600.0};
}

BodyPosition toBodyPosition(const AngleParts& p) {
    BodyPosition b;
    b.angleText = p.angleText;
    b.degInSign = p.degInSign;
    b.signIndex = p.signIndex;
    b.minutes = p.minutes;
    b.seconds = p.seconds;
    b.arcsec = p.arcsec;
    return b;
}

}  // namespace

CalculationPass::CalculationPass(AppState& state, PassView& view, MoonEventSearches& searches)
    : state_(state), view_(view), searches_(searches) {}

bool CalculationPass::berechnen(const CalculationOptions& options,
                                const std::optional<GeoPosition>& place) {
    if (!computePositions(options)) return false;
    computeLunarValues(options, place);
    problem_.clear();
    return true;
}

bool CalculationPass::computePositions(const CalculationOptions& options) {
    const QString folder = swe::epheFolder();
    swe::setEphePath(folder);
    if (!state_.liveMode) state_.calcTime = state_.chosenUtc;

    const CalendarMoment m = calendarMomentOf(state_.calcTime);
    double j = 0;
    if (swe::dateConversion(m.year, m.month, m.day, m.hour, &j) != 0) {
        // Every moment splits into a real date, so the library refusing it is a fault of its
        // own; the displays keep the previous pass and no houses are computed.
        problem_.clear();
        view_.showMessage(QCoreApplication::translate("kd::CalculationPass", "Illegal Date") +
                          QStringLiteral("\n\n") +
                          QCoreApplication::translate(
                              "kd::CalculationPass",
                              "Dieser Zeitpunkt ist kein gültiges Datum des gregorianischen "
                              "Kalenders. Wählen Sie bitte ein anderes Datum."));
        return false;
    }
    const double jdEt = options.ephemerisTime ? j : j + swe::deltat(j);
    const double jdUt = options.ephemerisTime ? j - swe::deltat(j) : j;

    // Every body first: a position the files cannot give stops the pass before anything is
    // shown, so the window keeps the last pass it could compute.
    std::array<swe::CalcOutcome, kBodyCount> outcomes;
    const std::int32_t flags = swe::positionFlags(options.apparent);
    for (const BodyInfo& body : kBodies) {
        if (body.sidereal) swe::setSidMode(options.ayanamsa);
        outcomes[static_cast<int>(body.body)] =
            swe::calc(jdEt, body.libraryNumber, body.sidereal ? flags + swe::kFlagSidereal : flags);
        const swe::Status& status = outcomes[static_cast<int>(body.body)].status;
        if (!status.ok || !status.fromFiles) {
            reportProblem(status, jdEt, folder);
            swe::close();
            return false;
        }
    }

    state_.jdUt = result_.jdUt = jdUt;
    result_.ayanamsa = options.ayanamsa;
    state_.jdEt = result_.jdEt = jdEt;
    for (const BodyInfo& body : kBodies) {
        const swe::Longitude lon = outcomes[static_cast<int>(body.body)].longitude;
        PassResult::BodyValue& value = result_[body.body];
        value.angle = decomposeAngle(gradFormat(lon.degrees), body.width);
        value.retrograde = lon.speed < 0;
        BodyPosition& pos = state_.positions[body.body];
        pos = toBodyPosition(value.angle);
        if (body.showsRetrograde) pos.retro = retroText(value.retrograde);

        if (body.body == Body::mond) {
            result_.nextMoonSign = nextSignOf(pos.signIndex);
            state_.moonSignEnd = moonSignEndOf(pos.signIndex);
            if (state_.calcStep > 4 && pos.signIndex != state_.prevMoonSign)
                searches_.mondwechselber();
        }
    }
    return true;
}

void CalculationPass::reportProblem(const swe::Status& status, double jdEt, const QString& folder) {
    if (!span_) span_ = swe::fileSpan(folder, &filesProblem_);
    // Where the files themselves are at fault, the file-by-file check names the right one.
    swe::Status named = status;
    if (!filesProblem_.isEmpty()) named.error = filesProblem_;
    const QString text = ephemerisProblemText(named, jdEt, *span_, folder);
    // Once, not at every pass: the clock would otherwise open a new box every three seconds.
    if (text == problem_) return;
    problem_ = text;
    view_.showMessage(text);
}

void CalculationPass::computeLunarValues(const CalculationOptions& options,
                                         const std::optional<GeoPosition>& place) {
    const auto sun = static_cast<std::int32_t>(state_.positions[Body::sonne].arcsec);
    const auto moon = static_cast<std::int32_t>(state_.positions[Body::mond].arcsec);
    result_.phase = lunarPhaseOf(elongationOf(sun, moon));
    if (result_.phase) state_.phaseEnd = result_.phase->end;
    if (state_.calcStep > 4 && state_.phaseEnd != state_.prevPhaseEnd)
        searches_.mondphasenendeber();

    const BodyPosition& sid = state_.positions[Body::mondsideral];
    result_.nakshatra = nakshatraOf(static_cast<std::int32_t>(sid.arcsec));
    if (result_.nakshatra) state_.nakshatraEnd = result_.nakshatra->end;
    if (state_.calcStep > 4 && state_.nakshatraEnd != state_.prevNakshatraEnd) {
        searches_.konstellationwechselber();
    }

    view_.showPositions(result_);
    swe::close();
    state_.prevPhaseEnd = state_.phaseEnd;
    state_.prevNakshatraEnd = state_.nakshatraEnd;
    state_.prevMoonSign = state_.positions[Body::mond].signIndex;
    haeuserber(options, place);
}

void CalculationPass::haeuserber(const CalculationOptions& options,
                                 const std::optional<GeoPosition>& place) {
    if (!place) {
        // No houses for a place that cannot exist; the name label says why.
        view_.clearHouses();
        return;
    }
    std::array<double, 14> cusps{};
    const swe::Status status =
        swe::houses(state_.jdUt, swe::positionFlags(options.apparent), place->latitude,
                    place->longitude, options.houseSystem, cusps);
    // Beyond the polar circles Placidus and Koch are undefined; the library then gives Porphyry
    // cusps.
    result_.chosenHouseSystem = options.houseSystem;
    result_.houseSystem = status.ok ? options.houseSystem : kFallbackHouseSystem;
    for (int i = 1; i <= 12; ++i) {
        result_.cusps[i] = decomposeAngle(gradFormat(cusps[i]), SecondsWidth::FourDecimals);
        state_.cuspArcsec[i] = result_.cusps[i].arcsec;
    }
    hausposber();
}

void CalculationPass::hausposber() {
    for (const BodyInfo& body : kBodies) {
        if (body.houseLabel.empty()) continue;
        result_[body.body].house =
            housePositionOf(state_.positions[body.body].arcsec, state_.cuspArcsec.data());
    }
    view_.showHouses(result_);
}

}  // namespace kd

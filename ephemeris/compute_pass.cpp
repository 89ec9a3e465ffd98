#include "ephemeris/compute_pass.h"

#include "ephemeris/angle_text.h"
#include "ephemeris/ephemeris_problem.h"
#include "ephemeris/house_systems.h"
#include "ephemeris/kept_file_span.h"
#include "ephemeris/lunar_tables.h"
#include "ephemeris/swe_api.h"
#include "timebase/date_value.h"

#include <QCoreApplication>

#include <array>

namespace kd {
namespace {

// The moment as the library's date call takes it: the UT calendar date and the hour with its
// fraction, summed in the order that keeps whole-second moments exactly as they always were.
CalendarMoment calendarMomentOf(UtMoment ut) {
    const DateFields f = splitSeconds(ut.second);
    return {f.year, f.month, f.day, f.hour + f.minute / 60.0 + (f.second + ut.fraction) / 3600.0};
}

QString illegalDateText() {
    return QCoreApplication::translate("kd::CalculationPass", "Illegal Date") +
           QStringLiteral("\n\n") +
           QCoreApplication::translate("kd::CalculationPass",
                                       "Dieser Zeitpunkt ist kein gültiges Datum des "
                                       "gregorianischen Kalenders. Wählen Sie bitte ein anderes "
                                       "Datum.");
}

// What is wrong when the files gave no position: where the files themselves are at fault, the
// file-by-file check names the right one.
// The span is the one kept for the folder: a clock that keeps failing at every pass does not
// reopen the files for it each time.
QString filesProblemText(const swe::Status& status, double jdEt, const QString& folder) {
    const KeptFileSpan files = keptFileSpan(folder);
    swe::Status named = status;
    if (!files.problem.isEmpty()) named.error = files.problem;
    return ephemerisProblemText(named, jdEt, files.span, folder);
}

// The library keeps its data files open between passes: opening and reading them again cost more
// than the positions. It answers a moment from any file it holds that reaches over the moment, even
// where a fresh start would take another file or none (just before the first second the files
// cover, say). So the held files serve only a moment well inside the span of the folder's files,
// and only while they are that span's own; any other moment is computed from a fresh start.
bool heldFilesAnswerAsFresh(double jdEt, const QString& folder) {
    const KeptFileSpan files = keptFileSpan(folder);
    return files.span && jdEt > files.span->startEt && jdEt < files.span->endEt &&
           swe::holdsOnlyFilesOf(*files.span);
}

PassFailure failed(PassProblem problem, const QString& text) {
    return {problem, text};
}

// The phase step and the nakshatra follow from the whole arcseconds the window shows.
void addLunarValues(PassResult& r) {
    const auto sun = static_cast<std::int32_t>(r[Body::sonne].angle.arcsec);
    const auto moon = static_cast<std::int32_t>(r[Body::mond].angle.arcsec);
    r.phase = lunarPhaseOf(elongationOf(sun, moon));
    r.phaseEnd = r.phase ? r.phase->end : 0;
    r.nakshatra = nakshatraOf(static_cast<std::int32_t>(r[Body::mondsideral].angle.arcsec));
    r.nakshatraEnd = r.nakshatra ? r.nakshatra->end : 0;
    const int moonSign = r[Body::mond].angle.signIndex;
    r.nextMoonSign = nextSignOf(moonSign);
    r.moonSignEnd = moonSignEndOf(moonSign);
}

}  // namespace

PassOutcome computePass(UtMoment moment, const CalculationOptions& options,
                        const std::optional<GeoPosition>& place) {
    PassResult result;
    PassFailure failure = computePassInto(result, moment, options, place);
    if (!failure.failed()) return {std::move(result), PassProblem::None, {}};
    return {std::nullopt, failure.problem, std::move(failure.text)};
}

PassFailure computePassInto(PassResult& r, UtMoment moment, const CalculationOptions& options,
                            const std::optional<GeoPosition>& place) {
    const QString folder = swe::epheFolder();
    swe::setEphePath(folder);

    const CalendarMoment m = calendarMomentOf(moment);
    double jdUt = 0;
    // Every moment splits into a real date, so the library refusing it is a fault of its own.
    if (swe::dateConversion(m.year, m.month, m.day, m.hour, &jdUt) != 0)
        return failed(PassProblem::IllegalDate, illegalDateText());
    const double jdEt = jdUt + swe::deltat(jdUt);
    if (!heldFilesAnswerAsFresh(jdEt, folder)) {
        swe::close();
        swe::setEphePath(folder);
    }

    // Every body first: a position the files cannot give stops the pass before anything is
    // computed from the others.
    std::array<swe::CalcOutcome, kBodyCount> outcomes;
    const std::int32_t flags = swe::positionFlags();
    for (const BodyInfo& body : kBodies) {
        if (body.sidereal) swe::setSidMode(options.ayanamsa);
        swe::CalcOutcome& out = outcomes[static_cast<int>(body.body)];
        out =
            swe::calc(jdEt, body.libraryNumber, body.sidereal ? flags + swe::kFlagSidereal : flags);
        if (!out.status.ok || !out.status.fromFiles) {
            const QString text = filesProblemText(out.status, jdEt, folder);
            swe::close();
            return failed(PassProblem::EphemerisFiles, text);
        }
    }

    // From here on nothing fails: the result is written in place.
    r.jdUt = jdUt;
    r.jdEt = jdEt;
    r.ayanamsa = options.ayanamsa;
    for (const BodyInfo& body : kBodies) {
        const swe::Longitude lon = outcomes[static_cast<int>(body.body)].longitude;
        PassResult::BodyValue& value = r[body.body];
        value.angle = decomposeAngle(gradFormat(lon.degrees), body.width);
        value.retrograde = lon.speed < 0;
    }
    addLunarValues(r);
    computeHouses(r, options, place);
    return {};
}

void computeHouses(PassResult& r, const CalculationOptions& options,
                   const std::optional<GeoPosition>& place) {
    r.chosenHouseSystem = options.houseSystem;
    r.houseSystem = options.houseSystem;
    r.hasHouses = place.has_value();
    r.cusps = {};
    r.ascendant = {};
    r.mc = {};
    for (PassResult::BodyValue& value : r.bodies) value.house.reset();
    if (!place) return;

    std::array<double, 14> cusps{};
    swe::HouseAngles angles;
    const swe::Status status = swe::houses(r.jdUt, swe::positionFlags(), place->latitude,
                                           place->longitude, options.houseSystem, cusps, &angles);
    // Beyond the polar circles Placidus and Koch are undefined; the library then gives Porphyry
    // cusps.
    if (!status.ok) r.houseSystem = kFallbackHouseSystem;
    std::array<double, 13> cuspArcsec{};  // 1..12; 0 unused
    for (int i = 1; i <= 12; ++i) {
        r.cusps[i] = decomposeAngle(gradFormat(cusps[i]), SecondsWidth::FourDecimals);
        cuspArcsec[i] = r.cusps[i].arcsec;
    }
    r.ascendant = decomposeAngle(gradFormat(angles.ascendant), SecondsWidth::FourDecimals);
    r.mc = decomposeAngle(gradFormat(angles.mc), SecondsWidth::FourDecimals);
    for (const BodyInfo& body : kBodies) {
        if (body.houseLabel.empty()) continue;
        r[body.body].house = housePositionOf(r[body.body].angle.arcsec, cuspArcsec.data());
    }
}

}  // namespace kd

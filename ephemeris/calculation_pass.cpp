#include "ephemeris/calculation_pass.h"

#include "ephemeris/angle_text.h"
#include "ephemeris/lunar_tables.h"
#include "ephemeris/swe_api.h"

#include <array>
#include <string_view>

namespace kd {
namespace {

struct BodyRow {
    Body key;
    int number;
    std::string_view degreeLabel;
    std::string_view retroLabel;  // empty: the body shows no retrograde mark
    std::string_view signPicture;
    SecondsWidth width;
};

// In the order of computation.
constexpr std::array<BodyRow, 13> kBodies = {{
    {Body::sonne, swe::kSun, "sonnegrad", "", "imgzeichenso", SecondsWidth::Whole},
    {Body::mond, swe::kMoon, "mondgrad", "", "imgzeichenmo", SecondsWidth::Whole},
    {Body::merkur, 2, "merkurgrad", "labelmerkurr", "imgzeichenme", SecondsWidth::FourDecimals},
    {Body::venus, 3, "venusgrad", "labelvenusr", "imgzeichenve", SecondsWidth::FourDecimals},
    {Body::mars, 4, "marsgrad", "labelmarsr", "imgzeichenma", SecondsWidth::FourDecimals},
    {Body::jupiter, 5, "jupitergrad", "labeljupiterr", "imgzeichenju", SecondsWidth::FourDecimals},
    {Body::saturn, 6, "saturngrad", "labelsaturnr", "imgzeichensa", SecondsWidth::FourDecimals},
    {Body::uranus, 7, "uranusgrad", "labeluranusr", "imgzeichenur", SecondsWidth::FourDecimals},
    {Body::neptun, 8, "neptungrad", "labelneptunr", "imgzeichenne", SecondsWidth::FourDecimals},
    {Body::pluto, 9, "plutograd", "labelplutor", "imgzeichenpl", SecondsWidth::FourDecimals},
    {Body::chiron, swe::kChiron, "chirongrad", "labelchironr", "imgzeichench", SecondsWidth::FourDecimals},
    {Body::lilith, swe::kMeanApogee, "lilithgrad", "labellilithr", "imgzeichenli", SecondsWidth::FourDecimals},
    {Body::mondknoten, swe::kTrueNode, "mondknotengrad", "labelmondknotenr", "imgzeichenmk",
     SecondsWidth::FourDecimals},
}};

// House labels in the order the house-position step treats the bodies.
constexpr std::array<std::pair<Body, std::string_view>, 13> kHouseLabels = {{
    {Body::sonne, "hauspossonne"},
    {Body::mond, "hausposmond"},
    {Body::merkur, "hausposmerkur"},
    {Body::venus, "hausposvenus"},
    {Body::mars, "hausposmars"},
    {Body::jupiter, "hausposjupiter"},
    {Body::saturn, "hauspossaturn"},
    {Body::uranus, "hausposuranus"},
    {Body::neptun, "hausposneptun"},
    {Body::pluto, "hauspospluto"},
    {Body::mondknoten, "hausposmondknoten"},
    {Body::chiron, "hausposchiron"},
    {Body::lilith, "hausposlilith"},
}};

constexpr std::array<std::string_view, 13> kCuspLabels = {
    "", "haus1", "haus2", "haus3", "haus4", "haus5", "haus6",
    "haus7", "haus8", "haus9", "haus10", "haus11", "haus12",
};
constexpr std::array<std::string_view, 13> kCuspPictures = {
    "", "imghaus1", "imghaus2", "imghaus3", "imghaus4", "imghaus5", "imghaus6",
    "imghaus7", "imghaus8", "imghaus9", "imghaus10", "imghaus11", "imghaus12",
};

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

CalculationPass::CalculationPass(AppState& state, DailyDisplay& display, MoonEventSearches& searches)
    : state_(state), display_(display), searches_(searches) {}

void CalculationPass::berechnen() {
    if (!computePositions()) return;
    computeLunarValues();
}

bool CalculationPass::computePositions() {
    swe::setEphePath(swe::epheFolder());
    if (!state_.liveMode) state_.calcTime = state_.chosenUtc;

    const CalcTime& t = state_.calcTime;
    const int year = t.yyyy.toInt();
    const int month = t.mm.toInt();
    const int day = t.dd.toInt();
    const double hour = t.hh.toInt() + t.nn.toInt() / 60.0 + t.ss.toInt() / 3600.0;
    double j = 0;
    if (swe::dateConversion(year, month, day, hour, &j) != 0) {
        // The displays keep the previous pass; the library stays open and no houses are computed.
        display_.showMessage(QStringLiteral("Illegal Date"));
        return false;
    }
    if (display_.isChecked("et_flag")) {
        state_.jdEt = j;
        state_.jdUt = j - swe::deltat(j);
    } else {
        state_.jdUt = j;
        state_.jdEt = j + swe::deltat(j);
    }

    const std::int32_t flags = swe::positionFlags(display_.isChecked("is_apparent"));
    for (const BodyRow& row : kBodies) {
        const swe::Longitude lon = swe::calc(state_.jdEt, row.number, flags);
        const AngleParts parts = decomposeAngle(gradFormat(lon.degrees), row.width);
        BodyPosition& pos = state_.positions[row.key];
        pos = toBodyPosition(parts);
        display_.setText(row.degreeLabel, shortDisplayText(parts));
        if (!row.retroLabel.empty()) {
            pos.retro = lon.speed < 0 ? QStringLiteral("r") : QStringLiteral(" ");
            display_.setText(row.retroLabel, pos.retro);
        }
        display_.setPicture(row.signPicture, signPicturePath(pos.signIndex));

        if (row.key == Body::mond) {
            display_.setPicture("imgmondwechsel", signPicturePath(nextSignOf(pos.signIndex)));
            state_.moonSignEnd = moonSignEndOf(pos.signIndex);
            if (state_.calcStep > 4 && pos.signIndex != state_.prevMoonSign) searches_.mondwechselber();
        }
    }
    return true;
}

void CalculationPass::computeLunarValues() {
    const auto sun = static_cast<std::int32_t>(state_.positions[Body::sonne].arcsec);
    const auto moon = static_cast<std::int32_t>(state_.positions[Body::mond].arcsec);
    display_.setText("Label7", QStringLiteral(" "));
    if (const auto phase = lunarPhaseOf(elongationOf(sun, moon))) {
        display_.setText("Label7", phase->name);
        state_.phaseEnd = phase->end;
    }
    if (state_.calcStep > 4 && state_.phaseEnd != state_.prevPhaseEnd) searches_.mondphasenendeber();

    const std::int32_t flags = swe::positionFlags(display_.isChecked("is_apparent")) + swe::kFlagSidereal;
    swe::setSidModeLahiri();
    const swe::Longitude sidereal = swe::calc(state_.jdEt, swe::kMoon, flags);
    const AngleParts parts = decomposeAngle(gradFormat(sidereal.degrees), SecondsWidth::Whole);
    BodyPosition& sid = state_.positions[Body::mondsideral];
    sid = toBodyPosition(parts);
    display_.setText("Mondsideralgrad", shortDisplayText(parts));
    display_.setText("Label9", QStringLiteral(" "));
    display_.setPicture("imgzeichenms", signPicturePath(sid.signIndex));

    if (const auto nakshatra = nakshatraOf(static_cast<std::int32_t>(sid.arcsec))) {
        display_.setText("Label9", nakshatra->name);
        state_.nakshatraEnd = nakshatra->end;
    }
    if (state_.calcStep > 4 && state_.nakshatraEnd != state_.prevNakshatraEnd) {
        searches_.konstellationwechselber();
    }

    swe::close();
    state_.prevPhaseEnd = state_.phaseEnd;
    state_.prevNakshatraEnd = state_.nakshatraEnd;
    state_.prevMoonSign = state_.positions[Body::mond].signIndex;
    haeuserber();
}

void CalculationPass::haeuserber() {
    if (!state_.locationProblem.isEmpty()) {
        // No houses for a place that cannot exist; the name label says why.
        for (int i = 1; i <= 12; ++i) display_.setText(kCuspLabels[i], QString());
        for (const auto& [body, label] : kHouseLabels) display_.setText(label, QString());
        return;
    }
    std::array<double, 14> cusps{};
    swe::housesPlacidus(state_.jdUt, swe::positionFlags(display_.isChecked("is_apparent")),
                        state_.geolatValue, state_.geolonValue, cusps);
    std::array<AngleParts, 13> parts;
    for (int i = 1; i <= 12; ++i) {
        parts[i] = decomposeAngle(gradFormat(cusps[i]), SecondsWidth::FourDecimals);
        display_.setText(kCuspLabels[i], shortDisplayText(parts[i]));
    }
    for (int i = 1; i <= 12; ++i) state_.cuspArcsec[i] = parts[i].arcsec;
    for (int i = 1; i <= 12; ++i) cuspSign_[i] = parts[i].signIndex;
    for (int i = 1; i <= 12; ++i) {
        if (cuspSign_[i] >= 1 && cuspSign_[i] <= 12) {
            display_.setPicture(kCuspPictures[i], signPicturePath(cuspSign_[i]));
        }
    }
    hausposber();
}

void CalculationPass::hausposber() {
    for (const auto& [body, label] : kHouseLabels) {
        if (const auto house = housePositionOf(state_.positions[body].arcsec, state_.cuspArcsec.data())) {
            display_.setText(label, QLatin1Char('(') + QString::number(*house) + QLatin1Char(')'));
        }
    }
}

}  // namespace kd

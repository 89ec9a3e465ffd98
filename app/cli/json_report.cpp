#include "app/cli/json_report.h"

#include "ephemeris/house_systems.h"
#include "ephemeris/swe_api.h"

#include <QJsonArray>

namespace kd {
namespace {

QJsonObject bodyObject(const BodyInfo& body, const PassResult::BodyValue& value) {
    const AngleParts& p = value.angle;
    const auto house = value.house;
    return QJsonObject{
        {"angleText", p.angleText()},
        {"degInSign", p.degInSign},
        {"signIndex", p.signIndex},
        {"minutes", p.minutes},
        {"seconds", p.seconds()},
        {"arcsec", p.arcsec},
        // The retrograde mark where the window shows one; empty for the others.
        {"retro", body.showsRetrograde ? retroText(value.retrograde) : QString()},
        {"display", shortDisplayText(p)},
        {"house", !body.houseLabel.empty() && house ? houseText(*house) : QString()},
    };
}

// A cusp or an angle: the window's text, the arcseconds and the sign.
QJsonObject pointObject(const AngleParts& p) {
    return QJsonObject{
        {"display", shortDisplayText(p)},
        {"arcsec", p.arcsec},
        {"signIndex", p.signIndex},
    };
}

// The label text of a phase step or nakshatra: a blank where there is none.
QString stepName(const std::optional<NamedStep>& step) {
    return step ? step->name : QStringLiteral(" ");
}

}  // namespace

QJsonObject passReport(const PassResult& result, const GeoPosition& location,
                       const QString& placeName) {
    QJsonObject bodies;
    for (const BodyInfo& body : kBodies)
        bodies.insert(toQString(body.key), bodyObject(body, result[body.body]));
    QJsonArray cusps;
    for (int i = 1; i <= 12; ++i) cusps.append(pointObject(result.cusps[i]));
    const QJsonObject place{
        {"lat", location.latitude},
        {"lon", location.longitude},
        {"name", placeName},
    };
    return QJsonObject{
        {"schemaVersion", kHeadlessSchemaVersion},
        {"location", place},
        {"jdUt", result.jdUt},
        {"jdEt", result.jdEt},
        {"bodies", bodies},
        {"cusps", cusps},
        // Given for every system, also where cusps 1 and 10 are these angles.
        {"angles",
         QJsonObject{{"ascendant", pointObject(result.ascendant)}, {"mc", pointObject(result.mc)}}},
        {"houseSystem", houseSystemName(result.houseSystem)},
        {"ayanamsa", QJsonObject{{"number", int(result.ayanamsa)},
                                 {"name", swe::ayanamsaName(result.ayanamsa)}}},
        {"phase", stepName(result.phase)},
        {"phaseEnd", result.phaseEnd},
        {"nakshatra", stepName(result.nakshatra)},
        {"nakshatraEnd", result.nakshatraEnd},
        {"moonSignEnd", result.moonSignEnd},
    };
}

}  // namespace kd

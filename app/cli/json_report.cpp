#include "app/cli/json_report.h"

#include "ephemeris/house_systems.h"
#include "ephemeris/swe_api.h"

#include <QJsonArray>

namespace kd {
namespace {

QJsonObject bodyObject(const BodyInfo& body, const BodyPosition& p,
                       const PassResult::BodyValue& value) {
    const auto house = value.house;
    return QJsonObject{
        {"angleText", p.angleText},
        {"degInSign", p.degInSign},
        {"signIndex", p.signIndex},
        {"minutes", p.minutes},
        {"seconds", p.seconds},
        {"arcsec", p.arcsec},
        {"retro", p.retro},
        {"display", shortDisplayText(value.angle)},
        {"house", !body.houseLabel.empty() && house ? houseText(*house) : QString()},
    };
}

// The label text of a phase step or nakshatra: a blank where there is none.
QString stepName(const std::optional<NamedStep>& step) {
    return step ? step->name : QStringLiteral(" ");
}

}  // namespace

QJsonObject passReport(const AppState& state, const PassResult& result, const QString& placeName) {
    QJsonObject bodies;
    for (const BodyInfo& body : kBodies) {
        bodies.insert(toQString(body.key),
                      bodyObject(body, state.positions[body.body], result[body.body]));
    }
    QJsonArray cusps;
    for (int i = 1; i <= 12; ++i) {
        cusps.append(QJsonObject{
            {"display", shortDisplayText(result.cusps[i])},
            {"arcsec", state.cuspArcsec[i]},
            {"signIndex", result.cusps[i].signIndex},
        });
    }
    const QJsonObject location{
        {"lat", state.location.latitude},
        {"lon", state.location.longitude},
        {"name", placeName},
    };
    return QJsonObject{
        {"schemaVersion", kHeadlessSchemaVersion},
        {"location", location},
        {"jdUt", state.jdUt},
        {"jdEt", state.jdEt},
        {"bodies", bodies},
        {"cusps", cusps},
        {"houseSystem", houseSystemName(result.houseSystem)},
        {"ayanamsa", QJsonObject{{"number", int(result.ayanamsa)},
                                 {"name", swe::ayanamsaName(result.ayanamsa)}}},
        {"phase", stepName(result.phase)},
        {"phaseEnd", state.phaseEnd},
        {"nakshatra", stepName(result.nakshatra)},
        {"nakshatraEnd", state.nakshatraEnd},
        {"moonSignEnd", state.moonSignEnd},
    };
}

}  // namespace kd

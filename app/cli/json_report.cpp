#include "app/cli/json_report.h"

#include <QJsonArray>

#include <array>
#include <string>

namespace kd {
namespace {

// Degree and house label of each body key; the sidereal Moon has no house label.
struct BodyLabels {
    const char* degree;
    const char* house;
};

constexpr std::array<BodyLabels, kBodyCount> kLabels = {{
    {"sonnegrad", "hauspossonne"},
    {"mondgrad", "hausposmond"},
    {"merkurgrad", "hausposmerkur"},
    {"venusgrad", "hausposvenus"},
    {"marsgrad", "hausposmars"},
    {"jupitergrad", "hausposjupiter"},
    {"saturngrad", "hauspossaturn"},
    {"uranusgrad", "hausposuranus"},
    {"neptungrad", "hausposneptun"},
    {"plutograd", "hauspospluto"},
    {"chirongrad", "hausposchiron"},
    {"lilithgrad", "hausposlilith"},
    {"mondknotengrad", "hausposmondknoten"},
    {"Mondsideralgrad", nullptr},
}};

QJsonObject bodyObject(const BodyPosition& p, const RecordingDisplay& display, const BodyLabels& labels) {
    return QJsonObject{
        {"angleText", p.angleText},
        {"degInSign", p.degInSign},
        {"signIndex", p.signIndex},
        {"minutes", p.minutes},
        {"seconds", p.seconds},
        {"arcsec", p.arcsec},
        {"retro", p.retro},
        {"display", display.text(labels.degree)},
        {"house", labels.house ? display.text(labels.house) : QString()},
    };
}

}  // namespace

QJsonObject passReport(const AppState& state, const RecordingDisplay& display, const std::array<int, 13>& cuspSign) {
    QJsonObject bodies;
    for (int i = 0; i < kBodyCount; ++i) {
        bodies.insert(QString::fromUtf8(kBodyKeys[i].data(), qsizetype(kBodyKeys[i].size())),
                      bodyObject(state.positions.byBody[i], display, kLabels[i]));
    }
    QJsonArray cusps;
    for (int i = 1; i <= 12; ++i) {
        cusps.append(QJsonObject{
            {"display", display.text("haus" + std::to_string(i))},
            {"arcsec", state.cuspArcsec[i]},
            {"signIndex", cuspSign[i]},
        });
    }
    return QJsonObject{
        {"jdUt", state.jdUt},
        {"jdEt", state.jdEt},
        {"bodies", bodies},
        {"cusps", cusps},
        {"phase", display.text("Label7")},
        {"phaseEnd", state.phaseEnd},
        {"nakshatra", display.text("Label9")},
        {"nakshatraEnd", state.nakshatraEnd},
        {"moonSignEnd", state.moonSignEnd},
    };
}

void addControlTexts(QJsonObject& report, const RecordingDisplay& display, std::initializer_list<const char*> controls) {
    for (const char* control : controls) report.insert(QLatin1String(control), display.text(control));
}

}  // namespace kd
